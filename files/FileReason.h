#pragma once

#include <string>
#include <sys/stat.h>

namespace files {

// The reasons also said where no file call failed: a path that names no file, or not a regular one.
inline constexpr const char *NoSuchFile = "нет такого файла";
inline constexpr const char *NotARegularFile = "это не обычный файл";

// What a failed file call's errno means, in the program's words: «нет места на диске».
std::string FileReason(int error);
// Throw calc::Failure with that reason; the second unless the status is a regular file's.
[[noreturn]] void RefuseFor(int error);
void RefuseUnlessRegular(const struct stat &status);

} // namespace files
