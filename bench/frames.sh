#!/usr/bin/env bash
# Whole-process frame and start-up figures in a window under Xvfb (540 × 960),
# against a bare SDL2 window with the software renderer on the same machine
# (bench_bare_window), with /usr/bin/time, runs alternated:
#  - first frame: `brindo --frames 1` against the bare window's one frame
#    (targets: at most 2 × the bare window's wall time, at most 40 MiB);
#  - idle on the title and on the game page: the process's CPU time over 10 s
#    once the page is shown (from /proc; target: at most 2 % of a core);
#  - five dice tumbling on the development table: the CPU of a run that rolls
#    three times and watches each roll 0.9 s, less that of the same run
#    without the rolls, per tumbling frame (target: at most 2 ms);
#  - one scripted match headless on the development table at --fixed-dt 0.016
#    with its end screenshot (targets: at most 0.15 s CPU and 40 MiB).
# Usage: bench/frames.sh [BUILD_DIR] [RUNS]   (needs xvfb-run)
set -euo pipefail
if [ -z "${BRINDO_BENCH_IN_X:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env BRINDO_BENCH_IN_X=1 "$0" "$@"
fi
build=${1:-build}
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$build/src/app/brindo"
bare="$build/bench/bench_bare_window"
offline=(--server-url https://127.0.0.1:1)

# "user+system wall peak-KiB" of one command.
measure() { /usr/bin/time -f "%U %S %e %M" "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ print $1 + $2, $3, $4 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf 'waitview TitlePage 20\nwait 1\n' >"$work/title.txt"
sed -n '1,/^wait 3$/p' "$here/tests/app/scripts/road-match.txt" >"$work/game.txt"
printf 'waitfor BtnRoll 5\nwait 1\n' >"$work/table.txt"
for page in table; do
  cp "$work/$page.txt" "$work/$page-short.txt"
  echo stop >>"$work/$page-short.txt"
done

# The CPU share of a core the game uses over 10 s after the script's steps bring it to the page.
idle_share() {
  local script="$work/$1-idle.txt" mark="$work/$1-$2.png"
  { cat "$work/$1.txt"; echo "screenshot $mark"; printf 'wait 12\nstop\n'; } >"$script"
  "$game" --script "$script" --data-dir "$work/$1-idle-$2" "${offline[@]}" >/dev/null 2>&1 &
  local pid=$! ticks
  for _ in $(seq 600); do [ -e "$mark" ] && break; sleep 0.1; done
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  local before; before=$(ticks); sleep 10; local after; after=$(ticks)
  wait "$pid" || true
  awk -v a="$after" -v b="$before" -v hz="$(getconf CLK_TCK)" 'BEGIN { print (a - b) / hz / 10 * 100 }'
}
cp "$work/table.txt" "$work/table-long.txt"
for _ in 1 2 3; do printf 'tap BtnRoll\nwait 0.9\n' >>"$work/table-long.txt"; done
echo stop >>"$work/table-long.txt"

for run in $(seq "$runs"); do
  echo first $(measure "$game" --frames 1 --data-dir "$work/first-$run" "${offline[@]}")
  echo bare $(measure "$bare" 540 960 1)
  for page in title game; do echo "$page-idle" "$(idle_share "$page" "$run")"; done
  echo table-short $(measure "$game" --scene DiceTable --script "$work/table-short.txt" --data-dir "$work/table-$run")
  echo table-long $(measure "$game" --scene DiceTable --script "$work/table-long.txt" --data-dir "$work/table-$run")
done >"$work/window.txt"

sed "s#{SCREENSHOT}#$work/end.png#" "$here/tests/app/scripts/dicetable-match.txt" >"$work/match.txt"
for run in $(seq "$runs"); do
  echo match $(measure "$game" --headless --fixed-dt 0.016 --scene DiceTable --script "$work/match.txt" --data-dir "$work/match-$run")
done >"$work/headless.txt"

field() { grep "^$1 " "$work/window.txt" "$work/headless.txt" -h | awk -v f="$2" '{ print $(f + 1) }'; }
first_wall=$(field first 2 | median); bare_wall=$(field bare 2 | median)
echo "first frame in a window: median $(awk -v a="$first_wall" 'BEGIN { printf "%.0f", a * 1000 }') ms wall," \
  "peak $(field first 3 | median | awk '{ printf "%.1f", $1 / 1024 }') MiB; bare window $(awk -v b="$bare_wall" 'BEGIN { printf "%.0f", b * 1000 }') ms;" \
  "ratio $(awk -v a="$first_wall" -v b="$bare_wall" 'BEGIN { printf "%.2f", a / b }')"
for page in title game; do
  field "$page-idle" 1 | median |
    awk -v page="$page" '{ printf "idle on the %s page in a window: %.1f %% of a core (median of the runs)\n", page, $1 }'
done
# About 0.9 s of tumbling per roll at 60 frames a second.
paste <(field table-long 1) <(field table-short 1) |
  awk '{ print ($1 - $2) * 1000 / (3 * 54) }' | median |
  awk '{ printf "a window frame while five dice tumble: %.2f ms of CPU (median of paired runs)\n", $1 }'
echo "a scripted match headless with its screenshot: median $(field match 1 | median) s CPU," \
  "peak $(field match 3 | median | awk '{ printf "%.1f", $1 / 1024 }') MiB"
