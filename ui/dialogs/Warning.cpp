#include "ui/dialogs/Warning.h"

#include <QAccessible>
#include <QLabel>

void WarnOfEmptyField(QLabel *warning, QWidget *field)
{
    warning->show();
    field->setFocus();
    QAccessibleEvent alert(warning, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
