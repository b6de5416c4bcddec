// The Monte Carlo store: variable definitions, samples generated column by column or stored whole, stale and
// partly generated sample sets, refused samples and dimensions, scenario results and their statistics.

#include "testes/modelo/ApoioBlocos.h"

#include "modelo/registros/AmostrasMC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using apoio::ModeloNovo;
using Situacao = CModeloEmpImob::SituacaoAmostrasMC;

// Every field varies with k, so neighbouring variables differ in each field a sample is drawn
// from; Distribuicao cycles through four values from Normal, Etapa through 1 to 3 and Origem
// through 1 to 7.
MCVariavel Variavel(int k)
{
    MCVariavel v;
    v.Distribuicao = DistribuicaoMC::Normal + k % 4;
    v.Etapa = 1 + k % 3;
    v.Origem = 1 + k % 7;
    v.Item = k;
    v.EscolhaValor = k % 4;
    v.Media = 100.0 + k;
    v.DesvioPadrao = 5.0 + k;
    v.LimiteInferior = 1.0 + k;
    v.LimiteSuperior = 1000.0 + k;
    v.Nome = TextoLargo(L"Variável " + std::to_wstring(k + 1));
    v.Rotulo = TextoLargo(L"Preço");
    v.Descricao = TextoLargo(L"descrição");
    v.ValorModelo = 99.5;
    return v;
}

std::vector<MCVariavel> Lista(int n)
{
    std::vector<MCVariavel> l;
    for (int k = 0; k < n; ++k) l.push_back(Variavel(k));
    return l;
}

// Samples step by 0.25, which is exact in binary, so read-back values can be compared with
// EXPECT_EQ; for n = 4 and base 10 they are 10, 10.25, 10.5 and 10.75.
std::vector<double> Amostras(int n, double base)
{
    std::vector<double> a(n);
    for (int i = 0; i < n; ++i) a[i] = base + i * 0.25;
    return a;
}

// Three variables, 1000 samples each, as the generation sink stores them.
void Gerar(CModeloEmpImob& m, int variaveis, int cenarios)
{
    // Column k starts at 10 k, so sample i of variable k is 10 k + 0.25 i; for k = 2 and i = 999
    // that is 269.75, the value checked after reading the matrix back.
    for (int k = 0; k < variaveis; ++k) ASSERT_EQ(m.GravarColunaAmostrasMC(k, Amostras(cenarios, 10.0 * k)), 1);
}

TEST(MonteCarloModelo, ModeloSemDadosDeMonteCarlo)
{
    ModeloNovo m(1);
    // The outputs are preset to marker values so the checks below show that a failed read leaves
    // the matrix and the variable count as they were.
    Eigen::MatrixXd amostras = Eigen::MatrixXd::Constant(2, 2, 7.0);
    int variaveis = -1, cenarios = -1;
    std::array<double, 4> est{1, 2, 3, 4};
    EXPECT_EQ(m.modelo->LerAmostrasMC(amostras, variaveis, cenarios, est), 0);
    EXPECT_EQ(amostras, Eigen::MatrixXd::Constant(2, 2, 7.0));
    EXPECT_EQ(variaveis, -1);
    EXPECT_EQ(m.modelo->SituacaoAmostras(), Situacao::SemAmostras);
    std::vector<MCVariavel> lista{Variavel(0)};
    // With no definitions stored the read fails and the caller's list keeps its one element.
    EXPECT_EQ(m.modelo->LerVariaveisMC(lista), 0);
    EXPECT_EQ(lista.size(), 1u);
}

TEST(MonteCarloModelo, GeracaoPorColunaIdaEVolta)
{
    ModeloNovo m(3);
    ASSERT_EQ(m.modelo->GravarVariaveisMC(Lista(3)), 1);
    Gerar(*m.modelo, 3, 1000);
    m.Reabrir();
    std::vector<MCVariavel> lista;
    ASSERT_EQ(m.modelo->LerVariaveisMC(lista), 1);
    EXPECT_EQ(lista, Lista(3));
    EXPECT_EQ(m.modelo->SituacaoAmostras(), Situacao::Completas);
    Eigen::MatrixXd amostras;
    int variaveis = 0, cenarios = 0;
    std::array<double, 4> est{9, 9, 9, 9};
    // The statistics come back as zeros because no scenario results were stored.
    ASSERT_EQ(m.modelo->LerAmostrasMC(amostras, variaveis, cenarios, est), 1);
    EXPECT_EQ(variaveis, 3);
    EXPECT_EQ(cenarios, 1000);
    ASSERT_EQ(amostras.rows(), 1000);
    ASSERT_EQ(amostras.cols(), 3);
    EXPECT_EQ(amostras(999, 2), 20.0 + 999 * 0.25);
    EXPECT_EQ(est, (std::array<double, 4>{0, 0, 0, 0}));
    // Row 1, column 51 of the data sheet holds the scenario count the column writes left.
    EXPECT_EQ(m.Dados().LerInteiro(1, 51), 1000);
}

TEST(MonteCarloModelo, GeracaoInterrompidaEAmostrasDesatualizadas)
{
    ModeloNovo m(3);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarVariaveisMC(Lista(3)), 1);
    Gerar(mod, 3, 1000);
    ASSERT_EQ(mod.SituacaoAmostras(), Situacao::Completas);

    // A new generation of 2000 scenarios stopped after the first variable.
    ASSERT_EQ(mod.GravarColunaAmostrasMC(0, Amostras(2000, 1.0)), 1);
    // Column 0 now holds 2000 samples while columns 1 and 2 keep 1000, so after reopening the set
    // reads as Incompletas, and both the sample read and the statistics read refuse it.
    m.Reabrir();
    EXPECT_EQ(mod.SituacaoAmostras(), Situacao::Incompletas);
    Eigen::MatrixXd amostras;
    int v = 0, c = 0;
    std::array<double, 4> est{};
    EXPECT_EQ(mod.LerAmostrasMC(amostras, v, c, est), 0);
    EXPECT_EQ(mod.LerEstatisticasMC(v, c, est), 0);
    Gerar(mod, 3, 2000);
    EXPECT_EQ(mod.SituacaoAmostras(), Situacao::Completas);

    // Label-only edits keep the samples.
    std::vector<MCVariavel> lista = Lista(3);
    lista[1].Nome = TextoLargo(L"outro nome");
    lista[1].Rotulo = TextoLargo();
    lista[2].Descricao = TextoLargo(L"outra");
    lista[0].ValorModelo = -1.0;
    ASSERT_EQ(mod.GravarVariaveisMC(lista), 1);
    EXPECT_EQ(mod.SituacaoAmostras(), Situacao::Completas);

    // Any change in what a sample is drawn from, or in the order of the columns, makes the set stale.
    struct Mudanca {
        const char* nome;
        void (*aplicar)(std::vector<MCVariavel>&);
    } mudancas[] = {
        {"média", [](std::vector<MCVariavel>& l) { l[1].Media += 1; }},
        {"desvio", [](std::vector<MCVariavel>& l) { l[0].DesvioPadrao = 0.5; }},
        {"limite", [](std::vector<MCVariavel>& l) { l[2].LimiteSuperior = 7; }},
        {"distribuição", [](std::vector<MCVariavel>& l) { l[2].Distribuicao = DistribuicaoMC::Uniforme; }},
        {"etapa", [](std::vector<MCVariavel>& l) { l[0].Etapa = 9; }},
        {"origem", [](std::vector<MCVariavel>& l) { l[0].Origem = OrigemMC::CUB; }},
        {"item", [](std::vector<MCVariavel>& l) { l[1].Item = 40; }},
        {"escolha", [](std::vector<MCVariavel>& l) { l[1].EscolhaValor = 3; }},
        {"ordem", [](std::vector<MCVariavel>& l) { std::swap(l[0], l[1]); }},
        {"quantidade", [](std::vector<MCVariavel>& l) { l.pop_back(); }},
    };
    // Each case starts from the unchanged list, fresh 500-scenario samples and the results flag
    // set, so only the one change under test can explain what is cleared.
    for (const Mudanca& mudanca : mudancas) {
        SCOPED_TRACE(mudanca.nome);
        ASSERT_EQ(mod.GravarVariaveisMC(Lista(3)), 1);
        Gerar(mod, 3, 500);
        mod.DefinirResultadoMC(1);
        ASSERT_EQ(mod.SituacaoAmostras(), Situacao::Completas);
        std::vector<MCVariavel> alterada = Lista(3);
        mudanca.aplicar(alterada);
        ASSERT_EQ(mod.GravarVariaveisMC(alterada), 1);
        // A stale set is cleared at every level: the stored scenario count goes to 0, the state
        // reads SemAmostras, the sample read fails, and the results flag drops both in memory and
        // in row 2, column 2 of the results sheet.
        EXPECT_EQ(m.Dados().LerInteiro(1, 51), 0);
        EXPECT_EQ(mod.SituacaoAmostras(), Situacao::SemAmostras);
        EXPECT_EQ(mod.LerAmostrasMC(amostras, v, c, est), 0);
        EXPECT_EQ(mod.Involutivo().ResultadoMC, 0);
        EXPECT_EQ(m.Resultados().LerInteiro(2, 2), 0);
    }
}

TEST(MonteCarloModelo, ListaVaziaFicaGravadaEListaMenorMantemLinhasAntigas)
{
    ModeloNovo m(2);
    ASSERT_EQ(m.modelo->GravarVariaveisMC(Lista(5)), 1);
    ASSERT_EQ(m.modelo->GravarVariaveisMC(Lista(3)), 1);
    // Writing three definitions over five lowers the count in row 1, column 50 to 3 without
    // erasing the rows of the fourth and fifth definitions.
    EXPECT_EQ(m.Dados().LerInteiro(1, 50), 3);
    // The name of the fifth definition, k = 4, is read at row 20 × 4 + 7 = 87.
    EXPECT_EQ(m.Dados().LerTexto(20 * 4 + 7, 50), "Variável 5"); // variable 5's name, never read again
    std::vector<MCVariavel> lista;
    ASSERT_EQ(m.modelo->LerVariaveisMC(lista), 1);
    EXPECT_EQ(lista.size(), 3u);

    // Deleting every variable must stick across close and open.
    ASSERT_EQ(m.modelo->GravarVariaveisMC({}), 1);
    m.Reabrir();
    EXPECT_EQ(m.Dados().LerInteiro(1, 50), 0);
    std::vector<MCVariavel> depois{Variavel(7)};
    // With the stored count at 0 the read fails and leaves the caller's list as given, as when no
    // definitions exist.
    EXPECT_EQ(m.modelo->LerVariaveisMC(depois), 0);
    EXPECT_EQ(depois.size(), 1u);
}

TEST(MonteCarloModelo, AmostrasNaoFinitasSaoRecusadas)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ModeloNovo m(1);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarVariaveisMC(Lista(2)), 1);
    Gerar(mod, 2, 10);
    // Each non-finite value is tried once in a column write and once in a whole-matrix write; both
    // refuse it, and the file keeps the samples Gerar wrote.
    for (double ruim : {nan, inf, -inf}) {
        SCOPED_TRACE(ruim);
        std::vector<double> a = Amostras(10, 0.0);
        a[4] = ruim;
        EXPECT_EQ(mod.GravarColunaAmostrasMC(1, a), 0);
        EXPECT_EQ(m.MC().LerReal(5, 3), 10.0 + 4 * 0.25); // the stored column is untouched
        Eigen::MatrixXd matriz = Eigen::MatrixXd::Ones(10, 2);
        matriz(3, 0) = ruim;
        EXPECT_EQ(mod.GravarAmostrasMC(matriz), 0);
        // Row 4, column 2 is sample 3 of variable 0, which is 0 + 3 × 0.25 = 0.75, unchanged by
        // the refused matrix of ones.
        EXPECT_EQ(m.MC().LerReal(4, 2), 0.75);
    }
    // A file holding a non-numeric sample (an error cell) gives no samples at all.
    m.MC().GravarReal(3, 2, nan);
    Eigen::MatrixXd amostras = Eigen::MatrixXd::Zero(1, 1);
    int v = 0, c = 0;
    std::array<double, 4> est{};
    // The NaN put straight into row 3, column 2 makes the whole read fail, and the 1 × 1 matrix
    // passed in is left as it was.
    EXPECT_EQ(mod.LerAmostrasMC(amostras, v, c, est), 0);
    EXPECT_EQ(amostras.size(), 1);
}

TEST(MonteCarloModelo, DimensoesDoArquivoValidadas)
{
    ModeloNovo m(1);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarVariaveisMC(Lista(2)), 1);
    Gerar(mod, 2, 10);
    EXPECT_EQ(mod.GravarColunaAmostrasMC(2, Amostras(10, 0)), 0); // no third variable
    EXPECT_EQ(mod.GravarColunaAmostrasMC(-1, Amostras(10, 0)), 0);
    // One sample past MaxCenariosMC is refused even for a valid column.
    EXPECT_EQ(mod.GravarColunaAmostrasMC(0, Amostras(MaxCenariosMC + 1, 0)), 0);
    struct Caso {
        int variaveis, cenarios;
    } casos[] = {{MaxVariaveisMC + 1, 10}, {-2, 10}, {2, MaxCenariosMC + 1}, {2, -5}, {900, 90000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.variaveis) + " x " + std::to_string(c.cenarios));
        // The counts are written straight into the data sheet, bypassing the write methods' own
        // checks; every pair, the last one included, must read as Invalidas and give an empty
        // matrix.
        m.Dados().GravarInteiro(1, 50, c.variaveis);
        m.Dados().GravarInteiro(1, 51, c.cenarios);
        EXPECT_EQ(mod.SituacaoAmostras(), Situacao::Invalidas);
        Eigen::MatrixXd amostras;
        int v = 0, n = 0;
        std::array<double, 4> est{};
        EXPECT_EQ(mod.LerAmostrasMC(amostras, v, n, est), 0);
        EXPECT_EQ(amostras.size(), 0);
    }
    m.Dados().GravarInteiro(1, 50, 5000);
    std::vector<MCVariavel> lista;
    // A variable count of 5000 in the sheet makes reading the definitions fail as well.
    EXPECT_EQ(mod.LerVariaveisMC(lista), 0);
}

TEST(MonteCarloModelo, ArquivoSemContagemPorVariavelConfiaNaQuantidadeDeCenarios)
{
    // Written as an older program left it: counts, definitions and samples, no per-variable sample counts.
    ModeloNovo m(1);
    // Definitions are 20 rows apart: the distribution of variable 0 is in row 2 and that of
    // variable 1 in row 22, both in column 50.
    m.Dados().GravarInteiro(1, 50, 2);
    m.Dados().GravarInteiro(2, 50, DistribuicaoMC::Normal);
    m.Dados().GravarInteiro(22, 50, DistribuicaoMC::Uniforme);
    m.Dados().GravarInteiro(1, 51, 3);
    for (int s = 1; s <= 3; ++s)
        for (int k = 0; k < 2; ++k) m.MC().GravarReal(s, k + 2, s * 10 + k);
    m.Reabrir();
    // With no per-variable counts in the file, the scenario count in row 1, column 51 alone
    // decides that the set is complete.
    EXPECT_EQ(m.modelo->SituacaoAmostras(), Situacao::Completas);
    Eigen::MatrixXd amostras;
    int v = 0, c = 0;
    std::array<double, 4> est{};
    ASSERT_EQ(m.modelo->LerAmostrasMC(amostras, v, c, est), 1);
    EXPECT_EQ(amostras(2, 1), 31.0);
}

TEST(MonteCarloModelo, ResultadosEEstatisticasDosCenarios)
{
    ModeloNovo m(1);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarVariaveisMC(Lista(2)), 1);
    ASSERT_EQ(mod.GravarColunaAmostrasMC(0, {1, 2, 3, 4}), 1);
    ASSERT_EQ(mod.GravarColunaAmostrasMC(1, {5, 6, 7, 8}), 1);

    EXPECT_EQ(mod.GravarResultadoMC({3, 1, 2, 1}, 0), 0); // results flag not set
    mod.DefinirResultadoMC(1);
    EXPECT_EQ(mod.GravarResultadoMC({3, 1, 2}, 0), 0); // one result short
    // With the second argument 0 an empty list is refused like a short one; with 1, further down,
    // it is accepted.
    EXPECT_EQ(mod.GravarResultadoMC({}, 0), 0);
    ASSERT_EQ(mod.GravarResultadoMC({3, 1, 2, 1}, 0), 1);
    EXPECT_EQ(m.Resultados().LerInteiro(2, 2), 1);
    EXPECT_EQ(m.MC().LerReal(1, 4), 3.0); // results in column n + 2

    Eigen::MatrixXd amostras;
    int v = 0, c = 0;
    std::array<double, 4> est{};
    ASSERT_EQ(mod.LerAmostrasMC(amostras, v, c, est), 1);
    EXPECT_EQ(v, 3); // the results column comes last
    EXPECT_EQ(c, 4);
    EXPECT_EQ(amostras(1, 2), 1.0);
    // The results 3, 1, 2, 1 give mean 7 / 4 = 1.75, minimum 1 and maximum 3; est[3] is the sample
    // standard deviation: the squared deviations 1.5625, 0.5625, 0.0625 and 0.5625 sum to 2.75,
    // and sqrt(2.75 / 3) ≈ 0.9574271.
    EXPECT_DOUBLE_EQ(est[0], 1.75);
    EXPECT_EQ(est[1], 1.0);
    EXPECT_EQ(est[2], 3.0);
    EXPECT_NEAR(est[3], 0.9574271, 1e-7);

    // Storing that matrix back drops the results column and clears the flag.
    ASSERT_EQ(mod.GravarAmostrasMC(amostras), 1);
    // Only the two defined variables are stored back, so the next read reports 2 columns and, with
    // no results, zero statistics.
    EXPECT_EQ(m.Dados().LerInteiro(1, 50), 2);
    EXPECT_EQ(mod.Involutivo().ResultadoMC, 0);
    EXPECT_EQ(m.Resultados().LerInteiro(2, 2), 0);
    ASSERT_EQ(mod.LerAmostrasMC(amostras, v, c, est), 1);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(est, (std::array<double, 4>{0, 0, 0, 0}));

    // New samples of one variable clear the flag as well: old statistics never pass for the new samples.
    mod.DefinirResultadoMC(1);
    ASSERT_EQ(mod.GravarResultadoMC({}, 1), 1);
    EXPECT_EQ(m.Resultados().LerInteiro(2, 2), 1);
    ASSERT_EQ(mod.GravarColunaAmostrasMC(1, {9, 9, 9, 9}), 1);
    EXPECT_EQ(mod.Involutivo().ResultadoMC, 0);
    EXPECT_EQ(m.Resultados().LerInteiro(2, 2), 0);
}

TEST(MonteCarloModelo, UmCenarioGuardaDesvioPadraoNaN)
{
    ModeloNovo m(1);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarVariaveisMC(Lista(1)), 1);
    // With a single scenario the mean, minimum and maximum all equal the one result, and the
    // standard deviation divides by n − 1 = 0, giving a NaN that survives the close and open.
    ASSERT_EQ(mod.GravarColunaAmostrasMC(0, {5.0}), 1);
    mod.DefinirResultadoMC(1);
    ASSERT_EQ(mod.GravarResultadoMC({12.5}, 0), 1);
    m.Reabrir();
    mod.DefinirResultadoMC(1); // in memory the flag comes with the stored results
    int v = 0, c = 0;
    std::array<double, 4> est{};
    ASSERT_EQ(mod.LerEstatisticasMC(v, c, est), 1);
    EXPECT_EQ(est[0], 12.5);
    EXPECT_EQ(est[1], 12.5);
    EXPECT_EQ(est[2], 12.5);
    EXPECT_TRUE(std::isnan(est[3]));
}

} // namespace
