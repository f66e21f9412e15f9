// tuner-calc and the parts analysis under any input. The first byte picks what the rest is:
// a command line (arguments split at NUL bytes), or six doubles with a series and tolerance
// for the analysis itself, with a plate law, a fit and the report's options.
//
// The command line ends in 0 with a report and no message, in 1 with nothing on stdout and
// the window's message (after at most one square-root report) or the tool's own, or in 2 with
// a one-line reason and the usage; whatever was typed, every message is printable text
// within a bounded length. The analysis fails exactly as the solver does, calls the reporter no
// more often, and never fails where the solver succeeds; its standard pair is the series'
// neighbours of the ideal values, and for parts that exist (positive frequencies and coil,
// capacitances not negative) its spread holds the pair's band, its dial has a frequency at
// every rotation and its allowed L1 agrees with the solver's signs. Both reports keep their form.
#include "calc/Failure.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/PartsJson.h"
#include "calc/report/PartsReport.h"
#include "calc/tank/TuningSolver.h"
#include "fuzz/FuzzValues.h"
#include "cli/Arguments.h"
#include "cli/Echo.h"
#include "cli/Tool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Violation(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

// --- the command line ---

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::size_t Columns(std::string_view line)
{
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void CheckLines(const std::string &text, const std::string &detail)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (Columns(line) > 80)
            Violation("line over 80 columns", line + " | " + detail);
}

// A strict reader of the JSON subset the report writes: objects, arrays, strings without
// escapes, numbers, true, false and null.
class JsonChecker {
public:
    explicit JsonChecker(std::string_view text) : text(text) {}

    bool Valid()
    {
        if (!Value())
            return false;
        return at == text.size() - 1 && text[at] == '\n';
    }

private:
    void Blanks()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }
    bool Literal(std::string_view word)
    {
        if (text.substr(at, word.size()) != word)
            return false;
        at += word.size();
        return true;
    }
    bool String()
    {
        if (!Literal("\""))
            return false;
        while (at < text.size() && text[at] != '"' && text[at] != '\\' && static_cast<unsigned char>(text[at]) >= 0x20)
            ++at;
        return Literal("\"");
    }
    bool Digits()
    {
        const std::size_t begin = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > begin;
    }
    bool Number()
    {
        Literal("-");
        if (!Literal("0") && !Digits())
            return false;
        if (Literal(".") && !Digits())
            return false;
        if (Literal("e") || Literal("E")) {
            if (!Literal("+"))
                Literal("-");
            if (!Digits())
                return false;
        }
        return true;
    }
    bool Sequence(char close, bool members)
    {
        Blanks();
        if (Literal(std::string_view(&close, 1)))
            return true;
        for (;;) {
            Blanks();
            if (members && !(String() && (Blanks(), Literal(":"))))
                return false;
            if (!Value())
                return false;
            Blanks();
            if (Literal(std::string_view(&close, 1)))
                return true;
            if (!Literal(","))
                return false;
        }
    }
    bool Value()
    {
        if (++depth > MaxDepth)
            return false;
        Blanks();
        bool valid = false;
        if (Literal("{"))
            valid = Sequence('}', true);
        else if (Literal("["))
            valid = Sequence(']', false);
        else if (at < text.size() && text[at] == '"')
            valid = String();
        else
            valid = Literal("true") || Literal("false") || Literal("null") || Number();
        --depth;
        return valid;
    }

    static constexpr int MaxDepth = 8;
    std::string_view text;
    std::size_t at = 0;
    int depth = 0;
};

// Valid UTF-8 with no control but the line ends, no C1 control and no bidi formatting character.
bool Printable(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        if ((code < 0x20 && code != '\n') || (code >= 0x7F && code < 0xA0) || code == 0x61C || code == 0x200E
            || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069))
            return false;
        i += length;
    }
    return true;
}

// A typed value is shown at most EchoLimit characters long, so no message line gets much longer.
constexpr std::size_t LongestMessageLine = 3 * cli::EchoLimit;

bool IsCyrillicStart(std::string_view text)
{
    return text.size() >= 2
           && (static_cast<unsigned char>(text[0]) == 0xD0 || static_cast<unsigned char>(text[0]) == 0xD1);
}

void FuzzCommandLine(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string_view> arguments;
    const std::string_view all(reinterpret_cast<const char *>(data), size);
    for (std::size_t begin = 0; begin <= all.size();) {
        const std::size_t end = std::min(all.find('\0', begin), all.size());
        arguments.push_back(all.substr(begin, end - begin));
        begin = end + 1;
    }
    // A capacitor's file is read from the path given: a fuzzer must not read the machine's files.
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](std::string_view a) { return StartsWith(a, "--cvar-table"); }))
        return;
    std::string detail;
    for (const std::string_view argument : arguments)
        detail.append("[").append(argument).append("]");

    std::ostringstream out, err;
    const int status = cli::RunTool(arguments, out, err, {}, size > 0 && (data[0] & 2) ? ',' : '.');
    const std::string o = out.str(), e = err.str();
    const std::string prefix = "tuner-calc: ";
    if (!Printable(e))
        Violation("unprintable message", e + " | " + detail);
    std::istringstream errLines(e);
    for (std::string line; std::getline(errLines, line);)
        if (Columns(line) > LongestMessageLine)
            Violation("message line beyond its bound", detail);
    switch (status) {
    case cli::Success:
        if (!e.empty() || o.empty() || o.back() != '\n')
            Violation("success without a report, or with a message", detail);
        if (o.front() != '{')
            CheckLines(o, detail);
        else if (!JsonChecker(o).Valid())
            Violation("malformed JSON", o + " | " + detail);
        break;
    case cli::Failed: {
        if (!o.empty())
            Violation("output beside a failure", detail);
        std::istringstream lines(e);
        for (std::string line; std::getline(lines, line);) {
            if (!StartsWith(line, prefix))
                Violation("failure message without its frame", e + " | " + detail);
            const std::string_view message = std::string_view(line).substr(prefix.size());
            // The measured points' refusals name their option, then say why in the program's words.
            const std::string_view measured = "--measured: ";
            bool known = message == calc::message::SqrtDomain || IsCyrillicStart(message)
                         || (StartsWith(message, measured) && IsCyrillicStart(message.substr(measured.size())));
            for (const char *window :
                 {calc::message::DivisionByZero, calc::message::Overflow, calc::message::InvalidOperation})
                known = known || message == std::string(window) + ".";
            for (std::string_view argument : arguments) {
                // A value given as --option=value is its text after the "=".
                if (StartsWith(argument, "--") && argument.find('=') != std::string_view::npos)
                    known = known
                            || message
                                   == "'" + cli::Echo(argument.substr(argument.find('=') + 1))
                                          + "' is not a valid floating point value.";
                known = known || message == "'" + cli::Echo(argument) + "' is not a valid floating point value.";
            }
            if (!known)
                Violation("unknown failure message", e + " | " + detail);
        }
        if (e.empty())
            Violation("failure without a message", detail);
        break;
    }
    case cli::WrongUsage: {
        if (!o.empty())
            Violation("output beside a usage error", detail);
        const std::size_t reasonEnd = e.find('\n');
        if (!StartsWith(e, prefix) || reasonEnd == std::string::npos
            || e.substr(reasonEnd + 1) != cli::Synopsis() + "Подробнее: tuner-calc --help\n")
            Violation("usage error not one reason line and the usage", e + " | " + detail);
        break;
    }
    default:
        Violation("unknown exit status", detail);
    }
}

// --- the analysis ---

constexpr std::size_t BytesPerValue = 9;

// As the solver fuzzer reads them: any finite bit pattern, a typed number, or an edge value.
double ValueFrom(const std::uint8_t *bytes)
{
    std::uint64_t bits;
    std::memcpy(&bits, bytes + 1, sizeof bits);
    switch (bytes[0] % 3) {
    case 0:
        return fuzz::FiniteFrom(bits);
    case 1:
        return static_cast<std::int32_t>(bits) / std::pow(10.0, (bytes[0] / 3) % 16);
    default:
        return fuzz::EdgeFrom(bits);
    }
}

std::string Describe(const calc::TuningInputs &in)
{
    char text[256];
    std::snprintf(text, sizeof text, "%a %a %a %a %a %a", in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.L1, in.C4);
    return text;
}

bool Exists(const calc::TuningInputs &in)
{
    return in.FreqMin > 0 && in.FreqMax > 0 && in.L1 > 0 && in.CMin >= 0 && in.CMax >= 0 && in.C4 >= 0;
}

// No series value lies strictly between the ideal and the chosen one (0 only below 1 pF).
bool IsNeighbour(double chosen, double ideal, calc::Series series)
{
    if (chosen == 0)
        return ideal < 1;
    bool isSeriesValue = false;
    for (int n = 0; n <= 6; ++n) {
        for (const double m : calc::SeriesNumbers(series)) {
            const double value = n == 0 ? m : std::round(m * 10) * std::pow(10.0, n - 1);
            isSeriesValue = isSeriesValue || value == chosen;
            if (std::min(chosen, ideal) < value && value < std::max(chosen, ideal))
                return false;
        }
    }
    return isSeriesValue;
}

// Numbers whose products in the solver's SI units stay far from underflow and overflow, so
// that its double arithmetic, not its range, decides the signs it finds.
bool WellScaled(const calc::TuningInputs &in)
{
    for (const double value : {in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.L1, in.C4})
        if (value != 0 && !(std::fabs(value) > 1e-60 && std::fabs(value) < 1e60))
            return false;
    return true;
}

bool Within(double value, const calc::Interval &range)
{
    const double slack = 1e-12 * std::max(std::fabs(range.Min), std::fabs(range.Max));
    return range.Min - slack <= value && value <= range.Max + slack;
}

void CheckAnalysis(const calc::PartsAnalysis &a, calc::Series series, char separator, const std::string &detail)
{
    const calc::TuningInputs &in = a.inputs;
    if (a.dial.size() != 11)
        Violation("dial without its eleven rows", detail);
    if (a.standard) {
        if (!(a.ideal.C1 > 0 && a.ideal.C2 >= 0) || !a.spread)
            Violation("standard pair for a negative ideal, or without spread", detail);
        if (!IsNeighbour(a.standard->C1, a.ideal.C1, series) || !IsNeighbour(a.standard->C2, a.ideal.C2, series))
            Violation("standard pair not the series' neighbours of the ideal", detail);
        if (Exists(in)
            && (!Within(a.standard->band.FreqMin, a.spread->FreqMin)
                || !Within(a.standard->band.FreqMax, a.spread->FreqMax)))
            Violation("spread does not hold the pair's band", detail);
    }
    // Some capacitance across the coil at every setting: then there is always a resonance.
    if (Exists(in) && a.ideal.C1 > 0 && a.ideal.C2 >= 0 && (in.C4 > 0 || a.ideal.C2 + std::min(in.CMin, in.CMax) > 0))
        for (const calc::DialRow &row : a.dial)
            if (!row.ideal || std::isnan(*row.ideal) || (row.standard && std::isnan(*row.standard)))
                Violation("no resonance on the dial of parts that exist", detail);
    if (!(a.ideal.C1 > 0 && a.ideal.C2 >= 0))
        for (const calc::DialRow &row : a.dial)
            if (row.ideal)
                Violation("a dial for an ideal pair that is no real part", detail);
    if (a.C2Negative != (a.ideal.C1 >= 0 && a.ideal.C2 < 0))
        Violation("C2Negative not what the ideal pair says", detail);
    for (std::size_t i = 0; i < a.marks.size(); ++i)
        if (!(a.marks[i].rotation >= 0 && a.marks[i].rotation <= 1)
            || (i > 0 && !(a.marks[i - 1].kHz < a.marks[i].kHz)))
            Violation("marks not rising within the travel", detail);
    if (a.trim && a.trim->C2Fixed && a.trim->C2Range && !(*a.trim->C2Fixed <= a.trim->C2Range->Min))
        Violation("the trim's fixed part above its range", detail);
    // Min may round to 0 beneath the smallest double: every L1 that can be entered is above it.
    if (a.allowedL1 && Exists(in) && !(a.allowedL1->Min >= 0 && a.allowedL1->Min < a.allowedL1->Max))
        Violation("allowed L1 not an interval of positive values", detail);
    // Away from the edges (and from the ill-conditioned neighbourhood of C2 = 0, where the
    // solver's own rounding decides the sign) the solver agrees with the interval.
    if (a.allowedL1 && Exists(in) && WellScaled(in) && std::fabs(a.ideal.C2) > 1e-6 * (in.CMin + in.CMax)) {
        const calc::Interval inner{a.allowedL1->Min * (1 + 1e-6), a.allowedL1->Max * (1 - 1e-6)};
        const bool inside = in.L1 > inner.Min && in.L1 < inner.Max;
        const bool outside = in.L1 < a.allowedL1->Min * (1 - 1e-6) || in.L1 > a.allowedL1->Max * (1 + 1e-6);
        const bool positive = a.ideal.C1 > 0 && a.ideal.C2 >= 0;
        if ((inside && !positive) || (outside && positive))
            Violation("allowed L1 disagrees with the solver", detail);
    }
    if (a.cover && !(a.cover->band.FreqMin <= in.FreqMin && a.cover->band.FreqMax >= in.FreqMax))
        Violation("covering pair that does not cover the band", detail);
    if (a.trim && a.trim->C2Range && !(a.trim->C2Range->Min <= a.trim->C2 && a.trim->C2 <= a.trim->C2Range->Max))
        Violation("trimmed C2 of the nominal C1 outside its range", detail);
    CheckLines(calc::PartsReportText(a, separator), detail);
    const std::string json = calc::PartsReportJson(a);
    if (!JsonChecker(json).Valid())
        Violation("malformed JSON", json + " | " + detail);
}

void FuzzAnalysis(const std::uint8_t *data, std::size_t size)
{
    if (size < 6 * BytesPerValue + 3)
        return;
    calc::TuningInputs in{ValueFrom(data),      ValueFrom(data + 9),  ValueFrom(data + 18),
                          ValueFrom(data + 27), ValueFrom(data + 36), ValueFrom(data + 45)};
    calc::Design request{in};
    request.series = calc::AllSeries()[data[54] % calc::AllSeries().size()];
    if (data[55] >= 128)
        request.tolerancePercent = (data[55] - 128) * 0.78125; // 0 … 99.2 %
    const std::uint8_t choices = data[56];
    request.fit = choices & 1 ? calc::Fit::Cover : calc::Fit::Nearest;
    const calc::PlateLaw law = calc::AllPlateLaws()[(choices >> 1) % calc::AllPlateLaws().size()];
    const char separator = choices & 8 ? ',' : '.';
    calc::DialOptions &dial = request.dial;
    dial.shape = choices & 16 ? calc::DialShape::Linear : calc::DialShape::Round;
    dial.direction = choices & 32 ? calc::DialDirection::CounterClockwise : calc::DialDirection::Clockwise;
    const std::string detail = Describe(in) + " " + calc::PlateLawKey(law);
    try {
        request.capacitor = calc::CurveOf(law, in.CMin, in.CMax);
    } catch (const calc::Failure &) {
        // slf and log refuse ends not above 0, as the command line then does: the analysis gets slc
    }

    int reports = 0;
    const calc::MathErrorReporter count = [&reports](const std::string &) { ++reports; };
    std::string solverFailure;
    calc::TuningResult solved;
    try {
        solved = calc::SolveTuningUnit(in, count);
    } catch (const calc::Failure &failure) {
        solverFailure = failure.Message();
    }
    const int solverReports = reports;

    reports = 0;
    try {
        const calc::PartsAnalysis analysis = calc::AnalyseParts(request, count);
        if (!solverFailure.empty())
            Violation("analysis succeeds where the solver fails", detail);
        if (std::memcmp(&analysis.ideal.C1, &solved.C1, sizeof solved.C1) != 0
            || std::memcmp(&analysis.ideal.C2, &solved.C2, sizeof solved.C2) != 0)
            Violation("ideal values not the solver's", detail);
        CheckAnalysis(analysis, request.series, separator, detail);
    } catch (const calc::Failure &failure) {
        const std::string &message = failure.Message();
        if (!solverFailure.empty() && message != solverFailure)
            Violation("analysis fails otherwise than the solver", detail);
        if (solverFailure.empty())
            Violation("analysis fails where the solver succeeds", message + " | " + detail);
        if (message != calc::message::DivisionByZero && message != calc::message::Overflow
            && message != calc::message::InvalidOperation)
            Violation("unknown failure", message + " | " + detail);
    }
    if (reports > solverReports)
        Violation("square root reported more often than by the solver", detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
        FuzzAnalysis(data + 1, size - 1);
    else
        FuzzCommandLine(data + 1, size - 1);
    return 0;
}
