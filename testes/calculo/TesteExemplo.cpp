// The example study end to end: written through the model store, read back into a snapshot, valid under the
// checks, its cash flow and financing computed, and both matrices stored in the results worksheet and read back
// bit for bit.
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/CFontesInstantaneo.h"
#include "calculo/CalculoViabilidade.h"
#include "calculo/FluxoCaixa.h"
#include "calculo/SeriesVendas.h"
#include "calculo/Validacao.h"
#include "calculo/execucao/ArmazenamentoResultados.h"
#include "calculo/execucao/CExecucaoModelo.h"
#include "exemplos/ExemploResidencial.h"
#include "testes/calculo/IdentidadesFluxoCaixa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

using Eigen::Index;
using Eigen::MatrixXd;

namespace {

IMotorPlanilha& Motor()
{
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    return *motor;
}

class Exemplo : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "montivel_exemplo_XXXXXX").string();
        m_pasta = mkdtemp(modelo.data());
        m_caminho = (m_pasta / "Exemplo.mvlx").string();
        ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), m_caminho));
        m_modelo = std::make_unique<CModeloEmpImob>(Motor(), m_interacao, m_caminho, "2.0.0");
        ASSERT_EQ(m_modelo->AbrirModelo(), 1);
        ASSERT_EQ(m_modelo->LerInstantaneo(m_instantaneo), 1);
    }
    void TearDown() override
    {
        if (m_modelo && m_modelo->PlanilhaAberta()) m_modelo->FecharPlanilha();
        m_modelo.reset();
        std::filesystem::remove_all(m_pasta);
    }

    std::filesystem::path m_pasta;
    std::string m_caminho;
    exemplo::InteracaoSilenciosa m_interacao;
    std::unique_ptr<CModeloEmpImob> m_modelo;
    InstantaneoModelo m_instantaneo;
};

double TaxaAnual(const InstantaneoModelo& m)
{
    p_TaxaDesconto taxa = m.TaxaDesconto;
    return taxa.TaxaUtilizada(-1);
}

} // namespace

TEST_F(Exemplo, ValidoESemMensagens)
{
    EXPECT_EQ(m_instantaneo.QtdEtapas, 2);
    EXPECT_EQ(m_instantaneo.TipoEstudo, 2);
    EXPECT_EQ(m_instantaneo.Impostos.Regime, 2);
    const ResultadoValidacao r = ValidarDados(ColetarDadosValidacao(m_instantaneo));
    EXPECT_TRUE(r.Valido()) << r.mensagem;
    EXPECT_TRUE(m_interacao.mensagens.empty());
    EXPECT_DOUBLE_EQ(TaxaAnual(m_instantaneo), 0.12);
}

TEST_F(Exemplo, FluxoDeCaixaEFinanciamento)
{
    CFontesInstantaneo fontes(m_instantaneo);
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
    EXPECT_DOUBLE_EQ(viab.ValorTerreno, 6000.0 * 1300.0);
    EXPECT_EQ(viab.PermutaPresente, 0);
    const EntradasFinanciamento entradas = fontes.Financiamento();
    MatrixXd fluxo, financiamento;
    ASSERT_TRUE(
        CalcularViabilidade(execucao, viab, nullptr, -1, TaxaAnual(m_instantaneo), entradas, fluxo, financiamento));
    ASSERT_EQ(fluxo.cols(), QtdColunasFluxoCaixa);
    ASSERT_EQ(financiamento.cols(), QtdColunasFinanciamento);
    ASSERT_EQ(fluxo.rows(), financiamento.rows());

    // the identities of the 27 columns, month by month
    const MatrixXd& f = execucao.Fluxo();
    const double tol = 1e-6;
    ConferirIdentidadesFluxoCaixa(f, tol);
    // Lucro Presumido is the chosen regime
    for (Index i = 1; i < f.rows(); ++i)
        ASSERT_NEAR(f(i, FcTotalTributos), f(i, FcPisCofins) + f(i, FcLucroPresumido), tol) << "mês " << i;
    // a realistic study: money comes in, the works and the land are paid, and it is taxed
    EXPECT_GT(f.col(FcReceitaVendas).sum(), 50e6);
    EXPECT_NEAR(f.col(FcPagamentoTerreno).sum(), 7.8e6, 1e-3);
    EXPECT_GT(f.col(FcObras).sum(), 20e6);
    EXPECT_GT(f.col(FcLucroPresumido).sum(), 0.0);
    EXPECT_GT(f.col(FcPisCofins).sum(), 0.0);
    // every tax falls after its revenue
    for (int c : {FcPisCofins, FcLucroReal, FcLucroPresumido, FcRet, FcTotalTributos}) EXPECT_EQ(f(0, c), 0.0);
    // NPV: first value plus a spreadsheet's NPV(r; rows 1 .. n-2) of column 26, each term discounted on its own
    const double r = std::pow(1.12, 1.0 / 12.0) - 1.0;
    double vpl = f(0, FcFcoComTerreno);
    for (Index i = 1; i <= f.rows() - 2; ++i) vpl += f(i, FcFcoComTerreno) / std::pow(1.0 + r, double(i));
    EXPECT_NEAR(execucao.Vpl(), vpl, 1e-6 * std::abs(vpl));

    // financing: 60 % of the works of both stages, released and repaid; the loan's 2,000,000
    double custoObras = 0.0;
    for (const ObraEtapaFinanciamento& e : entradas.etapas) custoObras += e.custoObra;
    EXPECT_NEAR(financiamento.col(FinAporteProducao).sum(), 0.6 * custoObras, 1e-6 * custoObras);
    EXPECT_GT(financiamento.col(FinPagamentoProducao).sum(), 0.6 * custoObras);
    EXPECT_NEAR(financiamento.col(FinAporteEmprestimos).sum(), 2.0e6, 1e-6);
    EXPECT_EQ(financiamento.col(FinAporteTerreno).norm(), 0.0);
    for (Index i = 0; i < financiamento.rows(); ++i) {
        const MatrixXd& g = financiamento;
        ASSERT_NEAR(g(i, FinFcle),
                    fluxo(i, FcFcoComTerreno) + g(i, 0) + g(i, 2) + g(i, 4) - g(i, 1) - g(i, 3) - g(i, 5), tol);
    }
}

// The snapshot a run reads is never written during the run: the land fees of each trial travel in the run's own
// tax record. Trials at land values whose fees differ from the stored ones would otherwise leave them behind.
TEST_F(Exemplo, OInstantaneoNaoMudaComAsExecucoes)
{
    // ITBI as a share of the land's market value: every trial land value has its own fee
    InstantaneoModelo lido = m_instantaneo;
    lido.Impostos.ModoItbi = 2;
    CFontesInstantaneo fontes(lido);
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    const double taxa = TaxaAnual(lido);
    for (double valor : {0.0, 3.0e6, 9.0e6}) ASSERT_TRUE(execucao.Executar(valor, nullptr, nullptr, 0, -1, taxa));
    p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
    MatrixXd fluxo, financiamento;
    ASSERT_TRUE(CalcularViabilidade(execucao, viab, nullptr, -1, taxa, fontes.Financiamento(), fluxo, financiamento));
    // the run's fee is not the stored one, so a write into the snapshot would show
    ASSERT_NE(execucao.Impostos().ItbiCalculado, lido.Impostos.ItbiCalculado);
    EXPECT_EQ(fontes.Modelo().Impostos, lido.Impostos);
    EXPECT_EQ(fontes.Modelo().TaxaDesconto, lido.TaxaDesconto);
    EXPECT_EQ(fontes.Modelo().Terreno.ValorVenal, lido.Terreno.ValorVenal);
    EXPECT_EQ(fontes.Modelo().Despesas, lido.Despesas);
}

TEST_F(Exemplo, ResultadosVoltamIdenticos)
{
    CFontesInstantaneo fontes(m_instantaneo);
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
    MatrixXd fluxo, financiamento;
    ASSERT_TRUE(CalcularViabilidade(execucao, viab, nullptr, -1, TaxaAnual(m_instantaneo), fontes.Financiamento(),
                                    fluxo, financiamento));
    {
        ResultadosModelo resultados = m_modelo->Resultados();
        p_Impostos impostos = m_modelo->Impostos();
        execucao.GravarResultados(resultados, impostos);
        GravarViabilidadeResultados(resultados, viab, fluxo, financiamento);
        resultados.Viabilidade.Presente = 1;
        resultados.Viabilidade.Parametros = viab;
        resultados.Calculado = 1;
        ArmazenarExecucao(*m_modelo, std::move(resultados), impostos);
    }
    ASSERT_EQ(m_modelo->GravarResultados(), 1);
    ASSERT_EQ(m_modelo->FecharPlanilha(), 1);

    // A second reader and a second arithmetic: openpyxl reads column 26 back from the file and Python discounts it.
    // The cash flow of a feasibility study starts at column 45, its row count is in (10, 3).
    char taxa[64];
    std::snprintf(taxa, sizeof taxa, "%.17g", execucao.TaxaMensal());
    const std::string comando = std::string(MONTIVEL_PYTHON) + " " + MONTIVEL_TESTES_DADOS +
                                "/calculo/dados/vpl_fluxo.py '" + m_caminho + "' " + taxa + " 45 10";
    FILE* saida = popen(comando.c_str(), "r");
    ASSERT_NE(saida, nullptr);
    long linhas = 0;
    double vplPython = 0.0;
    const int lidos = std::fscanf(saida, "%ld %lf", &linhas, &vplPython);
    ASSERT_EQ(pclose(saida), 0) << comando;
    ASSERT_EQ(lidos, 2);
    EXPECT_EQ(linhas, fluxo.rows());
    // the same sum in another order and with powers instead of running products: agreement to 1e-9 relative
    EXPECT_NEAR(vplPython, execucao.Vpl(), 1e-9 * std::abs(execucao.Vpl()));

    CModeloEmpImob relido(Motor(), m_interacao, m_caminho, "2.0.0");
    ASSERT_EQ(relido.AbrirModelo(), 1);
    ASSERT_EQ(relido.LerResultados(), 1);
    EXPECT_TRUE(relido.FluxoCaixa() == fluxo); // bit for bit
    EXPECT_TRUE(relido.Financiamento() == financiamento);
    EXPECT_EQ(relido.Viabilidade().TaxaMensal, execucao.TaxaMensal());
    relido.FecharPlanilha();
}

TEST_F(Exemplo, ViabilidadeComPermutaDoTerreno)
{
    // Half the land paid by swapping units of both stages: the swapped VGV grosses up the revenue taxes and the
    // stage swap shares reduce the land paid in money.
    InstantaneoModelo m = m_instantaneo;
    m.AquisicaoTerreno.FormaPagamentoTerreno = FormaPagamentoTerreno::ParteDinheiro;
    m.Permuta.PermutaAreaComercializavel = 1;
    m.Permuta.Torna = 3.9e6;
    m.Permuta.PercPermutaTerreno = 0.5;
    for (EtapaInstantaneo& e : m.Etapas) {
        e.Permuta.TipoPermutaTerreno = TipoPermuta::AreaPrecoVenda;
        e.Permuta.PercPermutaEtapa = 0.25;
    }
    CFontesInstantaneo fontes(m);
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
    viab.Indice = 1.0;
    EXPECT_EQ(viab.PermutaPresente, 1);
    EXPECT_DOUBLE_EQ(viab.PercPermuta, 0.5);
    MatrixXd fluxo, financiamento;
    ASSERT_TRUE(fontes.ExecutarViabilidade(execucao, viab, -1, 0.12, fluxo, financiamento));
    const MatrixXd& p = fontes.Permutas();
    ASSERT_EQ(p.cols(), 2);
    const double c =
        p(LinhaPermuta::Terreno + LinhaPermuta::Percentual, 0) + p(LinhaPermuta::Terreno + LinhaPermuta::Percentual, 1);
    EXPECT_NEAR(viab.PercPermutaEtapas, c, 1e-12);
    EXPECT_NEAR(viab.TerrenoEmDinheiro, viab.ValorTerreno * (1.0 - c), 1e-6);
    EXPECT_GT(execucao.VgvPermutado(), 0.0);
    EXPECT_NEAR(execucao.VgvPermutado(),
                p.row(LinhaPermuta::Terreno).sum() + p.row(LinhaPermuta::Orcamento).sum() +
                    p.row(LinhaPermuta::Insumos).sum(),
                1e-6);
    // the RET column of a grossed-up revenue: total VGV / (total VGV - swapped VGV) times the plain 1.92 %
    const MatrixXd& f = execucao.Fluxo();
    const double g = execucao.VgvTotal() / (execucao.VgvTotal() - execucao.VgvPermutado());
    for (Index i = 1; i < f.rows(); ++i) ASSERT_NEAR(f(i, FcRet), 0.0192 * g * f(i - 1, FcReceitaEfetiva), 1e-6);
}

TEST_F(Exemplo, CenarioDeMonteCarloETabelas)
{
    // One variable: the CUB of stage 1, sampled at 3,000 in scenario 0 (2,450 in the model).
    MCVariavel cub;
    cub.Distribuicao = DistribuicaoMC::Normal;
    cub.Etapa = 1;
    cub.Origem = OrigemMC::CUB;
    const std::vector<MCVariavel> variaveis = {cub};
    const MatrixXd amostras = MatrixXd::Constant(1, 1, 3000.0);
    CFontesInstantaneo fontes(m_instantaneo, &variaveis, &amostras);
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
    ASSERT_TRUE(execucao.Executar(0.0, &viab, nullptr, 1, -1, 0.12));
    const double obras = execucao.Fluxo().col(FcObras).sum();
    const double vpl = execucao.Vpl();
    ASSERT_TRUE(execucao.Executar(0.0, &viab, nullptr, 1, 0, 0.12));
    EXPECT_GT(execucao.Fluxo().col(FcObras).sum(), obras + 1.0e6);
    EXPECT_LT(execucao.Vpl(), vpl);
    ASSERT_TRUE(execucao.Executar(0.0, &viab, nullptr, 1, -1, 0.12)); // back to the model's own inputs
    EXPECT_EQ(execucao.Fluxo().col(FcObras).sum(), obras);
    EXPECT_EQ(execucao.Vpl(), vpl);

    // the tables of the result sheets
    const MatrixXd emprestimos = fontes.TabelasEmprestimos();
    ASSERT_EQ(emprestimos.cols(), 6);
    EXPECT_NEAR(emprestimos.col(TabAporte).sum(), 2.0e6, 1e-6);
    EXPECT_NEAR(emprestimos(emprestimos.rows() - 1, TabSaldo), 0.0, 1e-6);
    const MatrixXd producao = fontes.TabelasFinanciamentoProducao();
    ASSERT_EQ(producao.cols(), 12);
    for (int s = 0; s < 2; ++s) EXPECT_NEAR(producao(producao.rows() - 1, 6 * s + TabSaldo), 0.0, 1e-6);
    const MatrixXd terreno = fontes.TabelaFinanciamentoTerreno(&viab);
    EXPECT_EQ(terreno.cols(), 6);
    EXPECT_EQ(terreno.norm(), 0.0); // the land is bought with own money
}

TEST_F(Exemplo, ExecucaoDoModeloGravaOsResultados)
{
    CExecucaoModelo execucao(*m_modelo);
    ASSERT_TRUE(execucao.Valido());
    EXPECT_TRUE(execucao.ValidarDados().Valido());
    MCVariavel preco;
    preco.Nome = TextoLargo::DeUtf8("Preço 3");
    preco.Distribuicao = DistribuicaoMC::Normal;
    preco.Etapa = 2;
    preco.Origem = OrigemMC::PrecoVenda;
    preco.Item = 1; // the second product of stage 2
    EXPECT_TRUE(execucao.ValidarVariaveisMC({preco}).Valido());
    preco.Item = 2; // stage 2 has two products
    EXPECT_EQ(execucao.ValidarVariaveisMC({preco}).mensagem,
              "Variável Preço 3. Não existem produtos definidos para a etapa 2.");
    p_Viabilidade viab;
    execucao.ObterParametrosViabilidade(&viab);
    EXPECT_EQ(viab.TipoEstudo, 2);
    ASSERT_EQ(execucao.CalcularViabilidade(&viab, -1, 1), 1);
    const CModeloEmpImob& m = *m_modelo;
    ASSERT_EQ(m.FluxoCaixa().cols(), QtdColunasFluxoCaixa);
    ASSERT_EQ(m.Financiamento().cols(), QtdColunasFinanciamento);
    EXPECT_EQ(m.FluxoCaixa().rows(), m.Financiamento().rows());
    EXPECT_DOUBLE_EQ(m.Viabilidade().TaxaMensal, std::pow(1.12, 1.0 / 12.0) - 1.0);
    EXPECT_GT(m.Viabilidade().VGVLiquidoPermutas, 50e6);
    EXPECT_EQ(m.Viabilidade().VGVTotal, 0.0);    // the swapped VGV: none
    EXPECT_GT(m.Viabilidade().TotalObras, 20e6); // the builders' figures are stored too
    EXPECT_EQ(m.Viabilidade().Parametros.ValorTerreno, 7.8e6);
    EXPECT_EQ(m.Viabilidade().Parametros.PercDinheiroEfetivo, 1.0);

    // recarregarTaxa 0 takes the record in memory, where the rate solver puts its trial rate
    {
        p_TaxaDesconto registro = m_modelo->TaxaDesconto();
        registro.TaxaArbitrada = 0.20;
        m_modelo->DefinirTaxaDesconto(std::move(registro));
    }
    ASSERT_EQ(execucao.CalcularFluxoCaixa(0.0, &viab, nullptr, 1, -1, 0), 1);
    EXPECT_DOUBLE_EQ(m.Viabilidade().TaxaMensal, std::pow(1.20, 1.0 / 12.0) - 1.0);
    ASSERT_EQ(execucao.CalcularFluxoCaixa(0.0, &viab, nullptr, 1, -1, 1), 1);
    EXPECT_DOUBLE_EQ(m.Viabilidade().TaxaMensal, std::pow(1.12, 1.0 / 12.0) - 1.0);

    // a closed model gives no run
    ASSERT_EQ(m_modelo->FecharPlanilha(), 1);
    CExecucaoModelo fechado(*m_modelo);
    EXPECT_FALSE(fechado.Valido());
    EXPECT_EQ(fechado.CalcularFluxoCaixa(0.0, nullptr, nullptr, 0, -1, 1), 0);
    EXPECT_EQ(fechado.CalcularViabilidade(&viab, -1, 1), 0);
}

TEST_F(Exemplo, SolucoesDosSolversComOFluxoReal)
{
    // Feasibility: the index is the ratio of the present values of the run it was solved at.
    {
        CExecucaoModelo execucao(*m_modelo);
        ASSERT_TRUE(execucao.Valido());
        p_Viabilidade viab;
        execucao.ObterParametrosViabilidade(&viab);
        const SolucaoViabilidade s = CalcularViabilidadeModelo(*m_modelo, execucao, viab);
        ASSERT_EQ(s.estado, EstadoSolver::Convergiu) << s.mensagem;
        EXPECT_GT(s.indice, 1.0); // a profitable study: revenue pays more than its costs
        EXPECT_NEAR(s.indice, s.valores.receitas / s.valores.custos, 1e-8);
        EXPECT_EQ(m_modelo->FluxoCaixa().size(), 0); // nothing written before the result is kept
        GravarViabilidade(*m_modelo, execucao, viab, s);
        EXPECT_EQ(m_modelo->FluxoCaixa().rows(), m_modelo->Financiamento().rows());
        EXPECT_EQ(m_modelo->Viabilidade().Parametros.Indice, s.indice);
    }
    // Involutive: the same development studied for its land value; the land paid at the solution leaves a zero NPV.
    {
        p_Propriedades propriedades = m_modelo->Propriedades();
        propriedades.TipoEstudo = 1;
        propriedades.CabecalhoAlterado = 1;
        m_modelo->DefinirPropriedades(std::move(propriedades));
    }
    ASSERT_EQ(m_modelo->GravarPropriedades(), 1);
    CExecucaoModelo execucao(*m_modelo);
    ASSERT_TRUE(execucao.Valido());
    ParametrosInvolutivo p;
    p.iteracoes = 50;
    p.tolerancia = 0.01;
    const SolucaoInvolutivo s = CalcularInvolutivo(*m_modelo, execucao, p);
    ASSERT_EQ(s.estado, EstadoSolver::Convergiu);
    EXPECT_LE(std::abs(s.residuo), 0.01);
    EXPECT_GT(s.valorTerreno, 7.8e6); // worth more than the 7.8 million the feasibility study paid
    GravarInvolutivo(*m_modelo, execucao, s);
    const MatrixXd& f = m_modelo->FluxoCaixa();
    EXPECT_NEAR(f.col(FcPagamentoTerreno).sum(), s.valorTerreno, 1e-6 * s.valorTerreno);
    EXPECT_NEAR(m_modelo->Involutivo().VPL, s.residuo, 1e-9);
    EXPECT_EQ(m_modelo->Involutivo().VPL, m_modelo->Viabilidade().VPL);
}

TEST_F(Exemplo, SeriesMantidasEntreCenariosIguaisAsFeitasDeNovo)
{
    // A run keeps the sales side and the works shares between scenarios that leave their inputs alone, and the
    // whole run between trials. Over a sequence of scenarios that move only costs, only prices, only months, or
    // everything, each run must equal, bit for bit, a run made from nothing for the same scenario: the cash flow, its
    // NPV and every figure handed over for storing.
    struct Var {
        int origem, etapa, item, escolha;
    };
    const Var definicoes[] = {
        {OrigemMC::CUB, 1, 0, 0},          {OrigemMC::ItemForaCUB, 2, 0, 1}, {OrigemMC::PrecoVenda, 2, 0, 1},
        {OrigemMC::InicioVendas, 1, 0, 0}, {OrigemMC::PrazoObras, 2, 0, 0},
    };
    std::vector<MCVariavel> variaveis;
    for (const Var& d : definicoes) {
        MCVariavel v;
        v.Distribuicao = DistribuicaoMC::Normal;
        v.Origem = d.origem;
        v.Etapa = d.etapa;
        v.Item = d.item;
        v.EscolhaValor = d.escolha;
        variaveis.push_back(v);
    }
    const EtapaInstantaneo& e1 = m_instantaneo.Etapas.at(0);
    const EtapaInstantaneo& e2 = m_instantaneo.Etapas.at(1);
    const double cub = e1.ValorCUB, fora = 50000.0, preco = e2.Produtos.at(0).valorMedio;
    const double inicio = e1.Vendas.Inicio, prazo = e2.Cronograma.Prazo;
    MatrixXd amostras(6, 5);
    amostras << cub * 1.1, fora, preco, inicio, prazo,           // 0: costs moved
        cub * 0.9, fora * 2, preco, inicio, prazo,               // 1: costs only again
        cub * 0.9, fora * 2, preco * 1.2, inicio, prazo,         // 2: a price
        cub * 0.9, fora * 2, preco * 1.2, inicio + 3, prazo,     // 3: the sales start
        cub, fora, preco * 1.2, inicio + 3, prazo + 4,           // 4: the works term
        cub * 1.3, fora * 3, preco * 0.8, inicio + 1, prazo - 2; // 5: everything
    InstantaneoModelo involutivo = m_instantaneo;
    involutivo.TipoEstudo = 1;
    CFontesInstantaneo fontes(involutivo, &variaveis, &amostras);
    CExecucaoFluxoCaixa mantida(fontes, fontes.Contexto());
    const double taxa = TaxaAnual(m_instantaneo);
    for (const int cenario : {-1, 0, 1, 2, 2, 3, 4, 5, -1, 1}) {
        SCOPED_TRACE(cenario);
        for (const double terreno : {0.0, 1.5e6}) {
            CFontesInstantaneo novas(involutivo, &variaveis, &amostras);
            CExecucaoFluxoCaixa nova(novas, novas.Contexto());
            const std::optional<double> a = mantida.Executar(terreno, nullptr, nullptr, 0, cenario, taxa);
            const std::optional<double> b = nova.Executar(terreno, nullptr, nullptr, 0, cenario, taxa);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(*a, *b);
            ASSERT_EQ(mantida.Fluxo().rows(), nova.Fluxo().rows());
            EXPECT_TRUE(mantida.Fluxo() == nova.Fluxo());
            ResultadosModelo ra, rb;
            p_Impostos ia = involutivo.Impostos, ib = involutivo.Impostos;
            mantida.GravarResultados(ra, ia);
            nova.GravarResultados(rb, ib);
            EXPECT_TRUE(ra.Involutivo == rb.Involutivo);
            EXPECT_TRUE(ra.Viabilidade == rb.Viabilidade);
            EXPECT_TRUE(ia == ib);
        }
    }
}

// The checks before the scenario runs are those of "Calcular" on the stored study, but a figure a variable replaces
// is the variable's: stored out of its place, it is refused by both without the variable and passes with it.
TEST_F(Exemplo, AFiguraQueAVariavelSubstituiVemDaVariavel)
{
    auto variavel = [](int origem, double inferior, double superior) {
        MCVariavel v;
        v.Nome = TextoLargo::DeUtf8("X1");
        v.Distribuicao = DistribuicaoMC::Uniforme;
        v.Etapa = 1;
        v.Origem = origem;
        v.LimiteInferior = inferior;
        v.LimiteSuperior = superior;
        return v;
    };
    auto obras = [](void (*mudar)(p_Obras&)) {
        return [mudar](CModeloEmpImob& m) {
            p_Obras o{};
            ASSERT_EQ(m.LerObras(0, &o), 1);
            mudar(o);
            ASSERT_EQ(m.GravarObras(0, o), 1);
        };
    };
    struct Caso {
        const char* nome;
        std::function<void(CModeloEmpImob&)> gravar;
        MCVariavel variavel;
    };
    const Caso casos[] = {
        {"início das obras 0", obras([](p_Obras& o) { o.InicioObra = 0; }), variavel(OrigemMC::InicioObras, 2, 6)},
        {"prazo das obras 0", obras([](p_Obras& o) { o.PrazoObra = 0; }), variavel(OrigemMC::PrazoObras, 20, 30)},
        {"prazo de vendas 0",
         [](CModeloEmpImob& m) {
             p_VendasEtapaRelatorio v{};
             ASSERT_EQ(m.LerVendasEtapaRelatorio(0, &v), 1);
             v.Prazo = 0;
             ASSERT_EQ(m.GravarVendasEtapa(0, v), 1);
         },
         variavel(OrigemMC::PrazoVendas, 12, 30)}, // below the 18 months of the first three periods
        {"CUB negativo",
         [](CModeloEmpImob& m) {
             ASSERT_EQ(m.LerCUBEtapas(), 1);
             CUBETAPA cub = m.CUBEtapa();
             cub.Valores[0] = -1.0;
             m.DefinirCUBEtapa(cub);
             ASSERT_EQ(m.GravarCUBEtapas(), 1);
         },
         variavel(OrigemMC::CUB, 2000, 3000)},
        {"% do CUB negativo de um item fora do CUB",
         [](CModeloEmpImob& m) {
             ASSERT_GT(m.CarregarItensForaCUBEtapa(0), 0);
             CItemForaCUBRecord item = m.LerItemForaCUB(1, 0);
             item.percentualCUB = -0.5;
             ASSERT_EQ(m.GravarItemForaCUB(1, 0, item), 1);
         },
         variavel(OrigemMC::ItemForaCUB, 0.01, 0.02)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        c.gravar(*m_modelo);
        m_modelo->LerCabecalho();
        const CExecucaoModelo execucao(*m_modelo);
        ASSERT_TRUE(execucao.Valido());
        const ResultadoValidacao calcular = execucao.ValidarDados();
        EXPECT_FALSE(calcular.Valido());
        const ResultadoValidacao semVariavel = execucao.ValidarVariaveisMC({});
        EXPECT_EQ(semVariavel.regra, calcular.regra);
        EXPECT_EQ(semVariavel.mensagem, calcular.mensagem);
        const ResultadoValidacao comVariavel = execucao.ValidarVariaveisMC({c.variavel});
        EXPECT_TRUE(comVariavel.Valido()) << comVariavel.mensagem;
        // a removed variable replaces nothing
        MCVariavel removida = c.variavel;
        removida.Removida = 1;
        EXPECT_EQ(execucao.ValidarVariaveisMC({removida}).mensagem, calcular.mensagem);
    }
}
