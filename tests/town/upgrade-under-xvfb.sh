#!/usr/bin/env bash
# A building upgrade in a real window on a virtual X display, against the game-server stand-in:
# a click on the town hall opens its building menu, a click on the menu's info button opens the
# upgrade page, and a click on the page's upgrade button sends "upgradeBuilding" with the
# building's type (seen in the stand-in's record). The answer's town holds the new job: the town
# hall shows it, and the HUD's jobs button at (352, 656) opens the jobs list with it. Usage:
# upgrade-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without xvfb-run, xdotool or node.
#
# The stand-in's town gets a free job slot first (the fixture's running pizzeria upgrade is
# removed), so that the upgrade starts without a coin dialog. The pointer positions are those of
# the 1280x720 window: the town hall's front at (705, 300) in the town's default view, the menu's
# info button, alone in its row, at (640, 141), and the page's upgrade button at UPGRADE_AT.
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
keep=${UPGRADE_TEST_KEEP:-}

fail() {
  echo "upgrade window test: $1" >&2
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
node -e '
  fetch(process.argv[1], { method: "POST", headers: { "content-type": "application/json" }, body: process.argv[2] })
    .then((answer) => process.exit(answer.ok ? 0 : 1), () => process.exit(1));
' "http://127.0.0.1:$port/__control" '{"cmd":"patchModel","name":"town","patch":{"next":{"9001":null}}}' ||
  fail "the stand-in's town could not be patched"

status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  vorl=$1 work=$2 url=$3
  "$vorl" --data-dir "$work/data" --server "$url" --quit-after 120 --screenshot "$work/upgrade.png" >"$work/log" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^vorl$" | head -n 1)
  for _ in $(seq 600); do
    grep -q "the game.s UI is ready" "$work/log" && break
    sleep 0.1
  done
  sleep 1.5
  step() { xdotool "$@"; sleep 0.6; }
  step mousemove --window "$window" 705 300 click 1
  step mousemove --window "$window" 640 141 click 1
  step mousemove --window "$window" 790 552 click 1
  for _ in $(seq 100); do
    grep -q "shows its upgrade" "$work/log" && break
    sleep 0.1
  done
  sleep 1
  # The window blocks taps on the HUD below it: closed first, then the jobs button.
  step mousemove --window "$window" 990 152 click 1
  step mousemove --window "$window" 352 656 click 1
  sleep 1
  kill -INT "$pid" 2>/dev/null || true
  wait "$pid"
' upgrade-test "$vorl" "$work" "http://127.0.0.1:$port/" || status=$?
[ -z "$keep" ] || cp "$work/upgrade.png" "$work/log" "$keep/" 2>/dev/null || true
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep -q 'town: building menu of "main"' "$work/log" || fail "the click on the town hall did not open its menu"
grep -q 'town: sends "upgradeBuilding".* type=main' "$work/log" || fail "the upgrade button did not send the upgrade"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"upgradeBuilding"' | grep -q '"type":"main"' ||
  fail "the stand-in did not receive upgradeBuilding for the town hall"
grep -q 'town: "main" shows its upgrade' "$work/log" || fail "the town hall does not show the answer's job"
grep -q "town: the jobs list shows .*(building main)" "$work/log" || fail "the jobs list does not show the answer's upgrade"
[ -s "$work/upgrade.png" ] || fail "no screenshot was written"
echo "upgrade window test: upgradeBuilding was sent for the town hall, which shows its job, as does the jobs list"
