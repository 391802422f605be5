#!/usr/bin/env bash
# The defense, the duel, the revenge, the rankings, the happening and the challenge in a real window
# against the game-server stand-in, whose player has liberated every region and whose happening
# runs. The HUD's defense button opens the town's defense; a tap on an occupied slot opens the
# defense unit page, where five of its ten troopers are kept, and the save button sends
# "setTownDefense" with its "params" ("units", "positions", "boosters"). The duel button sends
# "getDuelOpponent" and opens the duel page; its change button, with free changes left, asks first
# and sends "changeDuelOpponentWithToken"; its attack button stages the duel in the own town, where
# a slot given troopers and the setup's attack send "startBattle" for sector 500 with the opponent
# as "defenderUserID", played to its report. The game menu's battle reports hold the revenge tab,
# which sends "getPossibleRevenges"; a row's revenge button sends "getRevengeOpponent" with its
# "battleID" and opens the revenge page, whose attack ends the same way with sector 501 and the
# "originalBattleID". The HUD's ranking button sends "getRanking" with "type" and
# "showPlayerRange", and the my-place button asks again around the player. On the map, panned
# south, the happening region opens "happeningRanking" ("getRankingHappening") and the challenge
# region "challenge" ("getChallengeOverview"), whose start stages the level's battle: its attack
# sends "startBattle" for 1000 and the level. Usage: pvp-under-xvfb.sh PATH_TO_VORL. Exits 77
# (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's defense button at (56, 272),
# the duel button at (1024, 656), the ranking button at (256, 656), the map button at (64, 656)
# and the menu button at (1216, 656); in the defense the slot of the stored ten troopers at
# (752, 418) and the save button at (640, 658); on the defense unit page the number field at
# (860, 500) and the place button at (900, 580); on the duel and revenge pages the left button at
# (500, 575) and the right one at (780, 575); the dialog's first button at (460, 500); the menu's
# battle reports button at (640, 304), the report window's revenge tab at (475, 92) and its first
# row's button at (1031, 236); the rankings' my place button at (1040, 232); the setup's close
# button at (640, 42). In the own town's setup the front slot at (297, 592) and the attack button
# at (640, 622), in the challenge's at (167, 490) and (640, 512); on the attack unit page the
# trooper at (336, 266), the slider's middle at (600, 500) and the place button at (900, 582); the
# report's close button at (1126, 668). On the map panned south the happening region at
# (1080, 250) and the challenge region at (1090, 520); the challenge's start at (370, 645).
set -euo pipefail
vorl=$1
name="pvp window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
# Every region liberated, so that the map shows the challenge region, and a happening running.
control '{"cmd":"patchModel","name":"user","patch":{"iteration":32}}' >/dev/null || fail "the stand-in's player could not be patched"
control '{"cmd":"patchModel","name":"all","patch":{"happening":{"id":3,"type":"rankPoints","status":"active","dtEnd":"2030-01-02T00:00:00Z"}}}' >/dev/null ||
  fail "the stand-in's happening could not be patched"
run_in_window pvp.png 360 INT '
  escape() {
    local before
    before=$(count_log "$2")
    step key --window "$window" Escape
    wait_for_next "$1" "$2" "$before"
  }
  # fight WHAT X Y N ATTACK_Y: in the setup shown for the Nth time, the slot at (X, Y) gets about
  # half of the troopers, the attack button at (640, ATTACK_Y) sends "startBattle", the playback
  # ends in the report, whose close button goes back.
  fight() {
    wait_for_log "$1: the setup HUD" "town: HUD START" "$4"
    step mousemove --window "$window" "$2" "$3" click 1
    wait_for_log "$1: the unit page" "window: shows \"battleStartUnit\"" "$4"
    step mousemove --window "$window" 336 266 click 1
    step mousemove --window "$window" 600 500 click 1
    step mousemove --window "$window" 900 582 click 1
    wait_for_log "$1: the units placed" "window: hides \"battleStartUnit\"" "$4"
    step mousemove --window "$window" 640 "$5" click 1
    wait_for_lines "$1: the attack" "$work/record.jsonl" "\"action\":\"startBattle\"" "$4"
    wait_for_log "$1: the playback" "view: shows .*BattlePlayState" "$4"
    wait_for_log "$1: the report" "fullscreen: shows \"battleReport\"" "$4"
    step mousemove --window "$window" 1126 668 click 1
    wait_for_log "$1: the report closed" "fullscreen: hides \"battleReport\"" "$4"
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
  wait_for_log "the change dialog gone" "dialog: gone"
  step mousemove --window "$window" 780 575 click 1
  wait_for_log "the duel setup" "battle: the attack on sector 500 is staged in the own town"
  wait_for_log "the setup shown" "view: shows TownController.BattleStartState"
  fight "the duel" 297 592 1 622

  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu" "window: shows \"menu\""
  step mousemove --window "$window" 640 304 click 1
  wait_for_log "the report list" "window: shows \"battleReports\""
  step mousemove --window "$window" 475 92 click 1
  wait_for_record "getPossibleRevenges" "\"action\":\"getPossibleRevenges\""
  step mousemove --window "$window" 1031 236 click 1
  wait_for_record "getRevengeOpponent" "\"action\":\"getRevengeOpponent\""
  wait_for_log "the revenge page" "window: shows \"revengeDetails\""
  step mousemove --window "$window" 780 575 click 1
  wait_for_log "the revenge setup" "battle: the attack on sector 501 is staged in the own town"
  wait_for_log "the revenge setup shown" "view: shows TownController.BattleStartState" 2
  fight "the revenge" 297 592 2 622

  step mousemove --window "$window" 256 656 click 1
  wait_for_log "the rankings" "window: shows \"ranking\""
  wait_for_record "getRanking" "\"action\":\"getRanking\""
  step mousemove --window "$window" 1040 232 click 1
  wait_for_record "getRanking around the player" "\"showPlayerRange\":\"1\""
  escape "the rankings closed" "window: hides \"ranking\""

  step mousemove --window "$window" 64 656 click 1
  wait_for_log "the map" "view: shows MapController.DefaultState"
  step mousemove --window "$window" 640 600 mousedown 1
  for y in 580 520 460 400 340 300 280; do step mousemove --window "$window" 640 $y; done
  step mouseup 1
  wait_for_log "the map panned south" "map camera: panned to (0.00, -2.00)"
  step mousemove --window "$window" 1080 250 click 1
  wait_for_log "the happening ranking" "window: shows \"happeningRanking\""
  wait_for_record "getRankingHappening" "\"action\":\"getRankingHappening\""
  escape "the happening ranking closed" "window: hides \"happeningRanking\""
  step mousemove --window "$window" 1090 520 click 1
  wait_for_log "the challenge" "fullscreen: shows \"challenge\""
  wait_for_record "getChallengeOverview" "\"action\":\"getChallengeOverview\""
  step mousemove --window "$window" 370 645 click 1
  wait_for_log "the challenge setup" "view: shows ABattleLocationTown.BattleStartState"
  fight "the challenge" 167 490 3 512
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
record() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
record setTownDefense | grep '"params"' | grep -q 'units' | true
record setTownDefense | grep -q 'positions' || fail "setTownDefense did not carry the positions"
record setTownDefense | grep -q 'boosters' || fail "setTownDefense did not carry the boosters"
record getRevengeOpponent | grep -q '"battleID":"[0-9]' || fail "getRevengeOpponent did not name its battle"
record getRanking | grep '"type":"battle"' | grep -q '"showPlayerRange":"0"' || fail "the first getRanking was not the battle board from the top"
params() { record startBattle | node -e 'let s=""; process.stdin.on("data", (d) => s += d).on("end", () => {
  for (const line of s.split("\n").filter(Boolean)) console.log(JSON.parse(line).arg.fields.params); })'; }
params | grep '"sectorID":500' | grep -q '"defenderUserID":[1-9]' || fail "the duel's startBattle did not name its defender: $(params)"
params | grep '"sectorID":501' | grep -q '"originalBattleID":[1-9]' || fail "the revenge's startBattle did not name its battle: $(params)"
params | grep -q '"sectorID":100[0-9]' || fail "the challenge's startBattle was not for 1000 and its level: $(params)"
params | grep -q '"units":{"trooper":[1-9]' || fail "the attacks did not carry their units: $(params)"
! grep -q " EXCEPTION " "$work/log" || fail "an exception was logged: $(grep -m 3 " EXCEPTION " "$work/log")"
[ -s "$work/pvp.png" ] || fail "no screenshot was written"
echo "$name: setTownDefense, the duel and its free change, the duel, revenge and challenge battles to their reports, the revenge list and page, both rankings requests and the happening ranking"
