#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/testar.sh [--sanitize]   (--sanitize: Debug build with AddressSanitizer and UBSan)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$raiz/build
args=()
# ctest's bound only turns a test that hangs into a failure (the tests watch their own children by the progress they
# report): it is set far beyond what the slowest test takes on a busy machine, and a sanitized build runs several
# times slower, its memory sweeps most of all.
limite=1800
if [ "${1:-}" = "--sanitize" ]; then args=(--sanitize); build=$raiz/build-sanitize; limite=7200; fi
bash "$raiz/scripts/construir.sh" "${args[@]}" "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout "$limite"
