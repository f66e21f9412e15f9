#!/usr/bin/env bash
# The built calculator in a real X server, driven by real key events: the typical use,
# then C4 too large for the band, then "Закрыть". Usage: typical_use_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"

Green=008000
# Where the green results appear, in client pixels: left of their right edge at 241.
C1Area=(175 288 70 24)
C2Area=(175 320 70 24)
width_of() { local count left right; read -r count left right <<<"$1"; echo $((right - left + 1)); }

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
start_x "$work"
start_tuner "$1"
# No window manager, no frame: the client area has the designed outer size.
size=$(xwininfo -id "$MainWindow" | awk '/^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print w "x" h }')
[ "$size" = 637x379 ] || fail "the main window is $size without a frame, not 637x379"

[ "$(colour_in $Green "${C1Area[@]}" | cut -d' ' -f1)" = 0 ] || fail "a result before any calculation"

enter_inputs 500 600 10 365 200 100
keys space
c1=$(wait_colour $Green "${C1Area[@]}")
c2=$(wait_colour $Green "${C2Area[@]}")
if window_appears tuner 1; then fail "a message box after the typical calculation"; fi
echo "C1 and C2 shown: $c1 / $c2"

# Run is disabled now and no control has the focus; Backtab enters the tab order at
# "Очистить", and once more reaches the C4 button.
keys shift+Tab shift+Tab
open_dialog "Емкость контурного конденсатора С4"
keys shift+Tab # from OK into the field, which selects its text
fill_dialog "Емкость контурного конденсатора С4" 520
keys space
warning=$(wait_window tuner)
narrow=$(colour_in $Green "${C2Area[@]}")
echo "while the warning shows, C2: $narrow"
[ "${narrow%% *}" -gt 0 ] || fail "the results were not on screen before the warning"
(($(width_of "$narrow") * 2 < $(width_of "$c2"))) || fail "C2 did not change from three digits to one"
focus "$warning"
keys Return
wait_gone tuner
focus "$MainWindow"

# No control has the focus again; Tab enters the tab order at "Диапазон…", then reaches "Закрыть".
keys Tab Tab space
wait_exit
[ "$ExitStatus" = 0 ] || fail "exit code $ExitStatus after \"Закрыть\""
echo "ended with exit code 0"
