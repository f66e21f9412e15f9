#include "cli/WordLists.h"

namespace cli {

std::string Enumeration(const std::vector<std::string> &words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " и " : ", ") + words[i];
    return text;
}

std::string Joined(const std::vector<std::string> &words, std::string_view between)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : std::string(between)) + words[i];
    return text;
}

} // namespace cli
