// One run of a program to its window's first drawing, watched through the X Damage extension:
// starts the program, creates a damage object on every top-level window it creates, and takes
// the time of the first map and the first damage of the window that maps first. 0.3 s after
// the map it reads the process's peak resident memory, then asks the window to close, as a
// window manager does for its close box, and waits for the program to end with exit code 0.
// Prints one line: microseconds from the start to the map, to the first paint, and VmHWM in KiB.
// Usage: first_paint PROGRAM [ARGUMENT...]     (on $DISPLAY; exit 1 when it could not measure)
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto SettleTime = 300ms;
constexpr auto WaitBound = 20s;

[[noreturn]] void Fail(const std::string &why)
{
    std::fprintf(stderr, "first_paint: %s\n", why.c_str());
    std::exit(1);
}

long long MicrosecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

std::optional<long> PeakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            if (status >> kib)
                return kib;
            break;
        }
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        Fail(std::string("no atom ") + name);
    return reply->atom;
}

void AskToClose(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// Waits for the process to end by itself within WaitBound; kills it if it does not.
void ExpectEnd(pid_t pid)
{
    const Clock::time_point deadline = Clock::now() + WaitBound;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            Fail("the program did not end after being asked to close");
        }
        std::this_thread::sleep_for(5ms);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("the program did not end with exit code 0");
}

class Watch {
public:
    explicit Watch(xcb_connection_t *connection) : connection(connection)
    {
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no Damage extension");
        damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        const std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
            xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr),
            &std::free);
        if (!version)
            Fail("the Damage extension did not answer");
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    struct Run {
        xcb_window_t window;
        Clock::time_point mapped;
        Clock::time_point painted;
    };

    // Watches the windows the program creates until the first mapped one has been drawn to.
    // Nothing is drawn to a window before it is mapped; a map the server handled before our
    // damage object (told by the sequence number in the event) makes the run fail, not lie.
    Run Follow(pid_t pid, Clock::time_point deadline)
    {
        std::optional<xcb_window_t> mappedWindow;
        Run run{};
        while (Clock::now() < deadline) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection),
                                                                                   &std::free);
            if (!event) {
                if (xcb_connection_has_error(connection))
                    Fail("the X connection broke");
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid)
                    Fail("the program ended before its window was drawn");
                WaitForEvent(deadline);
                continue;
            }
            const Clock::time_point now = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
                if (created->parent == root && !created->override_redirect)
                    Track(created->window);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                const auto watched = tracked.find(map->window);
                if (!mappedWindow && watched != tracked.end()) {
                    if (static_cast<uint16_t>(map->sequence - watched->second) >= 0x8000)
                        Fail("the window was mapped before it was watched");
                    mappedWindow = map->window;
                    run.window = map->window;
                    run.mapped = now;
                }
            } else if (type == damageEvent) {
                const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
                if (mappedWindow && damage->drawable == *mappedWindow) {
                    run.painted = now;
                    return run;
                }
            }
        }
        Fail("no window of the program was drawn within the time bound");
    }

private:
    void Track(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        const xcb_void_cookie_t created =
            xcb_damage_create(connection, xcb_generate_id(connection), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        tracked[window] = static_cast<uint16_t>(created.sequence);
        xcb_flush(connection);
    }

    void WaitForEvent(Clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        fd_set readable;
        FD_ZERO(&readable);
        const int socket = xcb_get_file_descriptor(connection);
        FD_SET(socket, &readable);
        // Short slices, so that a program that ends meanwhile is noticed.
        timeval timeout{0, static_cast<suseconds_t>(std::min<long long>(left.count(), 50) * 1000)};
        select(socket + 1, &readable, nullptr, nullptr, &timeout);
    }

    xcb_connection_t *connection;
    xcb_window_t root;
    uint8_t damageEvent;
    std::map<xcb_window_t, uint16_t> tracked; // and the sequence number of its damage object
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        Fail("cannot open the display");
    Watch watch(connection);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        Fail(std::string("cannot start ") + argv[1]);
    const Watch::Run run = watch.Follow(pid, start + WaitBound);

    std::this_thread::sleep_until(run.mapped + SettleTime);
    const std::optional<long> kib = PeakResidentKib(pid);
    if (!kib)
        Fail("no VmHWM for the program");
    AskToClose(connection, run.window);
    ExpectEnd(pid);
    xcb_disconnect(connection);
    std::printf("%lld %lld %ld\n", MicrosecondsBetween(start, run.mapped), MicrosecondsBetween(start, run.painted),
                *kib);
    return 0;
}
