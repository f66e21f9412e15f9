// What a screen reader learns of each control, read through QAccessible as it reads it.
#include "tests/support/MainWindowFixture.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <map>
#include <string>

namespace {

struct Named {
    const char *window;
    const char *control;
    const char *name;
};

// clang-format off
const Named Names[] = {
    {"Form_Main", "MainImage1",      "Схема узла настройки"},
    {"Form_Main", "ButtonFreq",      "Диапазон перестройки контура"},
    {"Form_Main", "ButtonClose",     "Закрыть"},
    {"Form_Main", "ButtonCVar",      "Емкость переменного конденсатора"},
    {"Form_Main", "MainButtonL",     "Индуктивность катушки L1"},
    {"Form_Main", "MainButtonC4",    "Емкость контурного конденсатора \u04214"}, // Cyrillic С, as on the button
    {"Form_Main", "MainButtonRun",   "Расчитать"},
    {"Form_Main", "MainButtonClear", "Очистить"},
    {"Form_Main", "LabelFreqMin",    "Минимальная частота, кГц"},
    {"Form_Main", "LabelFreqMax",    "Максимальная частота, кГц"},
    {"Form_Main", "LabelCVarMin",    "Минимальная емкость переменного конденсатора, пФ"},
    {"Form_Main", "LabelCVarMax",    "Максимальная емкость переменного конденсатора, пФ"},
    {"Form_Main", "Main_LabelL1",    "Индуктивность L1, мкГн"},
    {"Form_Main", "LabelC4",         "Емкость C4, пФ"},
    {"Form_Main", "MainLabelC1",     "Емкость конденсатора C1, пФ"},
    {"Form_Main", "MainLabelC2",     "Емкость конденсатора C2, пФ"},
    {"FormFreq",  "Edit_FreqMin",    "Минимальная частота перестройки контура, кГц"},
    {"FormFreq",  "Edit_FreqMax",    "Максимальная частота перестройки контура, кГц"},
    {"FormFreq",  "Button_OK",       "OK"},
    {"CVar",      "CVar_EditCMin",   "Минимальная емкость переменного конденсатора, пФ"},
    {"CVar",      "CVar_EditCMax",   "Максимальная емкость переменного конденсатора, пФ"},
    {"CVar",      "CVar_ButtonOK",   "\u041E\u041A"}, // Cyrillic О and К, as on the button
    {"FormL1",    "L1_Edit",         "Индуктивность катушки контура, мкГн"},
    {"FormL1",    "L1_ButtonOK",     "OK"},
    {"FormC4",    "EditC4",          "Емкость контурного конденсатора/входная емкость транзистора ГПД, пФ"},
    {"FormC4",    "FormC4ButtonOK",  "OK"},
};
// clang-format on

// The value and result labels with what the typical calculation has them show.
const std::pair<const char *, const char *> Shown[] = {
    {"LabelFreqMin", "500"}, {"LabelFreqMax", "600"}, {"LabelCVarMin", "10"}, {"LabelCVarMax", "365"},
    {"Main_LabelL1", "200"}, {"LabelC4", "100"},      {"MainLabelC1", "982"}, {"MainLabelC2", "328"},
};

QWidget *Window(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    ADD_FAILURE() << "no window " << name;
    return nullptr;
}

QString Read(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QStringLiteral("(not accessible)");
}

QString NameOf(QWidget *control) { return Read(control, QAccessible::Name); }

class AccessibleNames : public MainWindowTest {};

} // namespace

// A screen reader meets a dialog's controls when the dialog shows: every dialog is shown once first.
TEST_F(AccessibleNames, EveryControlSaysWhatItIs)
{
    EnterInputs(TypicalInputs);
    QList<QWidget *> named;
    for (const Named &entry : Names) {
        SCOPED_TRACE(entry.control);
        auto *control = Window(entry.window)->findChild<QWidget *>(entry.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(NameOf(control), QString::fromUtf8(entry.name));
        named << control;
    }

    // No edit field or button is left out, and the warnings read as they show.
    for (const char *window : {"Form_Main", "FormFreq", "CVar", "FormL1", "FormC4"}) {
        for (QWidget *control : Window(window)->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPushButton *>(control)) {
                EXPECT_TRUE(named.contains(control)) << name.toStdString();
            }
            if (auto *label = qobject_cast<QLabel *>(control); label && name.endsWith("Alarm")) {
                EXPECT_EQ(NameOf(label), label->text()) << name.toStdString();
            }
        }
    }
}

TEST_F(AccessibleNames, ValueAndResultLabelsKeepTheirNameAndTellTheirText)
{
    std::map<std::string, QString> names;
    for (const auto &[label, text] : Shown)
        names[label] = NameOf(Label(label));

    EnterInputs(TypicalInputs);
    PressFocused();
    for (const auto &[label, text] : Shown) {
        SCOPED_TRACE(label);
        EXPECT_EQ(NameOf(Label(label)), names[label]);
        EXPECT_EQ(Read(Label(label), QAccessible::Description), text);
    }

    Key(Qt::Key_Tab, Qt::ShiftModifier); // no control keeps the focus after Run
    ASSERT_EQ(Focused(), Button("MainButtonClear"));
    PressFocused();
    for (const auto &[label, text] : Shown)
        EXPECT_EQ(Read(Label(label), QAccessible::Description), "") << label;
}
