#include "app/Placement.h"

#include "app/WindowManager.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace {

constexpr const char *DesignedFrameProperty = "designedFrame";
constexpr Qt::WindowFlags TitleBarButtons =
    Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// Qt's flags ask for a caption alone only by leaving the decorations to the window manager,
// which then adds its menu and buttons.
bool IsCaptionOnly(Qt::WindowFlags flags)
{
    return flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint) && !(flags & TitleBarButtons);
}

bool IsPlausible(QMargins frame, QSize screen)
{
    const auto within = [](int side, int length) { return side >= 0 && side <= length / 4; };
    return within(frame.left(), screen.width()) && within(frame.right(), screen.width())
           && within(frame.top(), screen.height()) && within(frame.bottom(), screen.height());
}

QRect OuterOf(const QWidget *window, QMargins frame) { return window->geometry().marginsAdded(frame); }

// Given as the client area's own place, which the window manager keeps as it is: Qt would
// otherwise place the client where the frame belongs once it resizes. Marked as placed, or
// Qt would leave the place to the window manager (QDialog clears the mark when it centres).
void SetOuter(QWidget *window, QMargins frame, QRect outer)
{
    window->setGeometry(outer.marginsRemoved(frame));
    window->setAttribute(Qt::WA_Moved);
}

QRect AvailableTo(const QWidget *window) { return window->screen()->availableGeometry(); }

// The window manager's answer for one showing of a window, from its first question, before or
// during the showing, until the window hides: each question is a round trip that may wait.
class ShowingFrame : public QObject {
public:
    explicit ShowingFrame(QWidget *window) : QObject(window), window(window) { window->installEventFilter(this); }

    QMargins Frame()
    {
        if (!frame) {
            // The bar is asked for before the frame is measured, as it decides the frame.
            if (IsCaptionOnly(window->windowFlags()))
                AskForBareTitleBar(window->windowHandle());
            frame = FrameOf(window->windowHandle());
        }
        return *frame;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A spontaneous Hide is the window system's (minimizing): the showing goes on.
        if (watched == window && event->type() == QEvent::Hide && !event->spontaneous() && frame) {
            frame.reset();
            AskFrameExtentsOnWithdrawal(window->windowHandle());
        }
        return false;
    }

private:
    QWidget *window;
    std::optional<QMargins> frame;
};

// The window manager frames a window anew on each showing; before the window is mapped its
// frame is asked for and the window placed for it, so that it appears at its place and size
// and does not jump later. Where the user left it is where the next showing puts it.
class ShowingKeeper : public QObject {
public:
    explicit ShowingKeeper(QWidget *window) : QObject(window), window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A spontaneous Show is the window system's (a restore after minimizing), not a new showing.
        if (watched != window || event->spontaneous())
            return false;
        if (event->type() == QEvent::Show && window->windowHandle()) {
            frame = ShowingFrameOf(window);
            Place();
            shown = true;
        }
        if (event->type() == QEvent::Hide && shown)
            left = OuterOf(window, frame).topLeft();
        return false;
    }

protected:
    virtual void Place() = 0;

    QWidget *window;
    QMargins frame;
    std::optional<QPoint> left;
    bool shown = false;
};

class DesignedPlaceKeeper : public ShowingKeeper {
public:
    DesignedPlaceKeeper(QWidget *window, QPoint position, QSize outerSize)
        : ShowingKeeper(window), designed(position, outerSize)
    {}

private:
    // A size the user gives the window stays while the frame stays the same.
    void Place() override
    {
        QSize client = window->size();
        if (!fitted || frame != *fitted) {
            fitted = frame;
            client = OuterSizeUnder(designed.size(), frame, ControlsExtent(window)).shrunkBy(frame);
        }
        const QRect outer(left.value_or(designed.topLeft()), client.grownBy(frame));
        SetOuter(window, frame, QRect(FitInside(outer, AvailableTo(window)), outer.size()));
    }

    QRect designed;
    std::optional<QMargins> fitted;
};

// Right of the anchor or below it, the first that covers none of it; otherwise, of those and
// the places left of it and above it, the one that covers least.
QPoint BesidePosition(QSize outer, QRect anchor, QRect available)
{
    const QPoint sides[] = {
        {anchor.right() + 1, anchor.top()},
        {anchor.left(), anchor.bottom() + 1},
        {anchor.left() - outer.width(), anchor.top()},
        {anchor.left(), anchor.top() - outer.height()},
    };
    constexpr std::size_t Preferred = 2;
    QPoint best;
    qint64 leastCovered = -1;
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        const QRect placed(FitInside(QRect(sides[i], outer), available), outer);
        const QRect covered = placed.intersected(anchor);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (area == 0 && i < Preferred)
            return placed.topLeft();
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = placed.topLeft();
        }
    }
    return best;
}

class BesideKeeper : public ShowingKeeper {
public:
    using ShowingKeeper::ShowingKeeper;

private:
    void Place() override
    {
        const QSize outer = window->size().grownBy(frame);
        const QRect available = AvailableTo(window);
        QPoint start = OuterOf(window, frame).topLeft();
        if (left)
            start = *left;
        else if (const QWidget *anchor = QApplication::activeWindow(); anchor && anchor != window)
            start = BesidePosition(outer, anchor->frameGeometry(), available);
        SetOuter(window, frame, QRect(FitInside(QRect(start, outer), available), outer));
    }
};

} // namespace

QMargins FrameOf(QWindow *window)
{
    // A Wayland client draws its own title bar round the client area and cannot place itself:
    // the client keeps the designed size.
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        return {};
    const std::optional<QMargins> native = RequestFrameExtents(window);
    if (!native)
        return window->frameMargins();
    const qreal ratio = window->devicePixelRatio();
    if (!IsPlausible(*native, window->screen()->geometry().size() * ratio))
        return {};
    // Rounded up where the device pixels do not divide evenly: a window that must fit
    // the screen may come out a pixel smaller, never larger.
    const auto scaled = [ratio](int pixels) { return qCeil(pixels / ratio); };
    return {scaled(native->left()), scaled(native->top()), scaled(native->right()), scaled(native->bottom())};
}

QMargins ShowingFrameOf(QWidget *window)
{
    if (!window->windowHandle())
        return {};
    for (QObject *child : window->children())
        if (auto *known = dynamic_cast<ShowingFrame *>(child))
            return known->Frame();
    return (new ShowingFrame(window))->Frame();
}

QPoint FitInside(QRect outer, QRect available)
{
    const auto within = [](int start, int length, int first, int end) {
        return std::max(std::min(start, end - length), first);
    };
    return {within(outer.left(), outer.width(), available.left(), available.left() + available.width()),
            within(outer.top(), outer.height(), available.top(), available.top() + available.height())};
}

QSize ControlsExtent(const QWidget *window)
{
    QSize extent;
    for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const QRect place = control->geometry();
        extent = extent.expandedTo(QSize(place.x() + place.width(), place.y() + place.height()));
    }
    return extent;
}

QSize OuterSizeUnder(QSize designedOuter, QMargins frame, QSize controlsExtent)
{
    const QSize needed = (controlsExtent + QSize(ControlsMargin, ControlsMargin)).grownBy(frame);
    return designedOuter.expandedTo(needed);
}

void PlaceWindow(QWidget *window, QPoint position, QSize outerSize)
{
    window->move(position);
    window->resize(outerSize);
    window->installEventFilter(new DesignedPlaceKeeper(window, position, outerSize));
    window->setProperty(DesignedFrameProperty, QRect(position, outerSize));
}

void AskFrameAhead(QWidget *window)
{
    window->winId();
    if (IsCaptionOnly(window->windowFlags()))
        AskForBareTitleBar(window->windowHandle());
    AskFrameExtentsAhead(window->windowHandle());
}

std::optional<QRect> DesignedFrame(const QWidget *window)
{
    const QVariant designed = window->property(DesignedFrameProperty);
    return designed.isValid() ? std::optional(designed.toRect()) : std::nullopt;
}

void PlaceBesideOnFirstShowing(QWidget *window) { window->installEventFilter(new BesideKeeper(window)); }

void KeepInsideScreen(QWidget *window, QMargins frame)
{
    const QRect outer = OuterOf(window, frame);
    SetOuter(window, frame, QRect(FitInside(outer, AvailableTo(window)), outer.size()));
}
