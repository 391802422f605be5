#!/usr/bin/env bash
# The low-coins hint in a real window against the game-server stand-in, whose player has 10
# coins: in the avatar editor the player takes the pumpkin hat (45 coins), taps buy and save and
# confirms; with too few coins the confirmation opens the coin shop, which queues the tutorial's
# low-coins hint, and the hint shows over the shop; the purchase is not sent.
# Usage: lowcoins-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of avatar-under-xvfb.sh.
set -euo pipefail
vorl=$1
name="low-coins window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"patchModel","name":"user","patch":{"coin":10,"tutorial":["intro","training","avatar","profile"]}}' >/dev/null
run_in_window lowcoins.png 120 INT '
  step mousemove --window "$window" 1218 655 click 1
  wait_for_log "the game menu" "window: shows \"menu"
  step mousemove --window "$window" 488 252 click 1
  wait_for_log "the profile page" "profile: shows ProfilePage"
  step mousemove --window "$window" 180 530 click 1
  wait_for_log "the avatar editor" "profile: shows AvatarPage"
  step mousemove --window "$window" 964 206 click 1
  wait_for_log "the hat chosen" "avatar: selects item 13"
  step mousemove --window "$window" 1130 664 click 1
  wait_for_log "the confirmation in place" "dialog: in place"
  step mousemove --window "$window" 500 496 click 1
  wait_for_log "the confirmation" "dialog: \"Yes\" pressed"
  wait_for_log "the coin shop" "fullscreen: shows \"shop\""
  wait_for_log "the low-coins hint" "feedback: TutorialFeedback on screen"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
! grep '"event":"httpRequest"' "$work/record.jsonl" | grep -q '"action":"setAvatarItems"' || fail "the purchase was sent without the coins"
echo "low-coins window test: the low-coins hint showed"
