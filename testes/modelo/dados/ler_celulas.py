#!/usr/bin/python3
"""Dumps every non-empty cell of a workbook with openpyxl, the independent reader of the files we write.

Output (tab-separated): a first line "PLANILHAS" followed by the sheet names in order, then one line per cell:
sheet, row, column, type (n number, s text), value (numbers with repr, texts with backslash escapes).
"""
import sys

import openpyxl

# Opened as a file object: openpyxl judges a path by its extension and would refuse ".mvlx".
with open(sys.argv[1], "rb") as f:
    wb = openpyxl.load_workbook(f)
print("\t".join(["PLANILHAS"] + wb.sheetnames))
for ws in wb.worksheets:
    for row in ws.iter_rows():
        for c in row:
            v = c.value
            if v is None:
                continue
            if isinstance(v, bool):
                v = int(v)
            if isinstance(v, (int, float)):
                print("%s\t%d\t%d\tn\t%r" % (ws.title, c.row, c.column, float(v)))
            else:
                s = str(v).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
                print("%s\t%d\t%d\ts\t%s" % (ws.title, c.row, c.column, s))
