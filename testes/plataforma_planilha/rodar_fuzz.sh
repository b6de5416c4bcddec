#!/bin/sh
# Builds the reader's fuzz target with clang (the main build uses g++) and runs it a bounded number of times
# over a copy of the committed seed corpus. Exit 77 (skipped) when clang or its fuzzer runtime is missing.
#   rodar_fuzz.sh <repository root> <work folder> <executions>
set -u
raiz=$1
trabalho=$2
execucoes=$3
aqui=$raiz/testes/plataforma_planilha

clang=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$clang" ]; then
    echo "clang++ não encontrado: alvo de fuzz não executado"
    exit 77
fi
rm -rf "$trabalho"
mkdir -p "$trabalho/obj" "$trabalho/corpus"

# Without the fuzzer runtime (libclang-rt) even an empty target fails to link.
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' > "$trabalho/vazio.cpp"
if ! "$clang" -fsanitize=fuzzer "$trabalho/vazio.cpp" -o "$trabalho/vazio" 2> "$trabalho/vazio.log"; then
    cat "$trabalho/vazio.log"
    echo "clang sem o runtime de fuzzing: alvo de fuzz não executado"
    exit 77
fi

opcoes="-std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -I$raiz $(pkg-config --cflags libzip)"
# The PDF renderer is the engine's one Qt source: the fuzz build takes a stand-in that refuses, since the
# reader is what it exercises.
fontes="$aqui/FuzzLeitorXlsx.cpp $aqui/FuzzSemPdf.cpp $(ls "$raiz"/plataforma/planilha/*.cpp | grep -v '/RenderizadorPdf\.cpp$')"
# One compiler per source, in parallel.
processos=""
for fonte in $fontes; do
    objeto="$trabalho/obj/$(basename "$fonte" .cpp).o"
    "$clang" $opcoes -c "$fonte" -o "$objeto" &
    processos="$processos $!"
done
falhou=0
for processo in $processos; do
    wait "$processo" || falhou=1
done
if [ "$falhou" -ne 0 ]; then
    echo "falha ao compilar o alvo de fuzz"
    exit 1
fi
"$clang" -fsanitize=fuzzer,address,undefined "$trabalho"/obj/*.o $(pkg-config --libs libzip) -lpugixml \
    -o "$trabalho/fuzz_leitor_xlsx" || exit 1

# libFuzzer adds what it finds to its first corpus folder: work on a copy, never on the committed seeds.
cp "$aqui"/corpus/* "$trabalho/corpus/"
cd "$trabalho" || exit 1
exec ./fuzz_leitor_xlsx -runs="$execucoes" -seed=1 -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$aqui/xlsx.dict" -print_final_stats=1 corpus
