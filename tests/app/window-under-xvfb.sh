#!/usr/bin/env bash
# vorl in a real window on a virtual X display against the game-server stand-in: once the player
# is in, the server cuts the link and answers the next "initApp" with an error, so the game scene
# shows the message dialog; clicks sent through X on its button close it, and the button's callback
# runs once however often it is clicked. --screenshot writes a PNG of the window at the end.
# Usage: window-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without xvfb-run, xdotool or node
# (scripts/setup installs them).
set -euo pipefail
vorl=$1
name="window test"
source "$(dirname "$0")/window-test-lib.sh"
start_standin
# Once the player is in: script the error, cut the link, wait for the dialog to be in place, then
# click its button (the middle of the window, 136 pixels down) until it is pressed, and a few times
# more while it slides out. Once it has gone, every click that could reach it has been handled.
# --quit-after only ends a run that went astray.
run_in_window window.png 240 TERM '
  control "{\"cmd\":\"fault\",\"action\":\"initApp\",\"kind\":\"status\",\"status\":200,\"body\":{\"result\":{\"status\":\"error\",\"msg\":\"Scripted failure\"}}}" >/dev/null
  control "{\"cmd\":\"drop\"}" >/dev/null
  wait_for_log "the error dialog" "dialog: Error - Scripted failure"
  wait_for_log "the error dialog in place" "dialog: in place"
  click() { xdotool mousemove --window "$window" 640 496 click 1 2>/dev/null || true; }
  pressed() { grep -q "dialog: \"OK\" pressed" "$work/log"; }
  deadline=$((SECONDS + step_bound))
  until pressed; do
    [ "$SECONDS" -lt "$deadline" ] || step_failed "no press of the dialog'"'"'s button within $step_bound seconds of clicks"
    click
    for _ in $(seq 10); do pressed && break; sleep 0.05; done
  done
  # Within the slide out (a quarter of a second).
  for _ in $(seq 4); do
    click
    sleep 0.05
  done
  wait_for_log "the dialog sliding out" "dialog: slides out"
  wait_for_log "the dialog gone" "dialog: gone"
'
[ "$status" = 0 ] || fail "vorl ended with status $status"
grep -q "dialog: Error - Scripted failure" "$work/log" || fail "the dialog was not shown"
pressed=$(grep -c "dialog: \"OK\" pressed" "$work/log" || true)
[ "$pressed" = 1 ] || fail "the dialog's button took $pressed clicks, not one"
slid=$(grep -c "dialog: slides out" "$work/log" || true)
[ "$slid" = 1 ] || fail "the dialog slid out $slid times, not once"
[ -s "$work/window.png" ] || fail "no screenshot was written"
# A PNG's signature, then its header chunk with the width and height (big-endian).
header=$(head -c 24 "$work/window.png" | od -An -v -tx1 | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "the screenshot is not a PNG"
width=$((16#${header:32:8}))
height=$((16#${header:40:8}))
[ "$width" = 1280 ] && [ "$height" = 720 ] || fail "the screenshot is ${width}x${height}, not the window's 1280x720"
echo "window test: a click on the dialog's button closed it, its callback ran once, and the window's screenshot is ${width}x${height}"
