#!/usr/bin/env bash
# Makes a locale available (Debian: package locales, then locale-gen), e.g.
#   scripts/locale.sh de_DE.UTF-8
set -euo pipefail
loc=${1:?locale name}
norm=$(echo "$loc" | sed 's/UTF-8/utf8/I')
if locale -a 2>/dev/null | grep -qix "$norm"; then
  exit 0
fi
if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: locales"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends locales
fi
charset=${loc#*.}
if ! grep -q "^${loc} ${charset}\$" /etc/locale.gen 2>/dev/null; then
  if grep -q "^# *${loc} ${charset}\$" /etc/locale.gen 2>/dev/null; then
    sed -i "s/^# *${loc} ${charset}\$/${loc} ${charset}/" /etc/locale.gen
  else
    echo "${loc} ${charset}" >> /etc/locale.gen
  fi
fi
locale-gen >/dev/null
