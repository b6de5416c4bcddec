#!/usr/bin/env bash
# Builds the program and starts it on the bundled example model.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/construir.sh" "$raiz/build"
exec "$raiz/build/bin/montivel" "$raiz/build/exemplos/Exemplo.mvlx"
