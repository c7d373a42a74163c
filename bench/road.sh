#!/usr/bin/env bash
# Whole-process figures of the player's road, headless, with the development
# backend running on a free port:
#  - launch to the interactive title page (target below 500 ms);
#  - one whole scripted road (launch, title, platform, match, result,
#    platform, title again) at --fixed-dt 0.016 (target below 2 s wall);
#  - peak resident memory during the road (target below 120 MB).
# Usage: bench/road.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$here/tools/devserver/make-cert" "$work/cert" >/dev/null
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$build/tools/devserver/brindo-devserver" --port "$port" --cert "$work/cert/dev-cert.pem" \
  --key "$work/cert/dev-key.pem" --db "$work/matches.sqlite" >"$work/devserver.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do (: </dev/tcp/127.0.0.1/"$port") 2>/dev/null && break; sleep 0.1; done
backend=(--server-url "https://127.0.0.1:$port" --ca-bundle "$work/cert/dev-cert.pem")

printf 'waitview TitlePage 10\nstop\n' >"$work/title.txt"
summary() {
  sort -n | awk -v what="$1" '
    { wall[NR] = $1; if ($2 > peak) peak = $2 }
    END { printf "%s: median %.0f ms (min %.0f, max %.0f), peak %.1f MiB over %d runs\n",
                 what, wall[int((NR + 1) / 2)] * 1000, wall[1] * 1000, wall[NR] * 1000, peak / 1024, NR }'
}

# In real time the road to the title holds the entry page's half-second wait
# and two fades; at --fixed-dt the same frames run as fast as they compute.
for run in $(seq "$runs"); do
  /usr/bin/time -f "%e %M" "$build/src/app/brindo" --headless "${backend[@]}" --script "$work/title.txt" \
    --data-dir "$work/title-$run" 2>&1 >/dev/null | tail -n 1
done | summary "launch to the title (real time)"
for run in $(seq "$runs"); do
  /usr/bin/time -f "%e %M" "$build/src/app/brindo" --headless --fixed-dt 0.016 "${backend[@]}" \
    --script "$work/title.txt" --data-dir "$work/fixed-$run" 2>&1 >/dev/null | tail -n 1
done | summary "launch to the title (--fixed-dt 0.016)"

for run in $(seq "$runs"); do
  /usr/bin/time -f "%e %M" "$build/src/app/brindo" --headless --fixed-dt 0.016 "${backend[@]}" \
    --script "$here/tests/app/scripts/road-match.txt" --data-dir "$work/road-$run" \
    --trace "$work/road-$run.jsonl" 2>&1 >/dev/null | tail -n 1
done | summary "scripted road"
grep -h '"event":"end"' "$work"/road-*.jsonl | head -n 1
