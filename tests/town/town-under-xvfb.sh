#!/usr/bin/env bash
# The own town in a real window on a virtual X display, against the game-server stand-in: the
# fixture world's town is drawn (the screenshot), a click on the town hall opens its building menu,
# a click on the pizzeria's money icon sends "transferWares" with its building type (seen in the
# stand-in's record), a drag pans the camera and the wheel zooms it. Usage: town-under-xvfb.sh
# PATH_TO_VORL. Exits 77 (skipped) without xvfb-run, xdotool or node.
#
# The pointer positions are those of the town's default view in the 1280x720 window: the layout
# and the camera's default pose place the town hall's front at (705, 300), the pizzeria's money icon
# at (372, 205) and open ground at (850, 450).
set -euo pipefail
vorl=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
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
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$source_dir/tests/app/window-leaks.supp"

fail() {
  echo "town window test: $1" >&2
  cat "$work/log" >&2 || true
  exit 1
}

# The stand-in on a port of its own choosing, named in its first line.
DEVSERVER_RECORD="$work/record.jsonl" node "$source_dir/tools/devserver/server.js" --port 0 >"$work/server.log" 2>&1 &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^devserver listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.log")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || fail "the stand-in did not start"

status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  vorl=$1 work=$2 url=$3
  "$vorl" --data-dir "$work/data" --server "$url" --quit-after 120 --screenshot "$work/town.png" >"$work/log" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^vorl$" | head -n 1)
  # The town is up once the UI of the game scene is ready; a moment more for its first frames
  # (the sanitizer builds are slow).
  for _ in $(seq 600); do
    grep -q "the game.s UI is ready" "$work/log" && break
    sleep 0.1
  done
  sleep 1.5
  step() { xdotool "$@"; sleep 0.4; }
  step mousemove --window "$window" 705 300 click 1
  step mousemove --window "$window" 372 205 click 1
  step mousemove --window "$window" 850 450 mousedown 1
  for x in 830 800 770 740 710 700; do step mousemove --window "$window" "$x" 450; done
  step mouseup 1
  step mousemove --window "$window" 640 360 click 4 click 4 click 4
  sleep 1
  kill -INT "$pid" 2>/dev/null || true
  wait "$pid"
' town-test "$vorl" "$work" "http://127.0.0.1:$port/" || status=$?
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep -q 'town: building menu of "main"' "$work/log" || fail "the click on the town hall did not open its menu"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"transferWares"' | grep -q '"type":"pizza"' ||
  fail "the click on the money icon did not send transferWares for the pizzeria"
panned=$(sed -n 's/.*town camera: panned to x = \([-0-9.]*\).*/\1/p' "$work/log" | tail -n 1)
[ -n "$panned" ] || fail "the drag did not reach the camera"
awk -v x="$panned" 'BEGIN { exit !(x > 0.3) }' || fail "the drag left the camera at x = $panned"
grep -q "town camera: field of view 22" "$work/log" || fail "the wheel did not zoom the camera"
[ -s "$work/town.png" ] || fail "no screenshot was written"
echo "town window test: the menu opened, transferWares was sent, the camera panned to x = $panned and zoomed"
