#!/usr/bin/env bash
# Builds the Debian package of the build folder BUILD into WORK (cpack -G DEB) and has lintian
# check it: no error and no warning may show (informational tags may). Skipped (exit 77) where
# lintian is not installed, for builds that are not a release (a sanitizer build is no
# package anyone ships, and lacks the hardening flags on purpose) and where nobody is named as
# the package's maintainer.
#
#   check_package.sh BUILD WORK
set -euo pipefail
build="$1"
work="$2"

if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: package check skipped"
  exit 77
fi
cache="$build/CMakeCache.txt"
if ! grep -Eq '^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo)$' "$cache" ||
  grep -q '^NELVO_SANITIZE:BOOL=ON$' "$cache"; then
  echo "not a release build: package check skipped"
  exit 77
fi

if grep -q '^NELVO_PACKAGE_MAINTAINER:STRING=$' "$cache" && [ -z "${DEBEMAIL:-}" ]; then
  echo "no maintainer named (NELVO_PACKAGE_MAINTAINER or DEBEMAIL): package check skipped"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log")
deb="$(ls "$work"/*.deb)"
# Run as root here and there: lintian would not unpack the package otherwise.
lintian --fail-on error,warning --display-info --allow-root "$deb"
echo "lintian passes $deb"
