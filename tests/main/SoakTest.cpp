// Nothing a person types, clicks or pastes breaks the program: it keeps answering, keeps its
// windows, and still calculates afterwards.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ThreadCpuClock.h"
#include "tests/main/RandomUse.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <iostream>
#include <random>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t Seed = 20240611;
constexpr int RandomKeys = 10000;
constexpr auto RandomUseBound = 60s;
constexpr int PastedLength = 100000;
constexpr auto PasteBound = 10s;
constexpr auto AnswerBound = 1s;

// Tab until the dialog's first field has the focus, wherever it was when the dialog last closed.
ModalStep FillInFromTheFirstField(QWidget *dialog, QStringList values)
{
    return [dialog, values](QWidget *modal) {
        QWidget *first = dialog->findChildren<QLineEdit *>().front();
        for (int tabs = 0; tabs < 4 && QApplication::focusWidget() != first; ++tabs)
            Press(modal, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), first) << dialog->objectName().toStdString();
        FillIn(dialog, values)(modal);
    };
}

// Digits and letters, as from a document pasted by mistake.
QString DigitsAndLetters(int length)
{
    const QString alphabet = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    QString text(length, u' ');
    for (QChar &c : text)
        c = alphabet[pick(random)];
    return text;
}

std::int64_t Ms(std::chrono::nanoseconds duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

class SoakTest : public MainWindowTest {
protected:
    // From wherever the focus is: "Очистить", then the four dialogs along the focus path, then "Расчитать".
    static void TypicalUseFromAnywhere()
    {
        for (int tabs = 0; tabs < 8 && Focused() != Button("MainButtonClear"); ++tabs)
            Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Button("MainButtonClear"));
        Key(Qt::Key_Space);
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Button("ButtonFreq"));

        const QStringList &in = TypicalInputs;
        PressFocused({FillInFromTheFirstField(FormFreq, {in[0], in[1]})});
        PressFocused({FillInFromTheFirstField(CVar, {in[2], in[3]})});
        PressFocused({FillInFromTheFirstField(FormL1, {in[4]})});
        PressFocused({FillInFromTheFirstField(FormC4, {in[5]})});
        ASSERT_EQ(Focused(), Button("MainButtonRun"));
        PressFocused();
        EXPECT_EQ(Label("MainLabelC1")->text(), "982");
        EXPECT_EQ(Label("MainLabelC2")->text(), "328");
    }

    // The event loop still runs what is handed to it.
    static bool Answers()
    {
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        return QTest::qWaitFor([&answered] { return answered; }, static_cast<int>(Ms(AnswerBound)));
    }
};

} // namespace

TEST_F(SoakTest, RandomKeysAndClicksBreakNothing)
{
    const QPointer<QWidget> windows[] = {Form_Main, FormFreq, CVar, FormL1, FormC4};

    WatchForUnansweredModals(false);
    const RandomUseReport report = UseAtRandom(Seed, RandomKeys, RandomUseBound);
    WatchForUnansweredModals(true);

    std::cout << "seed " << Seed << ": " << report.keys << " keys, " << report.clicks << " clicks, "
              << report.closeRequests << " close requests in " << report.duration.count() << " ms\n";
    for (const auto &[kind, count] : report.boxes)
        std::cout << "  " << count << " × " << kind << '\n';
    EXPECT_FALSE(report.outOfTime) << "only " << report.keys << " keys within " << Ms(RandomUseBound)
                                   << " ms of processor time";
    EXPECT_GE(report.keys, RandomKeys);
    ASSERT_FALSE(HasFailure());

    EXPECT_TRUE(Answers());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QWidget *globals[] = {Form_Main, FormFreq, CVar, FormL1, FormC4};
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        ASSERT_FALSE(windows[i].isNull()) << "window " << i << " is gone";
        EXPECT_EQ(globals[i], windows[i].data());
        EXPECT_EQ(windows[i]->windowType(), i == 0 ? Qt::Window : Qt::Dialog) << "window " << i << " lost its kind";
        EXPECT_EQ(windows[i]->isVisible(), i == 0) << windows[i]->objectName().toStdString();
    }
    TypicalUseFromAnywhere();
}

TEST_F(SoakTest, HugePasteEndsInTheConversionFailure)
{
    const QString pasted = DigitsAndLetters(PastedLength);
    QApplication::clipboard()->setText(pasted);
    for (const char *next : {"ButtonClose", "ButtonCVar", "MainButtonL"}) {
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Button(next));
    }

    using Clock = ThreadCpuClock; // the bound holds however loaded the machine is
    Clock::duration pasting{}, untilTheBox{}, toTheEnd{};
    QSize boxSize;
    BoxSeen error;
    QString copied;
    const Clock::time_point start = Clock::now();
    Clock::time_point confirmed;
    PressFocused({[&](QWidget *modal) {
                      const Clock::time_point before = Clock::now();
                      Press(modal, Qt::Key_Insert, Qt::ShiftModifier);
                      pasting = Clock::now() - before;
                      EXPECT_EQ(FormL1->findChild<QLineEdit *>("L1_Edit")->text().size(), PastedLength);
                      confirmed = Clock::now();
                      Press(modal, Qt::Key_Return);
                      Press(modal, Qt::Key_Return);
                  },
                  [&](QWidget *modal) {
                      untilTheBox = Clock::now() - confirmed;
                      boxSize = modal->frameGeometry().size();
                      Press(modal, Qt::Key_C, Qt::ControlModifier);
                      copied = QApplication::clipboard()->text();
                      error = AcceptMessageBox(modal);
                  }});
    toTheEnd = Clock::now() - start;

    std::cout << "processor time, paste of " << PastedLength << " characters: " << Ms(pasting)
              << " ms; from confirming to the box " << Ms(untilTheBox) << " ms; the box " << boxSize.width() << " × "
              << boxSize.height() << " px; all " << Ms(toTheEnd) << " ms\n";
    // Compared whole, but not printed whole. The box shows the beginning and the end of a
    // message too long for the screen; Ctrl+C copies all of it.
    const QString expected = "'" + pasted + "' is not a valid floating point value.";
    const QString &shown = error.text;
    const qsizetype ellipsis = shown.indexOf(u'…');
    ASSERT_GT(ellipsis, 0) << shown.size() << " characters shown of " << expected.size();
    EXPECT_TRUE(expected.startsWith(shown.left(ellipsis)));
    EXPECT_TRUE(expected.endsWith(shown.mid(ellipsis + 1)));
    EXPECT_GT(shown.size(), 100) << "more than a line of the message fits";
    EXPECT_TRUE(copied.contains(expected)) << copied.size() << " characters copied of " << expected.size();
    EXPECT_TRUE(error.plainText);
    EXPECT_LT(Ms(untilTheBox), Ms(PasteBound));
    EXPECT_LT(Ms(toTheEnd), Ms(PasteBound));
    EXPECT_TRUE(Label("Main_LabelL1")->text() == pasted) << "the value label shows the text unchanged";
    EXPECT_EQ(Focused(), Button("MainButtonL"));

    EXPECT_TRUE(Answers());
    TypicalUseFromAnywhere();
}
