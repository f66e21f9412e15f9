#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists of words as the tool's messages and help write them.
namespace cli {

// "a, b и c".
std::string Enumeration(const std::vector<std::string> &words);
// The words with `between` between each two: "a|b|c".
std::string Joined(const std::vector<std::string> &words, std::string_view between);

} // namespace cli
