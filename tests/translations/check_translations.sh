#!/usr/bin/env bash
# The Dutch translation is complete: every text of the sources is in the .ts file (lupdate on a
# copy adds nothing new) and every text there is translated (lrelease reports no unfinished
# one).
set -euo pipefail
root="$1"
lupdate="$2"
lrelease="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/ui/translations/nelvo_nl.ts" "$work/nelvo_nl.ts"
"$lupdate" -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VEK_MESSAGE \
  "$root/ui" "$root/app" "$root/cli" "$root/model/files/nelvo_message_texts.cpp" \
  -ts "$work/nelvo_nl.ts" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
"$lrelease" "$work/nelvo_nl.ts" -qm "$work/nelvo_nl.qm" >"$work/lrelease.log" 2>&1
cat "$work/lrelease.log"
grep -q " 0 unfinished" "$work/lrelease.log" || {
  echo "unfinished translations:"
  grep -B3 'type="unfinished"' "$work/nelvo_nl.ts" | grep '<source>' | head -40
  exit 1
}
