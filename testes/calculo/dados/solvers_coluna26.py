"""An independent look at a dumped cash-flow column 26, as a spreadsheet would take it.

Usage: solvers_coluna26.py FILE MONTHLY_RATE
FILE holds one value per line (row 0 first). Prints the NPV at the monthly rate (row 0 undiscounted, rows 1 to
n - 2 discounted, as the cash flow's own NPV) and the monthly IRR of the same rows, found by bisection.
"""
import sys


def vpl(fluxos, taxa):
    return fluxos[0] + sum(f / (1.0 + taxa) ** i for i, f in enumerate(fluxos[1:-1], start=1))


def tir(fluxos):
    # A bracket of monthly rates from 0 to 20 %: the development's flows go out first and come back later, so the
    # NPV falls through zero once inside it (far below 0 the late flows blow up and the sign is meaningless).
    lo, hi = 0.0, 0.2
    vlo = vpl(fluxos, lo)
    for _ in range(300):
        meio = 0.5 * (lo + hi)
        v = vpl(fluxos, meio)
        if (v > 0) == (vlo > 0):
            lo, vlo = meio, v
        else:
            hi = meio
    return 0.5 * (lo + hi)


def main():
    with open(sys.argv[1]) as f:
        fluxos = [float(linha) for linha in f if linha.strip()]
    print(repr(vpl(fluxos, float(sys.argv[2]))), repr(tir(fluxos)))


main()
