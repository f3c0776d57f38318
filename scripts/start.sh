#!/usr/bin/env bash
# Installs what is missing, builds Nelvo and starts the desktop program.
# Arguments are passed to the program (a .pzl file to open in the play state).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNELVO_TESTS=OFF >/dev/null
cmake --build "$root/build"
exec "$root/build/app/nelvo" "$@"
