// A value label with a text far wider than the window looks as it would sized to the whole
// text: its end beside the unit, the rest cut off at the window's left edge.
#include "tests/support/MainWindowFixture.h"

#include "ui/main/Main.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

namespace {

constexpr int LongLength = 5000;

} // namespace

TEST_F(MainWindowTest, AValueFarWiderThanTheWindowShowsItsEndBesideTheUnit)
{
    QString digits;
    for (int i = 0; i < LongLength; ++i)
        digits += QChar(u'0' + (i * 7 + i / 10) % 10);
    QApplication::clipboard()->setText(digits);
    for (int tabs = 0; tabs < 8 && Focused() != Button("MainButtonL"); ++tabs)
        Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Button("MainButtonL"));
    BoxSeen failure; // beyond even the extended range
    PressFocused({[](QWidget *modal) {
                      Press(modal, Qt::Key_Insert, Qt::ShiftModifier);
                      Press(modal, Qt::Key_Return);
                      Press(modal, Qt::Key_Return);
                  },
                  Acknowledge(&failure)});
    EXPECT_TRUE(failure.text.endsWith("' is not a valid floating point value."));

    QLabel *label = Label("Main_LabelL1");
    ASSERT_TRUE(label->text() == digits);
    const QRect shown = label->geometry();
    const QImage asShown = Form_Main->grab().toImage();

    // The label as wide as its whole text, its right edge where it is.
    const int whole = label->sizeHint().width();
    label->setGeometry(shown.right() + 1 - whole, shown.y(), whole, shown.height());
    const QImage sizedToTheWholeText = Form_Main->grab().toImage();
    label->setGeometry(shown);

    EXPECT_EQ(shown.right(), 367 + 18 - 1) << "the right edge stays where the design puts it";
    EXPECT_LT(shown.width(), whole);
    EXPECT_TRUE(asShown == sizedToTheWholeText) << "the window shows something else";
}
