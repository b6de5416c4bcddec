#pragma once

// Everything a calculation run reads from the model, read once (CModeloEmpImob::LerInstantaneo) into plain
// records, so that the involutive iteration and every Monte Carlo scenario work on memory and never on cells.
// Stage records hold the stored values: a scenario applies its samples to copies (AplicarMCVendas,
// AplicarMCCronograma in modelo/AmostrasMC.h; prices, CUB and outside-CUB items by the series builders).

#include "modelo/registros/BlocosCalculo.h"
#include "modelo/registros/TextoEmNumero.h"
#include "modelo/registros/p_Impostos.h"
#include "modelo/registros/p_TaxaDesconto.h"

#include <array>
#include <vector>

struct EtapaInstantaneo {
    p_VendasEtapa Vendas{};     // stored band (no Monte Carlo)
    int DistribuicaoVendas = 0; // (12s+3, 8): 0 "Linear", 1 "2 a 4 períodos"
    int PrecoVendas = 0;        // (12s+12, 8): price choice 0..3
    p_Recebimentos Recebimentos{};
    p_PermutaEtapa Permuta{};
    p_CronogramaEtapa Cronograma{}; // stored schedule (no Monte Carlo), kind counted from 1
    double ValorCUB = 0.0;          // money per m²
    p_FinanciamentoProducao FinanciamentoProducao{};
    std::vector<CProdutoRecord> Produtos; // texts only when read with comTextos
    std::vector<CItemCUBRecord> ItensCUB;
    std::vector<CItemForaCUBRecord> ItensForaCUB;
    std::vector<CInsumoRecord> Insumos;
    TotaisProdutosEtapa TotaisProdutos;   // at PrecoVendas
    TotaisOrcamentoEtapa TotaisOrcamento; // at ValorCUB
    TotaisInsumosEtapa TotaisInsumos;
    // The four lists' counts as the file holds them (products, CUB items, items outside the CUB, inputs): a count
    // out of range reads as an empty list above, and the checks before a calculation name it.
    std::array<int, 4> QtdListasArmazenadas{};
};

struct InstantaneoModelo {
    // Header (column 1).
    int QtdEtapas = 0; // 1..10
    int TipoEstudo = 0;
    int Tipologia = 0;
    double DataEstudo = 0.0;         // serial day
    double DataReferenciaObra = 0.0; // serial day

    std::vector<EtapaInstantaneo> Etapas; // one per stage

    p_OpcoesPermuta Permuta{};
    int RecebimentosConformeCronograma = 1;
    p_PrazosObra PrazosObra{};
    int PrazoPreObras = 0; // months
    p_Terreno Terreno{};
    double ValorInvolutivoTerreno = 0.0; // land value of acquisition mode 2 (LerValorInvolutivoTerreno)
    p_AquisicaoTerreno AquisicaoTerreno{};
    p_ParcelasTerreno ParcelasTerreno{};
    p_CondicoesAquisicaoTerreno CondicoesTerreno{};
    p_FinanciamentoTerreno FinanciamentoTerreno{};
    p_Despesas Despesas{};
    int CorretagemInclusa = 0;
    double TaxaCorretagemIncorporador = 0.0; // fraction of the VGV
    int QtdEmprestimos = 0;                  // 0..10
    int QtdEmprestimosArmazenada = 0;        // as the file holds it, for the checks before a calculation
    std::vector<p_Emprestimo> Emprestimos;   // one per loan
    std::vector<double> ObraSimilar;         // values of the "Obra Similar" list
    std::vector<double> CronogramaExistente; // values of the "Cronograma Existente" list
    p_Impostos Impostos;
    p_TaxaDesconto TaxaDesconto;
    // Every cell read above (and every development-data field) where a number belongs that holds a text, read as 0
    // above: the checks before a calculation refuse those the run reads.
    std::vector<TextoEmNumero> TextosEmNumeros;
};
