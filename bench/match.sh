#!/usr/bin/env bash
# Whole-program figure: one scripted match on the development table, headless
# at --fixed-dt 0.016, from the start to Clear (target below 1 s wall).
# Usage: bench/match.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed "s#{SCREENSHOT}#$work/end.png#" "$here/tests/app/scripts/dicetable-match.txt" > "$work/match.txt"

for _ in $(seq "$runs"); do
  /usr/bin/time -f "%e %M" "$build/src/app/brindo" --headless --fixed-dt 0.016 --scene DiceTable \
    --script "$work/match.txt" --trace "$work/trace.jsonl" --data-dir "$work/data" 2>&1 >/dev/null | tail -n 1
done | sort -n | awk '
  { wall[NR] = $1; if ($2 > peak) peak = $2 }
  END { printf "scripted match: median %.0f ms (min %.0f, max %.0f), peak %.1f MiB over %d runs\n",
               wall[int((NR + 1) / 2)] * 1000, wall[1] * 1000, wall[NR] * 1000, peak / 1024, NR }'
grep '"event":"end"' "$work/trace.jsonl"
