#include "app/XServer.h"

#if TUNER_X11

#include <xcb/xcb.h>

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

xcb_connection_t *kept = nullptr;
bool connected = false; // once, by the probe or on first need

struct Attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    xcb_connection_t *connection = nullptr;
};

// libxcb writes a refusing server's reason straight to stderr, where it would stand before
// the program's own line; while the probe runs, stderr is a pipe the reason is read from.
class StderrCapture {
public:
    StderrCapture()
    {
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            ends[0] = ends[1] = -1;
            return;
        }
        saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved < 0 || dup2(ends[1], STDERR_FILENO) < 0)
            Restore();
    }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;
    ~StderrCapture()
    {
        Restore();
        if (ends[0] >= 0)
            close(ends[0]);
    }

    // What was written meanwhile, and stderr back where it was.
    std::string Take()
    {
        Restore();
        std::string text;
        char buffer[512];
        for (ssize_t got; ends[0] >= 0 && (got = read(ends[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

private:
    void Restore()
    {
        if (saved >= 0) {
            dup2(saved, STDERR_FILENO);
            close(saved);
            saved = -1;
        }
        if (ends[1] >= 0) {
            close(ends[1]);
            ends[1] = -1;
        }
    }

    int ends[2];
    int saved = -1;
};

} // namespace

// libxcb waits for the server's answer without a limit, so the connection is made on a thread
// of its own; one still waiting at the bound is left behind, as the program then ends.
XServerProbe ProbeXServer(std::chrono::milliseconds bound)
{
    StderrCapture capture;
    auto attempt = std::make_shared<Attempt>();
    std::thread([attempt] {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        const std::lock_guard lock(attempt->mutex);
        attempt->connection = connection;
        attempt->done = true;
        attempt->finished.notify_one();
    }).detach();
    std::unique_lock lock(attempt->mutex);
    if (!attempt->finished.wait_for(lock, bound, [&] { return attempt->done; }))
        return {XServerAnswer::Silent, capture.Take()};
    const std::string reason = capture.Take();
    connected = true;
    if (xcb_connection_has_error(attempt->connection) == 0) {
        kept = attempt->connection;
        return {XServerAnswer::Answers, {}};
    }
    xcb_disconnect(attempt->connection);
    return {reason.empty() ? XServerAnswer::NoServer : XServerAnswer::Refused, reason};
}

xcb_connection_t *OwnXConnection()
{
    if (!connected) {
        connected = true;
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection) == 0)
            kept = connection;
        else
            xcb_disconnect(connection);
    }
    return kept;
}

#else

XServerProbe ProbeXServer(std::chrono::milliseconds) { return {XServerAnswer::NotAsked, {}}; }

#endif
