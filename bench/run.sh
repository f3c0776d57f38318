#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: the indexed filler and the plain one side by
# side on the layouts in bench/data with the default word list, their ratio, and loading a
# 100,000-word list with its index. Usage: bash bench/run.sh [extra Google Benchmark flags]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

bench="$(bash "$root/bench/build_target.sh" nelvo_fill_bench)"

json="$build/fill_bench.json"
"$bench" --benchmark_out="$json" --benchmark_out_format=json "$@"

python3 - "$json" <<'PY'
import json, sys
# Names carry the run settings ("Fill/arrow_08x07/min_time:2.000"); keep kind and layout.
runs = {"/".join(b["name"].split("/")[:2]): b for b in json.load(open(sys.argv[1]))["benchmarks"]}
print("\nlayout          plain (ms)   indexed (ms)   ratio   failures   filled")
for name, fast in runs.items():
    if not name.startswith("Fill/"):
        continue
    layout = name.split("/", 1)[1]
    plain = runs.get("FillReference/" + layout)
    if plain is None:
        continue
    same = "" if plain["failures"] == fast["failures"] else "  (failure counts differ!)"
    print("%-14s %11.1f %14.2f %7.0fx %10d %8s%s" % (
        layout, plain["real_time"], fast["real_time"], plain["real_time"] / fast["real_time"],
        fast["failures"], "yes" if fast["filled"] else "no", same))
PY
