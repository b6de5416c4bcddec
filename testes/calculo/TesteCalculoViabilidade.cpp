// Feasibility: the land and swap parameters, the loans and production financing built from their stored blocks,
// and the financing matrix beside the cash flow (its identity, lengths, and never a stale matrix).
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/CalculoViabilidade.h"
#include "calculo/FluxoCaixa.h"

#include <gtest/gtest.h>

using Eigen::Index;
using Eigen::MatrixXd;

TEST(CalculoViabilidade, ParametrosPorFormaDePagamento)
{
    struct Caso {
        const char* nome;
        EntradaParametrosViabilidade e;
        double percDinheiro, percPermuta, parteDinheiro;
        int permutaTerreno, permutaPresente;
    } casos[] = {
        {"dinheiro", {2, 1000.0, FormaPagamentoTerreno::Dinheiro, 1, 0, 0, 300.0}, 1.0, 0.0, 1000.0, 0, 0},
        {"dinheiro com permuta de obras",
         {2, 1000.0, FormaPagamentoTerreno::Dinheiro, 0, 1, 0, 0.0},
         1.0,
         0.0,
         1000.0,
         0,
         1},
        {"permuta", {2, 1000.0, FormaPagamentoTerreno::Permuta, 1, 0, 0, 0.0}, 0.0, 1.0, 0.0, 1, 1},
        {"parte", {2, 1000.0, FormaPagamentoTerreno::ParteDinheiro, 1, 0, 0, 250.0}, 0.25, 0.75, 250.0, 1, 1},
        {"parte com terreno 0", {2, 0.0, FormaPagamentoTerreno::ParteDinheiro, 1, 0, 0, 250.0}, 0.0, 1.0, 250.0, 1, 1},
        // kind 3 forces the land swap on, then money payment turns it off again
        {"tipo 3 em dinheiro", {3, 1000.0, FormaPagamentoTerreno::Dinheiro, 0, 1, 1, 0.0}, 1.0, 0.0, 1000.0, 0, 0},
        {"tipo 3 em permuta", {3, 1000.0, FormaPagamentoTerreno::Permuta, 0, 1, 1, 0.0}, 0.0, 1.0, 0.0, 1, 1},
        {"forma desconhecida", {2, 1000.0, 7, 1, 0, 0, 100.0}, 0.0, 0.0, 100.0, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const p_Viabilidade v = ObterParametrosViabilidade(c.e);
        EXPECT_DOUBLE_EQ(v.PercDinheiro, c.percDinheiro);
        EXPECT_DOUBLE_EQ(v.PercPermuta, c.percPermuta);
        EXPECT_DOUBLE_EQ(v.ParteDinheiro, c.parteDinheiro);
        EXPECT_EQ(v.PermutaTerreno, c.permutaTerreno);
        EXPECT_EQ(v.PermutaPresente, c.permutaPresente);
        EXPECT_EQ(v.TipoEstudo, c.e.tipoEstudo);
    }
}

TEST(CalculoViabilidade, ResultadoGuardado)
{
    ResultadoViabilidade r;
    r.Parametros = ObterParametrosViabilidade({2, 1000.0, FormaPagamentoTerreno::ParteDinheiro, 1, 0, 0, 400.0});
    r.Parametros.Indice = 1.25;
    p_Viabilidade saida;
    saida.TipoEstudo = 3;
    EXPECT_EQ(ObterResultadosViabilidade(r, &saida), 0); // no result yet
    r.Presente = 1;
    EXPECT_EQ(ObterResultadosViabilidade(r, nullptr), 0);
    ASSERT_EQ(ObterResultadosViabilidade(r, &saida), 1);
    EXPECT_EQ(saida.Indice, 1.25);
    EXPECT_EQ(saida.PercPermuta, 0.6);
    EXPECT_EQ(saida.TipoEstudo, 3); // kept
}

TEST(CalculoViabilidade, PermutaDasEtapas)
{
    p_Viabilidade v = ObterParametrosViabilidade({2, 1000.0, FormaPagamentoTerreno::ParteDinheiro, 1, 0, 0, 400.0});
    MatrixXd permutas = MatrixXd::Zero(15, 3);
    permutas(4, 0) = 0.1;
    permutas(4, 1) = 0.2;
    permutas(4, 2) = 0.7; // a third stage the model does not have
    AplicarPermutaEtapas(v, &permutas, 2);
    EXPECT_NEAR(v.PercPermutaEtapas, 0.3, 1e-15);
    EXPECT_NEAR(v.PercDinheiroEfetivo, 0.7, 1e-15);
    EXPECT_NEAR(v.TerrenoEmDinheiro, 700.0, 1e-12);
    // without swaps: c = 0, the whole land in money
    p_Viabilidade d = ObterParametrosViabilidade({2, 1000.0, FormaPagamentoTerreno::Dinheiro, 0, 0, 0, 0.0});
    AplicarPermutaEtapas(d, &permutas, 2);
    EXPECT_EQ(d.PercPermutaEtapas, 0.0);
    EXPECT_EQ(d.PercDinheiroEfetivo, 1.0);
    EXPECT_EQ(d.TerrenoEmDinheiro, 1000.0);
}

namespace {

p_Emprestimo Emprestimo(int inicio, int prazo, double montante = 1000.0)
{
    p_Emprestimo e{};
    e.ConsiderarEmprestimo = true;
    e.Montante = montante;
    e.MesLiberacao = inicio;
    e.Parcelas = 1;
    e.SistemaAmortizacao = SistemaAmortizacaoFinanciamento::PriceComJurosCarencia;
    e.MesInicioAmortizacao = inicio + 2;
    e.PrazoAmortizacao = prazo;
    e.JurosCarencia = 0.01;
    e.JurosAmortizacao = 0.01;
    return e;
}

} // namespace

TEST(CalculoViabilidade, Emprestimos)
{
    const std::vector<p_Emprestimo> lista = {Emprestimo(0, 5), Emprestimo(3, 20), Emprestimo(1, 2)};
    EXPECT_EQ(CalcularEmprestimos(lista, 0).size(), 0);
    EXPECT_EQ(CalcularEmprestimos(lista, -2).size(), 0);
    const MatrixXd m = CalcularEmprestimos(lista, 3);
    ASSERT_EQ(m.cols(), 18);
    ASSERT_EQ(m.rows(), 25); // the longest loan: months 0..24
    EXPECT_NEAR(m(3, 6 + TabAporte), 1000.0, 1e-12);
    EXPECT_EQ(m.block(7, 0, 18, 6).norm(), 0.0); // the short loan's table is zero-filled below its end
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(m.col(6 * k + TabAmortizacao).sum(), 1000.0, 1e-9);
    // a count above 10 uses ten loans at most; a loan outside the cash flow stays a zero table
    std::vector<p_Emprestimo> doze(12, Emprestimo(0, 5));
    doze[1].ConsiderarEmprestimo = false;
    const MatrixXd dez = CalcularEmprestimos(doze, 12);
    EXPECT_EQ(dez.cols(), 60);
    EXPECT_EQ(dez.block(0, 6, dez.rows(), 6).norm(), 0.0);
    // a damaged month (no schedule reaches it) gives a zero table, never a huge allocation or an overflow
    std::vector<p_Emprestimo> danificado = {Emprestimo(0, 5), Emprestimo(2000000000, 2000000000)};
    const MatrixXd d = CalcularEmprestimos(danificado, 2);
    ASSERT_EQ(d.cols(), 12);
    EXPECT_EQ(d.rows(), 7);
    EXPECT_EQ(d.rightCols(6).norm(), 0.0);
}

TEST(CalculoViabilidade, FinanciamentoDaProducao)
{
    // stage works from month 3 + pre-works 2 = 5 for 4 months (shares 0.25 in months 5..8), formalised in the
    // works' first month, 40 % of a 100,000 cost, released along the works, repaid from month 8 + 1 in 2 months
    ObraEtapaFinanciamento etapa;
    etapa.custoObra = 100000.0;
    etapa.cronograma.Inicio = 3;
    etapa.cronograma.Prazo = 4;
    etapa.cronograma.TipoCronograma = TipoCronograma::Linear;
    p_FinanciamentoProducao& f = etapa.financiamento;
    f = {};
    f.EtapaFinanciada = 1;
    f.PercentualFinanciamento = 0.4;
    f.MesFormalizacao = 1;
    f.LiberacaoRecursos = 0;
    f.SistemaAmortizacao = SistemaAmortizacaoFinanciamento::Americano;
    f.PrazoAmortizacao = 2;
    f.PercentualParcela = {0.5, 0.5, 0.0, 0.0};
    f.Carencia = 1;
    MatrixXd cronograma = MatrixXd::Zero(9, 6);
    cronograma.block(5, 1, 4, 1).setConstant(0.25);
    ObraEtapaFinanciamento semFinanciamento = etapa;
    semFinanciamento.financiamento.EtapaFinanciada = 0;
    const MatrixXd m = CalcularFinanciamentoProducao({etapa, semFinanciamento}, 2, 0, cronograma);
    ASSERT_EQ(m.cols(), 12);
    ASSERT_EQ(m.rows(), 11);                     // t0 = 8 + 1, n = 10
    EXPECT_NEAR(m(5, TabAporte), 20000.0, 1e-9); // months 5 and 6 of the works, one month ahead
    EXPECT_NEAR(m(6, TabAporte), 10000.0, 1e-9);
    EXPECT_NEAR(m(7, TabAporte), 10000.0, 1e-9);
    EXPECT_NEAR(m.col(TabAporte).sum(), 40000.0, 1e-9);
    EXPECT_NEAR(m(9, TabAmortizacao), 20000.0, 1e-9);
    EXPECT_NEAR(m(10, TabSaldo), 0.0, 1e-9);
    EXPECT_EQ(m.rightCols(6).norm(), 0.0); // "Etapa com financiamento?" = "Não"
}

TEST(CalculoViabilidade, MatrizDeFinanciamentoNuncaFicaVelha)
{
    MatrixXd fluxo = MatrixXd::Zero(40, QtdColunasFluxoCaixa);
    fluxo.col(FcFcoComTerreno).setLinSpaced(40, -100.0, 290.0);
    MatrixXd financiamento = MatrixXd::Constant(3, 7, 99.0); // an old result
    MontarFinanciamento(fluxo, MatrixXd(0, 0), MatrixXd(0, 0), 0, MatrixXd(0, 0), 0, financiamento);
    ASSERT_EQ(financiamento.rows(), 40);
    EXPECT_EQ(financiamento.leftCols(6).norm(), 0.0);
    EXPECT_TRUE(financiamento.col(FinFcle) == fluxo.col(FcFcoComTerreno));

    // a loan longer than the cash flow: the cash flow grows with zero rows
    const MatrixXd emprestimos = CalcularEmprestimos({Emprestimo(10, 60)}, 1);
    const MatrixXd terreno = CalcTabelaAmortizacao(ParametrosCredito{}, 40);
    MontarFinanciamento(fluxo, terreno, MatrixXd::Zero(1, 6), 1, emprestimos, 1, financiamento);
    ASSERT_EQ(fluxo.rows(), 72);
    ASSERT_EQ(financiamento.rows(), 72);
    EXPECT_EQ(fluxo.bottomRows(32).norm(), 0.0);
    for (Index i = 0; i < financiamento.rows(); ++i) {
        const MatrixXd& f = financiamento;
        ASSERT_NEAR(f(i, FinFcle),
                    fluxo(i, FcFcoComTerreno) + f(i, 0) + f(i, 2) + f(i, 4) - f(i, 1) - f(i, 3) - f(i, 5), 1e-9);
    }
    EXPECT_NEAR(financiamento.col(FinAporteEmprestimos).sum(), 1000.0, 1e-9);
    EXPECT_GT(financiamento.col(FinPagamentoEmprestimos).sum(), 1000.0);
}
