"""NPV of the stored cash flow's column 26, read with openpyxl from a model file: the value in month 0 plus each
later month but the last discounted by (1 + r)^i, as a spreadsheet's =A1+NPV(r; A2:An-1) gives it.

usage: vpl_fluxo.py <file.mvlx> <monthly rate> <first column of the cash flow> <cell row of the row count>
"""
import sys

import openpyxl

arquivo, taxa, coluna, linha_qtd = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
with open(arquivo, "rb") as f:  # a model file is an .xlsx under another extension
    planilha = openpyxl.load_workbook(f)["MVL_DATA_RESULTADOS"]
linhas = int(planilha.cell(row=linha_qtd, column=3).value)
valores = [planilha.cell(row=i + 1, column=coluna + 26).value or 0.0 for i in range(linhas)]
vpl = valores[0] + sum(v / (1.0 + taxa) ** i for i, v in enumerate(valores[:-1]) if i >= 1)
print(repr(linhas), repr(vpl))
