# The window tests' shared start-up, sourced by them: the tools check, a work folder removed at
# the end (copied to $KEEP_WORK first when that is set), the stand-in on a free port with its
# record, and the client in a real window on a virtual X display. A test sets `name` (for its
# messages) and `vorl` before sourcing this, then calls start_standin and run_in_window.
#
# Inside the display the steps run in a bash of their own that sources this file too; there
# `window` is the client's X window, `step` runs xdotool and pauses $step_pause seconds, `control`
# posts to the stand-in's control endpoint and `wait_for_log` waits for a line of the client's log.

window_test_lib=${BASH_SOURCE[0]}

control() {
  node -e '
    fetch(process.argv[1], { method: "POST", headers: { "content-type": "application/json" }, body: process.argv[2] })
      .then((answer) => answer.text().then((text) => { console.log(text); process.exit(answer.ok ? 0 : 1); }), () => process.exit(1));
  ' "http://127.0.0.1:$port/__control" "$1"
}

# wait_for_log PATTERN SECONDS [FILE]: returns once grep finds PATTERN, or after SECONDS in any case.
wait_for_log() {
  local tries=$(($2 * 10))
  for _ in $(seq "$tries"); do
    grep -q "$1" "${3:-$work/log}" 2>/dev/null && return 0
    sleep 0.1
  done
  return 0
}

step() {
  xdotool "$@"
  sleep "${step_pause:-0.5}"
}

if [ -z "${window_test_inside:-}" ]; then
  set -euo pipefail
  tree=$(cd "$(dirname "$window_test_lib")/../.." && pwd)
  if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null || ! command -v node >/dev/null; then
    echo "xvfb-run, xdotool or node is missing; run scripts/setup" >&2
    exit 77
  fi
  work=$(mktemp -d)
  server_pid=
  window_test_cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"
    rm -rf "$work"
  }
  trap window_test_cleanup EXIT
  # Under the sanitizers: what SDL's video leaves in system libraries is not the client's leak.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$tree/tests/app/window-leaks.supp"

  fail() {
    echo "$name: $1" >&2
    cat "$work/log" >&2 || true
    exit 1
  }

  # The stand-in on a port of its own choosing, named in its first line; what it receives is
  # recorded in $work/record.jsonl. Its stdin stays open on a fifo.
  start_standin() {
    mkfifo "$work/stdin"
    DEVSERVER_RECORD="$work/record.jsonl" node "$tree/tools/devserver/server.js" --port 0 <"$work/stdin" >"$work/server.log" 2>&1 &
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

  # run_in_window SCREENSHOT QUIT_AFTER SIGNAL STEPS: starts the client in a 1280x720 window, waits
  # until the game scene's UI is ready and a moment more for its first frames (the waits are wide
  # bounds: the sanitizer builds on a loaded machine are many times slower), runs STEPS, then ends the client with SIGNAL and sets `status` to its exit status.
  # Its log is $work/log and its screenshot $work/SCREENSHOT.
  run_in_window() {
    status=0
    window_test_inside=1 vorl=$vorl work=$work port=$port screenshot=$1 quit_after=$2 stop_signal=$3 \
      step_pause=${step_pause:-0.5} xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        source "$1"
        "$vorl" --data-dir "$work/data" --server "http://127.0.0.1:$port/" --quit-after "$quit_after" \
          --screenshot "$work/$screenshot" >"$work/log" 2>&1 &
        pid=$!
        window=$(timeout 120 xdotool search --sync --onlyvisible --name "^vorl$" | head -n 1)
        wait_for_log "the game.s UI is ready" 120
        sleep 1.5
        eval "$2"
        kill "-$stop_signal" "$pid" 2>/dev/null || true
        wait "$pid"
      ' window-test "$window_test_lib" "$4" || status=$?
  }
fi
