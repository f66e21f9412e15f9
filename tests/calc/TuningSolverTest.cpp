#include "Failure.h"
#include "TuningSolver.h"

#include <gtest/gtest.h>

TEST(TuningSolver, WorkedExample)
{
    const auto r = calc::SolveTuningUnit(500, 600, 10, 365, 200, 100);
    EXPECT_EQ(r.C1Shown, 982);
    EXPECT_EQ(r.C2Shown, 328);
    EXPECT_FALSE(r.C4TooLarge);
}
