#!/usr/bin/env bash
# Formats every C++ file of the repository with its .clang-format.
#   scripts/formatar.sh              rewrites the files in place
#   scripts/formatar.sh --verificar  changes nothing; fails and names the files that differ
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
mapfile -t arquivos < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--verificar" ]; then
  diferentes=$(printf '%s\n' "${arquivos[@]}" | xargs -r -P "$(nproc)" -n 20 sh -c \
    'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _ | sort)
  if [ -n "$diferentes" ]; then
    echo "Arquivos fora do formato (bash scripts/formatar.sh os corrige):"
    printf '  %s\n' $diferentes
    exit 1
  fi
  exit 0
fi
printf '%s\n' "${arquivos[@]}" | xargs -r -P "$(nproc)" -n 20 clang-format -i
