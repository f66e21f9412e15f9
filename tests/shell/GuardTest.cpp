// Whatever a handler throws stops at the guard: a failure is shown in the error box; anything
// else, or a failure of the report itself, is said on stderr; and the program goes on.
#include "calc/Failure.h"
#include "app/Guard.h"
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// Showing the error box fails only as allocating fails. Armed, the next allocation with new
// on this thread fails, as when memory runs out.
thread_local bool failNextAllocation = false;

} // namespace

void *operator new(std::size_t size)
{
    if (std::exchange(failNextAllocation, false))
        throw std::bad_alloc();
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept { std::free(memory); }

void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

namespace {

// A window whose one button runs, through the guard, whatever the test gives it.
class GuardedWindow : public QWidget {
public:
    GuardedWindow()
    {
        button = new QPushButton(QStringLiteral("Run"), this);
        connect(button, &QPushButton::clicked, this, Guarded(this, &GuardedWindow::ButtonClick));
    }

    QPushButton *button;
    std::function<void()> handler;

private:
    void ButtonClick() { handler(); }
};

// Clicks the button; every message box that comes up meanwhile is seen and answered.
std::vector<BoxSeen> BoxesOnClick(GuardedWindow &window)
{
    std::vector<BoxSeen> boxes;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &answering, [&boxes] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            boxes.push_back(AcceptMessageBox(modal));
    });
    answering.start(10);
    QTest::mouseClick(window.button, Qt::LeftButton);
    return boxes;
}

struct Escape {
    const char *what;
    std::function<void()> handler;
    QString boxText;        // the error box's text; empty where no box may come up
    std::string stderrSays; // empty where the guard may say nothing there
};

const Escape Escapes[] = {
    {"a failure", [] { throw calc::Failure(calc::message::Overflow); }, "Floating point overflow.", ""},
    {"no std::exception", [] { throw 42; }, "", "tuner: unexpected failure\n"},
    {"a failure whose report fails",
     [] {
         calc::Failure failure(calc::message::InvalidOperation);
         failNextAllocation = true;
         throw std::move(failure);
     },
     "", "tuner: std::bad_alloc\n"},
};

} // namespace

TEST(Guard, StopsWhateverAHandlerThrowsAndTheProgramGoesOn)
{
    GuardedWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (const Escape &escape : Escapes) {
        SCOPED_TRACE(escape.what);
        window.handler = escape.handler;
        testing::internal::CaptureStderr();
        const std::vector<BoxSeen> boxes = BoxesOnClick(window);
        const std::string said = testing::internal::GetCapturedStderr();
        failNextAllocation = false;

        if (escape.boxText.isEmpty()) {
            EXPECT_TRUE(boxes.empty()) << boxes.size() << " boxes, the first saying "
                                       << boxes.front().text.toStdString();
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes.front().text, escape.boxText);
            EXPECT_EQ(boxes.front().icon, QMessageBox::Critical);
        }
        if (escape.stderrSays.empty())
            EXPECT_EQ(said.find("tuner:"), std::string::npos) << "stderr: " << said;
        else
            EXPECT_NE(said.find(escape.stderrSays), std::string::npos) << "stderr: " << said;

        // The program goes on: the window is there, and the next click is handled.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        bool ranAgain = false;
        window.handler = [&ranAgain] { ranAgain = true; };
        EXPECT_TRUE(BoxesOnClick(window).empty());
        EXPECT_TRUE(ranAgain);
    }
}
