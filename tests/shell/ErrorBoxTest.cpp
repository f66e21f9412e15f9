// A failure escaping a handler, as a person meets it: the error box, then the program goes on.
#include "calc/Failure.h"
#include "app/Guard.h"
#include "tests/support/ModalDriver.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The name the test binary is built under has capitals after its first letter, so the title rule shows.
const QString TitleOfThisProgram = QStringLiteral("Shell_tests");

class FailingWindow : public QWidget {
public:
    explicit FailingWindow(std::string message) : message(std::move(message))
    {
        button = new QPushButton(QStringLiteral("Fail"), this);
        connect(button, &QPushButton::clicked, Guarded(this, &FailingWindow::ButtonClick));
    }

    QPushButton *button;
    int presses = 0;

private:
    void ButtonClick()
    {
        ++presses;
        throw calc::Failure(message);
    }

    std::string message;
};

// Presses the window's button and returns the error box that came up, after pressing its OK.
BoxSeen PressAndAcceptBox(FailingWindow &window)
{
    BoxSeen seen;
    WhenModalShown([&seen](QWidget *modal) { seen = AcceptMessageBox(modal); });
    QTest::mouseClick(window.button, Qt::LeftButton);
    return seen;
}

} // namespace

TEST(ErrorBox, ShowsTheFailureAndTheProgramGoesOn)
{
    FailingWindow window("Floating point overflow");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (int press = 1; press <= 2; ++press) {
        const BoxSeen seen = PressAndAcceptBox(window);
        EXPECT_EQ(seen.text, "Floating point overflow.");
        EXPECT_EQ(seen.title, TitleOfThisProgram);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        EXPECT_EQ(window.presses, press);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(ErrorBox, ShowsMarkupInTheMessageLiterally)
{
    for (const char *message : {"'<b>x</b>' is not a valid floating point value",
                                "'<img src=\"file:///etc/hostname\">' is not a valid floating point value"}) {
        FailingWindow window(message);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        const BoxSeen seen = PressAndAcceptBox(window);
        EXPECT_EQ(seen.text, QString::fromUtf8(message) + '.');
        EXPECT_TRUE(seen.plainText) << message;
    }
}
