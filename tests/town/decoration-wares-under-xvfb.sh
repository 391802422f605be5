#!/usr/bin/env bash
# A decoration's money in a real window against the game-server stand-in: a click on the coin over
# the statue (the fixture's decoration 1, at position 3) sends "transferDecorationWares" with its
# "decorationPosition", and while the stand-in holds the answer back the loading indicator spins,
# then stops once the answer came. Usage: decoration-wares-under-xvfb.sh PATH_TO_VORL. Exits 77
# (skipped) without Xvfb, xdotool or node.
#
# The pointer position is that of the 1280x720 window: the statue's coin at (495, 345).
set -euo pipefail
vorl=$1
name="decoration wares window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window wares.png 120 INT '
  control "{\"cmd\":\"fault\",\"action\":\"transferDecorationWares\",\"kind\":\"delay\",\"ms\":1500}" >/dev/null
  step mousemove --window "$window" 495 345 click 1
  wait_for_record "the collection of the decoration'"'"'s money" "\"action\":\"transferDecorationWares\""
  wait_for_log "the loading indicator while the answer is held" "loading indicator: spins"
  wait_for_log "the loading indicator once the answer came" "loading indicator: stops"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
check_log_form
grep '"action":"transferDecorationWares"' "$work/record.jsonl" | grep -q '"decorationPosition":"3"' ||
  fail "the coin did not send transferDecorationWares for the decoration at position 3"
! grep -q "building menu of \"wall\"" "$work/log" || fail "the click went through to the wall"
echo "$name: the coin sent transferDecorationWares for position 3, and the loading indicator spun while its answer was held"
