#pragma once

#include "calc/drift/DriftAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>

// Figures as written, to their last digit.
inline void ExpectRounded(double actual, double written, int decimals)
{
    EXPECT_NEAR(actual, written, 0.5 * std::pow(10.0, -decimals));
}

// The worked check of the trimmed example's drift, default coefficients, no coil designed, N750:
// the figures as published.
inline void ExpectWorkedDrift(const calc::DriftAnalysis &analysis)
{
    ExpectRounded(analysis.drift.low.HzPerK, -10.605, 3);
    ExpectRounded(analysis.drift.mid.HzPerK, -10.3975, 4); // published as −10.398, −10.397477 in 40 digits
    ExpectRounded(analysis.drift.high.HzPerK, -9.235, 3);
    EXPECT_NEAR(analysis.drift.mid.kHz, 550, 1e-9) << "the band's middle";

    const calc::Compensation &compensation = analysis.compensation;
    EXPECT_EQ(compensation.tempClass, calc::TempClass::N750);
    const calc::PlaceCompensation &C2 = compensation.C2;
    ASSERT_TRUE(C2.Cc && C2.fit);
    ExpectRounded(*C2.Cc, 46.262, 3);
    ExpectRounded(C2.fit->exact.low, -4.70, 2);
    ExpectRounded(C2.fit->exact.high, 7.08, 2);
    EXPECT_EQ(C2.fit->CcStandard, 47);
    ExpectRounded(C2.fit->standard.low, -4.61, 2);
    ExpectRounded(C2.fit->standard.high, 7.34, 2);
    EXPECT_EQ(C2.fit->rest.fixed, 220) << "the trim plan done again for the rest of C2";
    ASSERT_TRUE(C2.fit->rest.trimmer);
    ExpectRounded(C2.fit->rest.trimmer->Min, 20.21, 2);
    ExpectRounded(C2.fit->rest.trimmer->Max, 106.95, 2);
    EXPECT_FALSE(C2.fit->edgeWorse);

    const calc::PlaceCompensation &C4 = compensation.C4;
    ASSERT_TRUE(C4.Cc && C4.fit);
    ExpectRounded(*C4.Cc, 21.270, 3);
    ExpectRounded(C4.fit->exact.low, -2.79, 2);
    ExpectRounded(C4.fit->exact.high, 4.26, 2);
    EXPECT_EQ(C4.fit->CcStandard, 22);
    EXPECT_EQ(C4.fit->rest.C, 78);
    EXPECT_FALSE(C4.fit->rest.trimmer);
    ExpectRounded(C4.fit->standard.low, -2.53, 2);
    ExpectRounded(C4.fit->standard.high, 4.73, 2);
    EXPECT_EQ(compensation.recommended, calc::CompensationPlace::C4);
}
