#!/usr/bin/env bash
# The world map in a real window against the game-server stand-in. The HUD's map button shows the
# map; a click on the region being liberated (5) zooms on it and one on its sector 1 (15 units)
# opens "sectorDetails", whose change button, confirmed, sends "changeOpponent" for the sector's
# index. A click on the locked outpost 6 goes back to the whole map with its message. A drag moves
# the map north as far as it goes, where a click on the liberated outpost 2 opens the beer tab on its transport
# section: its button sends "startTransport", the sale's "sellTradeWare", the history
# "getTransports" and one "markTransportsRead"; the whisky tab, which no outpost serves yet, shows
# its hint, whose button sends "assignOutpost" for outpost 3. The schnaps transport, stopped
# halfway (the stand-in's map pushed), lies on its road: a click opens its tab. A wheel step zooms,
# and a pushed "clearMapEvent" opens "sectorLiberation". Usage: map-under-xvfb.sh PATH_TO_VORL.
# Exits 77 (skipped) without Xvfb, xdotool or node.
#
# The pointer positions are those of the 1280x720 window: the HUD's map button at (64, 656); in
# the whole map region 5 at (832, 184); zoomed on it, sector 1 at (545, 365) and region 6 at
# (920, 540); the dialog's first button at (500, 496) and a spot of its dimmed background at
# (120, 360); the sector page's change button at (500, 556) and its close button at (990, 152).
# After the drag down to the northern limit, region 2 at (774, 164) and the middle of the road to
# outpost 1 at (668, 562). In the outpost window: its tabs at y 90 (whisky at 254), the section
# buttons at y 330 (sale at 386, history at 460), the transport's button at (640, 592), the sale's
# at (938, 602), the hint's at (640, 588) and the window's close button at (1080, 122).
set -euo pipefail
vorl=$1
name="map window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
run_in_window liberation.png 180 INT '
  click() { step mousemove --window "$window" "$1" "$2" click 1; }
  step windowfocus --sync "$window"
  click 64 656
  wait_for_log "the map" "view: shows MapController.DefaultState"
  click 832 184
  wait_for_log "the region zoomed" "view: shows MapController.IterationState"
  click 545 365
  wait_for_log "the sector page" "window: shows \"sectorDetails\""
  click 500 556
  wait_for_log "the confirmation in place" "dialog: in place"
  click 500 496
  wait_for_record "the new opponent" "\"action\":\"changeOpponent\""
  wait_for_log "the confirmation gone" "dialog: gone"
  click 990 152
  wait_for_log "the sector page closed" "window: hides \"sectorDetails\""
  click 920 540
  wait_for_log "the whole map again" "view: shows MapController.DefaultState" 3
  wait_for_log "the locked outpost message in place" "dialog: in place" 2
  click 120 360
  wait_for_log "the message gone" "dialog: gone" 2

  step mousemove --window "$window" 640 300 mousedown 1
  for y in 320 380 440 500 560 620 640; do step mousemove --window "$window" 640 $y; done
  step mouseup 1
  wait_for_log "the drag" "map camera: panned to (0.00, 2.00)"
  click 774 164
  wait_for_log "the beer outpost" "window: shows \"outpost.beer\""
  click 640 592
  wait_for_record "the start of the beer transport" "\"action\":\"startTransport\""
  click 386 330
  click 938 602
  wait_for_record "the sale" "\"action\":\"sellTradeWare\""
  click 460 330
  wait_for_record "the history" "\"action\":\"markTransportsRead\""
  click 254 90
  wait_for_log "the whisky tab" "outpost: the whisky tab shows its hint"
  click 640 588
  wait_for_record "the assignment" "\"action\":\"assignOutpost\""
  click 1080 122
  wait_for_log "the outpost window closed" "window: hides \"outpost\""

  blocked=$(control "{\"cmd\":\"patchModel\",\"name\":\"map\",\"patch\":{\"transports\":{\"schnaps\":{\"dtBlocked\":\"2027-09-16T18:00:00Z\"}}}}" |
    node -e "let s=\"\"; process.stdin.on(\"data\", (d) => s += d).on(\"end\", () => console.log(JSON.stringify(JSON.parse(s).model)))")
  control "{\"cmd\":\"push\",\"batch\":[{\"\$type\":\"modelsEvent\",\"map\":$blocked}]}" >/dev/null
  wait_for_log "the stopped transport placed" "map: the schnaps transport is blocked"
  click 668 562
  wait_for_log "the schnaps tab" "window: shows \"outpost.schnaps\""
  click 1080 122
  wait_for_log "the schnaps tab closed" "window: hides \"outpost\"" 2

  step mousemove --window "$window" 640 360 click 4
  wait_for_log "the wheel" "map camera: field of view 32"
  control "{\"cmd\":\"push\",\"batch\":[{\"\$type\":\"clearMapEvent\",\"townMapStats\":{\"iteration\":5,\"killed\":120,\"lost\":14,\"ops\":9,\"duration\":5400,\"rewards\":{\"money\":1200,\"beer\":12},\"rankPoints\":40}}]}" >/dev/null
  wait_for_log "the liberation window" "fullscreen: shows \"sectorLiberation\""
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
requests() { grep '"event":"httpRequest"' "$work/record.jsonl" | grep "\"action\":\"$1\""; }
requests changeOpponent | grep -q '"sectorID":"1"' || fail "the change button did not send changeOpponent for sector 1"
requests startTransport | grep -q '"wareType":"beer"' || fail "the transport button did not send startTransport for beer"
requests sellTradeWare | grep -q '"wareType":"beer"' || fail "the sale did not send sellTradeWare for beer"
requests getTransports | grep -q '"wareType":"beer"' || fail "the history did not send getTransports for beer"
[ "$(requests markTransportsRead | grep -c '"wareType":"beer"')" = 1 ] || fail "the history did not send one markTransportsRead for beer"
requests assignOutpost | grep '"wareType":"whisky"' | grep -q '"outpostID":"3"' ||
  fail "the hint did not send assignOutpost for whisky and outpost 3"
grep -q 'dialog: Outpost locked' "$work/log" || fail "the locked outpost said nothing"
[ -s "$work/liberation.png" ] || fail "no screenshot was written"
echo "map window test: the map's taps, drags and wheel and the outpost's requests went as clicked"
