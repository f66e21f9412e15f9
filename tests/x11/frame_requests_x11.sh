#!/usr/bin/env bash
# One frame request to the window manager for each showing of the parts window, first and
# later ones, whatever steps place and size it: counted by a stand-in window manager that logs
# each request it is sent. A later showing's request goes out while the window is hidden, once
# the window manager has withdrawn it, so that the showing itself waits for nothing.
# Usage: frame_requests_x11.sh path/to/tuner
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-session.sh"
tuner=$1
PartsTitle="Подбор деталей"

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT

requests() { wc -l <"$work/requests"; }

# Runs a step that shows a window and says how many frame requests it took.
expect_one() {
  local what=$1 before
  shift
  before=$(requests)
  "$@" >/dev/null
  local took=$(($(requests) - before))
  ((took == 1)) || fail "$what: $took frame requests"
  echo "$what: one frame request"
}

open_parts() {
  focus "$MainWindow"
  keys shift+F10 Return
  wait_window "$PartsTitle"
}

close_parts() {
  focus "$(wait_window "$PartsTitle")"
  keys Escape
  wait_gone "$PartsTitle"
}

start_x "$work"
: >"$work/requests"
"$SessionPython" "$here/stand-in-wm.py" "$work/requests" 2 2 30 4 >"$work/wm.log" 2>&1 &
WmPid=$!
deadline=$((SECONDS + WaitSeconds))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  ((SECONDS < deadline)) || fail "the stand-in did not start: $(cat "$work/wm.log")"
  sleep 0.1
done
start_tuner "$tuner"
enter_inputs 500 600 10 365 200 100
keys space

expect_one "the parts window's first showing" open_parts
for showing in second third; do
  before=$(requests)
  close_parts
  deadline=$((SECONDS + WaitSeconds))
  until (($(requests) > before)); do
    ((SECONDS < deadline)) || fail "the parts window's $showing showing: no frame request while it was hidden"
    sleep 0.05
  done
  open_parts >/dev/null
  took=$(($(requests) - before))
  ((took == 1)) || fail "the parts window's $showing showing: $took frame requests"
  echo "the parts window's $showing showing: one frame request, sent while it was hidden"
done
