// The drift as the parts' analysis works it out: for the tank the dial is drawn for, with the
// parts left assumed as the analysis assumes them, and its refusals kept beside the rest.
#include "calc/drift/DriftMessages.h"
#include "calc/drift/PartsDrift.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/DriftWording.h"
#include "calc/report/PartsReport.h"
#include "tests/calc/CoilInputsOf.h"
#include "tests/calc/ReportLines.h"
#include "tests/calc/WorkedDrift.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using calc::TankPart;

calc::PartsAnalysis Analysed(const calc::DriftDesign &drift, calc::DialFor dialFor = calc::DialFor::Trimmed,
                             calc::TuningInputs inputs = Example)
{
    calc::Design design(inputs);
    design.dialFor = dialFor;
    design.drift = drift;
    return calc::AnalyseParts(design);
}

const calc::DriftAnalysis &DriftOf(const calc::PartsAnalysis &analysis)
{
    static const calc::DriftAnalysis none;
    EXPECT_TRUE(analysis.drift && analysis.drift->analysis) << "no drift in the analysis";
    return analysis.drift && analysis.drift->analysis ? *analysis.drift->analysis : none;
}

// The worked check: 500 … 600 kHz, 10 … 365 pF, L1 200, C4 100, default coefficients, no coil
// designed, N750, the dial's trimmed tank. Figures as published, to their last digit.
TEST(PartsDrift, WorkedCheckOfTheTrimmedTank) { ExpectWorkedDrift(DriftOf(Analysed({}))); }

// The standard pair as bought has no trim plan to do again: the rest of C2 is one capacitor,
// and the tank is the pair's with the entered L1, whose drift at the middle is not the trimmed one's.
TEST(PartsDrift, FollowsTheTankOfTheDial)
{
    const calc::PartsAnalysis trimmed = Analysed({}, calc::DialFor::Trimmed);
    const calc::PartsAnalysis standard = Analysed({}, calc::DialFor::Standard);
    ASSERT_EQ(standard.dialTank.value().kind, calc::DialTank::Kind::Standard);
    const calc::CompensationPlace places[] = {calc::CompensationPlace::C2, calc::CompensationPlace::C4};
    for (const calc::CompensationPlace place : places) {
        SCOPED_TRACE(calc::CompensationPlaceName(place));
        const auto fit = [place](const calc::PartsAnalysis &analysis) {
            const calc::Compensation &compensation = DriftOf(analysis).compensation;
            return (place == calc::CompensationPlace::C2 ? compensation.C2 : compensation.C4).fit.value();
        };
        EXPECT_FALSE(fit(standard).rest.trimmer);
        EXPECT_EQ(fit(trimmed).rest.trimmer.has_value(), place == calc::CompensationPlace::C2);
    }
    EXPECT_NE(DriftOf(standard).drift.mid.HzPerK, DriftOf(trimmed).drift.mid.HzPerK);
    // The same weights' sum whatever the tank: L1's 1 and the capacitors' 1.
    for (const calc::PartsAnalysis *analysis : {&trimmed, &standard}) {
        double sum = 0;
        for (const calc::BudgetLine &line : DriftOf(*analysis).drift.budget)
            sum += line.weight;
        EXPECT_NEAR(sum, 2, 1e-12);
    }
}

// A part left assumed takes the analysis' default whatever the design carried; a given one is kept.
TEST(PartsDrift, AssumedPartsTakeTheAnalysisDefaults)
{
    calc::DriftDesign design;
    design.tempcos[TankPart::L1] = calc::TempcoOf(999.0, calc::TempcoOrigin::Assumed);
    design.tempcos[TankPart::C1] = calc::TempcoOf(calc::TempClass::N150);
    const calc::PartsAnalysis analysis = Analysed(design);
    const calc::Tempcos &tempcos = DriftOf(analysis).tempcos;
    const double coil = calc::DesignedCoilTempco(analysis).value_or(calc::NoCoilTempco);
    EXPECT_EQ(tempcos[TankPart::L1].ppm, coil);
    EXPECT_EQ(tempcos[TankPart::L1].origin, calc::TempcoOrigin::Assumed);
    EXPECT_EQ(tempcos[TankPart::C1].ppm, -150);
    EXPECT_EQ(tempcos[TankPart::C1].origin, calc::TempcoOrigin::Given);
    EXPECT_EQ(tempcos[TankPart::C3].ppm, 50);
}

// L1 left assumed takes the designed coil's own coefficient: its mix's on a toroid; in air, the
// former's expansion and copper's as the coil's dimensions weigh them; +30 with no coil designed.
TEST(PartsDrift, L1AssumedFromTheDesignedCoil)
{
    const auto assumedL1 = [](std::optional<calc::CoilAsked> coil) {
        calc::Design design(Example);
        design.drift = calc::DriftDesign{};
        design.coil = coil;
        const calc::Tempco l1 = DriftOf(calc::AnalyseParts(design)).tempcos[TankPart::L1];
        EXPECT_EQ(l1.origin, calc::TempcoOrigin::Assumed);
        return l1.ppm;
    };
    const auto toroid = [](const char *core) {
        calc::CoilAsked asked;
        asked.inputs = Toroid(core);
        return asked;
    };
    EXPECT_EQ(assumedL1(std::nullopt), 30);
    EXPECT_EQ(assumedL1(toroid("T-50-2")), 95);
    EXPECT_EQ(assumedL1(toroid("T-50-6")), 35);
    EXPECT_EQ(assumedL1(toroid("T-50-7")), 30);

    const auto air = [](double formerPpm) {
        calc::CoilAsked asked;
        asked.inputs = Air(20, 0.8, 0.03, 1.0);
        asked.formerPpm = formerPpm;
        return asked;
    };
    const double ceramic = assumedL1(air(7)), bare = assumedL1(air(17)), polystyrene = assumedL1(air(70));
    EXPECT_NEAR(bare, 17, 1e-9) << "former and wire alike: the coil expands as they do";
    // A thicker wire lowers L: copper's part counts against the former's, near +6.5 and +72.5.
    EXPECT_GT(ceramic, 6);
    EXPECT_LT(ceramic, 7);
    EXPECT_GT(polystyrene, 70);
    EXPECT_LT(polystyrene, 73);
}

// A drift made with a known coil coefficient gives that coefficient back, shown as measured,
// and the compensation of the coil so given.
TEST(PartsDrift, MeasuredDriftRecoversTheCoil)
{
    for (const double ppm : {-120.0, 0.0, 6.5, 72.5, 900.0}) {
        SCOPED_TRACE(ppm);
        calc::DriftDesign given;
        given.tempcos[TankPart::L1] = calc::TempcoOf(ppm);
        const calc::DriftAnalysis known = DriftOf(Analysed(given));
        for (const calc::DriftPoint &point : {known.drift.low, known.drift.mid, known.drift.high}) {
            calc::DriftDesign measured;
            measured.measured = calc::DriftMeasurement{point.HzPerK, point.kHz};
            const calc::PartsAnalysis analysis = Analysed(measured);
            const calc::DriftAnalysis &drift = DriftOf(analysis);
            EXPECT_NEAR(drift.tempcos[TankPart::L1].ppm, ppm, 1e-6);
            EXPECT_EQ(drift.tempcos[TankPart::L1].origin, calc::TempcoOrigin::Measured);
            ASSERT_TRUE(drift.compensation.C4.Cc && known.compensation.C4.Cc);
            EXPECT_NEAR(*drift.compensation.C4.Cc, *known.compensation.C4.Cc,
                        1e-6 * std::fabs(*known.compensation.C4.Cc));
        }
    }
}

// Refused, the drift leaves the rest as it was, and its reason goes to the report and the JSON.
TEST(PartsDrift, RefusalsStopNothingElse)
{
    struct Case {
        const char *name;
        calc::TuningInputs inputs;
        std::optional<calc::DriftMeasurement> measured;
        std::string reason;
    };
    const Case cases[] = {
        {"beyond the travel", Example, calc::DriftMeasurement{-40, 3650},
         calc::MeasuredOutsideTravelMessage("3650", "500,00", "600,00")},
        {"an absurd coil", Example, calc::DriftMeasurement{-4000, 550}, ""},
        {"no tank of real parts", WithC4(Example, 10000), std::nullopt, calc::DriftNoTankMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        calc::DriftDesign design;
        design.measured = c.measured;
        const calc::PartsAnalysis analysis = Analysed(design, calc::DialFor::Trimmed, c.inputs);
        calc::Design without(c.inputs);
        const calc::PartsAnalysis plain = calc::AnalyseParts(without);
        ASSERT_TRUE(analysis.drift);
        EXPECT_FALSE(analysis.drift->analysis);
        const std::string reason = calc::DriftRefusalText(*analysis.drift, ',');
        if (c.reason.empty())
            EXPECT_EQ(reason.rfind("Измеренный уход дал бы L1 коэффициент ", 0), 0u) << reason;
        else
            EXPECT_EQ(reason, c.reason);
        const std::string report = calc::PartsReportText(analysis, ',');
        EXPECT_EQ(report.substr(0, calc::PartsReportText(plain, ',').size()), calc::PartsReportText(plain, ','));
        const std::vector<std::string> lines = LinesOf(report);
        const auto heading = std::find(lines.begin(), lines.end(), "Температурный уход");
        ASSERT_NE(heading, lines.end());
        std::string said;
        for (auto line = heading + 1; line != lines.end(); ++line) {
            EXPECT_LE(Columns(*line), 80u) << *line;
            said += (said.empty() ? "" : " ") + line->substr(line->find_first_not_of(' '));
        }
        EXPECT_EQ(said, reason);
    }
}

// The report ends in the section, as the section's own lines say it, within 80 columns.
TEST(PartsDrift, ReportEndsInTheSection)
{
    calc::DriftDesign design;
    design.compensating = calc::TempClass::P100; // a refusal's long sentence among the lines
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        const calc::PartsAnalysis analysis = Analysed(design);
        const std::vector<std::string> report = LinesOf(calc::PartsReportText(analysis, separator));
        const std::vector<std::string> section = calc::DriftSectionLines(DriftOf(analysis), separator);
        const auto heading = std::find(report.begin(), report.end(), section.front());
        ASSERT_NE(heading, report.end());
        EXPECT_TRUE(heading[-1].empty());
        std::size_t at = 0;
        std::string joined;
        for (auto line = heading; line != report.end(); ++line) {
            EXPECT_LE(Columns(*line), 80u) << *line;
            const bool carried = line != heading && line->find_first_not_of(' ') > line[-1].find_first_not_of(' ')
                                 && joined != section[at - 1];
            if (carried) {
                joined += " " + line->substr(line->find_first_not_of(' '));
            } else {
                if (at > 0) {
                    EXPECT_EQ(joined, section[at - 1]);
                }
                ASSERT_LT(at, section.size()) << *line;
                joined = *line;
                ++at;
            }
        }
        EXPECT_EQ(joined, section.back());
        EXPECT_EQ(at, section.size());
    }
}

} // namespace
