// On a screen smaller than the window's least size (640 × 480 at twice the pixels, run with
// QT_SCALE_FACTOR): the window no larger than the screen's available area and inside it, its
// buttons on screen, and the rest reached by scrolling.
#include "tests/parts/PartsFixture.h"

#include "ui/parts/Parts.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class PartsOnSmallScreen : public PartsWindowTest {};

} // namespace

TEST_F(PartsOnSmallScreen, ButtonsOnScreenAndTheRestScrolled)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    const QRect available = parts->screen()->availableGeometry();
    const QRect frame = parts->frameGeometry();
    SCOPED_TRACE(QStringLiteral("frame %1,%2 %3×%4 in %5×%6")
                     .arg(frame.x())
                     .arg(frame.y())
                     .arg(frame.width())
                     .arg(frame.height())
                     .arg(available.width())
                     .arg(available.height())
                     .toStdString());
    EXPECT_TRUE(available.contains(frame)) << "the title bar and every edge on screen";
    for (const char *name : {"PartsButtonPrint", "PartsButtonCopy", "PartsButtonClose"}) {
        QWidget *button = Control(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_TRUE(available.contains(QRect(button->mapToGlobal(QPoint()), button->size()))) << name;
    }
    auto *scroll = qobject_cast<QScrollArea *>(Control("PartsScroll"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar *vertical = scroll->verticalScrollBar();
    ASSERT_TRUE(vertical->isVisible()) << "the window's rows are taller than the screen";

    // Scrolled to the end, the drift's part below the dial is in view, and scrolled back to the
    // dial, its last row; Close still works by its button.
    vertical->setValue(vertical->maximum());
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint()), scroll->viewport()->size());
    QWidget *drift = Control("PartsDrift");
    EXPECT_TRUE(viewport.contains(drift->mapToGlobal(QPoint(1, drift->height() - 1))));
    QWidget *dial = Control("PartsDial");
    vertical->setValue(dial->mapTo(scroll->widget(), QPoint(0, dial->height())).y() - scroll->viewport()->height());
    EXPECT_TRUE(viewport.contains(dial->mapToGlobal(QPoint(1, dial->height() - 1))));
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible()) << "and wider";
    QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonClose")), Qt::LeftButton);
    EXPECT_FALSE(parts->isVisible());
}
