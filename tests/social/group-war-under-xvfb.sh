#!/usr/bin/env bash
# The boss of the fixture's gang in a real window against the game-server stand-in: the own gang
# page accepts the applicant ("addMember") and the member editor changes a member's rank
# ("changeMemberRank"); a row of the war history sends "getGroupWarInfo" with its war and shows the
# war's overview; the HUD's countdown opens the registration, which registers the gang
# ("registerForGroupWar"); with the war started on the control channel the standings' tap sends
# "getGroupWarInfo" for it and shows its details; the war's end push shows the overview through the
# feedback queue, and closing it lets the queue go on with the popup pushed after it. Usage:
# group-war-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's group button at (56, 360) and
# its group-war item at (640, 104); on the own gang page the fourth member row's button at
# (818, 364), the dialog's first button at (500, 496), the wars button at (1064, 300); in the member
# editor the third rank at (465, 358), its save button at (621, 468) and its back button at
# (116, 124); the history's first row at (815, 210); the fullscreen windows' close button at
# (1236, 40); the registration's button at (640, 566) and the window's close button at (980, 152).
set -euo pipefail
vorl=$1
name="group war window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
# Announced, not registered: the countdown shows and the registration offers to register.
control '{"cmd":"patchModel","name":"group","patch":{"groupWarRegistration":null}}' >/dev/null ||
  fail "the stand-in's gang could not be patched"
run_in_window group-war.png 180 INT '
  step mousemove --window "$window" 56 360 click 1
  wait_for_log "the own gang page" "group: the own group page shows"
  step mousemove --window "$window" 818 364 click 1
  wait_for_log "the application'"'"'s dialog" "dialog: in place"
  step mousemove --window "$window" 500 496 click 1
  wait_for_record "the acceptance" "\"action\":\"addMember\""
  wait_for_log "the applicant among the members" "group: the own group lists 4 members and 0 applicants"
  wait_for_log "the dialog out of the way" "dialog: gone"
  step mousemove --window "$window" 818 364 click 1
  wait_for_log "the member editor" "group: the member editor shows 1003"
  step mousemove --window "$window" 465 358 click 1
  step mousemove --window "$window" 621 468 click 1
  wait_for_record "the rank'"'"'s change" "\"action\":\"changeMemberRank\""
  step mousemove --window "$window" 116 124 click 1
  step mousemove --window "$window" 1064 300 click 1
  wait_for_log "the war history" "group: the war history lists 2 wars"
  step mousemove --window "$window" 815 210 click 1
  wait_for_log "the ended war'"'"'s overview" "group: the result of the war 7 shows its overview"
  step mousemove --window "$window" 1236 40 click 1
  wait_for_log "the way back to the history" "group: the own group page shows" 2
  step mousemove --window "$window" 1236 40 click 1
  wait_for_log "the gang window closed" "fullscreen: hides \"group\"" 2
  step mousemove --window "$window" 640 104 click 1
  wait_for_log "the registration" "window: shows \"groupWarRegistration\""
  step mousemove --window "$window" 640 566 click 1
  wait_for_record "the registration'"'"'s request" "\"action\":\"registerForGroupWar\""
  step mousemove --window "$window" 980 152 click 1
  control "{\"cmd\":\"groupWar\",\"phase\":\"start\"}" >/dev/null
  wait_for_log "the standings" "group: the standings show the war 9"
  step mousemove --window "$window" 640 104 click 1
  wait_for_log "the running war'"'"'s details" "group: the result of the war 9 shows its details"
  step mousemove --window "$window" 1236 40 click 1
  wait_for_log "the details closed" "fullscreen: hides \"groupWarResult\""
  control "{\"cmd\":\"groupWar\",\"phase\":\"end\"}" >/dev/null
  wait_for_log "the war'"'"'s end" "group: the result of the war 9 shows its overview"
  control "{\"cmd\":\"push\",\"batch\":[{\"\$type\":\"rankUpEvent\",\"newRank\":2}]}" >/dev/null
  step mousemove --window "$window" 1236 40 click 1
  wait_for_log "the next popup of the queue" "feedback: RankUpFeedback on screen"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
requests() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
requests addMember | grep -q '"userID":"1010"' || fail "the applicant was not accepted"
requests changeMemberRank | grep '"userID":"1003"' | grep -q '"newRank":"3"' || fail "the rank change was not sent"
requests getGroupWarInfo | grep -q '"warID":"7"' || fail "the history row did not load its war"
requests registerForGroupWar >/dev/null || fail "the gang was not registered"
requests getGroupWarInfo | grep -q '"warID":"9"' || fail "the standings did not load the running war"
[ -s "$work/group-war.png" ] || fail "no screenshot was written"
echo "group war window test: accepted, ranked, registered, and followed a war from its standings to its end"
