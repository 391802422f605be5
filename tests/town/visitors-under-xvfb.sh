#!/usr/bin/env bash
# A decoration's visitors in a real window against the game-server stand-in: the player owns the
# fountain (decoration 1); the HUD's build button opens the construction overlay, its Decorations
# tab the decorations page, and a click on the fountain row's visitors button, which sits on the
# row's own button, opens the window page "visitors" and sends "getVisitors" for decoration 1, and
# not the row's show/hide request (seen in the stand-in's record). Usage: visitors-under-xvfb.sh
# PATH_TO_VORL. Exits 77 (skipped) without xvfb-run, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's build button at (160, 656), the
# overlay's Decorations tab at (780, 131) and, with the fountain the page's only row, its visitors
# button at (757, 236).
set -euo pipefail
vorl=$1
name="visitors window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"patchModel","name":"user","patch":{"townDecorationInventory":{"1":true}}}' >/dev/null ||
  fail "the stand-in's player could not be patched"
# The answer to getVisitors comes after every request that the click sent, so once the page shows
# it, the stand-in's record holds whatever else the click sent.
run_in_window visitors.png 120 INT '
  step mousemove --window "$window" 160 656 click 1
  wait_for_log "the construction overlay in place" "construction: in place"
  step mousemove --window "$window" 780 131 click 1
  wait_for_log "the decorations page" "construction: shows \"build_decorations\""
  step mousemove --window "$window" 757 236 click 1
  wait_for_log "the visitors page" "window: shows \"visitors\""
  wait_for_log "the answer to getVisitors" "town: the visitors page shows"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep '"action":"getVisitors"' | grep -q '"decorationID":"1"' ||
  fail "the visitors button did not send getVisitors for the fountain"
if grep '"event":"httpRequest"' "$work/record.jsonl" | grep -q 'TownDecoration"'; then
  fail "the click on the visitors button reached the row's show/hide button too"
fi
[ -s "$work/visitors.png" ] || fail "no screenshot was written"
echo "visitors window test: the fountain's visitors button sent getVisitors for it and nothing else"
