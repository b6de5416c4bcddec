/*
 * Checks the chart builders of CResultadosView on small hand-made inputs: the histogram's class
 * arrays and chart, the stage chart's month and accumulated percentages, and the receipts and
 * expenses charts by kind. Each chart test fills a DescricaoGrafico and reads its series back by
 * name through Pontos, comparing (x, value) points.
 */
#include "resultados/CResultadosView.h"
#include "resultados/vocabulario/Vocabulario.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

QList<QPointF> Pontos(const DescricaoGrafico& g, const char* serie)
{
    // A series the chart lacks comes back as an empty list, so the comparison fails rather than
    // reading through a null pointer.
    const SerieGrafico* s = g.Serie(QString::fromUtf8(serie));
    return s ? s->pontos : QList<QPointF>{};
}

} // namespace

// The adapter hands the kit's classes over as the three arrays of the chart members.
TEST(HistogramaResultados, ClassesDeZeroADez)
{
    std::vector<double> limites, contagens, frequencias;
    const Eigen::VectorXd amostra = Eigen::VectorXd::LinSpaced(11, 0, 10);
    // Eleven values 0, 1, …, 10 in ten classes of width 1: each of 0 to 8 sits alone in its class,
    // and the top class counts both 9 and 10.
    CResultadosView::CalcularHistograma(10, limites, contagens, frequencias, amostra);
    ASSERT_EQ(contagens.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(contagens[std::size_t(i)], 1.0) << i;
    EXPECT_EQ(contagens[9], 2.0); // 9 and 10
    EXPECT_DOUBLE_EQ(std::accumulate(frequencias.begin(), frequencias.end(), 0.0), 1.0);
    EXPECT_DOUBLE_EQ(limites[3], 3.0);
}

TEST(HistogramaResultados, AmostraVaziaOuConstante)
{
    // Each array starts as a single 7, so an empty sample shows up as arrays left exactly as they
    // were.
    std::vector<double> limites{7}, contagens{7}, frequencias{7};
    CResultadosView::CalcularHistograma(10, limites, contagens, frequencias, Eigen::VectorXd());
    EXPECT_EQ(contagens, std::vector<double>{7}); // left as it was

    DescricaoGrafico g;
    CResultadosView::MontarGraficoHistograma(g, Eigen::VectorXd::Constant(8, 3.5), QStringLiteral("Preço"));
    EXPECT_EQ(g.titulo, "Preço");
    EXPECT_FALSE(g.legenda);
    // A constant sample is one class holding every value.
    EXPECT_EQ(Pontos(g, "Histograma"), (QList<QPointF>{{1, 1.0}}));

    DescricaoGrafico vazio;
    CResultadosView::MontarGraficoHistograma(vazio, Eigen::VectorXd(), QStringLiteral("x"));
    EXPECT_TRUE(Pontos(vazio, "Histograma").isEmpty());
}

TEST(GraficoEtapa, PercentuaisNoMesDeCadaPonto)
{
    // Columns: accumulated share, month's share.
    Eigen::MatrixXd m(4, 2);
    // Row k is month k. Month 0 gives 12.35, its 0.123456 as a percentage to two decimals; month
    // 2's zero share and negative month value give no point in either series.
    m << 0.2, 0.123456, //
        0.5, 0.0,       // a month with nothing sold adds no column, the accumulated line goes on
        0.0, -0.1,      //
        1.0, 0.5;
    DescricaoGrafico g;
    // The stage index counts from zero, so index 2 is titled "Etapa 3".
    CResultadosView::MontarGraficoEtapa(g, 2, m);
    EXPECT_EQ(g.titulo, "Etapa 3");
    EXPECT_EQ(Pontos(g, "% Mês"), (QList<QPointF>{{0, 12.35}, {3, 50.0}}));
    EXPECT_EQ(Pontos(g, "Acumulado"), (QList<QPointF>{{0, 20.0}, {1, 50.0}, {3, 100.0}}));
    EXPECT_TRUE(g.Serie(QStringLiteral("Acumulado"))->eixoSecundario);
    EXPECT_EQ(g.Serie(QStringLiteral("% Mês"))->tipo, SerieGrafico::Tipo::Coluna);

    DescricaoGrafico estreito;
    // With a single column there is no accumulated series to draw.
    CResultadosView::MontarGraficoEtapa(estreito, 0, Eigen::MatrixXd::Ones(3, 1));
    EXPECT_TRUE(Pontos(estreito, "Acumulado").isEmpty());
}

TEST(GraficosReceitasDespesas, PizzaDasDezesseisDespesas)
{
    // Thirty-four present values 1 to 34. The pie's sixteen items are read through
    // ColunaItemDespesa, so their sum must equal the sum of those columns.
    Eigen::VectorXd vpl = Eigen::VectorXd::LinSpaced(34, 1, 34);
    vpl(9) = 0.0; // an item at zero still has its entry
    DescricaoGrafico g;
    CResultadosView::MontarGraficosReceitasDespesas(g, Eigen::MatrixXd(), 4, Eigen::MatrixXd(), vpl);
    EXPECT_EQ(g.titulo, "Distribuição das Despesas - VPL");
    const QList<QPointF> p = Pontos(g, "Distribuição Despesas");
    ASSERT_EQ(p.size(), 16);
    ASSERT_EQ(g.categorias.size(), 16);
    double soma = 0.0, esperado = 0.0;
    for (int j = 0; j < 16; ++j) {
        soma += p[j].y();
        esperado += vpl(vocabulario::ColunaItemDespesa(j));
    }
    EXPECT_DOUBLE_EQ(soma, esperado);
    EXPECT_EQ(g.categorias[5], "Projetos(Fora do Orçamento das Obras)");
    // Item 5 reads column 10; item 4 reads column 9, set to zero above, and keeps its zero entry.
    EXPECT_EQ(p[5].y(), vpl(10));
    EXPECT_EQ(p[4].y(), 0.0);

    // Present values missing (no calculation): sixteen zero entries.
    DescricaoGrafico semVpl;
    CResultadosView::MontarGraficosReceitasDespesas(semVpl, Eigen::MatrixXd(), 4, Eigen::MatrixXd(), Eigen::VectorXd());
    EXPECT_EQ(Pontos(semVpl, "Distribuição Despesas").size(), 16);
}

TEST(GraficosReceitasDespesas, LinhasNosMesesDeTeste)
{
    Eigen::MatrixXd c = Eigen::MatrixXd::Zero(3, 27);
    c.col(2) << 10, 20, 30;
    // At month 2 the expenses kind adds columns 6 to 19 (fourteen ones), 5 in column 3 and 7 in
    // column 24, giving 26; column 20's 1000 stays out.
    for (int j = 6; j <= 19; ++j) c(2, j) = 1.0;
    c(2, 3) = 5.0;
    c(2, 24) = 7.0;
    c(2, 20) = 1000.0; // EBITDA is no outflow
    Eigen::MatrixXd m(3, 4);
    m << 0.1, 0.0, 0.3, 0.4, //
        0.0, 0.0, 0.0, 0.9,  //
        0.5, 0.6, 0.7, 0.8;
    const Eigen::VectorXd v;
    const struct {
        int tipo;
        const char* titulo;
        QList<QPointF> receitas, despesas;
    } casos[] = {
        {1, "Receitas Efetivas", {{0, 0.1}, {2, 0.5}}, {{0, 10}, {2, 30}}},
        {2, "Despesas", {{2, 0.6}}, {{2, 14 + 5 + 7}}},
        {3, "% de Receitas e Despesas Acumuladas", {{0, 0.3}, {2, 0.7}}, {{0, 0.4}, {2, 0.8}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        DescricaoGrafico g;
        CResultadosView::MontarGraficosReceitasDespesas(g, m, caso.tipo, c, v);
        EXPECT_EQ(g.titulo, QString::fromUtf8(caso.titulo));
        EXPECT_EQ(Pontos(g, "% Receitas"), caso.receitas);
        EXPECT_EQ(Pontos(g, "% Despesas"), caso.despesas);
        EXPECT_TRUE(g.Serie(QStringLiteral("% Despesas"))->eixoSecundario);
    }
    // A cash flow shorter than the series reads zeros past its end; an unknown kind draws nothing.
    DescricaoGrafico curto;
    // A one-month cash flow of ones: month 0 reads 1, and month 2, past its end, reads 0.
    CResultadosView::MontarGraficosReceitasDespesas(curto, m, 1, Eigen::MatrixXd::Ones(1, 3), v);
    EXPECT_EQ(Pontos(curto, "% Despesas"), (QList<QPointF>{{0, 1}, {2, 0}}));
    DescricaoGrafico nenhum;
    // Kind 5 is outside 1 to 3, so the chart gets no series and no title.
    CResultadosView::MontarGraficosReceitasDespesas(nenhum, m, 5, c, v);
    EXPECT_TRUE(nenhum.series.empty());
    EXPECT_TRUE(nenhum.titulo.isEmpty());
}
