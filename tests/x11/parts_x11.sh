#!/usr/bin/env bash
# The parts window in a real X server under a real window manager (openbox): reached by the
# Menu key, Shift+F10 and the right button as the xcb platform delivers them, closed by
# Escape, by the window manager (Alt+F4) and by "Закрыть"; then "Закрыть" of the main
# window ends the program while the parts window is open. Usage: parts_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
PartsTitle="Подбор деталей"

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
start_x "$work"
start_wm "$work"
start_tuner "$1"
# Under a window manager the client area's place on the screen is what xwininfo tells.
client_origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
read -r OriginX OriginY <<<"$(client_origin "$MainWindow")"

enter_inputs 500 600 10 365 200 100
keys space
wait_colour 008000 175 320 70 24 >/dev/null

# One window per opening, however it was asked for.
open_parts() {
  local parts count
  parts=$(wait_window "$PartsTitle")
  count=$(xdotool search --onlyvisible --name "^$PartsTitle\$" | wc -l)
  [ "$count" = 1 ] || fail "$count parts windows after $1"
  echo "parts window opened by $1" >&2
  echo "$parts"
}

focus "$MainWindow"
keys Menu
keys Return
parts=$(open_parts "the Menu key")
focus "$parts"
keys Escape
wait_gone "$PartsTitle"

focus "$MainWindow"
keys shift+F10 Return
parts=$(open_parts "Shift+F10")
focus "$parts"
keys alt+F4
wait_gone "$PartsTitle"

focus "$MainWindow"
xdotool mousemove --sync $((OriginX + 450)) $((OriginY + 260)) click 3
keys Down Return
parts=$(open_parts "the right button")
# "Закрыть" sits in the bottom right corner of the laid-out window.
eval "$(xdotool getwindowgeometry --shell "$parts")"
read -r X Y <<<"$(client_origin "$parts")"
xdotool mousemove --sync $((X + WIDTH - 30)) $((Y + HEIGHT - 18)) click 1
wait_gone "$PartsTitle"

# Open again; the main window brought to the front is not covered by it: its "Закрыть"
# takes the click, and ends the program with the parts window still open.
focus "$MainWindow"
keys shift+F10 Return
open_parts "Shift+F10 again" >/dev/null
xdotool windowactivate --sync "$MainWindow"
xdotool mousemove --sync $((OriginX + 581)) $((OriginY + 324)) click 1
wait_exit
[ "$ExitStatus" = 0 ] || fail "exit code $ExitStatus after \"Закрыть\" with the parts window open"
echo "ended with exit code 0, the parts window open"
