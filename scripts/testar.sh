#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/testar.sh [--sanitize]   (--sanitize: Debug build with AddressSanitizer and UBSan)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$raiz/build
args=()
if [ "${1:-}" = "--sanitize" ]; then args=(--sanitize); build=$raiz/build-sanitize; fi
bash "$raiz/scripts/construir.sh" "${args[@]}" "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 900
