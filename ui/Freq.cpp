#include "ui/Freq.h"

#include "ui/FieldKeys.h"
#include "ui/InputDialog.h"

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
    SetUpInputDialog(this, DesignedPosition, OuterSize, ui.Button_OK, &TFormFreq::Button_OKClick);
    RouteFieldKeys(ui.Edit_FreqMin, this, &TFormFreq::Edit_FreqMinKeyDown, &TFormFreq::Edit_FreqMinKeyPress);
    RouteFieldKeys(ui.Edit_FreqMax, this, &TFormFreq::Edit_FreqMaxKeyDown, &TFormFreq::Edit_FreqMinKeyPress);
}

TextRange &TFormFreq::GetRange()
{
    exec();
    fr = {ui.Edit_FreqMin->text(), ui.Edit_FreqMax->text()};
    return fr;
}

void TFormFreq::ClearFields() { ClearFieldTexts({ui.Edit_FreqMin, ui.Edit_FreqMax}); }

void TFormFreq::Button_OKClick()
{
    if (NoFieldEmpty(ui.FreqLabelAlarm, {ui.Edit_FreqMin, ui.Edit_FreqMax}))
        accept();
}

void TFormFreq::Edit_FreqMinKeyDown(int key) { MoveOnAtEnter(key, ui.Edit_FreqMax); }

void TFormFreq::Edit_FreqMaxKeyDown(int key) { MoveOnAtEnter(key, ui.Button_OK); }

void TFormFreq::Edit_FreqMinKeyPress(char32_t &key) { FilterNumericKey(key); }
