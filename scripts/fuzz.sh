#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer (in build-fuzz/)
# and runs each for the given number of seconds, at most QIRV_FUZZ_JOBS (4) at
# once. Each target starts from its stored inputs (tests/fuzz/seeds/<name>/) and
# its working corpus in build-fuzz/korpus/<name>/; a finding is written to
# build-fuzz/befunde/<name>/. Keep an input that found a fault as a seed: the
# ordinary test run replays every seed.
#   bash scripts/fuzz.sh <seconds> [name ...]
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:?usage: fuzz.sh <seconds> [name ...]}"
shift
if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed for libFuzzer (apt-get install clang)" >&2
  exit 1
fi
dir=build-fuzz
if [[ ! -f "$dir/build.ninja" ]]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQIRV_FUZZ=ON -DQIRV_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQIRV_TEST_OPT= "${launcher[@]}" >&2
fi
cmake --build "$dir" --target fuzz_alle --parallel "${QIRV_FUZZ_JOBS:-4}" >&2

ziele=("$@")
if ((${#ziele[@]} == 0)); then
  for f in tests/fuzz/*_fuzz.cpp; do
    n=$(basename "$f" _fuzz.cpp)
    ziele+=("$n")
  done
fi
declare -A extra=([datenbank]="$dir/bin" [synonyme]="samples" [projekt]="samples")

lauf() {
  local n=$1
  mkdir -p "$dir/korpus/$n" "$dir/befunde/$n"
  local quellen=("$dir/korpus/$n" "tests/fuzz/seeds/$n")
  [[ -n "${extra[$n]:-}" ]] && quellen+=("${extra[$n]}")
  "$dir/tests/fuzz/fuzz_$n" -max_total_time="$sekunden" -timeout=30 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$dir/befunde/$n/" "${quellen[@]}" >"$dir/befunde/$n.log" 2>&1 &
  local pid=$! rc=0
  wait "$pid" || rc=$?
  # A finding or a signal ends the target without its own clean-up: its
  # scratch folder bears its process id.
  rm -rf /dev/shm/qirv-fuzz-"$pid"-* /tmp/qirv-fuzz-"$pid"-*
  return "$rc"
}

pids=()
for n in "${ziele[@]}"; do
  while (($(jobs -rp | wc -l) >= ${QIRV_FUZZ_JOBS:-4})); do wait -n || true; done
  lauf "$n" &
  pids+=("$!")
done
status=0
for i in "${!ziele[@]}"; do
  wait "${pids[$i]}" || status=1
done
for n in "${ziele[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/befunde/$n.log" | grep -o '[0-9]*$' || true)
  befunde=$(find "$dir/befunde/$n" -type f | wc -l)
  printf '%-10s %12s runs  %d finding(s)\n' "$n" "${runs:-?}" "$befunde"
  ((befunde == 0)) || status=1
done
exit $status
