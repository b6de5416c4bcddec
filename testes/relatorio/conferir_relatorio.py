#!/usr/bin/env python3
"""Reads a written Excel report with independent tools for the report tests, printing one line per finding
(tab-separated) for the C++ test to compare:

  celulas <xlsx> <worksheet> <A1>...      ref, kind and content as stored (f formula, n number, s text, v empty)
  valores <xlsx> <worksheet> <A1>...      the same with the values a spreadsheet computed (data_only)
  erros <xlsx> <worksheet>                every cell holding an error value (after a recalculation)
  graficos <xlsx> <worksheet>             one line per chart of the worksheet, read from the package's parts:
                                          first row, last row, first column, last column (1-based), plot kinds,
                                          title, axis limits and every reference the chart's series make
  larguras <xlsx> <worksheet> <letters>... column widths
  formatos <xlsx> <worksheet> <A1>...     each cell's number format
  eixos <xlsx> <worksheet>                one line per chart: the label position of each of its axes
  mesclas <xlsx> <worksheet>              merged ranges
  abrir <xlsx>                            sheet names and the number of charts openpyxl finds on each, after every
                                          member of the package has inflated to its stored size and checksum

Usage: conferir_relatorio.py <command> <xlsx> [arguments]
"""

import posixpath
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

from openpyxl import load_workbook

NS = {
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
}


def linha(*campos):
    print("\t".join(str(c).replace("\t", " ").replace("\n", " ") for c in campos))


def celulas(caminho, folha, refs, valores):
    ws = load_workbook(caminho, data_only=valores)[folha]
    for ref in refs:
        v = ws[ref].value
        if v is None:
            linha(ref, "v", "")
        elif isinstance(v, str) and v.startswith("=") and not valores:
            linha(ref, "f", v)
        elif isinstance(v, (int, float)) and not isinstance(v, bool):
            linha(ref, "n", repr(float(v)))
        else:
            linha(ref, "s", v)


def erros(caminho, folha):
    ws = load_workbook(caminho, data_only=True)[folha]
    for row in ws.iter_rows():
        for c in row:
            if isinstance(c.value, str) and re.fullmatch(r"#[A-Z0-9/!?]+[!?]?", c.value):
                linha(c.coordinate, c.value)


def relacoes(z, parte):
    pasta, nome = posixpath.split(parte)
    rels = posixpath.join(pasta, "_rels", nome + ".rels")
    if rels not in z.namelist():
        return {}
    raiz = ET.fromstring(z.read(rels))
    # A target is relative to the part's folder, or absolute from the package's root.
    return {r.get("Id"): (r.get("Target").lstrip("/") if r.get("Target").startswith("/")
                          else posixpath.normpath(posixpath.join(pasta, r.get("Target"))))
            for r in raiz.findall("rel:Relationship", NS)}


def parte_da_planilha(z, folha):
    livro = ET.fromstring(z.read("xl/workbook.xml"))
    rels = relacoes(z, "xl/workbook.xml")
    for s in livro.find("m:sheets", NS):
        if s.get("name") == folha:
            return rels[s.get("{%s}id" % NS["r"])]
    raise SystemExit("planilha ausente: " + folha)


def ultima(ponto, eixo):
    """The last row or column (1-based) an anchor covers: its end point lies in the next one, unless at its start."""
    indice = int(ponto.find("xdr:" + eixo, NS).text)
    deslocamento = int(ponto.find("xdr:%sOff" % eixo, NS).text)
    return indice + 1 if deslocamento > 0 else indice


def ancoras_com_grafico(caminho, folha):
    """Each anchor of the sheet's drawing that holds a chart, with the chart's parsed XML, in drawing order."""
    with zipfile.ZipFile(caminho) as z:
        parte = parte_da_planilha(z, folha)
        planilha = ET.fromstring(z.read(parte))
        desenho = planilha.find("m:drawing", NS)
        if desenho is None:
            return
        parte_desenho = relacoes(z, parte)[desenho.get("{%s}id" % NS["r"])]
        rels_desenho = relacoes(z, parte_desenho)
        raiz = ET.fromstring(z.read(parte_desenho))
        for ancora in raiz:
            grafico = ancora.find(".//c:chart", NS)
            if grafico is None:
                continue
            yield ancora, ET.fromstring(z.read(rels_desenho[grafico.get("{%s}id" % NS["r"])]))


def graficos(caminho, folha):
    for ancora, xml in ancoras_com_grafico(caminho, folha):
        de, ate = ancora.find("xdr:from", NS), ancora.find("xdr:to", NS)
        if de is None or ate is None:
            continue
        area = xml.find(".//c:plotArea", NS)
        tipos = [e.tag.split("}")[1] for e in area if e.tag.endswith("Chart")]
        titulo = "".join(t.text or "" for t in xml.findall("c:chart/c:title//a:t", NS))
        limites = []
        for eixo in area:
            if eixo.tag.split("}")[1] in ("catAx", "valAx", "dateAx"):
                escala = eixo.find("c:scaling", NS)
                mn, mx = escala.find("c:min", NS), escala.find("c:max", NS)
                limites.append("%s:%s" % (mn.get("val") if mn is not None else "auto",
                                          mx.get("val") if mx is not None else "auto"))
        refs = [f.text for f in area.findall(".//c:ser//c:f", NS)]
        linha(int(de.find("xdr:row", NS).text) + 1, ultima(ate, "row"),
              int(de.find("xdr:col", NS).text) + 1, ultima(ate, "col"),
              ",".join(tipos), titulo, ",".join(limites), *refs)


def larguras(caminho, folha, letras):
    ws = load_workbook(caminho)[folha]
    for l in letras:
        linha(l, ws.column_dimensions[l].width)


def formatos(caminho, folha, refs):
    ws = load_workbook(caminho)[folha]
    for ref in refs:
        linha(ref, ws[ref].number_format)


def eixos(caminho, folha):
    for _, xml in ancoras_com_grafico(caminho, folha):
        posicoes = []
        for eixo in xml.find(".//c:plotArea", NS):
            nome = eixo.tag.split("}")[1]
            if nome in ("catAx", "valAx", "dateAx"):
                p = eixo.find("c:tickLblPos", NS)
                posicoes.append("%s:%s" % (nome, p.get("val") if p is not None else ""))
        linha(*posicoes)


def mesclas(caminho, folha):
    ws = load_workbook(caminho)[folha]
    for m in ws.merged_cells.ranges:
        linha(str(m))


def abrir(caminho):
    with zipfile.ZipFile(caminho) as z:
        defeituoso = z.testzip()
    if defeituoso is not None:
        raise SystemExit("membro corrompido no pacote: " + defeituoso)
    wb = load_workbook(caminho)
    for ws in wb.worksheets:
        linha(ws.title, len(ws._charts))


def main(args):
    comando, caminho = args[1], args[2]
    if comando == "celulas":
        celulas(caminho, args[3], args[4:], False)
    elif comando == "valores":
        celulas(caminho, args[3], args[4:], True)
    elif comando == "erros":
        erros(caminho, args[3])
    elif comando == "graficos":
        graficos(caminho, args[3])
    elif comando == "larguras":
        larguras(caminho, args[3], args[4:])
    elif comando == "formatos":
        formatos(caminho, args[3], args[4:])
    elif comando == "eixos":
        eixos(caminho, args[3])
    elif comando == "mesclas":
        mesclas(caminho, args[3])
    elif comando == "abrir":
        abrir(caminho)
    else:
        raise SystemExit("comando desconhecido: " + comando)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
