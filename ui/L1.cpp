#include "ui/L1.h"

#include "ui/FieldKeys.h"
#include "ui/InputDialog.h"

namespace {

constexpr QPoint DesignedPosition{184, 190};
constexpr QSize OuterSize{391, 126};
constexpr Qt::WindowFlags TitleBarButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

TFormL1::TFormL1(QWidget *parent) : QDialog(parent, TitleBarButtons)
{
    ui.setupUi(this);
    SetUpInputDialog(this, DesignedPosition, OuterSize, ui.L1_ButtonOK, &TFormL1::L1_ButtonOKClick);
    RouteFieldKeys(ui.L1_Edit, this, &TFormL1::L1_EditKeyDown, &TFormL1::L1_EditKeyPress);
}

QString TFormL1::GetValue()
{
    exec();
    return ui.L1_Edit->text();
}

void TFormL1::ClearFields() { ClearFieldTexts({ui.L1_Edit}); }

void TFormL1::L1_ButtonOKClick()
{
    if (NoFieldEmpty(ui.FormL1LabelAlarm, {ui.L1_Edit}))
        accept();
}

void TFormL1::L1_EditKeyDown(int key) { MoveOnAtEnter(key, ui.L1_ButtonOK); }

void TFormL1::L1_EditKeyPress(char32_t &key) { FilterNumericKey(key); }
