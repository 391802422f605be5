#!/usr/bin/env bash
# The Christmas page in a real window against the game-server stand-in, whose player has a
# Christmas record with enough stars: a tap on the town's Christmas tree opens "xmasEvent", whose
# claim sends "claimXmasReward" (seen in the stand-in's record), and the answer's reward event
# shows its popup.
# Usage: xmas-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window with the town camera where the game
# starts: the Christmas tree at (280, 470) and the page's claim at (640, 571).
set -euo pipefail
vorl=$1
name="christmas window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"patchModel","name":"user","patch":{"xmasEvent":{"stars":10,"starsNeeded":10}}}' >/dev/null
run_in_window xmas.png 120 INT '
  step mousemove --window "$window" 280 470 click 1
  wait_for_log "the Christmas page" "window: shows \"xmasEvent\""
  step mousemove --window "$window" 640 571 click 1
  wait_for_record "the Christmas claim" "\"action\":\"claimXmasReward\""
  wait_for_log "the reward popup" "feedback: XmasRewardFeedback on screen"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
[ -s "$work/xmas.png" ] || fail "no screenshot was written"
echo "christmas window test: the present was claimed"
