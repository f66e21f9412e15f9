// The iron-powder cores by name, as the command line takes them.
#include "calc/coil/ToroidCores.h"

#include <gtest/gtest.h>

#include <string>

TEST(ToroidCores, NamesWithAndWithoutTheDash)
{
    const struct {
        const char *typed, *name;
        double AL, inner;
        int mix;
    } cases[] = {
        {"T50-6", "T-50-6", 40, 7.70, 6},      {"T-50-6", "T-50-6", 40, 7.70, 6},    {"t37-2", "T-37-2", 40, 5.21, 2},
        {"T-106-7", "T-106-7", 133, 14.50, 7}, {"T200-2", "T-200-2", 120, 31.80, 2}, {"T94-6", "T-94-6", 70, 14.20, 6},
    };
    for (const auto &check : cases) {
        const std::optional<calc::ToroidCore> core = calc::FindToroidCore(check.typed);
        ASSERT_TRUE(core) << check.typed;
        EXPECT_EQ(core->name, check.name);
        EXPECT_EQ(core->AL, check.AL) << check.typed;
        EXPECT_EQ(core->mix, check.mix) << check.typed;
        EXPECT_EQ(core->size->inner, check.inner) << check.typed;
    }
}

TEST(ToroidCores, UnknownNamesFindNothing)
{
    for (const char *typed : {"", "T", "T-", "T50", "T50-", "T-50-3", "T-94-7", "T-51-6", "T--50-6", "T-50--6",
                              "T-50-6x", "X50-6", "T 50-6", "T-50-6 ", "T+50-6", "T-50-+6", "50-6"})
        EXPECT_FALSE(calc::FindToroidCore(typed)) << '"' << typed << '"';
}

TEST(ToroidCores, TheTable)
{
    ASSERT_EQ(calc::ToroidSizes().size(), 9u);
    for (const calc::ToroidSize &size : calc::ToroidSizes()) {
        EXPECT_GT(size.outer, size.inner) << size.name;
        EXPECT_GT(size.height, 0) << size.name;
    }
    EXPECT_EQ(calc::ToroidSizes()[8].AL[1], 100);
    EXPECT_EQ(calc::ToroidSizes()[5].AL[2], 0); // T-94 is not made in mix 7
}

TEST(ToroidCores, MixTempcos)
{
    EXPECT_EQ(calc::MixTempcoPpm(2), 95);
    EXPECT_EQ(calc::MixTempcoPpm(6), 35);
    EXPECT_EQ(calc::MixTempcoPpm(7), 30);
}
