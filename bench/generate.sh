#!/usr/bin/env bash
# Builds (Release, build-bench/) and runs the generator's benchmark: per size (10x8, 13x10,
# 17x12, 20x15, 25x18) the median and worst time to a grid over the seeds 1 to 10 with the
# default word list, the clue-cell share, the share of letter cells checked twice and the mean
# score; prints the Markdown table of bench/README.md (each run's line goes to stderr). About
# a minute on a quiet machine; never run it beside the test suite.
# Usage: bash bench/generate.sh [SEEDS] [--scored]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="$(bash "$root/bench/build_target.sh" nelvo_generate_bench)"
"$bench" "$@"
