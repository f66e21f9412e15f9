#include "calc/Failure.h"
#include "calc/tank/SolverPaths.h"
#include "calc/tank/TuningSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Inputs = calc::TuningInputs;

calc::TuningResult Solve(const Inputs &in, const calc::MathErrorReporter &report = {})
{
    return calc::SolveTuningUnit(in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.L1, in.C4, report);
}

std::string FailureOf(const Inputs &in, const calc::MathErrorReporter &report = {})
{
    try {
        Solve(in, report);
    } catch (const calc::Failure &failure) {
        return failure.Message();
    }
    return "no failure";
}

// The C4 that makes the series branch need exactly nothing at the upper band edge.
double C4ZeroingXs(double FreqMax, double L1)
{
    using calc::K;
    const double f = FreqMax * 1000;
    const double needed = 1 / ((K * (L1 * 1e-6)) * (f * f));
    double c4 = needed * 1e12;
    for (int step = 0; step < 64 && c4 * 1e-12 != needed; ++step)
        c4 = std::nextafter(c4, c4 * 1e-12 < needed ? INFINITY : 0);
    EXPECT_EQ(c4 * 1e-12, needed);
    return c4;
}

calc::MathErrorReporter RecordingInto(std::vector<std::string> &into)
{
    return [&into](const std::string &text) { into.push_back(text); };
}

class TuningSolver : public testing::Test {
protected:
    calc::MathErrorReporter Recording() { return RecordingInto(reported); }

    // The fast path, with the checked one behind it, and the checked path alone: the same
    // results to the last bit, or the same failure, after the same reports.
    void ExpectBothPathsAgree(const Inputs &in)
    {
        const auto outcome = [&in](auto solve) {
            std::vector<std::string> reports;
            std::ostringstream written;
            written << std::hexfloat;
            try {
                const calc::TuningResult r = solve(in, RecordingInto(reports));
                written << r.C1 << ' ' << r.C2 << ' ' << r.C1Shown << ' ' << r.C2Shown << ' ' << r.C4TooLarge;
            } catch (const calc::Failure &failure) {
                written << "failure " << failure.Message();
            }
            for (const std::string &report : reports)
                written << ", " << report;
            return written.str();
        };
        const std::string fast = outcome([](const calc::TuningInputs &i, const calc::MathErrorReporter &report) {
            return calc::SolveTuningUnit(i, report);
        });
        const std::string checked = outcome(calc::detail::SolveChecked);
        EXPECT_EQ(fast, checked);
    }

    std::vector<std::string> reported;
};

constexpr Inputs Example{500, 600, 10, 365, 200, 100};

Inputs WithC4(double c4)
{
    Inputs in = Example;
    in.C4 = c4;
    return in;
}

// A band entered upside down: no real C2.
Inputs UpsideDown()
{
    Inputs in = Example;
    std::swap(in.FreqMin, in.FreqMax);
    return in;
}

// Capacitances ×s and inductance ÷s scale both results by s.
Inputs Scaled(Inputs in, double s)
{
    in.CMin *= s;
    in.CMax *= s;
    in.C4 *= s;
    in.L1 /= s;
    return in;
}

} // namespace

TEST_F(TuningSolver, Results)
{
    struct Case {
        const char *name;
        Inputs in;
        double C1, C2; // expected, to 1e-4 relative
        std::int64_t C1Shown, C2Shown;
        bool C4TooLarge;
    };
    const Case cases[] = {
        {"worked example", Example, 982.76, 328.56, 982, 328, false},
        {"negative C2 gives no warning", WithC4(380), 205.33, -34.79, 205, -34, false},
        {"negative C1 warns, truncated toward zero", WithC4(520), -12.925, 4.0009, -12, 4, true},
        {"C1 just above zero", WithC4(506.3), 0.30618, -10.306, 0, -10, false},
        {"C1 just below zero warns though shown as 0", WithC4(507), -0.39365, -9.6054, 0, -9, true},
        // Worked out at 60 digits from the same doubles: 9827611233.2089…, 3285570231.5473…
        {"results beyond 32 bits shown whole", Scaled(Example, 1e7), 982.76e7, 328.56e7, 9827611233, 3285570231, false},
        // and −12924929583.9557…, 4000853771.7013…
        {"negative beyond 32 bits shown whole", Scaled(WithC4(520), 1e9), -12.925e9, 4.0009e9, -12924929583, 4000853771,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const calc::TuningResult r = Solve(c.in, Recording());
        EXPECT_NEAR(r.C1, c.C1, std::fabs(c.C1) * 1e-4);
        EXPECT_NEAR(r.C2, c.C2, std::fabs(c.C2) * 1e-4);
        EXPECT_EQ(r.C1Shown, c.C1Shown);
        EXPECT_EQ(r.C2Shown, c.C2Shown);
        EXPECT_EQ(static_cast<double>(r.C1Shown), std::trunc(r.C1));
        EXPECT_EQ(static_cast<double>(r.C2Shown), std::trunc(r.C2));
        EXPECT_EQ(r.C4TooLarge, c.C4TooLarge);
        ExpectBothPathsAgree(c.in);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(TuningSolver, NegativeZeroInputsActAsZero)
{
    const calc::TuningResult zero = Solve(WithC4(0.0));
    const calc::TuningResult negativeZero = Solve(WithC4(-0.0));
    EXPECT_EQ(negativeZero.C1, zero.C1);
    EXPECT_EQ(negativeZero.C2, zero.C2);
    EXPECT_EQ(negativeZero.C1Shown, zero.C1Shown);
    EXPECT_EQ(negativeZero.C2Shown, zero.C2Shown);
    EXPECT_FALSE(negativeZero.C4TooLarge);
}

TEST_F(TuningSolver, Failures)
{
    using namespace calc::message;
    struct Case {
        const char *name;
        Inputs in;
        const char *message;
    };
    const Case cases[] = {
        {"L1 = 0", {500, 600, 10, 365, 0, 100}, DivisionByZero},
        {"FreqMin = 0", {0, 600, 10, 365, 200, 100}, DivisionByZero},
        {"FreqMin = -0", {-0.0, 600, 10, 365, 200, 100}, DivisionByZero},
        {"FreqMax = 0", {500, 0, 10, 365, 200, 100}, DivisionByZero},
        {"all zero", {0, 0, 0, 0, 0, 0}, DivisionByZero},
        {"no band, CMin != CMax", {600, 600, 10, 365, 200, 100}, DivisionByZero},
        {"no band, CMin = CMax", {600, 600, 20, 20, 200, 100}, InvalidOperation},
        {"Xs = 0", {500, 600, 10, 365, 200, C4ZeroingXs(600, 200)}, DivisionByZero},
        {"C2 + ca = 0", {500, 600, 20, 20, 200, 100}, DivisionByZero},
        {"1/Xs = 1/(C2 + ca)", {500, 600, 210.20374721309469, 365, 200, 0}, DivisionByZero},
        {"unit conversion overflows", {500, 1e306, 10, 365, 200, 100}, Overflow},
        {"reciprocal overflows", {1e-3, 600, 10, 365, 1e-310, 100}, Overflow},
        {"capacitance product overflows", {500, 600, 1e300, 3e300, 200, 100}, Overflow},
        {"C1 of 2^63 pF or more", Scaled(Example, 1e16), InvalidOperation},
        {"negative C1 of 2^63 pF or more", Scaled(WithC4(520), 1e18), InvalidOperation},
        // A fault stops the calculation before the square root can report.
        {"L1 = 0, band upside down", {600, 500, 10, 365, 0, 100}, DivisionByZero},
        {"overflow before division by zero", {1e306, 600, 10, 365, 0, 100}, Overflow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.in, Recording()), c.message);
        ExpectBothPathsAgree(c.in);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(TuningSolver, NegativeRootIsReportedOnceThenInvalid)
{
    EXPECT_EQ(FailureOf(UpsideDown(), Recording()), calc::message::InvalidOperation);
    EXPECT_EQ(reported, std::vector<std::string>{"sqrt: DOMAIN error"});
    ExpectBothPathsAgree(UpsideDown());
}

TEST_F(TuningSolver, NegativeRootWithoutReporterIsInvalid)
{
    EXPECT_EQ(FailureOf(UpsideDown()), calc::message::InvalidOperation);
}

// Each call reports to the reporter it was given, and to no other.
TEST_F(TuningSolver, EachCallReportsToItsOwnReporter)
{
    int second = 0;
    const calc::MathErrorReporter counting = [&](const std::string &) { ++second; };
    EXPECT_EQ(FailureOf(UpsideDown(), counting), calc::message::InvalidOperation);
    EXPECT_EQ(FailureOf(UpsideDown(), counting), calc::message::InvalidOperation);
    EXPECT_EQ(FailureOf(UpsideDown()), calc::message::InvalidOperation);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(FailureOf(UpsideDown(), Recording()), calc::message::InvalidOperation);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(reported.size(), 1u);
}
