#!/usr/bin/env bash
# Installs every Debian package Redilon needs to build, test and run.
# Idempotent: when everything is present it only runs dpkg-query once.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev
  libqt6svg6 qt6-image-formats-plugins
  libmariadb-dev mariadb-server mariadb-client
  libxlsxwriter-dev zlib1g-dev
  libgtest-dev googletest
  fonts-liberation fontconfig
  xvfb xauth poppler-utils
  clang libclang-rt-14-dev clang-format
  dpkg-dev fakeroot lintian openssl python3-openpyxl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando pacotes: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# The server package must not start or enable a system server: we only use private ones.
if [ ! -e /usr/sbin/policy-rc.d ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
  $SUDO chmod +x /usr/sbin/policy-rc.d
  trap '$SUDO rm -f /usr/sbin/policy-rc.d' EXIT
fi
$SUDO apt-get update -qq || true
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
