#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 (AddressSanitizer, UBSan, LeakSanitizer) in
# build-fuzz and runs each for SECONDS (default 60), starting from the seed documents in
# fuzz/corpus/. Fails on any crash, leak, timeout or sanitizer report; the input that caused it
# is kept in build-fuzz/artifacts/.
#
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
targets=(json_reader document_loader word_list ipuz_reader scores_file progress_file ipuz_saved keep_layout)
corpora=(json document word_list ipuz scores progress ipuz_saved keep_layout)

CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNELVO_FUZZ=ON -DNELVO_UI=OFF -DNELVO_TESTS=OFF -DNELVO_SANITIZE=OFF >/dev/null
cmake --build "$build" --parallel 2 --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  # New inputs go to a scratch copy: the seed corpus in the repository stays as it is.
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cp "$root/fuzz/corpus/${corpora[$i]}/"* "$work/"
  echo "fuzz_$target: ${seconds}s"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build/fuzz/fuzz_$target" "$work" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" 2>"$build/fuzz_$target.log" || {
    tail -n 40 "$build/fuzz_$target.log"
    echo "fuzz_$target failed; see $build/fuzz_$target.log and $build/artifacts/" >&2
    exit 1
  }
  grep -E "^stat::number_of_executed_units|^Done" "$build/fuzz_$target.log" || true
  rm -rf "$work"
done
echo "fuzzing clean"
