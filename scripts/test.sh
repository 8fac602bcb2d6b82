#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (offscreen Qt).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=$(bash scripts/build.sh)
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
