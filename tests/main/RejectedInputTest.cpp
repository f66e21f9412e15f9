// A confirmed text that does not convert leaves its input rejected: the label shows that text,
// so Run calculates nothing, nor does the parts item design anything, until the input is
// confirmed again with a number or cleared. Each says again why, as the confirmation did.
#include "tests/support/MainWindowFixture.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include "app/Session.h"
#include "calc/Failure.h"
#include "calc/tank/NumericField.h"
#include "calc/tank/TuningSolver.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Band 3500–3800 kHz, capacitor 8–150 pF, L1 3 µH, C4 100 pF.
const QStringList Example{"3500", "3800", "8", "150", "3", "100"};

// Whether a text converts where it is confirmed, and if not, the failure as the box says it.
std::optional<QString> ConversionFailureOf(const QString &text)
{
    try {
        calc::TextToValue(text.toStdString(), ProgramDecimalSeparator());
    } catch (const calc::Failure &failure) {
        return QString::fromStdString(failure.Message()) + u'.';
    }
    return std::nullopt;
}

QString ShownNumber(int value) { return QString::number(value); }

class RejectedInputTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        TakeDecimalSeparatorFrom(QLocale(QLocale::Russian, QLocale::Russia));
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        MainWindowTest::TearDown();
        TakeDecimalSeparatorFrom(QLocale::system());
    }

    // Opens a dialog from its button and confirms the values typed over its fields. A text that
    // does not convert brings the error box, which is answered; returned empty where none came.
    static BoxSeen Confirm(const char *button, QWidget *dialog, const QStringList &values)
    {
        Button(button)->setFocus();
        BoxSeen box;
        std::vector<ModalStep> steps{Retype(dialog, values)};
        if (std::any_of(values.begin(), values.end(), [](const QString &v) { return ConversionFailureOf(v); }))
            steps.push_back(Acknowledge(&box));
        PressFocused(steps);
        return box;
    }

    static void ConfirmAll(const QStringList &inputs)
    {
        Confirm("ButtonFreq", FormFreq, {inputs[0], inputs[1]});
        Confirm("ButtonCVar", CVar, {inputs[2], inputs[3]});
        Confirm("MainButtonL", FormL1, {inputs[4]});
        Confirm("MainButtonC4", FormC4, {inputs[5]});
    }

    // Run by Space, and the box it brings, answered.
    static BoxSeen RunFailing()
    {
        Button("MainButtonRun")->setFocus();
        BoxSeen box;
        PressFocused({Acknowledge(&box)});
        return box;
    }

    static void RunCompleting()
    {
        Button("MainButtonRun")->setFocus();
        PressFocused();
        EXPECT_FALSE(Button("MainButtonRun")->isEnabled()) << "no completed calculation";
    }

    static QStringList Results() { return {Label("MainLabelC1")->text(), Label("MainLabelC2")->text()}; }

    static QStringList ResultsOf(double FreqMin, double FreqMax, double CMin, double CMax, double L1, double C4)
    {
        const calc::TuningResult result = calc::SolveTuningUnit(FreqMin, FreqMax, CMin, CMax, L1, C4);
        return {ShownNumber(result.C1Shown), ShownNumber(result.C2Shown)};
    }
};

} // namespace

TEST_F(RejectedInputTest, RunSaysAgainThatL1WasRejectedAndKeepsTheLastResults)
{
    ConfirmAll(Example);
    RunCompleting();
    const QStringList example = Results();
    ASSERT_EQ(example, (QStringList{"3784", "547"}));

    const BoxSeen rejected = Confirm("MainButtonL", FormL1, {"4.7"});
    EXPECT_EQ(rejected.text, ConversionFailureOf("4.7"));
    EXPECT_EQ(Label("Main_LabelL1")->text(), "4.7");
    Confirm("MainButtonC4", FormC4, {"60"});
    ASSERT_TRUE(Button("MainButtonRun")->isEnabled());

    const BoxSeen again = RunFailing();
    EXPECT_EQ(again.text, rejected.text);
    EXPECT_EQ(again.title, rejected.title);
    EXPECT_EQ(again.icon, rejected.icon);
    EXPECT_EQ(Results(), example);
    EXPECT_NE(Results(), ResultsOf(3500, 3800, 8, 150, 3, 60)) << "calculated with the L1 before, which no label shows";
    EXPECT_TRUE(Button("MainButtonRun")->isEnabled());
}

TEST_F(RejectedInputTest, RunSaysTheFirstRejectionAlongThePath)
{
    struct Case {
        const char *what;
        QStringList inputs;
        QString laterC4; // confirmed after a C4 that converts, so that Run is enabled
        QString reported;
    };
    const QString nines(400, u'9');
    const Case cases[] = {
        {"the band's lower edge: the upper one was never read", {"3.5", "3800", "8", "150", "3", "100"}, "", "3.5"},
        {"the band's upper edge", {"3500", "3.8", "8", "150", "3", "100"}, "", "3.8"},
        {"the capacitor's lower end before L1", {"3500", "3800", "8.", "150", "3.", "100"}, "", "8."},
        {"the capacitor's upper end", {"3500", "3800", "8", "1,5,0", "3", "100"}, "", "1,5,0"},
        {"L1 before C4", {"3500", "3800", "8", "150", ".", "100"}, "1.0", "."},
        {"C4", {"3500", "3800", "8", "150", "3", "100"}, "1.0", "1.0"},
        {"a value beyond the double range", {"3500", "3800", "8", "150", nines, "100"}, "", nines},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ConfirmAll(Example);
        RunCompleting();
        ConfirmAll(c.inputs);
        if (!c.laterC4.isEmpty())
            Confirm("MainButtonC4", FormC4, {c.laterC4});
        ASSERT_TRUE(Button("MainButtonRun")->isEnabled());
        EXPECT_EQ(RunFailing().text, ConversionFailureOf(c.reported));
        EXPECT_EQ(Results(), (QStringList{"3784", "547"}));
    }
}

TEST_F(RejectedInputTest, AConfirmationThatConvertsOrClearEndsTheRejection)
{
    ConfirmAll(Example);
    RunCompleting();
    Confirm("MainButtonL", FormL1, {"4.7"});
    Confirm("MainButtonC4", FormC4, {"60"});

    Confirm("MainButtonL", FormL1, {"4,7"});
    RunCompleting();
    EXPECT_EQ(Results(), ResultsOf(3500, 3800, 8, 150, 4.7, 60));

    Confirm("ButtonFreq", FormFreq, {"3.5", "3.8"});
    Confirm("MainButtonC4", FormC4, {"60"});
    Button("MainButtonClear")->setFocus();
    PressFocused();
    Confirm("MainButtonC4", FormC4, {"60"});
    // Every other input is 0 after Clear.
    EXPECT_EQ(RunFailing().text, "Floating point division by zero.");
}

TEST_F(RejectedInputTest, PartsItemSaysTheRejectionInsteadOfADesign)
{
    ConfirmAll(Example);
    RunCompleting();
    const BoxSeen rejected = Confirm("MainButtonL", FormL1, {"4.7"});

    BoxSeen again;
    WhenModalsShown({Acknowledge(&again)});
    Key(Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ASSERT_TRUE(menu->actions().value(0) && menu->actions().value(0)->isEnabled());
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(again.text, rejected.text);
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TFormParts *>(window) && window->isVisible()) << "a design for L1 = 3";
}
