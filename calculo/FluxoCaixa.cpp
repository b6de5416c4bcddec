#include "calculo/FluxoCaixa.h"

#include "calculo/SeriesDespesas.h"
#include "calculo/SeriesTerreno.h"
#include "calculo/Tributos.h"
#include "modelo/registros/Saturacao.h"

#include <algorithm>
#include <cmath>

using Eigen::Index;
using Eigen::MatrixXd;

namespace {

// Column j of a series into column c of the matrix over the series' own rows, zero below them; a missing column is
// all zero.
void CopiarColuna(MatrixXd& fluxo, int c, const MatrixXd& serie, int j)
{
    auto destino = fluxo.col(c);
    if (j >= serie.cols()) {
        destino.setZero();
        return;
    }
    const Index linhas = std::min(serie.rows(), fluxo.rows());
    destino.head(linhas) = serie.col(j).head(linhas);
    destino.tail(fluxo.rows() - linhas).setZero();
}

// Sum over the stages of column 3s + 2 (the money of the month) of a three-column-per-stage series, or the sum the
// caller keeps for it.
void SomarValoresEtapas(MatrixXd& fluxo, int c, const MatrixXd& serie, const Eigen::VectorXd& soma, int qtdEtapas)
{
    auto destino = fluxo.col(c);
    const Index linhas = std::min(serie.rows(), fluxo.rows());
    if (soma.size() == serie.rows()) {
        destino.head(linhas) = soma.head(linhas);
        destino.tail(fluxo.rows() - linhas).setZero();
        return;
    }
    destino.setZero();
    for (int s = 0; s < qtdEtapas; ++s) {
        const Index j = 3 * s + 2;
        if (j >= serie.cols()) break;
        destino.head(linhas) += serie.col(j).head(linhas);
    }
}

} // namespace

void SomaValoresEtapas(const MatrixXd& serie, int qtdEtapas, Eigen::VectorXd& soma)
{
    soma.setZero(serie.rows());
    for (int s = 0; s < qtdEtapas; ++s) {
        const Index j = 3 * s + 2;
        if (j >= serie.cols()) break;
        soma += serie.col(j);
    }
}

Index LinhasFluxoCaixa(const SeriesFluxoCaixa& s)
{
    return std::max({s.terreno.rows(), s.despesas.rows(), s.recebimentos.rows(), s.cronograma.rows()}) +
           MesesAposSeries;
}

double MontarFluxoCaixa(const SeriesFluxoCaixa& series, const ParametrosFluxoCaixa& p, MatrixXd& fluxo)
{
    // Every column below is written whole, so the matrix a run keeps is reused as it is: no allocation, no zeroing.
    const Index n = LinhasFluxoCaixa(series);
    if (fluxo.rows() != n || fluxo.cols() != QtdColunasFluxoCaixa) fluxo.resize(n, QtdColunasFluxoCaixa);

    // revenue
    SomarValoresEtapas(fluxo, FcReceitaVendas, series.recebimentos, series.somaRecebimentos, p.qtdEtapas);
    CopiarColuna(fluxo, FcInadimplencia, series.despesas, ColunaDespesa::Inadimplencia);
    fluxo.col(FcReceitaEfetiva) = fluxo.col(FcReceitaVendas) - fluxo.col(FcInadimplencia);
    CopiarColuna(fluxo, FcCorretagem, series.despesas, ColunaDespesa::Corretagem);

    const p_Impostos& imp = p.impostos;
    const int seletor = CodigoContadoDeUm(imp.Regime);
    const double vgvLiquido = p.vgvTotal - p.vgvPermutado;
    CalcPisCofins(seletor, imp.ReceitaLucroRealObrigatorio, imp.Cofins, imp.CofinsParRet, imp.Pis, imp.PisParRet,
                  fluxo.col(FcReceitaEfetiva), p.vgvTotal, vgvLiquido, fluxo.col(FcPisCofins));
    fluxo.col(FcReceitaLiquida) = fluxo.col(FcReceitaEfetiva) - fluxo.col(FcCorretagem) - fluxo.col(FcPisCofins);

    // costs
    CopiarColuna(fluxo, FcPagamentoTerreno, series.terreno, ColunaTerreno::Pagamento);
    CopiarColuna(fluxo, FcIptuForo, series.terreno, ColunaTerreno::IptuForo);
    CopiarColuna(fluxo, FcItbiLaudemio, series.terreno, ColunaTerreno::Aquisicao);
    CopiarColuna(fluxo, FcOutorgaOnerosa, series.terreno, ColunaTerreno::Outorga);
    CopiarColuna(fluxo, FcProjetos, series.despesas, ColunaDespesa::Projetos);
    SomarValoresEtapas(fluxo, FcObras, series.cronograma, series.somaCronograma, p.qtdEtapas);
    CopiarColuna(fluxo, FcIssqn, series.despesas, ColunaDespesa::Issqn);
    CopiarColuna(fluxo, FcEstande, series.despesas, ColunaDespesa::Estande);
    CopiarColuna(fluxo, FcAdministrativas, series.despesas, ColunaDespesa::Administracao);
    CopiarColuna(fluxo, FcSeguros, series.despesas, ColunaDespesa::Seguros);
    CopiarColuna(fluxo, FcPpm, series.despesas, ColunaDespesa::Marketing);
    CopiarColuna(fluxo, FcIptuNaoVendidas, series.despesas, ColunaDespesa::IptuForoEstoque);
    CopiarColuna(fluxo, FcCondominioNaoVendidas, series.despesas, ColunaDespesa::CondominioEstoque);
    CopiarColuna(fluxo, FcLegalizacao, series.despesas, ColunaDespesa::Legalizacao);
    const int qtdCustos = FcLegalizacao - FcPagamentoTerreno + 1;
    fluxo.col(FcEbitda) = fluxo.col(FcReceitaLiquida) - fluxo.middleCols(FcPagamentoTerreno, qtdCustos).rowwise().sum();

    // IRPJ/CSLL of the three regimes
    ParametrosIrpjCsll irpj;
    irpj.aliquotaIr = imp.IrLucroReal;
    irpj.aliquotaIrAdicional = imp.IrAdicional;
    irpj.aliquotaCsll = imp.CsllLucroReal;
    irpj.limiteIrAdicional = imp.LimiteAdicionalIr;
    irpj.compensacaoPrejuizo = imp.PrejuizosCompensar;
    irpj.indiceCorrecao = imp.IndiceCorrecao;
    irpj.receitaLucroRealObrigatorio = imp.ReceitaLucroRealObrigatorio;
    irpj.presuncaoIr = imp.IrLucroPresumido;
    irpj.presuncaoCsll = imp.CsllLucroPresumido;
    const double dataTributos = std::trunc(p.dataEstudo);
    // EBITDA has already paid the land: the result before land goes in with the land as its cost, so that the
    // land is deducted from the taxable base once. It waits in the operating cash flow's column, written last.
    fluxo.col(FcFcoSemTerreno) = fluxo.col(FcEbitda) + fluxo.col(FcPagamentoTerreno);
    CalcIrpjCsllLucroReal(dataTributos, irpj, fluxo.col(FcFcoSemTerreno), fluxo.col(FcPagamentoTerreno),
                          fluxo.col(FcLucroReal));
    CalcIrpjCsllLucroPresumido(dataTributos, irpj, p.vgvTotal, vgvLiquido, fluxo.col(FcReceitaEfetiva),
                               fluxo.col(FcLucroPresumido));
    CalcTributosRet(fluxo.col(FcReceitaEfetiva), p.vgvTotal, vgvLiquido, imp.RetIrpj, imp.RetCsll, imp.RetPis,
                    imp.RetCofins, fluxo.col(FcRet));
    CalcTributosRegime(p.taxaMensal, seletor, imp.ReceitaLucroRealObrigatorio, fluxo.col(FcReceitaEfetiva),
                       fluxo.col(FcPisCofins), fluxo.col(FcLucroReal), fluxo.col(FcLucroPresumido), fluxo.col(FcRet),
                       fluxo.col(FcTotalTributos));

    // operating cash flow: the regime total already holds the PIS/COFINS that EBITDA deducted
    fluxo.col(FcFcoSemTerreno) =
        fluxo.col(FcEbitda) - fluxo.col(FcTotalTributos) + fluxo.col(FcPagamentoTerreno) + fluxo.col(FcPisCofins);
    fluxo.col(FcFcoComTerreno) = fluxo.col(FcFcoSemTerreno) - fluxo.col(FcPagamentoTerreno);
    return ValorPresenteMensal(fluxo.col(FcFcoComTerreno), p.taxaMensal);
}
