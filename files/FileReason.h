#pragma once

#include <string>

namespace files {

// What a failed file call's errno means, in the program's words: «нет места на диске».
std::string FileReason(int error);

} // namespace files
