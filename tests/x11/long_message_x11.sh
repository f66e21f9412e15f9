#!/usr/bin/env bash
# The error box for a long typed text under a real window manager (openbox) on a small
# screen: the box, frame and all, stays on the screen, and Enter on its OK closes it.
# Usage: long_message_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"

ScreenWidth=640 ScreenHeight=480
# "1.1.1…": typed keys only, and no number past the second point: the message quotes it all.
Pairs=2000

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
start_x "$work" "${ScreenWidth}x${ScreenHeight}"
WindowManager="openbox --sm-disable" HOME=$work start_wm "$work"

start_tuner "$1"
keys Tab Tab Tab # "Закрыть", "Емкость переменного конденсатора", "Индуктивность катушки L1"
open_dialog "Индуктивность катушки L1"
text=$(printf '1.%.0s' $(seq "$Pairs"))
xdotool type --delay 1 "$text"
keys Return Return
box=$(wait_window tuner)

# xdotool counts a reparenting window manager's offset once more; xwininfo tells the client's place.
eval "$(xwininfo -id "$box" | awk '/Absolute upper-left X/ { print "X=" $NF } /Absolute upper-left Y/ { print "Y=" $NF }
  /^  Width:/ { print "WIDTH=" $NF } /^  Height:/ { print "HEIGHT=" $NF }')"
read -r left right top bottom < <(xprop -id "$box" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
frameLeft=$((X - left)) frameTop=$((Y - top))
frameRight=$((X + WIDTH + right)) frameBottom=$((Y + HEIGHT + bottom))
echo "error box: client ${WIDTH}x${HEIGHT} at $X,$Y; frame from $frameLeft,$frameTop to $frameRight,$frameBottom"
((frameLeft >= 0 && frameTop >= 0)) || fail "the box's frame starts off the screen"
((frameRight <= ScreenWidth && frameBottom <= ScreenHeight)) || fail "the box's frame ends off the screen"

focus "$box"
keys Return
wait_gone tuner
echo "the box fits the screen and OK closed it"
