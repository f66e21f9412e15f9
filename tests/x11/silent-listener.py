#!/usr/bin/env python3
"""An X display that takes connections and never answers: on the local socket of display
number N and on TCP port 6000 + N. Touches READY once both listen. Usage: N READY"""
import os
import socket
import sys

number, ready = int(sys.argv[1]), sys.argv[2]
local = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
path = f"/tmp/.X11-unix/X{number}"
os.makedirs("/tmp/.X11-unix", exist_ok=True)
local.bind(path)
local.listen(8)
tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
tcp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
tcp.bind(("127.0.0.1", 6000 + number))
tcp.listen(8)
open(ready, "w").close()
held = []
try:
    import select
    while True:
        for listener in select.select([local, tcp], [], [])[0]:
            held.append(listener.accept()[0])  # kept open, never read, never answered
except KeyboardInterrupt:
    pass
finally:
    os.unlink(path)
