#!/usr/bin/env bash
# The program where its parts module is missing, as after an installation that lost the file:
# the parts item of the menu says in the error box that the window cannot open, and why; the
# program goes on, and ends normally. Usage: parts_module_missing_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$1" "$work/bin/tuner"
start_x "$work"
start_tuner "$work/bin/tuner"

enter_inputs 500 600 10 365 200 100
keys space
wait_colour 008000 175 320 70 24 >/dev/null
focus "$MainWindow"
keys shift+F10 Return
box=$(wait_window Tuner)
focus "$box"
keys ctrl+c
said=$(xclip -selection clipboard -o)
echo "the box says: $said"
grep -q "^Окно подбора деталей не открывается: не загружается его модуль $work/.*/parts.so (.\\+)\$" <<<"$said" ||
  fail "the box does not say that the parts module could not be loaded"
keys Return
wait_gone Tuner
xdotool search --onlyvisible --name "^Подбор деталей\$" >/dev/null && fail "a parts window opened"

# The program goes on: "Закрыть" ends it normally.
xdotool mousemove --sync $((OriginX + 581)) $((OriginY + 324)) click 1
wait_exit
[ "$ExitStatus" = 0 ] || fail "exit code $ExitStatus after \"Закрыть\""
echo "reported, and ended with exit code 0"
