/*
 * Fills chart descriptions from Eigen series without drawing anything. Each member sets the title,
 * adds its series through DescricaoGrafico::AdicionarSerie and appends (x, y) points, where x is a
 * month index, an expense item or a class position. Matrix reads are guarded: Elemento answers 0
 * outside the matrix, and members return early when the series lacks the column they test. In that
 * case the chart keeps its title and its empty series. Histogram classes come from
 * kit::CalcularHistograma.
 */
#include "resultados/GraficosResultado.h"

#include "plataforma/kit/Histograma.h"
#include "resultados/vocabulario/Vocabulario.h"

#include <cmath>

namespace {

double Elemento(const Eigen::Ref<const Eigen::MatrixXd>& m, Eigen::Index linha, Eigen::Index coluna)
{
    // Only the upper bounds are checked; every caller here passes indices from loops starting at 0
    // or from fixed columns.
    return linha < m.rows() && coluna < m.cols() ? m(linha, coluna) : 0.0;
}

QString Utf8(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

} // namespace

void GraficosResultado::CalcularHistograma(int classes, std::vector<double>& limitesInferiores,
                                           std::vector<double>& contagens, std::vector<double>& frequencias,
                                           const Eigen::Ref<const Eigen::VectorXd>& amostra)
{
    kit::ClassesHistograma saida;
    // When the kit refuses the sample, the three outputs keep what they held.
    // MontarGraficoHistograma passes empty vectors, so it sees no classes.
    if (!kit::CalcularHistograma(classes, std::span<const double>(amostra.data(), std::size_t(amostra.size())), saida))
        return;
    limitesInferiores = std::move(saida.limitesInferiores);
    contagens = std::move(saida.contagens);
    frequencias = std::move(saida.frequencias);
}

void GraficosResultado::MontarGraficoEtapa(DescricaoGrafico& grafico, int etapa,
                                           const Eigen::Ref<const Eigen::MatrixXd>& serie)
{
    // etapa is zero-based: stage 0 is titled "Etapa 1".
    grafico.titulo = QStringLiteral("Etapa %1").arg(etapa + 1);
    const int mes = grafico.AdicionarSerie(QStringLiteral("% Mês"), SerieGrafico::Tipo::Coluna);
    const int acumulado = grafico.AdicionarSerie(QStringLiteral("Acumulado"), SerieGrafico::Tipo::Linha, true);
    // Both series are added before this check, so a one-column series still gives a chart with two
    // empty series.
    if (serie.cols() < 2) return;
    for (Eigen::Index i = 0; i < serie.rows(); ++i) {
        if (serie(i, 1) > 0)
            grafico.series[mes].pontos.append({double(i), std::round(serie(i, 1) * 100.0 * 100.0) / 100.0});
        if (serie(i, 0) > 0) grafico.series[acumulado].pontos.append({double(i), serie(i, 0) * 100.0});
    }
}

void GraficosResultado::MontarGraficosReceitasDespesas(DescricaoGrafico& grafico,
                                                       const Eigen::Ref<const Eigen::MatrixXd>& serie, int tipo,
                                                       const Eigen::Ref<const Eigen::MatrixXd>& fluxo,
                                                       const Eigen::Ref<const Eigen::VectorXd>& vpl)
{
    static const char* const kTitulos[] = {"Receitas Efetivas", "Despesas", "% de Receitas e Despesas Acumuladas",
                                           "Distribuição das Despesas - VPL"};
    // Outside kinds 1-4 the chart is not touched at all, not even its title.
    if (tipo < 1 || tipo > 4) return;
    grafico.titulo = QString::fromUtf8(kTitulos[tipo - 1]);

    if (tipo == 4) {
        const int s = grafico.AdicionarSerie(QStringLiteral("Distribuição Despesas"), SerieGrafico::Tipo::Pizza);
        grafico.rotulosDados = true;
        // One category and one slice per expense item. An item whose column lies beyond vpl gets a
        // slice of 0.
        for (int j = 0; j < vocabulario::kQtdItensDespesa; ++j) {
            const int coluna = vocabulario::ColunaItemDespesa(j);
            grafico.categorias << Utf8(vocabulario::texto(vocabulario::Tabela::NomesItemDespesa, j));
            grafico.series[s].pontos.append({double(j), coluna < vpl.size() ? vpl(coluna) : 0.0});
        }
        return;
    }

    const int receitas = grafico.AdicionarSerie(QStringLiteral("% Receitas"), SerieGrafico::Tipo::Linha);
    const int despesas = grafico.AdicionarSerie(QStringLiteral("% Despesas"), SerieGrafico::Tipo::Linha, true);
    // Kinds 1-3 test column tipo - 1 of serie (columns 0, 1, 2). A row adds points only when that
    // value is positive; a NaN also fails !(teste > 0) and is skipped.
    const Eigen::Index colunaTeste = tipo - 1;
    if (serie.cols() <= colunaTeste) return;
    for (Eigen::Index i = 0; i < serie.rows(); ++i) {
        const double teste = serie(i, colunaTeste);
        if (!(teste > 0)) continue;
        double despesa = 0.0;
        if (tipo == 1) {
            // Kind 1 pairs the test value with cash-flow column 2. Kind 3 takes serie column 3
            // through Elemento, so a three-column series pairs every point with 0.
            despesa = Elemento(fluxo, i, 2);
        } else if (tipo == 2) {
            // The fourteen outflows from the land payment to legalisation, brokerage and the regime's tax total.
            for (Eigen::Index c = 6; c <= 19; ++c) despesa += Elemento(fluxo, i, c);
            // Columns 3 and 24 are added to the fourteen outflows of columns 6-19.
            despesa += Elemento(fluxo, i, 3) + Elemento(fluxo, i, 24);
        } else {
            despesa = Elemento(serie, i, 3);
        }
        // Both series get a point at each kept row, so they always have the same length and the
        // same x positions.
        grafico.series[receitas].pontos.append({double(i), teste});
        grafico.series[despesas].pontos.append({double(i), despesa});
    }
}

void GraficosResultado::MontarGraficoHistograma(DescricaoGrafico& grafico,
                                                const Eigen::Ref<const Eigen::VectorXd>& amostra, const QString& titulo)
{
    std::vector<double> limites, contagens, frequencias;
    // With an empty or refused sample the vectors stay empty: the chart gets its title but no
    // labels and no points.
    CalcularHistograma(10, limites, contagens, frequencias, amostra);
    grafico.titulo = titulo;
    grafico.legenda = false;
    // Class i stands at position i + 1: the axis starts at the first class and names each by its centre.
    grafico.origemX = 1;
    if (!limites.empty())
        grafico.rotulosX = kit::RotulosClasses(limites, limites.size() > 1 ? limites[1] - limites[0] : 0.0);
    const int s = grafico.AdicionarSerie(QStringLiteral("Histograma"), SerieGrafico::Tipo::Coluna);
    for (std::size_t i = 0; i < frequencias.size(); ++i)
        if (frequencias[i] > 0) grafico.series[s].pontos.append({double(i + 1), frequencias[i]});
}
