#!/usr/bin/env bash
# Whole-program figure: the kept held match (tests/app/golden) watched from
# the lobby, headless at --fixed-dt 0.016, from the launch through the
# replay back to the lobby, as played and four times faster (target: a
# replay below 1 s wall).
# Usage: bench/replay.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for button in WatchButton_1 WatchFastButton_1; do
  printf 'waitview TitlePage 20\nwait 1.5\ntap StartButton\nwaitfor %s 10\ntap %s\nwaitview GamePage 10\nwaitfor PlayButton_practice 600\nstop\n' \
    "$button" "$button" > "$work/watch.txt"
  for _ in $(seq "$runs"); do
    rm -rf "$work/data" && mkdir -p "$work/data/tournament"
    printf '{"nextMatchId":2,"matches":[{"match":{"id":1,"name":"Brindo Practice","gameParameters":{"play_time":"300"}},"tournamentId":"practice","seed":7,"moves":%s}]}' \
      "$(cat "$here/tests/app/golden/held-match-moves.json")" > "$work/data/tournament/matches.json"
    /usr/bin/time -f "%e %M" "$build/src/app/brindo" --headless --fixed-dt 0.016 --data-dir "$work/data" \
      --script "$work/watch.txt" --trace "$work/trace.jsonl" 2>&1 >/dev/null | tail -n 1
  done | sort -n | awk -v what="$button" '
    { wall[NR] = $1; if ($2 > peak) peak = $2 }
    END { printf "%s: median %.0f ms (min %.0f, max %.0f), peak %.1f MiB over %d runs\n", what,
                 wall[int((NR + 1) / 2)] * 1000, wall[1] * 1000, wall[NR] * 1000, peak / 1024, NR }'
  grep '"event":"end"' "$work/trace.jsonl"
done
