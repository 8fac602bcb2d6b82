#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (offscreen
# Qt) twice: under the "C" locale and under the German one (de_DE.UTF-8), in
# which the system writes numbers with a decimal comma. With QIRV_CI=1 (as
# .ci/run sets it) a test that cannot run fails instead of being skipped.
# Both locales run whatever the first one gave; the script fails after them,
# naming the locales whose run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/locale.sh de_DE.UTF-8
dir=$(bash scripts/build.sh)
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QIRV_CI="${QIRV_CI:-0}"
failed=()
for loc in C de_DE.UTF-8; do
  echo "== Tests under the locale $loc"
  LANG=$loc LC_ALL=$loc LANGUAGE= ctest --test-dir "$dir" --output-on-failure --parallel "${QIRV_JOBS:-$(nproc)}" --timeout 300 ||
    failed+=("$loc")
  # The desktop tests' clicks on a menu bar that came again, their wait nearest
  # its bound and their waits that ran out (DEVELOPERS.md): shown on every run,
  # so that a rise shows.
  grep -h "^Desktop tests on .* clicked again\|^Desktop tests' longest wait\|^Desktop tests' waits that ran out" \
    "$dir/Testing/Temporary/LastTest.log" || true
done
if ((${#failed[@]})); then
  echo "== Tests failed under the locale(s): ${failed[*]}" >&2
  exit 1
fi
echo "== Tests passed under both locales"
