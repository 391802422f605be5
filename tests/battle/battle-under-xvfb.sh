#!/usr/bin/env bash
# Battle reports and a replay in a real window against the game-server stand-in: the game menu's
# battle reports button opens the report list, which sends "getBattles" (the stand-in answers with
# its sample battles); a finished battle's result button loads it ("getBattleInfo") and opens its
# report; the report's replay button plays the battle again in its location, turn by turn, and the
# playback ends in the report once more. Usage: battle-under-xvfb.sh PATH_TO_VORL. Exits 77
# (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's menu button at (1216, 656); the
# menu's battle reports button at (640, 304); the first row's result button at (1036, 236); the
# report's replay button at (990, 670).
set -euo pipefail
vorl=$1
name="battle window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window replay.png 180 INT '
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu" "window: shows \"menu\""
  step mousemove --window "$window" 640 304 click 1
  wait_for_log "the report list" "window: shows \"battleReports\""
  wait_for_record "getBattles" "\"action\":\"getBattles\""
  step mousemove --window "$window" 1036 236 click 1
  wait_for_record "getBattleInfo" "\"action\":\"getBattleInfo\""
  wait_for_log "the battle report" "fullscreen: shows \"battleReport\""
  step mousemove --window "$window" 990 670 click 1
  wait_for_log "the replay" "view: shows .*BattlePlayState"
  wait_for_log "the first turn" "battle: plays turn 1 of 2"
  wait_for_log "the last turn" "battle: plays turn 2 of 2"
  wait_for_lines "the report after the replay" "$work/log" "fullscreen: shows \"battleReport\"" 2
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"getBattleInfo"' | grep -q '"battleID":"99"' ||
  fail "the row's button did not load battle 99"
# The samples' players have no avatar string, which their pictures log; nothing else may fail.
! grep " ERROR " "$work/log" | grep -v "shows no picture" | grep -q . || fail "the client logged an error"
[ -s "$work/replay.png" ] || fail "no screenshot was written"
echo "battle window test: the report list, the report of battle 99, its replay and the report after it"
