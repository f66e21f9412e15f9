#include "ui/dialogs/C4.h"

#include "ui/dialogs/InputDialog.h"
#include "ui_C4.h"

#include <QCloseEvent>

namespace {

constexpr QPoint DesignedPosition{156, 180};
constexpr QSize OuterSize{420, 135};
// A caption and nothing else: no system menu, no close box (PlaceWindow asks the window
// manager for such a bar, as these flags alone cannot).
constexpr Qt::WindowFlags TitleBarButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

TFormC4::TFormC4(QWidget *parent) : BuiltOnFirstShowing(parent, TitleBarButtons) {}

TFormC4::~TFormC4() = default;

void TFormC4::SetUp()
{
    SetUpInputDialog(this, {DesignedPosition, OuterSize}, ui->FormC4ButtonOK, &TFormC4::FormC4ButtonOKClick,
                     &TFormC4::EditC4KeyPress, {{ui->EditC4, &TFormC4::EditC4KeyDown}});
}

QString TFormC4::GetValue() { return ShowForValue(this, Controls().EditC4); }

// A field never made is empty already.
void TFormC4::ClearFields()
{
    if (ui)
        ClearFieldTexts({ui->EditC4});
}

// Alt+F4 and other close requests would return past the empty test.
void TFormC4::closeEvent(QCloseEvent *event) { event->ignore(); }

void TFormC4::FormC4ButtonOKClick() { AcceptUnlessEmpty(this, ui->C4LabelAlarm, {ui->EditC4}); }

void TFormC4::EditC4KeyDown(int key) { MoveOnAtEnter(key, ui->FormC4ButtonOK); }

void TFormC4::EditC4KeyPress(char32_t &key) { FilterNumericKey(key); }
