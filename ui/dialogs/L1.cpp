#include "ui/dialogs/L1.h"

#include "ui/dialogs/InputDialog.h"
#include "ui_L1.h"

TFormL1::TFormL1(QWidget *parent) : BuiltOnFirstShowing(parent, CaptionWithSystemMenu) {}

TFormL1::~TFormL1() = default;

void TFormL1::SetUp()
{
    SetUpInputDialog(this, {.position = {184, 190}, .outerSize = {391, 126}}, ui->L1_ButtonOK,
                     &TFormL1::L1_ButtonOKClick, &TFormL1::L1_EditKeyPress, {{ui->L1_Edit, &TFormL1::L1_EditKeyDown}});
}

QString TFormL1::GetValue() { return ShowForValue(this, Controls().L1_Edit); }

// A field never made is empty already.
void TFormL1::ClearFields()
{
    if (ui)
        ClearFieldTexts({ui->L1_Edit});
}

void TFormL1::L1_ButtonOKClick() { AcceptUnlessEmpty(this, ui->FormL1LabelAlarm, {ui->L1_Edit}); }

void TFormL1::L1_EditKeyDown(int key) { MoveOnAtEnter(key, ui->L1_ButtonOK); }

void TFormL1::L1_EditKeyPress(char32_t &key) { FilterNumericKey(key); }
