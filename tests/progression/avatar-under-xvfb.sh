#!/usr/bin/env bash
# The avatar editor in a real window against the game-server stand-in: the game menu's profile
# entry opens the profile window, its avatar button the editor; the player taps the pumpkin hat
# (not owned, 45 coins), taps buy and save and confirms the purchase, which sends "setAvatarItems"
# with "params" the compact JSON text of the worn items and the price (seen in the stand-in's
# record). The stand-in's player has seen every hint, so none covers the pages.
# Usage: avatar-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's menu button at (1218, 655),
# the menu's profile entry at (435, 224), the profile page's avatar button at (180, 530), the
# pumpkin hat (the grid's seventh item) at (964, 206), buy and save at (1130, 664) and the
# confirmation's "Yes" at (500, 496).
set -euo pipefail
vorl=$1
name="avatar window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"patchModel","name":"user","patch":{"tutorial":["intro","groupWarSector.grouped","energy","noGym","training","outpostMenu","outpostAvailable","lawyerReady","groupNoLawyer","pvp","avatar","profile"]}}' >/dev/null
run_in_window avatar.png 120 INT '
  step mousemove --window "$window" 1218 655 click 1
  wait_for_log "the game menu" "window: shows \"menu"
  step mousemove --window "$window" 435 224 click 1
  wait_for_log "the profile window" "fullscreen: shows \"profile\""
  wait_for_log "the profile page" "profile: shows ProfilePage"
  step mousemove --window "$window" 180 530 click 1
  wait_for_log "the avatar editor" "profile: shows AvatarPage"
  step mousemove --window "$window" 964 206 click 1
  wait_for_log "the hat chosen" "avatar: selects item 13"
  step mousemove --window "$window" 1130 664 click 1
  wait_for_log "the buy confirmation" "dialog: Confirm purchase - Do you want to spend 45 coins?"
  wait_for_log "the confirmation in place" "dialog: in place"
  step mousemove --window "$window" 500 496 click 1
  wait_for_log "the purchase confirmed" "dialog: \"Yes\" pressed"
  wait_for_record "the purchase" "\"action\":\"setAvatarItems\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"setAvatarItems"' |
  grep -qF '"params":"{\"items\":[1,2,13,4,3],\"price\":45}"' ||
  fail "setAvatarItems did not carry the worn items and the price: $(grep setAvatarItems "$work/record.jsonl")"
[ -s "$work/avatar.png" ] || fail "no screenshot was written"
echo "avatar window test: the hat was bought with setAvatarItems and its price"
