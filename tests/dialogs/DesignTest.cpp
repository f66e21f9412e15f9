// Each dialog looks as designed: window, controls, fonts, colours, hints and tab order.
#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "tests/support/ModalDriver.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

enum class Kind { Label, Edit, Button };

struct ControlDesign {
    const char *name;
    Kind kind;
    QRect geometry;
    const char *text;   // caption; for an edit field its hint
    bool alarm = false; // red, hidden at start
};

struct WindowDesign {
    std::string name;
    QDialog *(*dialog)();
    const char *caption;
    QPoint position;
    QSize outerSize;
    Qt::WindowFlags titleBar;
    std::vector<ControlDesign> controls; // in creation order
    QStringList tabOrder;
};

constexpr Qt::WindowFlags TitleBarHints =
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags SystemMenuOnly = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

const WindowDesign Designs[] = {
    {"FormFreq",
     []() -> QDialog * { return FormFreq; },
     "Диапазон перестройки контура",
     {188, 185},
     {544, 129},
     TitleBarHints,
     {
         {"Label_Freq1", Kind::Label, {8, 16, 216, 13}, "Диапазон перестройки контура: от "},
         {"Label_Freq2", Kind::Label, {328, 16, 48, 13}, "кГц, до "},
         {"Label_Freq3", Kind::Label, {464, 16, 26, 13}, "кГц."},
         {"FreqLabelAlarm",
          Kind::Label,
          {16, 40, 500, 13},
          "Пустых полей в форме быть не должно !!! Введите диапазон перестройки контура.",
          true},
         {"Edit_FreqMin", Kind::Edit, {232, 8, 89, 21}, "Минимальная частота перестройки контура"},
         {"Edit_FreqMax", Kind::Edit, {376, 8, 81, 21}, "Максимальная частота перестройки контура"},
         {"Button_OK", Kind::Button, {208, 72, 75, 25}, "OK"},
     },
     {"Edit_FreqMin", "Edit_FreqMax", "Button_OK"}},
    {"CVar",
     []() -> QDialog * { return CVar; },
     "CVar",
     {181, 187},
     {552, 129},
     SystemMenuOnly,
     {
         {"CVar_Label1", Kind::Label, {8, 16, 250, 13}, "Емкость переменного конденсатора:  от "},
         {"CVar_Label2", Kind::Label, {352, 16, 47, 13}, "пф., до "},
         {"CVar_Edit3", Kind::Label, {488, 16, 21, 13}, "пф."},
         {"CVarLabelAlarm",
          Kind::Label,
          {32, 40, 477, 13},
          "Пустых полей в форме быть не должно !!! Введите все необходимые значения.",
          true},
         {"CVar_EditCMin", Kind::Edit, {264, 8, 81, 21}, "Минимальная емкость переменного конденсатора"},
         {"CVar_EditCMax", Kind::Edit, {400, 8, 81, 21}, "Максимальная емкость переменного конденсатора"},
         {"CVar_ButtonOK", Kind::Button, {224, 64, 75, 25}, "\u041E\u041A"}, // Cyrillic О and К
     },
     {"CVar_EditCMin", "CVar_EditCMax", "CVar_ButtonOK"}},
    {"FormL1",
     []() -> QDialog * { return FormL1; },
     "Индуктивность катушки L1",
     {184, 190},
     {391, 126},
     SystemMenuOnly,
     {
         {"L1_Label1", Kind::Label, {8, 16, 117, 13}, "Индуктивность L1: "},
         {"L1_Label2", Kind::Label, {224, 16, 35, 13}, "мкГн."},
         {"FormL1LabelAlarm", Kind::Label, {40, 40, 293, 13}, "Не оставляйте поле пустым ! Введите значение.", true},
         {"L1_Edit", Kind::Edit, {128, 8, 89, 21}, "Индуктивность катушки контура"},
         {"L1_ButtonOK", Kind::Button, {152, 64, 75, 25}, "OK"},
     },
     {"L1_Edit", "L1_ButtonOK"}},
    {"FormC4",
     []() -> QDialog * { return FormC4; },
     "Емкость контурного конденсатора \u04214", // Cyrillic С
     {156, 180},
     {420, 135},
     {},
     {
         {"LabelC4", Kind::Label, {16, 16, 166, 13}, "Емкость конденсатора C4: "}, // Latin C
         {"LabelC41", Kind::Label, {288, 16, 21, 13}, "пф."},
         {"C4LabelAlarm",
          Kind::Label,
          {56, 40, 312, 13},
          "Не оставляйте поле пустым ! Введите значение \u04214.",
          true},
         {"EditC4", Kind::Edit, {184, 8, 97, 21}, "Емкость контурного конденсатора/входная емкость транзистора ГПД"},
         {"FormC4ButtonOK", Kind::Button, {184, 72, 75, 25}, "OK"},
     },
     {"EditC4", "FormC4ButtonOK"}},
};

void PrintTo(const WindowDesign &design, std::ostream *out) { *out << design.name; }

class Design : public testing::TestWithParam<WindowDesign> {
protected:
    void SetUp() override { CreateWindows(); }
    void TearDown() override { DestroyWindows(); }
};

const char *ClassOf(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return "QLabel";
    case Kind::Edit:
        return "QLineEdit";
    case Kind::Button:
        return "QPushButton";
    }
    return "";
}

QString TextOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    return control->toolTip();
}

void ExpectControl(const QDialog *dialog, const ControlDesign &design)
{
    SCOPED_TRACE(design.name);
    const QWidget *control = dialog->findChild<QWidget *>(design.name);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), ClassOf(design.kind));
    EXPECT_EQ(control->geometry(), design.geometry);
    EXPECT_EQ(TextOf(control), QString::fromUtf8(design.text));

    const QFont font = control->font();
    EXPECT_EQ(font.families().value(0), "Liberation Sans"); // the stand-in for "MS Sans Serif"
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.bold(), design.kind == Kind::Label);

    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        EXPECT_EQ(control->palette().color(group, QPalette::WindowText), design.alarm ? QColor(0xFF0000) : windowText);
    EXPECT_EQ(control->isHidden(), design.alarm);

    if (auto *label = qobject_cast<const QLabel *>(control)) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    if (auto *field = qobject_cast<const QLineEdit *>(control)) {
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_EQ(field->maxLength(), std::numeric_limits<int>::max()) << "a field text has no length limit";
        EXPECT_EQ(field->toolTipDuration(), 2500) << "a hint goes after two and a half seconds";
    }
}

// What a person sees after resting the pointer on the control.
QString ToolTipShownFor(QWidget *control)
{
    const QPoint inside(5, 5);
    QHelpEvent rest(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &rest);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

} // namespace

// As a person sees it, from its first showing on.
TEST_P(Design, IsAsDesigned)
{
    const WindowDesign &design = GetParam();
    QDialog *dialog = design.dialog();
    EXPECT_FALSE(dialog->isVisible());

    WhenModalShown([&](QWidget *) {
        EXPECT_EQ(dialog->objectName().toStdString(), design.name);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(design.caption));
        EXPECT_EQ(dialog->windowFlags() & TitleBarHints, design.titleBar);
        EXPECT_NE(dialog->minimumSize(), dialog->maximumSize()) << "the border is resizable";
        EXPECT_EQ(dialog->frameGeometry(), QRect(design.position, design.outerSize));

        QStringList created;
        for (const QWidget *child : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            created << child->objectName();
        QStringList designed;
        for (const ControlDesign &control : design.controls) {
            designed << control.name;
            ExpectControl(dialog, control);
        }
        EXPECT_EQ(created, designed);

        QStringList tabbed;
        for (int i = 0; i <= design.tabOrder.size(); ++i) {
            tabbed << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            Press(dialog, Qt::Key_Tab);
        }
        EXPECT_EQ(tabbed, design.tabOrder + QStringList{design.tabOrder.front()});

        for (const ControlDesign &control : design.controls) {
            if (control.kind == Kind::Edit) {
                EXPECT_EQ(ToolTipShownFor(dialog->findChild<QWidget *>(control.name)), QString::fromUtf8(control.text));
            }
        }
        dialog->done(QDialog::Accepted);
    });
    dialog->exec();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Design, testing::ValuesIn(Designs),
                         [](const testing::TestParamInfo<WindowDesign> &info) { return info.param.name; });
