#!/usr/bin/env bash
# Installs what is missing, builds the program (and the sample data beside it,
# no tests or benchmarks) and starts it, with the sample project when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=$(bash scripts/build.sh qirv beispieldaten)
args=()
[[ $# -eq 0 && -f samples/Beispiel.QC6 ]] && args+=("$PWD/samples/Beispiel.QC6")
exec "$dir/bin/qirv" "${args[@]}" "$@"
