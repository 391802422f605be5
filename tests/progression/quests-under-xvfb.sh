#!/usr/bin/env bash
# The quests window in a real window against the game-server stand-in: the HUD's quest button
# opens it; the first row is the completed quest 12, whose claim button sends "claimQuestReward"
# for it and, with the answer, shows the reward popup; closed, the list is the answer's, and the
# first row's tracking button (now the daily quest 11) sends "trackQuest" for it. Both requests
# are seen in the stand-in's record.
# Usage: quests-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's quest button at (56, 446); in
# the window the first row's claim button at (987, 257), its tracking button at (1165, 212) and
# the reward popup's close button at (640, 504).
set -euo pipefail
vorl=$1
name="quests window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window quests.png 120 INT '
  step mousemove --window "$window" 56 446 click 1
  wait_for_log "the quests window" "fullscreen: shows \"quests\""
  wait_for_log "the fixture quests" "quests: shows 5 quests"
  step mousemove --window "$window" 987 257 click 1
  wait_for_record "the claim" "\"action\":\"claimQuestReward\""
  wait_for_log "the reward popup" "quests: the reward popup shows resource money"
  wait_for_log "the list without the claimed quest" "quests: shows 4 quests"
  step mousemove --window "$window" 640 504 click 1
  wait_for_log "the reward popup closed" "quests: the reward popup closes"
  step mousemove --window "$window" 1165 212 click 1
  wait_for_record "the tracking" "\"action\":\"trackQuest\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
requests=$(grep '"event":"httpRequest"' "$work/record.jsonl")
grep '"action":"claimQuestReward"' <<<"$requests" | grep -q '"questID":"12"' || fail "claimQuestReward was not sent for quest 12"
grep '"action":"trackQuest"' <<<"$requests" | grep -q '"questID":"11"' || fail "trackQuest was not sent for quest 11"
[ -s "$work/quests.png" ] || fail "no screenshot was written"
echo "quests window test: quest 12 was claimed with its popup and quest 11 tracked"
