// The solvers on the example study, checked against a second reading: column 26 is dumped and Python discounts it
// and finds its rate of return as a spreadsheet would.

#include "calculo/execucao/ArmazenamentoResultados.h"
#include "calculo/execucao/CExecucaoSolversModelo.h"
#include "calculo/execucao/CalculoSolvers.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/registros/AmostrasMC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

IMotorPlanilha& Motor()
{
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    return *motor;
}

struct Leitura {
    double vpl = 0.0;
    double tir = 0.0;
};

class SolversExemplo : public testing::Test {
protected:
    void SetUp() override
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "montivel_solvers_XXXXXX").string();
        m_pasta = mkdtemp(modelo.data());
        const std::string caminho = (m_pasta / "Exemplo.mvlx").string();
        ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
        m_modelo = std::make_unique<CModeloEmpImob>(Motor(), m_interacao, caminho, "2.0.0");
        ASSERT_EQ(m_modelo->AbrirModelo(), 1);
        ASSERT_EQ(m_modelo->LerPropriedades(), 1);
    }
    void TearDown() override
    {
        m_modelo.reset();
        std::filesystem::remove_all(m_pasta);
    }

    // The example as an involutive study.
    void TornarInvolutivo()
    {
        {
            p_Propriedades propriedades = m_modelo->Propriedades();
            propriedades.TipoEstudo = 1;
            propriedades.CabecalhoAlterado = 1;
            m_modelo->DefinirPropriedades(std::move(propriedades));
        }
        ASSERT_EQ(m_modelo->GravarPropriedades(), 1);
    }

    // Column 26 of the model's cash flow through Python.
    Leitura Python(double taxaMensal)
    {
        const std::string arquivo = (m_pasta / "coluna26.txt").string();
        {
            std::ofstream saida(arquivo);
            char texto[64];
            for (Eigen::Index i = 0; i < m_modelo->FluxoCaixa().rows(); ++i) {
                const auto fim = std::to_chars(texto, texto + sizeof texto, m_modelo->FluxoCaixa()(i, 26)).ptr;
                saida << std::string(texto, fim) << '\n';
            }
        }
        char taxa[64];
        const auto fim = std::to_chars(taxa, taxa + sizeof taxa, taxaMensal).ptr;
        const std::string comando = std::string(MONTIVEL_PYTHON) + " " + MONTIVEL_TESTES_DADOS +
                                    "/calculo/dados/solvers_coluna26.py " + arquivo + " " + std::string(taxa, fim);
        Leitura l;
        FILE* p = popen(comando.c_str(), "r");
        EXPECT_TRUE(p);
        if (!p) return l;
        EXPECT_EQ(std::fscanf(p, "%lf %lf", &l.vpl, &l.tir), 2);
        pclose(p);
        return l;
    }

    std::filesystem::path m_pasta;
    exemplo::InteracaoSilenciosa m_interacao;
    std::unique_ptr<CModeloEmpImob> m_modelo;
};

TEST_F(SolversExemplo, InvolutiveLandValueZeroesTheSpreadsheetNpv)
{
    TornarInvolutivo();
    CExecucaoSolversModelo execucao(*m_modelo);
    ASSERT_TRUE(execucao.Valido());
    const double taxaAnual = m_modelo->TaxaDescontoAnual(1);
    const double taxaMensal = std::pow(1.0 + taxaAnual, 1.0 / 12.0) - 1.0;

    // The NPV at land value 0 and at 1,000,000, each read by Python from the dumped column.
    ASSERT_TRUE(execucao.FluxoCaixa(0.0, -1, taxaAnual));
    ArmazenarUltimaExecucao(*m_modelo, execucao);
    const double vpl0 = Python(taxaMensal).vpl;
    ASSERT_TRUE(execucao.FluxoCaixa(1e6, -1, taxaAnual));
    ArmazenarUltimaExecucao(*m_modelo, execucao);
    const double inclinacao = (Python(taxaMensal).vpl - vpl0) / 1e6;
    ASSERT_GT(vpl0, 0.0);
    ASSERT_LT(inclinacao, 0.0);

    const SolucaoInvolutivo s = CalcularInvolutivo(*m_modelo, execucao, {0.0, 15, 0.001});
    ASSERT_EQ(s.estado, EstadoSolver::Convergiu);
    GravarInvolutivo(*m_modelo, execucao, s);
    EXPECT_EQ(m_modelo->Involutivo().ValorTerreno, s.valorTerreno);
    EXPECT_NEAR(m_modelo->Involutivo().TaxaMensal, taxaMensal, 1e-15);
    // The stored matrix is the run at the stored value: its NPV, discounted by Python, is within the tolerance.
    EXPECT_LE(std::abs(Python(taxaMensal).vpl), 0.001 + 1e-9 * vpl0);
    // The NPV is linear in the land value (the fees it drives are shares of it): the root is NPV(0) / -slope.
    EXPECT_NEAR(s.valorTerreno, vpl0 / -inclinacao, 1e-6 * vpl0);
    // Each step leaves |1 + slope| of the residual (a slope of -1 would land in one step): the runs needed to bring
    // NPV(0) below the tolerance, plus the first.
    const double fator = std::abs(1.0 + inclinacao);
    const int previstas = 1 + static_cast<int>(std::ceil(std::log(vpl0 / 0.001) / std::log(1.0 / fator)));
    EXPECT_LE(s.execucoes, previstas) << "slope " << inclinacao;
}

TEST_F(SolversExemplo, RiskAdjustedRateIsTheCompoundedIrrOfColumn26)
{
    TornarInvolutivo();
    CExecucaoSolversModelo execucao(*m_modelo);
    const SolucaoInvolutivo inv = CalcularInvolutivo(*m_modelo, execucao, {0.0, 15, 0.001});
    ASSERT_EQ(inv.estado, EstadoSolver::Convergiu);

    // An economic value 10 % below the involutive value: a higher rate makes it break even.
    ParametrosTaxaRisco p;
    p.media = inv.valorTerreno;
    p.desvioPadrao = 0.1 * inv.valorTerreno;
    p.desvios = 1.0;
    const SolucaoTaxaRisco s = CalcularTaxaRisco(*m_modelo, execucao, VarianteTaxaRisco::Tdar, p);
    ASSERT_EQ(s.estado, EstadoSolver::Convergiu) << s.mensagem;
    EXPECT_GT(s.taxa, m_modelo->TaxaDescontoAnual(1));

    ASSERT_TRUE(execucao.FluxoCaixa(s.meta, -1, s.taxa));
    ArmazenarUltimaExecucao(*m_modelo, execucao);
    const Leitura l = Python(std::pow(1.0 + s.taxa, 1.0 / 12.0) - 1.0);
    EXPECT_NEAR(s.taxa, std::pow(1.0 + l.tir, 12.0) - 1.0, 1e-9);

    // At the involutive value itself the rate is the model's own.
    p.desvioPadrao = 0.0;
    const SolucaoTaxaRisco mesma = CalcularTaxaRisco(*m_modelo, execucao, VarianteTaxaRisco::Tdar, p);
    ASSERT_EQ(mesma.estado, EstadoSolver::Convergiu);
    EXPECT_NEAR(mesma.taxa, m_modelo->TaxaDescontoAnual(1), 1e-7);
}

TEST_F(SolversExemplo, FeasibilityIndexIsTheRatioOfItsFinalRun)
{
    CExecucaoSolversModelo execucao(*m_modelo);
    ASSERT_TRUE(execucao.Valido());
    p_Viabilidade viab = execucao.ParametrosViabilidade(m_modelo->Viabilidade().VPL);
    viab.Indice = 1.0;
    const SolucaoViabilidade s = CalcularViabilidadeModelo(*m_modelo, execucao, viab);
    ASSERT_EQ(s.estado, EstadoSolver::Convergiu) << s.mensagem;
    EXPECT_NEAR(s.indice, s.razao, ToleranciaViabilidade);
    EXPECT_GT(s.indice, 0.5);
    EXPECT_EQ(m_modelo->Viabilidade().Presente, 0); // nothing kept until asked

    GravarViabilidade(*m_modelo, execucao, viab, s);
    const ResultadoViabilidade& r = m_modelo->Viabilidade();
    EXPECT_EQ(r.Presente, 1);
    EXPECT_EQ(r.Parametros.Indice, s.indice);
    // The stored cash flow and rate are those of the final run: their present values give the stored index.
    const ValoresPresentesViabilidade v = CalcularValoresPresentesViabilidade(m_modelo->FluxoCaixa(), r.TaxaMensal);
    EXPECT_NEAR(v.receitas / v.custos, r.Parametros.Indice, ToleranciaViabilidade);
    EXPECT_EQ(m_modelo->Financiamento().rows(), m_modelo->FluxoCaixa().rows());
}

} // namespace

TEST_F(SolversExemplo, MonteCarloOnOneTwoAndEightWorkersStoresTheSameStatistics)
{
    // The CUB of both stages drawn from a Normal with a 5 % deviation (fixed seed); every worker has its own copy
    // of the runs, and the scenarios' values, hence the statistics the model stores, are the same bit for bit.
    TornarInvolutivo();
    const int cenarios = 60;
    InstantaneoModelo instantaneo;
    ASSERT_EQ(m_modelo->LerInstantaneo(instantaneo), 1);
    std::vector<MCVariavel> variaveis(2);
    Eigen::MatrixXd amostras(cenarios, 2);
    std::mt19937_64 gerador(20261214);
    for (int k = 0; k < 2; ++k) {
        MCVariavel& v = variaveis[static_cast<std::size_t>(k)];
        v.Distribuicao = DistribuicaoMC::Normal;
        v.Origem = OrigemMC::CUB;
        v.Etapa = k + 1;
        v.Media = instantaneo.Etapas[static_cast<std::size_t>(k)].ValorCUB;
        v.DesvioPadrao = 0.05 * v.Media;
        std::normal_distribution<double> normal(v.Media, v.DesvioPadrao);
        for (int i = 0; i < cenarios; ++i) amostras(i, k) = normal(gerador);
    }
    CExecucaoSolversModelo execucao(*m_modelo, &variaveis, &amostras);
    ASSERT_TRUE(execucao.Valido());
    std::vector<std::vector<double>> valores;
    std::vector<std::array<double, 4>> estatisticas;
    for (const int trabalhadores : {1, 2, 8}) {
        SCOPED_TRACE(trabalhadores);
        std::vector<int> terminados;
        const SolucaoMonteCarloInvolutivo s = CalcularCenariosInvolutivo(
            *m_modelo, execucao, cenarios, 15, 0.001, {}, [&](int i) { terminados.push_back(i); }, trabalhadores);
        ASSERT_EQ(s.estado, EstadoSolver::Convergiu);
        ASSERT_EQ(s.valores.size(), static_cast<std::size_t>(cenarios));
        ASSERT_EQ(terminados.size(), static_cast<std::size_t>(cenarios));
        EXPECT_TRUE(std::is_sorted(terminados.begin(), terminados.end()));
        valores.push_back(s.valores);
        estatisticas.push_back(CalcularEstatisticasMC(s.valores));
    }
    EXPECT_TRUE(valores[0] == valores[1]);
    EXPECT_TRUE(valores[0] == valores[2]);
    EXPECT_TRUE(estatisticas[0] == estatisticas[1]);
    EXPECT_TRUE(estatisticas[0] == estatisticas[2]);
    // the scenarios differ: the samples reached the runs
    EXPECT_NE(valores[0].front(), valores[0].back());
}
