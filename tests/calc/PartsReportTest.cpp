// The report as a person reads it at 80 columns, and the JSON as a program reads it.
#include "calc/PartsAnalysis.h"
#include "calc/PartsReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using calc::Series;
using calc::TuningInputs;

constexpr TuningInputs Example{500, 600, 10, 365, 200, 100};

std::vector<std::string> LinesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Terminal columns: UTF-8 continuation bytes take none.
std::size_t Columns(const std::string &text)
{
    std::size_t columns = 0;
    for (const unsigned char c : text)
        columns += (c & 0xC0) != 0x80;
    return columns;
}

// The column just after the n-th number on the line (1-based).
std::size_t EndOfNumber(const std::string &line, int n)
{
    static const std::regex number("-?[0-9]+(,[0-9]+)?(e[-+][0-9]+)?");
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

TEST(PartsReportText, WorkedExample)
{
    const std::string text = calc::PartsReportText(calc::AnalyseParts(Example));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = LinesOf(text);
    const auto has = [&](const std::string &line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("Емкость конденсатора C1: 982 пФ  (точнее 982,76)")) << text;
    EXPECT_TRUE(has("Емкость конденсатора C2: 328 пФ  (точнее 328,56)")) << text;
    EXPECT_EQ(text.find("Слишком большая величина С4"), std::string::npos);
    EXPECT_TRUE(has("Допустимая индуктивность L1: от 87,209 до 647,308 мкГн")) << text;
    EXPECT_TRUE(has("Стандартные конденсаторы, ряд E12, допуск ±10 %:")) << text;
    EXPECT_TRUE(has("  C1 1000 пФ, C2 330 пФ")) << text;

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

    const char *dial[][3] = {{"0", "500,00", "498,32"},   {"10", "506,27", "504,60"}, {"20", "513,07", "511,42"},
                             {"30", "520,48", "518,84"},  {"40", "528,59", "526,97"}, {"50", "537,51", "535,89"},
                             {"60", "547,35", "545,75"},  {"70", "558,30", "556,69"}, {"80", "570,54", "568,93"},
                             {"90", "584,33", "582,71"},  {"100", "600,00", "598,37"}};
    const std::size_t first = IndexOf(lines, "Шкала прямоемкостного конденсатора") + 2;
    ASSERT_EQ(lines.size(), first + std::size(dial));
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
}

TEST(PartsReportText, WarningAndNoStandardPair)
{
    TuningInputs in = Example;
    in.C4 = 520;
    const std::vector<std::string> lines = LinesOf(calc::PartsReportText(calc::AnalyseParts(in, {Series::E24})));
    const std::size_t c1 = IndexOf(lines, "Емкость конденсатора C1:");
    ASSERT_LT(c1 + 2, lines.size());
    EXPECT_EQ(lines[c1], "Емкость конденсатора C1: -12 пФ  (точнее -12,92)");
    EXPECT_EQ(lines[c1 + 1], "Емкость конденсатора C2:   4 пФ  (точнее 4,00)");
    EXPECT_EQ(lines[c1 + 2], "Слишком большая величина С4");
    const std::size_t standard = IndexOf(lines, "Стандартные конденсаторы (E24): нет");
    ASSERT_LT(standard, lines.size());
    // Two columns in the dial: no standard pair to show, and no ideal frequency for parts one cannot buy.
    const std::size_t first = IndexOf(lines, "Шкала прямоемкостного конденсатора") + 2;
    ASSERT_LT(first, lines.size());
    std::istringstream words(lines[first]);
    std::string rotation, percent, ideal, more;
    words >> rotation >> percent >> ideal >> more;
    EXPECT_EQ(ideal, "—");
    EXPECT_TRUE(more.empty()) << lines[first];
}

TEST(PartsReportText, AllowedL1Forms)
{
    struct Case {
        TuningInputs inputs;
        const char *line;
    };
    const Case cases[] = {
        {{500, 600, 10, 365, 200, 1000}, "Допустимая индуктивность L1: нет (ни при какой L1 не выйдет C1 > 0 и C2 ≥ 0)"},
        {{500, 600, 0, 365, 200, 0}, "Допустимая индуктивность L1: от 84,820 мкГн, без верхнего предела"},
    };
    for (const Case &c : cases) {
        const std::vector<std::string> lines = LinesOf(calc::PartsReportText(calc::AnalyseParts(c.inputs)));
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
    }
}

// The number columns of the standard pair's rows end where their headings end.
void ExpectStandardColumnsAligned(const std::vector<std::string> &lines)
{
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string &line) { return line.find("диапазон, кГц") != std::string::npos; });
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
    const calc::PartsAnalysis analysis = calc::AnalyseParts({500, 600, 6410, 365, 200, 0});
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

// Any design, however odd its numbers, fits a terminal of 80 columns.
TEST(PartsReportText, EveryLineWithinEightyColumns)
{
    const TuningInputs designs[] = {
        Example,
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
        for (const Series series : {Series::E6, Series::E12, Series::E24}) {
            const std::string text = calc::PartsReportText(calc::AnalyseParts(in, {series, 12.5}));
            const std::vector<std::string> lines = LinesOf(text);
            for (const std::string &line : lines)
                EXPECT_LE(Columns(line), 80u) << line;
            ExpectStandardColumnsAligned(lines);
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

TEST(PartsReportJson, NumbersInTheirShortestRoundTripForm)
{
    const calc::PartsAnalysis analysis = calc::AnalyseParts(Example);
    const std::string json = calc::PartsReportJson(analysis);
    ASSERT_EQ(json.back(), '\n');
    EXPECT_EQ(json.front(), '{');
    EXPECT_TRUE(ShortestFor(After(json, "C1"), analysis.ideal.C1));
    EXPECT_TRUE(ShortestFor(After(json, "C2"), analysis.ideal.C2));
    EXPECT_EQ(After(json, "C1Shown").substr(0, 4), "982,");
    EXPECT_EQ(After(json, "C2Shown").substr(0, 4), "328,");
    EXPECT_EQ(After(json, "C4TooLarge").substr(0, 6), "false,");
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
    const std::string minRange = After(standard, "FreqMinRange");
    ASSERT_EQ(minRange.front(), '[');
    EXPECT_TRUE(ShortestFor(minRange.substr(1), analysis.spread->FreqMin.Min));
    EXPECT_TRUE(ShortestFor(minRange.substr(minRange.find(", ") + 2), analysis.spread->FreqMin.Max));
    const std::string maxRange = After(standard, "FreqMaxRange");
    EXPECT_TRUE(ShortestFor(maxRange.substr(1), analysis.spread->FreqMax.Min));
    EXPECT_TRUE(ShortestFor(maxRange.substr(maxRange.find(", ") + 2), analysis.spread->FreqMax.Max));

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
    EXPECT_EQ(json.substr(json.size() - 4), "}]}\n");
}

TEST(PartsReportJson, AbsentResultsAreNull)
{
    TuningInputs warning = Example;
    warning.C4 = 520;
    const std::string noPair = calc::PartsReportJson(calc::AnalyseParts(warning));
    EXPECT_EQ(After(noPair, "C4TooLarge").substr(0, 5), "true,");
    EXPECT_EQ(After(noPair, "C1Shown").substr(0, 4), "-12,");
    EXPECT_EQ(After(noPair, "standard").substr(0, 5), "null,");
    EXPECT_EQ(After(After(noPair, "dial"), "standard").substr(0, 5), "null}");

    const std::string noCoil = calc::PartsReportJson(calc::AnalyseParts({500, 600, 10, 365, 200, 1000}));
    EXPECT_EQ(After(noCoil, "allowedL1").substr(0, 5), "null,");

    // No upper limit: no number for it.
    const std::string unbounded = calc::PartsReportJson(calc::AnalyseParts({500, 600, 0, 365, 200, 0}));
    EXPECT_EQ(After(After(unbounded, "allowedL1"), "max").substr(0, 5), "null}");
}

} // namespace
