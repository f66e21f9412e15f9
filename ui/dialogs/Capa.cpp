#include "ui/dialogs/Capa.h"

#include "ui/dialogs/InputDialog.h"

TextRange TCVar::cap;

TCVar::TCVar(QWidget *parent) : QDialog(parent, CaptionWithSystemMenu)
{
    ui.setupUi(this);
    SetUpInputDialog(this, {.position = {181, 187}, .outerSize = {552, 129}}, ui.CVar_ButtonOK,
                     &TCVar::CVar_ButtonOKClick, &TCVar::CVar_EditCMinKeyPress,
                     {{ui.CVar_EditCMin, &TCVar::CVar_EditCMinKeyDown},
                      {ui.CVar_EditCMax, &TCVar::CVar_EditCMaxKeyDown}});
}

TextRange &TCVar::GetRange() { return cap = ShowForRange(this, ui.CVar_EditCMin, ui.CVar_EditCMax); }

void TCVar::ClearFields() { ClearFieldTexts({ui.CVar_EditCMin, ui.CVar_EditCMax}); }

void TCVar::CVar_ButtonOKClick() { AcceptUnlessEmpty(this, ui.CVarLabelAlarm, {ui.CVar_EditCMin, ui.CVar_EditCMax}); }

void TCVar::CVar_EditCMinKeyDown(int key) { MoveOnAtEnter(key, ui.CVar_EditCMax); }

void TCVar::CVar_EditCMaxKeyDown(int key) { MoveOnAtEnter(key, ui.CVar_ButtonOK); }

void TCVar::CVar_EditCMinKeyPress(char32_t &key) { FilterNumericKey(key); }
