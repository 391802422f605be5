#!/usr/bin/env bash
# An attack from the world map in a real window against the game-server stand-in: the HUD's map
# button, the region being liberated (5) and its sector 1 open "sectorDetails", whose attack button
# starts the setup. A click on the front slot opens "battleStartUnit", where the trooper, about
# half of the units and the place button put them there; the medevac booster is switched on (its
# message confirmed), and the setup's attack button sends "startBattle" for the sector with the
# units, their slots and the booster. The playback plays the answer's two turns and, after the
# "refresh", ends in "battleReport", whose replay button plays the battle once more. The report
# closed, the game menu's battle reports send "getBattles". Usage: sector-attack-under-xvfb.sh
# PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's map button at (64, 656); in
# the whole map region 5 at (832, 184); zoomed on it, sector 1 at (545, 365); the sector page's
# attack button at (780, 556). In the setup the front slot at (178, 490), the medevac booster at
# (1134, 662), the message's button at (640, 496) and the attack button at (640, 622); on the unit
# page the trooper at (336, 266), the slider's middle at (600, 500) and the place button at
# (900, 582). The report's replay button at (988, 668) and its close button at (1126, 668); the
# HUD's menu button at (1216, 656) and the menu's battle reports at (640, 304).
set -euo pipefail
vorl=$1
name="sector attack window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window report.png 240 INT '
  click() { step mousemove --window "$window" "$1" "$2" click 1; }
  step windowfocus --sync "$window"
  click 64 656
  wait_for_log "the map" "view: shows MapController.DefaultState"
  click 832 184
  wait_for_log "the region zoomed" "view: shows MapController.IterationState"
  click 545 365
  wait_for_log "the sector page" "window: shows \"sectorDetails\""
  click 780 556
  wait_for_log "the setup" "view: shows .*BattleStartState"
  wait_for_log "the setup HUD" "town: HUD START"
  click 178 490
  wait_for_log "the unit page" "window: shows \"battleStartUnit\""
  click 336 266
  click 600 500
  click 900 582
  wait_for_log "the units placed" "window: hides \"battleStartUnit\""
  click 1134 662
  wait_for_log "the booster message in place" "dialog: in place"
  click 640 496
  wait_for_log "the booster message gone" "dialog: gone"
  click 640 622
  wait_for_record "the attack" "\"action\":\"startBattle\""
  wait_for_log "the playback" "view: shows .*BattlePlayState"
  wait_for_log "the first turn" "battle: plays turn 1 of 2"
  wait_for_log "the last turn" "battle: plays turn 2 of 2"
  wait_for_log "the report" "fullscreen: shows \"battleReport\""
  click 988 668
  wait_for_next "the replay" "view: shows .*BattlePlayState" 1
  wait_for_next "the replay'"'"'s last turn" "battle: plays turn 2 of 2" 1
  wait_for_next "the report after the replay" "fullscreen: shows \"battleReport\"" 1
  click 1126 668
  wait_for_log "the report closed" "fullscreen: hides \"battleReport\"" 2
  click 1216 656
  wait_for_log "the game menu" "window: shows \"menu\""
  click 640 304
  wait_for_record "the report list" "\"action\":\"getBattles\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
start=$(grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"startBattle"' |
  node -e 'let s=""; process.stdin.on("data", (d) => s += d).on("end", () => console.log(JSON.parse(s.split("\n")[0]).arg.fields.params))')
node -e '
  const p = JSON.parse(process.argv[1]);
  const ok = p.sectorID === 1 && p.units.trooper > 0 && Object.keys(p.units).length === 1 &&
    p.positions.trooper === 3 && JSON.stringify(p.boosters) === "[\"medEvac\"]" &&
    p.defenderUserID === -1 && p.originalBattleID === 0;
  process.exit(ok ? 0 : 1);' "$start" || fail "startBattle did not carry the setup: $start"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep -q '"action":"refresh"' || fail "the battle's end sent no refresh"
[ -s "$work/report.png" ] || fail "no screenshot was written"
echo "sector attack window test: map, sector, setup and booster, startBattle, playback, report, replay and the report list"
