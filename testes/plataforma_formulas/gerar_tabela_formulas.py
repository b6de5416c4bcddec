#!/usr/bin/python3
"""Builds tabela_formulas.tsv: the expected values of the formula engine's functions, computed by LibreOffice Calc.

Run by hand (never in CI), with Debian's python3 (it carries openpyxl) and libreoffice-calc-nogui installed:

    /usr/bin/python3 testes/plataforma_formulas/gerar_tabela_formulas.py

The script writes the data cells and the formulas below into an .xlsx, has LibreOffice open it headless and save
it again (which calculates every formula), reads the calculated values back and writes the table beside this
script. The test loads the same cells into the engine and compares.

Where the engine deliberately follows the other big spreadsheet instead of LibreOffice, the case says so in
DESVIOS: LibreOffice's own error codes (Err:502 "invalid argument") leave an .xlsx as #VALUE!, where the engine
answers #NUM! as the spreadsheets that have no such code do.
"""

import math
import os
import re
import subprocess
import sys
import tempfile

import openpyxl

AQUI = os.path.dirname(os.path.abspath(__file__))
SAIDA = os.path.join(AQUI, "tabela_formulas.tsv")

# The data the formulas read: (cell, value). Strings that begin with "=" are formulas; TEXTO marks a text that
# would otherwise read as a number.
class Texto(str):
    pass

DADOS = [
    ("A1", 10), ("A2", 20.5), ("A3", -3), ("A4", 0), ("A5", 7), ("A6", 100),
    ("B1", "maçã"), ("B2", "Banana"), ("B3", "cereja"), ("B4", "banana"), ("B5", "ABC"),
    ("C1", True), ("C2", False), ("C3", 3), ("C4", Texto("5")), ("C6", -2.5),
    # Dates: 31 Jan 2024, 1 Jan 2000, 1 Mar 1900, 29 Feb 2024, 31 Dec 2019 18:00, 1 Jan 2023 12:00.
    ("D1", 45322), ("D2", 36526), ("D3", 61), ("D4", 45351), ("D5", 43830.75), ("D6", 44927.5),
    ("E1", 1), ("E2", 3), ("E3", 5), ("E4", 7), ("E5", 9), ("E6", 11),
    ("F1", "um"), ("F2", "três"), ("F3", "cinco"), ("F4", "sete"), ("F5", "nove"), ("F6", "onze"),
    ("G1", "=1/0"), ("G2", "=NA()"), ("G3", "  hello   world  "), ("G4", 2.675), ("G5", "Água Fria"),
    ("G6", "a*b?c"),
    # Holidays for NETWORKDAYS: 1 Jan 2024 (a Monday) and 6 Jan 2024 (a Saturday).
    ("H1", 45292), ("H2", 45297),
]

# Every formula goes into column J, one row each, in this order.
FORMULAS = [
    # Operators, precedence, conversions.
    "1+2*3-4/2", "-2^2", "2^3^2", "(1+2)*3", "50%", "10*5%", "2^-1", "0^0", "1=1", "\"a\"&\"b\"&1",
    "A1&B1", "1/3&\"\"", "0.00001&\"\"", "123456789012345&\"\"", "\"5\"+1", "\"1.5\"*2", "TRUE+1", "-A3",
    "A1>A2", "\"abc\"=\"ABC\"", "\"a\"<\"b\"", "\"a\"<1", "TRUE>\"z\"", "1<>1", "A1>=10", "A1<=9.99",
    "\"\"=A99", "A99=0", "A99&\"x\"", "A99+1",
    # Texts sort as words do: accents beside their letters, case ignored.
    "\"água\"<\"banana\"", "G5<\"B\"", "\"ação\"<\"acao\"", "\"Ação\"=\"ação\"", "\"maçã\">\"maca\"",
    "COUNTIF(B1:B6,\"<c\")", "MATCH(\"caju\",F3:F3)",
    # Errors and their propagation.
    "1/0", "A1/A4", "G1+1", "G2*0", "\"x\"+1", "NOSUCHNAME", "NOSUCHFUNC(1)", "SQRT(-1)", "LN(0)",
    "(-8)^(1/3)", "0^-1", "IF(G1,1,2)", "SUM(A1:G6)", "#N/A", "#REF!+1",
    # Ranges and implicit intersection (row 26 of column J reads A... no: rows 1-6 of the data).
    "SUM(A1:A6)", "SUM(A1:A6,C1:C6)", "SUM(A1,A2,TRUE)", "SUM($A$1:A3)",
    # Logical.
    "AND(TRUE,1)", "AND(C1:C3)", "AND(A1>5,A3>0)", "AND(B1:B2)", "OR(FALSE,0)", "OR(C1:C2)", "OR(A3>0,A1>0)",
    "XOR(TRUE,TRUE,TRUE)", "XOR(C1:C2)", "NOT(0)", "NOT(A1)", "IF(A1>5,\"big\",\"small\")", "IF(A3>0,1)",
    "IF(A3>0,1,)", "IF(\"x\",1,2)", "IFERROR(1/0,\"div\")", "IFERROR(A1,\"x\")", "IFNA(G2,\"na\")",
    "IFNA(G1,\"na\")", "TRUE()", "FALSE()",
    # Math & Trig.
    "ABS(A3)", "ACOS(0.5)", "ACOS(2)", "ASIN(1)", "ATAN(1)", "ATAN2(1,1)", "ATAN2(-1,0)", "COS(PI())",
    "DEGREES(PI()/2)", "EXP(1)", "FACT(5)", "FACT(3.7)", "FACT(-1)", "INT(-2.5)", "INT(2.9)", "LN(EXP(2))",
    "LOG(8,2)", "LOG(100)", "LOG(-1)", "LOG10(1000)", "MOD(10,3)", "MOD(-3,2)", "MOD(3,-2)", "MOD(1,0)",
    "PI()", "POWER(2,10)", "POWER(0,-1)", "PRODUCT(A1:A2,2)", "PRODUCT(C1:C6)", "RADIANS(180)",
    "ROUND(2.675,2)", "ROUND(G4,2)", "ROUND(-2.5,0)", "ROUND(1234.5678,-2)", "ROUND(A2)", "ROUNDDOWN(3.99,1)",
    "ROUNDDOWN(-3.99,0)", "ROUNDUP(3.01,1)", "ROUNDUP(-3.01,0)", "ROUNDUP(1234,-2)", "SIGN(A3)", "SIGN(0)",
    "SIN(PI()/6)", "SQRT(16)", "SQRT(A3)", "SUM(B1:B6)", "SUM(C1:C6)", "SUM(\"3\",4)", "SUMIF(A1:A6,\">5\")",
    "SUMIF(B1:B6,\"banana\",A1:A6)", "SUMIF(B1:B6,\"b*\",A1:A6)", "SUMIF(A1:A6,\"<>0\")", "SUMIF(E1:E6,5,A1)",
    "SUMPRODUCT(A1:A3,E1:E3)", "SUMPRODUCT(A1:A6)", "SUMPRODUCT(A1:A2,E1:E3)", "SUMSQ(3,4)", "SUMSQ(A1:A3)",
    "TAN(PI()/4)", "TRUNC(-8.9)", "TRUNC(8.96,1)", "TRUNC(PI(),4)",
    # Statistical.
    "AVERAGE(A1:A6)", "AVERAGE(A1:A6,1000)", "AVERAGE(B1:B6)", "AVERAGEIF(A1:A6,\">0\")",
    "AVERAGEIF(B1:B6,\"?anana\",A1:A6)", "AVERAGEIF(A1:A6,\">1000\")", "COUNT(A1:C6)", "COUNT(A1:A6,\"7\",TRUE)",
    "COUNT(G1:G6)", "COUNTA(A1:C6)", "COUNTA(G1:G6)", "COUNTBLANK(A1:C6)", "COUNTIF(A1:A6,\">=10\")",
    "COUNTIF(B1:B6,\"banana\")", "COUNTIF(B1:B6,\"*an*\")", "COUNTIF(A1:A6,7)", "COUNTIF(B1:B6,\"<c\")",
    "COUNTIF(A1:C6,\"\")", "LARGE(A1:A6,2)", "LARGE(A1:A6,7)", "MAX(A1:A6)", "MAX(B1:B6)", "MAX(A1:A6,200)",
    "MEDIAN(A1:A6)", "MEDIAN(E1:E5)", "MIN(A1:A6)", "MIN(C1:C6)", "RANK(A5,A1:A6)", "RANK(A5,A1:A6,1)",
    "RANK(8,A1:A6)", "SMALL(A1:A6,1)", "SMALL(E1:E6,3)", "STDEV(A1:A6)", "STDEV(A1)", "STDEVP(A1:A6)",
    "VAR(A1:A6)", "VARP(A1:A6)", "VAR(E1:E6)",
    # Text.
    "CONCATENATE(B1,\"-\",A1,TRUE)", "EXACT(\"abc\",\"abc\")", "EXACT(B2,B4)", "FIND(\"n\",B2)",
    "FIND(\"n\",B2,4)", "FIND(\"N\",B2)", "FIND(\"ç\",B1)", "LEFT(B2,3)", "LEFT(B1)", "LEFT(B1,10)",
    "LEFT(B1,-1)", "LEN(B1)", "LEN(G3)", "LEN(A2)", "LOWER(G5)", "MID(B2,2,3)", "MID(B1,3,5)", "MID(B1,10,2)",
    "MID(B1,0,2)", "PROPER(\"ÁGUA fria-quente\")", "REPLACE(B2,1,1,\"C\")", "REPLACE(\"abc\",10,1,\"x\")",
    "REPT(\"ab\",3)", "REPT(\"x\",0)", "RIGHT(B1,2)", "RIGHT(B2,10)", "SEARCH(\"AN\",B2)", "SEARCH(\"n?n\",B2)",
    "SEARCH(\"z\",B2)", "SEARCH(\"~*\",G6)", "SUBSTITUTE(B2,\"a\",\"o\")", "SUBSTITUTE(B2,\"a\",\"o\",2)",
    "SUBSTITUTE(B2,\"\",\"o\")", "T(B1)", "T(A1)", "TRIM(G3)", "UPPER(B1)", "UPPER(G5)", "VALUE(\"1.5\")",
    "VALUE(C4)", "VALUE(\"x\")",
    # Date & Time (the 1900 system agrees with LibreOffice from 1 March 1900 on).
    "DATE(2024,1,31)", "DATE(2024,14,1)", "DATE(2024,3,0)", "DATE(2023,2,29)", "DATE(99,1,1)",
    "DATE(2024,-1,15)", "DATE(10000,1,1)", "DAY(D1)", "DAY(D4)", "DAY(D3)", "MONTH(D3)", "YEAR(D3)",
    "MONTH(D5)", "YEAR(D2)", "DAYS(D1,D2)", "DAYS(D2,D1)", "EDATE(D1,1)", "EDATE(D1,-11)", "EDATE(D4,12)",
    "EOMONTH(D1,1)", "EOMONTH(D2,-1)", "EOMONTH(D4,0)", "HOUR(D5)", "HOUR(D6)", "MINUTE(0.5+1/1440*7)",
    "SECOND(TIME(1,2,3))", "TIME(12,30,0)", "TIME(25,0,0)", "TIME(0,90,0)", "WEEKDAY(D1)", "WEEKDAY(D1,2)",
    "WEEKDAY(D1,3)", "WEEKDAY(D3)", "WEEKDAY(D1,5)", "NETWORKDAYS(DATE(2024,1,1),DATE(2024,1,31))",
    "NETWORKDAYS(DATE(2024,1,1),DATE(2024,1,31),H1:H2)", "NETWORKDAYS(DATE(2024,1,31),DATE(2024,1,1))",
    "YEAR(\"x\")",
    # Lookup & Reference.
    "CHOOSE(2,\"a\",\"b\",\"c\")", "CHOOSE(4,\"a\",\"b\",\"c\")", "CHOOSE(1.9,A1,A2)", "COLUMN()", "COLUMN(C5)",
    "COLUMN(B2:D4)", "COLUMNS(A1:F6)", "ROW()", "ROW(C5)", "ROWS(A2:A6)", "ROWS(A1)",
    "HLOOKUP(5,E3:F3,1,FALSE)", "INDEX(A1:F6,2,6)", "INDEX(A1:A6,3)", "INDEX(E1:F1,2)", "INDEX(A1:F6,7,1)",
    "INDEX(A1:F6,1,9)", "MATCH(7,E1:E6,0)", "MATCH(8,E1:E6)", "MATCH(0,E1:E6)", "MATCH(\"BANANA\",B1:B6,0)",
    "MATCH(\"ce*\",B1:B6,0)", "MATCH(\"x\",B1:B6,0)", "VLOOKUP(7,E1:F6,2,FALSE)", "VLOOKUP(8,E1:F6,2)",
    "VLOOKUP(8,E1:F6,2,FALSE)", "VLOOKUP(0,E1:F6,2)", "VLOOKUP(100,E1:F6,2,TRUE)", "VLOOKUP(7,E1:F6,3)",
    "VLOOKUP(\"sete\",F1:F6,1,FALSE)", "HLOOKUP(1,E1:F6,1,FALSE)",
    # Information.
    "ERROR.TYPE(G1)", "ERROR.TYPE(G2)", "ERROR.TYPE(1)", "ISBLANK(A99)", "ISBLANK(A1)", "ISERR(G1)",
    "ISERR(G2)", "ISERROR(G2)", "ISERROR(A1)", "ISEVEN(A1)", "ISEVEN(A5)", "ISEVEN(-2.5)", "ISODD(A5)",
    "ISODD(\"x\")", "ISLOGICAL(C1)", "ISLOGICAL(C3)", "ISNA(G2)", "ISNA(G1)", "ISNONTEXT(B1)", "ISNONTEXT(A99)",
    "ISNUMBER(A1)", "ISNUMBER(C4)", "ISTEXT(C4)", "ISTEXT(A1)", "N(A1)", "N(C1)", "N(B1)", "N(G1)", "NA()",
    "TYPE(A1)", "TYPE(B1)", "TYPE(C1)", "TYPE(G1)", "TYPE(A99)",
]

# Functions that an .xlsx names with the "_xlfn." prefix of the newer spreadsheet functions.
XLFN = ["XOR", "IFNA", "DAYS"]

# Cases where the engine keeps the behaviour of the other big spreadsheet: formula -> (type, value).
DESVIOS = {
    # LibreOffice's "invalid argument" (Err:502) has no .xlsx code and leaves as #VALUE!; the engine says #NUM!.
    "SQRT(-1)": ("e", "#NUM!"),
    "SQRT(A3)": ("e", "#NUM!"),
    "LN(0)": ("e", "#NUM!"),
    "LOG(-1)": ("e", "#NUM!"),
    "ACOS(2)": ("e", "#NUM!"),
    "FACT(-1)": ("e", "#NUM!"),
    "(-8)^(1/3)": ("e", "#NUM!"),
    "LARGE(A1:A6,7)": ("e", "#NUM!"),
    "DATE(10000,1,1)": ("e", "#NUM!"),
    "WEEKDAY(D1,5)": ("e", "#NUM!"),
    # LibreOffice keeps TRUE and FALSE as the numbers 1 and 0; the engine has a boolean type, which functions
    # skip in ranges and comparisons order after texts.
    "SUM(A1:A6,C1:C6)": ("n", "135.0"),
    "SUM(C1:C6)": ("n", "0.5"),
    "PRODUCT(C1:C6)": ("n", "-7.5"),
    "COUNT(A1:C6)": ("n", "8.0"),
    "TRUE>\"z\"": ("b", "TRUE"),
    # A number given as text directly to SUM counts; a value missing from RANK's list has no rank.
    "SUM(\"3\",4)": ("n", "7.0"),
    "RANK(8,A1:A6)": ("e", "#N/A"),
    "CONCATENATE(B1,\"-\",A1,TRUE)": ("t", "maçã-10TRUE"),
    "TYPE(C1)": ("n", "4.0"),
    # An index past the edge of the range is a reference that does not exist.
    "INDEX(A1:F6,7,1)": ("e", "#REF!"),
    "INDEX(A1:F6,1,9)": ("e", "#REF!"),
    "VLOOKUP(7,E1:F6,3)": ("e", "#REF!"),
}


def para_xlsx(formula):
    for nome in XLFN:
        formula = re.sub(r"(?<![A-Z.])" + nome + r"\(", "_xlfn." + nome + "(", formula)
    return "=" + formula


def main():
    with tempfile.TemporaryDirectory() as pasta:
        entrada = os.path.join(pasta, "formulas.xlsx")
        wb = openpyxl.Workbook()
        ws = wb.active
        for celula, valor in DADOS:
            ws[celula] = str(valor) if isinstance(valor, Texto) else valor
            if isinstance(valor, Texto):
                ws[celula].data_type = "s"
        for i, f in enumerate(FORMULAS, start=1):
            ws.cell(row=i, column=10).value = para_xlsx(f)
        wb.save(entrada)
        saida = os.path.join(pasta, "calculado")
        # A profile of its own, so that a LibreOffice already running (or another conversion) does not take the job.
        perfil = "-env:UserInstallation=file://" + os.path.join(pasta, "perfil")
        subprocess.run(["soffice", perfil, "--headless", "--calc", "--convert-to", "xlsx", "--outdir", saida, entrada],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        calculado = openpyxl.load_workbook(os.path.join(saida, "formulas.xlsx"), data_only=True).active

        linhas = ["# Generated by gerar_tabela_formulas.py from LibreOffice Calc; do not edit by hand.",
                  "# cell<TAB>input  (a data cell), or cell<TAB>=formula<TAB>type<TAB>expected  (n t b e)"]
        for celula, valor in DADOS:
            if isinstance(valor, Texto):
                texto = "'" + valor
            elif isinstance(valor, bool):
                texto = "TRUE" if valor else "FALSE"
            elif isinstance(valor, (int, float)):
                texto = repr(valor)
            else:
                texto = valor
            linhas.append(f"{celula}\t{texto}")
        for i, f in enumerate(FORMULAS, start=1):
            c = calculado.cell(row=i, column=10)
            v = c.value
            if f in DESVIOS:
                tipo, texto = DESVIOS[f]
            elif c.data_type == "e":
                tipo, texto = "e", str(v)
            elif isinstance(v, bool):
                tipo, texto = "b", "TRUE" if v else "FALSE"
            elif isinstance(v, (int, float)):
                tipo, texto = "n", repr(float(v))
            elif v is None:
                tipo, texto = "t", ""
            else:
                tipo, texto = "t", str(v)
            if "\t" in texto or "\n" in texto:
                sys.exit(f"{f}: a tab or a line break in the value")
            linhas.append(f"J{i}\t={f}\t{tipo}\t{texto}")
        with open(SAIDA, "w", encoding="utf-8") as arq:
            arq.write("\n".join(linhas) + "\n")
    print(f"{len(FORMULAS)} formulas -> {SAIDA}")


if __name__ == "__main__":
    main()
