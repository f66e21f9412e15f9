// A huge paste as a person makes it: Shift+Insert into the L1 dialog, Enter, Enter, the
// conversion's error box, OK, "Очистить". Reported against the same paste into a bare
// QLineEdit, measured in the same run, with the memory the process holds at each stage.
// It reports and never judges a timing.
// Usage: paste_bench [characters...]   (default: 1000000 10000000)
#include "app/Session.h"
#include "ui/main/Main.h"
#include "ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PollMs = 1;
constexpr int DefaultLengths[] = {1'000'000, 10'000'000};
// The dialogs' fields take texts of any length; a bare line edit stops at 32767 characters.
constexpr int FieldMaxLength = std::numeric_limits<int>::max();
constexpr double Megabyte = 1024.0 * 1024.0;

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// The resident set and its peak, in MB, from the kernel's view of this process.
double StatusMegabytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024 / Megabyte;
    return 0;
}
double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }
double PeakMegabytes() { return StatusMegabytes("VmHWM"); }

// Starts a new peak from the resident set as it is now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

QString DigitsAndLetters(int length)
{
    const QString alphabet = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    QString text(length, u' ');
    for (QChar &c : text)
        c = alphabet[pick(random)];
    return text;
}

// Runs `action` on the next modal window other than `previous` once it is shown on screen.
void OnModalShown(std::function<void(QWidget *)> action, QWidget *previous = nullptr)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, previous] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != previous && modal->isVisible() && modal->windowHandle()
            && modal->windowHandle()->isExposed()) {
            timer->deleteLater();
            timer->stop();
            action(modal);
        }
    });
    timer->start(PollMs);
}

void Press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
}

struct BareFigures {
    double pasteMs;
    double paintMs;
};

// The baseline: the paste into a lone line edit, then its repaint.
BareFigures PasteIntoBareLineEdit(const QString &text)
{
    QLineEdit field;
    field.setMaxLength(FieldMaxLength);
    field.show();
    if (!QTest::qWaitForWindowExposed(&field))
        std::fprintf(stderr, "the bare line edit never showed\n");
    QApplication::clipboard()->setText(text);
    const Clock::time_point start = Clock::now();
    Press(&field, Qt::Key_Insert, Qt::ShiftModifier);
    const Clock::time_point pasted = Clock::now();
    field.repaint();
    return {Ms(pasted - start), Ms(Clock::now() - pasted)};
}

struct CalculatorFigures {
    double pasteMs = 0;
    double untilBoxMs = 0;
    double mainRepaintMs = 0;
    double clearMs = 0;
    double peakMegabytes = 0;
    double afterClearMegabytes = 0;
};

CalculatorFigures PasteIntoCalculator(const QString &text)
{
    CalculatorFigures figures;
    QApplication::clipboard()->setText(text);
    auto *lButton = Form_Main->findChild<QWidget *>(QStringLiteral("MainButtonL"));
    auto *clear = Form_Main->findChild<QWidget *>(QStringLiteral("MainButtonClear"));
    Clock::time_point confirmed;
    OnModalShown([&](QWidget *dialog) {
        // After a confirmation the focus is back on OK: a click puts it in the field.
        QTest::mouseClick(dialog->findChild<QLineEdit *>(), Qt::LeftButton);
        const Clock::time_point start = Clock::now();
        Press(dialog, Qt::Key_Insert, Qt::ShiftModifier);
        figures.pasteMs = Ms(Clock::now() - start);
        OnModalShown(
            [&](QWidget *box) {
                figures.untilBoxMs = Ms(Clock::now() - confirmed);
                if (auto *messageBox = qobject_cast<QMessageBox *>(box))
                    messageBox->buttons().front()->click();
            },
            dialog);
        confirmed = Clock::now();
        Press(dialog, Qt::Key_Return);
        Press(dialog, Qt::Key_Return);
    });
    lButton->setFocus();
    Press(Form_Main, Qt::Key_Space);
    Clock::time_point start = Clock::now();
    Form_Main->repaint();
    figures.mainRepaintMs = Ms(Clock::now() - start);
    figures.peakMegabytes = PeakMegabytes();

    start = Clock::now();
    clear->setFocus();
    Press(Form_Main, Qt::Key_Space);
    Form_Main->repaint();
    figures.clearMs = Ms(Clock::now() - start);
    figures.afterClearMegabytes = ResidentMegabytes();
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<int> lengths(std::begin(DefaultLengths), std::end(DefaultLengths));
    if (argc > 1) {
        lengths.clear();
        for (int i = 1; i < argc; ++i)
            lengths.push_back(std::stoi(argv[i]));
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    SetUpApplication(application);
    CreateWindows();
    ShowMainWindow();
    if (!QTest::qWaitForWindowExposed(Form_Main))
        std::fprintf(stderr, "the main window never showed\n");

    std::printf("%10s %10s %10s | %10s %10s %10s %10s %9s | %7s %9s %9s %11s\n", "characters", "bare paste",
                "bare paint", "paste", "to the box", "repaint", "Clear", "calc/bare", "text MB", "bare peak",
                "calc peak", "after Clear");
    for (const int length : lengths) {
        const QString text = DigitsAndLetters(length);
        double before = ResidentMegabytes();
        ResetPeak();
        const BareFigures bare = PasteIntoBareLineEdit(text);
        const double barePeak = PeakMegabytes() - before;
        before = ResidentMegabytes();
        ResetPeak();
        const CalculatorFigures calc = PasteIntoCalculator(text);
        const double bareMs = bare.pasteMs + bare.paintMs;
        const double calcMs = calc.pasteMs + calc.untilBoxMs;
        std::printf("%10d %8.1fms %8.1fms | %8.1fms %8.1fms %8.1fms %8.1fms %9.2f | %7.1f %+9.1f %+9.1f %+11.1f\n",
                    length, bare.pasteMs, bare.paintMs, calc.pasteMs, calc.untilBoxMs, calc.mainRepaintMs, calc.clearMs,
                    calcMs / bareMs, length * 2 / Megabyte, barePeak, calc.peakMegabytes - before,
                    calc.afterClearMegabytes - before);
        std::fflush(stdout);
    }
    std::printf(
        "bare: the paste into a lone line edit and its repaint; calculator: the paste into the L1 dialog, from\n"
        "confirming it to the error box on screen, the main window's repaint, Clear; calc/bare: paste and box\n"
        "against paste and paint. Memory in MB against the resident set before each paste; text: its UTF-16.\n");
    DestroyWindows();
    return 0;
}
