#!/usr/bin/env bash
# The client on a data folder whose cached files are damaged, in a real window against the
# game-server stand-in, with a click on every button of the HUD, each followed by Escape where it
# opened something: the damaged files are warnings that name them and say they are rebuilt, every
# button does what it names (a window not built yet is its one warning, and once it is built the
# test closes it with Escape), and the log has no EXCEPTION line and no line outside the log's form. Usage: damaged-cache-under-xvfb.sh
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
  # opens X Y WHAT LAYER TAG: a click that opens the window TAG of LAYER ("window" or
  # "fullscreen"), then Escape closes it; a window not built yet is its one warning instead.
  opens() {
    local shown="$4: shows \"$5" missing
    [ "$4" = window ] && missing="window \"$5\" is not built yet" || missing="fullscreen window \"$5\" is not built yet"
    local before_shown before_missing
    before_shown=$(count_log "$shown")
    before_missing=$(count_log "$missing")
    step mousemove --window "$window" "$1" "$2" click 1
    wait_until "$3" "$step_bound" eval "[ \$(count_log \"\$shown\") -gt $before_shown ] || [ \$(count_log \"\$missing\") -gt $before_missing ]"
    if [ "$(count_log "$shown")" -gt "$before_shown" ]; then
      [ "$4" = window ] && escape "$3 closed" "escape: closes the window \"$5" || escape "$3 closed" "escape: closes the fullscreen window \"$5\""
    fi
  }
  opens 91 36 "the money page" window money
  opens 403 36 "the coin shop" fullscreen shop
  opens 1033 36 "an outpost" window outpost
  opens 1189 36 "the other outpost" window outpost
  opens 56 184 "the recruitment" window barracks
  press 56 272 "the defense" "view: shows TownController.BattleDefenseState"
  escape "the defense left" "escape: closes the defense"
  wait_for_log "the town after the defense" "view: shows TownController.DefaultState"
  opens 56 360 "the group" fullscreen group
  opens 56 448 "the quests" fullscreen quests
  opens 56 536 "the training" fullscreen training
  press 64 656 "the map" "view: shows MapController.DefaultState"
  press 64 656 "the town" "view: shows TownController.DefaultState"
  press 160 656 "the construction overlay" "construction: in place"
  escape "the construction overlay closed" "construction: gone"
  opens 256 656 "the rankings" window ranking
  press 352 656 "the jobs list" "town: the jobs list shows"
  escape "the jobs list closed" "escape: closes the window \"nextList\""
  opens 1216 656 "the game menu" window menu
  opens 1120 656 "the shop" fullscreen shop
  opens 1024 656 "the duel" window pvpDetails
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
