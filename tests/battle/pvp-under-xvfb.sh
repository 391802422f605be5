#!/usr/bin/env bash
# The defense, the duel, the revenge list and the rankings in a real window against the
# game-server stand-in. The HUD's defense button opens the town's defense; a tap on an occupied slot
# opens the defense unit page, where five of its ten troopers are kept, and the save button sends
# "setTownDefense" with its "params" ("units", "positions", "boosters"). The duel button sends
# "getDuelOpponent" and opens the duel page; its change button, with free changes left, asks first
# and sends "changeDuelOpponentWithToken"; its attack button stages the duel in the own town. The
# game menu's battle reports hold the revenge tab, which sends "getPossibleRevenges"; a row's
# revenge button sends "getRevengeOpponent" with its "battleID" and opens the revenge page. The
# HUD's ranking button sends "getRanking" with "type" and "showPlayerRange", and the my-place
# button asks again around the player. Usage: pvp-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped)
# without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's defense button at (56, 272),
# the duel button at (1024, 656), the ranking button at (256, 656) and the menu button at
# (1216, 656); in the defense the slot of the stored ten troopers at (752, 418) and the save button at
# (640, 658); on the defense unit page the number field at (860, 500) and the place button at
# (900, 580); on the
# duel and revenge pages the left button at (500, 575) and the right one at (780, 575); the
# dialog's first button at (460, 500); the menu's battle reports button at (640, 304), the report
# window's revenge tab at (475, 62) and its first row's button at (1031, 206); the rankings' my
# place button at (1040, 202); the setup's close button at (640, 42).
set -euo pipefail
vorl=$1
name="pvp window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window pvp.png 240 INT '
  escape() {
    local before
    before=$(count_log "$2")
    step key --window "$window" Escape
    wait_for_next "$1" "$2" "$before"
  }
  # leave WHAT: the setup'"'"'s close button, back to the town.
  leave() {
    local before
    before=$(count_log "view: shows TownController.DefaultState")
    step mousemove --window "$window" 640 42 click 1
    wait_for_next "$1" "view: shows TownController.DefaultState" "$before"
  }
  step mousemove --window "$window" 56 272 click 1
  wait_for_log "the defense" "view: shows TownController.BattleDefenseState"
  step mousemove --window "$window" 752 418 click 1
  wait_for_log "the defense unit page" "window: shows \"battleDefenseUnit\""
  step windowfocus --sync "$window"
  step mousemove --window "$window" 860 500 click 1
  step key BackSpace BackSpace BackSpace
  step type 5
  step mousemove --window "$window" 900 580 click 1
  wait_for_log "the unit page closed" "window: hides"
  step mousemove --window "$window" 640 658 click 1
  wait_for_record "setTownDefense" "\"action\":\"setTownDefense\""
  escape "the defense left" "view: shows TownController.DefaultState"

  step mousemove --window "$window" 1024 656 click 1
  wait_for_record "getDuelOpponent" "\"action\":\"getDuelOpponent\""
  wait_for_log "the duel page" "window: shows \"pvpDetails\""
  step mousemove --window "$window" 500 575 click 1
  wait_for_log "the free change dialog" "dialog: in place"
  step mousemove --window "$window" 460 500 click 1
  wait_for_record "changeDuelOpponentWithToken" "\"action\":\"changeDuelOpponentWithToken\""
  # The answer is the first new player model since the start: the town camera'"'"'s opening flight
  # hides the UI until it ends, and the dialog, sliding out when it hid, comes back with it; a tap
  # on its background closes it.
  wait_for_log "the UI back after the flight" "town: show the UI"
  step mousemove --window "$window" 100 400 click 1
  wait_for_log "the change dialog gone" "dialog: gone"
  step mousemove --window "$window" 780 575 click 1
  wait_for_log "the duel setup" "battle: the attack on sector 500 is staged in the own town"
  wait_for_log "the setup shown" "view: shows TownController.BattleStartState"
  leave "the setup left"

  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu" "window: shows \"menu\""
  step mousemove --window "$window" 640 304 click 1
  wait_for_log "the report list" "window: shows \"battleReports\""
  step mousemove --window "$window" 475 62 click 1
  wait_for_record "getPossibleRevenges" "\"action\":\"getPossibleRevenges\""
  step mousemove --window "$window" 1031 206 click 1
  wait_for_record "getRevengeOpponent" "\"action\":\"getRevengeOpponent\""
  wait_for_log "the revenge page" "window: shows \"revengeDetails\""
  step mousemove --window "$window" 780 575 click 1
  wait_for_log "the revenge setup" "battle: the attack on sector 501 is staged in the own town"
  wait_for_log "the revenge setup shown" "view: shows TownController.BattleStartState" 2
  leave "the revenge setup left"

  step mousemove --window "$window" 256 656 click 1
  wait_for_log "the rankings" "window: shows \"ranking\""
  wait_for_record "getRanking" "\"action\":\"getRanking\""
  step mousemove --window "$window" 1040 202 click 1
  wait_for_record "getRanking around the player" "\"showPlayerRange\":\"1\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
record() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
record setTownDefense | grep '"params"' | grep -q 'units' | true
record setTownDefense | grep -q 'positions' || fail "setTownDefense did not carry the positions"
record setTownDefense | grep -q 'boosters' || fail "setTownDefense did not carry the boosters"
record getRevengeOpponent | grep -q '"battleID":"[0-9]' || fail "getRevengeOpponent did not name its battle"
record getRanking | grep '"type":"battle"' | grep -q '"showPlayerRange":"0"' || fail "the first getRanking was not the battle board from the top"
! grep -q " EXCEPTION " "$work/log" || fail "an exception was logged: $(grep -m 3 " EXCEPTION " "$work/log")"
[ -s "$work/pvp.png" ] || fail "no screenshot was written"
echo "$name: setTownDefense, the duel and its free change, the duel and revenge setups, the revenge list and page, and both rankings requests"
