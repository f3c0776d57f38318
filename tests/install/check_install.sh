#!/usr/bin/env bash
# Installs the build folder BUILD into a fresh DESTDIR under WORK, with a prefix of its own, and
# checks the tree as a user and a desktop meet it: the files are there, the desktop entry is valid
# and opens the program's file types, the programs tell their version without a display, and the
# installed nelvo-cli fills an installed example from the installed word list, the manual pages
# speak of every command and option that --help names, and the AppStream description passes
# appstreamcli (when it is installed).
#
#   check_install.sh BUILD WORK desktop|command-line
# PARTS "command-line" is a build without the desktop program (NELVO_UI=OFF): nelvo-cli alone.
set -euo pipefail
build="$1"
work="$2"
parts="$3"
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
prefix=/opt/nelvo-check
rm -rf "$work"
mkdir -p "$work"
root="$work/root"
tree="$root$prefix"
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The text of a compressed manual page with roff's escaped minus signs plain.
man_text() {
  gzip -dc "$1" | sed 's/\\-/-/g'
}

# Every word of `words` must stand in the manual page `page`.
expect_in_man_page() {
  local page="$1" source="$2"
  shift 2
  for word in "$@"; do
    grep -qF -- "$word" <<<"$(man_text "$page")" || fail "${page##*/} lacks '$word' of $source"
  done
}

expect_files() {
  for f in "$@"; do
    [ -s "$tree/$f" ] || fail "$f is missing or empty"
  done
}

version_of() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --version
}

check_desktop() {
  [ -x "$tree/bin/nelvo" ] || fail "bin/nelvo is not an installed executable"
  expect_files share/applications/nelvo.desktop share/icons/hicolor/scalable/apps/nelvo.svg \
    share/mime/packages/nelvo.xml share/man/man1/nelvo.1.gz \
    share/metainfo/org.nelvo.Nelvo.metainfo.xml
  for size in 16 24 32 48 64 128 256; do
    file "$tree/share/icons/hicolor/${size}x${size}/apps/nelvo.png" |
      grep -q "PNG image data, $size x $size" || fail "no $size x $size PNG icon"
  done
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$tree/share/metainfo/org.nelvo.Nelvo.metainfo.xml" >&2 ||
      fail "appstreamcli refuses the metainfo"
  fi
  expect_in_man_page "$tree/share/man/man1/nelvo.1.gz" "nelvo --help" \
    $("$tree/bin/nelvo" --help | grep -o -- '--[a-z-]*' | sort -u)
  local desktop="$tree/share/applications/nelvo.desktop"
  desktop-file-validate "$desktop" || fail "desktop-file-validate reports the entry"
  local program
  program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
  [ -x "$tree/bin/$program" ] || fail "the entry's Exec program '$program' is not in bin/"
  grep -qx 'Icon=nelvo' "$desktop" || fail "the entry does not name the installed icon"

  local mime="$work/mime"
  mkdir -p "$mime/packages"
  cp "$tree/share/mime/packages/nelvo.xml" "$mime/packages/"
  update-mime-database "$mime" || fail "update-mime-database refuses the MIME package"
  for glob in plo pzl cwl ipuz; do
    grep -q ":\*\.$glob$" "$mime/globs2" || fail "no MIME type for *.$glob"
  done
  for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
    grep -q "^$type:" "$mime/globs" || fail "the entry opens $type, which the package does not define"
  done
  for type in application/x-nelvo-layout application/x-nelvo-puzzle application/x-ipuz; do
    grep -q "^MimeType=.*$type;" "$desktop" || fail "the entry does not open $type"
  done

  local gui_version
  gui_version="$(version_of "$tree/bin/nelvo")" || fail "nelvo --version failed"
  [ "$gui_version" = "nelvo ${version}" ] || fail "nelvo --version said '$gui_version'"
}

DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$work/install.log"

# ---- the command line, the word list and the examples ----
[ -x "$tree/bin/nelvo-cli" ] || fail "bin/nelvo-cli is not an installed executable"
expect_files share/nelvo/nelvo.cwl share/nelvo/nelvo.scores share/nelvo/WORDNET-LICENSE \
  share/nelvo/nelvo-nl.cwl share/nelvo/nelvo-nl.scores share/nelvo/OPENTAAL-LICENSE \
  share/man/man1/nelvo-cli.1.gz share/doc/nelvo/copyright share/doc/nelvo/changelog.gz
cmp -s "$tree/share/nelvo/nelvo.cwl" "$source_root/data/nelvo.cwl" ||
  fail "the installed word list differs from data/nelvo.cwl"
cmp -s "$tree/share/nelvo/nelvo.scores" "$source_root/data/nelvo.scores" ||
  fail "the installed scores differ from data/nelvo.scores"
examples=("$tree"/share/nelvo/examples/*.plo)
[ -f "${examples[0]}" ] || fail "no example layouts in share/nelvo/examples"

cli_version="$(version_of "$tree/bin/nelvo-cli")" || fail "nelvo-cli --version failed"
version="${cli_version#nelvo-cli }"
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "nelvo-cli --version said '$cli_version'"
grep -q "\"Nelvo $version\"" <<<"$(man_text "$tree/share/man/man1/nelvo-cli.1.gz")" ||
  fail "the man page does not carry the version $version"
# The manual of nelvo-cli names every command and every option of each command's --help.
for command in $("$tree/bin/nelvo-cli" --help | sed -n 's/^  \([a-z]\+\) .*/\1/p' | sort -u); do
  expect_in_man_page "$tree/share/man/man1/nelvo-cli.1.gz" "nelvo-cli $command --help" \
    "nelvo-cli $command" \
    $("$tree/bin/nelvo-cli" "$command" --help | grep -o -- '--[a-z-]*' | sort -u)
done

filled="$work/filled.plo"
out="$("$tree/bin/nelvo-cli" fill "${examples[0]}" "$tree/share/nelvo/nelvo.cwl" "$filled")" ||
  fail "nelvo-cli fill of ${examples[0]##*/} failed: $out"
[ "$(head -n 1 <<<"$out")" = "result: filled" ] || fail "nelvo-cli fill said: $out"
[ -s "$filled" ] || fail "nelvo-cli fill wrote no layout"

# ---- the desktop program ----
case "$parts" in
  desktop) check_desktop ;;
  command-line)
    [ ! -e "$tree/bin/nelvo" ] || fail "bin/nelvo is installed by a build without it" ;;
  *) fail "unknown parts '$parts'" ;;
esac

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the installed tree failed; the tree is in $tree" >&2
  exit 1
fi
echo "installed tree in $tree checked"
