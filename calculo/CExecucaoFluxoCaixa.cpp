/*
 * Runs the cash flow of one scenario at a trial land value and keeps every series that value
 * cannot reach. Executar rebuilds the receipts and works only when the swap matrix, the netting
 * flag or the scenario changes. It rebuilds the land series on every call, which writes the fee
 * money values into the run's own tax copy, and it rebuilds the expenses only when their key or
 * that FORO value moved. It then hands it all to MontarFluxoCaixa, and GravarResultados writes the
 * last run back.
 */
#include "calculo/CExecucaoFluxoCaixa.h"

#include "calculo/FuncoesFinanceiras.h"
#include "calculo/SeriesVendas.h"

#include <algorithm>

using Eigen::MatrixXd;

// Each swap kind's row is shifted by LinhaPermuta::Vgv. A row past the matrix's end, or a stage
// past its columns, adds nothing, so a smaller matrix gives a partial sum instead of an
// out-of-range read.
double VgvPermutado(int tipoEstudo, int qtdEtapas, const MatrixXd* permutas)
{
    if ((tipoEstudo != 2 && tipoEstudo != 3) || permutas == nullptr) return 0.0;
    double soma = 0.0;
    const int etapas = std::min<int>(qtdEtapas, static_cast<int>(permutas->cols()));
    for (int s = 0; s < etapas; ++s)
        for (int linha : {LinhaPermuta::Terreno, LinhaPermuta::Orcamento, LinhaPermuta::Insumos})
            if (linha + LinhaPermuta::Vgv < permutas->rows()) soma += (*permutas)(linha + LinhaPermuta::Vgv, s);
    return soma;
}

CExecucaoFluxoCaixa::CExecucaoFluxoCaixa(IFontesFluxoCaixa& fontes, ContextoFluxoCaixa contexto)
    : m_Fontes(fontes), m_Contexto(std::move(contexto))
{
    if (m_Contexto.impostos) m_Impostos = *m_Contexto.impostos;
}

// Without Esquecer the source could still hand back the sales or schedule it kept, even with both
// keys cleared here.
void CExecucaoFluxoCaixa::Invalidar()
{
    m_ChaveVendasObras.valida = false;
    m_ChaveDespesas.valida = false;
    m_Fontes.Esquecer();
}

std::optional<double> CExecucaoFluxoCaixa::Executar(double valorTerreno, const p_Viabilidade* viab,
                                                    const MatrixXd* permutas, int modo, int cenario, double taxaAnual)
{
    // Without the tax record every tax would silently be zero: no run, and the caller stops.
    if (!m_Contexto.impostos) return std::nullopt;

    // Receipts and works depend on swaps, netting and scenario but not on the trial land value, so
    // an involutive iteration builds them once per key.
    if (!m_ChaveVendasObras.Igual(permutas, modo, cenario)) {
        m_Fontes.SeriesVendasObras(permutas, modo, cenario, m_Series.recebimentos, m_Series.cronograma, m_VgvTotal);
        // every trial of the scenario sums the stages' receipts and works the same way: once here
        SomaValoresEtapas(m_Series.recebimentos, m_Contexto.qtdEtapas, m_Series.somaRecebimentos);
        SomaValoresEtapas(m_Series.cronograma, m_Contexto.qtdEtapas, m_Series.somaCronograma);
        m_ChaveVendasObras.Definir(permutas, modo, cenario);
        ++m_nConstrucoesVendasObras;
    }
    m_Series.terreno = m_Fontes.SerieTerreno(valorTerreno, viab, cenario, m_Impostos);
    // The expenses see the land only through the FORO money value of the unsold units.
    if (!m_ChaveDespesas.Igual(permutas, modo, cenario) || m_ForoDespesas != m_Impostos.ForoCalculado) {
        m_Series.despesas = m_Fontes.SerieDespesas(permutas, modo, cenario, m_Impostos);
        m_ChaveDespesas.Definir(permutas, modo, cenario);
        m_ForoDespesas = m_Impostos.ForoCalculado;
        ++m_nConstrucoesDespesas;
    }

    ParametrosFluxoCaixa p;
    p.qtdEtapas = m_Contexto.qtdEtapas;
    p.impostos = m_Impostos;
    p.vgvTotal = m_VgvTotal;
    // Kept in a member because GravarResultados reads it after the run.
    m_VgvPermutado = ::VgvPermutado(m_Contexto.tipoEstudo, m_Contexto.qtdEtapas, permutas);
    p.vgvPermutado = m_VgvPermutado;
    p.dataEstudo = m_Contexto.dataEstudo;
    m_TaxaMensal = TaxaMensalDeAnual(taxaAnual);
    p.taxaMensal = m_TaxaMensal;
    m_Vpl = MontarFluxoCaixa(m_Series, p, m_Fluxo);
    return m_Vpl;
}

void CExecucaoFluxoCaixa::GravarResultados(ResultadosModelo& r, p_Impostos& impostos) const
{
    m_Fontes.GravarTotais(r, impostos);
    r.FluxoCaixa = m_Fluxo;
    // For example, a total VGV of 1000 with 150 handed over in swaps stores 850 here.
    r.Viabilidade.VGVLiquidoPermutas = m_VgvTotal - m_VgvPermutado;
    r.Viabilidade.VGVTotal = m_VgvPermutado;
    // Involutive studies store the NPV in both records; other kinds only get the monthly rate
    // here.
    if (m_Contexto.tipoEstudo == 1) {
        r.Involutivo.VPL = m_Vpl;
        r.Involutivo.TaxaMensal = m_TaxaMensal;
        r.Viabilidade.VPL = m_Vpl;
    } else {
        r.Viabilidade.TaxaMensal = m_TaxaMensal;
    }
}
