#!/usr/bin/env bash
# The own town in a real window on a virtual X display, against the game-server stand-in: the
# fixture world's town is drawn (the screenshot), a click on the town hall opens its building menu,
# a click on the pizzeria's money icon sends "transferWares" with its building type (seen in the
# stand-in's record), a drag pans the camera and the wheel zooms it. Usage: window-under-xvfb.sh
# PATH_TO_VORL. Exits 77 (skipped) without xvfb-run, xdotool or node.
#
# The pointer positions are those of the town's default view in the 1280x720 window: the layout
# and the camera's default pose place the town hall's front at (705, 300), the pizzeria's money icon
# at (372, 205) and open ground at (850, 450).
set -euo pipefail
vorl=$1
name="town window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
# No group war is announced or registered for: its HUD item would move the building menu down
# over the positions below.
control '{"cmd":"patchModel","name":"all","patch":{"nextGroupWar":null}}' >/dev/null &&
  control '{"cmd":"patchModel","name":"group","patch":{"groupWarRegistration":null}}' >/dev/null ||
  fail "the stand-in's group war could not be patched"
run_in_window town.png 120 INT '
  step mousemove --window "$window" 705 300 click 1
  wait_for_log "the town hall'"'"'s building menu" "town: building menu of \"main\""
  step mousemove --window "$window" 372 205 click 1
  wait_for_record "the pizzeria'"'"'s transferWares" "\"action\":\"transferWares\""
  step mousemove --window "$window" 850 450 mousedown 1
  for x in 830 800 770 740 710 700; do step mousemove --window "$window" "$x" 450; done
  step mouseup 1
  wait_for_log "the drag'"'"'s pan" "town camera: panned to"
  step mousemove --window "$window" 640 360 click 4 click 4 click 4
  wait_for_log "the wheel'"'"'s zoom" "town camera: field of view 22"
'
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
