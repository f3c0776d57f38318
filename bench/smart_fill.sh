#!/usr/bin/env bash
# Builds (Release, build-bench/) and runs the smart fill against its peer, the letter-level
# filler /usr/games/qxw in batch mode, on a set of generated layouts with 20 seconds each; prints
# the Markdown table of bench/README.md. A set takes up to 15 minutes: run it on a quiet machine,
# and never beside the test suite.
# Usage: bash bench/smart_fill.sh [--set easy|long|reduced|scores] [--seconds S] [--only NAME]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

# The peer is a Debian package of its own; the project itself does not need it.
if [ ! -x /usr/games/qxw ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends qxw
fi

bench="$(bash "$root/bench/build_target.sh" nelvo_smart_fill_bench)"
"$bench" --dir "$build/smart_fill" "$@"
