#!/usr/bin/env bash
# The client on a data folder whose cached files are damaged, in a real window against the
# game-server stand-in, with a click on every button of the HUD, each followed by Escape where it
# opened something: the damaged files are warnings that name them and say they are rebuilt, every
# button does what it names (a window not built yet is its one warning), and the log has no
# EXCEPTION line and no line outside the log's form. Usage: damaged-cache-under-xvfb.sh
# PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the counters along the top (money at
# x 91, coins 403, the two trade wares the fixture town shows at 1033 and 1189, y 36), the buttons
# at the left (x 56; y 184, 272, 360, 448, 536), along the bottom left (y 656; x 64, 160, 256, 352)
# and the bottom right (y 656; x 1216, 1120, 1024).
set -euo pipefail
vorl=$1
name="damaged cache window test"
source "$(dirname "$0")/window-test-lib.sh"
start_standin

# A run that fills the cache, then every cached file but the sign-in damaged.
"$vorl" --headless --quit-after 6 --data-dir "$work/data" --server "http://127.0.0.1:$port/" >"$work/first.log" 2>&1 ||
  fail "the run that fills the cache failed: $(tail -n 3 "$work/first.log")"
damaged=0
for file in "$work"/data/data/*.data "$work"/data/SocketHttpCache/*; do
  [ -f "$file" ] && [ "$(basename "$file")" != deviceIdentifier.data ] || continue
  printf '\x01{"damaged' >"$file"
  damaged=$((damaged + 1))
done
[ "$damaged" -ge 3 ] || fail "the first run left only $damaged cached files"

run_in_window hud.png 240 INT '
  step windowfocus --sync "$window"
  # press X Y WHAT PATTERN: a click, then one more line of what it should cause.
  press() {
    local before
    before=$(count_log "$4")
    step mousemove --window "$window" "$1" "$2" click 1
    wait_for_next "$3" "$4" "$before"
  }
  escape() {
    local before
    before=$(count_log "$2")
    step key --window "$window" Escape
    wait_for_next "$1" "$2" "$before"
  }
  press 91 36 "the money page" "window: shows \"money\""
  escape "the money page closed" "escape: closes the window \"money\""
  press 403 36 "the coin shop" "fullscreen window \"shop\" is not built yet"
  press 1033 36 "an outpost" "window \"outpost\" is not built yet"
  press 1189 36 "the other outpost" "window \"outpost\" is not built yet"
  press 56 184 "the recruitment" "window: shows \"barracks"
  escape "the recruitment closed" "escape: closes the window \"barracks"
  press 56 272 "the defense" "view: shows TownController.BattleDefenseState"
  escape "the defense left" "escape: closes the defense"
  wait_for_log "the town after the defense" "view: shows TownController.DefaultState"
  press 56 360 "the group" "fullscreen window \"group\" is not built yet"
  press 56 448 "the quests" "fullscreen window \"quests\" is not built yet"
  press 56 536 "the training" "fullscreen: shows \"training\""
  escape "the training closed" "escape: closes the fullscreen window \"training\""
  press 64 656 "the map" "view: shows MapController.DefaultState"
  press 64 656 "the town" "view: shows TownController.DefaultState"
  press 160 656 "the construction overlay" "construction: in place"
  escape "the construction overlay closed" "construction: gone"
  press 256 656 "the rankings" "window \"ranking\" is not built yet"
  press 352 656 "the jobs list" "town: the jobs list shows"
  escape "the jobs list closed" "escape: closes the window \"nextList\""
  press 1216 656 "the game menu" "window: shows \"menu\""
  escape "the game menu closed" "escape: closes the window \"menu\""
  press 1120 656 "the shop" "fullscreen window \"shop\" is not built yet"
  press 1024 656 "the duel" "window \"pvpDetails\" is not built yet"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
check_log_form
! grep -q " EXCEPTION " "$work/log" || fail "an exception was logged: $(grep -m 3 " EXCEPTION " "$work/log")"
for kind in i18n constants; do
  grep -E " WARN .*/data/${kind}[^ ]*\.data is damaged .*; it is rebuilt from the server's next copy$" "$work/log" >/dev/null ||
    fail "no warning names the damaged $kind file and says it is rebuilt"
done
grep -q " WARN SocketHttpCache - the index .*/SocketHttpCache/SocketCache is damaged" "$work/log" ||
  fail "no warning names the damaged cache index"
echo "$name: $damaged damaged files were warnings, every HUD button did what it names, and nothing logged an exception"
