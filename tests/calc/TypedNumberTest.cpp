// Numbers as typed into the parts window's fields: either decimal mark, either minus sign, and
// nothing a person would not mean as a plain number.
#include "calc/TypedNumber.h"

#include <gtest/gtest.h>

#include <optional>

TEST(TypedNumber, EitherMarkEitherMinusNothingElse)
{
    const struct {
        const char *typed;
        std::optional<double> read;
    } cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {",5", 0.5},
        {"−3", -3},
        {"-3", -3},
        {"+4", 4},
        {"0", 0},
        {"", std::nullopt},
        {"1e2", std::nullopt},
        {"1 000", std::nullopt},
        {"12,5,1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--3", std::nullopt},
        {"3 ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(calc::TypedNumber(c.typed), c.read) << c.typed;
}
