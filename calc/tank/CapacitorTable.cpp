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

// A measured capacitor's values lie far inside these; beyond them the dial's arithmetic would
// overflow or lose the points, so such a value is refused where it stands.
constexpr double SmallestPercent = 1e-6;
constexpr double SmallestC = 1e-3; // pF
constexpr double LargestC = 1e6;   // pF

// The number in a word: either mark as the decimal separator, as in every field of the program.
struct Reading {
    std::optional<double> value; // none for no number
    bool beyondRange = false;    // a number, beyond what a double holds
};

Reading Number(std::string_view word)
{
    const std::string text(word);
    try {
        return {TextToValue(text, text.find(',') != std::string::npos ? ',' : '.'), false};
    } catch (const Failure &failure) {
        return {std::nullopt, failure.Message() == message::Overflow};
    }
}

double Value(const Reading &reading, std::size_t line, const char *notANumber, const char *outOfRange)
{
    if (reading.beyondRange)
        Refuse(line, outOfRange);
    if (!reading.value)
        Refuse(line, notANumber);
    return *reading.value;
}

bool WithinOrZero(double value, double smallest, double largest)
{
    return value == 0 || (std::fabs(value) >= smallest && std::fabs(value) <= largest);
}

} // namespace

PlateCurve ParseCapacitorTable(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    PlateCurve curve;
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
        constexpr const char *RotationRange = "поворот вне допустимого диапазона: 0 или от 0,000001 до 100 %";
        constexpr const char *CapacitanceRange = "емкость вне допустимого диапазона: 0 или от 0,001 до 1000000 пФ";
        const double percent = Value(Number(words[0]), lineNumber, "поворот не число", RotationRange);
        const double C = Value(Number(words[1]), lineNumber, "емкость не число", CapacitanceRange);
        if (percent > FullTurn)
            Refuse(lineNumber, "поворот больше 100 %");
        if (!WithinOrZero(percent, SmallestPercent, FullTurn))
            Refuse(lineNumber, RotationRange);
        if (C < 0)
            Refuse(lineNumber, "емкость не может быть отрицательной");
        if (!WithinOrZero(C, SmallestC, LargestC))
            Refuse(lineNumber, CapacitanceRange);
        // Every rule below holds for the point as kept, after the division: a rotation that
        // rounds to its neighbour is no new point.
        const CapacitorPoint point{percent / FullTurn, C};
        if (curve.table.empty() && point.rotation != 0)
            Refuse(lineNumber, "первая точка должна быть при 0 %");
        if (!curve.table.empty()) {
            if (!(point.rotation > curve.table.back().rotation))
                Refuse(lineNumber, "поворот должен возрастать");
            if (!(point.C < curve.table.back().C))
                Refuse(lineNumber, "емкость должна убывать");
        }
        curve.table.push_back(point);
        lastLine = lineNumber;
    }
    if (curve.table.size() < FewestPoints)
        throw Failure("в таблице меньше 3 точек");
    if (curve.table.back().rotation != 1)
        Refuse(lastLine, "последняя точка должна быть при 100 %");
    curve.CMax = curve.table.front().C;
    curve.CMin = curve.table.back().C;
    return curve;
}

} // namespace calc
