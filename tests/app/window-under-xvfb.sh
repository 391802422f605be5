#!/usr/bin/env bash
# vorl in a real window on a virtual X display against the game-server stand-in: once the player
# is in, the server cuts the link and answers the next "initApp" with an error, so the game scene
# shows the message dialog; clicks sent through X on its button close it, and the button's callback
# runs once however often it is clicked. --screenshot writes a PNG of the window at the end.
# Usage: window-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without xvfb-run, xdotool or node
# (scripts/setup installs them).
set -euo pipefail
vorl=$1
tree=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null || ! command -v node >/dev/null; then
  echo "xvfb-run, xdotool or node is missing; run scripts/setup" >&2
  exit 77
fi
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Under the sanitizers: what SDL's video leaves in system libraries is not the client's leak.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/window-leaks.supp"

fail() {
  echo "window test: $1" >&2
  cat "$work/log" >&2 || true
  exit 1
}

# The stand-in on a free port; its ready line names the port. Its stdin stays open on a fifo.
mkfifo "$work/stdin"
node "$tree/tools/devserver/server.js" --port 0 <"$work/stdin" >"$work/server.log" 2>&1 &
server_pid=$!
exec 3>"$work/stdin"
for _ in $(seq 100); do
  grep -q "listening on" "$work/server.log" && break
  sleep 0.1
done
port=$(grep -oE "listening on .*:[0-9]+" "$work/server.log" | grep -oE "[0-9]+$") || fail "the stand-in did not start"
# Inside the display: start vorl, wait for its window and the first "initApp", script the error,
# cut the link, wait for the dialog, then click its button (the middle of the window, 136 pixels
# down) until it is pressed and a few times more, and end the run once the dialog slid out. Each
# wait is a wide bound on the client's progress, which a loaded machine or a sanitizer build slows
# many times over; --quit-after only ends a run that went astray.
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  vorl=$1 work=$2 port=$3 tree=$4
  control() {
    node -e "fetch(process.argv[1], {method: \"POST\", headers: {\"content-type\": \"application/json\"}, body: process.argv[2]}).then((r) => r.text()).then((t) => console.log(t))" \
      "http://127.0.0.1:$port/__control" "$1"
  }
  "$vorl" --data-dir "$work/data" --server "http://127.0.0.1:$port/" --quit-after 240 \
    --screenshot "$work/window.png" >"$work/log" 2>&1 &
  pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name "^vorl$" | head -n 1)
  for _ in $(seq 600); do grep -q "the game.s UI is ready" "$work/log" && break; sleep 0.2; done
  control "{\"cmd\":\"fault\",\"action\":\"initApp\",\"kind\":\"status\",\"status\":200,\"body\":{\"result\":{\"status\":\"error\",\"msg\":\"Scripted failure\"}}}" >/dev/null
  control "{\"cmd\":\"drop\"}" >/dev/null
  for _ in $(seq 600); do grep -q "dialog: Error - Scripted failure" "$work/log" && break; sleep 0.2; done
  sleep 1
  click() { xdotool mousemove --window "$window" 640 496 click 1 2>/dev/null || true; }
  for _ in $(seq 200); do
    click
    grep -q "dialog: \"OK\" pressed" "$work/log" && break
    sleep 0.5
  done
  for _ in $(seq 4); do
    click
    sleep 0.3
  done
  for _ in $(seq 600); do grep -q "dialog: slides out" "$work/log" && break; sleep 0.2; done
  sleep 1
  kill -TERM "$pid"
  wait "$pid"
' window-test "$vorl" "$work" "$port" "$tree" || status=$?
[ "$status" = 0 ] || fail "vorl ended with status $status"
grep -q "dialog: Error - Scripted failure" "$work/log" || fail "the dialog was not shown"
pressed=$(grep -c "dialog: \"OK\" pressed" "$work/log" || true)
[ "$pressed" = 1 ] || fail "the dialog's button took $pressed clicks, not one"
slid=$(grep -c "dialog: slides out" "$work/log" || true)
[ "$slid" = 1 ] || fail "the dialog slid out $slid times, not once"
[ -s "$work/window.png" ] || fail "no screenshot was written"
# A PNG's signature, then its header chunk with the width and height (big-endian).
header=$(head -c 24 "$work/window.png" | od -An -v -tx1 | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "the screenshot is not a PNG"
width=$((16#${header:32:8}))
height=$((16#${header:40:8}))
[ "$width" = 1280 ] && [ "$height" = 720 ] || fail "the screenshot is ${width}x${height}, not the window's 1280x720"
echo "window test: a click on the dialog's button closed it, its callback ran once, and the window's screenshot is ${width}x${height}"
