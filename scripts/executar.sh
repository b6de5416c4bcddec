#!/usr/bin/env bash
# Builds the program and starts it on the bundled example model.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/construir.sh" "$raiz/build"
programa=$raiz/build/bin/montivel
exemplo=$raiz/build/exemplos/Exemplo.mvlx
if [ ! -x "$programa" ]; then
  echo "Montivel: o programa ainda não está disponível nesta versão; a biblioteca e os testes foram construídos."
  exit 0
fi
exec "$programa" "$exemplo"
