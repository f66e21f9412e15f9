#!/usr/bin/env bash
# The parts window on a real desktop: metacity (or $WindowManager) on a 1600 × 1200 screen,
# the calculator under Russian regional settings. The window is tied to no other window,
# opens beside the main window without covering it, and falls behind it when the main
# window is clicked; a tolerance typed as "2.5" reads 2,5 % in the copied report; after
# "Очистить" Ctrl+C copies nothing of the old design. Needs xclip and localedef. Usage: parts_desktop_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
tuner=$1
PartsTitle="Подбор деталей"
ClearButton=(220 268) # the middle of the main window's "Очистить", in its client pixels
EmptyArea=(450 260)   # a place on the main window's client area with no control

command -v xclip >/dev/null || fail "xclip not found: run ./setup"
work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
start_x "$work" 1600x1200
WindowManager=${WindowManager:-metacity} HOME=$work start_wm "$work"
# A Russian locale of the test's own, whether or not the system has one.
localedef -i ru_RU -f UTF-8 "$work/ru_RU.UTF-8" >/dev/null 2>&1 || [ -d "$work/ru_RU.UTF-8" ] ||
  fail "localedef could not make ru_RU.UTF-8"
start_tuner env LOCPATH="$work" LC_ALL=ru_RU.UTF-8 "$tuner"

# Where a window stands in the window manager's stacking order, bottom first; 0 where it is not listed.
stacking_place() {
  local place=0 id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ,); do
    place=$((place + 1))
    if ((id == $1)); then
      echo "$place"
      return
    fi
  done
  echo 0
}

wait_above() {
  local upper=$1 lower=$2 deadline=$((SECONDS + WaitSeconds))
  until (($(stacking_place "$upper") > $(stacking_place "$lower"))); do
    ((SECONDS < deadline)) || fail "$3"
    sleep 0.05
  done
}

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }

wait_clipboard_has() {
  local deadline=$((SECONDS + WaitSeconds))
  until clipboard | grep -qF -- "$1"; do
    ((SECONDS < deadline)) || fail "the clipboard never held \"$1\": $(clipboard | head -c 400)"
    sleep 0.1
  done
}

enter_inputs 500 600 10 365 200 100
keys space
focus "$MainWindow"
keys shift+F10 Return
parts=$(wait_window "$PartsTitle")

if xprop -id "$parts" WM_TRANSIENT_FOR | grep -q 'window id'; then
  fail "the parts window is transient for another: $(xprop -id "$parts" WM_TRANSIENT_FOR)"
fi
read -r ml mt mr mb <<<"$(frame_of "$MainWindow")"
read -r pl pt pr pb <<<"$(frame_of "$parts")"
echo "main frame $ml,$mt-$mr,$mb; parts frame $pl,$pt-$pr,$pb"
((pl >= mr || pr <= ml || pt >= mb || pb <= mt)) || fail "the parts window covers the main window"
wait_above "$parts" "$MainWindow" "the parts window did not open above the main window"

# A click on the main window brings it above the parts window, which stays open.
read -r X Y <<<"$(xwininfo -id "$MainWindow" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')"
xdotool mousemove --sync $((X + EmptyArea[0])) $((Y + EmptyArea[1])) click 1
wait_above "$MainWindow" "$parts" "a click on the main window left it below the parts window"
xdotool search --onlyvisible --name "^$PartsTitle\$" >/dev/null || fail "the parts window closed"
echo "the main window came above the parts window"

# The tolerance typed with a point under Russian settings; Tab leaves the field, Ctrl+C
# copies the report from the plates' list.
xdotool windowactivate --sync "$parts"
focus "$parts"
keys Tab ctrl+a
xdotool type --delay 40 "2.5"
keys Tab ctrl+c
wait_clipboard_has "допуск ±2,5 %"
echo "the copied report says ±2,5 %"

# Something else on the clipboard, then "Очистить": nothing of the design is copied any more.
echo "before" | xclip -selection clipboard -i
xdotool mousemove --sync $((X + ClearButton[0])) $((Y + ClearButton[1])) click 1
xdotool windowactivate --sync "$parts"
focus "$parts"
# Escape after Ctrl+C: once the window has gone, the program has handled the Ctrl+C before it.
keys ctrl+c Escape
wait_gone "$PartsTitle"
[ "$(clipboard)" = "before" ] || fail "after Очистить the clipboard holds: $(clipboard | head -c 400)"
echo "after Очистить nothing was copied"
