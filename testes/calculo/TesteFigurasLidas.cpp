// A figure the study does not read never blocks "Calcular": a value outside its domain where the study's kind, modes
// and options leave it unread is kept as stored, the study calculates as its sound twin does, and the option that
// makes the figure read makes the checks refuse it. Each case is played on the bundled examples as stored files.
#include "calculo/FigurasLidas.h"
#include "calculo/execucao/CExecucaoModelo.h"
#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/registros/CamposPropriedades.h"
#include "modelo/registros/ResultadosModelo.h"
#include "testes/calculo/ExecucaoExemplo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

namespace {

IMotorPlanilha& Motor()
{
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    return *motor;
}

using Edicao = std::function<void(p_Propriedades&)>;

using testes::MesmasCelulas;
using testes::MesmoResultado;
using Resultado = testes::ResultadoExecucao;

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

    Resultado Calcular(bool involutivo, bool deveExecutar = true)
    {
        Resultado r = testes::Executar(*m_modelo, involutivo);
        if (deveExecutar) {
            EXPECT_TRUE(r.executou);
        }
        return r;
    }

    // The development data as a page stores it: `p` with only `pagina` written.
    void GravarPagina(p_Propriedades p, PaginaPropriedades pagina)
    {
        p.FlagAlterada(pagina) = 1;
        m_modelo->DefinirPropriedades(std::move(p));
        ASSERT_EQ(m_modelo->GravarPropriedades(), 1);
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
        EXPECT_TRUE(MesmoResultado(Calcular(c.involutivo), gemeo));

        if (!c.usar) continue;
        Abrir(c.involutivo, {&c.base, &c.guardado, &c.usar});
        const ResultadoValidacao usado = Validar();
        EXPECT_FALSE(usado.Valido());
        EXPECT_NE(usado.mensagem.find(c.recusa), std::string::npos) << usado.mensagem;
    }
}

TEST_F(FigurasLidas, CreditosEPrazoDoTerrenoNaoBloqueiamNemAlongamUmEstudoInvolutivo)
{
    // An involutive run pays its land at once and builds no financing, and the program disables the financing pages
    // of such a study: a credit switched on with figures no credit can hold, or a land term of 5.000 months, is kept
    // as stored, and the study calculates exactly as its twin, to the last month. The feasibility example, whose run
    // reads the same figures, refuses each of them under its own field.
    struct Caso {
        const char* nome;
        Edicao guardado;
        const char* recusa; // where the feasibility study names the figure, and its field
    };
    const Caso casos[] = {
        {"sistema de amortização do financiamento do terreno",
         [](p_Propriedades& p) {
             p.FinanciaTerreno = 1;
             p.SistemaAmortizacaoTerreno = 9;
         },
         "Financiamento do terreno: 9 está fora do intervalo do campo \"Sistema de amortização\""},
        {"prazo de amortização do financiamento do terreno",
         [](p_Propriedades& p) {
             p.FinanciaTerreno = 1;
             p.PrazoAmortizacaoTerreno = -5;
         },
         "Financiamento Terreno: -5 está fora do intervalo do campo \"Prazo (meses) de Amortização\""},
        {"financiamento do terreno todo fora",
         [](p_Propriedades& p) {
             p.FinanciaTerreno = 1;
             p.SistemaAmortizacaoTerreno = 9;
             p.PrazoAmortizacaoTerreno = -5;
         },
         "\"Sistema de amortização\""},
        {"etapa com financiamento", [](p_Propriedades& p) { p.EtapaFinanciada[0] = 7; },
         "Financiamento à produção da etapa 1: 7 está fora do intervalo do campo \"Etapa com financiamento?\""},
        {"liberação dos recursos do financiamento à produção",
         [](p_Propriedades& p) {
             p.EtapaFinanciada[0] = 1;
             p.LiberacaoRecursos[0] = 7;
         },
         "Financiamento à produção da etapa 1: 7 está fora do intervalo do campo \"Liberação dos recursos\""},
        {"sistema de amortização do financiamento à produção",
         [](p_Propriedades& p) {
             p.EtapaFinanciada[0] = 1;
             p.SistemaAmortizacaoFinanciamento[0] = 9;
         },
         "Financiamento à produção da etapa 1: 9 está fora do intervalo do campo \"Sistema de amortização\""},
        {"prazo de amortização do financiamento à produção",
         [](p_Propriedades& p) {
             p.EtapaFinanciada[0] = 1;
             p.PrazoAmortizacaoFinanciamento[0] = -5;
         },
         "Financiamento da Produção, etapa 1: -5 está fora do intervalo do campo \"Prazo de amortização\""},
        {"financiamento à produção todo fora",
         [](p_Propriedades& p) {
             p.EtapaFinanciada[0] = 1;
             p.LiberacaoRecursos[0] = 7;
             p.SistemaAmortizacaoFinanciamento[0] = 9;
             p.PrazoAmortizacaoFinanciamento[0] = -5;
         },
         "\"Liberação dos recursos\""},
        {"prazo de pagamento do terreno", [](p_Propriedades& p) { p.PrazoPagamentoTerreno = 5000; },
         "Aquisição do terreno: 5.000 está fora do intervalo do campo \"Prazo de Pagamento (meses)\""},
    };
    Abrir(true, {});
    ASSERT_TRUE(Validar().Valido()) << Validar().mensagem;
    const Resultado gemeo = Calcular(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Abrir(true, {&c.guardado});
        const ResultadoValidacao r = Validar();
        EXPECT_TRUE(r.Valido()) << r.mensagem;
        EXPECT_TRUE(MesmoResultado(Calcular(true), gemeo));

        Abrir(false, {&c.guardado});
        const ResultadoValidacao lido = Validar();
        EXPECT_FALSE(lido.Valido());
        EXPECT_NE(lido.mensagem.find(c.recusa), std::string::npos) << lido.mensagem;
    }
}

namespace {

// The element `e` of a development-data field (-1 for a field of the whole study), read and written as a double.
double* Real(p_Propriedades& p, const CampoPropriedades& c, int e)
{
    if (const auto* a = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso)) return (*a)(p);
    if (const auto* t = std::get_if<CampoPropriedades::AcessoTabelaReais>(&c.acesso))
        return &(*(*t)(p))[static_cast<std::size_t>(e)];
    return nullptr;
}
int* Inteiro(p_Propriedades& p, const CampoPropriedades& c, int e)
{
    if (const auto* a = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) return (*a)(p);
    if (const auto* t = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso))
        return &(*(*t)(p))[static_cast<std::size_t>(e)];
    return nullptr;
}
double Ler(p_Propriedades& p, const CampoPropriedades& c, int e)
{
    if (const double* r = Real(p, c, e)) return *r;
    return *Inteiro(p, c, e);
}
void Escrever(p_Propriedades& p, const CampoPropriedades& c, int e, double v)
{
    if (double* r = Real(p, c, e))
        *r = v;
    else
        *Inteiro(p, c, e) = static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
}
// The elements the study holds: the stages' (loans') of a table, the one of a field of the whole study.
std::vector<int> Elementos(p_Propriedades& p, const CampoPropriedades& c)
{
    std::size_t n = 0;
    if (const auto* t = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso))
        n = (*t)(p)->size();
    else if (const auto* t = std::get_if<CampoPropriedades::AcessoTabelaReais>(&c.acesso))
        n = (*t)(p)->size();
    else
        return {-1};
    const int contagem = PorEmprestimo(c.pagina) ? p.NumeroEmprestimos : p.QtdEtapas;
    std::vector<int> elementos;
    for (int e = 0; e < std::min(contagem, static_cast<int>(n)); ++e) elementos.push_back(e);
    return elementos;
}

// Values the field may be moved to from `v`: its bounds, a step away and one below its domain (as a file written
// elsewhere may hold), each different from `v`.
std::vector<double> Movimentos(const DominioCampo& d, double v)
{
    const double passo = d.inteiro ? 1.0 : d.maximo <= 1.0 ? 0.05 : 1.0;
    const double minimo = d.minimoExcluido ? d.minimo + passo : d.minimo;
    std::vector<double> valores;
    for (double x : {minimo, d.maximo, v + passo <= d.maximo ? v + passo : v - passo, d.minimo - 1.0})
        if (x != v && std::find(valores.begin(), valores.end(), x) == valores.end()) valores.push_back(x);
    return valores;
}

} // namespace

TEST_F(FigurasLidas, TodaFiguraQueMoveUmResultadoEhLida)
{
    // "Read" is taken from the run itself: under each setting of the study, every figure of the development data
    // the check leaves unread is moved, one at a time, to its bounds, a step away and below its domain, and the
    // run must give what it gave before. A figure that moves a result is one the run reads, and a check that let
    // it pass would calculate a stored -1 or 3,5e9 as a success.
    struct Cenario {
        const char* nome;
        bool involutivo;
        Edicao ajuste;
    };
    // A working-capital loan, as the feasibility example takes it.
    const auto emprestimo = [](p_Propriedades& p, int considerar) {
        p.NumeroEmprestimos = 1;
        p.DimensionarTabelas();
        p.ConsiderarEmprestimo[0] = considerar;
        p.MontanteEmprestimo[0] = 2.0e6;
        p.MesLiberacaoEmprestimo[0] = 2;
        p.ParcelasEmprestimo[0] = 4;
        p.PercentualParcelaEmprestimo[0][0] = 0.1;
        p.JurosCarenciaEmprestimo[0] = p.JurosAmortizacaoEmprestimo[0] = 0.011;
        p.PercentualDespesaEmprestimo[0][0] = 0.01;
        p.ValorDespesaEmprestimo[3][0] = 5000.0;
        p.MesInicioAmortizacaoEmprestimo[0] = 30;
        p.PrazoAmortizacaoEmprestimo[0] = 12;
    };
    const Cenario cenarios[] = {
        {"involutivo como guardado", true, {}},
        {"involutivo com parcelas, juros, permuta e empréstimo", true,
         [&](p_Propriedades& p) {
             p.InicioPagamentoTerreno = 1;
             p.PrazoPagamentoTerreno = 6;
             p.PercentualSinalTerreno = 0.3;
             p.JurosParcelasTerreno = 1;
             p.TaxaJurosTerreno = 0.1;
             p.FormaPagamentoTerreno = FormaPagamentoTerreno::ParteDinheiro;
             p.PermutaAreaComercializavel = 1;
             p.Torna = 5.0e5;
             p.PercPermutaTerreno = 0.2;
             emprestimo(p, 1);
         }},
        {"viabilidade como guardada", false, {}},
        {"viabilidade com as opções preenchidas e desligadas", false,
         [&](p_Propriedades& p) {
             p.PrazoPagamentoTerreno = 1;
             p.TaxaJurosTerreno = 0.1;
             p.FinanciaTerreno = 0;
             p.MontanteEmprestimoTerreno = 1.0e6;
             p.InicioLiberacaoTerreno = 1;
             p.ParcelasLiberacaoTerreno = 2;
             p.InicioAmortizacaoTerreno = 12;
             p.PrazoAmortizacaoTerreno = 12;
             p.JurosAmortizacaoTerreno = 0.01;
             p.EtapaFinanciada[1] = 0;
             p.ModoRecebimento[1] = 0;
             p.InflexoesObra[1] = 50.0;
             p.FormasObra[1] = 2.0;
             p.PrazoPeriodo1[1] = p.PrazoPeriodo2[1] = 12;
             p.PercentualPeriodo1[1] = p.PercentualPeriodo2[1] = 0.5;
             p.ProjetosForaOrcamento = 0;
             p.OnusComissao = 0;
             p.OnusGerencia = 0;
             p.PercVerbaTotalPPM = 0.02;
             p.PercLancamento = 0.5;
             emprestimo(p, 0);
         }},
        {"viabilidade com permuta por área, PPM analítica e corretagem inclusa", false,
         [](p_Propriedades& p) {
             p.FormaPagamentoTerreno = FormaPagamentoTerreno::Permuta;
             p.PermutaAreaComercializavel = 1;
             p.PercPermutaTerreno = 0.2;
             p.TiposPermutaTerreno = {TipoPermuta::AreaPrecoVenda, TipoPermuta::AreaPrecoVenda};
             p.PercPermutaEtapa = {0.5, 0.5};
             p.Torna = 5.0e5;
             p.ModoPPM = 0;
             p.PercVerbaTotalPPM = 0.02;
             p.PercLancamento = 0.5;
             p.PercVerbaSinteticaPPM = 0.02;
             p.ModoCorretagem = 1;
             p.CorretagemParcelada = 0;
             p.ParcelasCorretagem = 6;
             p.PrazoPagamentoMaterial = 6;
             p.PercMaterialEstande = p.PercEventos = p.PercMaquetes = p.PercFolders = p.PercBrindes =
                 p.PercOutrosMaterial = 0.001;
             p.ValorMaterialEstande = p.ValorEventos = p.ValorMaquetes = p.ValorFolders = p.ValorBrindes =
                 p.ValorOutrosMaterial = 1.0e4;
         }},
        // The receivables bear interest and correction after a grace, and take yearly instalments: every figure of
        // the receivables page a run can read moves a result here.
        {"viabilidade com juros e carência nos recebimentos e parcelas anuais", false,
         [](p_Propriedades& p) {
             p.JurosCondicao[4][0] = p.JurosCondicao[6][0] = p.JurosCondicao[8][0] = 1;
             p.TaxaMensalAteChaves[0] = 0.008;
             p.TaxaMensalAposChaves[0] = 0.01;
             p.CarenciaJuros[0] = 4;
             p.PercentualCondicao[6][0] = 0.05;
             p.PercentualCondicao[8][0] -= 0.05;
             p.ParcelasAnuais[0] = 2;
         }},
    };
    int lidasMovidas = 0;
    std::map<std::string, bool> movidas; // each figure some setting reads: whether moving it moved a result there
    for (const Cenario& cenario : cenarios) {
        SCOPED_TRACE(cenario.nome);
        Abrir(cenario.involutivo, {&cenario.ajuste});
        ASSERT_TRUE(Validar().Valido()) << Validar().mensagem;
        const p_Propriedades base = m_modelo->Propriedades();
        const Resultado antes = Calcular(cenario.involutivo);
        {
            // The sweep sees a move: the months before the works, read by every run, move the result.
            p_Propriedades p = base;
            p.MesesPreObras += 1;
            GravarPagina(p, PaginaPropriedades::Obras);
            lidasMovidas += !MesmoResultado(Calcular(cenario.involutivo, false), antes);
            GravarPagina(base, PaginaPropriedades::Obras);
        }
        for (const CampoPropriedades& c : CamposPropriedades()) {
            if (!c.dominio) continue;
            p_Propriedades p = base;
            for (const int e : Elementos(p, c)) {
                const bool lida = FiguraLida(base, c, e);
                if (lida && movidas[c.nome]) continue; // seen moving a result already
                const double guardado = Ler(p, c, e);
                for (const double v : Movimentos(*c.dominio, guardado)) {
                    Escrever(p, c, e, v);
                    GravarPagina(p, c.pagina);
                    const bool mesmo = MesmoResultado(Calcular(cenario.involutivo, false), antes);
                    if (!lida) {
                        EXPECT_TRUE(mesmo)
                            << c.nome << "[" << e << "] = " << v << " moves the result, yet FiguraLida says unread";
                    } else if (!mesmo) {
                        movidas[c.nome] = true;
                        break;
                    }
                }
                Escrever(p, c, e, guardado);
                GravarPagina(p, c.pagina);
            }
        }
    }
    EXPECT_EQ(lidasMovidas, static_cast<int>(std::size(cenarios)));
    // A figure no setting moves would pass the sweep however FiguraLida took it: each one read somewhere must be
    // seen moving a result where it is read. Those below the settings here do not reach.
    const std::set<std::string> semCenario = {
        // the unit prices not adopted, and the VGV share of a land valued by price
        "PrecoMinimo", "PrecoMedio", "PrecoMaximo", "PercentualVGVTerreno",
        // the shares the run works out from the first three instalments
        "PercParcelaProjetos[3]", "PercentualParcelaEmprestimo[3]", "PercentualParcelaFinanciamento[3]",
        // instalment shares under the Price systems the examples' credits use
        "PercentualParcelaFinanciamento[0]", "PercentualParcelaFinanciamento[1]", "PercentualParcelaFinanciamento[2]",
        // the condominium of units unsold at the keys, the budget's date without its correction, and the transfer
        "CondominioUnidade", "PercCondominioNaoVendidas", "DataReferenciaObra", "PercentualCondicao[7]"};
    for (const auto& [nome, movida] : movidas)
        EXPECT_TRUE(movida || semCenario.count(nome))
            << nome << " is read, yet no setting of the sweep moves a result with it";
}

TEST_F(FigurasLidas, CUBQueNaoOrcaNadaPodeSerZero)
{
    // The CUB prices a stage's budget through its CUB items' area × factor, and the items outside the CUB by "% do
    // CUB" take a share of that budget. Where no CUB item has both, the budget is 0 whatever the CUB: the stage
    // calculates with a CUB of 0 as with 2.500. Where one has, a CUB of 0 would price its works at nothing.
    struct Caso {
        const char* nome;
        std::function<void(CItemCUBRecord&, std::size_t)> item;
        bool orca;
    };
    const Caso casos[] = {
        {"itens com área e fator 0", [](CItemCUBRecord& i, std::size_t) { i.fatorAreaEquivalente = 0.0; }, false},
        {"itens com fator e área 0", [](CItemCUBRecord& i, std::size_t) { i.areaConstruida = 0.0; }, false},
        {"um item com área e fator",
         [](CItemCUBRecord& i, std::size_t linha) {
             if (linha == 0) i.fatorAreaEquivalente = 0.0;
         },
         true},
    };
    // Stage 2 also holds "Elevadores" outside the CUB at 4 % of the CUB budget.
    const int etapa = 1;
    const auto comCUB = [&](double cub) {
        CUBETAPA c = m_modelo->CUBEtapa();
        c.Valores[etapa] = cub;
        m_modelo->DefinirCUBEtapa(std::move(c));
        ASSERT_EQ(m_modelo->GravarCUBEtapas(), 1);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Abrir(false, {});
        ASSERT_EQ(m_modelo->LerCUBEtapas(), 1);
        std::vector<CItemCUBRecord> itens = m_modelo->LerItensCUBEtapa(etapa);
        for (std::size_t i = 0; i < itens.size(); ++i) c.item(itens[i], i);
        ASSERT_EQ(m_modelo->GravarItensCUBEtapa(etapa, itens), 1);

        comCUB(2500.0);
        ASSERT_TRUE(Validar().Valido()) << Validar().mensagem;
        const Resultado comCUBPositivo = Calcular(false);
        comCUB(0.0);
        const ResultadoValidacao r = Validar();
        if (c.orca) {
            EXPECT_EQ(r.regra, RegraFiguraForaDoDominio);
            EXPECT_NE(r.mensagem.find("CUB por etapa, etapa 2: 0 está fora do intervalo do campo \"Valor do CUB\""),
                      std::string::npos)
                << r.mensagem;
            continue;
        }
        EXPECT_TRUE(r.Valido()) << r.mensagem;
        EXPECT_TRUE(MesmoResultado(Calcular(false), comCUBPositivo));
    }
}

TEST_F(FigurasLidas, MesesAntesDasObrasSaoConferidosPeloNome)
{
    // "Pré-Obras", "Início de Projetos", "Prazo de Projetos" and "Demais Prazos" add up to the months before the
    // works, which every run reads: a stored -1 or a month the engine brought back to the int range is refused under
    // the field's own caption, in either kind of study, before it moves a land value or a cash flow.
    struct Campo {
        const char* rotulo;
        int p_Propriedades::*membro;
    };
    const Campo campos[] = {
        {"Pré-Obras", &p_Propriedades::MesesPreObras},
        {"Início de Projetos", &p_Propriedades::InicioProjetos},
        {"Prazo de Projetos", &p_Propriedades::PrazoProjetos},
        {"Demais Prazos", &p_Propriedades::DemaisPrazos},
    };
    const struct {
        int valor;
        const char* texto;
    } valores[] = {{-1, "-1"}, {2147483647, "2.147.483.647 ou mais"}, {1201, "1.201"}};
    for (const bool involutivo : {true, false})
        for (const Campo& c : campos)
            for (const auto& v : valores) {
                SCOPED_TRACE(std::string(c.rotulo) + " = " + v.texto + (involutivo ? ", involutivo" : ""));
                const Edicao edicao = [&](p_Propriedades& p) { p.*c.membro = v.valor; };
                Abrir(involutivo, {&edicao});
                const ResultadoValidacao r = Validar();
                EXPECT_EQ(r.regra, RegraFiguraForaDoDominio);
                EXPECT_EQ(r.mensagem.rfind(std::string("Obras: ") + v.texto + " está fora do intervalo do campo \"" +
                                               c.rotulo + "\", que aceita números inteiros de 0 a 1.200.",
                                           0),
                          0u)
                    << r.mensagem;
            }
}
