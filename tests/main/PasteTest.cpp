// Pastes as a person makes them, Shift+Insert into the L1 dialog, then Enter, Enter: a NUL is
// shown in the box, a huge text is answered in bounded time, and "Очистить" gives its memory
// back and leaves nothing to undo.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ThreadCpuClock.h"

#include "app/Appearance.h"
#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <chrono>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace {

// Processor time, not wall-clock time: the ratio holds on a loaded machine as on an idle one.
using Clock = ThreadCpuClock;

constexpr int HugeLength = 1'000'000;
constexpr int Cycles = 4;
constexpr double RetainedMegabytesAllowed = 8;
// The box comes up in less time than a bare line edit takes to paste and paint the same text;
// a layout of the whole text in the box took eight times as long.
constexpr double BoxTimeAgainstBarePaste = 3;

// AddressSanitizer holds freed memory back in quarantine: the resident set says nothing then.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FreedMemoryHeldBack = true;
#elif defined(__has_feature)
constexpr bool FreedMemoryHeldBack = __has_feature(address_sanitizer);
#else
constexpr bool FreedMemoryHeldBack = false;
#endif

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    ADD_FAILURE() << "no VmRSS in /proc/self/status";
    return 0;
}

QString Digits(int length)
{
    QString text(length, u'0');
    for (int i = 0; i < length; ++i)
        text[i] = QChar(u'0' + (i * 7 + i / 10) % 10);
    return text + u'x'; // a number no more
}

// The same paste into a bare line edit that takes texts of any length, as the dialogs' fields
// do, with its repaint: how long it took.
Clock::duration PasteIntoBareLineEdit(const QString &text)
{
    QLineEdit field;
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setFont(DesignFont(WindowFontPixels));
    field.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&field));
    const Clock::time_point start = Clock::now();
    Press(&field, Qt::Key_Insert, Qt::ShiftModifier);
    field.repaint();
    const Clock::duration took = Clock::now() - start;
    EXPECT_EQ(field.text().size(), text.size());
    return took;
}

class PasteTest : public MainWindowTest {
protected:
    static void TabTo(const char *button)
    {
        for (int tabs = 0; tabs < 8 && Focused() != Button(button); ++tabs)
            Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Button(button));
    }

    // Opens the L1 dialog, pastes the clipboard into its field and confirms; returns the box.
    static BoxSeen PasteIntoL1AndConfirm(Clock::duration *untilTheBox = nullptr)
    {
        TabTo("MainButtonL");
        auto confirmed = std::make_shared<Clock::time_point>();
        BoxSeen seen;
        PressFocused({[confirmed](QWidget *modal) {
                          // After a confirmation the focus is back on OK: a click puts it in the field.
                          QTest::mouseClick(FormL1->findChild<QLineEdit *>("L1_Edit"), Qt::LeftButton);
                          Press(modal, Qt::Key_Insert, Qt::ShiftModifier);
                          *confirmed = Clock::now();
                          Press(modal, Qt::Key_Return);
                          Press(modal, Qt::Key_Return);
                      },
                      [&seen, confirmed, untilTheBox](QWidget *modal) {
                          if (untilTheBox)
                              *untilTheBox = Clock::now() - *confirmed;
                          seen = AcceptMessageBox(modal);
                      }});
        return seen;
    }

    static void Clear()
    {
        TabTo("MainButtonClear");
        Key(Qt::Key_Space);
    }
};

} // namespace

TEST_F(PasteTest, ANulInThePastedTextIsShownInTheBoxWithAllAfterIt)
{
    QApplication::clipboard()->setText(QStringLiteral("12") + QChar(0) + QStringLiteral("34"));
    const BoxSeen box = PasteIntoL1AndConfirm();
    EXPECT_EQ(box.text, "'12␀34' is not a valid floating point value.");
}

TEST_F(PasteTest, ClearLeavesNothingToUndo)
{
    EnterInputs(TypicalInputs);
    QApplication::clipboard()->setText(QStringLiteral("12,5 pasted"));
    PasteIntoL1AndConfirm();
    Clear();

    for (QDialog *dialog : std::initializer_list<QDialog *>{FormFreq, CVar, FormL1, FormC4}) {
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
            const std::string name = field->objectName().toStdString();
            EXPECT_TRUE(field->text().isEmpty()) << name;
            EXPECT_FALSE(field->isUndoAvailable()) << name;
            // The field's context menu, in whatever language Qt speaks: Undo comes first.
            const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            const QList<QAction *> actions = menu->actions();
            ASSERT_FALSE(actions.isEmpty()) << name;
            EXPECT_FALSE(actions.front()->isEnabled()) << "Undo is offered after Clear in " << name;
        }
    }
}

TEST_F(PasteTest, AHugePasteIsAnsweredSoonerThanABareLineEditPastesIt)
{
    const QString huge = Digits(HugeLength);
    QApplication::clipboard()->setText(huge);

    const Clock::duration bare = PasteIntoBareLineEdit(huge);
    Form_Main->activateWindow(); // as a click on it would
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form_Main));

    Clock::duration untilTheBox{};
    const BoxSeen box = PasteIntoL1AndConfirm(&untilTheBox);
    std::cout << "processor time, a paste of " << huge.size() << " characters: from confirming to the box "
              << Ms(untilTheBox) << " ms; the same paste into a bare line edit, with its repaint, " << Ms(bare)
              << " ms\n";
    EXPECT_TRUE(box.text.startsWith("'" + huge.left(100)));
    EXPECT_LT(Ms(untilTheBox), BoxTimeAgainstBarePaste * Ms(bare));
}

// A field keeps the capacity of its undo list, 16 bytes for each character of the longest text
// it has held, as long as it lives; past that, every cycle gives back what it took.
TEST_F(PasteTest, ClearGivesTheMemoryOfEveryHugePasteBack)
{
    if (FreedMemoryHeldBack)
        GTEST_SKIP() << "built with AddressSanitizer, which keeps freed memory in quarantine";
    QApplication::clipboard()->setText(Digits(HugeLength));
    double afterFirst = 0;
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        const BoxSeen box = PasteIntoL1AndConfirm();
        ASSERT_TRUE(box.text.startsWith("'0")) << "cycle " << cycle;
        Clear();
        const double resident = ResidentMegabytes();
        std::cout << "cycle " << cycle << ": " << resident << " MB resident after Clear\n";
        if (cycle == 1)
            afterFirst = resident;
        else
            EXPECT_LT(resident - afterFirst, RetainedMegabytesAllowed) << "cycle " << cycle;
    }
}
