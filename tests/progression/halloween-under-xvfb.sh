#!/usr/bin/env bash
# The Halloween page in a real window against the game-server stand-in, whose player has a
# Halloween record with enough spiders: a tap on the town's pumpkin house opens "halloweenEvent",
# whose spider claim sends "claimHalloweenReward" with "tokenType" "spider" (seen in the stand-in's
# record), and the answer's reward event shows its popup.
# Usage: halloween-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window with the town camera where the opening
# flight leaves it, in the town's default view: the pumpkin house at (1140, 470) and the page's
# spider claim at (889, 319).
set -euo pipefail
vorl=$1
name="halloween window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"patchModel","name":"user","patch":{"halloweenEvent":{"bats":2,"batsNeeded":5,"pumpkins":0,"pumpkinsNeeded":4,"spiders":3,"spidersNeeded":3}}}' >/dev/null
run_in_window halloween.png 120 INT '
  step mousemove --window "$window" 1140 470 click 1
  wait_for_log "the Halloween page" "window: shows \"halloweenEvent\""
  step mousemove --window "$window" 889 319 click 1
  wait_for_record "the spider claim" "\"action\":\"claimHalloweenReward\""
  wait_for_log "the reward popup" "feedback: HalloweenRewardFeedback on screen"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"claimHalloweenReward"' |
  grep -q '"tokenType":"spider"' || fail "claimHalloweenReward was not sent for the spiders"
[ -s "$work/halloween.png" ] || fail "no screenshot was written"
echo "halloween window test: the spider reward was claimed"
