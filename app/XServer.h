#pragma once

#include <chrono>
#include <string>

// The X server that DISPLAY names, asked once before the application object exists.
// Where the program is built without X11's terms, nothing is asked.

enum class XServerAnswer {
    Answers,
    NoServer, // nothing takes the connection, or DISPLAY names no display
    Refused,  // the server took the connection and refused it: authorization
    Silent,   // the server took the connection and said nothing within the bound
    NotAsked, // built without X11's terms
};

struct XServerProbe {
    XServerAnswer answer = XServerAnswer::NoServer;
    std::string serverReason; // the server's own words, where it refused
};

// Connects as Qt's X11 platform would, but gives up after `bound`. A connection that works
// is kept for the window manager's questions later in the run.
XServerProbe ProbeXServer(std::chrono::milliseconds bound);

#if TUNER_X11
struct xcb_connection_t;

// The connection the probe kept, or a new one to the same display; nothing where none works.
// It is the program's own, beside Qt's, so that it can wait for events without taking Qt's.
xcb_connection_t *OwnXConnection();
#endif
