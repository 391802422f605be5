#!/usr/bin/env bash
# The hall of fame in a real window against the game-server stand-in: the HUD's ranking button
# opens the rankings, whose hall-of-fame tab sends "getRankingHof" with "type", "yearMonthIndex"
# and "showPlayerRange" (month 0 from the top); the full list's my-place button asks again around
# the player, and the group tab asks for the groups' board. Filling the month list from each
# answer asks nothing more. Usage: hof-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool
# or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's ranking button at (256, 656);
# the rankings' hall-of-fame tab at (875, 92) and the group one at (1035, 92); on the page the
# full list button at (1030, 586) and, on the full list, the my-place button at (1030, 235).
set -euo pipefail
vorl=$1
name="hall of fame window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window hof.png 120 INT '
  step mousemove --window "$window" 256 656 click 1
  wait_for_log "the rankings" "window: shows \"ranking\""
  wait_for_record "getRanking" "\"action\":\"getRanking\""
  step mousemove --window "$window" 875 92 click 1
  wait_for_record "getRankingHof" "\"action\":\"getRankingHof\""
  wait_for_log "the month list filled" "ranking: the hof shows month 0 of [0-9]*"
  step mousemove --window "$window" 1030 586 click 1
  wait_for_log "the full board" "ranking: the full hof board shows"
  step mousemove --window "$window" 1030 235 click 1
  wait_for_log "around the player" "ranking: asks for the hof of month 0 around the player"
  wait_for_log "around the player shown" "ranking: the hof shows month 0 of [0-9]*" 2
  step mousemove --window "$window" 1035 92 click 1
  wait_for_log "the group board" "ranking: the groupHof shows month 0 of [0-9]*"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
record() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
hof() { record getRankingHof | grep '"type":"'"$1"'"' | grep '"yearMonthIndex":"'"$2"'"' | grep -q '"showPlayerRange":"'"$3"'"'; }
hof hof 0 0 || fail "the hall of fame tab did not ask for month 0 from the top"
hof hof 0 1 || fail "my place did not ask around the player"
hof groupHof 0 0 || fail "the group tab did not ask for the groups' board"
# Each answer fills the month list: one request per step, none from the list's own change.
[ "$(record getRankingHof | wc -l)" = 3 ] || fail "getRankingHof was sent $(record getRankingHof | wc -l) times for three steps"
! grep -q " EXCEPTION " "$work/log" || fail "an exception was logged: $(grep -m 3 " EXCEPTION " "$work/log")"
[ -s "$work/hof.png" ] || fail "no screenshot was written"
echo "$name: getRankingHof for month 0, around the player and for the groups, once each"
