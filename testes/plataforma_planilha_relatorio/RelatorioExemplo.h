/*
 * Montar adds four sheets to a workbook, fills the cash-flow sheet with monthly values, totals and
 * formulas and the Monte Carlo sheet with 100 rows, then builds four charts on the chart sheet
 * whose series point at those cells through quoted sheet-and-range texts. Serie, Estilo and
 * EstiloGrupo are the helpers each chart block calls. Estilo sets the title text itself, so a
 * title given before it is replaced by Estilo's. Receita and Saida are the same functions Montar
 * writes from, so a test can recompute expected cell values from them.
 */
#pragma once

// A small report built through the engine's interfaces as the report export uses them: a cash-flow sheet with
// formulas in the Portuguese dialect, a Monte Carlo sheet, and a chart sheet with one chart of each kind styled
// as the report styles them. Shared by the chart, LibreOffice and PDF tests.

#include "plataforma/planilha/IMotorPlanilha.h"

#include <cmath>
#include <string>

namespace relatorio_exemplo {

// The name holds hyphens, so every reference to this sheet is quoted, as the prefix f in Montar
// builds it.
inline const char* const Fluxo = "15-Fluxo_de_Caixa";

// Monthly values of the cash-flow sheet, row 10 + i: revenue, outflow.
inline double Receita(int i) { return 100.0 + 10.0 * i; }
// Months 0, 3, 6 and so on have the large outflow: i = 0 gives 250, i = 1 gives 40.
inline double Saida(int i) { return i % 3 == 0 ? 250.0 : 40.0; }

// Titles the chart, then styles its title text, first category and value axes, chart area, plot
// area and legend, passing the property numbers as they stand.
inline void Estilo(IGrafico& g, const char* titulo)
{
    g.Titulo()->DefinirTexto(titulo);
    auto texto = g.Titulo()->Texto();
    texto->Fonte()->DefinirNome("+mn-lt");
    texto->Fonte()->DefinirTamanho(14.0);
    texto->Fonte()->DefinirCor(0x595959);
    texto->Formato()->Linha()->DefinirPropriedade(8, 1);
    texto->Formato()->Preenchimento()->DefinirPropriedade(8, 1);
    auto x0 = g.EixoCategorias(0);
    x0->DefinirPropriedade(21, 2);
    x0->DefinirPropriedade(16, 1);
    x0->DefinirPropriedade(14, 0);
    x0->DefinirPropriedade(12, 0);
    x0->Texto()->Orientacao()->DefinirRotacao(-90);
    x0->Texto()->DefinirFormatoNumero("[$-416]mmm\\-yy;@");
    auto y0 = g.EixoValores(0);
    y0->DefinirPropriedade(14, 0);
    y0->DefinirPropriedade(12, 0);
    y0->Texto()->Fonte()->DefinirTamanho(9.0);
    y0->Texto()->Orientacao()->DefinirPropriedade(8, 3);
    y0->Texto()->DefinirFormatoNumero("#,##0");
    auto area = g.AreaGrafico()->Texto()->Formato();
    area->Linha()->DefinirPropriedade(8, 2);
    area->Linha()->DefinirPropriedade(10, 1);
    area->Linha()->DefinirPropriedade(14, 1);
    area->Linha()->DefinirCor(0x000000);
    area->Preenchimento()->DefinirPropriedade(8, 2);
    area->Preenchimento()->Cor()->DefinirPropriedade(8, 1);
    area->Preenchimento()->Cor()->DefinirCor(0xFFFFFF);
    g.AreaPlotagem()->Texto()->Formato()->Linha()->DefinirPropriedade(8, 1);
    g.Legenda()->DefinirPropriedade(7, 1);
    g.Legenda()->Texto()->Fonte()->DefinirTamanho(9.0);
}

// Styles the marker and line of the series group `grupo`, the line taking the colour `cor` given
// as 0xRRGGBB.
inline void EstiloGrupo(IGrafico& g, int grupo, std::int32_t cor)
{
    auto formato = g.Grupo(grupo)->Texto()->Formato();
    formato->Marcador()->DefinirPropriedade(8, 1);
    formato->Linha()->DefinirPropriedade(8, 2);
    formato->Linha()->DefinirPropriedade(10, 1);
    formato->Linha()->DefinirPropriedade(14, 3);
    formato->Linha()->DefinirCor(cor);
}

// An empty name leaves the series unnamed; the pie and scatter charts below pass one.
inline void Serie(IGrafico& g, const std::string& nome, const std::string& categorias, const std::string& valores)
{
    auto serie = g.Series()->Adicionar();
    if (!nome.empty()) serie->DefinirNome(nome);
    serie->DefinirCategorias(categorias);
    serie->DefinirValores(valores);
}

// n months in rows 10 to n + 9 of the cash-flow sheet; the charts read rows 10 to 40 as the report's do.
inline void Montar(IPastaTrabalho& livro, int n = 31)
{
    // The discount-rate sheet holds only I5, which the NPV formula in AJ4 reads.
    auto fluxo = livro.AdicionarPlanilha(Fluxo);
    auto mc = livro.AdicionarPlanilha("18-Montecarlo");
    auto graficos = livro.AdicionarPlanilha("15-Graficos");
    livro.AdicionarPlanilha("14-Taxa de Desconto")->GravarReal(5, 9, 0.01);

    // Headers and totals of the cost columns G, J to W and AB.
    for (int coluna : {7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 28}) {
        fluxo->GravarTexto(9, coluna, "Custo " + std::to_string(coluna));
        fluxo->GravarReal(4, coluna, 10.0 + coluna);
        fluxo->GravarReal(5, coluna, 20.0 + coluna);
    }
    // Column numbers map to letters as 32 = AF, 34 = AH, 35 = AI, 36 = AJ, 37 = AK and 40 = AN,
    // the letters the formulas and chart ranges use.
    fluxo->GravarTexto(9, 32, "Mês");
    fluxo->GravarTexto(9, 34, "Receita");
    fluxo->GravarTexto(9, 36, "Saídas");
    fluxo->GravarTexto(9, 37, "Acumulado");
    fluxo->GravarTexto(9, 40, "Receita acumulada");
    static const char* const meses[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
    // Running sum of revenue minus outflow written to AK: i = 0 gives 100 − 250 = −150, and i = 1
    // gives −150 + 110 − 40 = −80.
    double acumulado = 0.0;
    for (int i = 0; i < n; ++i) {
        const int r = 10 + i;
        const std::string linha = std::to_string(r);
        fluxo->GravarTexto(r, 32, std::string(meses[i % 12]) + "-" + std::to_string(2025 + i / 12));
        fluxo->GravarReal(r, 34, Receita(i));
        // AI holds revenue on even months only, so the AN formula chains across them and falls to
        // 0 in between.
        fluxo->GravarReal(r, 35, i % 2 == 0 ? Receita(i) : 0.0);
        fluxo->GravarReal(r, 36, Saida(i));
        acumulado += Receita(i) - Saida(i);
        fluxo->GravarReal(r, 37, acumulado);
        // Row 10 seeds AN with AH10 = 100; AN11 is 0 because AI11 is 0; AN12 = AN11 + AI12 = 0 +
        // 120 = 120.
        fluxo->GravarFormula(
            r, 40, r == 10 ? "=AH10" : "=SE(AI" + linha + "<>0;AN" + std::to_string(r - 1) + "+AI" + linha + ";0)");
    }
    // With the default n = 31 this is 40, the same last row the charts read; a smaller n leaves
    // the chart ranges running past the data.
    const std::string ultima = std::to_string(n + 9);
    fluxo->GravarFormula(5, 34, "=SOMA(AH10:AH" + ultima + ")");
    fluxo->GravarFormula(5, 40, "=MÁXIMO($AN$10:$AN$" + ultima + ")");
    // Uses an English function name among Portuguese ones, with ';' separating arguments as in the
    // other formulas.
    fluxo->GravarFormula(4, 36, "=NPV('14-Taxa de Desconto'!$I$5;AJ11:AJ" + ultima + ")+AJ10");
    // With the default data AH5 > 0 and AH10 = 100 ≥ 100, so the result is MÍNIMO(100; 110; 120) ×
    // 1,5 = 150, the comma being the decimal mark.
    fluxo->GravarFormula(6, 34, "=SE(E(AH5>0;AH10>=100);MÍNIMO(AH10:AH12)*1,5;-1)");

    // Rows 19 to 118: because 37 and 100 share no factor, (s * 37) % 100 takes each value 0 to 99
    // once, so C covers 1000 to 1693 in steps of 7.
    for (int s = 0; s < 100; ++s) {
        mc->GravarInteiro(19 + s, 2, s + 1);
        mc->GravarReal(19 + s, 3, 1000.0 + 7.0 * ((s * 37) % 100));
        mc->GravarReal(19 + s, 4, 50000.0 + 30.0 * ((s * 37) % 100) + 500.0 * std::sin(s));
    }

    const std::string f = std::string("'") + Fluxo + "'!";
    // Fixed at 40 whatever n is, matching the report's own chart ranges.
    const std::string n40 = "40";
    {
        // One series, the accumulated column AK named by its header AK9; the legend is switched
        // off after Estilo.
        auto g = graficos->AdicionarGrafico(3, 119, 2, 142, 16);
        g->Titulo()->DefinirTexto("FCO - Fluxo de Caixa Operacional Líquido - Acumulado c/ Terreno ($)");
        Serie(*g, f + "$AK$9", f + "$AF$10:$AF$" + n40, f + "$AK$10:$AK$" + n40);
        Estilo(*g, "FCO - Fluxo de Caixa Operacional Líquido - Acumulado c/ Terreno ($)");
        g->Legenda()->DefinirPropriedade(7, 0);
        EstiloGrupo(*g, 1, 0x4F81BD);
    }
    {
        // Revenue AH and accumulated revenue AN, the second group styled in its own colour.
        auto g = graficos->AdicionarGrafico(4, 27, 2, 49, 16);
        Serie(*g, f + "$AH$9", f + "$AF$10:$AF$" + n40, f + "$AH$10:$AH$" + n40);
        Serie(*g, f + "$AN$9", f + "$AF$10:$AF$" + n40, f + "$AN$10:$AN$" + n40);
        Estilo(*g, "Receita de Vendas");
        auto y1 = g->EixoValores(1);
        y1->DefinirPropriedade(8, 1);
        y1->DefinirPropriedade(14, 0);
        y1->DefinirPropriedade(12, 2);
        y1->Texto()->DefinirFormatoNumero("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"??_);_(@_)");
        g->EixoCategorias(1)->Escala()->DefinirPropriedade(28, 1);
        EstiloGrupo(*g, 1, 0x4F81BD);
        g->Grupo(2)->DefinirPropriedade(10, 1);
        EstiloGrupo(*g, 2, 0xC0504D);
    }
    {
        // Categories and values are each three ranges joined by ';', the header row 9 and total
        // row 4 of exactly the cost columns the header loop fills. Estilo is not called, so the
        // title set here stays.
        auto g = graficos->AdicionarGrafico(6, 144, 2, 190, 16);
        g->Titulo()->DefinirTexto("Composição das Despesas - a VPL");
        Serie(*g, "", f + "$G9;" + f + "$J9:$W$9;" + f + "$AB$9", f + "$G4;" + f + "$J4:$W$4;" + f + "$AB$4");
        g->Titulo()->Texto()->Fonte()->DefinirPropriedade(12, 1);
        g->Titulo()->Texto()->Orientacao()->DefinirPropriedade(10, 2);
        g->AreaGrafico()->Texto()->Fonte()->DefinirTamanho(8.0);
        g->Opcoes()->DefinirPropriedade(34, 0);
        g->Legenda()->DefinirPropriedade(7, 0);
        auto rotulos = g->Grupo(1)->RotulosDados();
        rotulos->DefinirPropriedade(10, 21);
        rotulos->DefinirPropriedade(12, 9);
        rotulos->Texto()->Formato()->Linha()->DefinirPropriedade(8, 1);
    }
    {
        // Scatter of C against D on the Monte Carlo sheet: x bounds 950 and 1785 enclose C's 1000
        // to 1693, and the value minimum 48020 lies below every D, which is at least 50000 − 500.
        auto g = graficos->AdicionarGrafico(11, 4, 8, 20, 18);
        Serie(*g, "", "'18-Montecarlo'!$C$19:$C$118", "'18-Montecarlo'!$D$19:$D$118");
        Estilo(*g, "Preço x VPL");
        auto x0 = g->EixoCategorias(0);
        x0->Escala()->DefinirPropriedade(30, 0);
        x0->Escala()->DefinirMinimo(1000.0 * 0.95);
        x0->Escala()->DefinirMaximo(1700.0 * 1.05);
        x0->Texto()->DefinirFormatoNumero("###,###.00");
        g->EixoValores(0)->Escala()->DefinirMinimo(49000.0 * 0.98);
        g->Legenda()->DefinirPropriedade(7, 0);
        auto marcador = g->Grupo(1)->Texto()->Formato()->Marcador();
        marcador->DefinirPropriedade(8, 2);
        marcador->DefinirPropriedade(10, 8);
        marcador->DefinirPropriedade(16, 5);
        marcador->DefinirPropriedade(14, 0x4472C4);
        marcador->DefinirPropriedade(12, 0x4472C4);
        g->Grupo(1)->Texto()->Formato()->Linha()->DefinirPropriedade(8, 1);
        auto tendencia = g->Grupo(1)->FormatoSerie(1);
        tendencia->DefinirPropriedade(8, 1);
        tendencia->DefinirPropriedade(21, 1);
        tendencia->DefinirPropriedade(23, 1);
        tendencia->DefinirPropriedadeReal(15, 0.0);
        tendencia->DefinirPropriedadeReal(17, 0.0);
        tendencia->Linha()->DefinirPropriedade(8, 2);
        tendencia->Linha()->DefinirPropriedade(10, 7);
        tendencia->Linha()->DefinirPropriedade(14, 2);
        tendencia->Linha()->DefinirCor(0x000000);
        tendencia->Rotulo()->Texto()->Formato()->Linha()->DefinirPropriedade(8, 1);
    }
}

} // namespace relatorio_exemplo
