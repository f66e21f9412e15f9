#!/usr/bin/env bash
# The built calculator beside a Wayland compositor (a headless weston) and an X server, as
# on a GNOME session with XWayland: with both displays and no platform named it runs on X11,
# whose window manager honours the designed places; with the Wayland display alone it starts
# on Wayland; a platform named is kept. Then the in-process frame test runs on Wayland, where
# each window keeps its designed client size. Usage: wayland_x11.sh path/to/tuner path/to/frame_fit_tests
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
tuner=$1 frameTests=$2

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
trap 'if [ -n "${WestonPid:-}" ]; then kill "$WestonPid" 2>/dev/null || true; fi; stop_all; rm -rf "$work"' EXIT
start_x "$work"
weston --backend=headless-backend.so --use-pixman --socket=wayland-tuner --idle-time=0 >"$work/weston.log" 2>&1 &
WestonPid=$!
deadline=$((SECONDS + WaitSeconds))
until [ -S "$XDG_RUNTIME_DIR/wayland-tuner" ]; do
  ((SECONDS < deadline)) || fail "weston did not start: $(cat "$work/weston.log")"
  sleep 0.1
done
export WAYLAND_DISPLAY=wayland-tuner

# expect_platform NAME PLUGIN COMMAND...: the program runs on, with that platform's plugin loaded.
expect_platform() {
  local name=$1 plugin=$2 pid loaded=no
  shift 2
  "$@" >"$work/out" 2>"$work/err" </dev/null &
  pid=$!
  local deadline=$((SECONDS + WaitSeconds))
  while ((SECONDS < deadline)) && kill -0 "$pid" 2>/dev/null; do
    if grep -q "$plugin" "/proc/$pid/maps" 2>/dev/null; then loaded=yes; break; fi
    sleep 0.05
  done
  [ "$loaded" = yes ] && kill -0 "$pid" 2>/dev/null || fail "$name: not running on $plugin: $(cat "$work/err")"
  echo "$name: runs with $plugin"
  LastPid=$pid
}

expect_platform "both displays" libqxcb env -u QT_QPA_PLATFORM "$tuner"
wait_window "$MainTitle" >/dev/null
grep -q libqwayland "/proc/$LastPid/maps" && fail "both displays: Wayland loaded as well"
kill "$LastPid"
wait "$LastPid" 2>/dev/null || true
expect_platform "the Wayland display alone" libqwayland env -u QT_QPA_PLATFORM -u DISPLAY "$tuner"
kill "$LastPid"
wait "$LastPid" 2>/dev/null || true
expect_platform "Wayland named" libqwayland env QT_QPA_PLATFORM=wayland "$tuner"
kill "$LastPid"
wait "$LastPid" 2>/dev/null || true

# Qt's Wayland platform leaves its compositor objects, and a plugin's, to the end of the
# process: leak checks, where a sanitizer makes them, judge only the X11 runs.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 env -u DISPLAY QT_QPA_PLATFORM=wayland \
  "$frameTests" --gtest_filter='MainWindowFramed.*'
