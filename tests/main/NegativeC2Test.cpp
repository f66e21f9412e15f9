// A calculation that completes with C1 ≥ 0 and C2 < 0 is shown, then said to give no part one
// can fit, with the coils that would give one, as the parts window states them; Run is then
// disabled as after any completed calculation. A negative C1 is warned of alone.
#include "tests/support/MainWindowFixture.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include "app/Reporting.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <optional>

namespace {

const QString C4TooLarge = QStringLiteral("Слишком большая величина С4");
const QString NoL1Fits =
    QStringLiteral("Емкость C2 получилась отрицательной: при этих диапазоне, конденсаторе и C4 подходящей L1 нет.");

QString L1TooLarge(const QString &lowest, const QString &highest)
{
    return QStringLiteral("Емкость C2 получилась отрицательной: индуктивность L1 слишком велика. Допустимая L1 — от ")
           + lowest + QStringLiteral(" до ") + highest + QStringLiteral(" мкГн.");
}

class NegativeC2Test : public MainWindowTest {
protected:
    void TearDown() override
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<TFormParts *>(window))
                window->close();
        MainWindowTest::TearDown();
    }

    // Every input typed over what its dialog holds, then Run; the one message it brings, if
    // any, with the results on screen while it shows.
    struct Outcome {
        std::optional<BoxSeen> message;
        QStringList resultsMeanwhile;
    };
    static Outcome Calculate(const QStringList &inputs, bool messageExpected)
    {
        Button("ButtonFreq")->setFocus();
        PressFocused({Retype(FormFreq, {inputs[0], inputs[1]})});
        PressFocused({Retype(CVar, {inputs[2], inputs[3]})});
        PressFocused({Retype(FormL1, {inputs[4]})});
        PressFocused({Retype(FormC4, {inputs[5]})});
        Outcome outcome;
        if (!messageExpected) {
            PressFocused();
            return outcome;
        }
        BoxSeen box;
        PressFocused({Acknowledge(&box, [&outcome] { outcome.resultsMeanwhile = Results(); })});
        outcome.message = box;
        return outcome;
    }

    static QStringList Results() { return {Label("MainLabelC1")->text(), Label("MainLabelC2")->text()}; }

    // The parts window by Shift+F10 and Enter, as a person opens it; null where none opened.
    static TFormParts *OpenParts()
    {
        Key(Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return nullptr;
        QTest::keyClick(menu, Qt::Key_Return);
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *parts = qobject_cast<TFormParts *>(window); parts && parts->isVisible())
                return parts;
        return nullptr;
    }
};

} // namespace

TEST_F(NegativeC2Test, IsShownThenSaidWithTheL1ThatWouldFit)
{
    // The coils allowed depend on the band, the capacitor and C4 alone: the parts window states
    // them for an L1 among them.
    Calculate({"5000", "5500", "10", "120", "5", "50"}, false);
    TFormParts *parts = OpenParts();
    ASSERT_NE(parts, nullptr);
    const auto *allowed = parts->findChild<QLabel *>(QStringLiteral("PartsLabelAllowedL1"));
    ASSERT_NE(allowed, nullptr);
    const QStringList ends = allowed->text().split(QStringLiteral(" … "));
    ASSERT_EQ(ends.size(), 2) << allowed->text().toStdString();
    parts->close();
    Form_Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form_Main));

    const Outcome outcome = Calculate({"5000", "5500", "10", "120", "20", "50"}, true);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.resultsMeanwhile, (QStringList{"0", "-10"}));
    EXPECT_EQ(outcome.message->text, L1TooLarge(ends[0], ends[1]));
    EXPECT_EQ(outcome.message->title, ApplicationTitle());
    EXPECT_EQ(outcome.message->icon, QMessageBox::NoIcon);
    EXPECT_EQ(outcome.message->buttons, QStringList{"OK"});
    EXPECT_FALSE(Button("MainButtonRun")->isEnabled());
}

TEST_F(NegativeC2Test, IsSaidEvenWhereNoL1FitsAndNeverBesideTheC4Warning)
{
    struct Case {
        const char *what;
        QStringList inputs;
        std::optional<QString> message;
        QStringList results;
    };
    const Case cases[] = {
        {"C1 ≥ 0, C2 < 0, no L1 fits", {"500", "525", "5", "12", "1000", "100"}, NoL1Fits, {"1", "-6"}},
        {"C1 < 0 and C2 < 0", {"500", "600", "10", "12", "1000", "50"}, C4TooLarge, {"-11", "-2"}},
        {"C2 ≥ 0", {"500", "600", "10", "365", "200", "100"}, std::nullopt, {"982", "328"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Calculate(c.inputs, c.message.has_value());
        EXPECT_EQ(Results(), c.results);
        if (c.message) {
            ASSERT_TRUE(outcome.message);
            EXPECT_EQ(outcome.message->text, *c.message);
            EXPECT_EQ(outcome.message->icon, QMessageBox::NoIcon);
            EXPECT_EQ(outcome.resultsMeanwhile, c.results);
        }
        EXPECT_FALSE(Button("MainButtonRun")->isEnabled());
    }
}
