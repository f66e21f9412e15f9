#!/usr/bin/env bash
# The built program where no window system platform can start: exit status 1, one line on
# stderr in Russian and English, no abort. Where one can (offscreen, minimal), it starts.
# Usage: no_display.sh path/to/tuner
set -uo pipefail
tuner=$1
WaitSeconds=10
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A display number no X server serves here.
free_display() {
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
}

# expect_refusal NAME ENGLISH-FRAGMENT ENV...: runs the program under env -i with ENV.
expect_refusal() {
  local name=$1 english=$2 status lines
  shift 2
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" "$@" "$tuner" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  lines=$(wc -l <"$work/err")
  if [ "$status" != 1 ]; then fail "$name: exit status $status, not 1"; fi
  if [ "$lines" != 1 ]; then fail "$name: $lines lines on stderr, not one: $(cat "$work/err")"; fi
  grep -qF "$english" "$work/err" || fail "$name: stderr does not say \"$english\": $(cat "$work/err")"
  grep -qF 'запустите' "$work/err" || fail "$name: stderr says nothing in Russian: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "$name: something on stdout: $(cat "$work/out")"
  echo "$name: status $status: $(cat "$work/err")"
}

expect_refusal "no DISPLAY" "DISPLAY is not set"
expect_refusal "no DISPLAY for X11" "DISPLAY is not set" QT_QPA_PLATFORM=xcb
expect_refusal "a display nobody serves" "does not answer" DISPLAY="$(free_display)"
expect_refusal "a plugin not installed" "\"nosuch\" is not installed" QT_QPA_PLATFORM=nosuch
expect_refusal "none of a list" "DISPLAY is not set" QT_QPA_PLATFORM="nosuch;xcb"
expect_refusal "Wayland announced, neither there" "DISPLAY is not set" WAYLAND_DISPLAY=nosuch-0

# expect_start NAME PLATFORM: the program starts, the platform's plugin loaded, and runs on.
expect_start() {
  local name=$1 platform=$2 plugin=$3 pid started=no deadline
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM="$platform" \
    "$tuner" >"$work/out" 2>"$work/err" </dev/null &
  pid=$!
  deadline=$((SECONDS + WaitSeconds))
  while ((SECONDS < deadline)) && kill -0 "$pid" 2>/dev/null; do
    if grep -q "$plugin" "/proc/$pid/maps" 2>/dev/null; then
      started=yes
      break
    fi
  done
  if [ "$started" = yes ] && kill -0 "$pid" 2>/dev/null; then
    echo "$name: started (pid $pid)"
  else
    fail "$name did not start within $WaitSeconds s: $(cat "$work/err")"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# Platforms that need no display, alone or after one that cannot start.
expect_start "offscreen" offscreen libqoffscreen
expect_start "minimal" minimal libqminimal
expect_start "X11, else offscreen" "xcb;offscreen" libqoffscreen

exit $((failures > 0))
