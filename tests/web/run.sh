#!/usr/bin/env bash
# Plays a web page written by `nelvo-cli export … OUT.html` in Debian's chromium, driven by
# playwright-core (installed here with npm ci when missing; it downloads no browser).
# usage: run.sh NELVO_CLI PUZZLE OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$here/play_test.mjs" "$@"
