#pragma once

#include "modelo/registros/CamposRegistro.h"

// The discount-rate settings of a study: the chosen method and the inputs of all eight methods at once, so that
// switching the method never loses another method's inputs. Field k lives in "MVL_DATA" cell (k, 2); rows 1 and
// 10 are integers, every other row a double. Rates and shares are annual fractions.
struct p_TaxaDesconto {
    int Metodo = 0; // 0 Justificada, 1 Arbitrada, 2 TMA, 3 CAPM, 4 CAPM/WACC, 5 TDAR, 6 CAPM/TDAR, 7 TDI
    double TaxaJustificada = 0;
    double TaxaArbitrada = 0;
    double TmaRemuneracao = 0;
    double TmaRisco = 0;
    double CapmLivreRisco = 0;      // Rf
    double CapmRetornoMercado = 0;  // Rm
    double CapmPremioInformado = 0; // used when CapmModoPremio is 0
    double CapmPremioCalculado = 0; // Rm - Rf, written by TaxaUtilizada
    int CapmModoPremio = 0;         // 0 "Informado", any other "Calculado"
    double CapmBeta = 0;
    double CapmRiscoPais = 0;
    double CapmInflacao = 0;
    double WaccCustoTerceiros = 0; // Ki
    double WaccCustoProprio = 0;   // Ke
    double WaccPartTerceiros = 0;  // Wi
    double WaccPartProprio = 0;    // We
    double WaccAliquotaIR = 0;
    double TdarLivreRisco = 0;
    double TdarRiscosExogenos = 0;
    double TdarValorEconomico = 0;
    double TdarDesvioPadrao = 0;
    double TdarQtdDesvios = 0;
    double TdarTaxa = 0;
    double CapmTdarReservado1 = 0; // kept only so that the rows after it stay in place
    double CapmTdarReservado2 = 0;
    double CapmTdarValorEconomico = 0;
    double CapmTdarDesvioPadrao = 0;
    double CapmTdarQtdDesvios = 0;
    double CapmTdarTaxa = 0;
    double TdiLivreRisco = 0;
    double TdiRiscosExogenos = 0;
    double TdiTaxaCalculada = 0;
    double MtirReinvestimento = 0;
    double MtirFinanciamento = 0;

    // Annual rate of the method (-1: the stored method); 0.0 for an unknown method. Method 3 records Rm - Rf in
    // CapmPremioCalculado whatever the premium mode.
    double TaxaUtilizada(int metodo = -1);

    bool operator==(const p_TaxaDesconto&) const = default;
};

inline constexpr int kQtdCamposTaxaDesconto = 35;

// The inputs the discount-rate dialog edits, with their kinds: the dialog and the check before a calculation read
// them here. The two reserved rows and the computed premium are the program's, not the user's.
template <>
std::span<const CampoRegistro<p_TaxaDesconto>> CamposRegistro<p_TaxaDesconto>();
