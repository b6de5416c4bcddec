/*
 * Computes a stage's sales figures: weighted VGV totals of a products matrix, the spread of the
 * stage's VGV over its sales months, and the land and cost swap columns. The 5 x 1 column of
 * CalcTotaisPonderados is the vgvEtapa that the swap kernels use to turn a swapped value into
 * units and area. Both CalcDistribuicaoPorFases overloads clamp months with Limitadas, check the
 * kind and term, then fill rows through Distribuir.
 */
#include "calculo/SeriesVendas.h"

#include "calculo/LimitesMeses.h"

#include <algorithm>

Eigen::MatrixXd CalcTotaisPonderados(int escolhaPreco, const Eigen::Ref<const Eigen::MatrixXd>& produtos)
{
    Eigen::MatrixXd t = Eigen::MatrixXd::Zero(LinhaVgv::Quantidade, 1);
    if (produtos.cols() != ColunaProduto::Colunas || produtos.rows() < 1) return t;
    // Choice 1..4 picks price column 2..5, and anything else the first. VGV sums units x area x
    // price per m², so 10 units of 50 m² at 4000 give 2,000,000.
    const int precoCol = ColunaProduto::PrecoMinimo + ((escolhaPreco >= 1 && escolhaPreco <= 4) ? escolhaPreco - 1 : 0);
    const auto q = produtos.col(ColunaProduto::Quantidade).array();
    const auto a = produtos.col(ColunaProduto::Area).array();
    const double vgv = (q * a * produtos.col(precoCol).array()).sum();
    const double unidades = q.sum();
    const double area = (q * a).sum();
    t(LinhaVgv::Vgv, 0) = vgv;
    t(LinhaVgv::Unidades, 0) = unidades;
    t(LinhaVgv::Area, 0) = area;
    t(LinhaVgv::VgvPorArea, 0) = area > 0.0 ? vgv / area : 0.0;
    t(LinhaVgv::VgvPorUnidade, 0) = unidades > 0.0 ? vgv / unidades : 0.0;
    return t;
}

namespace {

p_VendasEtapa Limitadas(p_VendasEtapa v)
{
    for (int* meses : {&v.Inicio, &v.Prazo, &v.PrazoPeriodo1, &v.PrazoPeriodo2, &v.PrazoPeriodo3, &v.PrazoPeriodo4})
        *meses = LimitarMeses(*meses);
    return v;
}

bool DistribuicaoValida(int tipo, const p_VendasEtapa& v)
{
    return (tipo == 1 || tipo == 2) && v.Inicio + v.Prazo >= 1;
}

// The spread of a valid kind and term into the first rows of `d` (zero before the start and after the term).
void Distribuir(int tipo, double vgvEtapa, const p_VendasEtapa& v, Eigen::Ref<Eigen::MatrixXd> d)
{
    const Eigen::Index n = d.rows();
    // Rows run from the start to start + term, cut to the destination's height; the rest are
    // zeroed.
    const int linhas = static_cast<int>(std::min<Eigen::Index>(v.Inicio + v.Prazo, n));
    const int inicio = std::clamp(v.Inicio, 0, linhas);
    d.topRows(inicio).setZero();
    d.bottomRows(n - linhas).setZero();
    // Period ends are absolute rows: a start of 2 with periods of 3, 4 and 5 months gives rows
    // 2..4, 5..8 and 9..13, and period 4 takes every later row.
    const int fim1 = v.Inicio + v.PrazoPeriodo1 - 1;
    const int fim2 = fim1 + v.PrazoPeriodo2;
    const int fim3 = fim2 + v.PrazoPeriodo3;
    const auto porMes = [](double percentual, int meses) { return meses != 0 ? percentual / meses : 0.0; };
    // the monthly share of each period, divided once
    const double uniforme = porMes(1.0, v.Prazo);
    const double periodo[4] = {
        porMes(v.PercentualPeriodo1, v.PrazoPeriodo1), porMes(v.PercentualPeriodo2, v.PrazoPeriodo2),
        porMes(v.PercentualPeriodo3, v.PrazoPeriodo3), porMes(v.PercentualPeriodo4, v.PrazoPeriodo4)};
    double acumulado = 0.0; // the row before's (zero before the start)
    for (int i = inicio; i < linhas; ++i) {
        double p;
        if (tipo == 1)
            p = uniforme;
        else if (i <= fim1)
            p = periodo[0];
        else if (i <= fim2)
            p = periodo[1];
        else if (i <= fim3)
            p = periodo[2];
        else
            p = periodo[3];
        // The cumulative column adds each month's share to the row before's, capped at 100.
        acumulado = i == 0 ? p : std::min(100.0, acumulado + p);
        d(i, ColunaSerieEtapa::Percentual) = p;
        d(i, ColunaSerieEtapa::Valor) = p * vgvEtapa;
        d(i, ColunaSerieEtapa::Acumulado) = acumulado;
    }
}

} // namespace

Eigen::MatrixXd CalcDistribuicaoPorFases(int tipo, double vgvEtapa, p_VendasEtapa vendas)
{
    const p_VendasEtapa v = Limitadas(vendas);
    if (!DistribuicaoValida(tipo, v)) return Eigen::MatrixXd::Zero(1, 1);
    Eigen::MatrixXd d(v.Inicio + v.Prazo, ColunaSerieEtapa::PorEtapa);
    Distribuir(tipo, vgvEtapa, v, d);
    return d;
}

bool CalcDistribuicaoPorFases(int tipo, double vgvEtapa, p_VendasEtapa vendas, Eigen::Ref<Eigen::MatrixXd> destino)
{
    const p_VendasEtapa v = Limitadas(vendas);
    // A destination without exactly three columns is refused like a bad kind, with every row
    // zeroed.
    if (!DistribuicaoValida(tipo, v) || destino.cols() != ColunaSerieEtapa::PorEtapa) {
        destino.setZero();
        return false;
    }
    Distribuir(tipo, vgvEtapa, v, destino);
    return true;
}

Eigen::MatrixXd CalcPermutaTerreno(p_EntradaPermutaTerreno e, const Eigen::Ref<const Eigen::MatrixXd>& vgvEtapa)
{
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(4, 1);
    if (vgvEtapa.rows() != LinhaVgv::Quantidade || vgvEtapa.cols() != 1) return r;
    // Study types 0 and 1, a zero total swap share or no swap kind give four zeros.
    if (e.TipoEstudo == 0 || e.TipoEstudo == 1 || e.PercPermutaTotal == 0.0 || e.TipoPermuta == TipoPermuta::SemPermuta)
        return r;
    const int g = e.TipoPermuta;
    double b;
    // Unit swaps copy value, units and area. Area swaps take the stage share of the swapped land
    // value, times the feasibility index except at sales price, with units and area pro rata to
    // VGV. For example, 200000 of a 2,000,000 VGV with 40 units gives 4 units.
    if (g == TipoPermuta::UnidadesPrecoVenda || g == TipoPermuta::UnidadesCusto) {
        b = e.ValorUnidades;
        r(LinhaPermuta::Unidades, 0) = e.QtdUnidades;
        r(LinhaPermuta::Area, 0) = e.AreaUnidades;
    } else {
        b = e.PercPermutaEtapa * e.ValorTerrenoPermutado;
        if (g != TipoPermuta::AreaPrecoVenda) b *= e.IndiceViabilidade;
        const double vgv = vgvEtapa(LinhaVgv::Vgv, 0);
        if (vgv != 0.0) {
            r(LinhaPermuta::Unidades, 0) = b / vgv * vgvEtapa(LinhaVgv::Unidades, 0);
            r(LinhaPermuta::Area, 0) = b / vgv * vgvEtapa(LinhaVgv::Area, 0);
        }
    }
    r(LinhaPermuta::Vgv, 0) = b;
    // At sales price the money value is the swapped VGV; otherwise it is that VGV over the index,
    // or 0 for a zero index.
    if (g == TipoPermuta::AreaPrecoVenda || g == TipoPermuta::UnidadesPrecoVenda)
        r(LinhaPermuta::Valor, 0) = b;
    else
        r(LinhaPermuta::Valor, 0) = e.IndiceViabilidade != 0.0 ? b / e.IndiceViabilidade : 0.0;
    return r;
}

Eigen::MatrixXd CalcPermutaCustos(p_EntradaPermutaCustos e, const Eigen::Ref<const Eigen::MatrixXd>& vgvEtapa)
{
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(5, 1);
    if (e.TipoEstudo == 0) return r;
    const int g = e.TipoPermuta;
    double h = 0.0;
    // Only with the flag at 1, a swap kind set and a study type other than 1 and 3 does h leave 0;
    // otherwise every row stays 0.
    if (e.PermutaAtiva == 1 && g != TipoPermuta::SemPermuta && e.TipoEstudo != 1 && e.TipoEstudo != 3) {
        const bool unidades = g == TipoPermuta::UnidadesPrecoVenda || g == TipoPermuta::UnidadesCusto;
        h = unidades ? e.ValorUnidades : e.ValorPermutado;
        if (g != TipoPermuta::AreaPrecoVenda && !unidades) h *= e.IndiceViabilidade;
        r(LinhaPermuta::Vgv, 0) = h;
        if (unidades) {
            r(LinhaPermuta::Unidades, 0) = e.QtdUnidades;
            r(LinhaPermuta::Area, 0) = e.AreaUnidades;
        } else if (vgvEtapa.rows() == LinhaVgv::Quantidade && vgvEtapa.cols() == 1 &&
                   vgvEtapa(LinhaVgv::Vgv, 0) != 0.0) {
            const double vgv = vgvEtapa(LinhaVgv::Vgv, 0);
            r(LinhaPermuta::Unidades, 0) = h / vgv * vgvEtapa(LinhaVgv::Unidades, 0);
            r(LinhaPermuta::Area, 0) = h / vgv * vgvEtapa(LinhaVgv::Area, 0);
        }
    }
    double valor;
    if (g == TipoPermuta::AreaPrecoVenda || g == TipoPermuta::UnidadesPrecoVenda)
        valor = h;
    else
        valor = e.IndiceViabilidade != 0.0 ? h / e.IndiceViabilidade : 0.0;
    r(LinhaPermuta::Valor, 0) = valor;
    // A money value of 150000 on works costing 3,000,000 gives 0.05.
    r(LinhaPermuta::Percentual, 0) = e.CustoObraEtapa != 0.0 ? valor / e.CustoObraEtapa : 0.0;
    return r;
}
