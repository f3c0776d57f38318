#!/usr/bin/env bash
# Gathers the translatable texts of the window and the command line (tr(), QObject::tr(),
# QCoreApplication::translate(), QT_TRANSLATE_NOOP) into ui/translations/*.ts, keeping the
# translations there. Run it after adding or changing texts, then translate what it marks
# unfinished (Qt Linguist, or by hand in the .ts file).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
"$lupdate" -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VEK_MESSAGE \
  "$root/ui" "$root/app" "$root/cli" "$root/model/files/nelvo_message_texts.cpp" \
  -target-language nl -ts "$root/ui/translations/nelvo_nl.ts"
