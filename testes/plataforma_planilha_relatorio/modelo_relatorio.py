"""openpyxl as the independent writer of report templates and reader of the reports the engine writes from them.

  gerar <modelo.formx>              writes the template the engine's tests fill
  resumo <modelo.formx>             writes a one-page summary template for the PDF output
  conferir <relatorio.xlsx>          checks what the engine kept of the template and what the test wrote into it
  graficos <relatorio.xlsx>          checks the chart kinds and references of the chart fixture
Prints every difference and exits 1 if there is any.
"""
import sys
import zipfile

import openpyxl
from openpyxl.styles import Border, Font, PatternFill, Side
from openpyxl.workbook.defined_name import DefinedName


def gerar(caminho):
    livro = openpyxl.Workbook()
    dados = livro.active
    dados.title = "Dados"
    resumo = livro.create_sheet("Resumo 2")
    fino = Side(style="thin", color="FF000000")
    dados["B2"] = "Título do relatório"
    dados["B2"].font = Font(name="Arial", size=14, bold=True, color="FFFFFFFF")
    dados["B2"].fill = PatternFill("solid", fgColor="FFC0504D")
    dados.merge_cells("B2:D2")
    dados.column_dimensions["B"].width = 24.5
    dados.column_dimensions["C"].width = 12.0
    dados.row_dimensions[3].height = 30.0
    for linha in (10, 11, 12):
        for coluna in "BC":
            celula = dados["%s%d" % (coluna, linha)]
            celula.number_format = "#,##0.00"
            celula.border = Border(left=fino, right=fino, top=fino, bottom=fino)
        dados["D%d" % linha] = "=SUM(B%d:C%d)" % (linha, linha)
        dados["D%d" % linha].number_format = "#,##0.00"
    dados["E11"].fill = PatternFill("solid", fgColor="FFD9D9D9")
    dados["B5"].number_format = "dd/mm/yyyy"
    dados["B6"] = "valor a apagar"
    dados["B6"].font = Font(italic=True)
    resumo["B5"] = "=SUM(Dados!B10:B12)"
    resumo["B6"] = "=Dados!D12"
    livro.defined_names.append(DefinedName("Total", attr_text="'Resumo 2'!$B$5"))
    livro.defined_names.append(DefinedName("Faixa", attr_text="Dados!$B$10:$C$12"))
    dados.print_area = "A1:F20"
    dados.page_setup.orientation = "landscape"
    dados.page_setup.fitToWidth = 1
    livro.save(caminho)


def resumo(caminho):
    livro = openpyxl.Workbook()
    folha = livro.active
    folha.title = "Resumo"
    fino = Side(style="thin", color="FF7F7F7F")
    folha.column_dimensions["A"].width = 2
    folha.column_dimensions["B"].width = 28
    for coluna in "CDEFG":
        folha.column_dimensions[coluna].width = 16
    folha["B2"] = "Resumo do Estudo"
    folha["B2"].font = Font(name="DejaVu Sans", size=16, bold=True, color="FFFFFFFF")
    folha["B2"].fill = PatternFill("solid", fgColor="FFC0504D")
    folha.merge_cells("B2:G2")
    folha.row_dimensions[2].height = 28
    rotulos = {4: "Empreendimento", 5: "Data do estudo", 6: "Tipo de estudo", 8: "Valor do terreno",
               9: "Taxa de desconto", 10: "Área", 11: "Etapas"}
    for linha, rotulo in rotulos.items():
        folha["B%d" % linha] = rotulo
        folha["B%d" % linha].font = Font(name="DejaVu Sans", bold=True)
        folha["B%d" % linha].fill = PatternFill("solid", fgColor="FFD9D9D9")
        for coluna in "BC":
            folha["%s%d" % (coluna, linha)].border = Border(left=fino, right=fino, top=fino, bottom=fino)
    folha["C5"].number_format = "dd/mm/yyyy"
    folha["C8"].number_format = '"R$ "#,##0.00'
    folha["C9"].number_format = "0.00%"
    folha["C10"].number_format = "#,##0.00"
    folha["C11"].number_format = "0"
    folha["B13"] = "Valor presente por coluna"
    folha["B13"].font = Font(name="DejaVu Sans", italic=True)
    for i in range(5):
        folha["B%d" % (14 + i)] = "Coluna %d" % (i + 1)
        folha["C%d" % (14 + i)].number_format = "#,##0.00;(#,##0.00);\-"
        folha["C%d" % (14 + i)].border = Border(bottom=fino)
    livro.save(caminho)


def conferir(caminho):
    livro = openpyxl.load_workbook(caminho)
    erros = []

    def esperar(o_que, obtido, esperado):
        if obtido != esperado:
            erros.append("%s: %r, esperado %r" % (o_que, obtido, esperado))

    dados = livro["Dados"]
    resumo = livro["Resumo 2"]
    esperar("folhas", livro.sheetnames, ["Dados", "Resumo 2"])
    esperar("B2 negrito", dados["B2"].font.b, True)
    esperar("B2 fonte", dados["B2"].font.name, "Arial")
    esperar("B2 preenchimento", dados["B2"].fill.fgColor.rgb, "FFC0504D")
    esperar("B2 texto", dados["B2"].value, "Título do relatório")
    esperar("mesclas", sorted(str(m) for m in dados.merged_cells.ranges), ["B2:D2", "B4:C4"])
    esperar("largura B", dados.column_dimensions["B"].width, 24.5)
    esperar("largura C", dados.column_dimensions["C"].width, 12.0)
    esperar("largura F", dados.column_dimensions["F"].width, 30.0)
    esperar("altura 3", dados.row_dimensions[3].height, 30.0)
    # Row 11 was repeated twice below itself: the old row 12 is now 14.
    for linha in (10, 11, 12, 13, 14):
        esperar("B%d formato" % linha, dados["B%d" % linha].number_format, "#,##0.00")
        esperar("B%d borda" % linha, dados["B%d" % linha].border.left.style, "thin")
        esperar("D%d fórmula" % linha, dados["D%d" % linha].value, "=SUM(B%d:C%d)" % (linha, linha))
    esperar("E12 preenchimento copiado", dados["E12"].fill.fgColor.rgb, "FFD9D9D9")
    esperar("B10 valor", dados["B10"].value, 1.5)
    esperar("C10 valor", dados["C10"].value, 2)
    esperar("B5 data", dados["B5"].value.date().isoformat() if dados["B5"].value else None, "2025-01-31")
    esperar("B5 formato", dados["B5"].number_format, "dd/mm/yyyy")
    esperar("B6 limpa", dados["B6"].value, None)
    esperar("B6 formato mantido", dados["B6"].font.i, True)
    esperar("B7 texto escapado", dados["B7"].value, "<a & b> \"c\"")
    esperar("B8 erro", dados["B8"].value, "#NUM!")
    esperar("E10 fórmula", dados["E10"].value, "=IF(AND(B10<>0,C10>1.5),MAX(B10:B14),MIN(1,2))")
    esperar("Resumo B5", resumo["B5"].value, "=SUM(Dados!B10:B14)")
    esperar("Resumo B6", resumo["B6"].value, "=Dados!D14")
    nomes = {d.name: d.attr_text for d in livro.defined_names.definedName if d.localSheetId is None}
    esperar("nomes", nomes, {"Total": "'Resumo 2'!$B$5", "Faixa": "Dados!$B$10:$C$14"})
    esperar("área de impressão", "$A$1:$F$22" in str(dados.print_area), True)
    esperar("orientação", dados.page_setup.orientation, "landscape")
    esperar("recalcular", livro.calculation.fullCalcOnLoad, True)
    with zipfile.ZipFile(caminho) as z:
        esperar("sem calcChain", [n for n in z.namelist() if "calcChain" in n], [])
    for e in erros:
        print(e)
    return 1 if erros else 0


def graficos(caminho):
    erros = []
    with zipfile.ZipFile(caminho) as z:
        partes = sorted(n for n in z.namelist() if n.startswith("xl/charts/chart"))
        textos = [z.read(n).decode("utf-8") for n in partes]
    tipos = ["lineChart", "barChart", "pieChart", "scatterChart"]
    achados = []
    for t in textos:
        achados.append([k for k in tipos if "<c:%s>" % k in t])
    esperado = [["lineChart"], ["lineChart", "barChart"], ["pieChart"], ["scatterChart"]]
    if achados != esperado:
        erros.append("tipos: %r, esperado %r" % (achados, esperado))
    referencias = [
        ["'15-Fluxo_de_Caixa'!$AK$10:$AK$40", "'15-Fluxo_de_Caixa'!$AF$10:$AF$40", "'15-Fluxo_de_Caixa'!$AK$9"],
        ["'15-Fluxo_de_Caixa'!$AH$10:$AH$40", "'15-Fluxo_de_Caixa'!$AN$10:$AN$40"],
        ["('15-Fluxo_de_Caixa'!$G9,'15-Fluxo_de_Caixa'!$J9:$W$9,'15-Fluxo_de_Caixa'!$AB$9)",
         "('15-Fluxo_de_Caixa'!$G4,'15-Fluxo_de_Caixa'!$J4:$W$4,'15-Fluxo_de_Caixa'!$AB$4)"],
        ["'18-Montecarlo'!$C$19:$C$118", "'18-Montecarlo'!$D$19:$D$118"],
    ]
    for i, (texto, refs) in enumerate(zip(textos, referencias)):
        for r in refs:
            if "<c:f>%s</c:f>" % r.replace("&", "&amp;").replace("'", "'") not in texto:
                erros.append("gráfico %d: falta a referência %s" % (i + 1, r))
    # openpyxl reads the charts back through the drawing of the worksheet.
    livro = openpyxl.load_workbook(caminho)
    folha = livro["15-Graficos"]
    if len(folha._charts) != 4:
        erros.append("openpyxl vê %d gráficos, esperado 4" % len(folha._charts))
    for e in erros:
        print(e)
    return 1 if erros else 0


if __name__ == "__main__":
    comando, caminho = sys.argv[1], sys.argv[2]
    if comando in ("gerar", "resumo"):
        {"gerar": gerar, "resumo": resumo}[comando](caminho)
        sys.exit(0)
    sys.exit({"conferir": conferir, "graficos": graficos}[comando](caminho))
