#include "app/WindowManager.h"

#if TUNER_X11

#include "app/XServer.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The window manager answers a frame request within milliseconds; one that does not
// answer at all must not hold up the showing for long.
constexpr std::chrono::milliseconds FrameAnswerTimeout{500};

constexpr std::uint32_t MotifFunctionsGiven = 1 << 0;
constexpr std::uint32_t MotifDecorationsGiven = 1 << 1;
constexpr std::uint32_t MotifFunctionResize = 1 << 1;
constexpr std::uint32_t MotifFunctionMove = 1 << 2;
constexpr std::uint32_t MotifDecorationBorder = 1 << 1;
constexpr std::uint32_t MotifDecorationResizeHandles = 1 << 2;
constexpr std::uint32_t MotifDecorationTitle = 1 << 3;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Owned(Reply *reply)
{
    return {reply, &std::free};
}

xcb_connection_t *QtConnection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Atoms are the server's, the same on every connection; asked for once, all together.
struct Atoms {
    xcb_atom_t check = XCB_ATOM_NONE, supported = XCB_ATOM_NONE, request = XCB_ATOM_NONE, extents = XCB_ATOM_NONE,
               motifHints = XCB_ATOM_NONE, state = XCB_ATOM_NONE;
};

const Atoms &AtomsOf(xcb_connection_t *connection)
{
    static const Atoms atoms = [connection] {
        const char *names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",  "_NET_REQUEST_FRAME_EXTENTS",
                               "_NET_FRAME_EXTENTS",       "_MOTIF_WM_HINTS", "WM_STATE"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(connection, false, std::strlen(names[i]), names[i]);
        xcb_atom_t found[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const auto reply = Owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
            found[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        return Atoms{found[0], found[1], found[2], found[3], found[4], found[5]};
    }();
    return atoms;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type)
{
    return xcb_get_property(connection, false, window, name, type, 0, 1024);
}

std::vector<std::uint32_t> PropertyOf(xcb_connection_t *connection, xcb_get_property_cookie_t cookie, xcb_atom_t type)
{
    const auto reply = Owned(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The window manager that runs, named by its check window, where it offers the frame
// request: the root names a check window that names itself; one left behind by a window
// manager that has gone names nothing.
xcb_window_t FrameAnswerer(xcb_connection_t *connection, xcb_window_t root, const Atoms &atoms)
{
    const auto checkCookie = AskProperty(connection, root, atoms.check, XCB_ATOM_WINDOW);
    const auto supportedCookie = AskProperty(connection, root, atoms.supported, XCB_ATOM_ATOM);
    const auto named = PropertyOf(connection, checkCookie, XCB_ATOM_WINDOW);
    const auto supported = PropertyOf(connection, supportedCookie, XCB_ATOM_ATOM);
    if (named.size() != 1
        || PropertyOf(connection, AskProperty(connection, named[0], atoms.check, XCB_ATOM_WINDOW), XCB_ATOM_WINDOW)
               != named)
        return XCB_WINDOW_NONE;
    return std::find(supported.begin(), supported.end(), atoms.request) != supported.end()
               ? named[0]
               : xcb_window_t{XCB_WINDOW_NONE};
}

// The check window of a window manager that left a frame request unanswered.
xcb_window_t silentWindowManager = XCB_WINDOW_NONE;

bool IsAnswer(const xcb_generic_event_t *event, xcb_window_t window, xcb_atom_t extents)
{
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    return change->window == window && change->atom == extents && change->state == XCB_PROPERTY_NEW_VALUE;
}

// A request sent and not yet read: its window, the window manager asked, the time it has, and
// whether its answer has come in.
struct Request {
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_window_t answerer = XCB_WINDOW_NONE;
    std::chrono::steady_clock::time_point deadline;
    bool answered = false;
};
// The requests sent for windows' next showings, one a window.
std::vector<Request> sent;
// Windows hidden by the program whose withdrawal the window manager has not yet announced.
std::vector<xcb_window_t> withdrawing;

Request *SentFor(xcb_window_t window)
{
    const auto found =
        std::find_if(sent.begin(), sent.end(), [window](const Request &it) { return it.window == window; });
    return found == sent.end() ? nullptr : &*found;
}

void ForgetRequest(xcb_window_t window)
{
    std::erase_if(sent, [window](const Request &request) { return request.window == window; });
}

bool IsWithdrawing(xcb_window_t window)
{
    return std::find(withdrawing.begin(), withdrawing.end(), window) != withdrawing.end();
}

// What came in on the program's own connection: the answers to requests sent are noted,
// the rest dropped.
void ReadQueuedEvents(xcb_connection_t *connection, xcb_atom_t extents)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        for (Request &request : sent)
            if (IsAnswer(event, request.window, extents))
                request.answered = true;
        std::free(event);
    }
}

// Until the request's answer has come, or its deadline. The events come on the program's own
// connection, so Qt's reader takes none of them and sees none.
bool AwaitAnswer(xcb_connection_t *connection, const Request &request, xcb_atom_t extents)
{
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        ReadQueuedEvents(connection, extents);
        if (SentFor(request.window)->answered)
            return true;
        if (xcb_connection_has_error(connection))
            return false;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(request.deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        poll(&socket, 1, static_cast<int>(left.count()));
    }
}

void SelectPropertyChanges(xcb_connection_t *connection, xcb_window_t window, bool on)
{
    const std::uint32_t mask = on ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

// A request for the window's next showing, kept with those sent for other windows; where none
// can be sent, the window has none.
void Send(xcb_window_t native)
{
    ForgetRequest(native);
    xcb_connection_t *qt = QtConnection();
    xcb_connection_t *own = qt ? OwnXConnection() : nullptr;
    if (!own)
        return;
    // A round trip on Qt's connection: the server has made the window before it is spoken of on the other.
    const auto geometry = Owned(xcb_get_geometry_reply(qt, xcb_get_geometry(qt, native), nullptr));
    if (!geometry)
        return;
    const Atoms &atoms = AtomsOf(own);
    ReadQueuedEvents(own, atoms.extents);
    const xcb_window_t answerer = FrameAnswerer(own, geometry->root, atoms);
    if (answerer == XCB_WINDOW_NONE || answerer == silentWindowManager)
        return;

    // Cleared first, so what is read afterwards is the answer to this request.
    SelectPropertyChanges(own, native, true);
    xcb_delete_property(own, native, atoms.extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = atoms.request;
    xcb_send_event(own, false, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(own);
    sent.push_back(Request{native, answerer, std::chrono::steady_clock::now() + FrameAnswerTimeout});
}

// A copy of the request: its entry in the list is forgotten here.
std::optional<QMargins> Answer(Request request)
{
    xcb_connection_t *own = OwnXConnection();
    const Atoms &atoms = AtomsOf(own);
    const bool answered = AwaitAnswer(own, request, atoms.extents);
    ForgetRequest(request.window);
    SelectPropertyChanges(own, request.window, false);
    if (!answered) {
        silentWindowManager = request.answerer;
        xcb_flush(own);
        return std::nullopt;
    }
    const auto answer =
        PropertyOf(own, AskProperty(own, request.window, atoms.extents, XCB_ATOM_CARDINAL), XCB_ATOM_CARDINAL);
    if (answer.size() != 4) // left, right, top, bottom
        return std::nullopt;
    // Larger than an int holds: negative, and so no frame at all.
    return QMargins(static_cast<int>(answer[0]), static_cast<int>(answer[2]), static_cast<int>(answer[1]),
                    static_cast<int>(answer[3]));
}

// The window manager withdraws a window it stops managing by deleting its WM_STATE or setting
// it to Withdrawn, its last step: a frame request sent before would be answered, then undone
// (openbox clears the frame it reported as it lets the window go).
bool IsWithdrawn(const xcb_property_notify_event_t *change, xcb_atom_t state)
{
    if (change->state == XCB_PROPERTY_DELETE)
        return true;
    xcb_connection_t *own = OwnXConnection();
    const auto value = PropertyOf(own, AskProperty(own, change->window, state, state), state);
    constexpr std::uint32_t WithdrawnState = 0;
    return !value.empty() && value[0] == WithdrawnState;
}

// Sends the frame request of a hidden window as soon as the window manager has withdrawn it.
// The application's, going with it.
class WithdrawalWatch : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if ((withdrawing.empty() && sent.empty()) || type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
            std::erase(withdrawing, gone);
            ForgetRequest(gone);
        }
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        xcb_connection_t *own = OwnXConnection();
        if (!own || change->atom != AtomsOf(own).state || !IsWithdrawing(change->window))
            return false;
        if (IsWithdrawn(change, AtomsOf(own).state)) {
            std::erase(withdrawing, change->window);
            Send(change->window);
        }
        return false;
    }
};

} // namespace

void AskFrameExtentsAhead(QWindow *window)
{
    const auto native = static_cast<xcb_window_t>(window->winId());
    std::erase(withdrawing, native);
    if (!SentFor(native))
        Send(native);
}

void AskFrameExtentsOnWithdrawal(QWindow *window)
{
    if (!QtConnection() || !window->handle())
        return;
    static QPointer<WithdrawalWatch> watch;
    if (!watch) {
        watch = new WithdrawalWatch(qApp);
        qApp->installNativeEventFilter(watch);
    }
    const auto native = static_cast<xcb_window_t>(window->winId());
    ForgetRequest(native);
    if (!IsWithdrawing(native))
        withdrawing.push_back(native);
}

std::optional<QMargins> RequestFrameExtents(QWindow *window)
{
    AskFrameExtentsAhead(window);
    const Request *request = SentFor(static_cast<xcb_window_t>(window->winId()));
    return request ? Answer(*request) : std::nullopt;
}

void AskForBareTitleBar(QWindow *window)
{
    xcb_connection_t *connection = QtConnection();
    if (!connection)
        return;
    const xcb_atom_t hints = AtomsOf(connection).motifHints;
    // flags, functions, decorations, input mode, status
    const std::uint32_t values[] = {MotifFunctionsGiven | MotifDecorationsGiven,
                                    MotifFunctionMove | MotifFunctionResize,
                                    MotifDecorationBorder | MotifDecorationResizeHandles | MotifDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
                        std::size(values), values);
    xcb_flush(connection);
}

#else

void AskFrameExtentsAhead(QWindow *) {}

void AskFrameExtentsOnWithdrawal(QWindow *) {}

std::optional<QMargins> RequestFrameExtents(QWindow *) { return std::nullopt; }

void AskForBareTitleBar(QWindow *) {}

#endif
