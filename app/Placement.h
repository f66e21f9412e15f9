#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;
class QWindow;

// Where the program's top-level windows go on the screen, frame included: one source of
// frames and one rule for keeping a window inside the screen's available area, for every
// window, box and dialog.

// The frame the window system puts round a window on its next showing, in device-independent
// pixels: as the window manager reports it before the window maps. A report that cannot be a
// frame (negative, or wider than a quarter of the screen) counts as none; without one, the
// platform's own idea (none for a bare X server, a fixed one for Qt's offscreen windows).
// On Wayland, where Qt draws the title bar round the client area, none.
QMargins FrameOf(QWindow *window);

// The same for one showing of a top-level widget, asked once: every step that places or sizes
// the window in that showing, before it or while it lasts, gets the one answer; the next showing
// asks again. None before the widget has its native window.
QMargins ShowingFrameOf(QWidget *window);

// Where an outer rectangle starts once moved only as far as it takes to lie inside the
// available area; where it is larger, its top-left corner is kept in view.
QPoint FitInside(QRect outer, QRect available);

// How far a designed window's controls reach: the furthest right and bottom edges of its children.
QSize ControlsExtent(const QWidget *window);

// The outer size of a designed window under a frame: as designed where the client area it
// leaves holds the controls with ControlsMargin to spare on the right and at the bottom;
// otherwise grown by the missing pixels in the direction that is short.
inline constexpr int ControlsMargin = 5;
QSize OuterSizeUnder(QSize designedOuter, QMargins frame, QSize controlsExtent);

// Puts the window's frame at a screen position with an outer size (see OuterSizeUnder) on
// every showing, moved only as far as it takes to lie inside the screen's available area;
// where the user moves or resizes it, that stays for the next showing. A window whose flags
// ask for a caption alone gets a title bar without menu or buttons.
void PlaceWindow(QWidget *window, QPoint position, QSize outerSize);

// For a window about to be shown (the program's first, as soon as it starts): its native window
// made now, and its frame asked of the window manager, which answers while the window's controls
// and the other windows are made or filled. Its flags are set before: setting them again would
// make another native window.
void AskFrameAhead(QWidget *window);

// The frame's rectangle PlaceWindow was given for the window; nothing for any other window.
std::optional<QRect> DesignedFrame(const QWidget *window);

// On its first showing the window goes beside the frame of the window it is opened from (the
// active one): to its right where the available area has room, else below it, else where it
// covers the least of it. Later showings find it where the user left it. Its size is its own.
void PlaceBesideOnFirstShowing(QWidget *window);

// A shown window that Qt has placed (a message box) moved, frame included, inside its
// screen's available area.
void KeepInsideScreen(QWidget *window, QMargins frame);
