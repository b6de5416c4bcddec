#include "modelo/registros/p_TaxaDesconto.h"

double p_TaxaDesconto::TaxaUtilizada(int metodo)
{
    if (metodo == -1) metodo = Metodo;
    switch (metodo) {
    case 0: return TaxaJustificada;
    case 1: return TaxaArbitrada;
    case 2: return (1.0 + TmaRisco) * (1.0 + TmaRemuneracao) - 1.0;
    case 3: {
        CapmPremioCalculado = CapmRetornoMercado - CapmLivreRisco;
        const double premio = CapmModoPremio != 0 ? CapmPremioCalculado : CapmPremioInformado;
        return (premio * CapmBeta + CapmLivreRisco + CapmRiscoPais + 1.0) / (1.0 + CapmInflacao) - 1.0;
    }
    case 4: return (1.0 - WaccAliquotaIR) * WaccCustoTerceiros * WaccPartTerceiros + WaccCustoProprio * WaccPartProprio;
    case 5: return TdarTaxa;
    case 6: return CapmTdarTaxa;
    case 7: return (1.0 + TdiTaxaCalculada) * (1.0 + TdiRiscosExogenos) - 1.0;
    default: return 0.0;
    }
}
