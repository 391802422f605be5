#!/usr/bin/env bash
# vorl in a real window on a virtual X display: a click sent through X reaches the loading
# screen's input-check button (whose handler logs it and ends the run), and --screenshot writes a
# PNG of the window. Usage: window-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without
# xvfb-run or xdotool (scripts/setup installs both).
set -euo pipefail
vorl=$1
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool is missing; run scripts/setup" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Under the sanitizers: what SDL's video leaves in system libraries is not the client's leak.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/window-leaks.supp"

fail() {
  echo "window test: $1" >&2
  cat "$work/log" >&2
  exit 1
}

# Inside the display: start vorl, wait for its window, click the button in its middle until the
# run ends (the first clicks may come before the loading screen is up).
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  vorl=$1 work=$2
  "$vorl" --data-dir "$work/data" --server http://127.0.0.1:1/ --input-check --quit-after 60 \
    --screenshot "$work/window.png" >"$work/log" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^vorl$" | head -n 1)
  for _ in $(seq 60); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool mousemove --window "$window" 640 360 click 1 2>/dev/null || true
    sleep 0.5
  done
  wait "$pid"
' window-test "$vorl" "$work" || status=$?
[ "$status" = 0 ] || fail "vorl ended with status $status"
grep -q "input check: the button was clicked" "$work/log" || fail "the click did not reach the button"
grep -q "vorl stopping: the client asked to quit" "$work/log" || fail "the click did not end the run"
[ -s "$work/window.png" ] || fail "no screenshot was written"
# A PNG's signature, then its header chunk with the width and height (big-endian).
header=$(head -c 24 "$work/window.png" | od -An -v -tx1 | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "the screenshot is not a PNG"
width=$((16#${header:32:8}))
height=$((16#${header:40:8}))
[ "$width" = 1280 ] && [ "$height" = 720 ] || fail "the screenshot is ${width}x${height}, not the window's 1280x720"
echo "window test: the click reached the button and the window's screenshot is ${width}x${height}"
