#!/bin/sh
# Builds svgpreview by hand (it is a developer tool, not part of the game build).
# Usage: tools/svgpreview/build.sh [output folder, default build-art]
set -eu
here=$(dirname "$0")
out=${1:-"$here/../../build-art"}
mkdir -p "$out"
c++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror $(sdl2-config --cflags) \
    "$here/main.cpp" -o "$out/svgpreview" $(sdl2-config --libs) -lSDL2_image -lSDL2_ttf
