#!/usr/bin/python3
"""The workbook engine's benchmark cases run with openpyxl, for the ratio the engine's benchmark prints.

    planilha_openpyxl.py <case> <file> <repetitions>

Cases: escrever_numeros, escrever_textos (default mode, then saved), escrever_numeros_streaming,
escrever_textos_streaming (write_only), ler_numeros, ler_textos (default mode, every value touched),
ler_numeros_streaming, ler_textos_streaming (read_only). Prints the best time in seconds and the peak resident
memory of the process's own image in KiB (VmHWM: the rusage peak would also count the benchmark that forked it).
"""
import resource
import sys
import time

import openpyxl

LINHAS = 100_000
COLUNAS = 10


def numero(linha, coluna):
    return linha * 0.1 + coluna / 7.0


def texto(linha, coluna):
    return "Texto %d-%d" % (linha, coluna)


def escrever(arquivo, valor, streaming):
    pasta = openpyxl.Workbook(write_only=streaming)
    planilha = pasta.create_sheet("Dados") if streaming else pasta.active
    if not streaming:
        planilha.title = "Dados"
    for linha in range(1, LINHAS + 1):
        planilha.append([valor(linha, coluna) for coluna in range(1, COLUNAS + 1)])
    pasta.save(arquivo)


def ler(arquivo, streaming):
    pasta = openpyxl.load_workbook(arquivo, read_only=streaming)
    planilha = pasta.worksheets[0]
    soma = 0
    for linha in planilha.iter_rows(values_only=True):
        for valor in linha:
            soma += len(valor) if isinstance(valor, str) else valor
    pasta.close()
    return soma


CASOS = {
    "escrever_numeros": lambda a: escrever(a, numero, False),
    "escrever_textos": lambda a: escrever(a, texto, False),
    "escrever_numeros_streaming": lambda a: escrever(a, numero, True),
    "escrever_textos_streaming": lambda a: escrever(a, texto, True),
    "ler_numeros": lambda a: ler(a, False),
    "ler_textos": lambda a: ler(a, False),
    "ler_numeros_streaming": lambda a: ler(a, True),
    "ler_textos_streaming": lambda a: ler(a, True),
}


def pico_proprio():
    try:
        with open("/proc/self/status") as status:
            for linha in status:
                if linha.startswith("VmHWM:"):
                    return int(linha.split()[1])
    except OSError:
        pass
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss


def main():
    caso, arquivo, repeticoes = sys.argv[1], sys.argv[2], int(sys.argv[3])
    melhor = float("inf")
    for _ in range(repeticoes):
        inicio = time.perf_counter()
        CASOS[caso](arquivo)
        melhor = min(melhor, time.perf_counter() - inicio)
    print("%.6f %d" % (melhor, pico_proprio()))


if __name__ == "__main__":
    main()
