#!/usr/bin/env python3
"""An X display that takes connections and never answers: on the local socket of a display
number nobody uses and on TCP port 6000 + that number. Once both listen, the number is
written to READY. Usage: silent-listener.py READY"""
import os
import random
import select
import socket
import sys

os.makedirs("/tmp/.X11-unix", exist_ok=True)
for _ in range(100):
    number = random.randrange(300, 3000)
    path = f"/tmp/.X11-unix/X{number}"
    if os.path.exists(path) or os.path.exists(f"/tmp/.X{number}-lock"):
        continue
    local = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        local.bind(path)
    except OSError:
        continue
    try:
        tcp.bind(("127.0.0.1", 6000 + number))
    except OSError:
        os.unlink(path)
        continue
    break
else:
    sys.exit("no free display number")
local.listen(8)
tcp.listen(8)
with open(sys.argv[1] + ".part", "w") as ready:
    ready.write(f"{number}\n")
os.rename(sys.argv[1] + ".part", sys.argv[1])
held = []
try:
    while True:
        for listener in select.select([local, tcp], [], [])[0]:
            held.append(listener.accept()[0])  # kept open, never read, never answered
finally:
    os.unlink(path)
