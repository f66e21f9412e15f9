#include "ui/dialogs/Freq.h"

#include "ui/dialogs/InputDialog.h"
#include "ui_Freq.h"

TextRange TFormFreq::fr;

TFormFreq::TFormFreq(QWidget *parent) : BuiltOnFirstShowing(parent, CaptionWithSystemMenu | Qt::WindowMinMaxButtonsHint)
{}

TFormFreq::~TFormFreq() = default;

void TFormFreq::SetUp()
{
    SetUpInputDialog(
        this, {.position = {188, 185}, .outerSize = {544, 129}}, ui->Button_OK, &TFormFreq::Button_OKClick,
        &TFormFreq::Edit_FreqMinKeyPress,
        {{ui->Edit_FreqMin, &TFormFreq::Edit_FreqMinKeyDown}, {ui->Edit_FreqMax, &TFormFreq::Edit_FreqMaxKeyDown}});
}

TextRange &TFormFreq::GetRange()
{
    const Ui::TFormFreq &controls = Controls();
    return fr = ShowForRange(this, controls.Edit_FreqMin, controls.Edit_FreqMax);
}

// Fields never made are empty already.
void TFormFreq::ClearFields()
{
    if (ui)
        ClearFieldTexts({ui->Edit_FreqMin, ui->Edit_FreqMax});
}

void TFormFreq::Button_OKClick() { AcceptUnlessEmpty(this, ui->FreqLabelAlarm, {ui->Edit_FreqMin, ui->Edit_FreqMax}); }

void TFormFreq::Edit_FreqMinKeyDown(int key) { MoveOnAtEnter(key, ui->Edit_FreqMax); }

void TFormFreq::Edit_FreqMaxKeyDown(int key) { MoveOnAtEnter(key, ui->Button_OK); }

void TFormFreq::Edit_FreqMinKeyPress(char32_t &key) { FilterNumericKey(key); }
