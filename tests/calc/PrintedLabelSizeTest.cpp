// A printed label's width from its text as the C library writes it in the C locale, six
// decimals with the trailing zeros dropped: a digit (or the minus) 0.6 em, the decimal mark
// 0.35 em, whatever locale the program runs under.
#include "calc/dial/PrintedDial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

double WidthFromPrintf(double kHz)
{
    std::vector<char> text(400);
    std::snprintf(text.data(), text.size(), "%.6f", std::fabs(kHz));
    std::string shown = text.data();
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    double width = kHz < 0 ? 0.6 : 0;
    for (const char c : shown)
        width += c == '.' ? 0.35 : 0.6;
    return width;
}

TEST(PrintedLabelSize, WidthFollowsTheDigitsWritten)
{
    std::vector<double> values = {
        0,    -0.0,      1,         -1,    0.5,       500,           600.25, 1e-7,  4e-7,      5e-7,
        6e-7, 0.0000015, 0.0000025, 2.675, 9.9999995, 99999.9999995, 1e15,   1e300, -7050.125, 123456789.000001};
    std::mt19937_64 random(36);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-8, 12);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        values.push_back(i % 2 ? value : -value);
        // A tie at the seventh decimal, as near as a double comes to one.
        values.push_back(std::round(value * 1e6) / 1e6 + 5e-7);
    }
    for (const double value : values) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        const calc::LabelSize size = calc::PrintedLabelSize(value, 2);
        EXPECT_DOUBLE_EQ(size.width, 2 * WidthFromPrintf(value));
        EXPECT_DOUBLE_EQ(size.height, 2 * 1.2);
    }
}

} // namespace
