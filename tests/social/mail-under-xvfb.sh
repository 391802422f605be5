#!/usr/bin/env bash
# Mail in a real window against the game-server stand-in's 120 threads: the game menu's mail row
# opens the player's list ("getThreads" "readAs" "user", "showIgnored" "0", "offset" "0"); the
# second row's ignore button sends "setIgnoreThread" with "ignoreThread" "1"; a tap on the third row
# opens its thread ("getThread"), a reply goes out ("sendReply" with "message", "replyAs",
# "threadID"), and closing the thread loads the list again, now without the ignored one; the wheel
# scrolls to its end twice, which loads the pages at "offset" "50" and "100". In the composer two searches ("getSuggestions", the
# second leaving out the player chosen first) choose a player and a group, and sending the mail
# ("sendMessage", "writeAs" "user", the recipients in that order) shows the player's list again.
# Usage: mail-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's menu button at (1216, 656), the
# menu's mail row at (435, 384); in the mail window the list at (640, 450), the second row's ignore
# button at (968, 423), the third row at (640, 497), the composer's tab at (801, 122); on the thread panel the reply field at
# (590, 578), the reply button at (930, 578) and the close button at (302, 240); in the composer the
# search field at (490, 242), the search button at (800, 242), the first suggestion at (580, 302),
# the message field at (790, 402) and the send button at (910, 576).
set -euo pipefail
vorl=$1
name="mail window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window mail.png 150 INT '
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the menu" "window: shows \"menu\""
  step mousemove --window "$window" 435 384 click 1
  wait_for_log "the first page" "mail: the user list shows 50 threads"
  step mousemove --window "$window" 968 423 click 1
  wait_for_record "the ignore request" "\"action\":\"setIgnoreThread\""
  step mousemove --window "$window" 640 497 click 1
  wait_for_log "the thread" "mail: thread [0-9]* shows 3 posts"
  step windowfocus --sync "$window"
  step mousemove --window "$window" 590 578 click 1
  step type "On my way."
  step mousemove --window "$window" 930 578 click 1
  wait_for_log "the reply" "mail: thread [0-9]* shows 4 posts"
  step mousemove --window "$window" 302 240 click 1
  wait_for_log "the list again" "mail: the user list shows 50 threads" 2
  step mousemove --window "$window" 640 450 click --repeat 60 --delay 20 5
  wait_for_log "the second page" "mail: the user list holds 100 threads"
  step click --repeat 60 --delay 20 5
  wait_for_log "the last page" "mail: the user list holds 111 threads"
  step mousemove --window "$window" 801 122 click 1
  wait_for_log "the composer" "mail: the composer opens with 0 recipients"
  step mousemove --window "$window" 490 242 click 1
  step type "nei"
  step mousemove --window "$window" 800 242 click 1
  wait_for_log "the suggested player" "mail: the composer offers 1 recipients"
  step mousemove --window "$window" 580 302 click 1
  wait_for_log "the chosen player" "mail: the composer holds 1 recipients"
  step mousemove --window "$window" 490 242 click 1
  step key BackSpace BackSpace BackSpace
  step type "nest"
  step mousemove --window "$window" 800 242 click 1
  wait_for_log "the suggested group" "mail: the composer offers 1 recipients" 2
  step mousemove --window "$window" 580 302 click 1
  wait_for_log "the chosen group" "mail: the composer holds 2 recipients"
  step mousemove --window "$window" 790 402 click 1
  step type "War tonight."
  step mousemove --window "$window" 910 576 click 1
  wait_for_log "the player'"'"'s list after sending" "window: shows \"messages.user\""
  wait_for_log "the list with the new thread" "mail: the user list shows 50 threads" 3
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
requests() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
for offset in 0 50 100; do
  requests getThreads | grep '"readAs":"user"' | grep '"showIgnored":"0"' | grep -q "\"offset\":\"$offset\"" ||
    fail "no page of the player's threads at offset $offset"
done
requests getThread | grep -q '"readAs":"user"' || fail "the row did not open its thread"
requests sendReply | grep '"message":"On my way."' | grep '"replyAs":"user"' | grep -q '"threadID":"[0-9]*"' ||
  fail "the reply did not go out"
requests setIgnoreThread | grep '"threadID":"2"' | grep -q '"ignoreThread":"1"' || fail "the ignore button did not ignore thread 2"
requests getSuggestions | grep '"name":"nei"' | grep -q '"excluded":"{\\"user\\":\[\],\\"group\\":\[\]}"' ||
  fail "the first search did not go out with nothing excluded"
requests getSuggestions | grep '"name":"nest"' | grep -q '"excluded":"{\\"user\\":\[1002\],\\"group\\":\[\]}"' ||
  fail "the second search did not leave the chosen player out"
requests sendMessage | grep '"writeAs":"user"' | grep '"message":"War tonight."' |
  grep -q '"recipients":"\[{\\"id\\":1002,\\"type\\":\\"user\\"},{\\"id\\":95,\\"type\\":\\"group\\"}\]"' ||
  fail "the mail did not go to the player and the group in the order chosen"
[ -s "$work/mail.png" ] || fail "no screenshot was written"
echo "mail window test: three pages, a thread, a reply, an ignored thread and a new mail to a player and a group"
