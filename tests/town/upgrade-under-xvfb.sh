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
name="upgrade window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
# No group war is announced or registered for: its HUD item would move the building menu down
# over the positions below.
control '{"cmd":"patchModel","name":"all","patch":{"nextGroupWar":null}}' >/dev/null &&
  control '{"cmd":"patchModel","name":"group","patch":{"groupWarRegistration":null}}' >/dev/null ||
  fail "the stand-in's group war could not be patched"
control '{"cmd":"patchModel","name":"town","patch":{"next":{"9001":null}}}' >/dev/null ||
  fail "the stand-in's town could not be patched"
run_in_window upgrade.png 120 INT '
  step mousemove --window "$window" 705 300 click 1
  wait_for_log "the town hall'"'"'s building menu" "town: building menu of \"main\""
  step mousemove --window "$window" 640 141 click 1
  wait_for_log "the upgrade page" "window: shows \"buildingUpgrade\""
  step mousemove --window "$window" 790 552 click 1
  wait_for_log "the answer'"'"'s job on the town hall" "\"main\" shows its upgrade"
  # The window blocks taps on the HUD below it: closed first, then the jobs button.
  step mousemove --window "$window" 990 152 click 1
  step mousemove --window "$window" 352 656 click 1
  wait_for_log "the jobs list" "town: the jobs list shows"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep -q 'town: building menu of "main"' "$work/log" || fail "the click on the town hall did not open its menu"
grep -q 'town: sends "upgradeBuilding".* type=main' "$work/log" || fail "the upgrade button did not send the upgrade"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"upgradeBuilding"' | grep -q '"type":"main"' ||
  fail "the stand-in did not receive upgradeBuilding for the town hall"
grep -q 'town: "main" shows its upgrade' "$work/log" || fail "the town hall does not show the answer's job"
grep -q "town: the jobs list shows .*(building main)" "$work/log" || fail "the jobs list does not show the answer's upgrade"
[ -s "$work/upgrade.png" ] || fail "no screenshot was written"
echo "upgrade window test: upgradeBuilding was sent for the town hall, which shows its job, as does the jobs list"
