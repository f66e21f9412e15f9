#include "calc/report/Wording.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace calc::words {
std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++columns;
    return columns;
}

std::string Filled(const char *pattern, const std::vector<std::string> &given)
{
    std::string out;
    for (const char *at = pattern; *at; ++at) {
        const std::size_t index =
            at[0] == '%' && at[1] >= '1' && at[1] <= '9' ? std::size_t(at[1] - '1') : given.size();
        if (index < given.size()) {
            out += given[index];
            ++at;
        } else {
            out += *at;
        }
    }
    return out;
}

std::string Wrapped(const std::string &sentence, std::size_t width)
{
    std::string out;
    std::string line;
    for (std::size_t at = 0; at < sentence.size();) {
        const std::size_t end = std::min(sentence.find(' ', at), sentence.size());
        const std::string word = sentence.substr(at, end - at);
        if (!line.empty() && Columns(line) + 1 + Columns(word) > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    out += line;
    return out;
}

std::vector<std::string> WrappedLines(const std::string &line, std::size_t width, std::size_t further)
{
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    const std::string wrapped = Wrapped(line.substr(indent), width - indent - further);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= wrapped.size();) {
        const std::size_t end = std::min(wrapped.find('\n', at), wrapped.size());
        lines.push_back(std::string(at == 0 ? indent : indent + further, ' ') + wrapped.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string MissedEdgeText(const MissedEdge &edge, const std::function<std::string(double)> &entered,
                           const std::function<std::string(double)> &frequency)
{
    return Filled(Unreached, {edge.upper ? UpperEdge : LowerEdge, entered(edge.kHz),
                              Filled(edge.beyondHigh ? ScaleEnds : ScaleBegins, {frequency(edge.scaleEnd)})});
}

std::string L1PlaceText(const PartsAnalysis &analysis, const std::function<std::string(double)> &ratio)
{
    if (!analysis.allowedL1)
        return {};
    if (const auto &room = analysis.l1Room) {
        const std::string shrink = Filled(L1Shrink, {ratio(room->shrink)});
        if (std::isinf(room->grow))
            return shrink + L1GrowUnbounded;
        return shrink + Filled(L1Grow, {ratio(room->grow)});
    }
    return analysis.inputs.L1 > analysis.allowedL1->Max ? L1Above : L1Below;
}

} // namespace calc::words
