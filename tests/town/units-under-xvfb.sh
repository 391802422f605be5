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
name="units window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window jobs.png 120 INT '
  step mousemove --window "$window" 56 184 click 1
  wait_for_log "the recruitment page" "window: shows \"barracks"
  # Without a window manager the keyboard goes where the input focus is put. The keys follow the
  # click on the field in the client'"'"'s input, so the field has the focus when they come.
  step windowfocus --sync "$window"
  step mousemove --window "$window" 870 422 click 1
  step key BackSpace BackSpace BackSpace
  step type 7
  step mousemove --window "$window" 870 542 click 1
  wait_for_log "the answer to recruitUnits" "town: the recruitment of 7 battle units started"
  # The window blocks taps on the HUD below it: closed first.
  step mousemove --window "$window" 1000 152 click 1
  step mousemove --window "$window" 352 656 click 1
  wait_for_log "the jobs list" "town: the jobs list shows"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"recruitUnits"' | grep '"class":"battle"' |
  grep -q '"num":"7"' || fail "the recruit button did not send recruitUnits for 7 battle units"
grep -q "town: the jobs list shows [0-9]* (unitBattle trooper), 9001 (building pizza)$" "$work/log" ||
  fail "the jobs list does not show the recruitment of the answer's town"
[ -s "$work/jobs.png" ] || fail "no screenshot was written"
echo "units window test: recruitUnits was sent for 7 units and the jobs list shows the recruitment"
