#!/usr/bin/env bash
# Installs what is missing, builds and starts the program (with the sample project when there is one).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=$(bash scripts/build.sh | tail -n 1)
args=()
[[ -f "$dir/app/Beispiel.QC6" ]] && args+=("$dir/app/Beispiel.QC6")
exec "$dir/app/qirv" "${args[@]}" "$@"
