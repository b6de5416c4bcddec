#!/usr/bin/env bash
# Pictures for a human look at the ribbon, the main window, the themes and the options sheet: the tests named
# Captura..., which ctest leaves out because they assert nothing about the looks, and the ribbon galleries' test,
# which asserts what its pictures show and runs in ctest too. Each executable writes its PNGs into its own folder of
# the build.
# Usage: scripts/capturas.sh [build folder]   (default: build)
set -euo pipefail
build="${1:-build}"
export QT_QPA_PLATFORM=offscreen
for teste in teste_plataforma_kit_fita teste_aplicacao_janela teste_aplicacao_temas; do
  "$build/bin/$teste" --gtest_filter='*.Captura*:JanelaPrincipal.GaleriasDaFita*'
done
echo "PNGs em: $build/testes/plataforma_kit_fita, $build/testes/aplicacao_janela, $build/testes/aplicacao_temas"
