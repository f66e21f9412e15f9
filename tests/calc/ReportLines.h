#pragma once

#include <sstream>
#include <string>
#include <vector>

// A report as a reader takes it: its lines, and how many terminal columns each fills.

inline std::vector<std::string> LinesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// UTF-8 continuation bytes take none.
inline std::size_t Columns(const std::string &text)
{
    std::size_t columns = 0;
    for (const unsigned char c : text)
        columns += (c & 0xC0) != 0x80;
    return columns;
}
