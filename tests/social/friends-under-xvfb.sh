#!/usr/bin/env bash
# Friends and the player search in a real window against the game-server stand-in: the game menu's
# friends row opens the friend grid; the player search tab finds players by the name as typed
# ("searchUsers" with "name" " wolf", blank and all); the found player's add button asks for the
# friendship ("addFriend" with "userID" 2001) and the row shows the status the answer gives it; the
# row's mail button opens its mail field, whose text goes to that player ("sendMessage" to the one
# user); the search shows the new status too. Usage: friends-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's menu button at (1216, 656), the
# menu's friends row at (640, 384); in the friends window the player search tab at (596, 122), the
# search field at (540, 242), the search button at (910, 242), and in the first result row the add
# button at (908, 325), the mail button at (964, 325), the mail field at (542, 325) and its send
# button at (876, 325).
set -euo pipefail
vorl=$1
name="friends window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window friends.png 120 INT '
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the menu" "window: shows \"menu\""
  step mousemove --window "$window" 640 384 click 1
  wait_for_log "the friends window" "window: shows \"friends\""
  step mousemove --window "$window" 596 122 click 1
  step windowfocus --sync "$window"
  step mousemove --window "$window" 540 242 click 1
  step type " wolf"
  step mousemove --window "$window" 910 242 click 1
  wait_for_log "the found player" "friends: the search found 1 players"
  step mousemove --window "$window" 908 325 click 1
  wait_for_log "the friend status of the answer" "friends: player 2001 is now confirmed"
  # The field still holds the name: the same search again.
  step mousemove --window "$window" 910 242 click 1
  wait_for_log "the found player again" "friends: the search found 1 players" 2
  step mousemove --window "$window" 964 325 click 1
  step mousemove --window "$window" 542 325 click 1
  step type "Join our gang!"
  step mousemove --window "$window" 876 325 click 1
  wait_for_record "the mail" "\"action\":\"sendMessage\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
requests() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
requests searchUsers | grep -q '"name":" wolf"' || fail "the search did not go out with the name as typed"
requests addFriend | grep -q '"userID":"2001"' || fail "the add button did not ask for the found player"
requests sendMessage | grep '"writeAs":"user"' | grep '"message":"Join our gang!"' |
  grep -q '"recipients":"\[{\\"id\\":2001,\\"type\\":\\"user\\"}\]"' || fail "the mail did not go to the found player"
grep -q "friends: the search found 1 players" "$work/log" || fail "no search answer"
[ -s "$work/friends.png" ] || fail "no screenshot was written"
echo "friends window test: the search found the player, the friend request went out and a mail followed"
