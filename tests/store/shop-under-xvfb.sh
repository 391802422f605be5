#!/usr/bin/env bash
# The shop in a real window against the game-server stand-in, with the desktop store playing
# Google Play: the HUD's coin counter opens the coin page; the due collection's button sends
# "collectCollection"; the detail pane buys the first coin pack, whose receipt goes out with
# "payGooglePayment" and is confirmed to the store once the answer has credited the coins; the
# items page buys its first timed item with "buyDurationItem"; the skins page buys the desert skin
# and then switches it on; closed, the HUD's offer button opens the offer popup, whose content
# opens the coin page again; the deep link it was started with arrived. Usage: shop-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without
# Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the coin counter at (403, 36), the
# shop's tabs at (278, 36) and (634, 36), its close button at (1236, 36), the coin tiles' buttons
# at (192, 506) and (444, 506), the detail pane's buy button at (1074, 640), the offer button at
# (121, 110) and the offer popup's content at (560, 420).
set -euo pipefail
vorl=$1
name="shop window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
client_args="--services $tree/tests/store/services-google.json --deeplink vorl://shop/coins"
run_in_window shop.png 120 INT '
  step mousemove --window "$window" 403 36 click 1
  wait_for_log "the coin page" "shop: shows \"shop_coins\""
  step mousemove --window "$window" 444 506 click 1
  wait_for_record "the collection" "\"action\":\"collectCollection\",\"productID\":\"coins.collection\""
  wait_for_log "the collected coins" "shop: the player has 350 coins"
  step mousemove --window "$window" 192 506 click 1
  wait_for_log "the coin pack in the pane" "shop: the detail pane shows \"100 coins for your town.\"" 2
  step mousemove --window "$window" 1074 640 click 1
  wait_for_log "the confirmation" "store: the purchase GPA\.[0-9a-f]* of coins.small is confirmed"
  wait_for_log "the bought coins" "shop: the player has 460 coins"
  step mousemove --window "$window" 278 36 click 1
  wait_for_log "the items page" "shop: shows \"shop_items\""
  wait_for_log "the first item in the pane" "shop: the detail pane shows \"Your businesses produce"
  step mousemove --window "$window" 1074 640 click 1
  wait_for_log "the paid item" "shop: the player has 430 coins"
  step mousemove --window "$window" 634 36 click 1
  wait_for_log "the skins page" "shop: shows \"shop_skins\""
  wait_for_log "the skin in the pane" "shop: the detail pane shows \"Desert camouflage" 1
  step mousemove --window "$window" 1074 640 click 1
  wait_for_log "the paid skin" "shop: the player has 350 coins" 2
  wait_for_log "the bought skin in the pane" "shop: the detail pane shows \"Desert camouflage" 2
  step mousemove --window "$window" 1074 640 click 1
  wait_for_record "the skin switched on" "\"action\":\"activateSkinItem\",\"type\":\"desert\""
  step mousemove --window "$window" 1236 36 click 1
  wait_for_log "the closed shop" "fullscreen: hides"
  step mousemove --window "$window" 121 110 click 1
  wait_for_log "the offer popup" "payment: the offer popup shows"
  step mousemove --window "$window" 560 420 click 1
  wait_for_log "the coin page from the offer" "shop: shows \"shop_coins\"" 2
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
record=$work/record.jsonl
pay=$(grep '"action":"payGooglePayment"' "$record") || fail "no payGooglePayment was sent"
[ "$(echo "$pay" | wc -l)" = 1 ] || fail "the receipt was sent more than once"
echo "$pay" | grep -q '"receiptJsonString":"{\\"orderId\\":\\"GPA\.' || fail "payGooglePayment lacks the purchase data"
echo "$pay" | grep -q '"signature":"[A-Za-z0-9+/=]\{44\}"' || fail "payGooglePayment lacks the signature"
grep '"action":"buyDurationItem"' "$record" | grep -q '"type":"doubleProduction"' || fail "buyDurationItem did not name the item"
grep '"action":"buySkinItem"' "$record" | grep -q '"type":"desert"' || fail "buySkinItem did not name the skin"
grep -q "payment: the offer popup hides" "$work/log" || fail "the offer popup stayed"
if grep -q '"Payload"\|developerPayload' "$work/log"; then fail "a receipt reached the log"; fi
# The link the client was opened with reaches the receiver once the first scene has loaded.
sed -n '/Deeplink.AutoInit/,$p' "$work/log" | grep -q "DeeplinkReceiver: vorl://shop/coins$" ||
  fail "the deep link did not arrive after the first scene"
echo "shop window test: collected, bought coins (confirmed after the answer), an item and a skin, and the offer led to the coin page"
