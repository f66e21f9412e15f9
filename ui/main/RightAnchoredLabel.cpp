#include "ui/main/RightAnchoredLabel.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// Texts up to this length are measured whole. Of a longer one (a paste may have millions of
// characters) only the end is measured: when that alone reaches past the window's left edge,
// the label ends at that edge, where the window would clip it anyway, and shows the same.
constexpr qsizetype MeasuredWhole = 1000;

int WidthFor(const QLabel *label, const QString &text, int right)
{
    if (text.size() > MeasuredWhole) {
        const int endWidth = label->fontMetrics().horizontalAdvance(text.right(MeasuredWhole));
        if (endWidth >= right)
            return right;
    }
    return label->sizeHint().width();
}

} // namespace

void SetRightAnchoredText(QLabel *label, const QString &text)
{
    const int right = label->x() + label->width();
    label->setText(text);
    const int width = WidthFor(label, text, right);
    label->setGeometry(right - width, label->y(), width, label->height());
    // The accessible name says what the label shows; a screen reader finds the text in the description.
    label->setAccessibleDescription(text);
}
