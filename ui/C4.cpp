#include "ui/C4.h"

#include "app/Appearance.h"
#include "ui/FieldKeys.h"
#include "app/Guard.h"
#include "ui/Warning.h"

#include "calc/NumericField.h"

#include <QCloseEvent>

namespace {

constexpr QPoint DesignedPosition{156, 180};
constexpr QSize OuterSize{420, 135};
// A caption and nothing else: no system menu, no close box.
constexpr Qt::WindowFlags TitleBarButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

TFormC4::TFormC4(QWidget *parent) : QDialog(parent, TitleBarButtons)
{
    ui.setupUi(this);
    ApplyDesign(this);
    PlaceWindow(this, DesignedPosition, OuterSize);

    connect(ui.FormC4ButtonOK, &QPushButton::clicked, Guarded(this, &TFormC4::FormC4ButtonOKClick));
    RouteFieldKeys(ui.EditC4, this, &TFormC4::EditC4KeyDown, &TFormC4::EditC4KeyPress);
    KeepDialogKeys(this, ui.FormC4ButtonOK);
}

QString TFormC4::GetValue()
{
    exec();
    return ui.EditC4->text();
}

void TFormC4::ClearFields() { ui.EditC4->clear(); }

// Alt+F4 and other close requests would return past the empty test.
void TFormC4::closeEvent(QCloseEvent *event) { event->ignore(); }

void TFormC4::FormC4ButtonOKClick()
{
    if (calc::IsEmptyText(ui.EditC4->text().toStdString())) {
        WarnOfEmptyField(ui.C4LabelAlarm, ui.EditC4);
        return;
    }
    accept();
}

// Enter works as Tab does: on to the OK button.
void TFormC4::EditC4KeyDown(int key)
{
    if (key == VirtualKeyReturn)
        ui.FormC4ButtonOK->setFocus(Qt::TabFocusReason);
}

void TFormC4::EditC4KeyPress(char32_t &key)
{
    if (!calc::IsNumericKey(key))
        key = 0;
}
