#!/usr/bin/env bash
# Signing a new device into an existing account in a real window against the stand-in with fresh
# accounts: from the name window to the login, which sends "sendDevicePin" with the fixture
# player's name; the PIN the stand-in mailed (read on its control channel) goes into the PIN
# window, which sends "addDeviceWithPin" and plays the fixture account. Then the server's pushed
# "askForReviewEvent" opens the rating prompt, whose feedback page sends "submitReviewFeedback";
# answers that say the client is outdated and the account blocked open "updateWarning" and
# "userBlocked". Neither the log nor any client-error report holds the PIN. Usage:
# login-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the name window's login button at
# (640, 535); the login's input at (640, 290) and its send button at (480, 380); the PIN input at
# (640, 360) and its submit at (640, 470); the dialog's button at (640, 470); the rating prompt's
# "ok" at (780, 360), its feedback input at (640, 260) and its send button at (500, 360); the HUD's
# menu button at (1216, 656), the menu's settings at (435, 464) and the settings' devices button
# at (1020, 548), whose list the faults answer.
set -euo pipefail
vorl=$1
name="login window test"
standin_args="--fresh-accounts"
source "$(dirname "$0")/../app/window-test-lib.sh"
# The links the client opens (the store, the support page) go nowhere.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
start_standin
run_in_window login.png 240 INT '
  wait_for_log "the name window after the opening flight" "fullscreen: shows \"nameOrLogin\""
  step mousemove --window "$window" 640 535 click 1
  wait_for_log "the login" "fullscreen: shows \"loginWithCredentials\""
  step windowfocus --sync "$window"
  step mousemove --window "$window" 640 290 click 1
  step type Testplayer
  step mousemove --window "$window" 480 380 click 1
  wait_for_log "the mailed PIN" "login: the server mailed a PIN"
  wait_for_log "the PIN window" "fullscreen: shows \"enterPin\""
  pin=$(control "{\"cmd\":\"mail\"}" | node -e "let t=\"\";process.stdin.on(\"data\",d=>t+=d).on(\"end\",()=>console.log(JSON.parse(t).mails.at(-1).pin))")
  echo "$pin" >"$work/pin"
  step mousemove --window "$window" 640 360 click 1
  step type "$pin"
  step mousemove --window "$window" 640 470 click 1
  wait_for_log "the sign-in" "login: this device plays the account of the PIN now"
  wait_for_log "its dialog" "dialog: in place"
  step mousemove --window "$window" 640 470 click 1
  wait_for_log "the dialog gone" "dialog: gone"

  control "{\"cmd\":\"push\",\"batch\":[{\"\$type\":\"askForReviewEvent\"}]}" >/dev/null
  wait_for_log "the rating prompt" "hud: shows the review popup"
  step mousemove --window "$window" 780 360 click 1
  step mousemove --window "$window" 640 260 click 1
  step type "More maps please"
  step mousemove --window "$window" 500 360 click 1
  wait_for_record "the feedback" "\"action\":\"submitReviewFeedback\",\"feedback\":\"More maps please\""

  control "{\"cmd\":\"fault\",\"action\":\"getDevices\",\"kind\":\"status\",\"status\":200,\"body\":{\"result\":{\"status\":\"ok\",\"needsUpdate\":true}}}" >/dev/null
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu" "window: shows \"menu\""
  step mousemove --window "$window" 435 464 click 1
  wait_for_log "the settings" "window: shows \"settings\""
  step mousemove --window "$window" 1020 548 click 1
  wait_for_log "the update screen" "fullscreen: shows \"updateWarning\""
  client_gone() { ! kill -0 "$pid" 2>/dev/null; }
  step mousemove --window "$window" 640 470 click 1
  wait_until "the end of the run from the update screen" "$step_bound" client_gone

  # Once more, for an answer that says the account is blocked.
  start_client
  wait_until "the client'"'"'s window again" "$step_bound" find_window
  wait_for_log "the game scene'"'"'s UI again" "the game.s UI is ready" 2
  wait_for_flight 2
  control "{\"cmd\":\"fault\",\"action\":\"getDevices\",\"kind\":\"status\",\"status\":200,\"body\":{\"result\":{\"status\":\"ok\",\"isBlocked\":true}}}" >/dev/null
  step mousemove --window "$window" 1216 656 click 1
  wait_for_log "the game menu again" "window: shows \"menu\"" 2
  step mousemove --window "$window" 435 464 click 1
  wait_for_log "the settings again" "window: shows \"settings\"" 2
  step mousemove --window "$window" 1020 548 click 1
  wait_for_log "the blocked screen" "fullscreen: shows \"userBlocked\""
  step mousemove --window "$window" 640 470 click 1
  wait_until "the end of the run from the blocked screen" "$step_bound" client_gone
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
record=$work/record.jsonl
pin=$(cat "$work/pin")
grep '"action":"sendDevicePin"' "$record" | grep -q '"email":"Testplayer"' || fail "no sendDevicePin with the name"
grep '"action":"addDeviceWithPin"' "$record" | grep -q "\"pin\":\"$pin\"" || fail "no addDeviceWithPin with the mailed PIN"
grep -q 'productID=' "$work/opened" || fail "the blocked screen did not open the support page"
! grep -q -- "$pin" "$work/log" || fail "the log holds the PIN"
! grep '"action":"reportClientError"' "$record" | grep -q -- "\"$pin\"" || fail "a client-error report holds the PIN"
echo "login window test: a PIN signed the device in, the feedback was sent, the update and blocked screens showed"
