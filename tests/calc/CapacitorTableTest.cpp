#include "calc/tank/CapacitorTable.h"
#include "calc/Failure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string RefusalOf(const std::string &text)
{
    try {
        calc::ParseCapacitorTable(text);
    } catch (const calc::Failure &failure) {
        return failure.Message();
    }
    return "accepted";
}

} // namespace

TEST(CapacitorTable, ReadsPointsCommentsAndEitherSeparator)
{
    const std::string text = "\xEF\xBB\xBF# measured at 1 kHz\n"
                             "0\t365\n"
                             "\n"
                             "  25   210,5  # a comment after the numbers\n"
                             "50 100.25\r\n"
                             "100 12\n";
    const calc::PlateCurve curve = calc::ParseCapacitorTable(text);
    EXPECT_FALSE(curve.law);
    EXPECT_EQ(curve.CMax, 365);
    EXPECT_EQ(curve.CMin, 12);
    const std::vector<calc::CapacitorPoint> expected{{0, 365}, {0.25, 210.5}, {0.5, 100.25}, {1, 12}};
    ASSERT_EQ(curve.table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(curve.table[i].rotation, expected[i].rotation) << i;
        EXPECT_EQ(curve.table[i].C, expected[i].C) << i;
    }
}

TEST(CapacitorTable, RefusedWithTheLineAndTheReason)
{
    const std::string Capacitance = "емкость вне допустимого диапазона: 0 или от 0,001 до 1000000 пФ";
    const std::string Rotation = "поворот вне допустимого диапазона: 0 или от 0,000001 до 100 %";
    const struct {
        std::string text;
        std::string refusal;
    } cases[] = {
        {"0 365\n50 100\n60 120\n100 10\n", "строка 3: емкость должна убывать"},
        {"0 365\n50 100\n50 90\n100 10\n", "строка 3: поворот должен возрастать"},
        {"0 365\n# note\n\n40 100\n30 90\n100 10\n", "строка 5: поворот должен возрастать"},
        {"5 365\n50 100\n100 10\n", "строка 1: первая точка должна быть при 0 %"},
        {"0 365\n50 100\n90 10\n", "строка 3: последняя точка должна быть при 100 %"},
        {"0 365\n50 100\n100 10\n# end\n\n", "accepted"},
        {"0 365\n50 100\n100 10\n110 5\n", "строка 4: поворот больше 100 %"},
        {"0 365\n50\n100 10\n", "строка 2: нужны два числа: поворот в процентах и емкость в пФ"},
        {"0 365 7\n50 100\n100 10\n", "строка 1: нужны два числа: поворот в процентах и емкость в пФ"},
        {"0 365\nпол 100\n100 10\n", "строка 2: поворот не число"},
        {"0 365\n50 1,2.5\n100 10\n", "строка 2: емкость не число"},
        {"0 365\n50 1e999\n100 10\n", "строка 2: " + Capacitance},
        {"0 1e308\n50 1e300\n100 10\n", "строка 1: " + Capacitance},
        {"0 365\n50 " + std::string(200, '7') + "\n100 10\n", "строка 2: " + Capacitance},
        {"0 365\n50 100\n100 1e-300\n", "строка 3: " + Capacitance},
        {"0 1000000\n50 100\n100 0,001\n", "accepted"},
        {"0 365\n1e-300 100\n100 10\n", "строка 2: " + Rotation},
        {"0 365\n" + std::string(200, '9') + " 100\n100 10\n", "строка 2: поворот больше 100 %"},
        {"0 365\n1e999 100\n100 10\n", "строка 2: " + Rotation},
        // Rising as written, not as kept: 4e-323 % is 0 once divided by 100.
        {"0 366\n4e-323 150\n100 10\n", "строка 2: " + Rotation},
        {"0 366\n0,000001 150\n100 10\n", "accepted"},
        {"0 365\n50.000000000000007 100\n50.000000000000014 90\n100 10\n", "строка 3: поворот должен возрастать"},
        {"0 365\n50 100\n100 -1\n", "строка 3: емкость не может быть отрицательной"},
        {"0 365\n100 10\n", "в таблице меньше 3 точек"},
        {"", "в таблице меньше 3 точек"},
        {"# nothing measured\n", "в таблице меньше 3 точек"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RefusalOf(c.text), c.refusal) << c.text;
}
