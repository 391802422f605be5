#!/usr/bin/env bash
# A player who taps everywhere: the client in a real window against the game-server stand-in gets
# thousands of seeded random inputs spread over its window (clicks, drags, wheel turns and Escape)
# at a quick player's pace. It passes when the client is alive after the last of them, its log has
# no EXCEPTION line and no sanitizer report, and every window it found not built yet is one the
# list below names. Usage: tap-everywhere-under-xvfb.sh PATH_TO_VORL. Exits 77 (skipped) without
# Xvfb, xdotool or node.
#
# TAP_SEED picks the inputs (a failure names the seed and the last inputs, so that TAP_SEED=...
# replays it); TAP_COUNT sets how many (2000 unless told, and never fewer in CI).
set -euo pipefail
vorl=$1
name="tap-everywhere window test"

# The windows of features that are not built yet, by the tag their warning names ("window" or
# "fullscreen window"). A tag leaves this list when its window is built; one is added only for a
# window on its way (the map's challenge and happening regions), as any other is a button that
# leads nowhere. Once the map, battles, groups, chat and mail,
# rankings, profiles, quests, events and the shop are all built, the list is empty.
not_built=(
)

# How much slower than a release build on an idle machine this build runs: the factors of
# tests/e2e/support/Patience.h, which the end-to-end tests follow, read from the runtime it links.
slowdown() {
  local patience factors
  patience="$(dirname "$0")/../e2e/support/Patience.h"
  # Its first two: ThreadSanitizer's, then AddressSanitizer's.
  mapfile -t factors < <(sed -n 's/^inline constexpr int SLOWDOWN = \([0-9]*\);$/\1/p' "$patience")
  if ldd "$vorl" 2>/dev/null | grep -q libtsan; then
    echo "${factors[0]}"
  elif ldd "$vorl" 2>/dev/null | grep -q libasan; then
    echo "${factors[1]}"
  else
    echo 1
  fi
}

export tap_seed=${TAP_SEED:-$((($(date +%s%N) / 1000) % 1000000))}
export tap_count=${TAP_COUNT:-2000}
if [ "${CI:-}" = "true" ] && [ "$tap_count" -lt 2000 ]; then
  tap_count=2000
fi
factor=$(slowdown)
# The bounds of the lib's waits grow with the build, as the end-to-end tests' do.
export WINDOW_TEST_STEP_SECONDS=$((${WINDOW_TEST_STEP_SECONDS:-60} * factor))
echo "$name: seed $tap_seed, $tap_count inputs (TAP_SEED=$tap_seed replays them)"

source "$(dirname "$0")/window-test-lib.sh"

# Inside the display. The inputs go out in batches of one xdotool run each, the client's life
# checked before every batch; each is noted in $work/inputs. A hundredth of a second between
# inputs (and between the steps of a press or a drag) is the pace of a quick hand, so that presses,
# drags and their releases come to the client as a player's do; nothing waits for an effect.
tap_everywhere() {
  local width=1280 height=720 i k first=1 kind x y x2 y2 button turns turn restarts=0
  local -a batch=()
  RANDOM=$tap_seed
  : >"$work/inputs"
  # The client's own quit (the game menu has one) ends that run of it, not the test: it is started
  # again, as a player would, and the inputs go on. Anything else that ends it fails the test.
  alive() {
    kill -0 "$pid" 2>/dev/null && return 0
    local code=0 quits
    wait "$pid" || code=$?
    quits=$(grep -c "vorl stopping: the client asked to quit" "$work/log" || true)
    [ "$code" = 0 ] && [ "$quits" -gt "$restarts" ] || return 1
    restarts=$((restarts + 1))
    echo "(the client quit on its own; started again)" >>"$work/inputs"
    start_client
    wait_until "the client's window, started again" "$((2 * step_bound))" find_window
    wait_for_lines "the game scene's UI, started again" "$work/log" "the game.s UI is ready" $((restarts + 1))
    wait_for_flight $((restarts + 1))
    # Without a window manager the keys go where the input focus is put.
    step windowfocus --sync "$window" 2>>"$work/xdotool.err" || true
  }
  step windowfocus --sync "$window" 2>>"$work/xdotool.err" || true
  for ((i = 1; i <= tap_count; i++)); do
    kind=$((RANDOM % 100))
    x=$((RANDOM % width))
    y=$((RANDOM % height))
    if ((kind < 50)); then
      batch+=(mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.01 mouseup 1)
      echo "$i click at $x,$y" >>"$work/inputs"
    elif ((kind < 70)); then
      x2=$((RANDOM % width))
      y2=$((RANDOM % height))
      batch+=(mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.01
        mousemove --window "$window" $(((x + x2) / 2)) $(((y + y2) / 2)) sleep 0.01
        mousemove --window "$window" "$x2" "$y2" sleep 0.01 mouseup 1)
      echo "$i drag from $x,$y to $x2,$y2" >>"$work/inputs"
    elif ((kind < 88)); then
      button=$((4 + RANDOM % 2))
      turns=$((1 + RANDOM % 3))
      batch+=(mousemove --window "$window" "$x" "$y")
      for ((turn = 0; turn < turns; turn++)); do
        batch+=(mousedown "$button" mouseup "$button")
      done
      echo "$i wheel $([ "$button" = 4 ] && echo up || echo down) $turns at $x,$y" >>"$work/inputs"
    else
      batch+=(key --delay 0 Escape)
      echo "$i Escape" >>"$work/inputs"
    fi
    batch+=(sleep 0.01)
    if ((i % 25 == 0 || i == tap_count)); then
      alive || step_failed "the client ended before input $first (seed $tap_seed); its last inputs:
$(tail -n 30 "$work/inputs")"
      # The window of a client started again is another one.
      for ((k = 0; k < ${#batch[@]}; k++)); do
        [ "${batch[k]}" = "--window" ] && batch[k + 1]=$window
      done
      xdotool "${batch[@]}" 2>>"$work/xdotool.err" || true
      batch=()
      first=$((i + 1))
    fi
  done
  alive || step_failed "the client ended after the last input (seed $tap_seed); its last inputs:
$(tail -n 30 "$work/inputs")"
  echo "$restarts" >"$work/restarts"
}
export -f tap_everywhere

# A link the client opens goes nowhere: no browser starts inside the test.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
export XDG_CONFIG_HOME="$work/config"

start_standin
run_in_window taps.png $((900 * factor)) INT 'tap_everywhere'

# What the failure names: the seed and the inputs that came last.
last_inputs() {
  echo "seed $tap_seed (TAP_SEED=$tap_seed replays it); the last inputs:"
  tail -n 30 "$work/inputs"
}
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status; $(last_inputs)"
if grep -q " EXCEPTION " "$work/log"; then
  fail "the client logged an exception: $(grep -m 3 " EXCEPTION " "$work/log"); $(last_inputs)"
fi
if grep -qE "ERROR: (Address|Leak|Thread|Memory)Sanitizer|WARNING: ThreadSanitizer|runtime error:" "$work/log"; then
  fail "a sanitizer reported: $(grep -m 3 -E "Sanitizer|runtime error:" "$work/log"); $(last_inputs)"
fi
unknown=
while IFS= read -r tag; do
  known=
  for entry in "${not_built[@]}"; do
    [ "$entry" = "$tag" ] && known=1
  done
  [ -n "$known" ] || unknown="$unknown \"$tag\""
done < <(sed -n 's/^[^ ]* WARN \(fullscreen \)\{0,1\}window "\([^"]*\)" is not built yet$/\1\2/p' "$work/log" | sort -u)
[ -z "$unknown" ] || fail "windows not built yet that the list does not name:$unknown; $(last_inputs)"
[ -s "$work/taps.png" ] || fail "no screenshot was written"
echo "$name: the client took $tap_count random inputs (seed $tap_seed) without an exception or a sanitizer report," \
  "quitting on its own $(cat "$work/restarts" 2>/dev/null || echo 0) times"
