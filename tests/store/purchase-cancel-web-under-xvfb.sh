#!/usr/bin/env bash
# The two other ends of a purchase in a real window against the game-server stand-in: a purchase
# the player cancels in the desktop store sends nothing; with the settings' "payment": "web", the
# buy button opens Facebook's pay dialog on the product page of the payment server instead, with
# the running offer and the player's currency in its address. Usage:
# purchase-cancel-web-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the coin counter at (403, 36) and the
# detail pane's buy button at (1074, 640).
set -euo pipefail
vorl=$1
name="purchase cancel and web window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
steps='
  step mousemove --window "$window" 403 36 click 1
  wait_for_log "the coin page" "shop: the detail pane shows \"100 coins for your town.\""
  step mousemove --window "$window" 1074 640 click 1
'
client_args="--services $tree/tests/store/services-cancel.json"
run_in_window cancel.png 120 INT "$steps"'
  wait_for_log "the cancellation" "couldn.t purchase coins.small because of .UserCancelled."
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
if grep -q '"action":"pay[A-Za-z]*Payment"' "$work/record.jsonl"; then fail "a cancelled purchase was reported"; fi
# The second start's log on its own.
mv "$work/log" "$work/cancel.log"
client_args="--settings $tree/tests/store/settings-web.json"
run_in_window web.png 120 INT "$steps"'
  wait_for_log "the pay dialog" "facebook: the pay dialog opens for "
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep -q "facebook: the pay dialog opens for http://127.0.0.1:3000/payment/fbProductApp.php?gameID=7&userID=1001&offerID=12&currency=EUR&product=coins.small (purchaseitem, quantity 1)$" "$work/log" ||
  fail "the pay dialog did not open on the product page of the offer in EUR"
if grep -q '"action":"pay[A-Za-z]*Payment"' "$work/record.jsonl"; then fail "a web purchase reported a receipt"; fi
echo "purchase cancel and web window test: the cancelled purchase sent nothing; the web purchase opened the pay dialog"
