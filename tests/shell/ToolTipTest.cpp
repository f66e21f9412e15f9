#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <optional>

namespace {

// When the hint's window shows and hides, as the events come rather than when a poll sees them.
class HintTimes : public QObject {
public:
    explicit HintTimes(const QElapsedTimer &clock) : clock(clock)
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~HintTimes() override { QApplication::instance()->removeEventFilter(this); }

    std::optional<qint64> shown;
    std::optional<qint64> hidden;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object->inherits("QTipLabel")) {
            if (event->type() == QEvent::Show && !shown)
                shown = clock.elapsed();
            else if (event->type() == QEvent::Hide && shown && !hidden)
                hidden = clock.elapsed();
        }
        return false;
    }

private:
    const QElapsedTimer &clock;
};

} // namespace

// The pointer rests on a button: its hint shows after half a second and is gone two and a half
// seconds later. Timers never fire early (Qt's coarse ones up to 5 %), but a loaded machine may
// fire them late: the bounds below are the lower ones, and far above those, the upper ones.
TEST_F(MainWindowTest, HintShowsAfterHalfASecondForTwoAndAHalf)
{
    QPushButton *button = Button("ButtonFreq");
    QWidget *window = button->window();
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button), 500);

    // As a person comes to the window, whatever an earlier run left: the pointer on no control,
    // any hint gone, and a click there, which puts Qt's hints to sleep (shortly after one, the
    // next would show at once).
    const QPoint away(window->width() - 2, window->height() - 2);
    const QWidget *under = window->childAt(away);
    ASSERT_TRUE(!under || under->toolTip().isEmpty()) << "a control with a hint at the spot away from the buttons";
    QTest::mouseMove(window->windowHandle(), away);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, away);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000)) << "an earlier hint stays";

    QElapsedTimer resting;
    resting.start();
    const HintTimes hint(resting);
    QTest::mouseMove(window->windowHandle(), button->mapTo(window, QPoint(20, 10)));

    ASSERT_TRUE(QTest::qWaitFor([&hint] { return hint.shown.has_value(); }, 10000)) << "no hint by 10 s";
    EXPECT_GE(*hint.shown, 475) << "the hint came before 500 ms";
    EXPECT_EQ(QToolTip::text(), "Открыть форму ввода значений частоты перестройки контура");

    ASSERT_TRUE(QTest::qWaitFor([&hint] { return hint.hidden.has_value(); }, 20000)) << "the hint stays";
    const qint64 shownFor = *hint.hidden - *hint.shown;
    EXPECT_GE(shownFor, 2300) << "the hint went before 2.5 s";
    // Qt's own time for a hint this short is 10 s.
    EXPECT_LT(shownFor, 7000) << "the hint stayed for Qt's own time";
}
