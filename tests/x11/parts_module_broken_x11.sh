#!/usr/bin/env bash
# The program where its parts module is missing, empty, cut short (as after an installation
# that failed part-way) or another Qt plugin: the parts item of the menu says in the error box
# that the window cannot open, which file and why; the program goes on, and ends normally.
# Usage: parts_module_broken_x11.sh path/to/tuner path/to/parts.so missing|empty|cut|foreign
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
tuner=$1
module=$2
kind=$3

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$tuner" "$work/bin/tuner"
# The module's place as the program finds it: the same path from the program's folder.
placed=$(realpath -m "$work/bin/$(realpath --relative-to="$(dirname "$tuner")" "$module")")
mkdir -p "$(dirname "$placed")"
case "$kind" in
  missing) reason="нет такого файла" ;;
  empty) : >"$placed" && reason="файл пуст" ;;
  cut) head -c 4096 "$module" >"$placed" && reason="файл поврежден или не модуль Qt для этой системы" ;;
  foreign)
    cp "$(qtpaths6 --query QT_INSTALL_PLUGINS)/imageformats/libqsvg.so" "$placed"
    reason="файл не модуль окна подбора деталей"
    ;;
  *) fail "no such case: $kind" ;;
esac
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
[ "$said" = "Окно подбора деталей не открывается: не загружается его модуль $placed ($reason)" ] ||
  fail "the box does not say that the parts module $placed could not be loaded, and why: $reason"
keys Return
wait_gone Tuner
xdotool search --onlyvisible --name "^Подбор деталей\$" >/dev/null && fail "a parts window opened"

# The program goes on: "Закрыть" ends it normally.
xdotool mousemove --sync $((OriginX + 581)) $((OriginY + 324)) click 1
wait_exit
[ "$ExitStatus" = 0 ] || fail "exit code $ExitStatus after \"Закрыть\""
echo "reported, and ended with exit code 0"
