#!/usr/bin/env bash
# Grabs the screenshots offscreen (build/bildschirmfotos/*.png) and takes the
# main window's into doc/, where the README shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(bash scripts/build.sh test_app_ui)
QT_QPA_PLATFORM=offscreen "$dir/tests/test_app_ui" --gtest_filter='Bildschirmfotos.*'
mkdir -p doc
cp "$dir/bildschirmfotos/hauptfenster.png" doc/hauptfenster.png
echo "doc/hauptfenster.png"
