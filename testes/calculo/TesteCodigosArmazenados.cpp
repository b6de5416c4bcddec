// Whole numbers of "MVL_DATA" as a damaged or foreign file may hold them. A code outside its list or a term outside
// its range is refused before the calculation, naming the field and the value. And no integer cell, pushed past the
// 32-bit range either way (the engine reads it back as the largest or the smallest int), makes the snapshot, the
// checks or the calculation overflow or size a series from it: the calculation is also run past the checks, because
// the results window, the reports and the editor's land value build their series from the snapshot without asking
// the checks first. Under the sanitized build an overflow anywhere on the way ends the test.
#include "calculo/execucao/CExecucaoModelo.h"
#include "modelo/registros/CamposPropriedades.h"
#include "testes/comum/ExemploAberto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

struct CelulaInteira {
    int linha;
    int coluna;
    std::string nome;
};

// Every integer cell the model reads: the development data's (stage 0 and loan 0 of the banded pages), the stage
// lists' and the schedule lists' counts, the loan count, the discount rate's and the taxes'.
std::vector<CelulaInteira> CelulasInteiras()
{
    std::vector<CelulaInteira> celulas;
    for (const CampoPropriedades& c : CamposPropriedades())
        if (std::holds_alternative<CampoPropriedades::AcessoInteiro>(c.acesso) ||
            std::holds_alternative<CampoPropriedades::AcessoTabelaInteiros>(c.acesso))
            celulas.push_back({c.linha, c.coluna, c.nome});
    celulas.push_back({1, 12, "NumeroEmprestimos"});
    for (int linha : {1, 21, 41, 61}) celulas.push_back({linha, 16, "quantidade da lista"});
    for (int linha : {1, 2}) celulas.push_back({linha, 44, "quantidade da lista de valores"});
    celulas.push_back({1, 2, "Metodo"});
    celulas.push_back({10, 2, "CapmModoPremio"});
    const std::pair<int, const char*> impostos[] = {
        {1, "Regime"},        {17, "ModoIptu"},     {19, "IptuReservado"}, {22, "InicioIptu"},
        {23, "ParcelasIptu"}, {25, "ModoItbi"},     {29, "ModoForo"},      {33, "InicioForo"},
        {34, "ParcelasForo"}, {35, "ModoLaudemio"}, {39, "FormaIssqn"},
    };
    for (const auto& [linha, nome] : impostos) celulas.push_back({linha, 13, nome});
    return celulas;
}

class InteirosArmazenados : public testes::ExemploAberto {
protected:
    // The checks, then the involutive cash flow and the feasibility run on whatever the snapshot holds.
    void CalcularTudo()
    {
        m_modelo->LerCabecalho();
        CExecucaoModelo execucao(*m_modelo);
        (void)execucao.ValidarDados();
        if (!execucao.Valido()) return;
        execucao.CalcularFluxoCaixa(5.0e6, nullptr, nullptr, 0, -1, 1);
        p_Viabilidade viab;
        execucao.ObterParametrosViabilidade(&viab);
        execucao.CalcularViabilidade(&viab, -1, 1);
    }

    struct Celula {
        int linha, coluna;
        double valor;
    };
    // Writes the cells, runs `fazer` and puts the cells back as they were.
    void ComCelulas(const std::vector<Celula>& celulas, const std::function<void()>& fazer)
    {
        IPlanilha& dados = m_modelo->Dados();
        std::vector<double> originais;
        for (const Celula& k : celulas) {
            originais.push_back(dados.LerReal(k.linha, k.coluna));
            dados.GravarReal(k.linha, k.coluna, k.valor);
        }
        fazer();
        for (std::size_t i = celulas.size(); i-- > 0;)
            dados.GravarReal(celulas[i].linha, celulas[i].coluna, originais[i]);
    }
};

} // namespace

TEST_F(InteirosArmazenados, NenhumInteiroDoArquivoTransbordaNoCalculo)
{
    IPlanilha& dados = m_modelo->Dados();
    for (const CelulaInteira& c : CelulasInteiras()) {
        const double original = dados.LerReal(c.linha, c.coluna);
        for (double valor : {3.5e9, -3.5e9}) {
            SCOPED_TRACE(c.nome + " (" + std::to_string(c.linha) + ", " + std::to_string(c.coluna) +
                         ") = " + std::to_string(valor));
            dados.GravarReal(c.linha, c.coluna, valor);
            EXPECT_NO_THROW(CalcularTudo());
        }
        dados.GravarReal(c.linha, c.coluna, original);
    }
}

// One stored code or count per place where the calculation counts from it: the message before the calculation,
// and the calculation past the checks without an overflow.
TEST_F(InteirosArmazenados, CodigoOuPrazoForaDoDominioERecusadoComCampoEValor)
{
    struct Caso {
        const char* onde; // where the calculation took the value
        std::vector<Celula> celulas;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"tipo de cronograma ao ler o cronograma",
         {{14, 7, 7}},
         "Obras da etapa 1: 7 está fora do intervalo do campo \"Distribuição das obras\", que aceita números inteiros "
         "de 0 a 3."},
        {"tipo de cronograma no limite do int",
         {{14, 7, 3.5e9}},
         "Obras da etapa 1: 2.147.483.647 ou mais está fora do intervalo do campo \"Distribuição das obras\""},
        {"soma dos períodos de vendas",
         {{4, 8, 3.5e9}, {6, 8, 3.5e9}},
         "Para a distribuição das vendas de 2 a 4 períodos, a soma dos períodos deve ser igual ao prazo de vendas, "
         "para a etapa 1."},
        {"sistema de amortização do empréstimo",
         {{24, 12, 1e18}},
         "Empréstimo 1: 2.147.483.647 ou mais está fora do intervalo do campo \"Sistema de amortização\", que aceita "
         "números inteiros de 0 a 3."},
        {"sistema de amortização do financiamento do terreno",
         {{1, 5, 1}, {2, 5, 1.0e6}, {4, 5, 2}, {5, 5, 10}, {6, 5, 12}, {7, 5, 3.5e9}},
         "Financiamento do terreno: 2.147.483.647 ou mais está fora do intervalo do campo \"Sistema de "
         "amortização\""},
        {"liberação do financiamento à produção",
         {{4, 10, 3.5e9}},
         "Financiamento à produção da etapa 1: 2.147.483.647 ou mais está fora do intervalo do campo \"Liberação dos "
         "recursos\", que aceita números inteiros de 0 a 1."},
        {"escolha do preço de venda",
         {{12, 8, -1}},
         "Vendas da etapa 1: -1 está fora do intervalo do campo \"Preço de venda das unidades\", que aceita números "
         "inteiros de 0 a 3."},
        {"distribuição das vendas",
         {{3, 8, 3.5e9}},
         "Vendas da etapa 1: 2.147.483.647 ou mais está fora do intervalo do campo \"Distribuição das Vendas\""},
        {"forma do ISSQN",
         {{39, 13, 3.5e9}},
         "Taxas e Impostos: 2.147.483.647 ou mais está fora do intervalo do campo \"ISSQN\", que aceita números "
         "inteiros de 0 a 1."},
        {"mês do IPTU",
         {{22, 13, 13}},
         "Taxas e Impostos: 13 está fora do intervalo do campo \"Mes inicio do pagamento do IPTU\", que aceita "
         "números inteiros de 0 a 12."},
        {"modo do ITBI",
         {{25, 13, 3}},
         "Taxas e Impostos: 3 está fora do intervalo do campo \"ITBI/ITIV Anual - Referencia\""},
        {"tipo de permuta",
         {{2, 6, 1}, {11, 6, 5}},
         "Permuta da etapa 1: 5 está fora do intervalo do campo \"Permuta dos itens do orçamento\", que aceita "
         "números inteiros de 0 a 4."},
        {"quantidade de itens no CUB",
         {{21, 16, 1500}},
         "Itens no CUB da etapa 1: 1.500 está fora do intervalo do campo \"Quantidade de linhas\", que aceita "
         "números inteiros de 0 a 999."},
        {"quantidade de empréstimos",
         {{1, 12, 11}},
         "Empréstimos: 11 está fora do intervalo do campo \"Quantidade de empréstimos\", que aceita números "
         "inteiros de 0 a 10."},
        {"regime de tributação no limite do int", {{1, 13, 3.5e9}}, "O regime de tributação do modelo não é válido."},
        {"método da taxa de desconto",
         {{1, 2, 9}},
         "Taxa de Desconto: 9 está fora do intervalo do campo \"Taxa de Desconto a ser utilizada\", que aceita "
         "números inteiros de 0 a 7."},
        {"juros nas parcelas do terreno",
         {{6, 4, 2}},
         "Aquisição do terreno: 2 está fora do intervalo do campo \"Pagamento de Juros nas Parcelas\", que aceita "
         "números inteiros de 0 a 1."},
        {"juros de uma condição de recebimento",
         {{32, 9, -1}},
         "Recebimentos da etapa 1: -1 está fora do intervalo do campo \"Juros/Correção (Mensais)\""},
        {"corretagem",
         {{48, 11, 2}},
         "Despesas: 2 está fora do intervalo do campo \"Comerciais: Vendas / Corretagem\""},
        {"quem paga a comissão",
         {{49, 11, -1}},
         "Despesas: -1 está fora do intervalo do campo \"Ônus (Comissão de Vendas)\""},
        {"quem paga a gerência",
         {{50, 11, 3.5e9}},
         "Despesas: 2.147.483.647 ou mais está fora do intervalo do campo \"Ônus (Gerência comercial)\""},
        {"verba de marketing",
         {{58, 11, 2}},
         "Despesas: 2 está fora do intervalo do campo \"Comerciais: PPM - Propaganda, Publicidade e Marketing\", que "
         "aceita números inteiros de 0 a 1."},
        {"projetos fora do orçamento",
         {{17, 11, 2}},
         "Despesas: 2 está fora do intervalo do campo \"Projetos fora do orçamento das Obras\""},
        {"corretagem inclusa parcelada",
         {{48, 11, 1}, {100, 11, 2}},
         "Despesas: 2 está fora do intervalo do campo \"A corretagem será parcelada\""},
        {"etapa com financiamento",
         {{1, 10, 2}},
         "Financiamento à produção da etapa 1: 2 está fora do intervalo do campo \"Etapa com financiamento?\""},
        {"valorização dos recebíveis",
         {{50, 9, 2}},
         "Recebimentos da etapa 1: 2 está fora do intervalo do campo \"Utilizar a taxa de valorização?\""},
        {"opção de permuta dos insumos",
         {{3, 6, 2}},
         "Informações sobre a(s) Permuta(s): 2 está fora do intervalo do campo \"Permuta itens dos Insumos de "
         "obras?\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.onde);
        ComCelulas(c.celulas, [&] {
            m_modelo->LerCabecalho();
            const CExecucaoModelo execucao(*m_modelo);
            ASSERT_TRUE(execucao.Valido());
            const ResultadoValidacao r = execucao.ValidarDados();
            EXPECT_FALSE(r.Valido());
            EXPECT_NE(r.mensagem.find(c.mensagem), std::string::npos) << r.mensagem;
            // the Monte Carlo runs start from the same stored study: a code refused by "Calcular" is refused there
            if (std::string(c.mensagem).find(" está fora do intervalo ") != std::string::npos) {
                const ResultadoValidacao mc = execucao.ValidarVariaveisMC({});
                EXPECT_NE(mc.mensagem.find(c.mensagem), std::string::npos) << mc.mensagem;
            }
            EXPECT_NO_THROW(CalcularTudo());
        });
    }
    // and with every cell back, the study is valid again
    m_modelo->LerCabecalho();
    const CExecucaoModelo execucao(*m_modelo);
    EXPECT_TRUE(execucao.ValidarDados().Valido()) << execucao.ValidarDados().mensagem;
}

// A code the study's options leave unread is kept as stored and does not block: the premium mode of a method other
// than the CAPM, the spreading of a brokerage deducted from the price, the system of a financing or a loan not
// taken, the swap kind of a swap the study does not make, the terms of a stage received as the works go, the
// interest of a condition that takes no share of the price. Nor does a code read as zero or not zero, whatever it
// holds, nor one no run reads.
TEST_F(InteirosArmazenados, CodigoQueOEstudoNaoLeNaoBloqueia)
{
    const struct {
        const char* nome;
        std::vector<Celula> celulas;
    } casos[] = {
        {"prêmio do CAPM com a taxa arbitrada", {{10, 2, 2}}},
        {"corretagem deduzida parcelada", {{48, 11, 0}, {100, 11, 2}}},
        {"sistema do financiamento do terreno não tomado", {{1, 5, 0}, {7, 5, 9}}},
        {"sistema do empréstimo não tomado", {{20, 12, 0}, {24, 12, 9}}},
        {"liberação de etapa sem financiamento", {{1, 10, 0}, {4, 10, 4}}},
        {"tipo de permuta sem a opção", {{2, 6, 0}, {11, 6, 5}}},
        {"permuta do terreno pago em dinheiro", {{1, 4, 0}, {1, 6, 1}, {10, 6, 7}}},
        {"sistema de recebimento conforme cronograma", {{1, 9, 0}, {41, 9, 7}, {42, 9, -2}, {50, 9, 5}, {32, 9, 3}}},
        {"juros de uma condição sem parte do preço", {{34, 9, 9}}}, // "Anuais" takes none
        // read as zero or not zero, or not read by any run: no value of them is refused
        {"prêmio do CAPM com o CAPM", {{1, 2, 3}, {10, 2, 5}}},
        {"recebimentos parcelados por outro código", {{1, 9, 2}}},
        {"coeficiente adotado do terreno", {{5, 3, 7}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ComCelulas(c.celulas, [&] {
            m_modelo->LerCabecalho();
            const CExecucaoModelo execucao(*m_modelo);
            ASSERT_TRUE(execucao.Valido());
            EXPECT_TRUE(execucao.ValidarDados().Valido()) << execucao.ValidarDados().mensagem;
        });
    }
}

// No involutive run takes a loan (only a feasibility run builds the financing they enter), and the program offers
// an involutive study no loan command to mend them: a loan count or a loan outside its kind is kept as stored, and
// the study calculates as its sound twin does. A feasibility study, which reads them, still refuses them.
TEST_F(InteirosArmazenados, EmprestimosDeUmEstudoInvolutivoNaoBloqueiam)
{
    const Celula involutivo{10, 1, 1};
    const struct {
        const char* nome;
        std::vector<Celula> celulas;
        const char* recusa; // in a feasibility study
    } casos[] = {
        {"quantidade de empréstimos 11", {{1, 12, 11}}, "\"Quantidade de empréstimos\""},
        {"quantidade de empréstimos 3,5e9", {{1, 12, 3.5e9}}, "\"Quantidade de empréstimos\""},
        {"sistema de amortização de um empréstimo tomado", {{24, 12, 9}}, "\"Sistema de amortização\""},
        {"empréstimo liberado depois de pago", {{25, 12, 2}, {22, 12, 20}}, "empréstimo 1"},
    };
    // What an involutive "Calcular" finds, and the cash flow it is made of.
    const auto calcular = [&](double& valorTerreno, Eigen::MatrixXd& fluxo) {
        m_modelo->LerCabecalho();
        CExecucaoModelo execucao(*m_modelo);
        ASSERT_TRUE(execucao.Valido());
        const ResultadoValidacao r = execucao.ValidarDados();
        ASSERT_TRUE(r.Valido()) << r.mensagem;
        ASSERT_TRUE(execucao.ValidarVariaveisMC({}).Valido());
        const SolucaoInvolutivo s = CalcularInvolutivo(*m_modelo, execucao, {0.0, 15, 0.001});
        ASSERT_EQ(s.estado, EstadoSolver::Convergiu);
        valorTerreno = s.valorTerreno;
        ResultadosModelo resultados;
        p_Impostos impostos;
        ASSERT_TRUE(execucao.FluxoCaixa(valorTerreno, -1, m_modelo->TaxaDescontoAnual(1)));
        execucao.GravarUltimaExecucao(resultados, impostos);
        fluxo = resultados.FluxoCaixa;
    };
    double gemeo = 0.0;
    Eigen::MatrixXd fluxoGemeo;
    ComCelulas({involutivo}, [&] { calcular(gemeo, fluxoGemeo); });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<Celula> celulas = c.celulas;
        celulas.insert(celulas.begin(), involutivo);
        ComCelulas(celulas, [&] {
            double valor = 0.0;
            Eigen::MatrixXd fluxo;
            calcular(valor, fluxo);
            EXPECT_EQ(valor, gemeo);
            ASSERT_EQ(fluxo.rows(), fluxoGemeo.rows());
            EXPECT_EQ(fluxo, fluxoGemeo);
        });
        ComCelulas(c.celulas, [&] {
            m_modelo->LerCabecalho();
            const CExecucaoModelo execucao(*m_modelo);
            const ResultadoValidacao r = execucao.ValidarDados();
            EXPECT_FALSE(r.Valido());
            EXPECT_NE(r.mensagem.find(c.recusa), std::string::npos) << r.mensagem;
        });
    }
}
