#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// What the window manager is told of a top-level window and what it tells of it. Both
// act on the native window Qt has made for the next showing, before it is mapped; where
// there is no such window system, nothing is asked and nothing is known.

// The frame the window manager will put round the window, in native pixels (left, top,
// right, bottom), as it reports it on request. Nothing when no window manager runs, when
// it does not answer in time, or when it has left such a request unanswered before in this
// run: it is not kept waiting for again.
std::optional<QMargins> RequestFrameExtents(QWindow *window);

// Sends the request that RequestFrameExtents then only waits for, so that the window
// manager works on it while the program goes on; a request already sent for the window's
// next showing stays the one.
void AskFrameExtentsAhead(QWindow *window);

// For a window the program has hidden: the request for its next showing is sent once the window
// manager has let it go (withdrawn it), and is answered while the window is hidden.
void AskFrameExtentsOnWithdrawal(QWindow *window);

// A title bar with neither menu nor buttons on a border that moves and resizes: Qt's flags
// can ask for such a bar only by leaving the decorations to the window manager.
void AskForBareTitleBar(QWindow *window);
