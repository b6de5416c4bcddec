#pragma once

// Sale fixtures shared by the receivables tests and the series benchmarks: a stage's payment terms and rows of
// monthly sales, as the receivables kernels take them.

#include "modelo/registros/BlocosVendas.h"

#include <Eigen/Core>

#include <vector>

namespace fixtures {

// "Parcelado" with the usual half-yearly and yearly periods (6 and 12 months) and nothing to pay yet: each case sets
// its own shares and counts.
inline p_Recebimentos TermosBase()
{
    p_Recebimentos r{};
    r.ModoRecebimento = 1;
    r.PeriodoSemestral = 6;
    r.PeriodoAnual = 12;
    return r;
}

// Long terms, every condition corrected: 10 % down over 2 months, 20 % in 60 monthly instalments, 10 % in 6
// half-yearly ones and 60 % financed over 240 months; 0.6 % a month until the keys and 0.9 % after them.
inline p_Recebimentos TermosLongos()
{
    using C = CondicaoRecebimento;
    p_Recebimentos r = TermosBase();
    r.PercentualCondicao[C::AVista] = 0.1;
    r.MesesAVista = 2;
    r.PercentualCondicao[C::Mensais] = 0.2;
    r.ParcelasMensais = 60;
    r.PercentualCondicao[C::Semestrais] = 0.1;
    r.ParcelasSemestrais = 6;
    r.PercentualCondicao[C::Financiamento] = 0.6;
    r.ParcelasFinanciamento = 240;
    for (int c = 0; c < C::Quantidade; ++c) r.JurosCondicao[c] = 1;
    r.TaxaMensalAteChaves = 0.006;
    r.TaxaMensalAposChaves = 0.009;
    return r;
}

// The 1 x n sales row of the given months.
inline Eigen::MatrixXd LinhaVendas(const std::vector<double>& v)
{
    Eigen::MatrixXd m(1, static_cast<Eigen::Index>(v.size()));
    for (std::size_t j = 0; j < v.size(); ++j) m(0, static_cast<Eigen::Index>(j)) = v[j];
    return m;
}

// `meses` months of sales of uneven value, every ninth month (from the fifth) without any.
inline std::vector<double> VendasIrregulares(int meses)
{
    std::vector<double> vendas(static_cast<std::size_t>(meses), 0.0);
    for (std::size_t j = 0; j < vendas.size(); ++j)
        vendas[j] = j % 9 == 4 ? 0.0 : 10000.0 + 997.0 * static_cast<double>((j * 37) % 23);
    return vendas;
}

} // namespace fixtures
