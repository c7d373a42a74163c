#!/usr/bin/env bash
# A robustness campaign: many random-player runs (--monkey SEED), headless
# at --fixed-dt 0.016, a few at a time, each on a fresh data folder and with
# a backend that refuses at once (so a seed replays exactly). Prints the
# runs, frames, wall and CPU time, and every failing seed with its first
# line of complaint; the logs of failing runs stay in OUT_DIR.
# Usage: bench/monkey.sh [BUILD_DIR] [FIRST_SEED] [RUNS] [FRAMES] [JOBS] [OUT_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
first=${2:-1}
runs=${3:-100}
frames=${4:-20000}
jobs=${5:-6}
out=${6:-$(mktemp -d)}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of its own, so a rebuild during the campaign changes nothing.
program="$work/brindo"
cp "$build/src/app/brindo" "$program"

# One run: "seed status wall user system", its log kept when it failed.
run_one() {
  local seed=$1 log="$work/$1.log"
  local status=0
  /usr/bin/time -o "$work/$seed.time" -f "%e %U %S" "$program" --headless --fixed-dt 0.016 \
    --server-url https://127.0.0.1:9 --data-dir "$work/data-$seed" --monkey "$seed" --frames "$frames" \
    >"$log" 2>&1 || status=$?
  local times
  times=$(tail -n 1 "$work/$seed.time")
  if [ "$status" != 0 ] || grep -q 'ERROR: \(Address\|Leak\|Undefined\)Sanitizer\|runtime error:' "$log"; then
    cp "$log" "$out/seed-$seed.log"
    status=${status/#0/sanitizer}
  fi
  rm -rf "$work/data-$seed" "$log" "$work/$seed.time"
  echo "$seed $status $times"
}
export -f run_one
export program frames work out

start=$(date +%s.%N)
seq "$first" $((first + runs - 1)) | xargs -P "$jobs" -I{} bash -c 'run_one {}' >"$out/runs.txt"
end=$(date +%s.%N)

awk -v frames="$frames" -v wall="$(echo "$end - $start" | bc)" -v out="$out" '
  { cpu += $4 + $5; if ($2 != "0") { failed++; bad = bad " " $1 "(" $2 ")" } }
  END {
    printf "%d runs of %d frames (%d frames), %.0f s wall, %.0f s CPU, %d failed%s\n",
           NR, frames, NR * frames, wall, cpu, failed, failed ? ":" bad : ""
    if (failed) printf "logs of the failed runs in %s\n", out
  }' "$out/runs.txt"
for log in "$out"/seed-*.log; do
  [ -e "$log" ] || continue
  echo "$(basename "$log"): $(grep -m1 'brindo: \|runtime error\|ERROR:' "$log" || tail -n 1 "$log")"
done
