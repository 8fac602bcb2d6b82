#!/usr/bin/env bash
# Installs what is missing, builds and starts the program (with the sample project when there is one).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=$(bash scripts/build.sh)
args=()
[[ $# -eq 0 && -f samples/Beispiel.QC6 ]] && args+=("$PWD/samples/Beispiel.QC6")
exec "$dir/bin/qirv" "${args[@]}" "$@"
