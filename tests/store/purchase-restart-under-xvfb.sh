#!/usr/bin/env bash
# A store purchase whose verification never came back in a real window against the game-server
# stand-in: the stand-in withholds its answer to "payGooglePayment" and the client is quit; the
# desktop store kept the purchase, so the next start delivers it again, sends the same receipt,
# confirms it once the answer arrives, and the stand-in credits the coins once. Usage:
# purchase-restart-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the coin counter at (403, 36), the first
# coin tile's button at (192, 506) and the detail pane's buy button at (1074, 640).
set -euo pipefail
vorl=$1
name="purchase restart window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
client_args="--services $tree/tests/store/services-google.json"
control '{"cmd":"fault","action":"payGooglePayment","kind":"withhold"}' >/dev/null
run_in_window first.png 120 INT '
  step mousemove --window "$window" 403 36 click 1
  wait_for_log "the coin page" "shop: the detail pane shows \"100 coins for your town.\""
  step mousemove --window "$window" 1074 640 click 1
  wait_for_record "the receipt" "\"action\":\"payGooglePayment\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep -q "store: the purchase .* is confirmed" "$work/log" && fail "a purchase whose answer never came was confirmed"
# The second start's log on its own.
mv "$work/log" "$work/first.log"
[ -s "$work/data/store/pending-purchases.json" ] || fail "the store did not keep the purchase"
run_in_window second.png 120 INT '
  wait_for_log "the confirmation" "store: the purchase GPA\.[0-9a-f]* of coins.small is confirmed"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep -q "store: GooglePlay initialises with 3 products, 1 purchase(s) pending" "$work/log" ||
  fail "the second start did not find the pending purchase"
receipts=$(grep '"action":"payGooglePayment"' "$work/record.jsonl" | sed 's/.*"receiptJsonString":"\([^"]*\(\\"[^"]*\)*\)".*/\1/' | sort -u | wc -l)
sent=$(grep -c '"action":"payGooglePayment"' "$work/record.jsonl")
[ "$sent" = 2 ] || fail "the receipt went out $sent times, not twice"
[ "$receipts" = 1 ] || fail "the second start sent another receipt"
coins=$(control '{"cmd":"getModel","name":"user"}' | node -e 'let s="";process.stdin.on("data",(d)=>(s+=d)).on("end",()=>console.log(JSON.parse(s).model.coin))')
[ "$coins" = 360 ] || fail "the stand-in holds $coins coins, not 250 + 110 credited once"
[ "$(cat "$work/data/store/pending-purchases.json")" = "[]" ] || fail "the confirmed purchase is still pending"
echo "purchase restart window test: the receipt came again after the restart, was confirmed and credited once"
