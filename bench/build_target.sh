#!/usr/bin/env bash
# Builds one benchmark in the Release tree build-bench/ (configured on the first call) and
# prints its path. Usage: bash bench/build_target.sh TARGET
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNELVO_BENCH=ON \
  -DNELVO_TESTS=OFF -DNELVO_UI=OFF > /dev/null
cmake --build "$build" --target "$1" -j2 > /dev/null
echo "$build/bench/$1"
