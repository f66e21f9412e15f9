// The print window beside the parts window and not modal, on a screen with room: the parts
// stay in view and in use, and the page follows what is chosen there.
#include "tests/parts/PartsFixture.h"

#include "ui/parts/DialPrint.h"
#include "ui/parts/Parts.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {

class DialPrintBesideTest : public PartsWindowTest {};

TEST_F(DialPrintBesideTest, OpensBesideThePartsWindowWhichStaysInUse)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    auto *print = parts->findChild<QPushButton *>(QStringLiteral("PartsButtonPrint"));
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    auto *window = parts->findChild<TFormDialPrint *>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const QRect partsFrame = parts->frameGeometry();
    const QRect printFrame = window->frameGeometry();
    EXPECT_FALSE(printFrame.intersects(partsFrame)) << "the print window covers the parts window";
    EXPECT_EQ(printFrame.left(), partsFrame.right() + 1) << "not right of the parts window";
    EXPECT_EQ(printFrame.top(), partsFrame.top()) << "not right of the parts window";
    EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(printFrame));

    // Another series chosen by keys in the parts window: another pair, another page.
    auto *preview = window->findChild<QWidget *>(QStringLiteral("DialPrintPreview"));
    ASSERT_NE(preview, nullptr);
    const QImage before = preview->grab().toImage();
    auto *series = parts->findChild<QComboBox *>(QStringLiteral("PartsComboSeries"));
    ASSERT_NE(series, nullptr);
    const int chosen = series->currentIndex();
    QTest::keyClick(series, chosen == 0 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(series->currentIndex(), chosen);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(preview->grab().toImage(), before) << "the page did not follow the parts window";

    // The parts window closed: its page goes with it.
    parts->close();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
