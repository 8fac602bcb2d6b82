#!/usr/bin/env bash
# Configures and builds into build/ (build-asan/ with QIRV_SANITIZE=1): every
# target, or only those named (scripts/build.sh qirv beispieldaten). QIRV_JOBS
# sets the number of parallel jobs (default: every core). QIRV_WERROR=1 (as
# .ci/run sets it) makes every compiler warning an error. build/ uses the
# system's compiler (g++), build-asan/ clang++: CI compiles everything with both.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
opts=()
fresh=()
if [[ "${QIRV_SANITIZE:-0}" == 1 ]]; then
  dir=build-asan
  # clang++, so that its warnings fail CI as g++'s do in build/; the benchmarks
  # too, for the same reason. Line tables (-g1) are enough for the sanitizers'
  # reports and build faster.
  opts+=(-DCMAKE_CXX_COMPILER=clang++ -DQIRV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1)
  # A folder configured with another compiler before starts afresh.
  if [[ -f "$dir/build.ninja" ]] && ! grep -qs '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$dir/CMakeCache.txt"; then
    fresh=(--fresh)
  fi
fi
# ccache, when it is installed, keeps compiled files across build folders and
# clean builds. The test programs' precompiled headers need its sloppiness
# settings to be cached at all.
if command -v ccache >/dev/null && [[ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]]; then
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
werror=OFF
if [[ "${QIRV_WERROR:-0}" == 1 ]]; then werror=ON; fi
# Build output goes to stderr; stdout carries only the build folder for the caller.
if [[ ! -f "$dir/build.ninja" || ${#fresh[@]} -gt 0 ]]; then
  cmake "${fresh[@]}" -S . -B "$dir" -G Ninja "${opts[@]}" -DQIRV_WERROR=$werror >&2
elif ! grep -qsx "QIRV_WERROR:BOOL=$werror" "$dir/CMakeCache.txt"; then
  # A folder configured before keeps its options; this one follows the environment.
  cmake "$dir" -DQIRV_WERROR=$werror >&2
fi
cmake --build "$dir" --parallel "${QIRV_JOBS:-$(nproc)}" "${targets[@]}" >&2
echo "$dir"
