#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Idempotent; run as root on Debian 12.
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev libqt6svg6 qt6-qpa-plugins
  libgl-dev libxkbcommon-dev
  libeigen3-dev libboost-math-dev
  libzip-dev zlib1g-dev libdeflate-dev libpugixml-dev libexpat1-dev zipcmp zipmerge ziptool
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-openpyxl libreoffice-calc-nogui poppler-utils
  clang clang-format libclang-rt-14-dev
  breeze-icon-theme fonts-dejavu-core qt6-translations-l10n
  xauth xvfb
  locales
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done

if [ ${#faltando[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi

# The program's users run it under pt_BR.UTF-8, and the tests check that every output reads the same there as under
# C.UTF-8: the locale has to exist.
existentes=$(locale -a 2>/dev/null || true)
if ! grep -qix 'pt_BR\.utf-\?8' <<<"$existentes"; then
  sed -i -E 's/^# *(pt_BR\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  grep -qx 'pt_BR.UTF-8 UTF-8' /etc/locale.gen || echo 'pt_BR.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
