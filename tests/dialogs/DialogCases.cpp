#include "tests/dialogs/DialogCases.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "tests/support/ModalDriver.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

QStringList TextsOf(const TextRange &range) { return {range.Min, range.Max}; }

const DialogCase FreqCase{
    "FormFreq",
    []() -> QDialog * { return FormFreq; },
    [] {
        const QStringList returned = TextsOf(FormFreq->GetRange());
        EXPECT_EQ(TextsOf(TFormFreq::fr), returned) << "the dialog's result record holds other texts than it gave";
        return returned;
    },
    [] { FormFreq->ClearFields(); },
    {"Edit_FreqMin", "Edit_FreqMax"},
    "Button_OK",
    "FreqLabelAlarm",
    true,
};

const DialogCase CVarCase{
    "CVar",
    []() -> QDialog * { return CVar; },
    [] {
        const QStringList returned = TextsOf(CVar->GetRange());
        EXPECT_EQ(TextsOf(TCVar::cap), returned) << "the dialog's result record holds other texts than it gave";
        return returned;
    },
    [] { CVar->ClearFields(); },
    {"CVar_EditCMin", "CVar_EditCMax"},
    "CVar_ButtonOK",
    "CVarLabelAlarm",
    true,
};

const DialogCase L1Case{
    "FormL1",
    []() -> QDialog * { return FormL1; },
    [] { return QStringList{FormL1->GetValue()}; },
    [] { FormL1->ClearFields(); },
    {"L1_Edit"},
    "L1_ButtonOK",
    "FormL1LabelAlarm",
    true,
};

const DialogCase C4Case{
    "FormC4",
    []() -> QDialog * { return FormC4; },
    [] { return QStringList{FormC4->GetValue()}; },
    [] { FormC4->ClearFields(); },
    {"EditC4"},
    "FormC4ButtonOK",
    "C4LabelAlarm",
    false,
};

template <class Control>
Control *Find(QDialog *dialog, const QString &name)
{
    auto *control = dialog->findChild<Control *>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

std::vector<DialogCase> DialogsWhoseCloseBoxIs(bool present)
{
    std::vector<DialogCase> dialogs;
    std::copy_if(EveryDialog.begin(), EveryDialog.end(), std::back_inserter(dialogs),
                 [present](const DialogCase &dialog) { return dialog.closeBox == present; });
    return dialogs;
}

} // namespace

const std::vector<DialogCase> EveryDialog{FreqCase, CVarCase, L1Case, C4Case};
const std::vector<DialogCase> RangeDialogs{FreqCase, CVarCase};
const std::vector<DialogCase> DialogsWithCloseBox = DialogsWhoseCloseBoxIs(true);
const std::vector<DialogCase> DialogsWithoutCloseBox = DialogsWhoseCloseBoxIs(false);

std::string NameOf(const testing::TestParamInfo<DialogCase> &info) { return info.param.name; }

void PrintTo(const DialogCase &dialog, std::ostream *out) { *out << dialog.name; }

void DialogTest::SetUp() { CreateWindows(); }

void DialogTest::TearDown() { DestroyWindows(); }

QDialog *DialogTest::Dialog() const { return GetParam().dialog(); }

QLineEdit *DialogTest::Field(int index) const { return Find<QLineEdit>(Dialog(), GetParam().fields.at(index)); }

QPushButton *DialogTest::Ok() const { return Find<QPushButton>(Dialog(), GetParam().ok); }

QLabel *DialogTest::Alarm() const { return Find<QLabel>(Dialog(), GetParam().alarm); }

QStringList DialogTest::Show(const std::function<void()> &steps)
{
    QDialog *dialog = Dialog();
    WhenModalShown([dialog, steps](QWidget *modal) {
        EXPECT_EQ(modal, dialog);
        // A person acts once the dialog has the keyboard; with a real X server that comes
        // after it shows, and later still under load.
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        steps();
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->done(QDialog::Rejected);
        }
    });
    return GetParam().run();
}

void DialogTest::EnterAll(const QStringList &values) const
{
    for (const QString &value : values) {
        Type(Dialog(), value);
        Press(Dialog(), Qt::Key_Return);
    }
    Press(Dialog(), Qt::Key_Return);
}

QStringList DialogTest::SomeValues() const
{
    return GetParam().fields.size() == 2 ? QStringList{"3800", "3500"} : QStringList{"12,5"};
}

QWidget *Focused() { return QApplication::focusWidget(); }

void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
