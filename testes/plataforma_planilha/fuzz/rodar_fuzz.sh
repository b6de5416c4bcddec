#!/bin/sh
# Runs the reader's fuzz target a bounded number of times over a copy of the committed seed corpus.
#   rodar_fuzz.sh <fuzz target> <work folder> <executions>
set -u
alvo=$1
trabalho=$2
execucoes=$3
aqui=$(cd "$(dirname "$0")" && pwd)

# libFuzzer adds what it finds to its first corpus folder: work on a copy, never on the committed seeds.
rm -rf "$trabalho"
mkdir -p "$trabalho/corpus"
cp "$aqui"/corpus/* "$trabalho/corpus/"
cd "$trabalho" || exit 1
exec "$alvo" -runs="$execucoes" -seed=1 -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$aqui/xlsx.dict" -print_final_stats=1 corpus
