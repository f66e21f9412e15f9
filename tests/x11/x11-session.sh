# Shared by the screenshot script and the X end-to-end test: a private X server,
# the calculator in it, and a person's keystrokes. Source it under `set -euo pipefail`;
# every wait is bounded by WaitSeconds.

WaitSeconds=${WaitSeconds:-10}
MainTitle="Расчет узла настройки"
export LC_ALL=C.UTF-8 # window titles are Cyrillic

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb on a free display; its screen memory is kept as an XWD file in the directory $1.
# The screen is 1024x768 pixels unless $2 gives another size. The display number is drawn
# at random rather than the lowest free one: tests start and stop servers side by side, and
# a server that is ending still holds its sockets when the next takes its number, which then
# takes no connection at all. The server does not reset when its last client leaves, as no
# desktop's server does while its session runs: the program's start-up check is a client of
# its own, and a connection made during the reset that follows it is dropped.
start_x() {
  local fbdir=$1 size=${2:-1024x768} display attempt
  for attempt in 1 2 3 4 5 6 7 8; do
    display=$((1000 + RANDOM % 30000))
    [ ! -e "/tmp/.X$display-lock" ] || continue
    rm -f "$fbdir/displayfd"
    mkfifo "$fbdir/displayfd"
    Xvfb ":$display" -displayfd 3 -screen 0 "${size}x24" -fbdir "$fbdir" -nolisten tcp -noreset \
      3>"$fbdir/displayfd" 2>"$fbdir/xvfb.log" &
    XvfbPid=$!
    # A number taken meanwhile ends the server at once, and the read with it.
    if read -r -t "$WaitSeconds" display <"$fbdir/displayfd"; then
      export DISPLAY=:$display
      Screen=$fbdir/Xvfb_screen0
      return 0
    fi
    kill "$XvfbPid" 2>/dev/null || true
    wait "$XvfbPid" 2>/dev/null || true
  done
  fail "Xvfb did not start: $(cat "$fbdir/xvfb.log")"
}

SessionTools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SessionPython=/usr/bin/python3
[ -x "$SessionPython" ] || SessionPython=python3

# A real window manager on the display, openbox unless $WindowManager names another
# command line, once it has announced itself on the root window and answers a frame
# request, as on a desktop that is up: a program started earlier would find it deaf.
start_wm() {
  ${WindowManager:-openbox --sm-disable} >"$1/wm.log" 2>&1 &
  WmPid=$!
  local deadline=$((SECONDS + WaitSeconds))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((SECONDS < deadline)) || fail "the window manager did not start within $WaitSeconds s: $(cat "$1/wm.log")"
    sleep 0.1
  done
  "$SessionPython" "$SessionTools/frame-answered.py" "$WaitSeconds" ||
    fail "the window manager answered no frame request within $WaitSeconds s: $(cat "$1/wm.log")"
}

# Starts the calculator (with any further arguments) and gives its main window the keyboard.
start_tuner() {
  QT_QPA_PLATFORM=xcb "$@" &
  TunerPid=$!
  MainWindow=$(wait_window "$MainTitle")
  eval "$(xdotool getwindowgeometry --shell "$MainWindow")"
  OriginX=$X OriginY=$Y
  focus "$MainWindow"
}

stop_all() {
  if [ -n "${TunerPid:-}" ]; then kill "$TunerPid" 2>/dev/null || true; fi
  if [ -n "${WmPid:-}" ]; then kill "$WmPid" 2>/dev/null || true; fi
  if [ -n "${XvfbPid:-}" ]; then kill "$XvfbPid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}

# Gives a window the keyboard, as a window manager would on mapping it; there may be none.
focus() { xdotool windowfocus --sync "$1"; }

# "left top right bottom" of a window's outer rectangle, client and frame, once the
# window manager has framed it and shows it.
frame_of() {
  local id=$1 deadline=$((SECONDS + WaitSeconds)) extents l r t b
  until xwininfo -id "$id" | grep -q 'Map State: IsViewable' &&
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,) &&
    [ -n "$extents" ]; do
    ((SECONDS < deadline)) || fail "window $id not framed and shown within $WaitSeconds s"
    sleep 0.05
  done
  read -r l r t b <<<"$extents"
  xwininfo -id "$id" | awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width:/ { w = $NF } /^  Height:/ { h = $NF }
    END { print x - l, y - t, x + w + r, y + h + b }'
}

# Prints the id of the visible window with exactly this title, once there is one.
wait_window() {
  local deadline=$((SECONDS + WaitSeconds)) id
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window \"$1\" within $WaitSeconds s"
}

wait_gone() {
  local deadline=$((SECONDS + WaitSeconds))
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "window \"$1\" still open after $WaitSeconds s"
    sleep 0.1
  done
}

# Whether a window with this title shows up within $2 seconds.
window_appears() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# wait_until WHAT COMMAND...: runs the command until it succeeds, failing with "WHAT" once
# WaitSeconds have passed.
wait_until() {
  local what=$1 deadline=$((SECONDS + WaitSeconds))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what within $WaitSeconds s"
    sleep 0.05
  done
}

# Waits for the calculator to end by itself and sets ExitStatus to its exit code. Not in a
# subshell: only this shell, its parent, can collect the code once the program has gone.
wait_exit() {
  local deadline=$((SECONDS + WaitSeconds))
  while kill -0 "$TunerPid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the calculator did not end within $WaitSeconds s"
    sleep 0.1
  done
  ExitStatus=0
  wait "$TunerPid" || ExitStatus=$?
  TunerPid=
}

keys() { xdotool key --delay 40 "$@"; }

# Opens the dialog with Space on the focused button and waits for it to have the keyboard.
open_dialog() {
  local id
  keys space
  id=$(wait_window "$1")
  focus "$id"
}

# Each value, Enter; a last Enter presses OK. Then the keyboard goes back to the main window.
fill_dialog() {
  local title=$1 value
  shift
  for value in "$@"; do
    xdotool type --delay 40 "$value"
    keys Return
  done
  keys Return
  wait_gone "$title"
  focus "$MainWindow"
}

# From start: band, variable capacitor, L1, C4; the focus moves along by itself.
enter_inputs() {
  open_dialog "Диапазон перестройки контура" && fill_dialog "Диапазон перестройки контура" "$1" "$2"
  open_dialog "CVar" && fill_dialog "CVar" "$3" "$4"
  open_dialog "Индуктивность катушки L1" && fill_dialog "Индуктивность катушки L1" "$5"
  open_dialog "Емкость контурного конденсатора С4" && fill_dialog "Емкость контурного конденсатора С4" "$6"
}

# Pixels of one colour (rrggbb) in a rectangle of the main window's client area:
# prints their count and the leftmost and rightmost column they occupy.
colour_in() {
  local colour=$1 x=$2 y=$3 w=$4 h=$5 header
  read -r -a header <<<"$(od -An -v -tu4 --endian=big -w80 -N 80 "$Screen")"
  # header_size, …, byte_order [7], bits_per_pixel [11], bytes_per_line [12], …, ncolors [19]
  [ "${header[7]}" = 0 ] && [ "${header[11]}" = 32 ] || fail "unexpected screen format: ${header[*]}"
  local bpl=${header[12]} data=$((header[0] + header[19] * 12))
  od -An -v -tx1 -w4 -j $((data + (OriginY + y) * bpl)) -N $((h * bpl)) "$Screen" |
    awk -v want="${colour:4:2}${colour:2:2}${colour:0:2}" -v from=$((OriginX + x)) \
      -v to=$((OriginX + x + w)) -v per=$((bpl / 4)) '
      { column = (NR - 1) % per }
      column >= from && column < to && $1 $2 $3 == want {
        if (!count || column < left) left = column
        if (column > right) right = column
        count++
      }
      END { print count + 0, left - from, right - from }'
}

# Waits until a rectangle of the client area shows the colour; prints what colour_in prints.
wait_colour() {
  local deadline=$((SECONDS + WaitSeconds)) seen
  while ((SECONDS < deadline)); do
    seen=$(colour_in "$@")
    if [ "${seen%% *}" -gt 0 ]; then
      echo "$seen"
      return 0
    fi
    sleep 0.1
  done
  fail "no #$1 in the client rectangle $2,$3 $4×$5 within $WaitSeconds s"
}
