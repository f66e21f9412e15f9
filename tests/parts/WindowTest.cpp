// The parts window as a window of the desktop: its kind, its size, following Clear, the
// tolerance field and long numbers; by keys and clicks.
#include "tests/parts/PartsFixture.h"

#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include "app/Session.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

// The least frame a window manager gives a window with a title bar: borders and a tall title.
constexpr QMargins GenerousFrame{6, 40, 6, 6};
constexpr QSize SmallestScreen{640, 480};

// The program's decimal separator for one test, as under regional settings that use it.
class Separator {
public:
    explicit Separator(char separator)
    {
        TakeDecimalSeparatorFrom(separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
    }
    ~Separator() { TakeDecimalSeparatorFrom(QLocale::system()); }
    Separator(const Separator &) = delete;
    Separator &operator=(const Separator &) = delete;
};

class PartsWindow : public PartsWindowTest {
protected:
    static QDoubleSpinBox *Tolerance() { return qobject_cast<QDoubleSpinBox *>(Control("PartsSpinTolerance")); }
    static QPushButton *CopyButton() { return qobject_cast<QPushButton *>(Control("PartsButtonCopy")); }
    static void Clear()
    {
        Form_Main->activateWindow();
        Button("MainButtonClear")->setFocus();
        PressFocused();
    }
};

} // namespace

// Not a dialog: nothing ties it to the main window, so the window manager keeps neither above the other.
TEST_F(PartsWindow, AWindowOfItsOwnTiedToNoOther)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(qobject_cast<QDialog *>(parts), nullptr);
    EXPECT_EQ(parts->windowType(), Qt::Window);
    EXPECT_EQ(parts->parentWidget(), nullptr);
    ASSERT_NE(parts->windowHandle(), nullptr);
    EXPECT_EQ(parts->windowHandle()->transientParent(), nullptr);
    EXPECT_FALSE(parts->testAttribute(Qt::WA_QuitOnClose)) << "closing the main window still ends the program";
}

TEST_F(PartsWindow, LeastSizeFitsTheSmallestScreenAndTheDialTakesTheRoomGiven)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    const QSize room = SmallestScreen.shrunkBy(GenerousFrame);
    EXPECT_LE(parts->minimumWidth(), room.width());
    EXPECT_LE(parts->minimumHeight(), room.height());

    // At its least (and the vertical bar's width) every designed row is in view; the parts below
    // them (the coil, the drift, the alignment) are scrolled to.
    auto *scroll = qobject_cast<QScrollArea *>(Control("PartsScroll"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar *vertical = scroll->verticalScrollBar();
    parts->resize(parts->minimumSize() + QSize(vertical->sizeHint().width(), 0));
    QApplication::processEvents();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(vertical->isVisible());
    QWidget *dial = Control("PartsDial");
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint()), scroll->viewport()->size());
    EXPECT_TRUE(viewport.contains(dial->mapToGlobal(QPoint(1, dial->height() - 1)))) << "the dial's last row";
    vertical->setValue(vertical->maximum());
    QWidget *last = Control("PartsAlignment");
    EXPECT_TRUE(viewport.contains(last->mapToGlobal(QPoint(1, last->height() - 1)))) << "the last part";

    // Tall enough for the parts too, nothing scrolls, and more room goes to the dial.
    parts->resize(parts->size() + QSize(0, vertical->maximum()));
    QApplication::processEvents();
    EXPECT_FALSE(vertical->isVisible());
    const QSize before = dial->size();
    parts->resize(parts->size() + QSize(200, 150));
    QApplication::processEvents();
    EXPECT_EQ(dial->width(), before.width() + 200);
    EXPECT_EQ(dial->height(), before.height() + 150) << "the extra height goes to the dial alone";
}

TEST_F(PartsWindow, EscapeClosesIt)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    Tolerance()->setFocus();
    Press(parts, Qt::Key_Escape);
    EXPECT_FALSE(parts->isVisible());
}

// After Clear there is no design to show or copy, until the next calculation.
TEST_F(PartsWindow, ClearLeavesNothingToShowOrCopy)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    Clear();
    ASSERT_TRUE(parts->isVisible());
    EXPECT_TRUE(Control("PartsLabelEmpty")->isVisible());
    EXPECT_EQ(Text("PartsLabelEmpty"), "Нет расчета");
    EXPECT_FALSE(Control("PartsLabelC4")->isVisible());
    EXPECT_FALSE(CopyButton()->isEnabled());
    EXPECT_FALSE(Control("PartsButtonPrint")->isEnabled()) << "no dial to print";

    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    parts->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(parts));
    QTest::mouseClick(CopyButton(), Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), "before") << "Копировать";
    Control("PartsComboSeries")->setFocus();
    Press(parts, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "before") << "Ctrl+C";
    Press(parts, Qt::Key_Down);
    EXPECT_TRUE(Control("PartsLabelEmpty")->isVisible()) << "a new series has nothing to analyse";

    // The next calculation is shown and copied again.
    Form_Main->activateWindow();
    Calculate({"3500", "3800", "12", "495", "10", "100"});
    EXPECT_FALSE(Control("PartsLabelEmpty")->isVisible());
    EXPECT_EQ(Text("PartsLabelC4"), "100");
    EXPECT_TRUE(CopyButton()->isEnabled());
    QTest::mouseClick(CopyButton(), Qt::LeftButton);
    EXPECT_TRUE(clipboard->text().contains(QStringLiteral("3500"))) << clipboard->text().toStdString();
}

struct ToleranceCase {
    char separator;
    const char *typed;
    double value;
    const char *shown;
    const char *inReport;
};
const ToleranceCase ToleranceCases[] = {
    {',', "2.5", 2.5, "2,5 %", "±2,5 %"},     {',', "2,5", 2.5, "2,5 %", "±2,5 %"},
    {'.', "2,5", 2.5, "2.5 %", "±2.5 %"},     {'.', "2.5", 2.5, "2.5 %", "±2.5 %"},
    {',', "12.5", 12.5, "12,5 %", "±12,5 %"}, {',', "7", 7, "7 %", "±7 %"},
};

void PrintTo(const ToleranceCase &entry, std::ostream *out) { *out << entry.typed << " with " << entry.separator; }

class ToleranceTyped : public PartsWindow, public testing::WithParamInterface<ToleranceCase> {};

// Either separator is the decimal one, whatever the regional settings; the report says what was typed.
TEST_P(ToleranceTyped, ReadAsTypedWithEitherSeparator)
{
    const ToleranceCase &entry = GetParam();
    const Separator separator(entry.separator);
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    Tolerance()->setFocus();
    Press(parts, Qt::Key_A, Qt::ControlModifier);
    Type(parts, QString::fromLatin1(entry.typed));
    EXPECT_EQ(Tolerance()->value(), entry.value);
    EXPECT_EQ(Tolerance()->text(), QString::fromUtf8(entry.shown));
    QTest::mouseClick(CopyButton(), Qt::LeftButton);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QString::fromUtf8(entry.inReport)))
        << QGuiApplication::clipboard()->text().toStdString();
}
INSTANTIATE_TEST_SUITE_P(, ToleranceTyped, testing::ValuesIn(ToleranceCases),
                         [](const testing::TestParamInfo<ToleranceCase> &info) {
                             std::string name = std::string(info.param.separator == ',' ? "Comma" : "Point") + "Typed";
                             for (const char *c = info.param.typed; *c; ++c)
                                 name += *c == '.' ? "Point" : *c == ',' ? "Comma" : std::string(1, *c);
                             return name;
                         });

// Values of 10¹² kHz: every value label shows its whole text inside the window, which still
// fits the smallest screen.
TEST_F(PartsWindow, LongNumbersShownWhole)
{
    Calculate({"1000000000000", "1200000000000", "10", "365", "0.00000000000000005", "100"});
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    parts->resize(parts->minimumSize());
    QApplication::processEvents();
    EXPECT_LE(parts->minimumWidth(), SmallestScreen.shrunkBy(GenerousFrame).width());
    const QRect shown = parts->rect();
    for (QLabel *label : parts->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width());
        EXPECT_LE(needed.height(), label->contentsRect().height());
        // The drift's part lies below the designed rows and is scrolled to.
        if (!Control("PartsDrift")->isAncestorOf(label)) {
            EXPECT_TRUE(shown.contains(QRect(label->mapTo(parts, QPoint()), label->size()))) << "inside the window";
        }
    }
    EXPECT_TRUE(Text("PartsLabelStandardBand").contains(QStringLiteral("e+12"))) << "in exponent form";
}
