#include "ui/RightAnchoredLabel.h"

#include <QLabel>

void SetRightAnchoredText(QLabel *label, const QString &text)
{
    const int right = label->x() + label->width();
    label->setText(text);
    const int width = label->sizeHint().width();
    label->setGeometry(right - width, label->y(), width, label->height());
    // The accessible name says what the label shows; a screen reader finds the text in the description.
    label->setAccessibleDescription(text);
}
