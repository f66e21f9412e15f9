#include "ui/Capa.h"

#include "ui/FieldKeys.h"
#include "ui/InputDialog.h"

TextRange TCVar::cap;

namespace {

constexpr QPoint DesignedPosition{181, 187};
constexpr QSize OuterSize{552, 129};
constexpr Qt::WindowFlags TitleBarButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

TCVar::TCVar(QWidget *parent) : QDialog(parent, TitleBarButtons)
{
    ui.setupUi(this);
    SetUpInputDialog(this, DesignedPosition, OuterSize, ui.CVar_ButtonOK, &TCVar::CVar_ButtonOKClick);
    RouteFieldKeys(ui.CVar_EditCMin, this, &TCVar::CVar_EditCMinKeyDown, &TCVar::CVar_EditCMinKeyPress);
    RouteFieldKeys(ui.CVar_EditCMax, this, &TCVar::CVar_EditCMaxKeyDown, &TCVar::CVar_EditCMinKeyPress);
}

TextRange &TCVar::GetRange()
{
    exec();
    cap = {ui.CVar_EditCMin->text(), ui.CVar_EditCMax->text()};
    return cap;
}

void TCVar::ClearFields() { ClearFieldTexts({ui.CVar_EditCMin, ui.CVar_EditCMax}); }

void TCVar::CVar_ButtonOKClick()
{
    if (NoFieldEmpty(ui.CVarLabelAlarm, {ui.CVar_EditCMin, ui.CVar_EditCMax}))
        accept();
}

void TCVar::CVar_EditCMinKeyDown(int key) { MoveOnAtEnter(key, ui.CVar_EditCMax); }

void TCVar::CVar_EditCMaxKeyDown(int key) { MoveOnAtEnter(key, ui.CVar_ButtonOK); }

void TCVar::CVar_EditCMinKeyPress(char32_t &key) { FilterNumericKey(key); }
