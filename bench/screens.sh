#!/usr/bin/env bash
# The road's screenshots, to compare two builds pixel for pixel: the whole
# scripted road (tests/app/scripts/road-match.txt) headless at --fixed-dt
# 0.016 without a backend, with a screenshot after every wait. The match
# seeds come from the standard library's random device, which a small
# library preloaded here (built with g++) makes repeat from run to run.
#   bench/screens.sh BUILD_DIR OUT_DIR      writes OUT_DIR/NNN.png
#   bench/screens.sh --compare DIR_A DIR_B  lists the screenshots whose pixels differ
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

pixels() { convert "$1" ppm:- | md5sum | cut -d" " -f1; }

if [ "${1:-}" = "--compare" ]; then
  a=$2 b=$3 differ=0 same=0
  for shot in "$a"/*.png; do
    name=$(basename "$shot")
    if [ ! -e "$b/$name" ] || [ "$(pixels "$shot")" != "$(pixels "$b/$name")" ]; then
      echo "differs: $name"; differ=$((differ + 1))
    else
      same=$((same + 1))
    fi
  done
  echo "$same screenshots alike, $differ differ"
  [ "$differ" -eq 0 ]
  exit
fi

build=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
offline=(--server-url https://127.0.0.1:1)
cat >"$work/seed.cpp" <<'CODE'
#include <random>
std::random_device::result_type std::random_device::_M_getval()
{
    static result_type state = 12345;
    state = state * 1103515245u + 12345u;
    return state;
}
CODE
g++ -shared -fPIC -O1 -o "$work/seed.so" "$work/seed.cpp"
export LD_PRELOAD="$work/seed.so"

awk -v out="$out" '
  { print }
  /^wait/ { printf "screenshot %s/road-%03d.png\n", out, ++shot }
' "$here/tests/app/scripts/road-match.txt" >"$work/road.txt"
"$build/src/app/brindo" --headless --fixed-dt 0.016 --script "$work/road.txt" --data-dir "$work/road" \
  "${offline[@]}" >"$work/road.log" 2>&1 || { cat "$work/road.log"; exit 1; }

echo "$(ls "$out" | wc -l) screenshots in $out"
