#!/usr/bin/env bash
# The built calculator under a stand-in window manager that answers the frame request with
# what no frame can be, or never answers it: the main window maps at its designed client
# size, on screen; a window manager that left a request unanswered is not asked again, so
# the dialogs open at once. Usage: stand_in_wm_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
tuner=$1
python=/usr/bin/python3
[ -x "$python" ] || python=python3
Band="Диапазон перестройки контура"

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT

# start_stand_in ANSWER...: the stand-in on the display, once it has announced itself.
start_stand_in() {
  : >"$work/requests"
  "$python" "$here/stand-in-wm.py" "$work/requests" "$@" >"$work/wm.log" 2>&1 &
  WmPid=$!
  local deadline=$((SECONDS + WaitSeconds))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((SECONDS < deadline)) || fail "the stand-in did not start: $(cat "$work/wm.log")"
    sleep 0.1
  done
}

geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}

# A frame that can be one is used: the client is the outer size less it, grown where the
# controls would lack room (their bottom is at 344, and 5 px to spare).
start_x "$work"
start_stand_in 2 2 30 4
start_tuner "$tuner"
read -r x y w h <<<"$(geometry_of "$MainWindow")"
[ "$w $h" = "633 349" ] || fail "frame 2 2 30 4: the main window's client is ${w}x$h, not 633x349"
echo "frame 2 2 30 4: main window ${w}x$h at $x,$y"
stop_all
TunerPid= WmPid= XvfbPid=

for answer in "0 0 700 0" "0 0 379 0" "0 0 300 0" "2147483647 2147483647 2147483647 2147483647" "-20 0 30 0"; do
  mkdir -p "$work/run"
  start_x "$work/run"
  read -r -a sides <<<"$answer"
  # A negative side given as the unsigned number X sends.
  for i in 0 1 2 3; do ((sides[i] >= 0)) || sides[i]=$((sides[i] + 4294967296)); done
  start_stand_in "${sides[@]}"
  start_tuner "$tuner"
  read -r x y w h <<<"$(geometry_of "$MainWindow")"
  [ "$w $h" = "637 379" ] || fail "frame $answer: the main window's client is ${w}x$h, not the designed 637x379"
  ((x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768)) || fail "frame $answer: the main window at $x,$y is off the screen"
  echo "frame $answer: main window ${w}x$h at $x,$y"
  stop_all
  TunerPid= WmPid= XvfbPid=
done

# A window manager that never answers: asked once, for the main window, and never again.
start_x "$work"
start_stand_in silent
start_tuner "$tuner"
started=$(date +%s%N)
keys space
wait_window "$Band" >/dev/null
took=$((($(date +%s%N) - started) / 1000000))
requests=$(wc -l <"$work/requests")
[ "$requests" = 1 ] || fail "$requests frame requests to a window manager that never answered the first"
echo "never answered: one request; the band dialog showed $took ms after Space"
