"""Present values and IRR of a dumped cash flow, computed as a spreadsheet would: the second arithmetic the
calculate command's stored results are checked against.

Usage: vpl_colunas.py FILE MONTHLY_RATE
FILE is a CSV with one row per month (row 0 first) and one column per series, as the test writes the model's
cash-flow matrix (and, for a feasibility study, the financing matrix beside it). Prints one line per column with
its present value at the monthly rate (=A1 + NPV(rate, A2:An) in a spreadsheet: row 0 undiscounted, rows 1..n-1
discounted), then a line with the monthly IRR of column 26 (=IRR(AA1:AAn)), found by bisection of the same present
value over a bracket widened from the given rate.
"""
import csv
import sys


def vp(fluxos, taxa):
    return fluxos[0] + sum(f / (1.0 + taxa) ** i for i, f in enumerate(fluxos[1:], start=1))


def tir(fluxos, palpite):
    lo, hi = palpite - 0.01, palpite + 0.01
    for _ in range(200):
        if (vp(fluxos, lo) > 0) != (vp(fluxos, hi) > 0):
            break
        lo, hi = max(-0.99, lo - (hi - lo)), hi + (hi - lo)
    vlo = vp(fluxos, lo)
    for _ in range(400):
        meio = 0.5 * (lo + hi)
        v = vp(fluxos, meio)
        if (v > 0) == (vlo > 0):
            lo, vlo = meio, v
        else:
            hi = meio
    return 0.5 * (lo + hi)


def main():
    with open(sys.argv[1]) as f:
        linhas = [[float(x) for x in linha] for linha in csv.reader(f) if linha]
    taxa = float(sys.argv[2])
    colunas = list(zip(*linhas))
    for c in colunas:
        print(repr(vp(c, taxa)))
    print(repr(tir(colunas[26], taxa)))


main()
