#!/usr/bin/env bash
# The parts window's first opening beside the main window's frame, under a real window
# manager (openbox unless $WindowManager names another): to its right on a screen with room
# there, below it on one with room only there; covering none of it either way. Moved by the
# user, it opens again where it was left. Usage: parts_beside_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
tuner=$1
PartsTitle="Подбор деталей"

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT

open_parts() {
  focus "$MainWindow"
  keys shift+F10 Return
  wait_window "$PartsTitle"
}

for case in "1600x1200 right" "1280x1100 below"; do
  read -r size side <<<"$case"
  mkdir -p "$work/$size"
  start_x "$work/$size" "$size"
  HOME=$work start_wm "$work/$size"
  start_tuner "$tuner"
  enter_inputs 500 600 10 365 200 100
  keys space
  parts=$(open_parts)
  read -r ml mt mr mb <<<"$(frame_of "$MainWindow")"
  read -r pl pt pr pb <<<"$(frame_of "$parts")"
  echo "$size: main frame $ml,$mt-$mr,$mb; parts frame $pl,$pt-$pr,$pb"
  ((pl >= 0 && pt >= 0 && pr <= ${size%x*} && pb <= ${size#*x})) || fail "$size: the parts window is off the screen"
  ((pl >= mr || pr <= ml || pt >= mb || pb <= mt)) || fail "$size: the parts window covers the main window"
  case $side in
    right) ((pl == mr && pt == mt)) || fail "$size: the parts window is not right of the main window" ;;
    below) ((pt == mb && pl == ml)) || fail "$size: the parts window is not below the main window" ;;
  esac

  # Moved, closed and opened again: where the user left it.
  xdotool windowmove --sync "$parts" $((pl + 40)) $((pt + 30))
  read -r -a moved <<<"$(frame_of "$parts")"
  focus "$parts"
  keys Escape
  wait_gone "$PartsTitle"
  parts=$(open_parts)
  read -r -a again <<<"$(frame_of "$parts")"
  [ "${again[*]}" = "${moved[*]}" ] || fail "$size: moved to ${moved[*]}, opened again at ${again[*]}"
  echo "$size: moved to ${moved[*]}, opened again there"
  stop_all
  TunerPid= WmPid= XvfbPid=
done
