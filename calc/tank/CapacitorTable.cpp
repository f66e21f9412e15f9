#include "calc/tank/CapacitorTable.h"

#include "calc/Failure.h"
#include "calc/tank/NumericField.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace calc {
namespace {

constexpr double FullTurn = 100; // percent
constexpr std::size_t FewestPoints = 3;
constexpr const char *Blanks = " \t\r";

[[noreturn]] void Refuse(std::size_t line, const std::string &reason)
{
    throw Failure("строка " + std::to_string(line) + ": " + reason);
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = text.find_first_not_of(Blanks);
    while (at != std::string_view::npos) {
        const std::size_t end = text.find_first_of(Blanks, at);
        words.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? end : text.find_first_not_of(Blanks, end);
    }
    return words;
}

// Either mark as the decimal separator, as in every field of the program; none for no number.
std::optional<double> Number(std::string_view word)
{
    const std::string text(word);
    try {
        const double value = TextToValue(text, text.find(',') != std::string::npos ? ',' : '.');
        if (std::isfinite(value))
            return value;
    } catch (const Failure &) {
    }
    return std::nullopt;
}

} // namespace

PlateCurve ParseCapacitorTable(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    PlateCurve curve;
    double lastPercent = 0;
    std::size_t lineNumber = 0;
    std::size_t lastLine = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;
        if (words.size() != 2)
            Refuse(lineNumber, "нужны два числа: поворот в процентах и емкость в пФ");
        const auto percent = Number(words[0]);
        if (!percent)
            Refuse(lineNumber, "поворот не число");
        const auto C = Number(words[1]);
        if (!C)
            Refuse(lineNumber, "емкость не число");
        if (curve.table.empty() && *percent != 0)
            Refuse(lineNumber, "первая точка должна быть при 0 %");
        if (*percent > FullTurn)
            Refuse(lineNumber, "поворот больше 100 %");
        if (*C < 0)
            Refuse(lineNumber, "емкость не может быть отрицательной");
        if (!curve.table.empty()) {
            if (!(*percent > lastPercent))
                Refuse(lineNumber, "поворот должен возрастать");
            if (!(*C < curve.table.back().C))
                Refuse(lineNumber, "емкость должна убывать");
        }
        curve.table.push_back({*percent / FullTurn, *C});
        lastPercent = *percent;
        lastLine = lineNumber;
    }
    if (curve.table.size() < FewestPoints)
        throw Failure("в таблице меньше 3 точек");
    if (lastPercent != FullTurn)
        Refuse(lastLine, "последняя точка должна быть при 100 %");
    curve.CMax = curve.table.front().C;
    curve.CMin = curve.table.back().C;
    return curve;
}

} // namespace calc
