#pragma once

#include "calc/drift/DriftAnalysis.h"
#include "calc/parts/PartsAnalysis.h"

#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

// The worked example as the dial is drawn for it: the standard C1, the trim plan's C2 and L1.
inline calc::DriftRequest TrimmedExample()
{
    const calc::PartsAnalysis parts = calc::AnalyseParts(Example);
    const calc::TrimPlan &trim = parts.trim.value();
    calc::DriftRequest request;
    request.tank = {trim.C1, trim.C2, Example.C4, trim.L1, parts.capacitor};
    request.band = {Example.FreqMin, Example.FreqMax};
    request.series = parts.series;
    request.trim = calc::C2Trim{trim.C2Range.value(), trim.tolerance};
    return request;
}

inline calc::DriftAnalysis Analysed(const calc::DriftRequest &request)
{
    const auto analysis = calc::AnalyseDrift(request);
    EXPECT_TRUE(analysis);
    return analysis.value_or(calc::DriftAnalysis{});
}
