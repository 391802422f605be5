#!/usr/bin/env bash
# The chat in a real window against the game-server stand-in: the game menu's chat row opens the
# global channel; a message typed with blanks around it and sent goes out trimmed ("sendChatMessage"
# with "type" "global", seen in the stand-in's record) and comes back as the server's push, which
# puts its row on top; a tap on the row and the dialog's "yes" report it ("reportGlobalChatMessage"
# with its "messageID"). The on/off button switches the global channel off ("modifyUser"
# "chat_global" "0"), and the page covers the channel once the answer's player says so. In the
# info overlay the switch button cycles to the global preview, whose join button switches the
# channel on again ("modifyUser" "chat_global" "1"). Usage: chat-under-xvfb.sh PATH_TO_VORL. Exits
# 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's menu button at (1216, 656), the
# menu's chat row at (845, 304); on the chat page the message field at (610, 576), the send button
# at (930, 576), the top row at (640, 262), the on/off button at (320, 576) and the window's close
# button at (1000, 152); the dialog's first button at (460, 500); the info overlay's handle at
# (640, 702) closed, and open its switch button at (776, 580) and the join button at (640, 658).
set -euo pipefail
vorl=$1
name="chat window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window chat.png 120 INT '
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the menu" "window: shows \"menu\""
  step mousemove --window "$window" 845 304 click 1
  wait_for_log "the chat page" "window: shows \"chat\""
  step windowfocus --sync "$window"
  step mousemove --window "$window" 610 576 click 1
  step type "  Who trades whisky?  "
  step mousemove --window "$window" 930 576 click 1
  wait_for_log "the pushed message" "chat: the global channel shows message 5001"
  step mousemove --window "$window" 640 262 click 1
  wait_for_log "the report dialog" "dialog: in place"
  step mousemove --window "$window" 460 500 click 1
  wait_for_record "the report" "\"action\":\"reportGlobalChatMessage\""
  wait_for_log "the dialog gone" "dialog: gone"
  step mousemove --window "$window" 320 576 click 1
  wait_for_log "the global channel switched off" "chat: the global channel is off"
  step mousemove --window "$window" 1000 152 click 1
  wait_for_log "the window closed" "window: hides \"chat\""
  step mousemove --window "$window" 640 702 click 1
  wait_for_log "the info overlay open" "info overlay: open"
  step mousemove --window "$window" 776 580 click 1
  wait_for_log "the quest tracker" "info overlay: shows tracker"
  step mousemove --window "$window" 776 580 click 1
  wait_for_log "the global preview" "info overlay: shows global"
  step mousemove --window "$window" 640 658 click 1
  wait_for_log "the global channel switched on" "chat: the global channel is on" 1
  wait_for_record "the join" "\"value\":\"1\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
requests() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
requests sendChatMessage | grep '"type":"global"' | grep -q '"message":"Who trades whisky?"' ||
  fail "the send button did not send the trimmed message to the global channel"
requests reportGlobalChatMessage | grep -q '"messageID":"5001"' || fail "the report did not name the pushed message"
requests modifyUser | grep '"field":"chat_global"' | grep -q '"value":"0"' || fail "the on/off button did not switch the channel off"
requests modifyUser | grep '"field":"chat_global"' | grep -q '"value":"1"' || fail "the join button did not switch the channel on"
[ -s "$work/chat.png" ] || fail "no screenshot was written"
echo "chat window test: the message went out trimmed, came back, was reported, and the channel went off and on again"
