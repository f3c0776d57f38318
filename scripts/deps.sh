#!/usr/bin/env bash
# Installs the Debian packages Nelvo needs to build, test and run, only those that are missing.
# Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
  # ipuz files are read and written with nlohmann's JSON library
  nlohmann-json3-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth fonts-dejavu-core
  # clue texts: the narrow face (the condensed one where it is missing), and hyphenation with
  # the English and Dutch patterns
  fonts-liberation fonts-dejavu-extra libhyphen-dev hyphen-en-us hyphen-nl
  # the install test and the Debian package (cpack -G DEB)
  desktop-file-utils shared-mime-info dpkg-dev file
  # the sheet tests read PDF pages back, and the drawing inside them
  poppler-utils zlib1g-dev
  # greyscale PDF and EPS files: Qt's PDF writer has RGB colours only and no EPS
  ghostscript
  # the web page test plays an exported page in chromium (driven by playwright-core from npm)
  chromium
  # the window's Dutch translation (lupdate, lrelease and their CMake support) and Qt's own
  # Dutch texts
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)
# Node.js and npm for that driver, unless a Node.js with its own npm is installed already.
if ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
