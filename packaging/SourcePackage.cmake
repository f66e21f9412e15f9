# Read by cpack for each package it makes. The source tarball holds what git tracks, in its
# working-tree state: every untracked path is left out, build folders of any name among
# them. Without git the configure-time list stands (git's folder, and build folders named build*).
if(NOT CPACK_INSTALLED_DIRECTORIES) # set for the source package alone
  return()
endif()
find_program(TUNER_GIT git)
if(NOT TUNER_GIT)
  return()
endif()
execute_process(
  COMMAND "${TUNER_GIT}" -C "${CPACK_TUNER_SOURCE_DIR}" -c core.quotePath=false ls-files --others --directory
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE untracked
  ERROR_QUIET)
if(failed)
  return()
endif()
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" root "${CPACK_TUNER_SOURCE_DIR}")
string(REGEX REPLACE "\n$" "" untracked "${untracked}")
string(REPLACE "\n" ";" untracked "${untracked}")
foreach(path IN LISTS untracked)
  string(REGEX REPLACE "/$" "" path "${path}")
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" path "${path}")
  list(APPEND CPACK_IGNORE_FILES "^${root}/${path}(/|$)")
endforeach()
