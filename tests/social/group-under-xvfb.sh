#!/usr/bin/env bash
# A player without a gang, in a real window against the game-server stand-in: the HUD's group
# button opens the gang window on the search, which sends "searchGroups" for the empty term; a
# found gang's row sends "getGroup" and shows the gang, where the player applies with a message
# ("addApplication", trimmed); then the player founds a gang of their own ("createGroup" with the
# trimmed name and tag, the profile text as typed and the logo) and changes its tag on the own gang
# page ("modifyGroup" "tag"). The name is typed while the client is stopped, so that it reads the
# tap on the field and the keys in one go. Usage: group-under-xvfb.sh PATH_TO_VORL. Exits 77
# (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's group button at (56, 360); in
# the gang window the first row of the search list at (640, 206), the found gang's apply button at
# (1055, 660), its message field at (1055, 569) and send button at (958, 660), its back button at
# (116, 124), the search page's found-a-gang button at (1160, 118); on the create page the name,
# tag and text fields at (292, 252), (292, 358) and (292, 506) and the submit button at (292, 626);
# on the own gang page the name's edit button at (409, 113), the tag field at (280, 546) and the
# save button at (119, 608).
set -euo pipefail
vorl=$1
name="group window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"playerWithoutGroup"}' >/dev/null || fail "the stand-in's player could not leave the gang"
run_in_window group.png 180 INT '
  step windowfocus --sync "$window"
  step mousemove --window "$window" 56 360 click 1
  wait_for_log "the search of the empty term" "group: the search lists 3 groups"
  step mousemove --window "$window" 640 206 click 1
  wait_for_log "the found gang" "group: shows the group 87"
  step mousemove --window "$window" 1055 660 click 1
  step mousemove --window "$window" 1055 569 click 1
  step type "  Hi there  "
  step mousemove --window "$window" 958 660 click 1
  wait_for_log "the application" "group: the application was sent"
  step mousemove --window "$window" 116 124 click 1
  step mousemove --window "$window" 1160 118 click 1
  wait_for_log "the create page" "group: the create page shows"
  # The name field'"'"'s tap and the name reach the client together, as when one slow frame reads
  # them all: the keys must not be lost before the field has the focus.
  kill -STOP "$pid"
  step mousemove --window "$window" 292 252 click 1
  step type " Early Birds "
  sleep 0.2
  kill -CONT "$pid"
  step mousemove --window "$window" 292 358 click 1
  step type " EB "
  step mousemove --window "$window" 292 506 click 1
  step type "  Up at dawn. "
  step mousemove --window "$window" 292 626 click 1
  wait_for_log "the new gang'"'"'s page" "group: the own group page shows"
  step mousemove --window "$window" 409 113 click 1
  step mousemove --window "$window" 280 546 click 1
  step key End BackSpace BackSpace BackSpace BackSpace
  step type "EBX"
  step mousemove --window "$window" 119 608 click 1
  wait_for_log "the tag'"'"'s change" "group: modifyGroup tag"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
requests() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
requests searchGroups | grep -q '"name":""' || fail "the group button did not search for the empty term"
requests getGroup | grep -q '"groupID":"87"' || fail "the row did not load its gang"
requests addApplication | grep '"groupID":"87"' | grep -q '"message":"Hi there"' ||
  fail "the application was not sent with the trimmed message"
requests createGroup | grep '"name":"Early Birds"' | grep '"tag":"EB"' | grep '"profileText":"  Up at dawn. "' |
  grep -qE '"image":"[0-9]+\.[0-9]+\.[0-9]+"' || fail "createGroup did not carry the trimmed name and tag, the text as typed and a logo"
requests modifyGroup | grep '"field":"tag"' | grep -q '"value":"EBX"' || fail "the tag's change was not sent"
requests modifyGroup | grep -q '"field":"name"' && fail "the unchanged name was sent"
[ -s "$work/group.png" ] || fail "no screenshot was written"
echo "group window test: searched, applied, founded a gang and changed its tag"
