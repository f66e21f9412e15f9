#include "tests/main/RandomUse.h"

#include "ui/dialogs/C4.h"
#include "ui/main/Main.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ThreadCpuClock.h"
#include "ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Closing the windows left open must not take longer than this many steps.
constexpr int WindDownSteps = 100;
// Of a hundred events, this many are keys and this many clicks; the rest are close requests.
constexpr int KeyShare = 85;
constexpr int ClickShare = 12;

const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                       "абвгдежзийклмнопрстуфхцчшщъыьэюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

enum class KeyKind { Digit, Comma, Point, Enter, Space, Tab, Escape, Letter, Backspace, Count };

// The message catalogue, by kind; a conversion message can only quote what the fields let in.
std::string KindOf(const QString &text)
{
    static const QRegularExpression conversion(
        QRegularExpression::anchoredPattern(QStringLiteral("'[0-9,.]*' is not a valid floating point value\\.")));
    struct Known {
        const char *text;
        const char *kind;
    };
    static const Known known[] = {
        {"Floating point division by zero.", "division by zero"},
        {"Floating point overflow.", "overflow"},
        {"Invalid floating point operation.", "invalid operation"},
        {"sqrt: DOMAIN error", "sqrt domain error"},
        {"Слишком большая величина С4", "C4 too large"},
    };
    if (conversion.match(text).hasMatch())
        return "conversion failure";
    for (const Known &message : known)
        if (text == QString::fromUtf8(message.text))
            return message.kind;
    return {};
}

bool Ready(QWidget *window)
{
    return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

QLineEdit *C4Field() { return FormC4->findChild<QLineEdit *>("EditC4"); }

class RandomUse : public QObject {
public:
    RandomUse(std::uint32_t seed, int keys, std::chrono::milliseconds bound)
        : random(seed), keysWanted(keys), bound(bound)
    {}

    RandomUseReport Run()
    {
        start = ThreadCpuClock::now();
        QTimer::singleShot(0, this, [this] {
            baseLevel = Level();
            Tick();
        });
        loop.exec();
        report.duration = Elapsed();
        return report;
    }

private:
    int Uniform(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    bool Done() const { return report.keys >= keysWanted || Elapsed() > bound || testing::Test::HasFailure(); }

    // Processor time: the bound holds however many other processes share the machine.
    std::chrono::milliseconds Elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(ThreadCpuClock::now() - start);
    }

    static int Level() { return QThread::currentThread()->loopLevel(); }

    // QTest runs pending events while it sends one: a turn that comes in that way, on the loop
    // level of a send still under way, waits for the next. One level deeper, in the loop of the
    // modal window that send opened, it is that window's turn.
    bool Reentered() const { return !sendLevels.empty() && sendLevels.back() >= Level(); }

    class Sending {
    public:
        explicit Sending(std::vector<int> &levels) : levels(levels) { levels.push_back(Level()); }
        ~Sending() { levels.pop_back(); }

    private:
        std::vector<int> &levels;
    };

    void Tick()
    {
        if (Reentered()) {
            QTimer::singleShot(0, this, &RandomUse::Tick);
            return;
        }
        if (Done()) {
            report.outOfTime = report.keys < keysWanted && Elapsed() > bound;
            QTimer::singleShot(0, this, &RandomUse::WindDown);
            return;
        }
        // The next tick goes first: what this one sends may open a modal window, whose loop runs it.
        QTimer::singleShot(0, this, &RandomUse::Tick);
        const Sending sending(sendLevels);

        QWidget *modal = QApplication::activeModalWidget();
        QWidget *window = modal ? modal : static_cast<QWidget *>(Form_Main);
        if (!Ready(window))
            return;
        if (auto *box = qobject_cast<QMessageBox *>(window)) {
            Answer(box);
            return;
        }
        const int pick = Uniform(100);
        if (pick < KeyShare)
            SendKey(window);
        else if (pick < KeyShare + ClickShare || !modal)
            ClickControl(window);
        else
            RequestClose(modal);
        CheckWindows(window);
    }

    void SendKey(QWidget *window)
    {
        ++report.keys;
        const auto kind = static_cast<KeyKind>(Uniform(static_cast<int>(KeyKind::Count)));
        switch (kind) {
        case KeyKind::Digit:
            Type(window, QString(QChar(u'0' + Uniform(10))));
            break;
        case KeyKind::Comma:
            Type(window, QStringLiteral(","));
            break;
        case KeyKind::Point:
            Type(window, QStringLiteral("."));
            break;
        case KeyKind::Letter:
            Type(window, QString(Letters[Uniform(static_cast<int>(Letters.size()))]));
            break;
        case KeyKind::Enter:
        case KeyKind::Space:
            // "Закрыть" ends the program: the soak never presses it, so Tab walks past it instead.
            if (window == Form_Main && Form_Main->focusWidget() == CloseButton())
                Press(window, Qt::Key_Tab);
            else
                Press(window, kind == KeyKind::Enter ? Qt::Key_Return : Qt::Key_Space);
            break;
        case KeyKind::Tab:
            Press(window, Qt::Key_Tab);
            break;
        case KeyKind::Escape:
            Press(window, Qt::Key_Escape);
            if (window != Form_Main) {
                EXPECT_TRUE(window->isVisible()) << "Escape closed " << window->objectName().toStdString();
            }
            break;
        case KeyKind::Backspace:
            Press(window, Qt::Key_Backspace);
            break;
        case KeyKind::Count:
            break;
        }
    }

    // Buttons and fields only; never "Закрыть", which would end the program.
    void ClickControl(QWidget *window)
    {
        std::vector<QWidget *> controls;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            const bool kind = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control);
            if (kind && control->isVisible() && control->isEnabled() && control != CloseButton())
                controls.push_back(control);
        }
        if (controls.empty())
            return;
        ++report.clicks;
        QTest::mouseClick(controls[static_cast<std::size_t>(Uniform(static_cast<int>(controls.size())))],
                          Qt::LeftButton);
    }

    void RequestClose(QWidget *dialog)
    {
        ++report.closeRequests;
        CloseByWindowManager(dialog);
        if (dialog == FormC4) {
            EXPECT_TRUE(FormC4->isVisible()) << "a close request closed FormC4";
        }
    }

    void Answer(QMessageBox *box)
    {
        const BoxSeen seen = AcceptMessageBox(box);
        const std::string kind = KindOf(seen.text);
        EXPECT_FALSE(kind.empty()) << "unknown message box: " << seen.text.left(200).toStdString();
        EXPECT_TRUE(seen.plainText);
        ++report.boxes[kind.empty() ? "unknown" : kind];
    }

    // FormC4 leaves only through OK on a filled field; the main window never goes.
    static void CheckWindows(QWidget *window)
    {
        EXPECT_TRUE(Form_Main->isVisible()) << "the main window closed";
        if (window == FormC4 && !FormC4->isVisible()) {
            EXPECT_FALSE(C4Field()->text().isEmpty()) << "FormC4 closed with an empty field";
        }
    }

    static QWidget *CloseButton() { return Form_Main->findChild<QWidget *>("ButtonClose"); }

    // Whatever is still open is closed as a person would: boxes with their button, FormC4
    // with OK once its field holds something, the other dialogs with their close box.
    void WindDown()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && !Reentered() && Level() == baseLevel) {
            loop.quit();
            return;
        }
        QTimer::singleShot(0, this, &RandomUse::WindDown);
        if (!modal || !Ready(modal) || Reentered())
            return;
        const Sending sending(sendLevels);
        if (++windDownSteps > WindDownSteps) {
            ADD_FAILURE() << "cannot close " << modal->objectName().toStdString();
            qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            Answer(box);
        } else if (modal == FormC4) {
            QTest::mouseClick(C4Field(), Qt::LeftButton);
            if (C4Field()->text().isEmpty())
                Type(modal, QStringLiteral("1"));
            QTest::mouseClick(FormC4->findChild<QWidget *>("FormC4ButtonOK"), Qt::LeftButton);
        } else {
            CloseByWindowManager(modal);
        }
    }

    std::mt19937 random;
    int keysWanted;
    std::chrono::milliseconds bound;
    ThreadCpuClock::time_point start;
    QEventLoop loop;
    int baseLevel = 0;
    std::vector<int> sendLevels;
    int windDownSteps = 0;
    RandomUseReport report;
};

} // namespace

RandomUseReport UseAtRandom(std::uint32_t seed, int keys, std::chrono::milliseconds bound)
{
    return RandomUse(seed, keys, bound).Run();
}
