#!/usr/bin/env bash
# Installs what is missing, builds Nelvo with AddressSanitizer, UBSan and LeakSanitizer,
# runs every test, then runs the fuzz targets briefly.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNELVO_SANITIZE=ON >/dev/null
cmake --build "$root/build-test"
(cd "$root/build-test" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)
if [ -x "$root/scripts/fuzz.sh" ] || [ -f "$root/scripts/fuzz.sh" ]; then
  bash "$root/scripts/fuzz.sh" 10
fi
