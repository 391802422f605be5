#!/usr/bin/env bash
# The news in a real window against the game-server stand-in: a player with unread news gets the
# news window at start ("getNews"); its entry becomes text blocks and two pictures, which the
# client downloads from the stand-in's own address (GET /news/winter.png and /news/banner.png,
# pictures the stand-in draws) and shows in the column's width. Usage: news-under-xvfb.sh
# PATH_TO_VORL. Exits 77 (skipped) without Xvfb, xdotool or node.
set -euo pipefail
vorl=$1
name="news window test"
source "$(dirname "$0")/../app/window-test-lib.sh"
start_standin
control '{"cmd":"patchModel","name":"user","patch":{"numUnreadNews":2}}' >/dev/null || fail "the stand-in's player could not be patched"
run_in_window news.png 120 INT '
  wait_for_log "the news window" "window: shows \"news\""
  wait_for_log "the entry" "news: the entry shows [0-9]* text blocks and 2 pictures"
  wait_for_log "the winter picture" "news: a picture of 800x300 shows"
  wait_for_log "the banner" "news: a picture of 600x120 shows 600 wide"
'
[ "$status" = 0 ] || [ "$status" = 130 ] || fail "vorl ended with status $status"
grep '"event":"httpRequest"' "$work/record.jsonl" | grep -q '"action":"getNews"' || fail "the news were not asked for"
grep -q "news: the picture .* is left out" "$work/log" && fail "a picture was left out"
[ -s "$work/news.png" ] || fail "no screenshot was written"
echo "news window test: the entry and both of its pictures from the stand-in are shown"
