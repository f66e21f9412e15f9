#include "ui/Capa.h"

#include "app/Appearance.h"
#include "ui/FieldKeys.h"
#include "app/Guard.h"
#include "ui/Warning.h"

#include "calc/NumericField.h"

TextRange TCVar::cap;

namespace {

constexpr QPoint DesignedPosition{181, 187};
constexpr QSize OuterSize{552, 129};
constexpr Qt::WindowFlags TitleBarButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

TCVar::TCVar(QWidget *parent) : QDialog(parent, TitleBarButtons)
{
    ui.setupUi(this);
    ApplyDesign(this);
    PlaceWindow(this, DesignedPosition, OuterSize);

    connect(ui.CVar_ButtonOK, &QPushButton::clicked, Guarded(this, &TCVar::CVar_ButtonOKClick));
    RouteFieldKeys(ui.CVar_EditCMin, this, &TCVar::CVar_EditCMinKeyDown, &TCVar::CVar_EditCMinKeyPress);
    RouteFieldKeys(ui.CVar_EditCMax, this, &TCVar::CVar_EditCMaxKeyDown, &TCVar::CVar_EditCMinKeyPress);
    KeepDialogKeys(this, ui.CVar_ButtonOK);
}

TextRange &TCVar::GetRange()
{
    exec();
    cap.Min = ui.CVar_EditCMin->text();
    cap.Max = ui.CVar_EditCMax->text();
    return cap;
}

void TCVar::ClearFields()
{
    ui.CVar_EditCMin->clear();
    ui.CVar_EditCMax->clear();
}

void TCVar::CVar_ButtonOKClick()
{
    for (QLineEdit *field : {ui.CVar_EditCMin, ui.CVar_EditCMax}) {
        if (calc::IsEmptyText(field->text().toStdString())) {
            WarnOfEmptyField(ui.CVarLabelAlarm, field);
            return;
        }
    }
    accept();
}

// Enter works as Tab does: on to the next control, its text selected.
void TCVar::CVar_EditCMinKeyDown(int key)
{
    if (key == VirtualKeyReturn)
        ui.CVar_EditCMax->setFocus(Qt::TabFocusReason);
}

void TCVar::CVar_EditCMaxKeyDown(int key)
{
    if (key == VirtualKeyReturn)
        ui.CVar_ButtonOK->setFocus(Qt::TabFocusReason);
}

void TCVar::CVar_EditCMinKeyPress(char32_t &key)
{
    if (!calc::IsNumericKey(key))
        key = 0;
}
