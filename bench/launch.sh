#!/usr/bin/env bash
# Whole-process launch figures: wall time and peak resident memory of
#   brindo --headless --scene SCENE --frames 1
# over several runs (targets for the Gallery: below 300 ms and 80 MiB).
# Usage: bench/launch.sh [BUILD_DIR] [SCENE] [RUNS]
set -euo pipefail
build=${1:-build}
scene=${2:-Gallery}
runs=${3:-7}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for _ in $(seq "$runs"); do
  /usr/bin/time -f "%e %M" "$build/src/app/brindo" --headless --scene "$scene" --frames 1 --data-dir "$data" \
    2>&1 >/dev/null | tail -n 1
done | sort -n | awk -v scene="$scene" '
  { wall[NR] = $1; if ($2 > peak) peak = $2 }
  END { printf "%s launch: median %.0f ms (min %.0f, max %.0f), peak %.1f MiB over %d runs\n",
               scene, wall[int((NR + 1) / 2)] * 1000, wall[1] * 1000, wall[NR] * 1000, peak / 1024, NR }'
