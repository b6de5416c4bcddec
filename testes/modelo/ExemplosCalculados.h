#pragma once

// The example studies as the tests of the result sheets and reports need them: with part of the land paid by
// swapping saleable area, and calculated as the "Calcular" command does (the result stored in the open model).

#include "calculo/execucao/CExecucaoSolversModelo.h"
#include "calculo/execucao/CalculoSolvers.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/ColunasFluxoCaixa.h"

#include <gtest/gtest.h>

namespace apoio {

// Half of the land (worth 7,800,000) paid by swap, the rest in money; each stage gives a quarter of the swapped
// land in saleable area priced at cost ("% de Área Comerc. - Custo"), so the swap depends on the sales / cost ratio.
inline void ComPermutaDeAreaACusto(CModeloEmpImob& m)
{
    p_AquisicaoTerreno aquisicao{};
    ASSERT_EQ(m.LerAquisicaoTerreno(&aquisicao), 1);
    aquisicao.FormaPagamentoTerreno = FormaPagamentoTerreno::ParteDinheiro;
    ASSERT_EQ(m.GravarAquisicaoTerreno(aquisicao), 1);
    p_OpcoesPermuta opcoes{};
    m.LerPermuta(&opcoes);
    opcoes.PermutaAreaComercializavel = 1;
    opcoes.Torna = 3.9e6;
    opcoes.PercPermutaTerreno = 0.5;
    ASSERT_EQ(m.GravarPermuta(opcoes), 1);
    for (int s = 0; s < m.QtdEtapas(); ++s) {
        p_PermutaEtapa etapa{};
        m.LerListaPermuta(s, &etapa);
        etapa.TipoPermutaTerreno = TipoPermuta::AreaCusto;
        etapa.PercPermutaEtapa = 0.25;
        ASSERT_EQ(m.GravarListaPermuta(s, etapa), 1);
    }
}

// A fifth of every budget item of both stages, inside and outside the CUB, paid by swapping saleable area priced at
// cost ("% de Área Comerc. - Custo"); the land paid in money. The swapped part leaves the works the cash flow pays.
inline void ComPermutaDeItensDoOrcamento(CModeloEmpImob& m)
{
    p_OpcoesPermuta opcoes{};
    m.LerPermuta(&opcoes);
    opcoes.PermutaItensOrcamento = 1;
    ASSERT_EQ(m.GravarPermuta(opcoes), 1);
    for (int s = 0; s < m.QtdEtapas(); ++s) {
        p_PermutaEtapa etapa{};
        m.LerListaPermuta(s, &etapa);
        etapa.TipoPermutaOrcamento = TipoPermuta::AreaCusto;
        ASSERT_EQ(m.GravarListaPermuta(s, etapa), 1);
        m.CarregarItensCUBEtapa(s);
        ASSERT_GT(m.QtdItensCUB(), 0);
        for (int i = 1; i <= m.QtdItensCUB(); ++i) {
            CItemCUBRecord item = m.LerItemCUB(i, s);
            item.percentualPermutado = 0.2;
            ASSERT_EQ(m.GravarItemCUB(i, s, item), 1);
        }
        m.CarregarItensForaCUBEtapa(s);
        for (int i = 1; i <= m.QtdItensForaCUB(); ++i) {
            CItemForaCUBRecord item = m.LerItemForaCUB(i, s);
            item.percentualPermutado = 0.2;
            ASSERT_EQ(m.GravarItemForaCUB(i, s, item), 1);
        }
    }
}

// The cash-flow column each column of the expense series fills (ColunaDespesa order).
constexpr int kColunaFluxoDaDespesa[11] = {
    FcEstande, FcProjetos,        FcAdministrativas,       FcCorretagem,  FcPpm,
    FcSeguros, FcIptuNaoVendidas, FcCondominioNaoVendidas, FcLegalizacao, FcInadimplencia,
    FcIssqn};

// The feasibility calculation from a ratio of 1, its result stored in the model as the command stores it.
inline void CalcularViabilidade(CModeloEmpImob& m)
{
    CExecucaoSolversModelo execucao(m);
    ASSERT_TRUE(execucao.Valido());
    p_Viabilidade viab = execucao.ParametrosViabilidade();
    viab.Indice = 1.0;
    const SolucaoViabilidade s = CalcularViabilidadeModelo(m, execucao, viab);
    ASSERT_EQ(s.estado, EstadoSolver::Convergiu) << s.mensagem;
    GravarViabilidade(m, execucao, viab, s);
    ASSERT_EQ(m.Viabilidade().Presente, 1);
}

// The involutive calculation from a land value of 0.
inline void CalcularInvolutivo(CModeloEmpImob& m)
{
    CExecucaoSolversModelo execucao(m);
    ASSERT_TRUE(execucao.Valido());
    const SolucaoInvolutivo s = ::CalcularInvolutivo(m, execucao, {0.0, 15, 0.001});
    ASSERT_EQ(s.estado, EstadoSolver::Convergiu);
    GravarInvolutivo(m, execucao, s);
    ASSERT_EQ(m.Involutivo().Presente, 1);
}

} // namespace apoio
