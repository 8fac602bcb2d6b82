#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# qt6-translations-l10n: Qt's own dialogs in German; desktop-file-utils checks
# the installed menu entry; poppler-utils (pdftotext) reads a printed result
# list back; fonts-noto-mono is a common desktop's fixed font, which the
# program must not depend on (it draws columns with DejaVu Sans Mono); xvfb,
# openbox and the xcb libraries run the desktop tests on an X server of their
# own with a window manager (tests/desktop); clang and its sanitizer runtimes
# (libclang-rt-dev) build the sanitizer suite and the fuzz targets; librapidcheck-dev
# generates the random sequences of the fitting window's model-based test.
pkgs=(cmake ninja-build g++ clang libclang-rt-dev qt6-base-dev qt6-svg-dev qt6-translations-l10n libgtest-dev
      libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-noto-mono poppler-utils desktop-file-utils
      xvfb openbox libxcb1-dev libxcb-xtest0-dev librapidcheck-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
