#include "app/Appearance.h"

#include "print/FontFamily.h"

#include <QProxyStyle>
#include <QStringList>
#include <QWidget>

namespace {

class ApplicationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return ToolTipDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The layout's pixels are measured for Liberation Sans (the package depends on it), asked for
// by name alone: a face installed as "MS Sans Serif", or one a user prefers for sans-serif,
// may be wider and clip the labels.
QFont DesignFont(int pixelSize)
{
    QFont font(QString::fromUtf8(print::FontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

QStyle *CreateApplicationStyle() { return new ApplicationStyle; }

void ApplyDesign(QWidget *window)
{
    window->setFont(DesignFont(WindowFontPixels));
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QVariant pixelSize = control->property("pixelSize");
        if (pixelSize.isValid()) {
            QFont font = control->font();
            font.setPixelSize(pixelSize.toInt());
            control->setFont(font);
        }
        if (!control->toolTip().isEmpty())
            control->setToolTipDuration(ToolTipDurationMs);
    }
}
