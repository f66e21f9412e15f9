// What the parts window shows, against the calculation library and figures worked out by hand.
#include "tests/parts/PartsFixture.h"

#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include "app/Session.h"
#include "calc/report/PartsReport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cmath>

namespace {

// Half a unit of the last decimal shown: frequencies to 10 Hz, inductances to 1 nH.
constexpr double FrequencyPrecision = 0.005;
constexpr double InductancePrecision = 0.0005;

const Design Designs[] = {
    {"worked example", {"500", "600", "10", "365", "200", "100"}},
    {"80 m band", {"3500", "3800", "12", "495", "10", "100"}},
};

double Number(const QString &text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    EXPECT_TRUE(ok) << "not a number: " << text.toStdString();
    return value;
}

// "lower … upper"
calc::Interval Range(const QString &text)
{
    const QStringList ends = text.split(QStringLiteral(" … "));
    EXPECT_EQ(ends.size(), 2) << text.toStdString();
    return {Number(ends.value(0)), Number(ends.value(1))};
}

void ExpectRange(const QString &text, double lower, double upper, double precision)
{
    SCOPED_TRACE(text.toStdString());
    const calc::Interval shown = Range(text);
    EXPECT_NEAR(shown.Min, lower, precision);
    EXPECT_NEAR(shown.Max, upper, precision);
}

class PartsValues : public PartsWindowTest {
protected:
    // What the window must show for the series chosen.
    static void ExpectAnalysis(const calc::PartsAnalysis &expected)
    {
        ASSERT_TRUE(expected.standard && expected.spread && expected.allowedL1);
        const calc::StandardPair &pair = *expected.standard;
        EXPECT_EQ(Text("PartsLabelIdealC1"), QString::number(expected.ideal.C1Shown));
        EXPECT_EQ(Text("PartsLabelIdealC2"), QString::number(expected.ideal.C2Shown));
        EXPECT_EQ(Number(Text("PartsLabelStandardC1")), pair.C1);
        EXPECT_EQ(Number(Text("PartsLabelStandardC2")), pair.C2);
        ExpectRange(Text("PartsLabelStandardBand"), pair.band.FreqMin, pair.band.FreqMax, FrequencyPrecision);
        ExpectRange(Text("PartsLabelSpreadMin"), expected.spread->FreqMin.Min, expected.spread->FreqMin.Max,
                    FrequencyPrecision);
        ExpectRange(Text("PartsLabelSpreadMax"), expected.spread->FreqMax.Min, expected.spread->FreqMax.Max,
                    FrequencyPrecision);
        ExpectRange(Text("PartsLabelAllowedL1"), expected.allowedL1->Min, expected.allowedL1->Max, InductancePrecision);
    }

    static QComboBox *Series() { return qobject_cast<QComboBox *>(Control("PartsComboSeries")); }
    static QDoubleSpinBox *Tolerance() { return qobject_cast<QDoubleSpinBox *>(Control("PartsSpinTolerance")); }
};

} // namespace

TEST_F(PartsValues, WorkedExampleByHand)
{
    Calculate(TypicalInputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    EXPECT_EQ(Text("PartsLabelBand"), "500 … 600");
    EXPECT_EQ(Text("PartsLabelBandWidth"), "100.00");
    EXPECT_EQ(Text("PartsLabelCVar"), "10 … 365");
    EXPECT_EQ(Text("PartsLabelL1"), "200");
    EXPECT_EQ(Text("PartsLabelC4"), "100");
    EXPECT_EQ(Text("PartsLabelIdealC1"), "982");
    EXPECT_EQ(Text("PartsLabelIdealC2"), "328");
    EXPECT_EQ(Series()->currentText(), "E12");
    EXPECT_EQ(Tolerance()->value(), 10);
    EXPECT_EQ(Text("PartsLabelStandardC1"), "1000");
    EXPECT_EQ(Text("PartsLabelStandardC2"), "330");
    EXPECT_EQ(Text("PartsLabelStandardBand"), "498.32 … 598.37");
    EXPECT_EQ(Text("PartsLabelAllowedL1"), "87.209 … 647.308");
    // 200 / 87.209 and 647.308 / 200.
    EXPECT_EQ(Text("PartsLabelL1Place"), "L1 можно уменьшить в 2.29 раза\nили увеличить в 3.24 раза");
    EXPECT_FALSE(Control("PartsLabelAlarm")->isVisible());
}

TEST_F(PartsValues, EveryValueAsTheLibraryGivesIt)
{
    for (const Design &design : Designs) {
        SCOPED_TRACE(design.name);
        Button("ButtonFreq")->setFocus();
        Calculate(design.inputs);
        ASSERT_NE(OpenPartsByKeys(), nullptr);
        const calc::TuningInputs inputs = InputsOf(design.inputs);
        ExpectRange(Text("PartsLabelBand"), inputs.FreqMin, inputs.FreqMax, 0);
        ExpectRange(Text("PartsLabelCVar"), inputs.CMin, inputs.CMax, 0);
        EXPECT_EQ(Number(Text("PartsLabelL1")), inputs.L1);
        EXPECT_EQ(Number(Text("PartsLabelC4")), inputs.C4);
        ExpectAnalysis(calc::AnalyseParts({inputs}));
        Press(Parts(), Qt::Key_Escape);
    }
}

TEST_F(PartsValues, SeriesAndToleranceChangeEverythingAtOnce)
{
    const Design &design = Designs[1];
    const calc::TuningInputs inputs = InputsOf(design.inputs);
    Calculate(design.inputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);

    struct Choice {
        Qt::Key key;
        const char *series;
        calc::Series expected;
    };
    const Choice choices[] = {{Qt::Key_Up, "E6", calc::Series::E6},
                              {Qt::Key_Down, "E12", calc::Series::E12},
                              {Qt::Key_Down, "E24", calc::Series::E24}};
    Series()->setFocus();
    for (const Choice &choice : choices) {
        SCOPED_TRACE(choice.series);
        Press(parts, choice.key);
        EXPECT_EQ(Series()->currentText(), choice.series);
        EXPECT_EQ(Tolerance()->value(), calc::CustomaryTolerance(choice.expected)) << "the series' customary tolerance";
        ExpectAnalysis(calc::AnalyseParts({inputs, choice.expected}));
    }

    // A tolerance typed over the field's number: the spread follows each key, the pair stays.
    Tolerance()->setFocus();
    Press(parts, Qt::Key_A, Qt::ControlModifier);
    for (const QString &typed : {QStringLiteral("1"), QStringLiteral("15")}) {
        SCOPED_TRACE(typed.toStdString());
        Type(parts, typed.right(1));
        EXPECT_EQ(Tolerance()->value(), Number(typed));
        ExpectAnalysis(calc::AnalyseParts({inputs, calc::Series::E24, Number(typed)}));
    }
    Press(parts, Qt::Key_Down);
    EXPECT_EQ(Tolerance()->value(), 14);
    ExpectAnalysis(calc::AnalyseParts({inputs, calc::Series::E24, 14}));
}

TEST_F(PartsValues, CopyAndCtrlCPutTheReportOnTheClipboard)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    const calc::TuningInputs inputs = InputsOf(TypicalInputs);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto report = [&](calc::Series series) {
        return QString::fromStdString(
            calc::PartsReportText(calc::AnalyseParts({inputs, series}), ProgramDecimalSeparator()));
    };

    clipboard->setText(QStringLiteral("before"));
    QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonCopy")), Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), report(calc::Series::E12)) << "Копировать";

    clipboard->setText(QStringLiteral("before"));
    Series()->setFocus();
    Press(parts, Qt::Key_Down);
    Press(parts, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), report(calc::Series::E24)) << "Ctrl+C on the series";

    clipboard->setText(QStringLiteral("before"));
    Control("PartsButtonClose")->setFocus();
    Press(parts, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), report(calc::Series::E24)) << "Ctrl+C on a button";

    // In the tolerance field Ctrl+C copies what is selected there, as in any field.
    clipboard->setText(QStringLiteral("before"));
    Tolerance()->setFocus();
    Press(parts, Qt::Key_A, Qt::ControlModifier);
    Press(parts, Qt::Key_C, Qt::ControlModifier);
    const QString selected = Tolerance()->findChild<QLineEdit *>()->selectedText();
    EXPECT_FALSE(selected.isEmpty());
    EXPECT_EQ(clipboard->text(), selected);
}

// Without CMin and C4 nothing bounds the coil from above.
TEST_F(PartsValues, UnboundedCoilIntervalShownAsSuch)
{
    const QStringList inputs{"500", "600", "0", "365", "200", "0"};
    const calc::PartsAnalysis expected = calc::AnalyseParts({InputsOf(inputs)});
    ASSERT_TRUE(expected.allowedL1);
    ASSERT_TRUE(std::isinf(expected.allowedL1->Max));
    Calculate(inputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    const QStringList ends = Text("PartsLabelAllowedL1").split(QStringLiteral(" … "));
    ASSERT_EQ(ends.size(), 2);
    EXPECT_NEAR(Number(ends[0]), expected.allowedL1->Min, InductancePrecision);
    EXPECT_EQ(ends[1], "∞");
    EXPECT_EQ(Text("PartsLabelL1Place"), QStringLiteral("L1 можно уменьшить в %1 раза\nили увеличить без предела")
                                             .arg(200 / expected.allowedL1->Min, 0, 'f', 2));
}
