#pragma once

#include <string>

namespace files {

// No measured capacitor's table comes near this; a larger file is something else.
inline constexpr std::size_t LargestTable = 1 << 20;

// The whole text of the file at path (its bytes as given). Only a regular file is read, and it
// is opened without waiting: a pipe or a device would hang or never end. Throws calc::Failure
// with the reason alone («это не обычный файл», «нет такого файла», …); the caller names the file.
std::string ReadTableFile(const std::string &path);

} // namespace files
