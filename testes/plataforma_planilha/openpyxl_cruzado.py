"""openpyxl as an independent reader and writer of the engine's workbooks.

  conferir <pasta.xlsx> <esperado.txt>  reads the workbook with openpyxl and compares it with the expected sheets
                                        and cells; prints every difference and exits 1 if there is any.
  gerar <pasta.xlsx>                    writes a workbook with openpyxl for the engine to read.

The expected file has one line per item, fields separated by tabs, texts in hexadecimal UTF-8:
  folhas <nome> <nome> ...
  celula <folha> <linha> <coluna> n <bits do double em hexa>
  celula <folha> <linha> <coluna> t <texto>      text shown as it is
  celula <folha> <linha> <coluna> x <texto>      text with characters XML cannot carry, shown in _xHHHH_ form
  celula <folha> <linha> <coluna> e <codigo>     error value
"""
import math
import re
import struct
import sys

import openpyxl


def texto(hexa):
    return bytes.fromhex(hexa).decode("utf-8")


def decodificar_ooxml(valor):
    # The spreadsheet escape for characters XML 1.0 cannot carry: _xHHHH_ is the UTF-16 unit HHHH.
    return re.sub("_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), valor)


def conferir(caminho, esperado):
    livro = openpyxl.load_workbook(caminho, data_only=True)
    erros = []
    celulas = {}
    for linha in open(esperado, encoding="ascii").read().splitlines():
        campos = linha.split("\t")
        if campos[0] == "folhas":
            nomes = [texto(h) for h in campos[1:]]
            if livro.sheetnames != nomes:
                erros.append("folhas: %r, esperado %r" % (livro.sheetnames, nomes))
            continue
        folha, lin, col, tipo, valor = campos[1], int(campos[2]), int(campos[3]), campos[4], campos[5]
        celulas.setdefault(texto(folha), set()).add((lin, col))
        celula = livro[texto(folha)].cell(row=lin, column=col)
        onde = "%s!R%dC%d" % (texto(folha), lin, col)
        if tipo == "n":
            numero = struct.unpack(">d", bytes.fromhex(valor))[0]
            ok = celula.data_type == "n" and isinstance(celula.value, (int, float)) and celula.value == numero
            if ok and isinstance(celula.value, float):
                ok = struct.pack(">d", celula.value) == struct.pack(">d", numero)
            if not ok:
                erros.append("%s: %r (%s), esperado %r" % (onde, celula.value, celula.data_type, numero))
        elif tipo in ("t", "x"):
            lido = celula.value if isinstance(celula.value, str) else None
            if lido is not None and tipo == "x":
                lido = decodificar_ooxml(lido)
            if celula.data_type != "s" or lido != texto(valor):
                erros.append("%s: %r (%s), esperado %r" % (onde, celula.value, celula.data_type, texto(valor)))
        elif tipo == "e":
            if celula.data_type != "e" or celula.value != texto(valor):
                erros.append("%s: %r (%s), esperado erro %r" % (onde, celula.value, celula.data_type, texto(valor)))
    for nome, posicoes in celulas.items():
        # Nothing beyond the cells written. The sheet's own cell map, not iter_rows: a cell in the far corner
        # would make iter_rows walk the whole grid.
        for (lin, col), celula in livro[nome]._cells.items():
            if celula.value is not None and (lin, col) not in posicoes:
                erros.append("%s!R%dC%d: inesperado %r" % (nome, lin, col, celula.value))
    for erro in erros:
        print(erro)
    return 1 if erros else 0


def gerar(caminho):
    livro = openpyxl.Workbook()
    primeira = livro.active
    primeira.title = "Informações"
    primeira["A1"] = "Ação e reação"
    primeira["B1"] = 42
    primeira["C1"] = -2.5
    primeira["D1"] = 0.1
    primeira["E1"] = 1e300
    primeira["F1"] = 1 / 3
    primeira["A2"] = True
    primeira["B2"] = False
    primeira["C2"] = "  com espaços  "
    primeira["D2"] = "duas\nlinhas"
    primeira["E2"] = "=1+1"
    primeira["F2"] = "<&>\"'"
    primeira["G2"] = "emoji \U0001F600"
    primeira["XFD1048576"] = 7
    dados = livro.create_sheet("MVL_DATA")
    for linha in range(1, 101):
        dados.cell(row=linha, column=1, value=linha * 1.5)
        dados.cell(row=linha, column=2, value="linha %d" % linha)
    livro.create_sheet("Vazia")
    livro.move_sheet("Vazia", offset=-1)  # order: Informações, Vazia, MVL_DATA
    livro.save(caminho)
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "conferir":
        sys.exit(conferir(sys.argv[2], sys.argv[3]))
    sys.exit(gerar(sys.argv[2]))
