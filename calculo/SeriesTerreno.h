#pragma once

// Kernels of the land side: the land value by acquisition mode and the four monthly land-cost columns (land
// payment; IPTU and FORO; ITBI/ITIV, Laudêmio and the other acquisition costs; onerous grant).

#include "modelo/registros/BlocosTerreno.h"
#include "modelo/registros/p_Impostos.h"

#include <Eigen/Core>

// Columns of the land cost matrix (months x 4).
struct ColunaTerreno {
    static constexpr int Pagamento = 0;
    static constexpr int IptuForo = 1;
    static constexpr int Aquisicao = 2; // ITBI/ITIV, Laudêmio, notary and the other acquisition costs
    static constexpr int Outorga = 3;
    static constexpr int Quantidade = 4;
};

// Parameters of the land cost table. The four money values of the fees are the run's (Taxas.*Execucao).
struct p_TabelaTerreno {
    int TipoEstudo = 0;         // 1 involutive (the land is paid in month 0), 2 and 3 feasibility
    double DataEstudo = 0.0;    // serial day of the study date
    double ValorTerreno = 0.0;  // L
    double ParteDinheiro = 0.0; // M: the part of the land paid in money
    double ValorVenal = 0.0;
    p_CondicoesAquisicaoTerreno Condicoes{};
    p_ParcelasTerreno Parcelas{};
    p_TaxasTerreno Taxas{};
};

// Land value by the land record's acquisition mode: 0 the chosen appraisal unit price (0..3) x area, 1 the VGV
// share x `vgvTotal`, 2 `valorInvolutivo` (the stored involutive appraisal), any other mode (or choice) 0.
double CalcValorTerreno(const p_Terreno& terreno, double vgvTotal, double valorInvolutivo);

// The four fee money values of the run (IPTU, FORO, ITBI/ITIV, Laudêmio) by the land-fee rule with the valor venal
// and the market value L; a mode outside 0..2 gives 0. Written into the block's *Execucao fields.
void CalcValoresTaxasTerreno(p_TaxasTerreno& taxas, double valorVenal, double valorMercado);

// The land cost matrix: months x 4. `obrasEtapas` has one row per stage: works cost, last works month. Another
// shape than n x 2 (n >= 1) gives the 1 x 4 zero matrix. A payment term of 0 or 1 pays the money part whole in the
// first payment month. IPTU and FORO windows run past December (at most 12 payments a year, each a share of the
// annual value).
Eigen::MatrixXd CalcTabelaTerreno(p_TabelaTerreno bloco, const Eigen::Ref<const Eigen::MatrixXd>& obrasEtapas);
