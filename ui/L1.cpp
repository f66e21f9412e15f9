#include "ui/L1.h"

#include "app/Appearance.h"
#include "ui/FieldKeys.h"
#include "app/Guard.h"
#include "ui/Warning.h"

#include "calc/NumericField.h"

namespace {

constexpr QPoint DesignedPosition{184, 190};
constexpr QSize OuterSize{391, 126};
constexpr Qt::WindowFlags TitleBarButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

TFormL1::TFormL1(QWidget *parent) : QDialog(parent, TitleBarButtons)
{
    ui.setupUi(this);
    ApplyDesign(this);
    PlaceWindow(this, DesignedPosition, OuterSize);

    connect(ui.L1_ButtonOK, &QPushButton::clicked, Guarded(this, &TFormL1::L1_ButtonOKClick));
    RouteFieldKeys(ui.L1_Edit, this, &TFormL1::L1_EditKeyDown, &TFormL1::L1_EditKeyPress);
    KeepDialogKeys(this, ui.L1_ButtonOK);
}

QString TFormL1::GetValue()
{
    exec();
    return ui.L1_Edit->text();
}

void TFormL1::ClearFields() { ui.L1_Edit->clear(); }

void TFormL1::L1_ButtonOKClick()
{
    if (calc::IsEmptyText(ui.L1_Edit->text().toStdString())) {
        WarnOfEmptyField(ui.FormL1LabelAlarm, ui.L1_Edit);
        return;
    }
    accept();
}

// Enter works as Tab does: on to the OK button.
void TFormL1::L1_EditKeyDown(int key)
{
    if (key == VirtualKeyReturn)
        ui.L1_ButtonOK->setFocus(Qt::TabFocusReason);
}

void TFormL1::L1_EditKeyPress(char32_t &key)
{
    if (!calc::IsNumericKey(key))
        key = 0;
}
