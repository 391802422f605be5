# The window tests' shared start-up, sourced by them: the tools check, a work folder removed at
# the end (copied to $KEEP_WORK first when that is set), the stand-in on a free port with its
# record, and the client in a real window on a virtual X display. A test sets `name` (for its
# messages) and `vorl` before sourcing this, then calls start_standin and run_in_window.
#
# Inside the display the steps run in a bash of their own that sources this file too; there
# `window` is the client's X window, `step` runs xdotool, `control` posts to the stand-in's control
# endpoint, and `wait_for_log` and `wait_for_record` wait for what the last step should have caused.
# A step that does not take effect ends the run at once with a message naming what never came.

window_test_lib=${BASH_SOURCE[0]}

# How long a step may take to show its effect: wide, since the sanitizer builds on a loaded
# machine are many times slower than a release build on an idle one.
step_bound=${WINDOW_TEST_STEP_SECONDS:-60}

control() {
  node -e '
    fetch(process.argv[1], { method: "POST", headers: { "content-type": "application/json" }, body: process.argv[2] })
      .then((answer) => answer.text().then((text) => { console.log(text); process.exit(answer.ok ? 0 : 1); }), () => process.exit(1));
  ' "http://127.0.0.1:$port/__control" "$1"
}

# Inside the display: ends the client and the steps, leaving WHY for run_in_window to report.
step_failed() {
  echo "$1" >"$work/failed-step"
  kill -TERM "$pid" 2>/dev/null || true
  # A test may have stopped the client to hand it several steps at once.
  kill -CONT "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  exit 1
}

# wait_until WHAT SECONDS COMMAND...: returns once COMMAND succeeds; fails the run naming WHAT if
# it has not within SECONDS, or if the client ended before.
wait_until() {
  local what=$1 bound=$2
  local deadline=$((SECONDS + bound))
  shift 2
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || step_failed "the client ended while the test waited for $what"
    [ "$SECONDS" -lt "$deadline" ] || step_failed "no sign of $what within $bound seconds"
    sleep 0.1
  done
}

# has_lines FILE PATTERN COUNT: FILE holds COUNT lines that match PATTERN.
has_lines() {
  local found
  found=$(grep -c -- "$2" "$1" 2>/dev/null) || true
  [ "${found:-0}" -ge "$3" ]
}

# wait_for_lines WHAT FILE PATTERN [COUNT] [SECONDS]: waits until FILE holds COUNT (1) lines that
# match PATTERN, for at most SECONDS ($step_bound).
wait_for_lines() {
  wait_until "$1 (a line matching '$3' in $(basename "$2"))" "${5:-$step_bound}" has_lines "$2" "$3" "${4:-1}"
}

# wait_for_log WHAT PATTERN [COUNT]: the same for the client's log.
wait_for_log() {
  wait_for_lines "$1" "$work/log" "$2" "${3:-1}"
}

# wait_for_record WHAT PATTERN: the same for the stand-in's record of what it received (written
# within a moment of receiving it).
wait_for_record() {
  wait_for_lines "$1" "$work/record.jsonl" "$2"
}

step() {
  xdotool "$@"
}

# wait_for_flight [COUNT]: waits until the town camera's opening flight of the client's COUNTth
# start (1) is over. It plays as the game is shown and hides the whole UI until its end, so no
# click reaches the UI before. run_in_window waits for the first; a test that starts the client
# again waits for the next.
wait_for_flight() {
  wait_for_log "the end of the opening flight" "town camera: the opening flight is over" "${1:-1}"
}

# count_log PATTERN: how many lines of the client's log match PATTERN now.
count_log() {
  grep -c -- "$1" "$work/log" 2>/dev/null || true
}

# wait_for_next WHAT PATTERN BEFORE: waits for one more line matching PATTERN than the BEFORE
# there were (taken with count_log before the step).
wait_for_next() {
  wait_for_log "$1" "$2" $(($3 + 1))
}

# Inside the display: starts the client in its window against the stand-in, its output added to
# $work/log, and sets `pid`. run_in_window starts it once; a test whose client ends itself on
# purpose may start it again. $client_args, when set, goes to the client too (word by word).
start_client() {
  "$vorl" --data-dir "$work/data" --server "http://127.0.0.1:$port/" --quit-after "$quit_after" \
    --screenshot "$work/$screenshot" ${client_args:-} >>"$work/log" 2>&1 &
  pid=$!
}

if [ -z "${window_test_inside:-}" ]; then
  set -euo pipefail
  tree=$(cd "$(dirname "$window_test_lib")/../.." && pwd)
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v node >/dev/null; then
    echo "Xvfb, xdotool or node is missing; run scripts/setup" >&2
    exit 77
  fi
  work=$(mktemp -d)
  server_pid=
  display_pid=
  window_test_cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
    [ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"
    rm -rf "$work"
  }
  trap window_test_cleanup EXIT
  # Under the sanitizers: what SDL's video leaves in system libraries is not the client's leak.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$tree/tests/app/window-leaks.supp"

  fail() {
    echo "$name: $1" >&2
    cat "$work/log" >&2 || true
    [ ! -s "$work/xdotool.err" ] || sed "s/^/xdotool: /" "$work/xdotool.err" | sort | uniq -c >&2
    exit 1
  }

  # The stand-in on a port of its own choosing, named in its first line; what it receives is
  # recorded in $work/record.jsonl. Its stdin stays open on a fifo. $standin_args, when set, goes
  # to it too (word by word).
  start_standin() {
    mkfifo "$work/stdin"
    # Made here, not by the redirection below: the background shell may make it only after the
    # first look for the port.
    : >"$work/server.log"
    DEVSERVER_RECORD="$work/record.jsonl" node "$tree/tools/devserver/server.js" --port 0 ${standin_args:-} <"$work/stdin" >"$work/server.log" 2>&1 &
    server_pid=$!
    exec 3>"$work/stdin"
    port=
    for _ in $(seq 100); do
      port=$(sed -n 's/^devserver listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.log")
      [ -n "$port" ] && break
      sleep 0.1
    done
    [ -n "$port" ] || fail "the stand-in did not start"
  }

  # A virtual display of its own, on a display number drawn at random. Left to itself Xvfb takes
  # the lowest free number, which is the one a display that just ended had, and the ending
  # display's clean-up may remove what the new one made. A number another display holds makes Xvfb
  # exit at once, and another is drawn. Xvfb names the number once it takes connections, and the
  # new display must take one before the client starts. -noreset: by default an X server resets
  # when its last client leaves, and a client that connects meanwhile (the game, right after that
  # check's connection) is refused and runs without a window.
  start_display() {
    local attempt number
    for attempt in 1 2 3 4 5; do
      [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
      : >"$work/display"
      Xvfb ":$((100 + RANDOM % 30000))" -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" \
        >"$work/display.log" 2>&1 &
      display_pid=$!
      number=
      for _ in $(seq 300); do
        number=$(head -n 1 "$work/display" 2>/dev/null || true)
        [ -n "$number" ] && break
        kill -0 "$display_pid" 2>/dev/null || break
        sleep 0.1
      done
      if [ -z "$number" ]; then
        echo "the virtual display did not start (attempt $attempt): $(tail -n 2 "$work/display.log" | tr '\n' ' ')" >&2
        continue
      fi
      display=":$number"
      DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>>"$work/xdotool.err" && return 0
      echo "display $display takes no connection (attempt $attempt); starting another" >&2
    done
    fail "no virtual display started and took a connection"
  }

  # Every line the client wrote while it ran has the log's form (TIME LEVEL text): none comes raw
  # from a library. What a sanitizer's runtime writes after the client's last line is left out.
  check_log_form() {
    local form='^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z (INFO|WARN|ERROR|EXCEPTION) '
    local last odd
    last=$(grep -nE "$form" "$work/log" | tail -n 1 | cut -d: -f1)
    odd=$(head -n "${last:-0}" "$work/log" | grep -vE "$form" | head -n 5) || true
    [ -z "$odd" ] || fail "lines not in the log's form: $odd"
  }

  # run_in_window SCREENSHOT QUIT_AFTER SIGNAL STEPS: starts the client in a 1280x720 window, waits
  # until the game scene's UI is ready and the town camera's opening flight, which hides the whole
  # UI for some seconds, is over, runs STEPS, then ends the client with SIGNAL and sets
  # `status` to its exit status. Its log is $work/log and its screenshot $work/SCREENSHOT; the
  # stand-in's record is complete when this returns. A step that did not take effect fails the
  # test here, with its message.
  run_in_window() {
    status=0
    start_display
    # Only X: a client that cannot reach the display fails at once rather than opening its window
    # through another video driver.
    window_test_inside=1 vorl=$vorl work=$work port=$port screenshot=$1 quit_after=$2 stop_signal=$3 client_args=${client_args:-} \
      DISPLAY=$display SDL_VIDEODRIVER=x11 bash -c '
        source "$1"
        start_client
        find_window() {
          ! grep -q "running headless: no display" "$work/log" ||
            step_failed "the client could not open its window on $DISPLAY: $(grep "running headless" "$work/log")"
          window=$(xdotool search --onlyvisible --name "^vorl$" 2>>"$work/xdotool.err" | head -n 1) && [ -n "$window" ]
        }
        # The start-up, the window and then the game scene'"'"'s UI, shares one bound.
        wait_until "the client'"'"'s window" "$((2 * step_bound))" find_window
        wait_for_lines "the game scene'"'"'s UI" "$work/log" "the game.s UI is ready" 1 "$((2 * step_bound - SECONDS))"
        wait_for_flight
        eval "$2"
        kill "-$stop_signal" "$pid" 2>/dev/null || true
        wait "$pid"
      ' window-test "$window_test_lib" "$4" || status=$?
    [ ! -s "$work/failed-step" ] || fail "$(cat "$work/failed-step")"
    control '{"cmd":"flushRecord"}' >/dev/null || fail "the stand-in did not write its record"
  }
fi
