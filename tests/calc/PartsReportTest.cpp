// The report as a person reads it at 80 columns, and the JSON as a program reads it.
#include "calc/Failure.h"
#include "calc/Messages.h"
#include "calc/coil/CoilMessages.h"
#include "calc/report/CoilWording.h"
#include "calc/report/Wording.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/PartsJson.h"
#include "calc/report/PartsReport.h"
#include "tests/calc/ReportLines.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using calc::Quantity;
using calc::Series;
using calc::TuningInputs;

constexpr TuningInputs NegativeC2{5000, 5500, 10, 120, 20, 50};

bool Has(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The column just after the n-th number on the line (1-based).
std::size_t EndOfNumber(const std::string &line, int n)
{
    static const std::regex number("-?[0-9]+([,.][0-9]+)?(e[-+][0-9]+)?");
    auto it = std::sregex_iterator(line.begin(), line.end(), number);
    for (int i = 1; i < n && it != std::sregex_iterator(); ++i)
        ++it;
    if (it == std::sregex_iterator())
        return 0;
    return Columns(line.substr(0, it->position() + it->length()));
}

std::size_t IndexOf(const std::vector<std::string> &lines, const std::string &start)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0)
            return i;
    ADD_FAILURE() << "no line starts with " << start;
    return lines.size();
}

calc::PartsAnalysis Analysed(const TuningInputs &in, calc::Design design = {})
{
    design.inputs = in;
    return calc::AnalyseParts(design);
}

TEST(NumberText, EachQuantityItsOwnRounding)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        Quantity quantity;
        char separator;
        const char *text;
    };
    const Case cases[] = {
        {982.76112332, Quantity::Capacitance, ',', "982,76"},
        {982.76112332, Quantity::Capacitance, '.', "982.76"},
        {-12.9249, Quantity::Capacitance, ',', "-12,92"},
        {198.4616, Quantity::Inductance, ',', "198,462"},
        {498.3190458, Quantity::Frequency, '.', "498.32"},
        {2.2857, Quantity::Factor, ',', "2,29"},
        {31.46, Quantity::Rotation, ',', "31,5"},
        {0.8746, Quantity::Rotation, ',', "0,9"}, // below 1 % as well, never in exponent form
        {0.04, Quantity::Rotation, '.', "0.0"},
        {0, Quantity::Frequency, ',', "0,00"},
        {-0.0, Quantity::Inductance, '.', "0.000"},
        {-0.0, Quantity::Entered, ',', "0"},
        {12.5, Quantity::Entered, '.', "12.5"},
        {0.1 + 0.2, Quantity::Entered, ',', "0,30000000000000004"},
        {0.1 + 0.2, Quantity::Mark, ',', "0,3"},
        {520.00000000001, Quantity::Mark, ',', "520"},
        {3500.5, Quantity::Mark, ',', "3500,5"},
        {1.25e7, Quantity::Frequency, ',', "1,250e+07"},
        {0.001, Quantity::Frequency, '.', "1.000e-03"},
        {nan, Quantity::Frequency, ',', "—"},
        {inf, Quantity::Factor, ',', "∞"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(calc::NumberText(c.value, c.quantity, c.separator), c.text) << c.value;
}

TEST(PartsReportText, WorkedExample)
{
    const std::string text = calc::PartsReportText(Analysed(Example), ',');
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = LinesOf(text);
    for (const char *line : {
             "Закон пластин: прямоемкостный",
             "Емкость конденсатора C1: 982 пФ  (точнее 982,76)",
             "Емкость конденсатора C2: 328 пФ  (точнее 328,56)",
             "Допустимая индуктивность L1: от 87,209 до 647,308 мкГн",
             "L1 можно уменьшить в 2,29 раза или увеличить в 3,24 раза",
             "Стандартные конденсаторы, ряд E12, допуск ±10 %:",
             "  C1 1000 пФ, C2 330 пФ",
             "Подстройка для C1 1000 пФ ±10 %:",
             "  C2 331,45 пФ, с допуском C1 313,91 … 347,25 пФ",
             "  L1 198,462 мкГн, с допуском C1 190,339 … 208,057 мкГн",
             "  C2: постоянный 270 пФ и подстроечный 16,91 … 104,25 пФ",
             // The dial of the trimmed tank (C2 331,45 pF, L1 198,462 µH): 520 kHz at 52,8° of 180°.
             "Отметки шкалы для C1 1000 пФ, C2 331,45 пФ, L1 198,462 мкГн:",
             "  500 кГц — 0,0 %",
             "  520 кГц — 29,3 %",
             "  600 кГц — 100,0 %",
         })
        EXPECT_TRUE(Has(lines, line)) << line << "\n" << text;
    EXPECT_EQ(text.find(calc::C4TooLargeMessage), std::string::npos);
    EXPECT_EQ(text.find("Емкость C2 получилась отрицательной"), std::string::npos);

    const std::size_t low = IndexOf(lines, "  нижняя граница");
    ASSERT_LT(low + 1, lines.size());
    const std::string &high = lines[low + 1];
    EXPECT_NE(lines[low].find("498,32"), std::string::npos) << lines[low];
    EXPECT_NE(lines[low].find("485,16 … 512,90"), std::string::npos) << lines[low];
    EXPECT_NE(high.find("верхняя граница"), std::string::npos) << high;
    EXPECT_NE(high.find("598,37"), std::string::npos) << high;
    EXPECT_NE(high.find("578,42 … 620,53"), std::string::npos) << high;
    // The band and the spread's ends each in one column.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(EndOfNumber(lines[low], n), EndOfNumber(high, n)) << n;

    const char *dial[][3] = {{"0", "500,00", "498,32"},  {"10", "506,27", "504,60"}, {"20", "513,07", "511,42"},
                             {"30", "520,48", "518,84"}, {"40", "528,59", "526,97"}, {"50", "537,51", "535,89"},
                             {"60", "547,35", "545,75"}, {"70", "558,30", "556,69"}, {"80", "570,54", "568,93"},
                             {"90", "584,33", "582,71"}, {"100", "600,00", "598,37"}};
    const std::size_t first = IndexOf(lines, "Шкала прямоемкостного конденсатора, кГц:") + 2;
    ASSERT_LT(first + std::size(dial), lines.size());
    for (std::size_t i = 0; i < std::size(dial); ++i) {
        const std::string &line = lines[first + i];
        std::istringstream words(line);
        std::string rotation, percent, ideal, standard;
        words >> rotation >> percent >> ideal >> standard;
        EXPECT_EQ(rotation, dial[i][0]) << line;
        EXPECT_EQ(percent, "%") << line;
        EXPECT_EQ(ideal, dial[i][1]) << line;
        EXPECT_EQ(standard, dial[i][2]) << line;
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(EndOfNumber(line, n), EndOfNumber(lines[first], n)) << line;
    }
    EXPECT_TRUE(lines[first + std::size(dial)].empty());
}

// Every labelled mark, and only those, after the heading, in the marks' order.
TEST(PartsReportText, TheLabelledMarks)
{
    for (const calc::Fit fit : {calc::Fit::Nearest, calc::Fit::Cover}) {
        const calc::PartsAnalysis analysis =
            Analysed({3500, 3800, 8, 150, 3, 100}, {{}, calc::DefaultSeries, std::nullopt, std::nullopt, fit});
        const std::vector<std::string> lines = LinesOf(calc::PartsReportText(analysis, '.'));
        std::vector<std::string> expected;
        for (const calc::DialMark &mark : analysis.marks)
            if (mark.labelled)
                expected.push_back("  " + calc::NumberText(mark.kHz, Quantity::Mark, '.') + " кГц — "
                                   + calc::NumberText(100 * mark.rotation, Quantity::Rotation, '.') + " %");
        ASSERT_GE(expected.size(), 5u);
        const std::size_t heading = IndexOf(lines, "Отметки шкалы для ");
        ASSERT_LT(heading, lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(heading) + 1, lines.end()),
                  expected);
    }
}

// The band's width, the entered upper edge less the lower, said under the band in the text and
// given in the JSON; bands of other widths than the worked example's, one with a fraction.
TEST(PartsReport, BandWidthUnderTheBand)
{
    struct Case {
        TuningInputs inputs;
        const char *line;
        const char *json;
    };
    const Case cases[] = {
        {Example, "Ширина диапазона: 100,00 кГц", "\"bandWidthKHz\": 100,"},
        {{3500, 3800, 12, 365, 10, 100}, "Ширина диапазона: 300,00 кГц", "\"bandWidthKHz\": 300,"},
        {{1800, 2000, 10, 365, 50, 100}, "Ширина диапазона: 200,00 кГц", "\"bandWidthKHz\": 200,"},
        {{500.5, 600.25, 10, 365, 200, 100}, "Ширина диапазона: 99,75 кГц", "\"bandWidthKHz\": 99.75,"},
    };
    for (const Case &c : cases) {
        const calc::PartsAnalysis analysis = Analysed(c.inputs);
        const std::vector<std::string> lines = LinesOf(calc::PartsReportText(analysis, ','));
        const std::size_t band = IndexOf(lines, "Диапазон: ");
        ASSERT_LT(band + 1, lines.size());
        EXPECT_EQ(lines[band + 1], c.line);
        EXPECT_NE(calc::PartsReportJson(analysis).find(c.json), std::string::npos) << c.json;
    }
}

TEST(PartsReportText, DecimalMarkAsAsked)
{
    const calc::PartsAnalysis analysis = Analysed(Example);
    const std::regex comma("[0-9],[0-9]"), point("[0-9]\\.[0-9]");
    const std::string withComma = calc::PartsReportText(analysis, ',');
    const std::string withPoint = calc::PartsReportText(analysis, '.');
    EXPECT_TRUE(std::regex_search(withComma, comma));
    EXPECT_FALSE(std::regex_search(withComma, point)) << withComma;
    EXPECT_TRUE(std::regex_search(withPoint, point));
    EXPECT_FALSE(std::regex_search(withPoint, comma)) << withPoint;
    EXPECT_NE(withPoint.find("Емкость конденсатора C1: 982 пФ  (точнее 982.76)"), std::string::npos);
    EXPECT_EQ(calc::L1PlaceSentence(analysis, '.'), "L1 можно уменьшить в 2.29 раза или увеличить в 3.24 раза");
}

TEST(PartsReportText, WarningAndNoStandardPair)
{
    TuningInputs in = Example;
    in.C4 = 520;
    const std::vector<std::string> lines = LinesOf(calc::PartsReportText(Analysed(in, {{}, Series::E24})));
    const std::size_t c1 = IndexOf(lines, "Емкость конденсатора C1:");
    ASSERT_LT(c1 + 3, lines.size());
    EXPECT_EQ(lines[c1], "Емкость конденсатора C1: -12 пФ  (точнее -12,92)");
    EXPECT_EQ(lines[c1 + 1], "Емкость конденсатора C2:   4 пФ  (точнее 4,00)");
    EXPECT_EQ(lines[c1 + 2], calc::C4TooLargeMessage);
    EXPECT_TRUE(lines[c1 + 3].empty());
    EXPECT_TRUE(Has(lines, "Стандартные конденсаторы (E24): нет, нужны C1 > 0 и C2 ≥ 0 от 1 пФ до 9,1 мкФ"));
    EXPECT_TRUE(Has(lines, "  С запасом по краям: нет пары, перекрывающей диапазон"));
    EXPECT_TRUE(Has(lines, "Подстройка: нет (нужны стандартный C1 и C2 ≥ 0 при нем)"));
    // Two columns in the dial: no standard pair to show, and no ideal frequency for parts one cannot buy.
    const std::size_t first = IndexOf(lines, "Шкала прямоемкостного конденсатора") + 2;
    ASSERT_LT(first, lines.size());
    std::istringstream words(lines[first]);
    std::string rotation, percent, ideal, more;
    words >> rotation >> percent >> ideal >> more;
    EXPECT_EQ(ideal, "—");
    EXPECT_TRUE(more.empty()) << lines[first];
}

// The C2 sentence is the main window's, letter for letter, broken between words within 80 columns.
TEST(PartsReportText, NegativeC2Said)
{
    const calc::PartsAnalysis analysis = Analysed(NegativeC2);
    ASSERT_TRUE(analysis.C2Negative && analysis.allowedL1);
    const std::string sentence =
        calc::C2NegativeMessage(calc::NumberText(analysis.allowedL1->Min, Quantity::Inductance, ','),
                                calc::NumberText(analysis.allowedL1->Max, Quantity::Inductance, ','));
    EXPECT_EQ(calc::DesignWarning(analysis, ','), sentence);
    const std::vector<std::string> lines = LinesOf(calc::PartsReportText(analysis, ','));
    const std::size_t c2 = IndexOf(lines, "Емкость конденсатора C2:");
    std::string joined;
    for (std::size_t i = c2 + 1; i < lines.size() && !lines[i].empty(); ++i) {
        EXPECT_LE(Columns(lines[i]), 80u) << lines[i];
        joined += (joined.empty() ? "" : " ") + lines[i];
    }
    EXPECT_EQ(joined, sentence);
    const std::size_t first = IndexOf(lines, "Шкала прямоемкостного конденсатора") + 2;
    for (std::size_t i = first; i < first + 11 && i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(" —"), std::string::npos) << lines[i];
}

TEST(DesignWarning, OneSentenceForEachCase)
{
    struct Case {
        double C1, C2;
        bool C4TooLarge, C2Negative, allowed;
        std::string warning;
    };
    const Case cases[] = {
        {982, 328, false, false, true, ""},
        {-12, 4, true, false, true, calc::C4TooLargeMessage},
        {-12, -4, true, false, false, calc::C4TooLargeMessage},
        {0.5, -10, false, true, true, calc::C2NegativeMessage("1.599", "14.713")},
        {0.5, -10, false, true, false, calc::C2NegativeNoL1Message},
    };
    for (const Case &c : cases) {
        calc::PartsAnalysis analysis;
        analysis.ideal.C1 = c.C1;
        analysis.ideal.C2 = c.C2;
        analysis.ideal.C4TooLarge = c.C4TooLarge;
        analysis.C2Negative = c.C2Negative;
        if (c.allowed)
            analysis.allowedL1 = calc::Interval{1.5986, 14.7134};
        EXPECT_EQ(calc::DesignWarning(analysis, '.'), c.warning) << c.C1 << " " << c.C2;
    }
}

TEST(PartsReportText, TheCapacitorAndThePairTheDialIsFor)
{
    struct Case {
        calc::Design request;
        const char *law, *heading, *column;
    };
    const Case cases[] = {
        {{}, "Закон пластин: прямоемкостный", "Шкала прямоемкостного конденсатора, кГц:", "стандартные"},
        {{{}, calc::DefaultSeries, std::nullopt, calc::CurveOf(calc::PlateLaw::Slw, 10, 365)},
         "Закон пластин: прямоволновый",
         "Шкала прямоволнового конденсатора, кГц:",
         "стандартные"},
        {{{}, calc::DefaultSeries, std::nullopt, calc::CurveOf(calc::PlateLaw::Log, 10, 365), calc::Fit::Cover},
         "Закон пластин: логарифмический",
         "Шкала логарифмического конденсатора, кГц:",
         "с запасом"},
        {{{},
          calc::DefaultSeries,
          std::nullopt,
          calc::PlateCurve{std::nullopt, {{0, 365}, {0.5, 100}, {1, 10}}, 10, 365}},
         "Закон пластин: по измерениям",
         "Шкала конденсатора по измерениям, кГц:",
         "стандартные"},
    };
    for (const Case &c : cases) {
        const calc::PartsAnalysis analysis = Analysed(Example, c.request);
        const std::vector<std::string> lines = LinesOf(calc::PartsReportText(analysis, ','));
        EXPECT_TRUE(Has(lines, c.law)) << c.law;
        const std::size_t heading = IndexOf(lines, c.heading);
        ASSERT_LT(heading + 2, lines.size());
        EXPECT_NE(lines[heading + 1].find(c.column), std::string::npos) << lines[heading + 1];
        const calc::StandardPair &pair = *calc::ChosenPair(analysis);
        EXPECT_NE(lines[heading + 2].find(calc::NumberText(pair.band.FreqMin, Quantity::Frequency, ',')),
                  std::string::npos)
            << lines[heading + 2];
        const bool cover = analysis.fit == calc::Fit::Cover;
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                              [](const std::string &l) { return l.find(", по ней шкала") != std::string::npos; }),
                  cover);
    }
}

TEST(PartsReportText, AllowedL1Forms)
{
    struct Case {
        TuningInputs inputs;
        const char *line;
    };
    const Case cases[] = {
        {{500, 600, 10, 365, 200, 1000},
         "Допустимая индуктивность L1: нет (ни при какой L1 не выйдет C1 > 0 и C2 ≥ 0)"},
        {{500, 600, 0, 365, 200, 0}, "Допустимая индуктивность L1: от 84,820 мкГн, без верхнего предела"},
    };
    for (const Case &c : cases) {
        const std::vector<std::string> lines = LinesOf(calc::PartsReportText(Analysed(c.inputs)));
        EXPECT_TRUE(Has(lines, c.line)) << c.line;
    }
}

TEST(PartsReportText, ToleranceOfMinusZeroIsZero)
{
    const calc::PartsAnalysis analysis = Analysed(Example, {{}, calc::DefaultSeries, -0.0});
    EXPECT_TRUE(Has(LinesOf(calc::PartsReportText(analysis)), "Стандартные конденсаторы, ряд E12, допуск ±0 %:"));
    EXPECT_EQ(calc::PartsReportJson(analysis).find("-0,"), std::string::npos);
}

// The number columns of the standard pair's rows end where their headings end.
void ExpectStandardColumnsAligned(const std::vector<std::string> &lines)
{
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string &line) {
        return line.find("диапазон, кГц") != std::string::npos;
    });
    if (heading == lines.end() || heading + 2 >= lines.end())
        return;
    const std::string band = "диапазон, кГц";
    const std::size_t bandEnd = Columns(heading->substr(0, heading->find(band) + band.size()));
    const std::size_t spreadEnd = Columns(*heading);
    for (const auto &row : {heading[1], heading[2]}) {
        EXPECT_EQ(EndOfNumber(row, 1), bandEnd) << row;
        EXPECT_EQ(EndOfNumber(row, 3), spreadEnd) << row;
        EXPECT_EQ(Columns(row), spreadEnd) << row;
    }
}

// Where the tank has no resonance the dial shows a dash, and the JSON null.
TEST(PartsReportText, DialGapShownAsADash)
{
    const calc::PartsAnalysis analysis = Analysed({500, 600, 6410, 365, 200, 0});
    const std::vector<std::string> lines = LinesOf(calc::PartsReportText(analysis));
    const std::size_t first = IndexOf(lines, "Шкала прямоемкостного конденсатора") + 2;
    ASSERT_LT(first + 3, lines.size());
    std::istringstream words(lines[first + 2]);
    std::string rotation, percent, ideal;
    words >> rotation >> percent >> ideal;
    EXPECT_EQ(rotation + percent + ideal, "20%—");
    EXPECT_EQ(Columns(lines[first + 2]), Columns(lines[first + 1]));
    const std::string json = calc::PartsReportJson(analysis);
    EXPECT_NE(json.find("{\"rotation\": 20, \"ideal\": null, \"standard\": null}"), std::string::npos) << json;
}

// Any design, however odd its numbers, fits a terminal of 80 columns, whatever the pair and law.
TEST(PartsReportText, EveryLineWithinEightyColumns)
{
    const TuningInputs designs[] = {
        Example,
        NegativeC2,
        {500, 600, 10, 365, 200, 520},
        {500, 600, 0, 365, 200, 0},
        {500, 600, 10, 365, 200, 1000},
        {144000, 146000, 2.5, 12.5, 0.05, 3.3},
        {0.000123456789, 0.000234567891, 123456.789, 987654.321, 1e12, 0.000001},
        {1.234567890123e9, 2.345678901234e9, 1e-7, 3.3e-7, 1.2345678901e-8, 7.777777777e-9},
        {-500, -600, 10, 365, 200, 100},
        {1e20, 1.2e20, 10, 365, 5e-33, 100}, // the example a hundred million billion times higher
        {1e20, 2e20, 1e9, 4e10, 1e-40, 1e9},
    };
    for (const TuningInputs &in : designs) {
        for (const Series series : calc::AllSeries()) {
            for (const calc::Fit fit : {calc::Fit::Nearest, calc::Fit::Cover}) {
                const calc::Design request{in, series, 12.5, calc::CurveOf(calc::PlateLaw::Slw, in.CMin, in.CMax), fit};
                const std::vector<std::string> lines = LinesOf(calc::PartsReportText(Analysed(in, request), '.'));
                for (const std::string &line : lines)
                    EXPECT_LE(Columns(line), 80u) << line;
                ExpectStandardColumnsAligned(lines);
            }
        }
    }
}

// --- JSON ---

std::string After(const std::string &json, const std::string &key)
{
    const std::size_t at = json.find("\"" + key + "\": ");
    EXPECT_NE(at, std::string::npos) << key;
    return at == std::string::npos ? std::string() : json.substr(at + key.size() + 4);
}

// The number at the start of the text, as the C library reads it, and its length.
std::pair<double, std::size_t> NumberAt(const std::string &text)
{
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return {value, static_cast<std::size_t>(end - text.c_str())};
}

// Reads back exactly, and with one significant digit fewer it would not.
testing::AssertionResult ShortestFor(const std::string &text, double expected)
{
    const auto [value, length] = NumberAt(text);
    const std::string number = text.substr(0, length);
    if (length == 0 || value != expected)
        return testing::AssertionFailure() << "'" << number << "' does not read back as " << expected;
    // Significant digits: without the zeros that only place the point.
    std::string digits;
    for (const char c : number.substr(0, number.find_first_of("eE")))
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.size() > 1) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*g", static_cast<int>(digits.size() - 1), expected);
        if (std::strtod(shorter, nullptr) == expected)
            return testing::AssertionFailure() << "'" << number << "' has a shorter form " << shorter;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult RangeFor(const std::string &text, const std::optional<calc::Interval> &range)
{
    if (!range)
        return text.substr(0, 4) == "null" ? testing::AssertionSuccess() : testing::AssertionFailure() << text;
    if (text.front() != '[')
        return testing::AssertionFailure() << text;
    const testing::AssertionResult low = ShortestFor(text.substr(1), range->Min);
    return low ? ShortestFor(text.substr(text.find(", ") + 2), range->Max) : low;
}

TEST(PartsReportJson, NumbersInTheirShortestRoundTripForm)
{
    const calc::PartsAnalysis analysis = Analysed(Example);
    const std::string json = calc::PartsReportJson(analysis);
    ASSERT_EQ(json.back(), '\n');
    EXPECT_EQ(json.substr(0, 11), "{\"inputs\": ");
    const std::string inputs = After(json, "inputs");
    EXPECT_EQ(inputs.substr(0, inputs.find('}') + 1),
              "{\"FreqMin\": 500, \"FreqMax\": 600, \"CMin\": 10, \"CMax\": 365, \"L1\": 200, \"C4\": 100}");
    const std::string results = json.substr(json.find('}'));
    EXPECT_TRUE(ShortestFor(After(results, "C1"), analysis.ideal.C1));
    EXPECT_TRUE(ShortestFor(After(results, "C2"), analysis.ideal.C2));
    EXPECT_EQ(After(json, "C1Shown").substr(0, 4), "982,");
    EXPECT_EQ(After(json, "C2Shown").substr(0, 4), "328,");
    EXPECT_EQ(After(json, "C4TooLarge").substr(0, 6), "false,");
    EXPECT_EQ(After(json, "C2Negative").substr(0, 6), "false,");
    const std::string allowed = After(json, "allowedL1");
    EXPECT_TRUE(ShortestFor(After(allowed, "min"), analysis.allowedL1->Min));
    EXPECT_TRUE(ShortestFor(After(allowed, "max"), analysis.allowedL1->Max));

    const std::string standard = After(json, "standard");
    EXPECT_EQ(After(standard, "series").substr(0, 6), "\"E12\",");
    EXPECT_EQ(After(standard, "C1").substr(0, 5), "1000,");
    EXPECT_EQ(After(standard, "C2").substr(0, 4), "330,");
    EXPECT_TRUE(ShortestFor(After(standard, "FreqMin"), analysis.standard->band.FreqMin));
    EXPECT_TRUE(ShortestFor(After(standard, "FreqMax"), analysis.standard->band.FreqMax));
    EXPECT_EQ(After(standard, "tolerance").substr(0, 3), "10,");
    EXPECT_TRUE(RangeFor(After(standard, "FreqMinRange"), analysis.spread->FreqMin));
    EXPECT_TRUE(RangeFor(After(standard, "FreqMaxRange"), analysis.spread->FreqMax));

    ASSERT_TRUE(analysis.cover);
    const std::string cover = After(json, "cover");
    EXPECT_TRUE(ShortestFor(After(cover, "C1"), analysis.cover->C1));
    EXPECT_TRUE(ShortestFor(After(cover, "C2"), analysis.cover->C2));
    EXPECT_TRUE(ShortestFor(After(cover, "FreqMin"), analysis.cover->band.FreqMin));
    EXPECT_TRUE(ShortestFor(After(cover, "FreqMax"), analysis.cover->band.FreqMax));
    EXPECT_EQ(After(json, "fit").substr(0, 10), "\"nearest\",");
    EXPECT_EQ(After(json, "plates").substr(0, 6), "\"slc\",");

    ASSERT_TRUE(analysis.trim);
    const calc::TrimPlan &plan = *analysis.trim;
    const std::string trim = After(json, "trim");
    EXPECT_TRUE(ShortestFor(After(trim, "C1"), plan.C1));
    EXPECT_TRUE(ShortestFor(After(trim, "tolerance"), plan.tolerance));
    EXPECT_TRUE(ShortestFor(After(trim, "C2"), plan.C2));
    EXPECT_TRUE(ShortestFor(After(trim, "L1"), plan.L1));
    EXPECT_TRUE(RangeFor(After(trim, "C2Range"), plan.C2Range));
    EXPECT_TRUE(RangeFor(After(trim, "L1Range"), plan.L1Range));
    EXPECT_TRUE(ShortestFor(After(trim, "C2Fixed"), *plan.C2Fixed));
    EXPECT_TRUE(RangeFor(After(trim, "trimmer"), plan.trimmer));

    std::string dial = After(json, "dial");
    ASSERT_EQ(dial.front(), '[');
    for (const calc::DialRow &row : analysis.dial) {
        dial = After(dial, "rotation");
        EXPECT_EQ(NumberAt(dial).first, row.rotation);
        dial = After(dial, "ideal");
        EXPECT_TRUE(ShortestFor(dial, *row.ideal));
        dial = After(dial, "standard");
        EXPECT_TRUE(ShortestFor(dial, *row.standard));
    }

    std::string marks = After(json, "marks");
    ASSERT_EQ(marks.front(), '[');
    ASSERT_FALSE(analysis.marks.empty());
    for (const calc::DialMark &mark : analysis.marks) {
        marks = After(marks, "kHz");
        EXPECT_TRUE(ShortestFor(marks, mark.kHz));
        marks = After(marks, "rotation");
        EXPECT_TRUE(ShortestFor(marks, 100 * mark.rotation));
        marks = After(marks, "labelled");
        EXPECT_EQ(marks.substr(0, 4) == "true", mark.labelled);
        marks = After(marks, "angle");
        EXPECT_TRUE(ShortestFor(marks, 180 * mark.rotation));
    }
    const std::string end = "}], \"drift\": null, \"coil\": null}\n"; // neither the drift nor a coil asked
    EXPECT_EQ(json.substr(json.size() - end.size()), end);
}

// The angle along the round dial as its options make it; none on a slide-rule.
TEST(PartsReportJson, MarkAnglesFollowTheDial)
{
    calc::Design design{Example};
    calc::DialOptions &dial = design.dial;
    dial.angle = 270;
    dial.direction = calc::DialDirection::CounterClockwise;
    const calc::PartsAnalysis analysis = calc::AnalyseParts(design);
    ASSERT_GE(analysis.marks.size(), 2u);
    const calc::DialMark &mark = analysis.marks[1];
    EXPECT_TRUE(ShortestFor(After(After(calc::PartsReportJson(analysis), "marks"), "angle"),
                            calc::MarkAngle(dial, analysis.marks[0].rotation)));
    dial.shape = calc::DialShape::Linear;
    const std::string linear = calc::PartsReportJson(calc::AnalyseParts(design));
    EXPECT_EQ(linear.find("\"angle\""), std::string::npos);
    EXPECT_NE(linear.find("\"kHz\": " + calc::NumberText(mark.kHz, Quantity::Entered, '.') + ", "), std::string::npos);
}

TEST(PartsReportJson, AbsentResultsAreNull)
{
    TuningInputs warning = Example;
    warning.C4 = 520;
    const std::string noPair = calc::PartsReportJson(Analysed(warning));
    EXPECT_EQ(After(noPair, "C4TooLarge").substr(0, 5), "true,");
    EXPECT_EQ(After(noPair, "C2Negative").substr(0, 6), "false,");
    EXPECT_EQ(After(noPair, "C1Shown").substr(0, 4), "-12,");
    EXPECT_EQ(After(noPair, "standard").substr(0, 5), "null,");
    EXPECT_EQ(After(noPair, "cover").substr(0, 5), "null,");
    EXPECT_EQ(After(noPair, "trim").substr(0, 5), "null,");
    EXPECT_EQ(After(After(noPair, "dial"), "ideal").substr(0, 5), "null,");
    EXPECT_EQ(After(After(noPair, "dial"), "standard").substr(0, 5), "null}");

    const std::string negative = calc::PartsReportJson(Analysed(NegativeC2));
    EXPECT_EQ(After(negative, "C2Negative").substr(0, 5), "true,");
    EXPECT_EQ(After(After(negative, "dial"), "ideal").substr(0, 5), "null,");

    const std::string noCoil = calc::PartsReportJson(Analysed({500, 600, 10, 365, 200, 1000}));
    EXPECT_EQ(After(noCoil, "allowedL1").substr(0, 5), "null,");

    // No upper limit: no number for it.
    const std::string unbounded = calc::PartsReportJson(Analysed({500, 600, 0, 365, 200, 0}));
    EXPECT_EQ(After(After(unbounded, "allowedL1"), "max").substr(0, 5), "null}");
}

} // namespace

namespace {

calc::CoilAsked AirCoil(double former, double wire, double pitch)
{
    calc::CoilAsked asked;
    asked.inputs.former = former;
    asked.inputs.wire = wire;
    asked.inputs.pitch = pitch;
    return asked;
}

// The report's text after its coil section's title: the lines that follow it.
std::string CoilSection(const std::string &report)
{
    const std::string title = std::string("\n\n") + calc::CoilSectionTitle + "\n";
    const std::size_t at = report.find(title);
    return at == std::string::npos ? std::string() : report.substr(at + title.size());
}

} // namespace

// Wound for the tank as it will be built: the trim plan's L1 where there is one (the worked
// example's 198.46 µH), else the entered one (C1 below zero leaves no pair and no plan; 5 µH
// on a 20 mm former, 0.8 mm wire at 1 mm makes 18.379 turns, 18 at 0.956 mm).
TEST(PartsReportCoil, WoundForTheTrimPlanOrTheEnteredL1)
{
    struct Case {
        const char *name;
        calc::TuningInputs inputs;
        calc::DialFor dialFor;
        calc::CoilTargetSource source;
        double target;
    };
    const Case cases[] = {
        {"trim plan", Example, calc::DialFor::Trimmed, calc::CoilTargetSource::Trim, 198.462},
        // Built without trimming: the coil is the entered one, as the page's parts list says.
        {"untrimmed", Example, calc::DialFor::Standard, calc::CoilTargetSource::Entered, 200},
        {"entered", {3500, 3800, 12, 240, 5, 100000}, calc::DialFor::Trimmed, calc::CoilTargetSource::Entered, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        calc::Design design(c.inputs);
        design.dialFor = c.dialFor;
        design.coil = AirCoil(20, 0.8, 1);
        const calc::PartsAnalysis analysis = calc::AnalyseParts(design);
        ASSERT_TRUE(analysis.coil && analysis.coil->design);
        const calc::CoilDesign &coil = *analysis.coil->design;
        EXPECT_EQ(coil.target.source, c.source);
        EXPECT_NEAR(coil.target.L, c.target, 5e-4);
        EXPECT_EQ(coil.target.range.has_value(), c.source == calc::CoilTargetSource::Trim);
        if (c.target == 5) {
            EXPECT_NEAR(coil.turns, 18.379, 5e-4);
            EXPECT_EQ(coil.turnsWhole, 18);
            EXPECT_NEAR(coil.air->pitchForWhole, 0.956, 5e-4);
        }

        // The section last, its lines wrapped as the report wraps them.
        const std::string report = calc::PartsReportText(analysis, ',');
        std::string lines;
        for (const std::string &line : calc::CoilLines(design.coil->inputs, coil, ','))
            lines += calc::words::Wrapped(line, 80) + "\n";
        EXPECT_EQ(CoilSection(report), lines);
        calc::Design plain = design;
        plain.coil.reset();
        const std::string without = calc::PartsReportText(calc::AnalyseParts(plain), ',');
        EXPECT_EQ(report.substr(0, without.size()), without) << "the rest unchanged";
    }
}

// A coil that cannot be wound stops nothing else: the report says why in its section.
TEST(PartsReportCoil, ARefusalIsTheSectionsOwn)
{
    calc::Design design(Example);
    design.coil = AirCoil(20, 0.8, 0.5);
    const calc::PartsAnalysis analysis = calc::AnalyseParts(design);
    ASSERT_TRUE(analysis.coil);
    EXPECT_FALSE(analysis.coil->design);
    EXPECT_EQ(analysis.coil->refusal, calc::CoilPitchBelowWireMessage);
    EXPECT_TRUE(analysis.standard && analysis.trim);
    EXPECT_EQ(CoilSection(calc::PartsReportText(analysis, ',')),
              calc::words::Wrapped(calc::WithFinalPeriod(calc::CoilPitchBelowWireMessage), 80) + "\n");
    EXPECT_NE(calc::PartsReportJson(analysis).find("\"coil\": null}"), std::string::npos);
}
