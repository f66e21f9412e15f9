// What a user repeats, each against a baseline in the same process, taking turns: the parts
// window's first and second opening, from the main window's call to the end of its first
// paint, against a window of about its widgets; and the print window's preview repainted after
// the size is changed by a key, against a custom-painted page of the same size with a font of
// its own. The baseline window holds about the widgets of the parts window's designed rows (45
// labels, two lists, a number field, three buttons in a scroll area), or, with "all", about all
// of its widgets, the coil's, the drift's and the alignment's below those rows too.
// Prints one line per measure: its name, then "ours" and "baseline" in milliseconds; with "all",
// the openings' names end in "-all".
// It reports and never judges a timing. Run it on the platform to measure (bench/repeated
// runs it in Xvfb under openbox).
// Usage: repeated_bench [rounds [parts|baseline [rows|all]]]   (default 9, parts, rows: which
// window opens first, the one whose first opening is reported; which widgets the baseline has)
#include "app/Appearance.h"
#include "app/Session.h"
#include "ui/WindowRegistry.h"
#include "ui/main/PartsWindowLoading.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

const calc::TuningInputs Typical{500, 600, 10, 365, 200, 100};

// Paints seen on the widget (and its children): the moment after the first batch of them is
// done, which is the first other event after them, or else the end of the event loop's pass
// they came in (what the pass does after them is no part of the paint).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *watched) : watched(watched) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint) {
            if (painted && !done)
                done = Clock::now();
        } else if (auto *widget = qobject_cast<QWidget *>(object);
                   widget && (widget == watched || watched->isAncestorOf(widget))) {
            painted = true;
        }
        return false;
    }

    // After `act`, until its paints are done (they are flushed to the window as they end).
    double TimeToPaint(const std::function<void()> &act)
    {
        painted = false;
        done.reset();
        const Clock::time_point start = Clock::now();
        act();
        const Clock::time_point bound = start + std::chrono::seconds(10);
        while (!painted && Clock::now() < bound)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!painted)
            std::fprintf(stderr, "no paint within 10 s\n");
        return Ms(done.value_or(Clock::now()) - start);
    }

private:
    QWidget *watched;
    bool painted = false;
    std::optional<Clock::time_point> done;
};

// The widgets of the coil, the drift and the alignment, about as many of each kind, on rows
// from `row` of the grid.
void AddFeaturePartsWidgets(QGridLayout *grid, int row)
{
    const QString word = QStringLiteral("Каркас");
    for (int i = 0; i < 27; ++i)
        grid->addWidget(new QLabel(QStringLiteral("Провод %1: %2 мм").arg(i).arg(i * 0.05)), row + i / 3, i % 3);
    row += 9;
    for (int i = 0; i < 10; ++i) {
        auto *list = new QComboBox;
        list->addItems({word, word, word});
        grid->addWidget(list, row + i / 3, i % 3);
    }
    row += 4;
    for (int i = 0; i < 7; ++i)
        grid->addWidget(new QLineEdit, row + i / 3, i % 3);
    row += 3;
    for (int i = 0; i < 4; ++i)
        grid->addWidget(new QDoubleSpinBox, row + i / 3, i % 3);
    row += 2;
    grid->addWidget(new QCheckBox(word), row, 0);
    grid->addWidget(new QCheckBox(word), row, 1);
    grid->addWidget(new QPushButton(word), row, 2);
    grid->addWidget(new QPushButton(word), row + 1, 0);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(new QGroupBox(word), row + 2, i);
    grid->addWidget(new QTableWidget(3, 2), row + 3, 0, 1, 3);
}

// About the parts window's widgets, in its size: those of its designed rows, or all of them.
std::unique_ptr<QWidget> BaselineWindow(bool allWidgets)
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
    ApplyDesign(window.get());
    auto *outer = new QVBoxLayout(window.get());
    auto *scroll = new QScrollArea;
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    for (int i = 0; i < 45; ++i)
        grid->addWidget(new QLabel(QStringLiteral("Емкость C%1: %2 пФ").arg(i).arg(i * 12.5)), i / 3, i % 3);
    grid->addWidget(new QComboBox, 15, 0);
    grid->addWidget(new QComboBox, 15, 1);
    grid->addWidget(new QDoubleSpinBox, 15, 2);
    if (allWidgets)
        AddFeaturePartsWidgets(grid, 16);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    for (const char *text : {"Шкала для печати…", "Копировать", "Закрыть"})
        outer->addWidget(new QPushButton(QString::fromUtf8(text)));
    window->resize(700, 640);
    return window;
}

// A page drawn by hand, scaled into the widget: a title, a scale of 100 ticks and 20 numbers.
class BaselinePage : public QWidget {
public:
    explicit BaselinePage(QWidget *parent) : QWidget(parent), font(QStringLiteral("Liberation Sans"))
    {
        font.setPixelSize(400);
    }
    double size = 60;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const double scale = std::min(width() / 210.0, height() / 297.0);
        painter.scale(scale, scale);
        painter.fillRect(QRectF(0, 0, 210, 297), Qt::white);
        painter.save();
        painter.scale(0.01, 0.01);
        painter.setFont(font);
        painter.drawText(QRectF(0, 1000, 21000, 1000), Qt::AlignCenter, QStringLiteral("Шкала ГПД 500…600 кГц"));
        for (int i = 0; i <= 20; ++i)
            painter.drawText(QPointF(2000 + i * 850, 20000), QString::number(500 + i * 5));
        painter.restore();
        painter.translate(105, 120);
        for (int i = 0; i <= 100; ++i) {
            painter.save();
            painter.rotate(-90 + i * 1.8);
            painter.drawLine(QPointF(size / 2, 0), QPointF(size / 2 + (i % 10 ? 2 : 4), 0));
            painter.restore();
        }
    }

private:
    QFont font;
};

struct Figures {
    double ours, baseline;
};

void Report(const char *what, Figures figures)
{
    std::printf("%s %.3f %.3f\n", what, figures.ours, figures.baseline);
    std::fflush(stdout);
}

void WaitShown(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "a window never showed\n");
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::stoi(argv[1]) : 9;
    const bool partsFirst = argc <= 2 || std::string(argv[2]) != "baseline";
    const bool allWidgets = argc > 3 && std::string(argv[3]) == "all";
    const std::string suffix = allWidgets ? "-all" : "";
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    SetUpApplication(application);
    CreateWindows();
    ShowMainWindow();
    // As a person opens it: after the main window has shown and drawn its text, which reads the
    // fonts once for every window that follows.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            WaitShown(window);
    QTest::qWait(200);

    // A first opening pays for what Qt sets up once for such a window: only the one opened first
    // is reported, and the runs take turns at which that is.
    std::unique_ptr<QWidget> baseline;
    std::unique_ptr<PartsWindowInterface> parts;
    QWidget *partsWidget = nullptr;
    const auto openBaseline = [&] {
        const Clock::time_point start = Clock::now();
        baseline = BaselineWindow(allWidgets);
        PaintWatch watch(baseline.get());
        return Ms(Clock::now() - start) + watch.TimeToPaint([&] { baseline->show(); });
    };
    const auto openParts = [&] {
        const Clock::time_point start = Clock::now();
        parts = NewPartsWindow();
        partsWidget = dynamic_cast<QWidget *>(parts.get());
        PaintWatch watch(partsWidget);
        return Ms(Clock::now() - start) + watch.TimeToPaint([&] { parts->ShowAnalysis(Typical); });
    };
    if (partsFirst) {
        std::printf("parts-first%s %.3f -\n", suffix.c_str(), openParts());
        openBaseline();
    } else {
        std::printf("parts-first%s - %.3f\n", suffix.c_str(), openBaseline());
        openParts();
    }
    WaitShown(partsWidget);
    WaitShown(baseline.get());

    for (int round = 0; round < rounds; ++round) {
        // Ours closed as a person closes it, the baseline only hidden: its cheapest way back.
        partsWidget->close();
        baseline->hide();
        QTest::qWait(50);
        Figures again{};
        const auto timeBaseline = [&] {
            PaintWatch watch(baseline.get());
            again.baseline = watch.TimeToPaint([&] { baseline->show(); });
        };
        const auto timeOurs = [&] {
            PaintWatch watch(partsWidget);
            again.ours = watch.TimeToPaint([&] { parts->ShowAnalysis(Typical); });
        };
        if (round % 2) {
            timeBaseline();
            timeOurs();
        } else {
            timeOurs();
            timeBaseline();
        }
        Report(("parts-again" + suffix).c_str(), again);
        WaitShown(partsWidget);
        WaitShown(baseline.get());
    }
    baseline->hide();

    // The print window from its button, and the baseline page beside a size field of its own.
    QTest::mouseClick(partsWidget->findChild<QPushButton *>(QStringLiteral("PartsButtonPrint")), Qt::LeftButton);
    QWidget *print = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->findChild<QWidget *>(QStringLiteral("DialPrintPreview")))
            print = window;
    if (!print) {
        std::fprintf(stderr, "the print window never showed\n");
        return 1;
    }
    WaitShown(print);
    auto *preview = print->findChild<QWidget *>(QStringLiteral("DialPrintPreview"));
    auto *size = print->findChild<QDoubleSpinBox *>(QStringLiteral("DialPrintSpinSize"));
    QWidget pageWindow;
    auto *pageLayout = new QVBoxLayout(&pageWindow);
    auto *pageSize = new QDoubleSpinBox;
    pageSize->setRange(10, 200);
    pageSize->setValue(60);
    auto *page = new BaselinePage(&pageWindow);
    pageLayout->addWidget(pageSize);
    pageLayout->addWidget(page);
    QObject::connect(pageSize, &QDoubleSpinBox::valueChanged, page, [page](double value) {
        page->size = value;
        page->update();
    });
    pageWindow.resize(print->size());
    pageWindow.move(0, 0);
    pageWindow.show();
    WaitShown(&pageWindow);
    page->resize(preview->size());
    for (int round = 0; round < 2 * rounds; ++round) {
        const Qt::Key key = round % 2 ? Qt::Key_Down : Qt::Key_Up;
        Figures repaint{};
        const auto timeBaseline = [&] {
            PaintWatch watch(page);
            repaint.baseline = watch.TimeToPaint([&] { QTest::keyClick(pageSize, key); });
        };
        const auto timeOurs = [&] {
            PaintWatch watch(preview);
            repaint.ours = watch.TimeToPaint([&] { QTest::keyClick(size, key); });
        };
        if (round % 2) {
            timeBaseline();
            timeOurs();
        } else {
            timeOurs();
            timeBaseline();
        }
        Report("preview-repaint", repaint);
    }
    DestroyWindows();
    return 0;
}
