#include "tests/support/MainWindowFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QToolTip>

// The pointer rests on a button: its hint shows after half a second and is gone
// two and a half seconds later.
TEST_F(MainWindowTest, HintShowsAfterHalfASecondForTwoAndAHalf)
{
    QPushButton *button = Button("ButtonFreq");
    QElapsedTimer resting;
    resting.start();
    QTest::mouseMove(button->window()->windowHandle(), button->mapTo(button->window(), QPoint(20, 10)));

    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1500)) << "no hint by 1.5 s";
    // Qt's own delay is 700 ms; its timers may fire a few per cent early.
    EXPECT_GE(resting.elapsed(), 400) << "the hint came before 500 ms";
    EXPECT_LT(resting.elapsed(), 690) << "the hint came late";
    QElapsedTimer shown;
    shown.start();
    EXPECT_EQ(QToolTip::text(), "Открыть форму ввода значений частоты перестройки контура");

    QTest::qWait(2000);
    EXPECT_TRUE(QToolTip::isVisible()) << "the hint went before 2.5 s";
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1500)) << "the hint stayed past 2.5 s";
    EXPECT_GT(shown.elapsed(), 2300);
}
