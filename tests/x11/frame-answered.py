#!/usr/bin/env python3
"""Waits until the window manager on $DISPLAY answers a frame request
(_NET_REQUEST_FRAME_EXTENTS) for a window of its own, asking again every tenth of a second:
a window manager that has only just announced itself may still be starting, and openbox
then leaves a request it was sent in its queue until something else wakes it.
Exits 1 when no answer came within SECONDS. Usage: frame-answered.py SECONDS"""
import select
import sys
import time

from Xlib import X, display, protocol

screen = display.Display()
root = screen.screen().root
request = screen.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
extents = screen.intern_atom("_NET_FRAME_EXTENTS")
window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)

deadline = time.monotonic() + float(sys.argv[1])
while time.monotonic() < deadline:
    message = protocol.event.ClientMessage(window=window, client_type=request, data=(32, [0] * 5))
    root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    screen.flush()
    asked = time.monotonic()
    while time.monotonic() < min(asked + 0.1, deadline):
        if not screen.pending_events() and not select.select([screen.fileno()], [], [], 0.02)[0]:
            continue
        event = screen.next_event()
        if event.type == X.PropertyNotify and event.atom == extents and event.state == X.PropertyNewValue:
            sys.exit(0)
sys.exit(1)
