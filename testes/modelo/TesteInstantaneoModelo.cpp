// The read-once snapshot holds what the single readers give, for every stage and loan, so a calculation run can
// work from it without touching cells.

#include "testes/modelo/ApoioBlocos.h"

#include "modelo/registros/InstantaneoModelo.h"

#include <gtest/gtest.h>

namespace {

using apoio::ModeloNovo;

// Compares two records with their own operator==, so EXPECT_TRUE can check whole records; a
// failure reports only the call, not the records' contents.
template <class R>
bool Iguais(const R& a, const R& b)
{
    return a == b;
}

// Writes every block the snapshot gathers, then reopens the study so that the test reads from the
// file. For each of three stages it writes sales, receipts, swap, works, production financing, 2+s
// products, one CUB item, one item outside the CUB and one input. It then writes the study-wide
// CUB values, land, land purchase and financing, expenses, two loans and the two item/value lists.
// Several figures depend on s, such as the start 2+s and the amortization 12+s, so a snapshot that
// mixed up stages would not match the single readers.
void Preencher(ModeloNovo& m)
{
    CModeloEmpImob& mod = *m.modelo;
    for (int s = 0; s < 3; ++s) {
        p_VendasEtapaRelatorio v{};
        // Distribuicao = s % 2 and PrecoVendas = s are checked one by one in the snapshot, besides
        // the whole-record comparison.
        v.Inicio = 2 + s, v.Prazo = 24, v.Distribuicao = s % 2, v.PrecoVendas = s, v.PrazoPeriodo1 = 6;
        v.PercentualPeriodo1 = 0.4;
        mod.GravarVendasEtapa(s, v);
        p_Recebimentos r{};
        r.ModoRecebimento = s == 2;
        r.PercentualCondicao[CondicaoRecebimento::Mensais] = 0.3 + s / 100.0;
        r.ParcelasMensais = 36;
        r.AmortizacaoFinanciamento = SistemaAmortizacaoRecebimento::Gradiente;
        mod.GravarRecebimentosEtapa(s, r);
        mod.GravarListaPermuta(s, p_PermutaEtapa{1, 2, 3, 0.1 * s});
        p_Obras o{};
        o.InicioObra = 3 * s, o.PrazoObra = 18, o.DistribuicaoObra = 1, o.InflexaoObra = 50, o.FormaObra = 2.5;
        mod.GravarObras(s, o);
        p_FinanciamentoProducao f{};
        f.EtapaFinanciada = 1, f.PercentualFinanciamento = 0.7, f.PrazoAmortizacao = 12 + s;
        mod.GravarFinanciamentoProducao(f, s);
        mod.GravarQtdProdutos(s, 2 + s);
        // Items are numbered from 1, and stage s gets 2+s of them: stage 2 has four, so
        // Produtos[3] exists when texts are read.
        for (int i = 1; i <= 2 + s; ++i) {
            CProdutoRecord p;
            p.tipo = L"Apto";
            // The area is 60 + i, so the second product of every stage (i = 2) has area 62.
            p.quantidade = 10, p.area = 60 + i, p.valorMedio = 5000, p.valorMaximo = 6000 + s;
            p.unidadesPermutadasTerreno = i;
            // With study type 2 and table 3, the product writer stores all three swapped-unit
            // columns.
            mod.GravarProduto(i, s, p, 2, 3);
        }
        mod.GravarQtdItensCUB(s, 1);
        mod.GravarItemCUB(1, s, {L"Torre", 1000, 1, 1.2, 0.2, 0.1});
        mod.GravarQtdItensForaCUB(s, 1);
        mod.GravarItemForaCUB(1, s, {L"Muro", 10, 100, 0, 0.05, 500, 0.1, 0.2});
        mod.GravarQtdInsumos(s, 1);
        // One input of quantity 4 at 8000 gives the input cost of 32000 expected for every stage.
        mod.GravarInsumo(1, s, {L"Aço", L"t", 4, 8000});
    }
    {
        // Takes the model's CUB block, puts one value per stage (2000, 2100, 2200) and three empty
        // descriptions in it, and hands it back by move; GravarCUBEtapas then writes it out. Stage
        // s must read 2000 + 100 * s.
        CUBETAPA cub = mod.CUBEtapa();
        cub.Valores = Arranjo<double>(std::vector<double>{2000, 2100, 2200});
        cub.Descricoes = Arranjo<TextoLargo>(std::vector<TextoLargo>(3));
        mod.DefinirCUBEtapa(std::move(cub));
    }
    mod.GravarCUBEtapas();
    mod.GravarPermuta({1, 1, 0, 150000, 0.3});
    p_Terreno t{};
    t.AreaTerreno = 1500, t.PrecoMedio = 900, t.ValorVenal = 800000;
    mod.GravarTerreno(t);
    mod.GravarValorInvolutivoTerreno(2'500'000.0);
    p_AquisicaoTerreno a{};
    a.FormaPagamentoTerreno = 2, a.InicioPagamentoTerreno = 1, a.PrazoPagamentoTerreno = 12, a.JurosParcelasTerreno = 1;
    a.TaxaJurosTerreno = 0.12, a.DespesasCartoriais = 4000;
    mod.GravarAquisicaoTerreno(a);
    p_FinanciamentoTerreno ft{};
    ft.FinanciaTerreno = true, ft.Montante = 250000, ft.SistemaAmortizacao = 3;
    mod.GravarFinanciamentoTerreno(ft);
    p_Despesas d{};
    // A commission of 0.04 and premiums of 0.001 add up to the 0.041 expected as the snapshot's
    // broker rate.
    d.ModoCorretagem = 0, d.OnusComissao = 1, d.PercComissaoVendas = 0.04, d.PercPremios = 0.001;
    mod.GravarDespesas(d);
    // The loan count is written before the loans, whose amounts are 100000 and 200000.
    mod.GravarQtdEmprestimos(2);
    for (int e = 0; e < 2; ++e) {
        p_Emprestimo emp{};
        emp.ConsiderarEmprestimo = true, emp.Montante = 100000.0 * (e + 1), emp.PrazoAmortizacao = 24;
        mod.GravarEmprestimo(emp, e);
    }
    mod.GravarObraSimilar(false, {0.2, 0.3, 0.5}, {L"1", L"2", L"3"});
    mod.GravarCronogramaExistente(true, {0.5, 0.5}, {});
    // From here on the readers see what the reopened file holds, not what the writers left in
    // memory.
    m.Reabrir();
}

TEST(InstantaneoModelo, ContemOQueOsLeitoresDaoParaCadaEtapaEEmprestimo)
{
    ModeloNovo m(3);
    Preencher(m);
    CModeloEmpImob& mod = *m.modelo;
    InstantaneoModelo inst;
    // LerInstantaneo returns 1 when it has read the snapshot; the last test shows the 0 case.
    ASSERT_EQ(mod.LerInstantaneo(inst), 1);
    EXPECT_EQ(inst.QtdEtapas, 3);
    // ModeloNovo given only a stage count is expected to make a study of type 2.
    EXPECT_EQ(inst.TipoEstudo, 2);
    ASSERT_EQ(inst.Etapas.size(), 3u);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const EtapaInstantaneo& e = inst.Etapas[s];
        p_VendasEtapa v{};
        mod.LerVendasEtapa(s, &v);
        // Stored as a report record, the sales block must read back equal to what LerVendasEtapa
        // gives.
        EXPECT_TRUE(Iguais(e.Vendas, v));
        EXPECT_EQ(e.DistribuicaoVendas, s % 2);
        EXPECT_EQ(e.PrecoVendas, s);
        p_Recebimentos r{};
        mod.LerRecebimentosEtapa(s, &r);
        EXPECT_TRUE(Iguais(e.Recebimentos, r));
        p_PermutaEtapa p{};
        mod.LerListaPermuta(s, &p);
        EXPECT_TRUE(Iguais(e.Permuta, p));
        p_CronogramaEtapa c{};
        mod.LerCronogramaEtapa(s, &c);
        EXPECT_TRUE(Iguais(e.Cronograma, c));
        EXPECT_EQ(e.ValorCUB, 2000.0 + 100 * s);
        p_FinanciamentoProducao f{};
        mod.LerFinanciamentoProducao(&f, s);
        EXPECT_TRUE(Iguais(e.FinanciamentoProducao, f));
        ASSERT_EQ(e.Produtos.size(), static_cast<std::size_t>(2 + s));
        // The plain call skips texts, so product types come back empty; only the call with true
        // fills them in.
        EXPECT_TRUE(e.Produtos[0].tipo.empty()); // texts are not read for a calculation
        EXPECT_EQ(e.Produtos[1].area, 62.0);
        EXPECT_EQ(e.ItensCUB.size(), 1u);
        EXPECT_EQ(e.ItensForaCUB.size(), 1u);
        EXPECT_EQ(e.Insumos.size(), 1u);
        const TotaisProdutosEtapa tp = mod.TotalProdutosEtapa(s);
        EXPECT_TRUE(Iguais(e.TotaisProdutos, tp));
        // The budget totals depend on the CUB value passed, so the stage's own value is used to
        // build the expected totals.
        const TotaisOrcamentoEtapa to = mod.TotalOrcamentoEtapa(s, mod.ValorCUBEtapa(s));
        EXPECT_TRUE(Iguais(e.TotaisOrcamento, to));
        EXPECT_EQ(e.TotaisInsumos.CustoTotal, 32000.0);
    }
    p_OpcoesPermuta op{};
    mod.LerPermuta(&op);
    EXPECT_TRUE(Iguais(inst.Permuta, op));
    // Nothing in Preencher writes this choice, so it is expected to be 0.
    EXPECT_EQ(inst.RecebimentosConformeCronograma, 0);
    p_Terreno t{};
    mod.LerTerreno(&t);
    EXPECT_TRUE(Iguais(inst.Terreno, t));
    EXPECT_EQ(inst.ValorInvolutivoTerreno, 2'500'000.0);
    p_CondicoesAquisicaoTerreno ct{};
    mod.LerCondicoesAquisicaoTerreno(&ct);
    EXPECT_TRUE(Iguais(inst.CondicoesTerreno, ct));
    EXPECT_TRUE(inst.FinanciamentoTerreno.FinanciaTerreno);
    EXPECT_EQ(inst.FinanciamentoTerreno.Montante, 250000.0);
    EXPECT_EQ(inst.Despesas.PercComissaoVendas, 0.04);
    EXPECT_NEAR(inst.TaxaCorretagemIncorporador, 0.041, 1e-15);
    ASSERT_EQ(inst.QtdEmprestimos, 2);
    ASSERT_EQ(inst.Emprestimos.size(), 2u);
    EXPECT_EQ(inst.Emprestimos[1].Montante, 200000.0);
    EXPECT_EQ(inst.ObraSimilar, (std::vector<double>{0.2, 0.3, 0.5}));
    EXPECT_EQ(inst.CronogramaExistente, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(inst.Impostos, mod.Impostos());

    InstantaneoModelo comTextos;
    // With texts requested, stage 2's fourth product and stage 0's input unit come back as they
    // were written.
    ASSERT_EQ(mod.LerInstantaneo(comTextos, true), 1);
    EXPECT_EQ(comTextos.Etapas[2].Produtos[3].tipo, L"Apto");
    EXPECT_EQ(comTextos.Etapas[0].Insumos[0].unidade, L"t");
}

// A long text items repeat, in any order and in any of their text columns, is held once by the snapshot: each item
// points at the same characters instead of a copy of its own.
TEST(InstantaneoModelo, TextoQueOsItensRepetemFicaUmaVez)
{
    ModeloNovo m(1);
    CModeloEmpImob& mod = *m.modelo;
    // Products alternate between two long texts in their type column, and every subtype holds the
    // first text.
    const std::wstring contrato(32767, L'§');
    const std::wstring outro = L"Cláusula " + std::wstring(5000, L'x');
    constexpr int kItens = 6;
    mod.GravarQtdProdutos(0, kItens);
    for (int i = 1; i <= kItens; ++i) {
        CProdutoRecord p;
        p.tipo = i % 2 ? contrato : outro; // alternating: the last text read is never the one wanted
        p.subTipo = contrato;
        p.tipologia = L"T" + std::to_wstring(i);
        mod.GravarProduto(i, 0, p, 2, 0);
    }
    InstantaneoModelo inst;
    ASSERT_EQ(mod.LerInstantaneo(inst, true), 1);
    const std::vector<CProdutoRecord>& produtos = inst.Etapas[0].Produtos;
    ASSERT_EQ(produtos.size(), std::size_t{kItens});
    // Gives the address of a text's characters: equal addresses mean one stored copy, not just
    // equal content.
    const auto caracteres = [](const auto& texto) { return static_cast<const std::wstring&>(texto).data(); };
    for (std::size_t i = 0; i < produtos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<const std::wstring&>(produtos[i].tipo), i % 2 ? outro : contrato);
        EXPECT_EQ(static_cast<const std::wstring&>(produtos[i].subTipo), contrato);
        // Index 0 holds the first text and index 1 the second, so item i shares its type's
        // characters with item i % 2.
        EXPECT_EQ(caracteres(produtos[i].tipo), caracteres(produtos[i % 2].tipo));
        EXPECT_EQ(caracteres(produtos[i].subTipo), caracteres(produtos[0].subTipo));
    }
    // A copy of the snapshot, as a Monte Carlo worker takes, shares them too.
    const InstantaneoModelo copia = inst;
    // Copying the snapshot keeps the sharing: the copy's fifth subtype points at the same
    // characters as the original's first.
    EXPECT_EQ(caracteres(copia.Etapas[0].Produtos[4].subTipo), caracteres(produtos[0].subTipo));
}

// Every window, sheet and calculation reads the lists again: a text is decoded once for the whole study, and every
// stage and every later snapshot holding it shares that one copy, whether the cells share it in the workbook (a long
// text, a string of the file) or each holds its own (short texts written one by one). A text written anew is read
// anew.
TEST(InstantaneoModelo, TextoDecodificadoUmaVezPorEstudo)
{
    ModeloNovo m(2);
    CModeloEmpImob& mod = *m.modelo;
    // Both texts are long; only their repeated character differs.
    const std::wstring contrato = L"Cláusula " + std::wstring(32000, L'§');
    const std::wstring outro = L"Cláusula " + std::wstring(32000, L'¶');
    for (int s = 0; s < 2; ++s) {
        mod.GravarQtdProdutos(s, 3);
        for (int i = 1; i <= 3; ++i) {
            CProdutoRecord p;
            p.tipo = contrato;
            p.subTipo = L"Apartamento";
            mod.GravarProduto(i, s, p, 2, 0);
        }
    }
    const auto caracteres = [](const TextoPartilhado& texto) { return texto.Texto().data(); };
    // Takes two fresh snapshots and expects every product of both stages to hold the two texts at
    // exactly the given addresses. The texts must therefore be shared across stages and across
    // separate reads.
    const auto verificar = [&](const char* quando, const wchar_t* tipo, const wchar_t* subTipo) {
        SCOPED_TRACE(quando);
        for (int leitura = 0; leitura < 2; ++leitura) {
            InstantaneoModelo inst;
            ASSERT_EQ(mod.LerInstantaneo(inst, true), 1);
            for (int s = 0; s < 2; ++s)
                for (const CProdutoRecord& p : inst.Etapas[std::size_t(s)].Produtos) {
                    SCOPED_TRACE(testing::Message() << "leitura " << leitura << ", etapa " << s);
                    EXPECT_EQ(p.tipo.Texto(), contrato);
                    EXPECT_EQ(p.subTipo.Texto(), L"Apartamento");
                    EXPECT_EQ(caracteres(p.tipo), tipo);
                    EXPECT_EQ(caracteres(p.subTipo), subTipo);
                }
        }
    };
    // The first snapshot's addresses are the reference that every later read must reuse.
    InstantaneoModelo primeiro;
    ASSERT_EQ(mod.LerInstantaneo(primeiro, true), 1);
    const CProdutoRecord& p = primeiro.Etapas[0].Produtos[0];
    verificar("escritos nesta sessão", caracteres(p.tipo), caracteres(p.subTipo));

    CProdutoRecord trocado = p;
    trocado.tipo = outro;
    // Rewrites stage 1's second product with another type, so that text has to be read anew.
    ASSERT_EQ(mod.GravarProduto(2, 1, trocado, 2, 0), 1);
    InstantaneoModelo depois;
    ASSERT_EQ(mod.LerInstantaneo(depois, true), 1);
    EXPECT_EQ(depois.Etapas[1].Produtos[1].tipo.Texto(), outro);
    EXPECT_EQ(depois.Etapas[1].Produtos[2].tipo.Texto(), contrato);
    // The untouched neighbour still shares stage 0's copy of the old text.
    EXPECT_EQ(caracteres(depois.Etapas[1].Produtos[2].tipo), caracteres(depois.Etapas[0].Produtos[0].tipo));
    // Puts the original product back, so that after reopening all six products hold the first text
    // again.
    ASSERT_EQ(mod.GravarProduto(2, 1, p, 2, 0), 1);

    // After reopening, the first snapshot read from the file sets new reference addresses, and
    // further reads must keep them.
    m.Reabrir();
    InstantaneoModelo lido;
    ASSERT_EQ(mod.LerInstantaneo(lido, true), 1);
    const CProdutoRecord& q = lido.Etapas[0].Produtos[0];
    verificar("lidos do arquivo", caracteres(q.tipo), caracteres(q.subTipo));
}

TEST(InstantaneoModelo, SemEtapasValidasNaoLe)
{
    ModeloNovo m(2);
    InstantaneoModelo inst;
    inst.QtdEtapas = 42;
    // Stores 11 in a data cell, after which LerInstantaneo returns 0 without touching the
    // snapshot: the 42 set before the call survives.
    m.Dados().GravarInteiro(12, 1, 11);
    EXPECT_EQ(m.modelo->LerInstantaneo(inst), 0);
    EXPECT_EQ(inst.QtdEtapas, 42);
}

} // namespace
