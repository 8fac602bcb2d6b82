#!/usr/bin/env bash
# scripts/test.sh runs the suite under both locales whatever the first run
# gave, and fails after them, naming each locale whose run failed. Run on a
# copy of the script with the install, locale and build steps left out and a
# ctest that fails under the locale named in FEHLT_UNTER.
set -uo pipefail
skript="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/scripts" "$tmp/bin" "$tmp/build/Testing/Temporary"
cp "$skript" "$tmp/scripts/test.sh"
printf 'true\n' >"$tmp/scripts/deps.sh"
printf 'true\n' >"$tmp/scripts/locale.sh"
printf 'echo build\n' >"$tmp/scripts/build.sh"
: >"$tmp/build/Testing/Temporary/LastTest.log"
cat >"$tmp/bin/ctest" <<'EOF'
#!/bin/sh
echo "ctest under $LC_ALL"
[ "$LC_ALL" != "$FEHLT_UNTER" ]
EOF
chmod +x "$tmp/bin/ctest"

fehler=0
pruefe() {  # failing locale, expected exit status (0 or 1), expected last line
  local aus status
  aus=$(cd "$tmp" && PATH="$tmp/bin:$PATH" FEHLT_UNTER="$1" bash scripts/test.sh 2>&1)
  status=$?
  local fall="a run failing under '$1'"
  if ! grep -qx "ctest under C" <<<"$aus" || ! grep -qx "ctest under de_DE.UTF-8" <<<"$aus"; then
    echo "FAIL: $fall did not run both locales:"; echo "$aus"; fehler=1
  fi
  if { [ "$2" = 0 ] && [ "$status" != 0 ]; } || { [ "$2" != 0 ] && [ "$status" = 0 ]; }; then
    echo "FAIL: $fall exited with $status:"; echo "$aus"; fehler=1
  fi
  if [ "$(tail -n 1 <<<"$aus")" != "$3" ]; then
    echo "FAIL: $fall ended with \"$(tail -n 1 <<<"$aus")\", not \"$3\""; fehler=1
  fi
}
pruefe C 1 "== Tests failed under the locale(s): C"
pruefe de_DE.UTF-8 1 "== Tests failed under the locale(s): de_DE.UTF-8"
pruefe keiner 0 "== Tests passed under both locales"
exit $fehler
