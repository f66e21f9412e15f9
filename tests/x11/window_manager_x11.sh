#!/usr/bin/env bash
# The built calculator in Xvfb under a real window manager (openbox): every window's outer
# size and place, frame included, on its first and second showing and after minimize and
# restore; the title-bar hints each window gives; no control focused after Run, so a second
# Space or an Enter does nothing; Qt's own options ignored; windows kept inside small or
# scaled screens. Usage: window_manager_x11.sh path/to/tuner; WindowManager=metacity (or another
# command line) runs it under another window manager.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
tuner=$1

Band="Диапазон перестройки контура"
Capacitor=CVar
Coil="Индуктивность катушки L1"
Tank="Емкость контурного конденсатора С4"
# Designed outer rectangles, frame included: left top width height. They are what the
# windows take on a bare X server, where there is no frame (the design tests pin them);
# filled in by learn_designed below.
declare -A Designed

# Motif hints: functions and decorations from each window's title-bar buttons. Every window
# moves and resizes on a border with a title; a close box needs the close function.
declare -A Function=([resize]=2 [move]=4 [minimize]=8 [maximize]=16 [close]=32)
declare -A Decoration=([border]=2 [resize]=4 [title]=8 [menu]=16 [minimize]=32 [maximize]=64)
bits() {
  local -n table=$1
  local sum=0 name
  shift
  for name in "$@"; do sum=$((sum | table[$name])); done
  printf '0x%x' "$sum"
}
declare -A Hints=(
  [$MainTitle]="0x3, $(bits Function move resize minimize close), $(bits Decoration border resize title menu minimize)"
  [$Band]="0x3, $(bits Function move resize minimize maximize close), $(bits Decoration border resize title menu minimize maximize)"
  [$Capacitor]="0x3, $(bits Function move resize close), $(bits Decoration border resize title menu)"
  [$Coil]="0x3, $(bits Function move resize close), $(bits Decoration border resize title menu)"
  [$Tank]="0x3, $(bits Function move resize), $(bits Decoration border resize title)"
)

Green=008000
C1Area=(175 288 70 24)

# Prints "left top width height" of a window's outer rectangle, client and frame.
outer_of() {
  local frame left top right bottom
  frame=$(frame_of "$1") || exit 1
  read -r left top right bottom <<<"$frame"
  echo "$left $top $((right - left)) $((bottom - top))"
}

within_one() { local d=$(($1 - $2)); ((d >= -1 && d <= 1)); }

# The window with this title has its designed outer rectangle, within 1 pixel.
expect_designed() {
  local title=$1 when=$2 id seen want i
  id=$(wait_window "$title")
  read -r -a seen <<<"$(outer_of "$id")"
  read -r -a want <<<"${Designed[$title]}"
  for i in 0 1 2 3; do
    within_one "${seen[i]}" "${want[i]}" || fail "\"$title\" $when: outer ${seen[*]}, designed ${want[*]}"
  done
  echo "\"$title\" $when: outer ${seen[*]}"
}

expect_hints() {
  local title=$1 id hints
  id=$(wait_window "$title")
  hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p')
  [[ $hints == "${Hints[$title]}, "* ]] || fail "\"$title\" asks for Motif hints $hints, not ${Hints[$title]}"
}

# The client area's origin on the screen, for colour_in.
take_origin() {
  eval "$(xwininfo -id "$MainWindow" | awk '/Absolute upper-left X/ { print "OriginX=" $NF } /Absolute upper-left Y/ { print "OriginY=" $NF }')"
}

results_shown() { [ "$(colour_in $Green "${C1Area[@]}" | cut -d' ' -f1)" -gt 0 ]; }

# A dialog on its second showing, opened once every earlier key has been handled: the
# results are still shown, the fields keep their texts and OK its focus, so Enter confirms.
reconfirm() {
  local title=$1
  open_dialog "$title"
  results_shown || fail "the results were wiped before \"$title\" showed again"
  expect_designed "$title" "second showing"
  expect_hints "$title"
  keys Return
  wait_gone "$title"
  focus "$MainWindow"
}

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT

rectangle_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}

# Every window once on a bare X server, where the outer rectangle is the client's.
learn_designed() {
  mkdir -p "$work/bare"
  start_x "$work/bare"
  start_tuner "$tuner"
  Designed[$MainTitle]=$(rectangle_of "$MainWindow")
  local step title
  for step in "$Band:500:600" "$Capacitor:10:365" "$Coil:200" "$Tank:100"; do
    IFS=: read -r title values <<<"$step"
    open_dialog "$title"
    Designed[$title]=$(rectangle_of "$(wait_window "$title")")
    IFS=: read -r -a values <<<"$values"
    fill_dialog "$title" "${values[@]}"
  done
  stop_all
  TunerPid= XvfbPid=
}
learn_designed

# The whole use on an ordinary screen, started with Qt options that must change nothing.
start_x "$work"
start_wm "$work"
start_tuner "$tuner" -qwindowtitle Other -reverse
if xdotool search --name '^Other$' >/dev/null 2>&1; then fail "-qwindowtitle retitled a window"; fi
take_origin
expect_designed "$MainTitle" "first showing"
expect_hints "$MainTitle"

for step in "$Band 500 600" "$Capacitor 10 365" "$Coil 200" "$Tank 100"; do
  case $step in
    "$Band"*) title=$Band ;;
    "$Capacitor"*) title=$Capacitor ;;
    "$Coil"*) title=$Coil ;;
    *) title=$Tank ;;
  esac
  read -r -a values <<<"${step#"$title"}"
  open_dialog "$title"
  expect_designed "$title" "first showing"
  expect_hints "$title"
  fill_dialog "$title" "${values[@]}"
done
keys space
wait_colour $Green "${C1Area[@]}" >/dev/null
echo "results shown where designed, so -reverse mirrored nothing"

# A bounced Space and a stray Enter after Run: nothing is focused, nothing is wiped.
keys space Return
[ "$(xdotool getwindowfocus)" = "$MainWindow" ] || fail "the main window lost the keyboard after Run"
keys Tab # Tab enters the tab order at "Диапазон перестройки контура"
reconfirm "$Band"
echo "a second Space and an Enter after Run did nothing"
reconfirm "$Capacitor"
reconfirm "$Coil"
reconfirm "$Tank"
# A dialog the user moved shows again where it was left.
keys shift+Tab shift+Tab # from Run back to the coil's button
open_dialog "$Coil"
coil=$(wait_window "$Coil")
xdotool windowmove --sync "$coil" 300 260
read -r -a moved <<<"$(outer_of "$coil")"
((moved[0] != 184 || moved[1] != 190)) || fail "\"$Coil\" did not move"
keys Return
wait_gone "$Coil"
focus "$MainWindow"
keys shift+Tab
open_dialog "$Coil"
read -r -a again <<<"$(outer_of "$(wait_window "$Coil")")"
for i in 0 1 2 3; do
  within_one "${again[i]}" "${moved[i]}" || fail "\"$Coil\" moved to ${moved[*]} showed again at ${again[*]}"
done
echo "\"$Coil\" moved to ${moved[*]}, shown again there"
keys Return
wait_gone "$Coil"
focus "$MainWindow"
keys Tab # on to Run
keys space
wait_colour $Green "${C1Area[@]}" >/dev/null


# Minimize and restore; a dialog opened afterwards shows the program has handled the restore.
hidden() { xprop -id "$MainWindow" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
viewable() { xwininfo -id "$MainWindow" | grep -q 'Map State: IsViewable'; }
xdotool windowminimize "$MainWindow"
wait_until "the main window was not minimized" hidden
xdotool windowactivate "$MainWindow" 2>/dev/null
wait_until "the main window was not restored" viewable
focus "$MainWindow"
keys Tab space
wait_window "$Band" >/dev/null
expect_designed "$MainTitle" "after minimize and restore"
focus "$(wait_window "$Band")"
keys Return
wait_gone "$Band"
focus "$MainWindow"

# From "Переменный конденсатор…": back past "Закрыть" in the tab order, and close.
keys shift+Tab space
wait_exit
[ "$ExitStatus" = 0 ] || fail "exit code $ExitStatus after \"Закрыть\""
stop_all

# Where the designed place would run off the available area, the window is moved inside it.
expect_inside() {
  local title=$1 id seen area
  id=$(wait_window "$title")
  read -r -a seen <<<"$(outer_of "$id")"
  read -r -a area <<<"$(xprop -root _NET_WORKAREA | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p' | tr -d ,)"
  ((seen[0] >= area[0] && seen[1] >= area[1] && seen[0] + seen[2] <= area[0] + area[2] &&
    seen[1] + seen[3] <= area[1] + area[3])) ||
    fail "\"$title\" at ${seen[*]} is not inside the available area ${area[*]:0:4}"
  echo "\"$title\" inside ${area[*]:0:4}: outer ${seen[*]}"
}

for screen in "640x480 1" "1280x800 2"; do
  read -r size scale <<<"$screen"
  mkdir -p "$work/$size"
  start_x "$work/$size" "$size"
  start_wm "$work/$size"
  QT_SCALE_FACTOR=$scale start_tuner "$tuner"
  expect_inside "$MainTitle"
  open_dialog "$Band"
  expect_inside "$Band"
  stop_all
  TunerPid= WmPid= XvfbPid=
done
