#!/usr/bin/env python3
"""A stand-in window manager on $DISPLAY: it announces the frame request
(_NET_REQUEST_FRAME_EXTENTS) and answers each with the frame given, or never; it maps and
configures windows as they ask and frames none; like the window managers it stands in for,
it sets a window's WM_STATE as it maps it and deletes it as the window is withdrawn. One line
"request" per request goes to LOG.
Usage: stand-in-wm.py LOG silent | stand-in-wm.py LOG left right top bottom"""
import sys
import time

from Xlib import X, Xatom, display, error

log_path = sys.argv[1]
answer = None if sys.argv[2] == "silent" else [int(value) for value in sys.argv[2:6]]

# A server resets as its last client leaves (the caller's polling does): connect again, a few times.
for attempt in range(50):
    try:
        screen = display.Display()
        break
    except error.ConnectionClosedError:
        time.sleep(0.1)
else:
    sys.exit("the X server closed every connection")
root = screen.screen().root
root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
check = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
atom = screen.intern_atom
request, extents, supporting = atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS"), atom(
    "_NET_SUPPORTING_WM_CHECK")
wm_state = atom("WM_STATE")
NormalState = 1
check.change_property(supporting, Xatom.WINDOW, 32, [check.id])
root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32, [request, extents])
root.change_property(supporting, Xatom.WINDOW, 32, [check.id])
screen.sync()

fields = ((X.CWX, "x"), (X.CWY, "y"), (X.CWWidth, "width"), (X.CWHeight, "height"),
          (X.CWBorderWidth, "border_width"))
with open(log_path, "a", buffering=1) as log:
    while True:
        event = screen.next_event()
        if event.type == X.ClientMessage and event.client_type == request:
            log.write("request\n")
            if answer is not None:
                event.window.change_property(extents, Xatom.CARDINAL, 32, answer)
        elif event.type == X.MapRequest:
            event.window.change_property(wm_state, wm_state, 32, [NormalState, X.NONE])
            event.window.map()
        elif event.type == X.UnmapNotify and event.event == root:
            try:
                event.window.delete_property(wm_state)
            except error.BadWindow:
                pass
        elif event.type == X.ConfigureRequest:
            asked = {name: getattr(event, name) for bit, name in fields if event.value_mask & bit}
            if asked:
                event.window.configure(**asked)
        screen.flush()
