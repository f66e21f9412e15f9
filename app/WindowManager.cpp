#include "app/WindowManager.h"

#if TUNER_X11

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The window manager answers a frame request within milliseconds; one that does not
// answer at all must not hold up the showing for long.
constexpr std::chrono::milliseconds FrameAnswerTimeout{500};
constexpr std::chrono::milliseconds FramePollInterval{2};

constexpr std::uint32_t MotifFunctionsGiven = 1 << 0;
constexpr std::uint32_t MotifDecorationsGiven = 1 << 1;
constexpr std::uint32_t MotifFunctionResize = 1 << 1;
constexpr std::uint32_t MotifFunctionMove = 1 << 2;
constexpr std::uint32_t MotifDecorationBorder = 1 << 1;
constexpr std::uint32_t MotifDecorationResizeHandles = 1 << 2;
constexpr std::uint32_t MotifDecorationTitle = 1 << 3;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t *Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> Property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                                    xcb_atom_t type)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, false, window, name, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager runs when the root names a check window that names itself; a
// check window left behind by one that has gone names nothing.
bool WindowManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto named = Property(connection, root, check, XCB_ATOM_WINDOW);
    if (named.size() != 1 || Property(connection, named[0], check, XCB_ATOM_WINDOW) != named)
        return false;
    const auto supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

} // namespace

std::optional<QMargins> RequestFrameExtents(QWindow *window)
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return std::nullopt;
    const auto native = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, native);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !WindowManagerSupports(connection, root, request))
        return std::nullopt;

    // Cleared first, so what is read below is the answer to this request.
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    xcb_delete_property(connection, native, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + FrameAnswerTimeout;
    do {
        const auto answer = Property(connection, native, extents, XCB_ATOM_CARDINAL);
        if (answer.size() == 4) // left, right, top, bottom
            return QMargins(int(answer[0]), int(answer[2]), int(answer[1]), int(answer[3]));
        std::this_thread::sleep_for(FramePollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

void AskForBareTitleBar(QWindow *window)
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return;
    const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
    // flags, functions, decorations, input mode, status
    const std::uint32_t values[] = {MotifFunctionsGiven | MotifDecorationsGiven, MotifFunctionMove | MotifFunctionResize,
                                    MotifDecorationBorder | MotifDecorationResizeHandles | MotifDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints, hints,
                        32, std::size(values), values);
    xcb_flush(connection);
}

#else

std::optional<QMargins> RequestFrameExtents(QWindow *) { return std::nullopt; }

void AskForBareTitleBar(QWindow *) {}

#endif
