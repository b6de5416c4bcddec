#!/usr/bin/python3
"""Expected values of the same cases as gerar_financeiras.py, computed by a spreadsheet program.

Writes the cases into a workbook as NPV, IRR and PMT formulas (openpyxl), has LibreOffice Calc recalculate it
headless and export CSV, and prints the results in the format of financeiras.csv. LibreOffice's PMT is negative
for a positive present value; its sign is flipped to the convention of CalcPMT. IRR is given the guess 0.01, and
-0.5, 0.5 and 0.001 in turn where the spreadsheet does not converge from it. The CSV export carries 15 significant digits.
Needs libreoffice-calc-nogui (Debian) only to regenerate the fixture, not to run the tests.
Run: /usr/bin/python3 planilha_financeiras.py > financeiras_planilha.csv
"""
import csv
import os
import subprocess
import tempfile

import openpyxl
from openpyxl.utils import get_column_letter

from gerar_financeiras import casos_pmt, casos_tir, casos_vpl

FORMATO = "0.0000000000000000E+00"


def main():
    wb = openpyxl.Workbook()
    ws = wb.active
    linhas = []  # (kind, text of the case columns, row)
    r = 0
    for taxa, fl in casos_vpl:
        r += 1
        for j, f in enumerate(fl):
            ws.cell(row=r, column=3 + j, value=float(f))
        fim = get_column_letter(2 + len(fl))
        ws.cell(row=r, column=1, value="=NPV(%s,C%d:%s%d)" % (taxa, r, fim, r)).number_format = FORMATO
        linhas.append(("VPL;%s;;;;%s" % (taxa, " ".join(repr(float(f)) for f in fl)), r))
    for fl in casos_tir:
        r += 1
        for j, f in enumerate(fl):
            ws.cell(row=r, column=3 + j, value=float(f))
        fim = get_column_letter(2 + len(fl))
        faixa = "C%d:%s%d" % (r, fim, r)
        formula = "=IFERROR(IRR(%s,0.01),IFERROR(IRR(%s,-0.5),IFERROR(IRR(%s,0.5),IRR(%s,0.001))))" % ((faixa,) * 4)
        ws.cell(row=r, column=1, value=formula).number_format = FORMATO
        linhas.append(("TIR;;;;;%s" % " ".join(repr(float(f)) for f in fl), r))
    for taxa, n, vp, momento in casos_pmt:
        r += 1
        ws.cell(row=r, column=1, value="=-PMT(%s,%d,%s,0,%d)" % (taxa, n, vp, momento)).number_format = FORMATO
        linhas.append(("PMT;%s;%d;%s;%d;" % (taxa, n, vp, momento), r))

    with tempfile.TemporaryDirectory() as pasta:
        xlsx = os.path.join(pasta, "casos.xlsx")
        wb.save(xlsx)
        subprocess.run(["soffice", "--headless", "--calc", "--convert-to", "csv", "--outdir", pasta, xlsx],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(pasta, "casos.csv"), newline="") as f:
            valores = [linha[0] if linha else "" for linha in csv.reader(f)]

    print("# tipo;taxa;periodos;valor;momento;fluxos;esperado  (LibreOffice Calc, planilha_financeiras.py)")
    for texto, linha in linhas:
        print("%s;%r" % (texto, float(valores[linha - 1])))


if __name__ == "__main__":
    main()
