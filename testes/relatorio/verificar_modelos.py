#!/usr/bin/env python3
"""Checks the generated report templates, read with openpyxl, against what the report fillers rely on: sheet count
and names (formulas and chart ranges name them), every cell a filler writes formatted for its value, the pattern
rows that tables duplicate, the first per-stage blocks that fillers copy, the template's own formulas, and the
one-page layout of the PDF summaries.

Usage: verificar_modelos.py <folder with montivel_REL_A..D.formx>
"""

import os
import sys
import unittest

from openpyxl import load_workbook
from openpyxl.utils.cell import range_boundaries, get_column_letter

PASTA = None

TEXTO, NUMERO, PERCENTUAL, DATA, INTEIRO = "texto", "numero", "percentual", "data", "inteiro"


def celulas(referencia):
    c1, l1, c2, l2 = range_boundaries(referencia)
    return [f"{get_column_letter(c)}{l}" for l in range(l1, l2 + 1) for c in range(c1, c2 + 1)]


def abrir(letra):
    with open(os.path.join(PASTA, f"montivel_REL_{letra}.formx"), "rb") as f:
        return load_workbook(f)


class Verificacoes(unittest.TestCase):
    def assertFormatada(self, ws, referencia, tipo):
        """A cell left for a value: bordered, empty, with a format that shows that kind of value."""
        for ref in celulas(referencia):
            c = ws[ref]
            with self.subTest(folha=ws.title, celula=ref):
                self.assertIsNotNone(c.border.left.style, "sem borda")
                self.assertIsNone(c.value, "a célula de valor deve vir vazia")
                formato = c.number_format
                if tipo == TEXTO:
                    self.assertIn(formato, ("@", "General"))
                elif tipo == PERCENTUAL:
                    self.assertIn("%", formato)
                elif tipo == DATA:
                    self.assertTrue("yy" in formato and "mm" in formato, formato)
                elif tipo == INTEIRO:
                    self.assertEqual(formato, "0")
                else:
                    self.assertIn("0", formato)
                    self.assertNotIn("%", formato)

    def assertRotulo(self, ws, ref):
        with self.subTest(folha=ws.title, rotulo=ref):
            self.assertIsInstance(ws[ref].value, str)
            self.assertTrue(ws[ref].value.strip())

    def assertLinhaFormatada(self, ws, linha, primeira, ultima):
        for coluna in range(primeira, ultima + 1):
            ref = f"{get_column_letter(coluna)}{linha}"
            with self.subTest(folha=ws.title, linha_padrao=ref):
                self.assertIsNotNone(ws[ref].border.left.style)
                self.assertIsNone(ws[ref].value)


class RelatorioExcel(Verificacoes):
    NOMES = ["01-Capa", "02-Identificação", "03-Terreno", "04-Produtos", "05-Orçamento_Obras",
             "06-Cronograma_Obras", "07-Vendas", "08-Recebimentos", "09-Despesas", "10-Tributos",
             "14-Taxa de Desconto", "15-Fluxo_de_Caixa", "16-Resultados", "18-Montecarlo", "19-Gráficos"]

    def setUp(self):
        self.livros = {"A": abrir("A"), "B": abrir("B")}

    def test_quinze_planilhas_com_os_nomes_que_formulas_e_graficos_citam(self):
        for letra, wb in self.livros.items():
            with self.subTest(modelo=letra):
                self.assertEqual(wb.sheetnames, self.NOMES)
                self.assertEqual(wb.sheetnames[10], "14-Taxa de Desconto")
                self.assertEqual(wb.sheetnames[11], "15-Fluxo_de_Caixa")
                self.assertEqual(wb.sheetnames[13], "18-Montecarlo")

    def test_capa_identificacao_terreno(self):
        for letra, wb in self.livros.items():
            ws = wb.worksheets
            self.assertFormatada(ws[0], "C2:C7", TEXTO)
            f = ws[1]
            self.assertFormatada(f, "E3:E4", TEXTO)
            self.assertFormatada(f, "E5", DATA)
            self.assertFormatada(f, "E6:E12", TEXTO)
            for ref, tipo in [("C19", INTEIRO), ("E19", INTEIRO), ("F19", NUMERO), ("H17", TEXTO),
                              ("C22", PERCENTUAL), ("E22", TEXTO), ("G24", TEXTO), ("G25", NUMERO)]:
                self.assertFormatada(f, ref, tipo)
            t = ws[2]
            for ref, tipo in [("F4", NUMERO), ("G7:G9", NUMERO), ("G10", INTEIRO), ("G13", NUMERO),
                              ("L9:L10", NUMERO), ("L12:L17", NUMERO), ("M12:M17", PERCENTUAL)]:
                self.assertFormatada(t, ref, tipo)
            # Land payments: month in B, the four money columns from C; row 22 is the one duplicated.
            for linha in (21, 22):
                self.assertFormatada(t, f"B{linha}", INTEIRO)
                self.assertFormatada(t, f"C{linha}:F{linha}", NUMERO)
            self.assertRotulo(t, "B20")

    def test_blocos_de_etapa_de_produtos_e_orcamento(self):
        for letra, wb in self.livros.items():
            p = wb.worksheets[3]
            self.assertFormatada(p, "G3", NUMERO)
            self.assertFormatada(p, "G4", INTEIRO)
            self.assertFormatada(p, "G5", NUMERO)
            self.assertFormatada(p, "N9", INTEIRO)
            self.assertFormatada(p, "H10", NUMERO)
            self.assertFormatada(p, "H11", INTEIRO)
            self.assertFormatada(p, "H12", NUMERO)
            self.assertFormatada(p, "M17", TEXTO)
            for linha in (18, 19):
                self.assertFormatada(p, f"C{linha}", INTEIRO)
                self.assertFormatada(p, f"D{linha}:F{linha}", TEXTO)
                self.assertFormatada(p, f"G{linha}", INTEIRO)
                self.assertFormatada(p, f"H{linha}:N{linha}", NUMERO)
            # The block is the 13 rows C9:N21; nothing of it may spill past row 21 or the copies would overlap.
            self.assertTrue(all(c.value is None for linha in p["C22:N40"] for c in linha))
            o = wb.worksheets[4]
            self.assertFormatada(o, "H5:H6", NUMERO)
            self.assertFormatada(o, "H7", NUMERO)
            self.assertFormatada(o, "C10", TEXTO)
            self.assertFormatada(o, "K10", TEXTO)
            self.assertFormatada(o, "L10", NUMERO)
            self.assertFormatada(o, "D11", NUMERO)
            for linha in (13, 14, 18, 19):
                self.assertFormatada(o, f"C{linha}", INTEIRO)
                self.assertFormatada(o, f"D{linha}", TEXTO)
                self.assertFormatada(o, f"G{linha}", TEXTO)
                self.assertLinhaFormatada(o, linha, 3, 12)
            self.assertTrue(all(c.value is None for linha in o["C23:M40"] for c in linha))

    def test_tabelas_mensais_de_cronograma_vendas_recebimentos_e_despesas(self):
        for letra, wb in self.livros.items():
            ws = wb.worksheets
            # (worksheet, first row, last value column): three formatted rows F, F + 1, F + 2.
            for indice, primeira, ultima in [(5, 21, 9), (6, 29, 9), (7, 21, 9), (8, 112, 14)]:
                for linha in (primeira, primeira + 1, primeira + 2):
                    self.assertFormatada(ws[indice], f"B{linha}", TEXTO)
                    self.assertFormatada(ws[indice], f"C{linha}", INTEIRO)
                    self.assertLinhaFormatada(ws[indice], linha, 2, ultima)
            c = ws[5]
            self.assertFormatada(c, "D5:D8", INTEIRO)
            self.assertFormatada(c, "I13", INTEIRO)
            self.assertFormatada(c, "I14:I15", NUMERO)
            self.assertFormatada(c, "I16:I18", INTEIRO)
            self.assertFormatada(c, "F16", INTEIRO)
            self.assertFormatada(c, "F18", INTEIRO)
            self.assertFormatada(c, "K22:L22", NUMERO)
            self.assertRotulo(c, "K20")
            self.assertRotulo(c, "L20")
            v = ws[6]
            self.assertFormatada(v, "I5", INTEIRO)
            self.assertFormatada(v, "I6", NUMERO)
            self.assertFormatada(v, "I7", INTEIRO)
            self.assertFormatada(v, "I8:I9", NUMERO)
            self.assertFormatada(v, "I13:I14", INTEIRO)
            self.assertFormatada(v, "F13", INTEIRO)
            self.assertFormatada(v, "F15", INTEIRO)
            self.assertFormatada(v, "F25", NUMERO)
            # The stage's own total, summed over the stages by F25; a copy of the block sums its own column.
            self.assertEqual(v["I25"].value, "=SUM(I29:I31)")
            r = ws[7]
            self.assertFormatada(r, "C6:C17", PERCENTUAL)
            self.assertFormatada(r, "G6:G17", TEXTO)
            self.assertFormatada(r, "K5:K7", PERCENTUAL)
            self.assertFormatada(r, "K9:K12", PERCENTUAL)
            self.assertFormatada(r, "L6:L7", TEXTO)
            self.assertFormatada(r, "L8", INTEIRO)
            self.assertFormatada(r, "J14:K14", TEXTO)
            for linha in range(6, 18):
                self.assertRotulo(r, f"B{linha}")

    def test_despesas_e_tributos_tem_cada_celula_escrita(self):
        for letra, wb in self.livros.items():
            d = wb.worksheets[8]
            for ref in ["F7:F8", "F10:G15", "F17:G17", "F19", "F21:F22", "C24:E24", "D26:E32", "G38:G39",
                        "F41:G44", "G47", "E49:E51", "G49:G50", "G52", "K54", "H56:H57", "D59:E60", "E62:E65",
                        "I60:J65", "K67", "H74:H75", "E78:E83", "H88:H89", "G96:G101", "H107"]:
                for c in celulas(ref):
                    self.assertIsNotNone(d[c].border.left.style, f"09-Despesas {c}")
            t = wb.worksheets[9]
            for ref in ["D4", "J4", "J7:J10", "J14", "J16", "J20:J26", "J28:J29", "H32", "J32:J34", "J36:J41",
                        "H39", "J43:J45", "H43", "J47:J51", "H49", "H55:I55", "J56:J57"]:
                for c in celulas(ref):
                    self.assertIsNotNone(t[c].border.left.style, f"10-Tributos {c}")

    def test_taxa_de_desconto_carrega_a_taxa_mensal_em_I5(self):
        for letra, wb in self.livros.items():
            t = wb["14-Taxa de Desconto"]
            self.assertEqual(t["I5"].value, "=(1+H5)^(1/12)-1")
            self.assertIn("%", t["I5"].number_format)
            self.assertFormatada(t, "H5", PERCENTUAL)
            self.assertFormatada(t, "G4", TEXTO)
            self.assertFormatada(t, "I4", INTEIRO)
            for ref in ["H8", "H11", "H14:H16", "H19", "H21:H23", "H25:H27", "H29", "H33", "H35:H39", "H42",
                        "I44:I45", "G49:G50", "D51", "H51", "H54", "G59:G60", "D61", "H61", "H64", "I66:I68",
                        "D72", "H72"]:
                for c in celulas(ref):
                    self.assertIsNotNone(t[c].border.left.style, f"14-Taxa de Desconto {c}")

    def test_fluxo_de_caixa_resultados_e_monte_carlo(self):
        for letra, deslocamento in (("A", 0), ("B", 7)):
            wb = self.livros[letra]
            f = wb["15-Fluxo_de_Caixa"]
            self.assertRotulo(f, "B4")
            self.assertRotulo(f, "B5")
            # Row 9 headers name the chart series: the 27 cash-flow columns, the financing ones in B, and the
            # plotted columns from AF (AM in B).
            ultima_fluxo = 30 + deslocamento                      # AD, or AK with the financing
            for coluna in range(4, ultima_fluxo + 1):
                self.assertRotulo(f, f"{get_column_letter(coluna)}9")
            for deslocada in ["AF", "AH", "AI", "AJ", "AK", "AL", "AN", "AO", "AP", "AQ"]:
                coluna = range_boundaries(f"{deslocada}1")[0] + deslocamento
                self.assertRotulo(f, f"{get_column_letter(coluna)}9")
            for linha in (10, 11, 12):
                self.assertLinhaFormatada(f, linha, 2, ultima_fluxo)
                self.assertFormatada(f, f"B{linha}", TEXTO)
                self.assertFormatada(f, f"C{linha}", INTEIRO)
            r = wb["16-Resultados"]
            self.assertFormatada(r, "J42", INTEIRO)
            self.assertFormatada(r, "K42", TEXTO)
            self.assertFormatada(r, "L42", NUMERO)
            self.assertFormatada(r, "M43", INTEIRO)
            self.assertFormatada(r, "N43", TEXTO)
            self.assertFormatada(r, "O43", NUMERO)
            if letra == "B":
                self.assertFormatada(r, "L10:L11", PERCENTUAL)
                self.assertFormatada(r, "N18", NUMERO)
            m = wb["18-Montecarlo"]
            for linha in range(4, 15):
                if linha != 10:
                    self.assertRotulo(m, f"B{linha}")
            self.assertRotulo(m, "B18")


    def test_um_mes_sem_valor_aparece_como_a_pagina_o_mostra(self):
        """The fillers write a month without value as the number 0; the format's zero section shows it as a dash
        in the month tables and as a blank in the cash flow."""
        def secao_zero(ws, ref):
            partes = ws[ref].number_format.split(";")
            return partes[2] if len(partes) > 2 else None

        for letra, deslocamento in (("A", 0), ("B", 7)):
            wb = self.livros[letra]
            ws = wb.worksheets
            for indice, primeira, colunas in [(5, 21, "DEFGHI"), (6, 29, "DEFGHI"), (7, 21, "DEFGHI"),
                                              (8, 112, "DEFGHIJKLMN")]:
                for linha in (primeira, primeira + 1, primeira + 2):
                    for coluna in colunas:
                        with self.subTest(modelo=letra, folha=ws[indice].title, celula=f"{coluna}{linha}"):
                            self.assertEqual(secao_zero(ws[indice], f"{coluna}{linha}"), '"-"')
            f = wb["15-Fluxo_de_Caixa"]
            fluxo = [get_column_letter(c) for c in range(4, 31 + deslocamento)]
            copias = [get_column_letter(range_boundaries(f"{c}1")[0] + deslocamento) for c in ("AH", "AI")]
            for coluna in fluxo + copias:
                for linha in (10, 11, 12):
                    with self.subTest(modelo=letra, celula=f"{coluna}{linha}"):
                        self.assertEqual(secao_zero(f, f"{coluna}{linha}"), "")

    def test_cada_planilha_imprime_como_documento(self):
        """Landscape, one page wide, a print area and the header rows on every page."""
        for letra, wb in self.livros.items():
            for ws in wb.worksheets:
                with self.subTest(modelo=letra, folha=ws.title):
                    self.assertEqual(ws.page_setup.orientation, "landscape")
                    if ws.title == "19-Gráficos":
                        # The charts, one per page, at the scale at which the tallest fits.
                        self.assertEqual(ws.page_setup.scale, 70)
                        self.assertEqual(len(ws.row_breaks.brk), 7)
                    else:
                        self.assertTrue(ws.sheet_properties.pageSetUpPr.fitToPage)
                        self.assertEqual((ws.page_setup.fitToWidth, ws.page_setup.fitToHeight), (1, 0))
                    self.assertTrue(ws.print_area)
                    self.assertTrue(ws.print_title_rows)
            # A table grows by duplicating its middle row, which must lie inside the area (so the area grows).
            for nome, padrao in [("03-Terreno", 22), ("06-Cronograma_Obras", 22), ("07-Vendas", 30),
                                 ("08-Recebimentos", 22), ("09-Despesas", 113), ("15-Fluxo_de_Caixa", 11)]:
                ws = wb[nome]
                area = ws.print_area if isinstance(ws.print_area, str) else ws.print_area[0]
                ultima = int(area.split(":")[-1].replace("$", ""))
                with self.subTest(modelo=letra, folha=nome):
                    self.assertGreater(ultima, padrao)
            self.assertEqual(wb["15-Fluxo_de_Caixa"].print_title_rows, "$9:$9")


class ResumoPdf(Verificacoes):
    def test_uma_pagina_com_cada_celula_do_resumo(self):
        for letra in "CD":
            wb = abrir(letra)
            with self.subTest(modelo=letra):
                self.assertEqual(len(wb.worksheets), 1)
                ws = wb.worksheets[0]
                self.assertTrue(ws.sheet_properties.pageSetUpPr.fitToPage)
                self.assertEqual((ws.page_setup.fitToWidth, ws.page_setup.fitToHeight), (1, 1))
                self.assertFormatada(ws, "D4", TEXTO)
                self.assertFormatada(ws, "D5", DATA)
                self.assertFormatada(ws, "D6:D12", TEXTO)
                self.assertFormatada(ws, "D19:E19", INTEIRO)
                self.assertFormatada(ws, "B19", NUMERO)
                self.assertFormatada(ws, "G17", TEXTO)
                self.assertFormatada(ws, "B23", NUMERO)
                self.assertFormatada(ws, "D23", NUMERO)
                self.assertFormatada(ws, "G23", PERCENTUAL)
                self.assertFormatada(ws, "G22", TEXTO)
                self.assertFormatada(ws, "G26", NUMERO)
                self.assertFormatada(ws, "G25", TEXTO)
                # One line per cash-flow column, 27 of them from row 30.
                self.assertFormatada(ws, "H30:H56", NUMERO)
                for linha in range(30, 57):
                    self.assertRotulo(ws, f"B{linha}")
                # Values only: a summary carries no formula.
                self.assertFalse(any(isinstance(c.value, str) and c.value.startswith("=")
                                     for linha in ws.iter_rows() for c in linha))


if __name__ == "__main__":
    PASTA = sys.argv.pop(1)
    unittest.main(verbosity=1)
