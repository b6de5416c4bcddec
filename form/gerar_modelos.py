#!/usr/bin/env python3
"""Writes the four report templates of the program into a folder:

  montivel_REL_A.formx  Excel report of the involutive study (15 worksheets)
  montivel_REL_B.formx  Excel report of the feasibility studies (15 worksheets, financing columns in the cash flow)
  montivel_REL_C.formx  one-page PDF summary of the involutive study
  montivel_REL_D.formx  one-page PDF summary of the feasibility studies

A template carries labels, formats, widths, page setup and the report's own formulas; the program writes values
into the cells left for them, grows tables by duplicating a template row and repeats per-stage blocks by copying
the first one. So every cell a filler writes is formatted here, every duplicated row is a formatted pattern row,
and each per-stage block is laid out for stage 1 only.

Usage: gerar_modelos.py <output folder>
"""

import os
import sys

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
from openpyxl.utils import column_index_from_string, get_column_letter
from openpyxl.utils.cell import range_boundaries
from openpyxl.worksheet.dimensions import ColumnDimension
from openpyxl.worksheet.pagebreak import Break

# ---------------------------------------------------------------------------------------------------------------
# Formats and styles

TEXTO = "@"
MOEDA = "#,##0.00"
NUMERO = "#,##0.00"
INTEIRO = "0"
PERCENTUAL = "0.00%"
# Month tables hold a month without value as the number 0 (so that formulas over a column count every month); these
# formats show it as the page shows an empty month: a dash in the month tables, a blank in the cash flow.
MOEDA_TRACO = '#,##0.00;-#,##0.00;"-"'
PERCENTUAL_TRACO = '0.00%;-0.00%;"-"'
MOEDA_BRANCO = "#,##0.00;-#,##0.00;"
# Monte Carlo samples and statistics: prices and money with two decimals, rates and shares with up to four.
AMOSTRA = "#,##0.00##"
DATA = "dd/mm/yyyy"

FINO = Side(style="thin", color="A6A6A6")
BORDA = Border(left=FINO, right=FINO, top=FINO, bottom=FINO)
FAIXA_TITULO = PatternFill("solid", fgColor="C0504D")   # the results' title band, RGB(192, 80, 77)
FAIXA_CABECALHO = PatternFill("solid", fgColor="D9D9D9")
FAIXA_SUBTITULO = PatternFill("solid", fgColor="F2F2F2")
FONTE = "Calibri"


def celulas(referencia):
    """Every cell reference of "E3", "E3:E12" or "C9:N9"."""
    c1, l1, c2, l2 = range_boundaries(referencia)
    return [f"{get_column_letter(c)}{l}" for l in range(l1, l2 + 1) for c in range(c1, c2 + 1)]


def titulo(ws, faixa, texto, tamanho=12):
    primeira = faixa.split(":")[0]
    ws[primeira] = texto
    for ref in celulas(faixa):
        ws[ref].fill = FAIXA_TITULO
        ws[ref].font = Font(name=FONTE, bold=True, color="FFFFFF", size=tamanho)
        ws[ref].alignment = Alignment(vertical="center")
    if ":" in faixa:
        ws.merge_cells(faixa)


def subtitulo(ws, faixa, texto):
    primeira = faixa.split(":")[0]
    ws[primeira] = texto
    for ref in celulas(faixa):
        ws[ref].fill = FAIXA_SUBTITULO
        ws[ref].font = Font(name=FONTE, bold=True)
        ws[ref].border = BORDA
    if ":" in faixa:
        ws.merge_cells(faixa)


def rotulo(ws, ref, texto, negrito=False):
    ws[ref] = texto
    ws[ref].font = Font(name=FONTE, bold=negrito)
    ws[ref].alignment = Alignment(vertical="center")


def cabecalho(ws, ref, texto):
    ws[ref] = texto
    ws[ref].font = Font(name=FONTE, bold=True)
    ws[ref].fill = FAIXA_CABECALHO
    ws[ref].border = BORDA
    ws[ref].alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)


def valor(ws, referencia, formato):
    """Value cells: bordered, formatted, empty; the program writes them."""
    for ref in celulas(referencia):
        ws[ref].number_format = formato
        ws[ref].border = BORDA
        ws[ref].font = Font(name=FONTE)
        ws[ref].alignment = Alignment(horizontal="left" if formato == TEXTO else "right", vertical="center")


def linha_formatada(ws, linha, colunas):
    """One formatted table row: {column letters: format}."""
    for coluna, formato in colunas.items():
        valor(ws, f"{coluna}{linha}", formato)


def larguras(ws, tabela):
    for coluna, largura in tabela.items():
        ws.column_dimensions[coluna].width = largura


def colunas(primeira, quantidade):
    inicio = column_index_from_string(primeira)
    return [get_column_letter(inicio + i) for i in range(quantidade)]


def montar(ws, folha):
    """A worksheet from its readable description (see the tables below)."""
    if "titulo" in folha:
        titulo(ws, *folha["titulo"])
    for ref, texto in folha.get("rotulos", []):
        rotulo(ws, ref, texto)
    for ref in folha.get("quebrar", []):
        ws[ref].alignment = Alignment(vertical="center", wrap_text=True)
    for faixa, texto in folha.get("subtitulos", []):
        subtitulo(ws, faixa, texto)
    for ref, texto in folha.get("cabecalhos", []):
        cabecalho(ws, ref, texto)
    for ref, formato in folha.get("valores", []):
        valor(ws, ref, formato)
    for linhas, formatos in folha.get("linhas", []):
        for linha in linhas:
            linha_formatada(ws, linha, formatos)
    for ref, formula, formato in folha.get("formulas", []):
        ws[ref] = formula
        valor(ws, ref, formato)
    for faixa in folha.get("mesclas", []):
        ws.merge_cells(faixa)
    larguras(ws, folha.get("larguras", {}))
    for primeira, ultima, formato, largura in folha.get("formatos_colunas", []):
        faixa = ColumnDimension(ws, index=get_column_letter(primeira), min=primeira, max=ultima, width=largura)
        faixa.number_format = formato
        ws.column_dimensions[get_column_letter(primeira)] = faixa
    for linha, formato in folha.get("formatos_linhas", {}).items():
        ws.row_dimensions[linha].number_format = formato
    for linha, altura in folha.get("alturas", {}).items():
        ws.row_dimensions[linha].height = altura
    ws.sheet_view.showGridLines = False


def tabela_mensal(primeira, coluna_valores, titulos_valores, formatos_valores, totais):
    """A month table: header above the first row, three formatted rows (the middle one is duplicated)."""
    cabecalhos = [(f"B{primeira - 1}", "Período"), (f"C{primeira - 1}", "Mês")]
    formatos = {"B": TEXTO, "C": INTEIRO}
    if totais:
        cabecalhos += [(f"D{primeira - 1}", "% acumulado"), (f"E{primeira - 1}", "% do mês"),
                       (f"F{primeira - 1}", "Total ($)")]
        formatos.update({"D": PERCENTUAL_TRACO, "E": PERCENTUAL_TRACO, "F": MOEDA_TRACO})
    for coluna, texto, formato in zip(colunas(coluna_valores, len(titulos_valores)), titulos_valores,
                                      formatos_valores):
        cabecalhos.append((f"{coluna}{primeira - 1}", texto))
        formatos[coluna] = formato
    return cabecalhos, [([primeira, primeira + 1, primeira + 2], formatos)]


ETAPA_MENSAL = (["% acumulado", "% do mês", "Valor ($)"], [PERCENTUAL_TRACO, PERCENTUAL_TRACO, MOEDA_TRACO])

# ---------------------------------------------------------------------------------------------------------------
# Excel report, worksheets 1 to 5

CAPA = {
    "nome": "01-Capa",
    "impressao": {"titulos": "1:1"},
    "titulo": ("B1:H1", "Montivel - Relatório do Estudo", 14),
    "valores": [("C2:C7", TEXTO)],
    "larguras": {"A": 3, "B": 3, "C": 60},
}

IDENTIFICACAO = {
    "nome": "02-Identificação",
    "impressao": {"titulos": "1:1"},
    "titulo": ("B1:H1", "Identificação do Empreendimento"),
    "rotulos": [("B3", "Empreendimento"), ("B4", "Arquivo do modelo"), ("B5", "Data do estudo"),
                ("B6", "Tipo de estudo"), ("B7", "Logradouro"), ("B8", "Número / complemento"), ("B9", "Bairro"),
                ("B10", "Cidade"), ("B11", "UF"), ("B12", "CEP"), ("G17", "Regime de tributação"),
                ("B24", "Terreno"), ("F24", "Forma de pagamento"), ("F25", "Valor do terreno ($)")],
    "subtitulos": [("B15:H15", "Resumo do estudo")],
    "cabecalhos": [("C18", "Etapas"), ("E18", "Produtos"), ("F18", "VGV ($)"), ("C21", "Taxa de desconto (a.a.)"),
                   ("E21", "Método da taxa")],
    "valores": [("E3:E4", TEXTO), ("E5", DATA), ("E6:E12", TEXTO), ("C19", INTEIRO), ("E19", INTEIRO),
                ("F19", MOEDA), ("H17", TEXTO), ("C22", PERCENTUAL), ("E22", TEXTO), ("G24", TEXTO),
                ("G25", MOEDA)],
    "larguras": {"A": 3, "B": 22, "C": 14, "D": 4, "E": 40, "F": 22, "G": 30, "H": 48},
    "alturas": {21: 30},
}

TERRENO = {
    "nome": "03-Terreno",
    "impressao": {"titulos": "20:20"},
    "titulo": ("B1:M1", "Terreno"),
    "rotulos": [("B4", "Área do terreno (m²)"), ("B6", "Coeficientes de aproveitamento"), ("B7", "Básico"),
                ("B8", "Máximo"), ("B9", "Com outorga onerosa"), ("B10", "Adotado (1 básico, 2 máximo, 3 outorga)"),
                ("B13", "Valor venal ($)"), ("I8", "Despesas de aquisição"), ("I9", "Cartório e registro"),
                ("I10", "Outorga onerosa"), ("I12", "Jurídicas"), ("I13", "Licenças"), ("I14", "Comissão"),
                ("I15", "Obras no terreno"), ("I16", "Taxas"), ("I17", "Outras despesas")],
    "cabecalhos": [("L11", "Valor ($)"), ("M11", "% do valor de referência"), ("B20", "Mês"),
                   ("C20", "Pagamento do terreno ($)"), ("D20", "IPTU / Foro ($)"),
                   ("E20", "ITBI / ITIV / Laudêmio e demais ($)"), ("F20", "Outorga onerosa ($)")],
    "subtitulos": [("B19:F19", "Pagamentos do terreno")],
    "valores": [("F4", NUMERO), ("G7:G9", NUMERO), ("G10", INTEIRO), ("G13", MOEDA), ("L9:L10", MOEDA),
                ("L12:L17", MOEDA), ("M12:M17", PERCENTUAL)],
    "linhas": [([21, 22], {"B": INTEIRO, "C": MOEDA, "D": MOEDA, "E": MOEDA, "F": MOEDA})],
    "larguras": {"A": 3, "B": 38, "C": 24, "D": 18, "E": 36, "F": 20, "G": 14, "I": 22, "L": 18, "M": 24},
}

PRODUTOS = {
    "nome": "04-Produtos",
    # One block per stage is copied below the first: the area is the columns, as many rows as there are.
    "impressao": {"titulos": "1:1", "area": "$A:$N"},
    "titulo": ("B1:N1", "Produtos e Valor Geral de Vendas"),
    "rotulos": [("C3", "VGV total ($)"), ("C4", "Unidades"), ("C5", "Área privativa total (m²)"),
                ("F10", "VGV da etapa ($)"), ("F11", "Unidades da etapa"), ("F12", "Área privativa (m²)"),
                ("L9", "Etapa")],
    "subtitulos": [("C9:K9", "Etapa do empreendimento"), ("C16:N16", "Produtos")],
    "cabecalhos": [("C17", "Nº"), ("D17", "Tipo"), ("E17", "Subtipo"), ("F17", "Tipologia"),
                   ("G17", "Quantidade"), ("H17", "Área (m²)"), ("I17", "Mínimo ($/m²)"), ("J17", "Médio ($/m²)"),
                   ("K17", "Máximo ($/m²)"), ("L17", "Arbitrado ($/m²)"), ("N17", "Preço da unidade ($)")],
    "valores": [("G3", MOEDA), ("G4", INTEIRO), ("G5", NUMERO), ("N9", INTEIRO), ("H10", MOEDA),
                ("H11", INTEIRO), ("H12", NUMERO), ("M17", TEXTO)],
    "linhas": [([18, 19], {"C": INTEIRO, "D": TEXTO, "E": TEXTO, "F": TEXTO, "G": INTEIRO, "H": NUMERO,
                           "I": MOEDA, "J": MOEDA, "K": MOEDA, "L": MOEDA, "M": MOEDA, "N": MOEDA})],
    "larguras": {"A": 3, "B": 3, "C": 8, "D": 16, "E": 16, "F": 18, "G": 12, "H": 14, "I": 14, "J": 14,
                 "K": 14, "L": 16, "M": 14, "N": 22},
}

ORCAMENTO = {
    "nome": "05-Orçamento_Obras",
    "impressao": {"titulos": "1:1", "area": "$A:$M"},
    "titulo": ("B1:M1", "Orçamento das Obras"),
    "rotulos": [("C5", "Área construída total (m²)"), ("C6", "Área no coeficiente (m²)"),
                ("C7", "Custo total das obras ($)"), ("J10", "CUB"), ("C11", "Custo das obras ($)")],
    "subtitulos": [("C16:L16", "Itens não inclusos no CUB")],
    "cabecalhos": [("C12", "Nº"), ("D12", "Itens do orçamento pelo CUB"), ("E12", "Área construída (m²)"),
                   ("F12", "CUB ($/m²)"), ("G12", "No coeficiente"), ("H12", "Fator de área equivalente"),
                   ("I12", "Área equivalente (m²)"), ("J12", "Custo ($)"), ("K12", "BDI"),
                   ("L12", "Custo com BDI ($)"),
                   ("C17", "Nº"), ("D17", "Descrição"), ("E17", "Área (m²)"), ("F17", "Unitário ($/m²)"),
                   ("G17", "No coeficiente"), ("H17", "% do CUB"), ("I17", "Valor absoluto ($)"),
                   ("J17", "Custo ($)"), ("K17", "BDI"), ("L17", "Custo com BDI ($)")],
    "valores": [("H5:H6", NUMERO), ("H7", MOEDA), ("C10", TEXTO), ("K10", TEXTO), ("L10", MOEDA),
                ("D11", MOEDA)],
    "linhas": [([13, 14], {"C": INTEIRO, "D": TEXTO, "E": NUMERO, "F": MOEDA, "G": TEXTO, "H": NUMERO,
                           "I": NUMERO, "J": MOEDA, "K": PERCENTUAL, "L": MOEDA}),
               ([18, 19], {"C": INTEIRO, "D": TEXTO, "E": NUMERO, "F": MOEDA, "G": TEXTO, "H": PERCENTUAL,
                           "I": MOEDA, "J": MOEDA, "K": PERCENTUAL, "L": MOEDA})],
    "larguras": {"A": 3, "B": 3, "C": 20, "D": 34, "E": 20, "F": 16, "G": 14, "H": 24, "I": 22, "J": 16,
                 "K": 30, "L": 18, "M": 4},
    # The header rows of the first stage block; copied blocks keep the engine's row height.
    "alturas": {12: 30, 17: 30},
}

# ---------------------------------------------------------------------------------------------------------------
# Excel report, worksheets 6 to 10

_cab6, _lin6 = tabela_mensal(21, "G", *ETAPA_MENSAL, totais=True)
CRONOGRAMA = {
    "nome": "06-Cronograma_Obras",
    "impressao": {"titulos": "20:20"},
    "titulo": ("B1:L1", "Cronograma das Obras"),
    "rotulos": [("B5", "Meses pré-obras"), ("B6", "Início dos projetos"), ("B7", "Prazo dos projetos"),
                ("B8", "Demais prazos"), ("B13", "Distribuição (1 Linear, 2 Curva S, 3 Obra Similar, "
                                          "4 Cronograma Existente)"),
                ("B14", "Inflexão da curva S"), ("B15", "Forma da curva S"), ("B16", "Mês de início"),
                ("B17", "Duração (meses)"), ("B18", "Mês de término")],
    "subtitulos": [("F12", "Empreendimento"), ("G12:I12", "Etapa")],
    "cabecalhos": _cab6 + [("K20", "Obra Similar"), ("L20", "Cronograma Existente"), ("K21", "Valores"),
                           ("L21", "Valores")],
    "valores": [("D5:D8", INTEIRO), ("I13", INTEIRO), ("I14:I15", NUMERO), ("I16:I18", INTEIRO),
                ("F16", INTEIRO), ("F18", INTEIRO), ("K22:L24", NUMERO)],
    "linhas": _lin6,
    "larguras": {"A": 3, "B": 14, "C": 8, "D": 14, "E": 12, "F": 18, "G": 14, "H": 12, "I": 18, "J": 4,
                 "K": 16, "L": 16},
}

_cab7, _lin7 = tabela_mensal(29, "G", *ETAPA_MENSAL, totais=True)
VENDAS = {
    "nome": "07-Vendas",
    "impressao": {"titulos": "28:28"},
    "titulo": ("B1:I1", "Vendas"),
    "rotulos": [("B5", "Distribuição (1 Linear, 2 2 a 4 períodos)"), ("B6", "VGV ($)"), ("B7", "Unidades"),
                ("B8", "Preço médio por área ($/m²)"), ("B9", "Preço médio por unidade ($)"),
                ("B13", "Mês de início das vendas"), ("B14", "Prazo de vendas (meses)"),
                ("B15", "Mês de término das vendas"), ("B16", "Período 1 (meses)"), ("B17", "Período 1 (%)"),
                ("B18", "Período 2 (meses)"), ("B19", "Período 2 (%)"), ("B20", "Período 3 (meses)"),
                ("B21", "Período 3 (%)"), ("B22", "Período 4 (meses)"), ("B23", "Período 4 (%)"),
                ("B25", "Total vendido ($)")],
    "subtitulos": [("F4", "Empreendimento"), ("G4:I4", "Etapa")],
    "cabecalhos": _cab7,
    "valores": [("I5", INTEIRO), ("I6", MOEDA), ("I7", INTEIRO), ("I8:I9", MOEDA), ("I13:I14", INTEIRO),
                ("I16", INTEIRO), ("I17", PERCENTUAL), ("I18", INTEIRO), ("I19", PERCENTUAL), ("I20", INTEIRO),
                ("I21", PERCENTUAL), ("I22", INTEIRO), ("I23", PERCENTUAL), ("F13", INTEIRO), ("F15", INTEIRO),
                ("F25", MOEDA)],
    # The stage's money sold: copied with the stage block, it sums its own value column; F25 adds the stages.
    "formulas": [("I25", "=SUM(I29:I31)", MOEDA)],
    "linhas": _lin7,
    "larguras": {"A": 3, "B": 14, "C": 8, "D": 14, "E": 12, "F": 18, "G": 14, "H": 12, "I": 18},
}

_CONDICOES = ["A Vista", "30 dias", "60 dias", "90 dias", "Mensais", "Semestrais", "Anuais", "Repasse",
              "Financiamento", "Extra 1", "Extra 2", "Extra 3"]
_cab8, _lin8 = tabela_mensal(21, "G", *ETAPA_MENSAL, totais=True)
RECEBIMENTOS = {
    "nome": "08-Recebimentos",
    "impressao": {"titulos": "19:20"},
    "titulo": ("B1:L1", "Recebimentos"),
    "rotulos": [(f"B{6 + i}", texto) for i, texto in enumerate(_CONDICOES)] +
               [("H5", "Valorização (a.m.)"), ("H6", "Correção até as chaves"), ("H7", "Correção após as chaves"),
                ("H8", "Carência (meses)"), ("H9", "Juros até as chaves"), ("H10", "Juros após as chaves"),
                ("H11", "Taxa composta até as chaves"), ("H12", "Taxa composta após as chaves"),
                ("H14", "Amortização (mensais, financiamento)")],
    "subtitulos": [("B4:L4", "Etapa"), ("G19:I19", "Etapa")],
    "cabecalhos": [("C5", "%"), ("D5", "Parcelas"), ("E5", "Mês / valor"), ("F5", "Recebimento"),
                   ("G5", "Juros e correção")] + _cab8,
    "valores": [("C6:C17", PERCENTUAL), ("D10:D12", INTEIRO), ("D14", INTEIRO), ("E6", INTEIRO),
                ("E13", INTEIRO), ("F13", INTEIRO), ("G6:G17", TEXTO), ("J5", TEXTO), ("K5:K7", PERCENTUAL),
                ("K9:K12", PERCENTUAL), ("L6:L7", TEXTO), ("L8", INTEIRO), ("J14:K14", TEXTO)],
    "linhas": _lin8,
    "larguras": {"A": 3, "B": 14, "C": 10, "D": 14, "E": 12, "F": 18, "G": 14, "H": 30, "I": 18, "J": 12,
                 "K": 12, "L": 14},
}

_DESPESAS_MENSAIS = ["Estande e iniciais ($)", "Projetos ($)", "Administração ($)", "Corretagem ($)",
                     "Marketing ($)", "Seguros ($)", "IPTU não vendidas ($)", "Condomínio não vendidas ($)",
                     "Legalização ($)", "Inadimplência ($)", "ISSQN ($)"]
_cab9, _lin9 = tabela_mensal(112, "D", _DESPESAS_MENSAIS, [MOEDA_TRACO] * 11, totais=False)
DESPESAS = {
    "nome": "09-Despesas",
    "impressao": {"titulos": "111:111"},
    "titulo": ("B1:N1", "Despesas"),
    "rotulos": [("B7", "Início das despesas do estande (mês)"), ("B8", "Prazo do estande (meses)"),
                ("B10", "Registros (% e $)"), ("B11", "Alvarás"), ("B12", "Licenças"),
                ("B13", "Taxa de incorporação"), ("B14", "Regularizações"), ("B15", "Outras iniciais"),
                ("B17", "Manutenção do estande (% e $)"), ("B19", "Projetos fora do orçamento"),
                ("B21", "Início do pagamento dos projetos"), ("B22", "Parcelas dos projetos"),
                ("B24", "Parcelas 1, 2 e 3 (%)"), ("B26", "Arquitetura (% e $)"), ("B27", "Estrutura"),
                ("B28", "Instalações"), ("B29", "Paisagismo"), ("B30", "Especiais"), ("B31", "Ar condicionado"),
                ("B32", "Outros projetos"), ("B38", "Início das despesas administrativas"),
                ("B39", "Término das despesas administrativas"), ("B41", "Incorporação (% e $)"),
                ("B42", "Construção"), ("B43", "Central"), ("B44", "Outras administrativas"),
                ("B47", "Corretagem (1 deduzida, 2 inclusa)"), ("B49", "Comissão de vendas (%, ônus)"),
                ("B50", "Gerência comercial (%, ônus)"), ("B51", "Prêmios (%)"),
                ("B52", "Prazo de pagamento do corretor"), ("B54", "Verba de propaganda (1 analítica, 2 sintética)"),
                ("B56", "Início das despesas de propaganda"), ("B57", "Término das despesas de propaganda"),
                ("B59", "Verba sintética (% e $)"), ("B60", "Verba total (% e $)"), ("B62", "Lançamento"),
                ("B63", "Lançamento a 30 dias"), ("B64", "30 a 60 dias"), ("B65", "60 a 90 dias"),
                ("H60", "Material de estande"), ("H61", "Eventos"), ("H62", "Maquetes"), ("H63", "Folders"),
                ("H64", "Brindes"), ("H65", "Outros materiais"), ("B67", "Prazo de pagamento do material"),
                ("B74", "Início dos seguros"), ("B75", "Parcelas dos seguros"), ("B78", "Risco de engenharia"),
                ("B79", "Conclusão da obra"), ("B80", "Responsabilidade civil"), ("B81", "Garantia (GOC)"),
                ("B82", "PTTS"), ("B83", "Outros seguros"), ("B88", "Condomínio por unidade ($)"),
                ("B89", "Condomínio das não vendidas (%)"), ("B96", "Contrato por unidade ($)"),
                ("B97", "Individualização por unidade ($)"), ("B98", "Convenção de condomínio ($)"),
                ("B99", "Habite-se ($)"), ("B100", "Outras de legalização ($)"),
                ("B101", "Prazo de pagamento da legalização"), ("B107", "Inadimplência não recuperável (%)")],
    "subtitulos": [("B6:G6", "Estande e despesas iniciais"), ("B20:G20", "Projetos"),
                   ("B37:G37", "Administrativas e gerenciais"), ("B46:G46", "Comerciais"),
                   ("B73:G73", "Seguros"), ("B87:G87", "Condomínio"), ("B95:G95", "Legalização"),
                   ("B110:N110", "Despesas por mês")],
    "cabecalhos": _cab9,
    "valores": [("F7:F8", INTEIRO), ("F10:F15", PERCENTUAL), ("G10:G15", MOEDA), ("F17", PERCENTUAL),
                ("G17", MOEDA), ("F19", TEXTO), ("F21:F22", INTEIRO), ("C24:E24", PERCENTUAL),
                ("D26:D32", PERCENTUAL), ("E26:E32", MOEDA), ("G38:G39", INTEIRO), ("F41:F44", PERCENTUAL),
                ("G41:G44", MOEDA), ("G47", INTEIRO), ("E49:E51", PERCENTUAL), ("G49:G50", TEXTO),
                ("G52", INTEIRO), ("K54", INTEIRO), ("H56:H57", INTEIRO), ("D59:D60", PERCENTUAL),
                ("E59:E60", MOEDA), ("E62:E65", PERCENTUAL), ("I60:J65", NUMERO), ("K67", INTEIRO),
                ("H74:H75", INTEIRO), ("E78:E83", PERCENTUAL), ("H88", MOEDA), ("H89", PERCENTUAL),
                ("G96:G100", MOEDA), ("G101", INTEIRO), ("H107", PERCENTUAL)],
    "linhas": _lin9,
    "larguras": {"A": 3, "B": 34, "C": 10, "D": 16, "E": 16, "F": 16, "G": 16, "H": 16, "I": 14, "J": 14,
                 "K": 14, "L": 14, "M": 14, "N": 14},
}

TRIBUTOS = {
    "nome": "10-Tributos",
    "impressao": {"titulos": "1:1"},
    "titulo": ("B1:J1", "Tributos"),
    "rotulos": [("B4", "Regime"), ("B7", "RET: IRPJ"), ("B8", "RET: CSLL"), ("B9", "RET: PIS"),
                ("B10", "RET: COFINS"), ("B14", "COFINS"), ("B16", "PIS"), ("B20", "IRPJ (Lucro Real)"),
                ("B21", "Adicional de IR"), ("B22", "CSLL (Lucro Real)"), ("B23", "Limite do adicional ($)"),
                ("B24", "Compensação de prejuízos"), ("B25", "Correção"),
                ("B26", "Receita para Lucro Real obrigatório ($)"), ("B28", "Presunção do lucro para IR"),
                ("B29", "Presunção do lucro para CSLL"), ("B32", "IPTU: base"), ("B33", "IPTU: valor ($)"),
                ("B34", "IPTU: %"), ("B36", "IPTU: mês inicial"), ("B37", "IPTU: parcelas"),
                ("B38", "IPTU das não vendidas (%)"), ("B39", "ITBI / ITIV: base"), ("B40", "ITBI: valor ($)"),
                ("B41", "ITBI: %"), ("B43", "Foro: base"), ("B44", "Foro: valor ($)"), ("B45", "Foro: %"),
                ("B47", "Foro: mês inicial"), ("B48", "Foro: parcelas"), ("B49", "Laudêmio: base"),
                ("B50", "Laudêmio: valor ($)"), ("B51", "Laudêmio: %"), ("B55", "ISSQN"),
                ("B56", "ISSQN: alíquota"), ("B57", "Mão de obra no orçamento (%)")],
    "valores": [("D4", TEXTO), ("J4", INTEIRO), ("J7:J10", PERCENTUAL), ("J14", PERCENTUAL),
                ("J16", PERCENTUAL), ("J20:J22", PERCENTUAL), ("J23", MOEDA), ("J24:J25", PERCENTUAL),
                ("J26", MOEDA), ("J28:J29", PERCENTUAL), ("H32", INTEIRO), ("J32", TEXTO), ("J33", MOEDA),
                ("J34", PERCENTUAL), ("J36:J37", INTEIRO), ("J38", PERCENTUAL), ("H39", INTEIRO),
                ("J39", TEXTO), ("J40", MOEDA), ("J41", PERCENTUAL), ("H43", INTEIRO), ("J43", TEXTO),
                ("J44", MOEDA), ("J45", PERCENTUAL), ("J47:J48", INTEIRO), ("H49", INTEIRO), ("J49", TEXTO),
                ("J50", MOEDA), ("J51", PERCENTUAL), ("H55", INTEIRO), ("I55", TEXTO), ("J56:J57", PERCENTUAL)],
    "larguras": {"A": 3, "B": 40, "D": 60, "H": 8, "I": 30, "J": 26},
}

# ---------------------------------------------------------------------------------------------------------------
# Excel report, worksheets 11 to 15

TAXA = {
    "nome": "14-Taxa de Desconto",
    "impressao": {"titulos": "1:1"},
    "titulo": ("B1:I1", "Taxa de Desconto"),
    "rotulos": [("B4", "Método utilizado"), ("B5", "Taxa utilizada (a.a. e a.m.)"), ("B8", "Justificada"),
                ("B11", "Arbitrada"), ("B14", "TMA"), ("B15", "Remuneração"), ("B16", "Risco"), ("B19", "CAPM"),
                ("B21", "Livre de risco (Rf)"), ("B22", "Retorno do mercado (Rm)"),
                ("B23", "Prêmio informado (Rm - Rf)"), ("B25", "Prêmio (1 informado, 2 calculado)"),
                ("B26", "Beta"), ("B27", "Risco país"), ("B29", "Inflação"), ("B33", "CAPM / WACC"),
                ("B35", "Custo do capital de terceiros (Ki)"), ("B36", "Custo do capital próprio (Ke)"),
                ("B37", "Participação de terceiros (Wi)"), ("B38", "Participação própria (We)"),
                ("B39", "Alíquota de IR"), ("B42", "TDAR"), ("B44", "Livre de risco"),
                ("B45", "Riscos exógenos"), ("B49", "Valor econômico ($)"), ("B50", "Desvio padrão ($)"),
                ("B51", "Nº de desvios"), ("B54", "CAPM / TDAR"), ("B59", "Valor econômico ($)"),
                ("B60", "Desvio padrão ($)"), ("B61", "Nº de desvios"), ("B64", "TDI"), ("B66", "Livre de risco"),
                ("B67", "Riscos exógenos"), ("B68", "Taxa calculada"), ("B72", "MTIR: reinvestimento"),
                ("F72", "financiamento")],
    "valores": [("G4", TEXTO), ("I4", INTEIRO), ("H5", PERCENTUAL), ("H8", PERCENTUAL), ("H11", PERCENTUAL),
                ("H14:H16", PERCENTUAL), ("H19", PERCENTUAL), ("H21:H23", PERCENTUAL), ("H25", INTEIRO),
                ("H26", NUMERO), ("H27", PERCENTUAL), ("H29", PERCENTUAL), ("H33", PERCENTUAL),
                ("H35:H39", PERCENTUAL), ("H42", PERCENTUAL), ("I44:I45", PERCENTUAL), ("G49:G50", MOEDA),
                ("D51", NUMERO), ("H51", PERCENTUAL), ("H54", PERCENTUAL), ("G59:G60", MOEDA), ("D61", NUMERO),
                ("H61", PERCENTUAL), ("H64", PERCENTUAL), ("I66:I68", PERCENTUAL), ("D72", PERCENTUAL),
                ("H72", PERCENTUAL)],
    # The monthly rate the cash flow's present value reads; the program writes only the annual rate in H5.
    "formulas": [("I5", "=(1+H5)^(1/12)-1", "0.0000%")],
    "larguras": {"A": 3, "B": 36, "D": 12, "G": 16, "H": 14, "I": 14},
}

_TITULOS_FLUXO = [
    "Receita de Vendas($)", "Inadimplência não recuperável($)", "Receita Efetiva de Vendas($)",
    "Comerciais: Vendas Corretagem($)", "PIS / COFINS($)", "Receitas Líquidas de Vendas($)",
    "Pagamento do Terreno($)", "IPTU / FORO($)", "ITBI / ITIV / Laudêmio / Demais Despesas($)",
    "Outorga Onerosa($)", "Projetos(Fora do Orçamento das Obras) ($)", "Obras($)",
    "ISS - QN(Fora do Orç.das Obras) ($)", "Iniciais e  Manutenção de Stand($)", "Administrativas  Gerenciais($)",
    "Seguros($)", "Comerciais : PPM - Propaganda, Publicidade e Marketing($)",
    "IPTU das Unid.Imobiliárias não vendidas($)", "Tx.de Condomínio das Unid.Imobiliárias não vendidas($)",
    "Despesas de Legalização - após a conclusão das Obras($)", "Lucro Operacional - EBITDA($)",
    "Lucro Real, IRPJ e CSLL($)", "Lucro Presumido, IRPJ e CSLL($)", "RET, IRPJ e CSLL($)",
    "∑ PIS, COFINS, IRPJ e CSLL($)", "FCO - Fluxo de Caixa Operacional Líquido - sem o Terreno($)",
    "FCO - Fluxo de Caixa Operacional Líquido c / Terreno($)",
]
_TITULOS_FINANCIAMENTO = [
    "Aporte Empréstimo p / Aq.Terreno($)", "Pagamentos  Emprétimo p / Aq.Terreno($)",
    "Aporte Financiamento a Produção / Obras($)", "Pagamentos Financiamento a Produção / Obras($)",
    "Aporte Demais Empréstimos($)", "Pagamentos  Demais Empréstimos($)",
    "FCLE - Fluxo de Caixa Líquido do Empreendimento c / Terreno($)",
]
# The columns after the cash flow (and, in the feasibility report, the financing): label, month, the copies the
# charts plot, outflows, accumulated values and shares; the first and the eighth stay empty as separators.
_TITULOS_GRAFICOS = [
    (None, None), ("Período", TEXTO), ("Mês", INTEIRO), ("Receita de Vendas($)", MOEDA_BRANCO),
    ("Receita Efetiva de Vendas($)", MOEDA_BRANCO), ("Saídas($)", MOEDA),
    ("FCO - Fluxo de Caixa Operacional Líquido - Acumulado c/ Terreno ($)", MOEDA),
    ("FCO Acumulado Descontado c/ Terreno ($)", MOEDA), (None, None), ("Receitas Acumuladas($)", MOEDA),
    ("Saídas Acumuladas($)", MOEDA), ("% de Receitas Acumuladas", PERCENTUAL), ("% de Saídas Acumuladas", PERCENTUAL),
]


def fluxo_caixa(financiamento):
    titulos = _TITULOS_FLUXO + (_TITULOS_FINANCIAMENTO if financiamento else [])
    cabecalhos = [("B9", "Período"), ("C9", "Mês")]
    formatos = {"B": TEXTO, "C": INTEIRO}
    valores = []
    for coluna, texto in zip(colunas("D", len(titulos)), titulos):
        cabecalhos.append((f"{coluna}9", texto))
        formatos[coluna] = MOEDA_BRANCO
        valores.append((f"{coluna}4:{coluna}5", MOEDA))
    inicio = get_column_letter(column_index_from_string("D") + len(titulos))
    for coluna, (texto, formato) in zip(colunas(inicio, len(_TITULOS_GRAFICOS)), _TITULOS_GRAFICOS):
        if texto is None:
            continue
        cabecalhos.append((f"{coluna}9", texto))
        formatos[coluna] = formato
        valores.append((f"{coluna}4:{coluna}5", formato))
    ultima = get_column_letter(column_index_from_string(inicio) + len(_TITULOS_GRAFICOS) - 1)
    larguras_ = {c: 18 for c in formatos}
    larguras_.update({"A": 3, "B": 12, "C": 8})
    return {
        "nome": "15-Fluxo_de_Caixa",
        "impressao": {"titulos": "9:9"},
        # The column headers wrap over several lines.
        "alturas": {9: 64},
        "titulo": (f"B1:{ultima}1", "Fluxo de Caixa"),
        "rotulos": [("B4", "Valor presente ($)"), ("B5", "Total ($)")],
        "cabecalhos": cabecalhos,
        "valores": valores,
        "linhas": [([10, 11, 12], formatos)],
        "larguras": larguras_,
    }


def resultados(viabilidade):
    folha = {
        "nome": "16-Resultados",
        "impressao": {"titulos": "1:1"},
        "titulo": ("B1:O1", "Resultados"),
        "rotulos": [("B4", "Valor presente do FCO c/ terreno ($)"), ("B5", "Total do FCO c/ terreno ($)"),
                    ("I42", "Payback"), ("I43", "Payback descontado")],
        "cabecalhos": [("J41", "Mês"), ("K41", "Período"), ("L41", "Valor ($)"), ("M41", "Mês"),
                       ("N41", "Período"), ("O41", "Valor ($)")],
        "valores": [("J42", INTEIRO), ("K42", TEXTO), ("L42", MOEDA), ("M43", INTEIRO), ("N43", TEXTO),
                    ("O43", MOEDA)],
        # The headline figures follow the cash-flow worksheet's own totals.
        "formulas": [("E4", "='15-Fluxo_de_Caixa'!AD4", MOEDA), ("E5", "='15-Fluxo_de_Caixa'!AD5", MOEDA)],
        "larguras": {"A": 3, "B": 36, "E": 18, "I": 22, "J": 8, "K": 12, "L": 18, "M": 8, "N": 12, "O": 18},
    }
    if viabilidade:
        folha["rotulos"] += [("H10", "Parte efetiva em dinheiro"), ("H11", "Parte permutada nas etapas"),
                             ("H18", "VGV permutado ($)")]
        folha["valores"] += [("L10:L11", PERCENTUAL), ("N18", MOEDA)]
    return folha


MONTE_CARLO = {
    "nome": "18-Montecarlo",
    # As many variable columns and scenario rows as the study has.
    "impressao": {"titulos": "18:18", "area": "$1:$1048576"},
    "titulo": ("B1:H1", "Simulação de Monte Carlo"),
    "rotulos": [("B4", "Variável"), ("B5", "Distribuição"), ("B6", "Média (moda)"), ("B7", "Desvio padrão"),
                ("B8", "Limite inferior"), ("B9", "Limite superior"), ("B10", ""), ("B11", "Etapa"),
                ("B12", "Alvo"), ("B13", "Descrição"), ("B14", "Estatística do preço")],
    "cabecalhos": [("B18", "Cenário"), ("C18", "Amostras das variáveis e resultado")],
    "larguras": {"A": 3},
    # The fillers write one column per variable (up to 1,000) and one row per scenario: the formats go on the
    # whole columns and rows, which the cells written into them take.
    "formatos_colunas": [(2, 2, INTEIRO, 22), (3, 3, AMOSTRA, 36), (4, 1004, AMOSTRA, 14)],
    "formatos_linhas": {11: INTEIRO},
}

GRAFICOS = {
    "nome": "19-Gráficos",
    # The charts lie over B:P down to row 230; each starts a page, at a scale at which the tallest (47 rows) fits
    # a landscape page whole (the charts are far narrower than the page then).
    "impressao": {"titulos": "1:1", "area": "$A$1:$Q$231", "quebras": [25, 50, 69, 94, 118, 143, 191],
                  "escala": 70},
    "titulo": ("B1:P1", "Gráficos do Fluxo de Caixa"),
    "larguras": {"A": 3},
}


def relatorio_excel(viabilidade):
    return [CAPA, IDENTIFICACAO, TERRENO, PRODUTOS, ORCAMENTO, CRONOGRAMA, VENDAS, RECEBIMENTOS, DESPESAS,
            TRIBUTOS, TAXA, fluxo_caixa(viabilidade), resultados(viabilidade), MONTE_CARLO, GRAFICOS]

# ---------------------------------------------------------------------------------------------------------------
# PDF summary (one page, values only)


def resumo(viabilidade):
    rotulos = [("B4", "Empreendimento"), ("B5", "Data do estudo"), ("B6", "Tipo de estudo"),
               ("B7", "Logradouro"), ("B8", "Número / complemento"), ("B9", "Bairro"), ("B10", "Cidade"),
               ("B11", "UF"), ("B12", "CEP"), ("F17", "Regime:"), ("F22", "Taxa de desconto:"),
               ("F23", "Taxa anual:"), ("F25", "Pagamento do terreno:"),
               ("F26", "Valor do terreno ($):" if viabilidade else "Valor do terreno - Involutivo ($):")]
    rotulos += [(f"B{30 + j}", texto) for j, texto in enumerate(_TITULOS_FLUXO)]
    return {
        "nome": "Resumo",
        "titulo": ("B2:H2", "Montivel - Resumo do Estudo", 14),
        "rotulos": rotulos,
        "subtitulos": [("B15:H15", "Empreendimento e resultados"), ("B29:G29", "Fluxo de caixa")],
        "cabecalhos": [("B18", "VGV ($)"), ("D18", "Produtos"), ("E18", "Etapas"), ("B22", "Obras ($)"),
                       ("D22", "Outorga onerosa ($)"), ("H29", "Valor presente ($)")],
        # The identification texts run long: each value cell spans the page's width.
        "valores": [("D4:H4", TEXTO), ("D5:H5", DATA), ("D6:H12", TEXTO), ("B19", MOEDA), ("D19:E19", INTEIRO),
                    ("G17", TEXTO), ("B23", MOEDA), ("D23", MOEDA), ("G22", TEXTO), ("G23", PERCENTUAL),
                    ("G25", TEXTO), ("G26", MOEDA), ("H30:H56", MOEDA)],
        "mesclas": [f"D{linha}:H{linha}" for linha in range(4, 13)],
        # Two-line headers get the height of two lines; so does the land value's label, which wraps rather than
        # run under its value.
        "quebrar": ["F26"],
        "alturas": {18: 30, 22: 30, 26: 30, 29: 30},
        "larguras": {"A": 2, "B": 22, "C": 4, "D": 18, "E": 10, "F": 24, "G": 30, "H": 18},
    }


def pagina_relatorio(ws, impressao):
    """Page setup of an Excel report worksheet: landscape A4, one page wide, as many pages tall as it takes, the
    header rows on every page. Without an area of its own the print area is the template's rows and one more below:
    rows the fillers insert inside it (tables grow by duplicating their middle row) widen it, and its columns are
    whatever the fillers use (stage blocks are copied to the right)."""
    ws.print_area = impressao.get("area", f"$1:${ws.max_row + 1}")
    # Absolute rows: LibreOffice repeats no title rows written as "20:20".
    primeira, ultima = impressao["titulos"].split(":")
    ws.print_title_rows = f"${primeira}:${ultima}"
    ws.page_setup.orientation = "landscape"
    ws.page_setup.paperSize = ws.PAPERSIZE_A4
    if "escala" in impressao:
        ws.page_setup.scale = impressao["escala"]
    else:
        ws.page_setup.fitToWidth = 1
        ws.page_setup.fitToHeight = 0
        ws.sheet_properties.pageSetUpPr.fitToPage = True
    ws.page_margins.left = ws.page_margins.right = 0.5
    ws.page_margins.top = ws.page_margins.bottom = 0.6
    for linha in impressao.get("quebras", []):
        ws.row_breaks.append(Break(id=linha))


def pagina_unica(ws, area):
    ws.print_area = area
    ws.page_setup.orientation = "portrait"
    ws.page_setup.paperSize = ws.PAPERSIZE_A4
    ws.page_setup.fitToWidth = 1
    ws.page_setup.fitToHeight = 1
    ws.sheet_properties.pageSetUpPr.fitToPage = True
    ws.page_margins.left = ws.page_margins.right = 0.5
    ws.page_margins.top = ws.page_margins.bottom = 0.6

# ---------------------------------------------------------------------------------------------------------------


def gravar(folhas, caminho, uma_pagina=False):
    wb = Workbook()
    wb.remove(wb.active)
    for folha in folhas:
        ws = wb.create_sheet(folha["nome"])
        montar(ws, folha)
        if uma_pagina:
            pagina_unica(ws, "A1:H57")
        else:
            pagina_relatorio(ws, folha["impressao"])
    # Written beside the target and renamed, so a build stopped midway never leaves a half template behind.
    temporario = caminho + ".tmp"
    wb.save(temporario)
    os.replace(temporario, caminho)


def main(argumentos):
    if len(argumentos) != 2:
        sys.stderr.write("uso: gerar_modelos.py <pasta de saída>\n")
        return 2
    pasta = argumentos[1]
    os.makedirs(pasta, exist_ok=True)
    gravar(relatorio_excel(False), os.path.join(pasta, "montivel_REL_A.formx"))
    gravar(relatorio_excel(True), os.path.join(pasta, "montivel_REL_B.formx"))
    gravar([resumo(False)], os.path.join(pasta, "montivel_REL_C.formx"), uma_pagina=True)
    gravar([resumo(True)], os.path.join(pasta, "montivel_REL_D.formx"), uma_pagina=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
