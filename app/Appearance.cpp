#include "app/Appearance.h"

#include "app/WindowManager.h"

#include <QEvent>
#include <QProxyStyle>
#include <QtMath>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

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

// Each showing gets a new native window, which the window manager frames anew. Before it
// is mapped the keeper asks the window manager what frame it will get and fits the client
// area to the outer size, so the window appears at its size and does not jump later; a
// size the user gives the window stays while the frame stays the same. The frame goes to
// the designed position, or where the user last moved it, or where the window would not fit the screen's available area,
// just far enough from it to fit, its top-left corner kept in view first.
class ShowingKeeper : public QObject {
public:
    ShowingKeeper(QWidget *window, QPoint position, QSize outerSize)
        : QObject(window), window(window), position(position), outerSize(outerSize)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A spontaneous Show is the window system's (a restore after minimizing), not a new showing.
        if (watched != window || event->spontaneous())
            return false;
        if (event->type() == QEvent::Show && window->windowHandle())
            Prepare(window->windowHandle());
        // A place the user moved the window to is where it shows next time.
        if (event->type() == QEvent::Hide)
            position = window->geometry().topLeft() - QPoint(fittedFrame.left(), fittedFrame.top());
        return false;
    }

private:
    // Qt's flags ask for a caption alone only by leaving the decorations to the window
    // manager, which then adds its menu and buttons; the bar is asked for before the frame
    // is measured, as it decides the frame.
    void Prepare(QWindow *handle)
    {
        if (IsCaptionOnly(window->windowFlags()))
            AskForBareTitleBar(handle);
        Fit(FrameOf(handle));
    }

    static bool IsCaptionOnly(Qt::WindowFlags flags)
    {
        constexpr Qt::WindowFlags Buttons =
            Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        return flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint) && !(flags & Buttons);
    }

    // In device-independent pixels. Where no window manager reports it, the platform's own
    // idea: none for a bare X server, a fixed one for Qt's offscreen windows.
    static QMargins FrameOf(QWindow *handle)
    {
        const std::optional<QMargins> native = RequestFrameExtents(handle);
        if (!native)
            return handle->frameMargins();
        // Rounded up where the device pixels do not divide evenly: a window that must fit
        // the screen may come out a pixel smaller, never larger.
        const qreal ratio = handle->devicePixelRatio();
        const auto scaled = [ratio](int pixels) { return qCeil(pixels / ratio); };
        return {scaled(native->left()), scaled(native->top()), scaled(native->right()), scaled(native->bottom())};
    }

    void Fit(QMargins frame)
    {
        QSize client = window->size();
        if (frame != fittedFrame) {
            fittedFrame = frame;
            client = outerSize.shrunkBy(frame);
        }
        const QPoint topLeft =
            PositionInside(QRect(position, client.grownBy(frame)), window->screen()->availableGeometry());
        // Given as the client area's own place, which the window manager keeps as it is:
        // Qt would otherwise place the client where the frame belongs once it resizes.
        window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), client));
    }

    static QPoint PositionInside(QRect outer, QRect available)
    {
        const auto within = [](int start, int length, int first, int end) {
            return std::max(std::min(start, end - length), first);
        };
        return {within(outer.left(), outer.width(), available.left(), available.left() + available.width()),
                within(outer.top(), outer.height(), available.top(), available.top() + available.height())};
    }

    QWidget *window;
    QPoint position;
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
    window->installEventFilter(new ShowingKeeper(window, position, outerSize));
}
