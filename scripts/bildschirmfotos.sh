#!/usr/bin/env bash
# Grabs the screenshots offscreen on a desktop of 1600 x 1000 pixels
# (build/bildschirmfotos/*.png) and of 1280 x 800 (build/bildschirmfotos/1280x800/),
# and takes the main window's into doc/, where the README shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(bash scripts/build.sh test_app_ui)
QT_QPA_PLATFORM=offscreen "$dir/tests/test_app_ui" --gtest_filter='Bildschirmfotos.*'
QIRV_BILDSCHIRM=1280x800 QT_QPA_PLATFORM=offscreen "$dir/tests/test_app_ui" --gtest_filter='Bildschirmfotos.*'
mkdir -p doc
cp "$dir/bildschirmfotos/hauptfenster.png" doc/hauptfenster.png
echo "doc/hauptfenster.png, $dir/bildschirmfotos/1280x800/"
