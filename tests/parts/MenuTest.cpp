// The context menu of the main window and the parts window it opens, by mouse and keys.
#include "tests/parts/PartsFixture.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include <QApplication>
#include <QTest>

#include <string>

namespace {

const QStringList TooLargeC4{"500", "600", "10", "365", "200", "520"};
const QString ItemText = QStringLiteral("Подбор деталей…");

void ActivateMainWindow()
{
    Form_Main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form_Main));
}

} // namespace

TEST_F(PartsWindowTest, MenuItemAvailableOnlyAfterACalculationGivingParts)
{
    struct State {
        const char *what;
        std::function<void()> reach;
        bool available;
    };
    const State states[] = {
        {"at start", [] {}, false},
        {"after the worked example", [] { Calculate(TypicalInputs); }, true},
        {"after C4 = 520, C1 < 0", [] { Calculate(TooLargeC4); }, false},
        {"after C4 = 100 again", [] { Calculate(TypicalInputs); }, true},
        {"after Clear",
         [] {
             Button("MainButtonClear")->setFocus();
             PressFocused();
         },
         false},
    };
    for (const State &state : states) {
        SCOPED_TRACE(state.what);
        state.reach();
        for (const MenuWay way : AllWays) {
            SCOPED_TRACE(Describe(way));
            QMenu *menu = OpenMenu(way);
            ASSERT_NE(menu, nullptr);
            QAction *item = PartsItem(menu);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), ItemText);
            EXPECT_EQ(item->isEnabled(), state.available);
            QTest::keyClick(menu, Qt::Key_Escape);
            EXPECT_FALSE(menu->isVisible());
        }
    }
}

// A calculation that fails leaves the results on screen as they were, and so the item and
// the inputs it works on: those of the last completed calculation.
TEST_F(PartsWindowTest, FailedCalculationKeepsTheLastCompletedOne)
{
    Calculate(TypicalInputs);
    Button("MainButtonL")->setFocus();
    PressFocused({Retype(FormL1, {"0"})});
    PressFocused({Retype(FormC4, {"100"})}); // Run again enabled
    BoxSeen error;
    PressFocused({Acknowledge(&error)});
    ASSERT_EQ(error.text, "Floating point division by zero.");
    ASSERT_EQ(Label("MainLabelC1")->text(), "982");

    QMenu *menu = OpenMenu(MenuWay::ShiftF10);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(PartsItem(menu)->isEnabled());
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_NE(Parts(), nullptr);
    EXPECT_EQ(Text("PartsLabelL1"), "200");
    EXPECT_EQ(Text("PartsLabelIdealC1"), "982");
}

TEST_F(PartsWindowTest, NothingOfTheWindowIsMadeBeforeItIsOpened)
{
    EXPECT_EQ(Form_Main->findChild<QMenu *>(), nullptr);
    Calculate(TypicalInputs);
    EXPECT_EQ(Form_Main->findChild<QMenu *>(), nullptr);
    EXPECT_EQ(Parts(), nullptr);

    QMenu *menu = OpenMenu(MenuWay::RightButtonOnEmptyArea);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Parts(), nullptr) << "the menu alone makes no window";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(PartsItem(menu)).center());
    ASSERT_NE(Parts(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Parts()));
    EXPECT_EQ(Parts()->windowTitle(), "Подбор деталей");
}

TEST_F(PartsWindowTest, ClosedByEscapeTheCloseBoxAndItsButtonThenOpensAgain)
{
    struct Closing {
        const char *how;
        std::function<void(TFormParts *)> close;
    };
    const Closing closings[] = {
        {"Escape", [](TFormParts *parts) { Press(parts, Qt::Key_Escape); }},
        {"close box", [](TFormParts *parts) { CloseByWindowManager(parts); }},
        {"Закрыть by mouse",
         [](TFormParts *) {
             QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonClose")), Qt::LeftButton);
         }},
        {"Закрыть by Space",
         [](TFormParts *parts) {
             Control("PartsButtonClose")->setFocus();
             Press(parts, Qt::Key_Space);
         }},
    };
    Calculate(TypicalInputs);
    TFormParts *first = nullptr;
    for (const Closing &closing : closings) {
        SCOPED_TRACE(closing.how);
        TFormParts *parts = OpenPartsByKeys();
        ASSERT_NE(parts, nullptr);
        if (!first)
            first = parts;
        EXPECT_EQ(parts, first) << "made once, shown again";
        ASSERT_TRUE(QTest::qWaitForWindowActive(parts));
        closing.close(parts);
        EXPECT_FALSE(parts->isVisible());
        ActivateMainWindow();
    }
}

TEST_F(PartsWindowTest, ModelessAndFollowingEveryNewCalculation)
{
    Calculate(TypicalInputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    EXPECT_FALSE(Parts()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Text("PartsLabelC4"), "100");

    // Back in the main window, still open beside it: a new C4 and Run.
    ActivateMainWindow();
    Button("MainButtonC4")->setFocus();
    PressFocused({Retype(FormC4, {"150"})});
    ActivateMainWindow(); // the window system's choice once the dialog is gone
    PressFocused();
    ASSERT_TRUE(Parts()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form_Main) << "the window follows without taking the keyboard";
    const calc::TuningResult wider = calc::SolveTuningUnit(500, 600, 10, 365, 200, 150);
    EXPECT_EQ(Text("PartsLabelC4"), "150");
    EXPECT_EQ(Text("PartsLabelIdealC1"), QString::number(wider.C1Shown));
    EXPECT_EQ(Text("PartsLabelIdealC2"), QString::number(wider.C2Shown));
    EXPECT_FALSE(Control("PartsLabelAlarm")->isVisible());

    // A calculation without parts to buy is followed too, and says why.
    Button("MainButtonC4")->setFocus();
    BoxSeen warning;
    PressFocused({Retype(FormC4, {"520"})});
    PressFocused({Acknowledge(&warning)});
    EXPECT_EQ(Text("PartsLabelC4"), "520");
    EXPECT_EQ(Text("PartsLabelIdealC1"), "-12");
    EXPECT_TRUE(Control("PartsLabelAlarm")->isVisible());
    EXPECT_EQ(Text("PartsLabelAlarm"), "Слишком большая величина С4");
    EXPECT_EQ(Text("PartsLabelStandardC1"), "—");
}

// Closed, the window follows nothing: opened again it shows the calculation of that moment,
// whichever was shown before.
TEST_F(PartsWindowTest, OpenedAgainShowsTheCalculationMadeWhileItWasClosed)
{
    const auto calculateC4 = [](const char *c4) {
        ActivateMainWindow();
        Button("MainButtonC4")->setFocus();
        PressFocused({Retype(FormC4, {c4})});
        ActivateMainWindow();
        PressFocused();
    };
    Calculate(TypicalInputs);
    for (const char *c4 : {"100", "150", "150", "100"}) {
        SCOPED_TRACE(c4);
        calculateC4(c4);
        TFormParts *parts = OpenPartsByKeys();
        ASSERT_NE(parts, nullptr);
        const calc::TuningResult shown = calc::SolveTuningUnit(500, 600, 10, 365, 200, std::stod(c4));
        EXPECT_EQ(Text("PartsLabelC4"), c4);
        EXPECT_EQ(Text("PartsLabelIdealC1"), QString::number(shown.C1Shown));
        EXPECT_EQ(Text("PartsLabelIdealC2"), QString::number(shown.C2Shown));
        Press(parts, Qt::Key_Escape);
        ASSERT_FALSE(parts->isVisible());
    }
}

TEST_F(PartsWindowTest, MainWindowKeepsItsTabOrderBesideTheOpenWindow)
{
    Calculate(TypicalInputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    ActivateMainWindow();
    Button("ButtonFreq")->setFocus();
    // Run is disabled after the calculation, so Tab passes over it.
    for (const char *name :
         {"ButtonClose", "ButtonCVar", "MainButtonL", "MainButtonC4", "MainButtonClear", "ButtonFreq"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), Button(name));
    }
    EXPECT_TRUE(Parts()->isVisible());
}

// A capacitor range typed the wrong way round solves to C2 < 0, a tank that has no resonance
// over part of the dial: the window follows it with no parts and no dial, and Run ends as designed.
TEST_F(PartsWindowTest, FollowingACalculationWithoutADial)
{
    Calculate(TypicalInputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    ActivateMainWindow();
    const QStringList swapped{"1", "365", "5000", "100", "200", "100"};
    const calc::TuningResult result = calc::SolveTuningUnit(InputsOf(swapped));
    ASSERT_LT(result.C2, 0);

    Calculate(swapped);
    EXPECT_EQ(Label("MainLabelC1")->text(), QString::number(result.C1Shown));
    EXPECT_EQ(Label("MainLabelC2")->text(), QString::number(result.C2Shown));
    EXPECT_FALSE(Button("MainButtonRun")->isEnabled());
    EXPECT_EQ(Text("PartsLabelCVar"), "5000 … 100");
    EXPECT_EQ(Text("PartsLabelIdealC2"), QString::number(result.C2Shown));
    EXPECT_EQ(Text("PartsLabelStandardC1"), "—");
    EXPECT_EQ(Control("PartsDial")->accessibleDescription(), "—") << "no scale drawn";
}
