#!/usr/bin/env bash
# The first run in a real window against the game-server stand-in with fresh accounts: the town
# camera's opening flight ends in the name window, where the player types a name (each change is
# checked with "checkNameExists") and submits it ("modifyUser" with "name"), which starts the intro;
# the player clicks through its bubbles to its end, its battle started with "startBattle" and played
# to its report. Then the game menu's settings: the music switch
# sends "modifyUser" with "music" "0", the devices panel renames the phone ("renameDevice") and
# unlinks it ("deleteDevice"); the support page sends a ticket of category 50, subcategory 14
# ("requestSupport"); last the language list's German answered "yes" ends the run (exit 0) with
# both preferences stored. Usage: first-run-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without
# Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the name window's input at (640, 300) and
# submit at (640, 450); the intro bubble's button at (780, 420) in the middle, (400, 695) under the
# build button, (780, 190) over the attack setup, the battle report's way on at (640, 652), (455, 275) beside the buttons at the left and (1160, 695) above the map toggle; the
# HUD's menu button at (1216, 656), the menu's settings at (435, 464) and support at (640, 464); on
# the settings page the music switch at (540, 188), the devices' button at (1020, 548) and the
# language list at (1005, 488); on the support page the e-mail at (760, 362), the message at
# (760, 458), the subjects at (750, 192) with "coins missing" at (750, 576) and send at (640, 622);
# the devices panel's first row's rename at (790, 294), its input at
# (520, 294), its submit at (790, 294) and its unlink at (900, 294); the dialog's first button at
# (520, 470); the window's close button at (1110, 82).
set -euo pipefail
vorl=$1
name="first-run window test"
standin_args="--fresh-accounts"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window first-run.png 240 INT '
  wait_for_log "the name window after the opening flight" "fullscreen: shows \"nameOrLogin\""
  step windowfocus --sync "$window"
  step mousemove --window "$window" 640 300 click 1
  step key --repeat 16 BackSpace
  step type Newbie
  wait_for_record "the name check" "\"action\":\"checkNameExists\",\"name\":\"New\""
  step mousemove --window "$window" 640 450 click 1
  wait_for_log "the intro" "intro: Welcome"
  step mousemove --window "$window" 780 420 click 1
  wait_for_log "the building menu'"'"'s bubble" "intro: BuildingMenu"
  step mousemove --window "$window" 400 695 click 1
  wait_for_log "the battle'"'"'s bubble" "intro: BattlePrepare"
  step mousemove --window "$window" 780 420 click 1
  wait_for_log "the attack setup'"'"'s bubble" "intro: BattleUnitsHint"
  step mousemove --window "$window" 780 190 click 1
  wait_for_log "the intro'"'"'s start of the battle" "intro: BattleStart"
  wait_for_record "the battle'"'"'s start" "\"action\":\"startBattle\""
  wait_for_log "the report'"'"'s way on" "battle report: shows the intro'"'"'s way on"
  step mousemove --window "$window" 640 652 click 1
  wait_for_log "the map'"'"'s part of the intro" "intro: MapSector"
  wait_for_log "the recruitment'"'"'s bubble" "intro: Recruit"
  step mousemove --window "$window" 455 275 click 1
  wait_for_log "the map switch'"'"'s bubble" "intro: Switch"
  step mousemove --window "$window" 1160 695 click 1
  wait_for_log "the quests'"'"' bubble" "intro: QuestHint"
  step mousemove --window "$window" 780 420 click 1
  wait_for_log "the end of the intro" "intro: QuestMoveIcon"

  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu" "window: shows \"menu\""
  step mousemove --window "$window" 435 464 click 1
  wait_for_log "the settings" "window: shows \"settings\""
  step mousemove --window "$window" 540 188 click 1
  wait_for_log "the music switch" "settings: asks for music off"
  wait_for_record "the music switch'"'"'s request" "\"action\":\"modifyUser\",\"field\":\"music\",\"value\":\"0\""
  step mousemove --window "$window" 1020 548 click 1
  wait_for_log "the devices" "settings: the account has 3 devices"
  step mousemove --window "$window" 790 294 click 1
  step mousemove --window "$window" 520 294 click 1
  step key --repeat 20 BackSpace
  step type Kitchen
  step mousemove --window "$window" 790 294 click 1
  wait_for_log "the rename" "settings: a device was renamed"
  wait_for_log "the list again" "settings: the account has 3 devices" 2
  step mousemove --window "$window" 900 294 click 1
  wait_for_log "the unlink question" "dialog: in place"
  step mousemove --window "$window" 520 470 click 1
  wait_for_log "the unlink" "settings: a device was unlinked"
  wait_for_log "the list without it" "settings: the account has 2 devices"
  wait_for_log "the dialog gone" "dialog: gone"

  step mousemove --window "$window" 1110 82 click 1
  wait_for_log "the settings closed" "window: hides \"settings\""
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu again" "window: shows \"menu\"" 2
  step mousemove --window "$window" 640 464 click 1
  wait_for_log "the support page" "window: shows \"support\""
  step mousemove --window "$window" 760 362 click 1
  step type ann@example.org
  step mousemove --window "$window" 760 458 click 1
  step type "My coins did not arrive"
  step mousemove --window "$window" 750 192 click 1
  wait_for_log "the subjects" "list box: opens with 18 options"
  step mousemove --window "$window" 750 576 click 1
  wait_for_log "the subject" "support: the subject 50_14"
  wait_for_log "the subjects closed" "list box: closes"
  step mousemove --window "$window" 640 622 click 1
  wait_for_log "the ticket" "support: the ticket was sent"
  wait_for_log "the ticket'"'"'s dialog" "dialog: in place" 2
  step mousemove --window "$window" 640 470 click 1
  wait_for_log "the dialog gone" "dialog: gone" 2
  step mousemove --window "$window" 1060 92 click 1
  wait_for_log "the support page closed" "window: hides \"support\""
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu a third time" "window: shows \"menu\"" 3
  step mousemove --window "$window" 435 464 click 1
  wait_for_log "the settings again" "window: shows \"settings\"" 2
  step mousemove --window "$window" 1005 488 click 1
  wait_for_log "the languages" "list box: opens with 5 options"
  step mousemove --window "$window" 995 493 click 1
  wait_for_log "the language question" "dialog: Change the language?"
  wait_for_log "the question in place" "dialog: in place" 3
  step mousemove --window "$window" 520 470 click 1
  client_gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_until "the end of the run after the language change" "$step_bound" client_gone
'
[ "$status" = 0 ] || fail "vorl ended with status $status after the language change"
record=$work/record.jsonl
sent() { grep '"event":"httpRequest"' "$record" | grep "\"action\":\"$1\"" | grep -q -- "$2" || fail "no $1 with $2"; }
sent checkNameExists '"name":"New"'
sent modifyUser '"field":"name","value":"Newbie"'
sent startBattle '"sectorID'
sent modifyUser '"field":"music","value":"0"'
sent renameDevice '"name":"Kitchen"'
sent deleteDevice '"deviceToken":'
sent requestSupport '"category":"50","subcategory":"14"'
grep -q 'intro: QuestMoveIcon' "$work/log" || fail "the intro did not reach its last step"
grep -q '"language": *"de"' "$work/data/preferences.json" || fail "the language was not stored: $(cat "$work/data/preferences.json")"
grep -q '"languageIndex": *0' "$work/data/preferences.json" || fail "the language's place was not stored"
! grep -q -- "$(grep -o '"deviceToken":"[^"]*"' "$record" | head -n 1 | cut -d'"' -f4)" "$work/log" || fail "the log holds a device's token"
echo "first-run window test: a name, the intro, a setting, a renamed and an unlinked device, a ticket and a new language"
