#!/usr/bin/env bash
# Installs the dependencies (when run as root), configures and builds.
#   scripts/construir.sh [--sanitize] [build-folder]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
sanitize=OFF
tipo=RelWithDebInfo
if [ "${1:-}" = "--sanitize" ]; then sanitize=ON; tipo=Debug; shift; fi
build=${1:-$raiz/build}
[ "$sanitize" = ON ] && [ -z "${1:-}" ] && build=$raiz/build-sanitize

if [ "$(id -u)" = 0 ]; then
  bash "$raiz/scripts/dependencias.sh"
fi
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$tipo -DMONTIVEL_SANITIZE=$sanitize -DMONTIVEL_WERROR=${MONTIVEL_WERROR:-OFF} >/dev/null
cmake --build "$build"
