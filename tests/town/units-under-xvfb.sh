#!/usr/bin/env bash
# The unit pages in a real window against the game-server stand-in: the HUD's units button opens
# the barracks' recruitment page, the player types a number of units into its field and taps the
# recruit button, which sends "recruitUnits" with that number (seen in the stand-in's record). The
# answer's town runs the recruitment, and the HUD's jobs button opens the jobs list with it before
# the fixture's pizzeria upgrade. (The upgrade's half, a building's job in the list, is
# upgrade-under-xvfb.sh's.) Usage: units-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without
# xvfb-run, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's units button at (56, 184), the
# jobs button at (352, 656); on the recruitment page the number field at (870, 422), the recruit
# button at (870, 542) and the window's close button at (1000, 152).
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
  [ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"
  rm -rf "$work"
}
trap cleanup EXIT
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$source_dir/tests/app/window-leaks.supp"

fail() {
  echo "units window test: $1" >&2
  cat "$work/log" >&2 || true
  exit 1
}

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
  "$vorl" --data-dir "$work/data" --server "$url" --quit-after 120 --screenshot "$work/jobs.png" >"$work/log" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^vorl$" | head -n 1)
  for _ in $(seq 600); do
    grep -q "the game.s UI is ready" "$work/log" && break
    sleep 0.1
  done
  sleep 1.5
  step() { xdotool "$@"; sleep 0.5; }
  step mousemove --window "$window" 56 184 click 1
  # Without a window manager the keyboard goes where the input focus is put.
  step windowfocus --sync "$window"
  step mousemove --window "$window" 870 422 click 1
  step key BackSpace BackSpace BackSpace
  step type 7
  step mousemove --window "$window" 870 542 click 1
  for _ in $(seq 100); do
    grep -q "\"recruitUnits\"" "$work/record.jsonl" 2>/dev/null && break
    sleep 0.1
  done
  sleep 1
  # The window blocks taps on the HUD below it: closed first.
  step mousemove --window "$window" 1000 152 click 1
  step mousemove --window "$window" 352 656 click 1
  sleep 1
  kill -INT "$pid" 2>/dev/null || true
  wait "$pid"
' units-test "$vorl" "$work" "http://127.0.0.1:$port/" || status=$?
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"recruitUnits"' | grep '"class":"battle"' |
  grep -q '"num":"7"' || fail "the recruit button did not send recruitUnits for 7 battle units"
grep -q "town: the jobs list shows [0-9]* (unitBattle trooper), 9001 (building pizza)$" "$work/log" ||
  fail "the jobs list does not show the recruitment of the answer's town"
[ -s "$work/jobs.png" ] || fail "no screenshot was written"
echo "units window test: recruitUnits was sent for 7 units and the jobs list shows the recruitment"
