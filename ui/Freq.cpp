#include "ui/Freq.h"

#include "app/Appearance.h"
#include "ui/FieldKeys.h"
#include "app/Guard.h"
#include "ui/Warning.h"

#include "calc/NumericField.h"

TextRange TFormFreq::fr;

namespace {

constexpr QPoint DesignedPosition{188, 185};
constexpr QSize OuterSize{544, 129};
constexpr Qt::WindowFlags TitleBarButtons =
    Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

} // namespace

TFormFreq::TFormFreq(QWidget *parent) : QDialog(parent, TitleBarButtons)
{
    ui.setupUi(this);
    ApplyDesign(this);
    PlaceWindow(this, DesignedPosition, OuterSize);

    connect(ui.Button_OK, &QPushButton::clicked, Guarded(this, &TFormFreq::Button_OKClick));
    RouteFieldKeys(ui.Edit_FreqMin, this, &TFormFreq::Edit_FreqMinKeyDown, &TFormFreq::Edit_FreqMinKeyPress);
    RouteFieldKeys(ui.Edit_FreqMax, this, &TFormFreq::Edit_FreqMaxKeyDown, &TFormFreq::Edit_FreqMinKeyPress);
    KeepDialogKeys(this, ui.Button_OK);
}

TextRange &TFormFreq::GetRange()
{
    exec();
    fr.Min = ui.Edit_FreqMin->text();
    fr.Max = ui.Edit_FreqMax->text();
    return fr;
}

void TFormFreq::ClearFields()
{
    ui.Edit_FreqMin->clear();
    ui.Edit_FreqMax->clear();
}

void TFormFreq::Button_OKClick()
{
    for (QLineEdit *field : {ui.Edit_FreqMin, ui.Edit_FreqMax}) {
        if (calc::IsEmptyText(field->text().toStdString())) {
            WarnOfEmptyField(ui.FreqLabelAlarm, field);
            return;
        }
    }
    accept();
}

// Enter works as Tab does: on to the next control, its text selected.
void TFormFreq::Edit_FreqMinKeyDown(int key)
{
    if (key == VirtualKeyReturn)
        ui.Edit_FreqMax->setFocus(Qt::TabFocusReason);
}

void TFormFreq::Edit_FreqMaxKeyDown(int key)
{
    if (key == VirtualKeyReturn)
        ui.Button_OK->setFocus(Qt::TabFocusReason);
}

void TFormFreq::Edit_FreqMinKeyPress(char32_t &key)
{
    if (!calc::IsNumericKey(key))
        key = 0;
}
