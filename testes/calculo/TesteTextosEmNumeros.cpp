// A text stored where the study reads a number: the engine reads it as 0, a figure the file does not hold. Where the
// run reads the cell, the check before "Calcular" refuses it naming the field and the text as stored; where the run
// does not read it, it blocks nothing and the study calculates as its sound twin; an empty cell stays 0. Each case is
// planted in a cell of the bundled examples as a foreign program writes it.
#include "calculo/TextosEmNumeros.h"
#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/BlocosTerreno.h"
#include "modelo/registros/BlocosVendas.h"
#include "modelo/registros/CamposPropriedades.h"
#include "testes/calculo/ExecucaoExemplo.h"
#include "testes/comum/ExemploAberto.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testes::MesmoResultado;
using Resultado = testes::ResultadoExecucao;

struct Celula {
    int linha;
    int coluna;
    double valor;
};

class TextosEmNumeros : public testes::ExemploAberto {
protected:
    IPlanilha& Dados() { return m_modelo->Dados(); }

    ResultadoValidacao Validar()
    {
        m_modelo->LerCabecalho();
        return CExecucaoModelo(*m_modelo).ValidarDados();
    }

    Resultado Calcular(bool involutivo) { return testes::Executar(*m_modelo, involutivo); }

    void Gravar(const std::vector<Celula>& celulas)
    {
        for (const Celula& c : celulas) Dados().GravarReal(c.linha, c.coluna, c.valor);
    }

    // The cell holding `texto` as a foreign program stores it; an empty `texto` empties the cell.
    void Plantar(int linha, int coluna, const std::string& texto)
    {
        if (texto.empty())
            Dados().Celula(linha, coluna)->Limpar();
        else
            Dados().GravarTexto(linha, coluna, texto);
    }

    // Plants `texto`, runs `fazer`, and puts back what the cell held.
    void ComTexto(int linha, int coluna, const std::string& texto, const std::function<void()>& fazer)
    {
        const TipoCelula tipo = Dados().Tipo(linha, coluna);
        const double numero = Dados().LerReal(linha, coluna);
        const std::string guardado = Dados().LerTexto(linha, coluna);
        Plantar(linha, coluna, texto);
        fazer();
        if (tipo == TipoCelula::Numero)
            Dados().GravarReal(linha, coluna, numero);
        else if (tipo == TipoCelula::Texto)
            Dados().GravarTexto(linha, coluna, guardado);
        else
            Dados().Celula(linha, coluna)->Limpar();
    }
};

} // namespace

TEST_F(TextosEmNumeros, TextoOndeOEstudoLeUmNumeroERecusadoPeloCampoEPeloTexto)
{
    struct Caso {
        const char* nome;
        bool involutivo;
        int linha;
        int coluna;
        const char* lugar;
        const char* alvo; // "do campo \"…\"" or "da coluna \"…\""
    };
    const Caso casos[] = {
        // whole numbers of a stage's lists: a quantity of 0 and a list of no rows are sound figures
        {"quantidade do primeiro produto", true, 1, 20, "Produtos da etapa 1, linha 1", "da coluna \"Quantidade\""},
        {"quantidade de itens no CUB", true, 21, 16, "Itens no CUB da etapa 1", "do campo \"Quantidade de linhas\""},
        {"quantidade de produtos da etapa 2", false, 2, 16, "Produtos da etapa 2", "do campo \"Quantidade de linhas\""},
        // a whole number whose 0 lies outside its range
        {"mês de início das obras", true, 12, 7, "Obras, etapa 1", "do campo \"Mês Inicio da etapa\""},
        {"prazo de vendas da etapa 2", false, 14, 8, "Vendas, etapa 2", "do campo \"Prazo de vendas (meses)\""},
        // real figures of the lists and of the pages
        {"área do primeiro produto", true, 1, 21, "Produtos da etapa 1, linha 1", "da coluna \"Área\""},
        {"área do item no CUB", false, 1001, 30, "Itens no CUB da etapa 2, linha 1", "da coluna \"Área Construída\""},
        {"CUB da etapa 1", false, 61, 7, "CUB por etapa, etapa 1", "do campo \"Valor do CUB\""},
        {"área do terreno", false, 1, 3, "Dados do Empreendimento", "do campo \"Área do terreno (m²)\""},
        {"registros", true, 5, 11, "Despesas", "do campo \"Registros (% do VGV)\""},
        // choices and switches, whose 0 is a choice of its own
        {"modo de recebimento", false, 1, 9, "Recebimentos, etapa 1", "do campo \"Conforme Cronograma / Parcelado\""},
        {"financiamento da etapa", false, 1, 10, "Financiamento da Produção, etapa 1",
         "do campo \"Etapa com financiamento?\""},
        {"empréstimo considerado", false, 20, 12, "Empréstimos, empréstimo 1",
         "do campo \"Considerar o empréstimo no fluxo?\""},
        {"quantidade de empréstimos", false, 1, 12, "Empréstimos", "do campo \"Quantidade de empréstimos\""},
        // the dialogs' records
        {"alíquota do ISSQN", false, 40, 13, "Taxas e Impostos", "do campo \"Aliquotas do ISSQN\""},
        {"regime de tributação", true, 1, 13, "Taxas e Impostos", "do campo \"Regime de tributação\""},
        {"método da taxa de desconto", false, 1, 2, "Taxa de Desconto",
         "do campo \"Taxa de Desconto a ser utilizada\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbrirExemplo(c.involutivo);
        ASSERT_TRUE(Validar().Valido()) << Validar().mensagem;
        for (const char* texto : {"NaN", "abc", "1.234,5"}) {
            SCOPED_TRACE(texto);
            ComTexto(c.linha, c.coluna, texto, [&] {
                const ResultadoValidacao r = Validar();
                EXPECT_EQ(r.regra, RegraTextoEmNumero);
                const std::string esperado = std::string(c.lugar) + ": o valor " + c.alvo +
                                             " não é válido (o texto \"" + texto + "\" não é um número)";
                EXPECT_EQ(r.mensagem.rfind(esperado, 0), 0u) << r.mensagem;
                EXPECT_NE(r.mensagem.find("Corrija o valor antes de calcular."), std::string::npos) << r.mensagem;
            });
        }
        // An empty cell reads as 0, as it always did: judged as a stored 0 is, never as a text.
        ResultadoValidacao comZero;
        ComTexto(c.linha, c.coluna, "", [&] {
            const ResultadoValidacao vazia = Validar();
            EXPECT_NE(vazia.regra, RegraTextoEmNumero) << vazia.mensagem;
            Dados().GravarReal(c.linha, c.coluna, 0.0);
            comZero = Validar();
            EXPECT_EQ(vazia.regra, comZero.regra);
            EXPECT_EQ(vazia.mensagem, comZero.mensagem);
        });
    }
}

TEST_F(TextosEmNumeros, TextoQueOEstudoNaoLeNaoOBloqueiaEORecusaVemComAOpcaoQueOLe)
{
    struct Caso {
        const char* nome;
        bool involutivo;
        int linha;
        int coluna;
        std::vector<Celula> ajuste; // the study as the user set it, held by both twins
        std::vector<Celula> usar;   // what makes the study read the cell (nothing where no option does)
        const char* campo;          // the field named once it is read
    };
    const Caso casos[] = {
        {"quantidade de empréstimos num estudo involutivo", true, 1, 12, {}, {}, nullptr},
        {"prazo de pagamento do terreno num estudo involutivo", true, 4, 4, {}, {}, nullptr},
        {"financiamento do terreno num estudo involutivo", true, 1, 5, {}, {}, nullptr},
        {"financiamento à produção num estudo involutivo", true, 1, 10, {}, {}, nullptr},
        {"coeficiente de aproveitamento básico", false, 2, 3, {}, {}, nullptr},
        {"correção do custo das obras", false, 7, 7, {}, {}, nullptr},
        {"securitização dos recebimentos", false, 61, 9, {}, {}, nullptr},
        {"taxa do TDAR sob outro método", false, 24, 2, {}, {{1, 2, 5}}, "\"Taxa calculada pelo TDAR\""},
        {"juros das parcelas do terreno sem juros",
         false,
         7,
         4,
         {{6, 4, 0}},
         {{6, 4, 1}},
         "\"Taxa de Juros para Pagamento Parcelado (a.a.)\""},
        {"financiamento à produção não tomado",
         false,
         2,
         10,
         {{1, 10, 0}},
         {{1, 10, 1}},
         "\"Percentual de financiamento\""},
        {"empréstimo não considerado", false, 21, 12, {{20, 12, 0}}, {{20, 12, 1}}, "\"Montante do Empréstimo\""},
        {"permuta de orçamento sem a opção",
         false,
         11,
         6,
         {{2, 6, 0}},
         {{2, 6, 1}},
         "\"Permuta dos itens do orçamento\""},
        {"juros de uma condição sem percentual",
         false,
         33,
         9,
         {{7, 9, 0}},
         {{7, 9, 0.1}},
         "\"Juros/Correção (Semestrais)\""},
        {"CUB de uma etapa sem itens no CUB", false, 63, 7, {{22, 16, 0}}, {{22, 16, 1}}, "\"Valor do CUB\""},
        {"quantidade da obra similar sem etapa que a siga", false, 1, 44, {}, {{19, 7, 2}}, "\"Quantidade de linhas\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbrirExemplo(c.involutivo);
        Gravar(c.ajuste);
        ASSERT_TRUE(Validar().Valido()) << Validar().mensagem;
        const Resultado gemeo = Calcular(c.involutivo);
        ASSERT_TRUE(gemeo.executou);

        Plantar(c.linha, c.coluna, "NaN");
        const ResultadoValidacao r = Validar();
        EXPECT_TRUE(r.Valido()) << r.mensagem;
        EXPECT_TRUE(MesmoResultado(Calcular(c.involutivo), gemeo));

        if (c.usar.empty()) continue;
        Gravar(c.usar);
        const ResultadoValidacao usado = Validar();
        EXPECT_EQ(usado.regra, RegraTextoEmNumero);
        EXPECT_NE(usado.mensagem.find(std::string(c.campo) + " não é válido (o texto \"NaN\" não é um número)"),
                  std::string::npos)
            << usado.mensagem;
    }
}

TEST_F(TextosEmNumeros, CadaCelulaLidaComUmTextoERecusadaOuNaoMudaNada)
{
    // "NaN" in each number cell of the examples a run may read (the development data of the first stage and loan,
    // the first row of each list, the lists' counts, the CUB, the schedule lists, the taxes, the discount rate): the
    // check refuses it by its text, or the run gives exactly what it gave with the number. A text that moves a result
    // without a word, or is refused as the 0 it reads as, fails.
    std::vector<std::pair<int, int>> celulas;
    for (const CampoPropriedades& c : CamposPropriedades())
        if (c.pagina != PaginaPropriedades::Cabecalho && c.pagina != PaginaPropriedades::Textos)
            celulas.emplace_back(c.linha, c.coluna);
    for (int linha : {1, 21, 41, 61}) celulas.emplace_back(linha, 16);
    for (int coluna = 20; coluna <= 42; ++coluna)
        if (coluna != 29 && coluna != 35) celulas.emplace_back(1, coluna); // not the descriptions
    for (int coluna : {62, 63}) celulas.emplace_back(1, coluna);
    celulas.emplace_back(61, 7);
    for (const auto& [linha, coluna] : {std::pair{1, 44}, {2, 44}, {1, 45}, {1, 46}, {1, 12}})
        celulas.emplace_back(linha, coluna);
    for (int linha = 1; linha <= 41; ++linha) celulas.emplace_back(linha, 13);
    for (int linha = 1; linha <= 35; ++linha) celulas.emplace_back(linha, 2);

    for (const bool involutivo : {true, false}) {
        SCOPED_TRACE(involutivo ? "involutivo" : "viabilidade");
        AbrirExemplo(involutivo);
        ASSERT_TRUE(Validar().Valido()) << Validar().mensagem;
        const Resultado gemeo = Calcular(involutivo);
        for (const auto& [linha, coluna] : celulas) {
            ComTexto(linha, coluna, "NaN", [&] {
                const ResultadoValidacao r = Validar();
                if (r.Valido()) {
                    EXPECT_TRUE(MesmoResultado(Calcular(involutivo), gemeo))
                        << "(" << linha << ", " << coluna << ") moves the result without a word";
                } else {
                    EXPECT_EQ(r.regra, RegraTextoEmNumero) << "(" << linha << ", " << coluna << "): " << r.mensagem;
                    EXPECT_NE(r.mensagem.find("o texto \"NaN\""), std::string::npos) << r.mensagem;
                }
            });
        }
    }
}

TEST_F(TextosEmNumeros, CampoQueAExecucaoLeTemNome)
{
    // A text is named by the field's caption: every field of the development data a run reads, whole numbers
    // (choices and switches) included, has one, in the examples as stored and with every option taken.
    const auto tudoLigado = [](p_Propriedades& p, int tipoEstudo) {
        p.TipoEstudo = tipoEstudo;
        p.FormaPagamentoTerreno = FormaPagamentoTerreno::ParteDinheiro;
        p.PermutaAreaComercializavel = p.PermutaItensOrcamento = p.PermutaItensInsumos = 1;
        p.JurosParcelasTerreno = 1;
        p.PrazoPagamentoTerreno = 6;
        p.FinanciaTerreno = 1;
        p.ProjetosForaOrcamento = p.OnusComissao = p.OnusGerencia = 1;
        p.ModoCorretagem = p.CorretagemParcelada = 1;
        for (std::size_t e = 0; e < p.ModoRecebimento.size(); ++e) {
            p.ModoRecebimento[e] = p.UsarValorizacao[e] = p.EtapaFinanciada[e] = 1;
            p.DistribuicaoVendas[e] = 1;
            p.DistribuicoesObra[e] = TipoCronograma::CurvaS - 1;
            p.TiposPermutaTerreno[e] = p.TiposPermutaOrcamento[e] = p.TiposPermutaInsumos[e] =
                TipoPermuta::AreaPrecoVenda;
            for (std::vector<double>& percentual : p.PercentualCondicao) percentual[e] = 0.1;
        }
        for (int& considerar : p.ConsiderarEmprestimo) considerar = 1;
    };
    for (const bool involutivo : {true, false}) {
        AbrirExemplo(involutivo);
        ASSERT_EQ(m_modelo->LerPropriedades(), 1);
        const p_Propriedades guardado = m_modelo->Propriedades();
        for (const int tipoEstudo : {0, 1, 2, 3}) { // 0: the example as stored
            SCOPED_TRACE(std::string(involutivo ? "involutivo" : "viabilidade") + ", tipo " +
                         std::to_string(tipoEstudo));
            p_Propriedades p = guardado;
            if (tipoEstudo > 0) tudoLigado(p, tipoEstudo);
            for (const CampoPropriedades& c : CamposPropriedades()) {
                if (c.pagina == PaginaPropriedades::Cabecalho || c.pagina == PaginaPropriedades::Textos) continue;
                if (TextoLido(p, c, 0)) {
                    EXPECT_NE(RotuloCampoPropriedades(c), nullptr) << c.nome;
                }
            }
        }
    }
}

TEST_F(TextosEmNumeros, TextoLongoECortadoNaMensagem)
{
    // A cell may hold a whole paragraph: the message quotes its start, cut between characters.
    const std::string longo = std::string(39, 'x') + "çãé" + std::string(500, 'y');
    Plantar(1, 20, longo);
    const ResultadoValidacao r = Validar();
    EXPECT_EQ(r.regra, RegraTextoEmNumero);
    EXPECT_NE(r.mensagem.find("(o texto \"" + std::string(39, 'x') + "ç…\" não é um número)"), std::string::npos)
        << r.mensagem;
}
