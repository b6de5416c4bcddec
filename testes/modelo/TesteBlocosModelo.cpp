// Behaviour of the calculation blocks beyond their cell layout: Monte Carlo overrides, derived fields, accessors,
// counts, the stage-10 shape beside stage 1's CUB, and refused arguments.

#include "testes/modelo/ApoioBlocos.h"

#include "modelo/registros/AmostrasMC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using apoio::ModeloNovo;

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

MCVariavel Var(int origem, int etapa)
{
    MCVariavel v;
    v.Distribuicao = DistribuicaoMC::Normal;
    v.Origem = origem;
    v.Etapa = etapa;
    return v;
}

TEST(AmostrasMC, ArredondaMetadesLongeDoZeroSaturaERecusaNaoFinitos)
{
    struct Caso {
        double amostra;
        bool aceita;
        int esperado;
    } casos[] = {
        {14.5, true, 15},
        {-0.5, true, -1},
        {2.4999, true, 2},
        {-2.5, true, -3},
        {17.5, true, 18},
        {0.0, true, 0},
        {3e9, true, kMaxInt},
        {-3e9, true, kMinInt},
        {1e300, true, kMaxInt},
        {std::numeric_limits<double>::infinity(), false, 0},
        {-std::numeric_limits<double>::infinity(), false, 0},
        {std::nan(""), false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.amostra);
        int valor = 0;
        EXPECT_EQ(ArredondarAmostraMC(c.amostra, valor), c.aceita);
        EXPECT_EQ(valor, c.esperado);
    }
}

TEST(AmostrasMC, SubstituicaoDoInicioEDoPrazoDeVendas)
{
    // Stored band: start 3, term 12, periods 2, 3, 4, 3; stage 1 (0-based) of a 2-stage model.
    p_VendasEtapa base{};
    base.Inicio = 3;
    base.Prazo = 12;
    base.PrazoPeriodo1 = 2;
    base.PrazoPeriodo2 = 3;
    base.PrazoPeriodo3 = 4;
    base.PrazoPeriodo4 = 3;
    struct Caso {
        const char* nome;
        std::vector<MCVariavel> variaveis;
        std::vector<double> amostras; // scenario 0
        int cenario;
        int inicio, prazo, fim, periodo4;
    };
    MCVariavel removida = Var(OrigemMC::InicioVendas, 2);
    removida.Removida = 1;
    const Caso casos[] = {
        {"início 7", {Var(OrigemMC::InicioVendas, 2)}, {7.0}, 0, 7, 12, 18, 3},
        {"prazo 14,5", {Var(OrigemMC::PrazoVendas, 2)}, {14.5}, 0, 3, 15, 17, 6},
        {"prazo -0,5", {Var(OrigemMC::PrazoVendas, 2)}, {-0.5}, 0, 3, -1, 1, -10},
        {"cenário -1", {Var(OrigemMC::InicioVendas, 2)}, {7.0}, -1, 3, 12, 14, 3},
        {"etapa 0", {Var(OrigemMC::InicioVendas, 0)}, {7.0}, 0, 3, 12, 14, 3},
        {"etapa além da contagem", {Var(OrigemMC::InicioVendas, 3)}, {7.0}, 0, 3, 12, 14, 3},
        {"outra etapa", {Var(OrigemMC::InicioVendas, 1)}, {7.0}, 0, 3, 12, 14, 3},
        {"removida", {removida}, {7.0}, 0, 3, 12, 14, 3},
        {"origem de obras", {Var(OrigemMC::InicioObras, 2)}, {7.0}, 0, 3, 12, 14, 3},
        {"a última vence",
         {Var(OrigemMC::InicioVendas, 2), Var(OrigemMC::InicioVendas, 2)},
         {7.0, 9.0},
         0,
         9,
         12,
         20,
         3},
        {"amostra NaN ignorada", {Var(OrigemMC::InicioVendas, 2)}, {std::nan("")}, 0, 3, 12, 14, 3},
        {"cenário fora da matriz", {Var(OrigemMC::InicioVendas, 2)}, {7.0}, 5, 3, 12, 14, 3},
        {"saturado",
         {Var(OrigemMC::InicioVendas, 2), Var(OrigemMC::PrazoVendas, 2)},
         {1e12, 1e12},
         0,
         kMaxInt,
         kMaxInt,
         kMaxInt,
         kMaxInt - 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Eigen::MatrixXd amostras = Eigen::Map<const Eigen::RowVectorXd>(c.amostras.data(), c.amostras.size());
        p_VendasEtapa v = base;
        AplicarMCVendas(v, 1, c.cenario, 2, &c.variaveis, &amostras);
        EXPECT_EQ(v.Inicio, c.inicio);
        EXPECT_EQ(v.Prazo, c.prazo);
        EXPECT_EQ(v.MesFinal, c.fim);
        EXPECT_EQ(v.PrazoPeriodo4, c.periodo4);
    }
    // Without either list nothing is replaced.
    const std::vector<MCVariavel> lista{Var(OrigemMC::InicioVendas, 2)};
    const Eigen::MatrixXd amostras = Eigen::MatrixXd::Constant(1, 1, 7.0);
    p_VendasEtapa v = base;
    AplicarMCVendas(v, 1, 0, 2, nullptr, &amostras);
    AplicarMCVendas(v, 1, 0, 2, &lista, nullptr);
    EXPECT_EQ(v.Inicio, 3);
}

TEST(AmostrasMC, SubstituicaoDoInicioEDoPrazoDeObras)
{
    p_CronogramaEtapa c{};
    c.Inicio = 4;
    c.Prazo = 10;
    const std::vector<MCVariavel> lista{Var(OrigemMC::PrazoObras, 1), Var(OrigemMC::InicioVendas, 1)};
    Eigen::MatrixXd amostras(2, 2);
    amostras << 17.5, 99, 3.0, 99;
    AplicarMCCronograma(c, 0, 0, 1, &lista, &amostras);
    EXPECT_EQ(c.Prazo, 18);
    EXPECT_EQ(c.Inicio, 4); // origin 2 belongs to the sales
    EXPECT_EQ(c.MesFinal, 4 + 17);
    AplicarMCCronograma(c, 0, 1, 1, &lista, &amostras);
    EXPECT_EQ(c.Prazo, 3);
    EXPECT_EQ(c.MesFinal, 6);
}

TEST(AmostrasMC, EstatisticasDosResultados)
{
    // mean 7/4; sample deviation sqrt(((1.25)^2 + 3 (0.75)^2 ... ) / 3) = sqrt(2.75 / 3) by hand.
    const std::vector<double> r{3, 1, 2, 1};
    const auto e = CalcularEstatisticasMC(r);
    EXPECT_DOUBLE_EQ(e[0], 1.75);
    EXPECT_EQ(e[1], 1.0);
    EXPECT_EQ(e[2], 3.0);
    EXPECT_NEAR(e[3], 0.9574271, 1e-7);
    EXPECT_DOUBLE_EQ(e[3], std::sqrt(2.75 / 3.0));
    const std::vector<double> um{42.0};
    const auto e1 = CalcularEstatisticasMC(um);
    EXPECT_EQ(e1[0], 42.0);
    EXPECT_TRUE(std::isnan(e1[3]));
}

TEST(BlocosModelo, LeituraComCenarioNoModeloEKindDoCronograma)
{
    ModeloNovo m(2);
    IPlanilha& d = m.Dados();
    // Stage 2 (index 1): sales start 3, term 12; works start 5, term 10, kind 0, inflection 50, shape 2.5.
    d.GravarInteiro(13, 8, 3);
    d.GravarInteiro(14, 8, 12);
    d.GravarInteiro(17, 7, 5);
    d.GravarInteiro(18, 7, 10);
    d.GravarInteiro(19, 7, 0);
    d.GravarReal(20, 7, 50);
    d.GravarReal(21, 7, 2.5);
    m.Reabrir();

    // The accessors read the same cells as the block readers.
    EXPECT_EQ(m.modelo->InicioVendasEtapa(1), 3);
    EXPECT_EQ(m.modelo->DuracaoVendasEtapa(1), 12);
    EXPECT_EQ(m.modelo->InicioObraEtapa(1), 5);
    EXPECT_EQ(m.modelo->DuracaoObraEtapa(1), 10);

    const std::vector<MCVariavel> lista{Var(OrigemMC::InicioVendas, 2), Var(OrigemMC::PrazoObras, 2)};
    const Eigen::MatrixXd amostras = (Eigen::MatrixXd(1, 2) << 7.0, 17.5).finished();
    p_VendasEtapa v{};
    ASSERT_EQ(m.modelo->LerVendasEtapa(1, &v, 0, 2, &lista, &amostras), 1);
    EXPECT_EQ(v.Inicio, 7);
    EXPECT_EQ(v.Prazo, 12);
    EXPECT_EQ(v.MesFinal, 18);
    p_VendasEtapa semCenario{};
    m.modelo->LerVendasEtapa(1, &semCenario);
    EXPECT_EQ(semCenario.Inicio, 3);
    EXPECT_EQ(semCenario.MesFinal, 14);

    p_CronogramaEtapa c{};
    c.CustoDistribuir = 123.0; // a field without a cell is the caller's
    ASSERT_EQ(m.modelo->LerCronogramaEtapa(1, &c, 0, 2, &lista, &amostras), 1);
    EXPECT_EQ(c.TipoCronograma, TipoCronograma::Linear); // stored 0
    EXPECT_EQ(c.Prazo, 18);
    EXPECT_EQ(c.MesFinal, 5 + 17);
    EXPECT_EQ(c.Inflexao, 50.0);
    EXPECT_EQ(c.Forma, 2.5);
    EXPECT_EQ(c.CustoDistribuir, 123.0);
    p_Obras o{};
    m.modelo->LerObras(1, &o);
    EXPECT_EQ(o.DistribuicaoObra, 0); // the report keeps the stored kind
}

TEST(BlocosModelo, DezEtapasGuardamOCUBDaEtapa1EAFormaDaEtapa10)
{
    ModeloNovo m(10);
    m.modelo->DefinirCUBEtapa({0, Arranjo<double>(std::vector<double>{2100.5, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                               Arranjo<TextoLargo>(std::vector<TextoLargo>(10, TextoLargo(L"CUB R8-N")))});
    p_Obras etapa10{};
    etapa10.InicioObra = 40;
    etapa10.PrazoObra = 20;
    etapa10.DistribuicaoObra = 1;
    etapa10.InflexaoObra = 55;
    etapa10.FormaObra = 3.5;
    // Either order of the two writers must keep both values.
    ASSERT_EQ(m.modelo->GravarCUBEtapas(), 1);
    ASSERT_EQ(m.modelo->GravarObras(9, etapa10), 1);
    ASSERT_EQ(m.modelo->GravarCUBEtapas(), 1);
    m.Reabrir();

    EXPECT_EQ(m.modelo->ValorCUBEtapa(0), 2100.5);
    p_Obras lido{};
    ASSERT_EQ(m.modelo->LerObras(9, &lido), 1);
    EXPECT_EQ(lido.FormaObra, 3.5);
    EXPECT_EQ(lido.InflexaoObra, 55.0);
    p_CronogramaEtapa c{};
    m.modelo->LerCronogramaEtapa(9, &c);
    EXPECT_EQ(c.Forma, 3.5);
    EXPECT_EQ(c.TipoCronograma, TipoCronograma::CurvaS);
    m.modelo->DefinirCUBEtapa({});
    ASSERT_EQ(m.modelo->LerCUBEtapas(), 1);
    ASSERT_EQ(m.modelo->CUBEtapa().Valores.Tamanho(), 10u);
    EXPECT_EQ(m.modelo->CUBEtapa().Valores[0], 2100.5);
    EXPECT_EQ(m.modelo->CUBEtapa().Descricoes[9].Texto(), L"CUB R8-N");
}

TEST(BlocosModelo, ArquivoAntigoLeAFormaDaEtapa10Em61)
{
    // Files written before the shape had its own row hold a single number in (61,7).
    ModeloNovo m(10);
    m.Dados().GravarReal(61, 7, 2.0);
    m.Reabrir();
    p_Obras o{};
    m.modelo->LerObras(9, &o);
    EXPECT_EQ(o.FormaObra, 2.0);
    EXPECT_EQ(m.modelo->ValorCUBEtapa(0), 2.0);
}

TEST(BlocosModelo, CUBDeTresEtapasTocaSoAsLinhas61a66)
{
    ModeloNovo m(3);
    m.Dados().GravarReal(67, 7, -1.0); // stage 4's CUB: not this model's
    m.Reabrir();
    ASSERT_EQ(m.modelo->LerCUBEtapas(), 1);
    EXPECT_EQ(m.modelo->CUBEtapa().Valores.Tamanho(), 3u);
    m.modelo->DefinirCUBEtapa({0, Arranjo<double>(std::vector<double>{10, 20, 30}),
                               Arranjo<TextoLargo>(std::vector<TextoLargo>{L"a", L"", TextoLargo()})});
    ASSERT_EQ(m.modelo->GravarCUBEtapas(), 1);
    EXPECT_EQ(m.Dados().LerReal(65, 7), 30.0);
    EXPECT_EQ(m.Dados().LerTexto(64, 7), "");
    EXPECT_EQ(m.Dados().LerReal(67, 7), -1.0);
    // Arrays shorter than the stage count are refused before anything is written.
    m.modelo->DefinirCUBEtapa({0, Arranjo<double>(std::vector<double>{99, 99}), m.modelo->CUBEtapa().Descricoes});
    EXPECT_EQ(m.modelo->GravarCUBEtapas(), 0);
    EXPECT_EQ(m.Dados().LerReal(61, 7), 10.0);
}

TEST(BlocosModelo, RecebimentosPeriodosFixosECamposDoChamador)
{
    ModeloNovo m(3);
    m.Dados().GravarInteiro(70 + 24, 9, 99);
    m.Dados().GravarInteiro(70 + 25, 9, 98);
    m.Dados().GravarInteiro(140 + 1, 9, 1); // only the third stage is "Parcelado"
    m.Reabrir();
    p_Recebimentos r{};
    r.UltimoMesObra = 5;
    r.ValorVenda = 1000.0;
    ASSERT_EQ(m.modelo->LerRecebimentosEtapa(1, &r), 1);
    EXPECT_EQ(r.PeriodoSemestral, 6);
    EXPECT_EQ(r.PeriodoAnual, 12);
    EXPECT_EQ(r.UltimoMesObra, 5);
    EXPECT_EQ(r.ValorVenda, 1000.0);
    EXPECT_EQ(m.modelo->RecebimentosConformeCronograma(), 0);
    m.Dados().GravarInteiro(141, 9, 0);
    EXPECT_EQ(m.modelo->RecebimentosConformeCronograma(), 1);
}

TEST(BlocosModelo, TaxaDeCorretagemDoIncorporador)
{
    struct Caso {
        int inclusa, onusComissao, onusGerencia;
        double esperado;
    } casos[] = {
        {0, 1, 1, 0.062}, // 0.002 + 0.05 + 0.01
        {0, 0, 1, 0.012},
        {0, 1, 0, 0.052},
        {1, 1, 1, 0.0},
    };
    ModeloNovo m(1);
    m.Dados().GravarReal(51, 11, 0.05);
    m.Dados().GravarReal(53, 11, 0.01);
    m.Dados().GravarReal(55, 11, 0.002);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        m.Dados().GravarInteiro(48, 11, c.inclusa);
        m.Dados().GravarInteiro(49, 11, c.onusComissao);
        m.Dados().GravarInteiro(50, 11, c.onusGerencia);
        EXPECT_NEAR(m.modelo->TaxaCorretagemIncorporador(), c.esperado, 1e-15);
        EXPECT_EQ(m.modelo->CorretagemInclusa(), c.inclusa);
    }
}

TEST(BlocosModelo, QuantidadeDeEmprestimos)
{
    ModeloNovo m(1);
    struct Caso {
        int pedido, gravado;
    } gravacoes[] = {{0, 1}, {11, 1}, {-3, 1}, {10, 10}, {4, 4}};
    for (const Caso& c : gravacoes) {
        SCOPED_TRACE(c.pedido);
        m.modelo->GravarQtdEmprestimos(c.pedido);
        EXPECT_EQ(m.Dados().LerInteiro(1, 12), c.gravado);
        EXPECT_EQ(m.modelo->Propriedades().NumeroEmprestimos, c.gravado);
    }
    // A count the page cannot hold is never handed on to size or bound anything.
    struct Leitura {
        int celula, lida;
    } leituras[] = {{12, 10}, {-1, 0}, {3, 3}};
    for (const Leitura& l : leituras) {
        SCOPED_TRACE(l.celula);
        m.Dados().GravarInteiro(1, 12, l.celula);
        EXPECT_EQ(m.modelo->QtdEmprestimos(), l.lida);
        EXPECT_EQ(m.modelo->Propriedades().NumeroEmprestimos, l.lida);
    }
}

TEST(BlocosModelo, CondicoesDeAquisicaoDoTerreno)
{
    ModeloNovo m(1);
    m.Dados().GravarInteiro(6, 4, 2);
    m.Dados().GravarReal(7, 4, 0.12);
    m.Reabrir();
    p_CondicoesAquisicaoTerreno c{};
    ASSERT_EQ(m.modelo->LerCondicoesAquisicaoTerreno(&c), 1);
    EXPECT_FALSE(c.JurosParcelas);                   // only exactly 1 is "yes" here
    EXPECT_NEAR(c.TaxaJurosMensal, 0.0094888, 1e-7); // 1.12^(1/12) - 1
    EXPECT_EQ(m.modelo->Propriedades().JurosParcelasTerreno, 2);
    EXPECT_EQ(m.modelo->Propriedades().TaxaJurosTerreno, 0.12);
    p_AquisicaoTerreno a{};
    m.modelo->LerAquisicaoTerreno(&a);
    EXPECT_EQ(a.JurosParcelasTerreno, 2);
}

TEST(BlocosModelo, PrazoPreObrasEFormaDeAvaliacao)
{
    ModeloNovo m(1);
    const int meses[] = {2, 0, 6, 1};
    for (int i = 0; i < 4; ++i) m.Dados().GravarInteiro(i + 1, 7, meses[i]);
    EXPECT_EQ(m.modelo->PrazoPreObras(), 9);

    m.Dados().GravarInteiro(10, 3, 3);
    m.Dados().GravarReal(12, 3, 0.4);
    ASSERT_EQ(m.modelo->GravarFormaAvaliacaoTerreno(1), 1);
    ASSERT_EQ(m.modelo->GravarFormaPagamentoTerreno(2), 1);
    m.Reabrir();
    p_Terreno t{};
    m.modelo->LerTerreno(&t);
    EXPECT_EQ(t.ReferenciaValorMercado, 1);
    EXPECT_EQ(t.PrecoAdotado, 3);
    EXPECT_EQ(t.PercentualVGVTerreno, 0.4);
    p_AquisicaoTerreno a{};
    m.modelo->LerAquisicaoTerreno(&a);
    EXPECT_EQ(a.FormaPagamentoTerreno, 2);
}

// The involutive appraisal value (the land of acquisition mode 2) is an input with a cell of its own: it survives
// a reopen and cleared results, and the land writers leave it alone. A file written before it had the cell reads
// the feasibility result's NPV, where the value used to be kept.
TEST(BlocosModelo, ValorInvolutivoDoTerrenoNaSuaCelula)
{
    ModeloNovo m(1);
    CModeloEmpImob& mod = *m.modelo;
    constexpr int linha = CModeloEmpImob::kLinhaValorInvolutivoTerreno;
    double v = -1.0;

    // An older file: a stored feasibility result whose NPV held the appraisal, no cell of its own.
    {
        ResultadosModelo resultados = mod.Resultados();
        resultados.Calculado = 1;
        resultados.Viabilidade.Presente = 1;
        resultados.Viabilidade.VPL = 1'250'000.0;
        mod.ArmazenarResultados(std::move(resultados));
    }
    mod.GravarEstadoCalculo();
    ASSERT_EQ(mod.GravarResultados(), 1);
    m.Reabrir();
    EXPECT_EQ(m.Dados().Tipo(linha, 3), TipoCelula::Vazia);
    ASSERT_EQ(mod.LerValorInvolutivoTerreno(&v), 1);
    EXPECT_EQ(v, 1'250'000.0);

    ASSERT_EQ(mod.GravarValorInvolutivoTerreno(4'321'000.25), 1);
    EXPECT_EQ(m.Dados().LerReal(linha, 3), 4'321'000.25);
    m.Reabrir();
    ASSERT_EQ(mod.LerValorInvolutivoTerreno(&v), 1);
    EXPECT_EQ(v, 4'321'000.25);

    // Cleared results (as every saved input change clears them), stored and reopened.
    mod.LimparResultados();
    ASSERT_EQ(mod.GravarResultados(), 1);
    m.Reabrir();
    EXPECT_EQ(mod.Viabilidade().VPL, 0.0);
    ASSERT_EQ(mod.LerValorInvolutivoTerreno(&v), 1);
    EXPECT_EQ(v, 4'321'000.25);

    // The land page and the valuation choice are written around it, not over it.
    p_Terreno t{};
    t.ReferenciaValorMercado = 2;
    t.ValorVenal = 9.0;
    ASSERT_EQ(mod.GravarTerreno(t), 1);
    ASSERT_EQ(mod.GravarFormaAvaliacaoTerreno(2), 1);
    {
        p_Propriedades propriedades = mod.Propriedades();
        propriedades.TerrenoAlterado = 1;
        propriedades.AquisicaoAlterada = 1;
        mod.DefinirPropriedades(std::move(propriedades));
    }
    ASSERT_EQ(mod.GravarPropriedades(), 1);
    m.Reabrir();
    ASSERT_EQ(mod.LerValorInvolutivoTerreno(&v), 1);
    EXPECT_EQ(v, 4'321'000.25);

    // A stored 0 is a value, not a missing cell: the NPV is not consulted.
    {
        ResultadosModelo resultados = mod.Resultados();
        resultados.Viabilidade.VPL = 777.0;
        mod.ArmazenarResultados(std::move(resultados));
    }
    ASSERT_EQ(mod.GravarValorInvolutivoTerreno(0.0), 1);
    ASSERT_EQ(mod.LerValorInvolutivoTerreno(&v), 1);
    EXPECT_EQ(v, 0.0);
}

TEST(BlocosModelo, EtapaOuEmprestimoForaDaFaixaNaoLeNemGrava)
{
    ModeloNovo m(10);
    p_VendasEtapa v{};
    v.Inicio = 77;
    p_Recebimentos r{};
    p_FinanciamentoProducao f{};
    p_Emprestimo e{};
    e.Montante = 5.0;
    for (int etapa : {-1, 10, 1000}) {
        SCOPED_TRACE(etapa);
        EXPECT_EQ(m.modelo->LerVendasEtapa(etapa, &v), 0);
        EXPECT_EQ(m.modelo->LerRecebimentosEtapa(etapa, &r), 0);
        EXPECT_EQ(m.modelo->LerFinanciamentoProducao(&f, etapa), 0);
        EXPECT_EQ(m.modelo->LerEmprestimos(&e, etapa), 0);
        EXPECT_EQ(m.modelo->GravarEmprestimo(e, etapa), 0);
        EXPECT_EQ(m.modelo->GravarVendasEtapa(etapa, p_VendasEtapaRelatorio{}), 0);
    }
    EXPECT_EQ(v.Inicio, 77);
    EXPECT_EQ(e.Montante, 5.0);
    // Loan 10's band would start at row 302: nothing was written there.
    EXPECT_EQ(m.Dados().LerReal(30 * 10 + 21, 12), 0.0);
}

TEST(BlocosModelo, SemPlanilhaDeDados)
{
    ModeloNovo m(1);
    ASSERT_EQ(m.modelo->FecharPlanilha(), 1);
    p_Terreno t{};
    t.AreaTerreno = 9.0;
    EXPECT_EQ(m.modelo->LerTerreno(&t), 0);
    EXPECT_EQ(t.AreaTerreno, 9.0);
    p_Obras o{};
    EXPECT_EQ(m.modelo->LerObras(-1, &o), 0);
    p_Despesas d{};
    EXPECT_EQ(m.modelo->LerDespesas(&d), 0);
    double valorInvolutivo = 5.0;
    EXPECT_EQ(m.modelo->LerValorInvolutivoTerreno(&valorInvolutivo), 0);
    EXPECT_EQ(valorInvolutivo, 5.0);
    EXPECT_THROW(m.modelo->GravarValorInvolutivoTerreno(1.0), ErroPlanilha);
    p_VendasEtapa v{};
    EXPECT_THROW(m.modelo->LerVendasEtapa(0, &v), ErroPlanilha);
    EXPECT_THROW(m.modelo->QtdEmprestimos(), ErroPlanilha);
    ASSERT_EQ(m.modelo->AbrirModelo(), 1);
}

} // namespace

// A page stored again writes back what the user left alone as the file held it: a whole number the engine could not
// hold as an int (past its range, or with a fraction) comes into the record as another number, and must not replace
// the stored one. A value the user changed is written.
TEST(BlocosModelo, PaginaGravadaDeNovoMantemOsInteirosQueOMotorNaoGuarda)
{
    struct Caso {
        const char* nome;
        int linha; // of stage 1's sales band, column 8
        double gravado;
        std::optional<int> editado; // what the page hands back, when the user changed it
        double esperado;
    };
    const Caso casos[] = {
        {"início acima do int", 1, 3.5e9, std::nullopt, 3.5e9},
        {"prazo abaixo do int", 2, -3.5e9, std::nullopt, -3.5e9},
        {"prazo do 1º período com fração", 4, 12.5, std::nullopt, 12.5},
        {"início acima do int, alterado", 1, 3.5e9, 7, 7.0},
        {"prazo com fração, alterado", 2, 12.5, 13, 13.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloNovo m(1);
        m.Dados().GravarReal(c.linha, 8, c.gravado);
        m.Reabrir();
        ASSERT_EQ(m.modelo->LerPropriedades(), 1);
        p_Propriedades p = m.modelo->Propriedades();
        p.DimensionarTabelas();
        std::vector<int>* campo = c.linha == 1 ? &p.InicioVendas : c.linha == 2 ? &p.PrazoVendas : &p.PrazoPeriodo1;
        if (c.editado) campo->at(0) = *c.editado;
        p.VendasAlteradas = 1;
        m.modelo->DefinirPropriedades(std::move(p));
        ASSERT_EQ(m.modelo->GravarPropriedades(), 1);
        m.Reabrir();
        EXPECT_EQ(m.Dados().LerReal(c.linha, 8), c.esperado);
    }
}

// The same for a list row stored again: a product's quantity past the int range stays as the file holds it while the
// record hands back what was read; a changed one is written.
TEST(BlocosModelo, LinhaDeListaGravadaDeNovoMantemOsInteirosQueOMotorNaoGuarda)
{
    ModeloNovo m(1);
    ASSERT_EQ(m.modelo->GravarQtdProdutos(0, 2), 1);
    m.Dados().GravarReal(1, 20, 3.5e9);
    m.Dados().GravarReal(2, 20, 3.5e9);
    m.Reabrir();
    for (int item : {1, 2}) {
        CProdutoRecord p = m.modelo->LerProduto(item, 0);
        ASSERT_EQ(p.quantidade, std::numeric_limits<int>::max());
        if (item == 2) p.quantidade = 40;
        ASSERT_EQ(m.modelo->GravarProduto(item, 0, p, 2, 0), 1);
    }
    m.Reabrir();
    EXPECT_EQ(m.Dados().LerReal(1, 20), 3.5e9);
    EXPECT_EQ(m.Dados().LerReal(2, 20), 40.0);
}
