# What the shop's window tests share, sourced after tests/app/window-test-lib.sh.

# Inside the display: a pushed user model plays the town's opening flight (the first change of the
# player's model after the start does), which hides the UI and shows it again; this returns once
# it is over, so that the steps that follow are not undone by it.
open_after_the_flight() {
  local model
  model=$(control '{"cmd":"patchModel","name":"user","patch":{}}' |
    node -e 'let s = ""; process.stdin.on("data", (d) => (s += d)).on("end", () => console.log(JSON.stringify(JSON.parse(s).model)))')
  control "{\"cmd\":\"push\",\"batch\":[{\"\$type\":\"modelsEvent\",\"user\":$model}]}" >/dev/null
  wait_for_log "the end of the opening flight" "town: show the UI"
}
