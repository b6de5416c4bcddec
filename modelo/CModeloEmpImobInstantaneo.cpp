// The read-once snapshot of everything a calculation run needs.

#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/InstantaneoModelo.h"

int CModeloEmpImob::LerInstantaneo(InstantaneoModelo& saida, bool comTextos)
{
    Dados();
    // A header that cannot be read stops the snapshot here, before anything is built, and the
    // caller's saida is left as it was.
    if (!LerCabecalho()) return 0;
    const int etapas = QtdEtapas();
    if (etapas <= 0) return 0;

    // The snapshot is built in a local and moved into saida only at the end, so every early return
    // leaves the caller's previous snapshot untouched.
    InstantaneoModelo novo;
    novo.QtdEtapas = etapas;
    novo.TipoEstudo = m_Propriedades.TipoEstudo;
    novo.Tipologia = m_Propriedades.Tipologia;
    novo.DataEstudo = m_Propriedades.DataEstudo;
    novo.DataReferenciaObra = m_Propriedades.DataReferenciaObra;

    novo.Etapas.resize(static_cast<std::size_t>(etapas));
    // One collector gathers, from every reader below, the number cells that turned out to hold
    // text, in the order those readers run.
    std::vector<TextoEmNumero>& textos = novo.TextosEmNumeros;
    for (int s = 0; s < etapas; ++s) {
        EtapaInstantaneo& etapa = novo.Etapas[static_cast<std::size_t>(s)];
        LerVendasEtapa(s, &etapa.Vendas);
        etapa.DistribuicaoVendas = TipoDistribuicaoVendas(s);
        etapa.PrecoVendas = PrecoVendaEtapa(s);
        LerRecebimentosEtapa(s, &etapa.Recebimentos);
        LerListaPermuta(s, &etapa.Permuta);
        LerCronogramaEtapa(s, &etapa.Cronograma);
        etapa.ValorCUB = ValorCUBEtapa(s, &textos);
        LerFinanciamentoProducao(&etapa.FinanciamentoProducao, s);
        etapa.Produtos = LerProdutosEtapa(s, comTextos, &textos);
        etapa.ItensCUB = LerItensCUBEtapa(s, comTextos, &textos);
        etapa.ItensForaCUB = LerItensForaCUBEtapa(s, comTextos, &textos);
        etapa.Insumos = LerInsumosEtapa(s, comTextos, &textos);
        // Totals are derived from the lists just read into this stage, so they must come after
        // them; the product totals use the stage price read above.
        etapa.TotaisProdutos = CalcularTotaisProdutos(etapa.Produtos, etapa.PrecoVendas);
        etapa.TotaisOrcamento = CalcularTotaisOrcamento(etapa.ItensCUB, etapa.ItensForaCUB, etapa.ValorCUB);
        etapa.TotaisInsumos = CalcularTotaisInsumos(etapa.Insumos);
        // These are the counts as stored, read apart from the lists, which were read with counts
        // that had been checked.
        etapa.QtdListasArmazenadas = QtdListasArmazenadas(s, &textos);
    }

    LerPermuta(&novo.Permuta);
    novo.RecebimentosConformeCronograma = RecebimentosConformeCronograma();
    LerPrazosObra(&novo.PrazosObra);
    novo.PrazoPreObras = PrazoPreObras();
    LerTerreno(&novo.Terreno);
    LerValorInvolutivoTerreno(&novo.ValorInvolutivoTerreno);
    LerAquisicaoTerreno(&novo.AquisicaoTerreno);
    LerValoresAquisicaoTerreno(&novo.ParcelasTerreno);
    LerCondicoesAquisicaoTerreno(&novo.CondicoesTerreno);
    LerFinanciamentoTerreno(&novo.FinanciamentoTerreno);
    LerDespesas(&novo.Despesas);
    novo.CorretagemInclusa = CorretagemInclusa();
    novo.TaxaCorretagemIncorporador = TaxaCorretagemIncorporador();
    novo.QtdEmprestimos = QtdEmprestimos();
    novo.QtdEmprestimosArmazenada = QtdEmprestimosArmazenada(&textos);
    novo.Emprestimos.resize(static_cast<std::size_t>(novo.QtdEmprestimos));
    for (int a = 0; a < novo.QtdEmprestimos; ++a) LerEmprestimos(&novo.Emprestimos[static_cast<std::size_t>(a)], a);
    // Only values are read (true), so semItens just fills the required item parameter and stays
    // empty.
    std::vector<std::wstring> semItens;
    LerObraSimilar(true, novo.ObraSimilar, semItens, &textos);
    LerCronogramaExistente(true, novo.CronogramaExistente, semItens, &textos);
    // A failure here discards everything read so far.
    if (!LerImpostos(0) || !LerTaxaDesconto()) return 0;
    LerTextosEmNumerosTaxas(textos);
    LerTextosEmNumerosPropriedades(textos);
    novo.Impostos = m_Impostos;
    novo.TaxaDesconto = m_TaxaDesconto;

    saida = std::move(novo);
    return 1;
}
