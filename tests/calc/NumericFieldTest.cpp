#include "calc/Failure.h"
#include "calc/tank/NumericField.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

std::string NotANumber(const std::string &text) { return "'" + text + "' is not a valid floating point value"; }

std::string Digits(double value)
{
    char written[32];
    std::snprintf(written, sizeof written, "%.17g", value);
    return written;
}

// What a conversion gives: the value's digits, or the failure's message.
std::string Outcome(const std::string &text, char separator = '.')
{
    try {
        return Digits(calc::TextToValue(text, separator));
    } catch (const calc::Failure &failure) {
        return failure.Message();
    }
}

struct Case {
    std::string text;
    std::string outcome; // Digits(value) or the failure's message
};

void Check(char separator, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE("separator '"s + separator + "', text '" + c.text + "'");
        EXPECT_EQ(Outcome(c.text, separator), c.outcome);
    }
}

// Texts whose outcome is the same under either separator.
const std::vector<Case> Common = {
    {"7", Digits(7)},
    {" 7 ", Digits(7)},
    {"   -5", Digits(-5)},
    {"+12", Digits(12)},
    {"1e3", Digits(1000)},
    {"1E3", Digits(1000)},
    {"2e-3", Digits(0.002)},
    {"2e+3", Digits(2000)},
    {"1e", Digits(1)},
    {"1e-", Digits(1)},
    {"007", Digits(7)},
    {"-0", Digits(-0.0)},
    {"9007199254740993", Digits(9007199254740992)},
    {"1e308", Digits(1e308)},
    {"1e-320", Digits(1e-320)},
    {"1e-500", Digits(0)},
    {"1e-4999", Digits(0)},
    {"1e0000000300", Digits(1e300)},
    {"", NotANumber("")},
    {" ", NotANumber(" ")},
    {"-", NotANumber("-")},
    {"+", NotANumber("+")},
    {"e3", NotANumber("e3")},
    {"- 5", NotANumber("- 5")},
    {"+-5", NotANumber("+-5")},
    {"5 5", NotANumber("5 5")},
    {"\t7", NotANumber("\t7")},
    {"7\n", NotANumber("7\n")},
    {"5e3x", NotANumber("5e3x")},
    {"1e3e3", NotANumber("1e3e3")},
    {"0x10", NotANumber("0x10")},
    {"inf", NotANumber("inf")},
    {"nan", NotANumber("nan")},
    {"\xd0\xb0", NotANumber("\xd0\xb0")},
    {"\xef\xbc\x95", NotANumber("\xef\xbc\x95")},
    {"5\xff", NotANumber("5\xff")},
    {"\x80", NotANumber("\x80")},
    {"1e5000", NotANumber("1e5000")},
    {"1e-5000", NotANumber("1e-5000")},
    {"1e4933", NotANumber("1e4933")},
    {"1e4999", NotANumber("1e4999")},
    {std::string(5000, '9'), NotANumber(std::string(5000, '9'))},
    {"1e309", calc::message::Overflow},
    {"-1e309", calc::message::Overflow},
    {"1e500", calc::message::Overflow},
    {"1e0000000500", calc::message::Overflow},
    {"1e4932", calc::message::Overflow},
    {std::string(400, '9'), calc::message::Overflow},
};

} // namespace

// Each call reads with its own separator: nothing of an earlier call carries over.
TEST(TextToValue, EachCallItsOwnSeparator)
{
    EXPECT_EQ(Outcome("12,5", ','), Digits(12.5));
    EXPECT_EQ(Outcome("12,5", '.'), NotANumber("12,5"));
    EXPECT_EQ(Outcome("12.5", '.'), Digits(12.5));
    EXPECT_EQ(Outcome("12.5", ','), NotANumber("12.5"));
}

TEST(TextToValue, CommaSeparator)
{
    Check(',', Common);
    Check(',', {
                   {"12,5", Digits(12.5)},
                   {"12.5", NotANumber("12.5")},
                   {",", Digits(0)},
                   {"-,", Digits(-0.0)},
                   {"5,", Digits(5)},
                   {",5", Digits(0.5)},
                   {"0,1", Digits(0.1)},
                   {" +1,5E+2 ", Digits(150)},
                   {"1,7976931348623157e308", Digits(1.7976931348623157e308)},
                   {"1,2,3", NotANumber("1,2,3")},
                   {",e", Digits(0)},
                   {"1,5.", NotANumber("1,5.")},
               });
}

TEST(TextToValue, PointSeparator)
{
    Check('.', Common);
    Check('.', {
                   {"12.5", Digits(12.5)},
                   {"12,5", NotANumber("12,5")},
                   {".", Digits(0)},
                   {"5.", Digits(5)},
                   {".5", Digits(0.5)},
                   {"0.1", Digits(0.1)},
                   {"1.2.3", NotANumber("1.2.3")},
                   {"1.5,", NotANumber("1.5,")},
               });
}

TEST(TextToValue, NegativeZeroKeepsItsSign)
{
    EXPECT_TRUE(std::signbit(calc::TextToValue("-0", '.')));
    EXPECT_TRUE(std::signbit(calc::TextToValue("-.", '.')));
    EXPECT_TRUE(std::signbit(calc::TextToValue("-1e-500", '.')));
    EXPECT_FALSE(std::signbit(calc::TextToValue("0", '.')));
}

TEST(TextToValue, EmbeddedNulFails)
{
    const std::string text = "1\0"
                             "2"s;
    try {
        calc::TextToValue(text, '.');
        ADD_FAILURE() << "converted";
    } catch (const calc::Failure &failure) {
        EXPECT_EQ(failure.Message(), NotANumber(text)); // whole, past the NUL
    }
}

TEST(TextToValue, HugeTextsTakeLinearTime)
{
    constexpr std::size_t TenMegabytes = 10'000'000;
    const std::string nines(TenMegabytes, '9');
    const std::string zeros(TenMegabytes, '0');
    const struct {
        std::string text;
        std::string outcome;
    } cases[] = {
        {nines, NotANumber(nines)},        {zeros, Digits(0)},
        {"0." + zeros + "1", Digits(0)},   {"1." + nines, Digits(2)},
        {zeros + "1e-4", Digits(1e-4)},    {nines + "x", NotANumber(nines + "x")},
        {"1e" + zeros + "5", Digits(1e5)},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const auto &c : cases)
        EXPECT_EQ(Outcome(c.text), c.outcome) << c.text.substr(0, 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(IsNumericKey, ExactlyDigitsCommaAndPoint)
{
    const std::u32string accepted = U"0123456789,.";
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (calc::IsNumericKey(c) != (accepted.find(c) != std::u32string::npos)) {
            ADD_FAILURE() << "code " << static_cast<std::uint32_t>(c);
            return;
        }
    }
}

TEST(IsNumericKey, NotableKeys)
{
    for (char32_t c : U"0123456789,.")
        EXPECT_EQ(calc::IsNumericKey(c), c != 0) << static_cast<std::uint32_t>(c);
    // Minus lies between comma and point; the controls are Backspace, Enter and the clipboard keys.
    for (char32_t c : {U'-',
                       U'+',
                       U' ',
                       U'e',
                       U'E',
                       U'/',
                       U':',
                       U'\b',
                       U'\r',
                       U'\n',
                       U'\t',
                       char32_t{3},
                       char32_t{22},
                       char32_t{24},
                       char32_t{26},
                       char32_t{127},
                       U'\u0430',
                       U'\u0412',
                       U'\u00b7',
                       U'\u0130',
                       U'\u012c',
                       U'\u012e',
                       U'\uff10',
                       U'\U0010FFFF',
                       char32_t{0x80000030},
                       char32_t{0xFFFFFF2E}})
        EXPECT_FALSE(calc::IsNumericKey(c)) << static_cast<std::uint32_t>(c);
}
