/*
 * Computes the annual discount rate of a method from the stored inputs of all methods. It also
 * lists, in dialog order, the real fields the dialog edits, each with its domain and caption. The
 * list is handed out through the CamposRegistro specialization. TaxaUtilizada is not const because
 * the CAPM branch writes the computed premium back into the record.
 */
#include "modelo/registros/p_TaxaDesconto.h"

#include "modelo/registros/LeituraCodigos.h"

double p_TaxaDesconto::TaxaUtilizada(int metodo)
{
    // -1, the default argument, selects the stored method.
    if (metodo == -1) metodo = Metodo;
    switch (metodo) {
    case 0: return TaxaJustificada;
    case 1: return TaxaArbitrada;
    // Compounds risk and remuneration: 0.05 and 0.10 give 1.05 × 1.10 − 1 = 0.155.
    case 2: return (1.0 + TmaRisco) * (1.0 + TmaRemuneracao) - 1.0;
    case 3: {
        // Written whatever the premium mode, so callers can show Rm − Rf even when the informed
        // premium is used.
        CapmPremioCalculado = CapmRetornoMercado - CapmLivreRisco;
        const double premio = NaoZero(CapmModoPremio) ? CapmPremioCalculado : CapmPremioInformado;
        // Nominal CAPM return deflated by inflation. For example, premium 0.06, beta 1, Rf 0.10,
        // country risk 0.03 and inflation 0.04 give 1.19 / 1.04 − 1 ≈ 0.1442.
        return (premio * CapmBeta + CapmLivreRisco + CapmRiscoPais + 1.0) / (1.0 + CapmInflacao) - 1.0;
    }
    // After-tax debt cost weighted by its share plus equity cost weighted by its share; the shares
    // are not normalised. For example, IR 0.34, Ki 0.10, Wi 0.4, Ke 0.15 and We 0.6 give 0.0264 +
    // 0.09 = 0.1164.
    case 4: return (1.0 - WaccAliquotaIR) * WaccCustoTerceiros * WaccPartTerceiros + WaccCustoProprio * WaccPartProprio;
    // TDAR and CAPM/TDAR return their stored rates; their other inputs are not used here.
    case 5: return TdarTaxa;
    case 6: return CapmTdarTaxa;
    case 7: return (1.0 + TdiTaxaCalculada) * (1.0 + TdiRiscosExogenos) - 1.0;
    default: return 0.0;
    }
}

namespace {

using T = p_TaxaDesconto;
constexpr auto R = CampoRegistroReal<T>;

// In the dialog's order; where two methods show the same caption the name says which.
constexpr CampoRegistro<T> kCampos[] = {
    R(&T::TaxaJustificada, kDominioTaxa, "Taxa Anual (Justificada)"),
    R(&T::TaxaArbitrada, kDominioTaxa, "Taxa Anual (Arbitrada)"),
    R(&T::TmaRemuneracao, kDominioTaxa, "Taxa Remuneração (TMA)"),
    R(&T::TmaRisco, kDominioTaxa, "Taxa Risco (TMA)"),
    R(&T::CapmLivreRisco, kDominioTaxa, "Taxa Livre de Risco (Rf)"),
    R(&T::CapmRetornoMercado, kDominioTaxa, "Retorno de Mercado (Rm)"),
    R(&T::CapmPremioInformado, kDominioTaxa, "Prêmio de Risco de Mercado (Rm-Rf)"),
    R(&T::CapmBeta, kDominioBeta, "Beta do Mercado"),
    R(&T::CapmRiscoPais, kDominioTaxa, "Risco País"),
    R(&T::CapmInflacao, kDominioTaxa, "Inflação - se os indices forem nominais"),
    R(&T::WaccCustoTerceiros, kDominioTaxa, "Custo de Capital de Terceiros"),
    R(&T::WaccCustoProprio, kDominioTaxa, "Custo de Capital Próprio"),
    R(&T::WaccPartTerceiros, kDominioParticipacao, "Participação de Capital de Terceiros"),
    R(&T::WaccPartProprio, kDominioParticipacao, "Participação de Capital Próprio"),
    R(&T::WaccAliquotaIR, kDominioParticipacao, "Alíquota IR"),
    R(&T::TdarLivreRisco, kDominioTaxa, "Taxa Livre de Risco (TDAR)"),
    R(&T::TdarRiscosExogenos, kDominioTaxa, "Riscos Exógenos (TDAR)"),
    R(&T::TdarValorEconomico, kDominioValorEconomico, "Valor Econômico (TDAR)"),
    R(&T::TdarDesvioPadrao, kDominioValor, "Desvio Padrâo (TDAR)"),
    R(&T::TdarQtdDesvios, kDominioCoeficiente, "Quantidade de Desvio Padrâo (TDAR)"),
    R(&T::TdarTaxa, kDominioTaxa, "Taxa calculada pelo TDAR"),
    R(&T::CapmTdarValorEconomico, kDominioValorEconomico, "Valor Econômico (CAPM / TDAR)"),
    R(&T::CapmTdarDesvioPadrao, kDominioValor, "Desvio Padrâo (CAPM / TDAR)"),
    R(&T::CapmTdarQtdDesvios, kDominioCoeficiente, "Quantidade de Desvio Padrâo (CAPM / TDAR)"),
    R(&T::CapmTdarTaxa, kDominioTaxa, "Taxa calculada pelo TDAR (CAPM / TDAR)"),
    R(&T::TdiLivreRisco, kDominioTaxa, "Taxa Livre de Risco (TDI)"),
    R(&T::TdiRiscosExogenos, kDominioTaxa, "Riscos Exógenos (TDI)"),
    R(&T::TdiTaxaCalculada, kDominioTaxa, "Taxa Calculada (TDI)"),
    R(&T::MtirReinvestimento, kDominioTaxa, "MTIR - Reinvestimento"),
    R(&T::MtirFinanciamento, kDominioTaxa, "MTIR - Financiamento"),
};

} // namespace

// The span views a static array, so it stays valid for the whole program. It holds 30 of the 35
// fields, leaving out the method, the premium mode, the computed premium and the two reserved
// rows.
template <>
std::span<const CampoRegistro<p_TaxaDesconto>> CamposRegistro<p_TaxaDesconto>()
{
    return kCampos;
}
