#!/usr/bin/env bash
# The achievements page in a real window against the game-server stand-in: the game menu's
# achievements entry opens the profile window on the achievements page, which, while the player
# has unread achievements, tells the server they were seen ("markAchievementsRead" in the
# stand-in's record); the answer's player has none unread, and the menu's badge goes.
# Usage: achievements-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's menu button at (1218, 655) and
# the menu's achievements entry at (640, 224).
set -euo pipefail
vorl=$1
name="achievements window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"patchModel","name":"user","patch":{"tutorial":["intro","training","profile","avatar"]}}' >/dev/null
run_in_window achievements.png 120 INT '
  step mousemove --window "$window" 1218 655 click 1
  wait_for_log "the game menu" "window: shows \"menu"
  step mousemove --window "$window" 640 224 click 1
  wait_for_log "the profile window" "fullscreen: shows \"profile\""
  wait_for_log "the achievements page" "profile: shows AchievementsPage"
  wait_for_record "the read mark" "\"action\":\"markAchievementsRead\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
marks=$(grep '"event":"httpRequest"' "$work/record.jsonl" | grep -c '"action":"markAchievementsRead"' || true)
[ "$marks" = 1 ] || fail "markAchievementsRead was sent $marks times, not once"
[ -s "$work/achievements.png" ] || fail "no screenshot was written"
echo "achievements window test: the page marked the achievements read"
