#include "ui/dialogs/Capa.h"

#include "ui/dialogs/InputDialog.h"
#include "ui_Capa.h"

TextRange TCVar::cap;

TCVar::TCVar(QWidget *parent) : BuiltOnFirstShowing(parent, CaptionWithSystemMenu) {}

TCVar::~TCVar() = default;

void TCVar::SetUp()
{
    SetUpInputDialog(
        this, {.position = {181, 187}, .outerSize = {552, 129}}, ui->CVar_ButtonOK, &TCVar::CVar_ButtonOKClick,
        &TCVar::CVar_EditCMinKeyPress,
        {{ui->CVar_EditCMin, &TCVar::CVar_EditCMinKeyDown}, {ui->CVar_EditCMax, &TCVar::CVar_EditCMaxKeyDown}});
}

TextRange &TCVar::GetRange()
{
    const Ui::TCVar &controls = Controls();
    return cap = ShowForRange(this, controls.CVar_EditCMin, controls.CVar_EditCMax);
}

// Fields never made are empty already.
void TCVar::ClearFields()
{
    if (ui)
        ClearFieldTexts({ui->CVar_EditCMin, ui->CVar_EditCMax});
}

void TCVar::CVar_ButtonOKClick()
{
    AcceptUnlessEmpty(this, ui->CVarLabelAlarm, {ui->CVar_EditCMin, ui->CVar_EditCMax});
}

void TCVar::CVar_EditCMinKeyDown(int key) { MoveOnAtEnter(key, ui->CVar_EditCMax); }

void TCVar::CVar_EditCMaxKeyDown(int key) { MoveOnAtEnter(key, ui->CVar_ButtonOK); }

void TCVar::CVar_EditCMinKeyPress(char32_t &key) { FilterNumericKey(key); }
