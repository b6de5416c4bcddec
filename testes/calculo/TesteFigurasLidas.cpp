// A figure the study does not read never blocks "Calcular": a value outside its domain where the study's kind, modes
// and options leave it unread is kept as stored, the study calculates as its sound twin does, and the option that
// makes the figure read makes the checks refuse it. Each case is played on the bundled examples as stored files.
#include "calculo/execucao/CExecucaoModelo.h"
#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/registros/ResultadosModelo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

IMotorPlanilha& Motor()
{
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    return *motor;
}

using Edicao = std::function<void(p_Propriedades&)>;

// What a run gives: the feasibility cash flow and financing at the stored parameters, or for an involutive study
// the cash flow's present value at a fixed land value.
struct Resultado {
    Eigen::MatrixXd fluxo;
    Eigen::MatrixXd financiamento;
    double vpl = 0.0;
};

class FigurasLidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "montivel_lidas_XXXXXX").string();
        m_pasta = mkdtemp(modelo.data());
    }
    void TearDown() override
    {
        Fechar();
        std::filesystem::remove_all(m_pasta);
    }

    void Fechar()
    {
        if (m_modelo && m_modelo->PlanilhaAberta()) m_modelo->FecharPlanilha();
        m_modelo.reset();
    }

    // A fresh copy of the example, with the edits stored as the pages store them.
    void Abrir(bool involutivo, std::initializer_list<const Edicao*> edicoes)
    {
        Fechar();
        const std::string caminho = (m_pasta / "Estudo.mvlx").string();
        std::filesystem::remove(caminho);
        ASSERT_TRUE(involutivo ? exemplo::GerarExemploInvolutivo(Motor(), caminho)
                               : exemplo::GerarExemploResidencial(Motor(), caminho));
        m_modelo = std::make_unique<CModeloEmpImob>(Motor(), m_interacao, caminho, "2.0.0");
        ASSERT_EQ(m_modelo->AbrirModelo(), 1);
        ASSERT_EQ(m_modelo->LerPropriedades(), 1);
        p_Propriedades p = m_modelo->Propriedades();
        for (const Edicao* e : edicoes)
            if (e && *e) (*e)(p);
        for (int pagina = 0; pagina <= static_cast<int>(PaginaPropriedades::Emprestimos); ++pagina)
            p.FlagAlterada(static_cast<PaginaPropriedades>(pagina)) = 1;
        m_modelo->DefinirPropriedades(std::move(p));
        ASSERT_EQ(m_modelo->GravarPropriedades(), 1);
        m_modelo->LerCabecalho();
    }

    ResultadoValidacao Validar() const { return CExecucaoModelo(*m_modelo).ValidarDados(); }

    Resultado Calcular(bool involutivo)
    {
        CExecucaoModelo execucao(*m_modelo);
        Resultado r;
        if (involutivo) {
            r.vpl = execucao.FluxoCaixa(5.0e6, -1, 0.12).value_or(-1.0);
            return r;
        }
        p_Viabilidade viab;
        execucao.ObterParametrosViabilidade(&viab);
        EXPECT_EQ(execucao.CalcularViabilidade(&viab, -1, 1), 1);
        ResultadosModelo resultados;
        p_Impostos impostos;
        execucao.GravarUltimaExecucao(resultados, impostos);
        r.fluxo = resultados.FluxoCaixa;
        r.financiamento = resultados.Financiamento;
        return r;
    }

    std::filesystem::path m_pasta;
    exemplo::InteracaoSilenciosa m_interacao;
    std::unique_ptr<CModeloEmpImob> m_modelo;
};

} // namespace

TEST_F(FigurasLidas, FiguraQueOEstudoNaoLeNaoBloqueiaEORecusaVemComAOpcaoQueALe)
{
    struct Caso {
        const char* nome;
        bool involutivo;
        Edicao base;        // the study as the user set it, held by both twins
        Edicao guardado;    // a value outside its domain where the study does not read it
        Edicao usar;        // the option that makes the study read it (none when no option does)
        const char* recusa; // part of the refusal once it is read
    };
    const Caso casos[] = {
        {"juros das parcelas do terreno sem juros",
         false,
         {},
         [](p_Propriedades& p) { p.TaxaJurosTerreno = -1.0; },
         [](p_Propriedades& p) { p.JurosParcelasTerreno = 1; },
         "\"Taxa de Juros para Pagamento Parcelado (a.a.)\""},
        {"parcelas do terreno num estudo involutivo",
         true,
         [](p_Propriedades& p) { p.JurosParcelasTerreno = 1; },
         [](p_Propriedades& p) {
             p.TaxaJurosTerreno = -1.0;
             p.PercentualSinalTerreno = 1.5;
             p.PrazoPagamentoTerreno = 5000;
         },
         {},
         nullptr},
        {"securitização de recebimentos conforme cronograma",
         false,
         [](p_Propriedades& p) {
             p.ModoRecebimento[0] = 0;
             p.Securitizacao[0] = 1;
         },
         [](p_Propriedades& p) { p.PercentualSecuritizado[0] = 1.5; },
         {},
         nullptr},
        {"securitização de recebimentos parcelados",
         false,
         [](p_Propriedades& p) { p.Securitizacao[0] = 1; },
         [](p_Propriedades& p) { p.PercentualSecuritizado[0] = 1.5; },
         {},
         nullptr},
        {"valorização sem uso", false, [](p_Propriedades& p) { p.UsarValorizacao[0] = 0; },
         [](p_Propriedades& p) { p.TaxaValorizacaoMensal[0] = -1.5; },
         [](p_Propriedades& p) { p.UsarValorizacao[0] = 1; }, "\"Taxa de Valorização (mensal)\""},
        {"parcelas semestrais sem percentual", false, [](p_Propriedades& p) { p.PercentualCondicao[5][0] = 0; },
         [](p_Propriedades& p) { p.ParcelasSemestrais[0] = 5000; },
         [](p_Propriedades& p) { p.PercentualCondicao[5][0] = 0.1; }, "\"Semestrais (Parcelas)\""},
        {"sistema de recebimento conforme cronograma", false, [](p_Propriedades& p) { p.ModoRecebimento[1] = 0; },
         [](p_Propriedades& p) { p.AmortizacaoMensais[1] = 7; }, [](p_Propriedades& p) { p.ModoRecebimento[1] = 1; },
         "\"Sistema de Amortização - Mensais\""},
        {"correção anual com índice mensal",
         false,
         [](p_Propriedades& p) { p.IndiceAnualAposChaves[0] = 0; },
         [](p_Propriedades& p) { p.CorrecaoAnualAposChaves[0] = 13.5519; },
         {},
         nullptr},
        {"correção digitada, da qual a página tira a taxa mensal",
         false,
         {},
         [](p_Propriedades& p) {
             p.CorrecaoMensalAteChaves[0] = -2;
             p.JurosAnualAteChaves[0] = -3;
         },
         {},
         nullptr},
        {"valor do terreno de um estudo involutivo",
         true,
         {},
         [](p_Propriedades& p) {
             p.AreaTerreno = -500;
             p.PercentualVGVTerreno = 3;
             p.CoefOutorgaOnerosa = -1;
         },
         {},
         nullptr},
        {"verba restante da mídia",
         false,
         [](p_Propriedades& p) { p.ModoPPM = 0; },
         [](p_Propriedades& p) { p.PercDemaisMeses = -0.4; },
         {},
         nullptr},
        {"taxa mensal de juros e correção conforme cronograma", false,
         [](p_Propriedades& p) { p.ModoRecebimento[0] = 0; }, [](p_Propriedades& p) { p.TaxaMensalAteChaves[0] = -2; },
         [](p_Propriedades& p) { p.ModoRecebimento[0] = 1; }, "\"Taxa mensal até as chaves (juros e correção)\""},
        {"divisão de permuta com o terreno pago em dinheiro", false,
         [](p_Propriedades& p) {
             p.FormaPagamentoTerreno = FormaPagamentoTerreno::Dinheiro;
             p.PermutaAreaComercializavel = 1;
             p.PercPermutaTerreno = 0.3;
             p.TiposPermutaTerreno = {TipoPermuta::AreaPrecoVenda, TipoPermuta::AreaPrecoVenda};
         },
         [](p_Propriedades& p) {
             p.PercPermutaEtapa = {0.6, 0.6};
         },
         [](p_Propriedades& p) { p.FormaPagamentoTerreno = FormaPagamentoTerreno::Permuta; },
         "As etapas permutam juntas 120 %"},
        {"permuta de orçamento sem a opção", false, [](p_Propriedades& p) { p.PermutaItensOrcamento = 0; },
         [](p_Propriedades& p) { p.TiposPermutaOrcamento[0] = 5; },
         [](p_Propriedades& p) { p.PermutaItensOrcamento = 1; }, "\"Permuta dos itens do orçamento\""},
        {"permuta do terreno num estudo involutivo",
         true,
         [](p_Propriedades& p) {
             p.FormaPagamentoTerreno = FormaPagamentoTerreno::Permuta;
             p.PermutaAreaComercializavel = 1;
         },
         [](p_Propriedades& p) {
             p.PercPermutaTerreno = 2.0;
             p.TiposPermutaTerreno[0] = 9;
         },
         {},
         nullptr},
        {"empréstimo não tomado", false, [](p_Propriedades& p) { p.ConsiderarEmprestimo[0] = 0; },
         [](p_Propriedades& p) {
             p.JurosAmortizacaoEmprestimo[0] = -1.0;
             p.SistemaAmortizacaoEmprestimo[0] = 9;
         },
         [](p_Propriedades& p) { p.ConsiderarEmprestimo[0] = 1; }, "Empréstimo"},
        {"financiamento à produção não tomado", false, [](p_Propriedades& p) { p.EtapaFinanciada[0] = 0; },
         [](p_Propriedades& p) {
             p.PercentualFinanciamento[0] = 1.5;
             p.LiberacaoRecursos[0] = 4;
         },
         [](p_Propriedades& p) { p.EtapaFinanciada[0] = 1; }, "Financiamento"},
        {"financiamento do terreno não tomado", false, [](p_Propriedades& p) { p.FinanciaTerreno = 0; },
         [](p_Propriedades& p) {
             p.PercParcela1 = 2.0;
             p.SistemaAmortizacaoTerreno = 8;
         },
         [](p_Propriedades& p) { p.FinanciaTerreno = 1; }, "Financiamento"},
        {"períodos de vendas lineares", false, [](p_Propriedades& p) { p.DistribuicaoVendas[0] = 0; },
         [](p_Propriedades& p) {
             p.PrazoPeriodo1[0] = p.PrazoVendas[0];
             p.PrazoPeriodo2[0] = p.PrazoPeriodo3[0] = p.PrazoPeriodo4[0] = 0;
             p.PercentualPeriodo1[0] = 1.5;
             p.PercentualPeriodo2[0] = -0.5;
             p.PercentualPeriodo3[0] = p.PercentualPeriodo4[0] = 0;
         },
         [](p_Propriedades& p) { p.DistribuicaoVendas[0] = 1; }, "\"1. Período de Vendas (% Vendas)\""},
        {"curva S de uma obra linear", false, [](p_Propriedades& p) { p.DistribuicoesObra[1] = 0; },
         [](p_Propriedades& p) { p.InflexoesObra[1] = -1.0; }, [](p_Propriedades& p) { p.DistribuicoesObra[1] = 1; },
         "\"I - Inflexão\""},
        {"projetos dentro do orçamento", false, [](p_Propriedades& p) { p.ProjetosForaOrcamento = 0; },
         [](p_Propriedades& p) { p.PercArquitetura = 2.0; }, [](p_Propriedades& p) { p.ProjetosForaOrcamento = 1; },
         "\"Arquitetura (% do Custo total)\""},
        {"verba analítica com PPM sintética", false, [](p_Propriedades& p) { p.ModoPPM = 1; },
         [](p_Propriedades& p) { p.PercVerbaTotalPPM = 2.0; }, [](p_Propriedades& p) { p.ModoPPM = 0; },
         "\"Verba total (PPM) (% do VGV)\""},
        {"corretor de corretagem deduzida", false, [](p_Propriedades& p) { p.ModoCorretagem = 0; },
         [](p_Propriedades& p) { p.PrazoPagamentoCorretor = -3; }, [](p_Propriedades& p) { p.ModoCorretagem = 1; },
         "\"Prazo para Pagamento ao Corretor após a Venda (meses)\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Abrir(c.involutivo, {&c.base});
        ASSERT_TRUE(Validar().Valido()) << Validar().mensagem;
        const Resultado gemeo = Calcular(c.involutivo);

        Abrir(c.involutivo, {&c.base, &c.guardado});
        const ResultadoValidacao r = Validar();
        EXPECT_TRUE(r.Valido()) << r.mensagem;
        const Resultado resultado = Calcular(c.involutivo);
        EXPECT_EQ(resultado.fluxo, gemeo.fluxo);
        EXPECT_EQ(resultado.financiamento, gemeo.financiamento);
        EXPECT_EQ(resultado.vpl, gemeo.vpl);

        if (!c.usar) continue;
        Abrir(c.involutivo, {&c.base, &c.guardado, &c.usar});
        const ResultadoValidacao usado = Validar();
        EXPECT_FALSE(usado.Valido());
        EXPECT_NE(usado.mensagem.find(c.recusa), std::string::npos) << usado.mensagem;
    }
}
