# Steps the progression window tests share, sourced inside their display (window-test-lib.sh's
# `control` and `wait_for_log` are there).

# The first change of the player after the UI is ready plays the town camera's opening flight,
# which hides the whole UI until it ends: the stand-in pushes the player once, and the test goes on
# when the flight is over, so that no later answer hides a window the test has opened.
finish_opening_flight() {
  local user
  user=$(control '{"cmd":"patchModel","name":"user","patch":{}}' |
    node -e 'let s = ""; process.stdin.on("data", (d) => (s += d)).on("end", () => console.log(JSON.stringify(JSON.parse(s).model)));')
  control "{\"cmd\":\"push\",\"batch\":[{\"\$type\":\"modelsEvent\",\"user\":$user}]}" >/dev/null
  wait_for_log "the end of the opening flight" "town: show the UI"
}
