// The cash-flow, results and charts sheets over fixture matrices: geometry by study kind, captions, the " - " of an
// exact zero, the shares of the results sheet and the accumulated revenues and expenses of the charts sheet.
#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"

#include <gtest/gtest.h>

namespace {

// Study kind 1 has 27 present values and other kinds have 34: the 27 cash-flow columns plus 7
// financing columns, which only those kinds get.
FonteFixa FonteFluxo(int tipoEstudo, int meses)
{
    FonteFixa f;
    f.tipoEstudo = tipoEstudo;
    f.fluxo = FonteFixa::FluxoExemplo(meses);
    // The present value of flow column j is j + 1, so row 3 of sheet column 3 + j reads j + 1.
    f.vpl = Eigen::VectorXd::LinSpaced(tipoEstudo == 1 ? 27 : 34, 1, tipoEstudo == 1 ? 27 : 34);
    if (tipoEstudo != 1) {
        f.financiamento = Eigen::MatrixXd::Constant(meses, 7, 2.0);
        // Financing is 2 every month except month 0 of its column 3. That cell lands in sheet
        // column 3 + 27 + 3 = 33 and shows " - ".
        f.financiamento(0, 3) = 0.0;
    }
    return f;
}

} // namespace

TEST(FolhaFluxoCaixa, ColunasTitulosELegendasPorTipoDeEstudo)
{
    const struct {
        // Kind 1 gives columns 0 to 2, 27 flow columns and a margin, 31 in all; kinds 2 and 3 add
        // 7 financing columns, 38. Regimes 0 and 7 both give the Menor Imposto caption, and 3
        // gives Lucro Real.
        int tipoEstudo, regime, colunas;
        const char* titulo;
        const char* regimeTexto;
    } casos[] = {
        {1, 0, 31, "FLUXO DE CAIXA - INVOLUTIVO", "Menor Imposto: IRPJ, CSLL, PIS e COFINS"},
        {2, 3, 38, "FLUXO DE CAIXA - VIABILIDADE", "Lucro Real"},
        {3, 7, 38, "FLUXO DE CAIXA - VIABILIDADE", "Menor Imposto: IRPJ, CSLL, PIS e COFINS"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipoEstudo);
        FonteFixa fonte = FonteFluxo(caso.tipoEstudo, 4);
        fonte.entradas.Impostos.Regime = caso.regime;
        FolhaResultado f;
        MontarFolha(14, f, fonte);
        EXPECT_EQ(f.QtdColunas(), caso.colunas);
        EXPECT_EQ(f.QtdLinhas(), 4 + 12);
        EXPECT_EQ(f.LarguraColuna(1), 90);
        EXPECT_EQ(f.LarguraColuna(caso.colunas - 1), 20);
        EXPECT_EQ(Texto(f, 1, 1), caso.titulo);
        EXPECT_EQ(*f.MesclaDe(1, 1), (IntervaloFolha{1, 1, 8, 2}));
        EXPECT_EQ(Texto(f, 6, 3), "Receita de Vendas($)");
        // Column captions are merged over rows 6 to 8, so month rows start at 9.
        EXPECT_EQ(*f.MesclaDe(7, 3), (IntervaloFolha{3, 6, 3, 8}));
        EXPECT_EQ(Texto(f, 6, 27),
                  QStringLiteral("∑ PIS, COFINS, IRPJ, CSLL e ") + QString::fromUtf8(caso.regimeTexto));
        // Month rows from row 9: the label, the index, and " - " for an exact zero only.
        EXPECT_EQ(Texto(f, 9, 1), "nov-2023");
        EXPECT_EQ(std::get<int>(f.Valor(10, 2)), 1);
        EXPECT_EQ(Numero(f, 9, 3), 100.0);
        // Month 1 revenue is an exact zero. This sheet writes " - " with spaces, unlike the
        // demonstration sheet's bare dash.
        EXPECT_EQ(Texto(f, 10, 3), " - ");
        // Totals: present values in row 3, nominal sums in row 4; a column of zeros sums to the number 0.
        EXPECT_EQ(Numero(f, 3, 3), 1.0);
        // Nominal sums: revenue is 100 + 0 + 100 + 100 = 300, and column 1 holds 1 each month, so
        // it sums to 4 over four months.
        EXPECT_EQ(Numero(f, 4, 3), 300.0);
        EXPECT_EQ(Numero(f, 4, 4), 4.0);
        EXPECT_EQ(f.Celula(4, 4)->unidade, 2);
        if (caso.tipoEstudo == 1) continue;
        EXPECT_EQ(Texto(f, 6, 30), "Aporte Empréstimo p / Aq.Terreno($)");
        EXPECT_EQ(Texto(f, 6, 36), "FCLE - Fluxo de Caixa Líquido do Empreendimento c / Terreno($)");
        EXPECT_EQ(Numero(f, 3, 36), 34.0);
        // Financing column 3 over four months is 0 + 2 + 2 + 2 = 6.
        EXPECT_EQ(Numero(f, 4, 33), 6.0);
        EXPECT_EQ(Texto(f, 9, 33), " - ");
        EXPECT_EQ(Numero(f, 10, 33), 2.0);
    }
}

TEST(FolhaFluxoCaixa, ZeroNaColunaTotalMostraONumero)
{
    FonteFixa fonte = FonteFluxo(1, 3);
    // Flow column 5 is sheet column 8. Its totals show the number 0, while its month rows show the
    // dash.
    fonte.fluxo.col(5).setZero();
    fonte.vpl(5) = 0.0;
    FolhaResultado f;
    MontarFolha(14, f, fonte);
    EXPECT_EQ(Numero(f, 3, 8), 0.0);
    EXPECT_EQ(Numero(f, 4, 8), 0.0);
    EXPECT_EQ(Texto(f, 9, 8), " - ");
}

TEST(FolhaResultados, ParticipacoesEValoresPresentes)
{
    FonteFixa fonte = FonteFluxo(1, 4); // revenue 100, 0, 100, 100; column j holds j each month
    fonte.involutivo.ValorTerreno = 1234.5;
    fonte.involutivo.TIR = 0.01;
    fonte.entradas.TaxaDesconto.Metodo = 1;
    fonte.entradas.TaxaDesconto.TaxaArbitrada = 0.12;
    FolhaResultado f;
    MontarFolha(15, f, fonte);
    EXPECT_EQ(f.QtdColunas(), 9);
    // The 27 entries take rows 18 to 44, and row 45 stays empty, giving 46 rows in all.
    EXPECT_EQ(f.QtdLinhas(), 46);
    EXPECT_EQ(Texto(f, 1, 1), "RESULTADOS - INVOLUTIVO");
    EXPECT_EQ(Texto(f, 4, 6), "nov-2023");
    EXPECT_EQ(Texto(f, 7, 4), "Pagamento 100% em $");
    EXPECT_EQ(Numero(f, 8, 4), 1234.5);
    // 12 % a year is 0.95 % a month; an IRR of 1 % a month is 12.68 % a year.
    EXPECT_NEAR(Numero(f, 10, 4), 12.0, 1e-12);
    // The monthly rate is (1.12^(1/12) − 1) × 100 ≈ 0.9489, and the annual IRR below is (1.01^12 −
    // 1) × 100 ≈ 12.6825.
    EXPECT_NEAR(Numero(f, 10, 6), 0.9489, 1e-4);
    EXPECT_TRUE(ModeloFolha::TextoExibido(f, 10, 6).endsWith(QStringLiteral("95%")));
    EXPECT_NEAR(Numero(f, 13, 4), 12.6825, 1e-4);
    EXPECT_NEAR(Numero(f, 13, 6), 1.0, 1e-12);
    EXPECT_EQ(Texto(f, 10, 5), "a.a");
    // Row 18 + e: the share of the sales revenue (300 nominal, NPV 1) and the values themselves.
    EXPECT_EQ(Texto(f, 18, 1), "Receita de Vendas($)");
    EXPECT_EQ(f.Estilo(18, 1).fundo, Rgb(242, 242, 242));
    EXPECT_EQ(Texto(f, 21, 1), "Comerciais: Vendas   Corretagem($)");
    EXPECT_EQ(Numero(f, 18, 4), 100.0);
    EXPECT_EQ(Numero(f, 18, 5), 300.0);
    EXPECT_EQ(Numero(f, 18, 6), 100.0);
    EXPECT_EQ(Numero(f, 18, 7), 1.0);
    for (int e = 1; e < 27; ++e) {
        SCOPED_TRACE(e);
        // Entry e is flow column e. Four months of e sum to 4e, and its share of the 300 revenue
        // is 4e/300 × 100. Its present value is e + 1, and its share of the revenue's present
        // value of 1 is (e + 1) × 100. For e = 3 this gives 4, 12, 400 and 4.
        EXPECT_DOUBLE_EQ(Numero(f, 18 + e, 4), 4.0 * e / 300.0 * 100.0);
        EXPECT_DOUBLE_EQ(Numero(f, 18 + e, 5), 4.0 * e);
        EXPECT_DOUBLE_EQ(Numero(f, 18 + e, 6), (e + 1) * 100.0);
        EXPECT_DOUBLE_EQ(Numero(f, 18 + e, 7), e + 1.0);
    }
    EXPECT_TRUE(Vazia(f, 45, 4));
}

TEST(FolhaResultados, ReceitaZeroEBlocoDeAquisicaoDoTerreno)
{
    const struct {
        int forma, permutaTerreno;
        bool bloco;
    } casos[] = {{0, 1, false}, {2, 0, false}, {2, 1, true}, {1, 1, true}};
    for (const auto& caso : casos) {
        // Trace 21 is payment form 2 with the swap flag 1.
        SCOPED_TRACE(caso.forma * 10 + caso.permutaTerreno);
        FonteFixa fonte = FonteFluxo(2, 3);
        fonte.fluxo.col(0).setZero();
        fonte.vpl(0) = 0.0;
        p_Viabilidade& v = fonte.viabilidade.Parametros;
        v.FormaPagamento = caso.forma;
        v.PermutaTerreno = caso.permutaTerreno;
        v.ValorTerreno = 1000.0;
        v.PercDinheiro = 0.4;
        v.PercPermuta = 0.6;
        v.PercDinheiroEfetivo = 0.7;
        v.PercPermutaEtapas = 0.3;
        FolhaResultado f;
        MontarFolha(15, f, fonte);
        EXPECT_EQ(f.QtdColunas(), 15);
        // The 34 viability entries fill rows 18 to 51, and one more row makes 53.
        EXPECT_EQ(f.QtdLinhas(), 53);
        EXPECT_EQ(Texto(f, 1, 1), "RESULTADOS - ESTUDO DE VIABILIDADE");
        // No revenue: 100 in row 18, 0 in every other share, the financing entries included.
        EXPECT_EQ(Numero(f, 18, 4), 100.0);
        EXPECT_EQ(Numero(f, 18, 6), 100.0);
        for (int e = 1; e < 34; ++e) {
            EXPECT_EQ(Numero(f, 18 + e, 4), 0.0);
            EXPECT_EQ(Numero(f, 18 + e, 6), 0.0);
        }
        EXPECT_EQ(Texto(f, 45, 1), "Aporte Empréstimo p / Aq.Terreno($)");
        // Row 45 is entry 27, the first financing column: 2 in each of three months, which sums to
        // 6.
        EXPECT_EQ(Numero(f, 45, 5), 6.0);
        if (!caso.bloco) {
            for (int l = 7; l <= 12; ++l)
                for (int c = 9; c <= 13; ++c) EXPECT_TRUE(Vazia(f, l, c)) << l << "," << c;
            continue;
        }
        EXPECT_EQ(Texto(f, 7, 9), "Aquisição do Terreno");
        EXPECT_EQ(Texto(f, 11, 9), "% de Pagamento em $");
        // Percentages are shown times 100, and amounts are the land value times them: 40 % of 1000
        // is 400, and the 30 % stage swap share is 300.
        EXPECT_DOUBLE_EQ(Numero(f, 11, 10), 40.0);
        EXPECT_DOUBLE_EQ(Numero(f, 11, 11), 400.0);
        EXPECT_DOUBLE_EQ(Numero(f, 12, 10), 60.0);
        EXPECT_DOUBLE_EQ(Numero(f, 11, 12), 70.0);
        EXPECT_DOUBLE_EQ(Numero(f, 12, 12), 30.0);
        EXPECT_DOUBLE_EQ(Numero(f, 12, 13), 300.0);
    }
}

TEST(FolhaGraficos, AcumuladosAtravessamMesesSemFluxoEChegamA100)
{
    // Revenue (column 2) 10, 0, 30, 0, 0; expenses: land 5 in months 0, 1 and 3 and a tax credit of -1 in month 1.
    FonteFixa fonte;
    fonte.tipoEstudo = 2;
    fonte.fluxo = Eigen::MatrixXd::Zero(5, 27);
    fonte.fluxo(0, 2) = 10.0;
    fonte.fluxo(2, 2) = 30.0;
    fonte.fluxo(0, 6) = fonte.fluxo(1, 6) = fonte.fluxo(3, 6) = 5.0;
    fonte.fluxo(1, 24) = -1.0;
    fonte.vpl = Eigen::VectorXd::LinSpaced(27, 1, 27);
    FolhaResultado f;
    MontarFolha(16, f, fonte);
    EXPECT_EQ(Texto(f, 1, 1), "GRÁFICOS - INVOLUTIVO");
    EXPECT_EQ(f.QtdColunas(), 13);
    EXPECT_EQ(f.QtdLinhas(), 96); // a short cash flow still fits the last chart
    const double receitas[] = {10, 10, 40, 40, 40};
    // Cumulative expenses run 5, then 5 + 5 − 1 = 9, 9, then 14. The percentages divide by the
    // final totals, 40 and 14.
    const double despesas[] = {5, 9, 9, 14, 14};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Numero(f, 6 + i, 3), receitas[i]);
        EXPECT_EQ(Numero(f, 6 + i, 4), despesas[i]);
        EXPECT_DOUBLE_EQ(Numero(f, 6 + i, 5), receitas[i] / 40.0 * 100.0);
        EXPECT_DOUBLE_EQ(Numero(f, 6 + i, 6), despesas[i] / 14.0 * 100.0);
    }
    EXPECT_EQ(Numero(f, 10, 5), 100.0);
    EXPECT_EQ(Numero(f, 10, 6), 100.0);

    ASSERT_EQ(f.Graficos().size(), 4u);
    const int topos[] = {6, 24, 42, 60};
    // The charts stack in columns 8 to 11, 18 rows apart and 16 rows tall, and the last one
    // stretches to row 92.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.Graficos()[k].faixa, (IntervaloFolha{8, topos[k], 11, k == 3 ? 92 : topos[k] + 16}));
    // Points through the month without revenue, none after the last flow of each.
    const auto meses = [](const DescricaoGrafico& g, const char* serie) {
        // Collects the month of each point of a named series. The series must exist, because its
        // pointer is read without a check.
        QList<double> x;
        for (const QPointF& p : g.Serie(QString::fromUtf8(serie))->pontos) x << p.x();
        return x;
    };
    EXPECT_EQ(meses(f.Graficos()[0].grafico, "% Receitas"), (QList<double>{0, 1, 2}));
    EXPECT_EQ(meses(f.Graficos()[1].grafico, "% Receitas"), (QList<double>{0, 1, 2, 3}));
    EXPECT_EQ(meses(f.Graficos()[2].grafico, "% Receitas"), (QList<double>{0, 1, 2}));
    EXPECT_EQ(f.Graficos()[2].grafico.Serie(QStringLiteral("% Receitas"))->pontos.last().y(), 100.0);
    EXPECT_EQ(f.Graficos()[3].grafico.Serie(QStringLiteral("Distribuição Despesas"))->pontos.size(), 16);
}

TEST(FolhaGraficos, FluxoLongoDaMaisLinhas)
{
    FonteFixa fonte = FonteFluxo(1, 200);
    FolhaResultado f;
    MontarFolha(16, f, fonte);
    // Month 199 sits in row 6 + 199 = 205, so 200 months need more rows than the 96 a short flow
    // gets.
    EXPECT_EQ(f.QtdLinhas(), 212);
    EXPECT_EQ(Texto(f, 205, 1), folha::RotuloMes(fonte.dataEstudo, 199));
}
