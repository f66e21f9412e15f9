#!/usr/bin/env bash
# The built program where no window system platform can start: exit status 1, one line on
# stderr in Russian and English, no abort. Where one can (offscreen, minimal), it starts.
# Usage: no_display.sh path/to/tuner
set -uo pipefail
tuner=$1
here=$(cd "$(dirname "$0")" && pwd)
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

# The sanitizers' settings, where a sanitized build is tested, pass the clean environment.
sanitizers=()
for setting in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -z "${!setting:-}" ] || sanitizers+=("$setting=${!setting}")
done

# expect_refusal NAME ENGLISH-FRAGMENT ENV...: runs the program under env -i with ENV; it
# must have ended within $WaitSeconds s.
expect_refusal() {
  local name=$1 english=$2 status lines
  shift 2
  timeout -k 1 "$WaitSeconds" env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" "${sanitizers[@]}" "$@" "$tuner" \
    >"$work/out" 2>"$work/err" </dev/null
  status=$?
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then fail "$name: still running after $WaitSeconds s"; fi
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
expect_refusal "a display nobody serves" "no X server on display" DISPLAY="$(free_display)"
expect_refusal "a plugin not installed" "QT_QPA_PLATFORM=\"nosuch\" cannot start" QT_QPA_PLATFORM=nosuch
expect_refusal "none of a list" "DISPLAY is not set" QT_QPA_PLATFORM="nosuch;xcb"
expect_refusal "Wayland announced, neither there" "DISPLAY is not set" WAYLAND_DISPLAY=nosuch-0
# Platforms Qt itself gives up on with an abort.
expect_refusal "an empty list" 'QT_QPA_PLATFORM=";" cannot start' QT_QPA_PLATFORM=';'
expect_refusal "no EGL display" 'QT_QPA_PLATFORM="eglfs" cannot start' QT_QPA_PLATFORM=eglfs
expect_refusal "no frame buffer" 'QT_QPA_PLATFORM="linuxfb" cannot start' QT_QPA_PLATFORM=linuxfb

# A server that takes the connection and never answers, on a local socket and on TCP: the
# reason within 5 s, not a hang.
python3 "$here/../x11/silent-listener.py" "$work/listening" &
listener=$!
trap 'kill "$listener" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -e "$work/listening" ] && break; sleep 0.05; done
[ -e "$work/listening" ] || fail "the silent listener did not start"
silent=:$(cat "$work/listening")
started=$SECONDS
expect_refusal "a server that never answers" "the X server $silent does not answer" DISPLAY="$silent"
expect_refusal "a server on TCP that never answers" "the X server localhost$silent does not answer" \
  DISPLAY="localhost$silent"
((SECONDS - started <= 2 * 5)) || fail "two silent servers took $((SECONDS - started)) s, more than 5 s each"

# A server that wants a cookie the user does not have.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null; then
  # The server takes the cookies of its file whatever display they name; the user's file
  # names the display the server got.
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  xauth -f "$work/cookies" add :0 . "$cookie" 2>/dev/null
  mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -auth "$work/cookies" -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
  xvfb=$!
  trap 'kill "$listener" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  read -r -t "$WaitSeconds" number <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  guarded=:$number
  xauth -f "$work/user-cookies" add "$guarded" . "$cookie" 2>/dev/null
  expect_refusal "a wrong XAUTHORITY" "refused the connection (authorization)" DISPLAY="$guarded" \
    XAUTHORITY="$work/nosuch"
  expect_start_on_x() {
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" DISPLAY="$guarded" XAUTHORITY="$work/user-cookies" \
      "$tuner" >"$work/out" 2>"$work/err" </dev/null &
    local pid=$! started=no deadline=$((SECONDS + WaitSeconds))
    while ((SECONDS < deadline)) && kill -0 "$pid" 2>/dev/null; do
      if grep -q libqxcb "/proc/$pid/maps" 2>/dev/null; then started=yes; break; fi
      sleep 0.05
    done
    [ "$started" = yes ] || fail "the right XAUTHORITY did not start on X11: $(cat "$work/err")"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  }
  expect_start_on_x
  kill "$xvfb"
fi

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
