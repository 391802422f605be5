#!/usr/bin/env bash
# The town/map toggle after the defense, in a real window against the game-server stand-in: the
# HUD's shield button pans to the town's defense, Escape leaves it by its way back, and then a click
# on the map button reaches the world map and one on the town button comes back; each of the two
# clicks plays its click sound once. Usage: map-toggle-under-xvfb.sh PATH_TO_VORL. Exits 77
# (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the defense button at (56, 272), the
# toggle at (64, 656).
set -euo pipefail
vorl=$1
name="map toggle window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window toggle.png 120 INT '
  step windowfocus --sync "$window"
  step mousemove --window "$window" 56 272 click 1
  wait_for_log "the defense" "view: shows TownController.BattleDefenseState"
  towns=$(count_log "view: shows TownController.DefaultState")
  step key --window "$window" Escape
  wait_for_log "Escape leaving the defense" "escape: closes the defense"
  wait_for_next "the town again" "view: shows TownController.DefaultState" "$towns"

  clicks=$(count_log "sound: buttonClick")
  step mousemove --window "$window" 64 656 click 1
  wait_for_log "the world map" "view: shows MapController.DefaultState"
  echo "map $(( $(count_log "sound: buttonClick") - clicks ))" >>"$work/clicks"
  towns=$(count_log "view: shows TownController.DefaultState")
  clicks=$(count_log "sound: buttonClick")
  step mousemove --window "$window" 64 656 click 1
  wait_for_next "the town from the map" "view: shows TownController.DefaultState" "$towns"
  echo "town $(( $(count_log "sound: buttonClick") - clicks ))" >>"$work/clicks"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
check_log_form
grep -q "^map 1$" "$work/clicks" && grep -q "^town 1$" "$work/clicks" ||
  fail "each click of the toggle plays its sound once: $(tr '\n' ' ' <"$work/clicks")"
echo "$name: Escape left the defense, the map button reached the map and the town button the town, one click sound each"
