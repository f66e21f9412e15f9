#include "app/Appearance.h"

#include <QEvent>
#include <QProxyStyle>
#include <QStringList>
#include <QWidget>
#include <QWindow>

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

// The frame's size is known only once the window system has framed the window, so the
// client area is fitted to the outer size when a shown window's frame first differs from
// the one fitted for; a size the user gives the window afterwards stays.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *window, QSize outerSize) : QObject(window), window(window), outerSize(outerSize) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Show && window->windowHandle()) {
            const QMargins frame = window->windowHandle()->frameMargins();
            if (frame != fittedFrame) {
                fittedFrame = frame;
                window->resize(outerSize.shrunkBy(frame));
            }
        }
        return false;
    }

private:
    QWidget *window;
    QSize outerSize;
    QMargins fittedFrame;
};

} // namespace

// The layout's pixels are measured for Liberation Sans (the package depends on it), asked for
// by name alone: a face installed as "MS Sans Serif", or one a user prefers for sans-serif,
// may be wider and clip the labels.
QFont DesignFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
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

void PlaceWindow(QWidget *window, QPoint position, QSize outerSize)
{
    window->move(position);
    window->resize(outerSize);
    window->installEventFilter(new OuterSizeKeeper(window, outerSize));
}
