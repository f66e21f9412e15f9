#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QTest>
#include <QToolTip>

// The pointer rests on a button: its hint shows after half a second and is gone
// two and a half seconds later.
TEST_F(MainWindowTest, HintShowsAfterHalfASecondForTwoAndAHalf)
{
    QPushButton *button = Button("ButtonFreq");
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button), 500);

    QElapsedTimer resting;
    resting.start();
    QTest::mouseMove(button->window()->windowHandle(), button->mapTo(button->window(), QPoint(20, 10)));

    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1500)) << "no hint by 1.5 s";
    // Qt's coarse timers fire up to 5 % early or late: 475 to 525 ms, polled every 10 ms.
    // Qt's own delay of 700 ms cannot come before 665 ms.
    EXPECT_GE(resting.elapsed(), 450) << "the hint came before 500 ms";
    EXPECT_LT(resting.elapsed(), 650) << "the hint came late";
    QElapsedTimer shown;
    shown.start();
    EXPECT_EQ(QToolTip::text(), "Открыть форму ввода значений частоты перестройки контура");

    QTest::qWait(2000);
    EXPECT_TRUE(QToolTip::isVisible()) << "the hint went before 2.5 s";
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1500)) << "the hint stayed past 2.5 s";
    EXPECT_GT(shown.elapsed(), 2300);
}
