// Every cell the PDF summary and the Excel report's results worksheet fill, on the example studies, against the
// model's own values (and, where the example fixes them, the values worked out by hand): an involutive study and
// a feasibility study with part of the land swapped, both calculated, and the feasibility study before any
// calculation. The written workbooks are read back with openpyxl.

#include "relatorio/PedidoExportacao.h"
#include "relatorio/ResumoPdf.h"

#include "calculo/FluxoCaixa.h"
#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/registros/Datas.h"
#include "testes/modelo/ApoioModelo.h"
#include "testes/modelo/ExemplosCalculados.h"

#include <cmath>
#include <functional>
#include <variant>

namespace {

using namespace apoio;

// What one cell must hold: a text, a number (within a tolerance) or nothing.
struct Vazia {};
using Esperado = std::variant<std::string, double, Vazia>;
struct CelulaEsperada {
    std::string ref;
    Esperado valor;
    double tolerancia = 0.0;
};

// Turns an A1 reference into (row, column). Column letters count in base 26 with A as 1, and only
// capital letters are read; stoi then parses what follows. Example: "AB12" gives A = 1, then 1 ×
// 26 + 2 = 28, so the result is {12, 28}.
std::pair<int, int> Endereco(const std::string& ref)
{
    std::size_t i = 0;
    int coluna = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') coluna = coluna * 26 + (ref[i++] - 'A' + 1);
    return {std::stoi(ref.substr(i)), coluna};
}

// Compares each expected cell with the workbook as openpyxl read it. An expected empty cell must
// be absent. A text must be a text cell with equal content. A number must be a non-text cell
// within the tolerance, which defaults to 0 and so means an exact match. The ASSERTs return from
// this function only, so a missing cell skips the rest of the table.
void Conferir(const PastaLida& lida, const std::string& folha, const std::vector<CelulaEsperada>& tabela)
{
    for (const CelulaEsperada& e : tabela) {
        // Every failure below names the worksheet and cell it came from.
        SCOPED_TRACE(folha + "!" + e.ref);
        const auto [linha, coluna] = Endereco(e.ref);
        const CelulaLida* c = lida.Celula(folha, linha, coluna);
        if (std::holds_alternative<Vazia>(e.valor)) {
            EXPECT_EQ(c, nullptr) << (c ? c->conteudo : "");
        } else if (const auto* texto = std::get_if<std::string>(&e.valor)) {
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->texto);
            EXPECT_EQ(c->conteudo, *texto);
        } else {
            ASSERT_NE(c, nullptr);
            // The content is printed so that a text found where a number was expected shows what
            // it held.
            ASSERT_FALSE(c->texto) << c->conteudo;
            EXPECT_NEAR(c->numero, std::get<double>(e.valor), e.tolerancia);
        }
    }
}

// The first month whose running sum of the operating cash flow with land, plain or discounted, is above zero.
struct PaybackEsperado {
    double mes = 0.0;
    std::string rotulo;
    double valor = 0.0;
};
// Adds each month's flow divided by (1 + rate)^month and stops at the first month whose sum is
// above zero. A rate of 0 gives the plain running sum. Example: flows -100, 60, 60 at rate 0 sum
// to -100, -40, 20, so the result is month 2 with value 20. If no sum ever rises above zero, the
// result is month 0, an empty label and value 0.
PaybackEsperado Payback(const Eigen::VectorXd& fco, double taxaMensal, double dataEstudo)
{
    PaybackEsperado p;
    double soma = 0.0;
    for (Eigen::Index i = 0; i < fco.size(); ++i) {
        soma += fco(i) / std::pow(1.0 + taxaMensal, static_cast<double>(i));
        if (soma > 0.0) return {static_cast<double>(i), RotuloMesEstudo(dataEstudo, static_cast<int>(i)), soma};
    }
    return p;
}

// `nome` becomes the test instance's name. `tipoEstudo` is 1 for the involutive templates and
// another value for the feasibility ones.
struct Caso {
    const char* nome;
    int tipoEstudo;
    bool involutivo; // which example
    bool permuta;    // part of the land swapped
    bool calcular;
};

class CelulasResumo : public testing::TestWithParam<Caso> {
protected:
    // The example is generated, reopened and given a nonzero onerous grant. Then the land is
    // optionally swapped, and the study is calculated last so that its results see both changes.
    std::unique_ptr<CModeloEmpImob> Exemplo(const Caso& c)
    {
        const std::string caminho = pasta.Arquivo("Exemplo.mvlx");
        EXPECT_TRUE(c.involutivo ? exemplo::GerarExemploInvolutivo(Motor(), caminho)
                                 : exemplo::GerarExemploResidencial(Motor(), caminho));
        auto m = Reabrir(ui, caminho);
        // A return of 1 means the record was read.
        EXPECT_EQ(m->LerPropriedades(), 1);
        m->LerResultados();
        // An onerous grant, so that its cell cannot pass for an empty one.
        p_AquisicaoTerreno aquisicao{};
        m->LerAquisicaoTerreno(&aquisicao);
        aquisicao.ValorOutorgaOnerosa = 123456.5;
        // The grant is written back before any calculation, so the calculated results include it.
        EXPECT_EQ(m->GravarAquisicaoTerreno(aquisicao), 1);
        if (c.permuta) ComPermutaDeAreaACusto(*m);
        if (c.calcular) {
            if (c.involutivo)
                CalcularInvolutivo(*m);
            else
                CalcularViabilidade(*m);
        }
        return m;
    }

    PastaTemporaria pasta;
    InteracaoGravada ui;
};

// Prepares the export data as the real export does, fills the summary template's first worksheet
// (REL_C for type 1, REL_D otherwise) and checks the written cells.
TEST_P(CelulasResumo, EveryCellOfThePdfSummary)
{
    const Caso& c = GetParam();
    auto m = Exemplo(c);
    PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
    pedido.modelo = m.get();
    pedido.etapas = m->QtdEtapas();
    const DadosPreparados dados = pedido.PrepararDados(c.tipoEstudo);
    Motor().Opcoes().RegistrarExtensao("formx", 4);
    const std::string saida = pasta.Arquivo("resumo.xlsx");
    {
        auto livro = Motor().AbrirPasta(std::string(MONTIVEL_FORM_DIR) +
                                            (c.tipoEstudo == 1 ? "/montivel_REL_C.formx" : "/montivel_REL_D.formx"),
                                        saida);
        PreencherResumoPdf(*livro->PlanilhaPorIndice(1), *m, dados, c.tipoEstudo, m->QtdEtapas());
        livro->Fechar();
    }

    std::vector<CelulaEsperada> tabela;
    if (c.involutivo) {
        tabela = {{"D4", std::string("Edifício Solar das Acácias")},
                  {"D5", std::string("2025-06-01 00:00:00")},
                  {"D6", std::string("Método Involutivo")},
                  {"D7", std::string("Avenida das Acácias")},
                  {"D8", std::string("455")},
                  {"D9", std::string("Petrópolis")},
                  {"D10", std::string("Porto Alegre")},
                  {"D11", std::string("RS")},
                  {"D12", std::string("90000-000")},
                  {"E19", 1.0},
                  {"D19", 2.0},
                  // 24 flats of 42 m² at 9,500 and 16 of 64 m² at 9,100 R$/m² (the arbitrated prices).
                  {"B19", 24 * 42.0 * 9500.0 + 16 * 64.0 * 9100.0, 1e-6},
                  {"G23", 0.14, 1e-15},
                  {"G26", m->Involutivo().ValorTerreno},
                  {"G25", std::string("Pagamento 100% em $")}};
        // Keeps the G26 check from passing on a land value that was never computed.
        ASSERT_GT(m->Involutivo().ValorTerreno, 1e5);
    } else {
        tabela = {{"D4", std::string("Residencial Jardim das Palmeiras")},
                  {"D5", std::string("2025-03-01 00:00:00")},
                  {"D6", std::string("Estudo de Viabilidade")},
                  {"D7", std::string("Rua das Palmeiras")},
                  {"D8", std::string("1200")},
                  {"D9", std::string("Jardim Botânico")},
                  {"D10", std::string("Curitiba")},
                  {"D11", std::string("PR")},
                  {"D12", std::string("80000-000")},
                  {"E19", 2.0},
                  {"D19", 4.0},
                  {"B19", 69964800.0, 1e-6},
                  {"G23", 0.12, 1e-15},
                  // The land of 6,000 m² at 1,300 R$/m², whatever the involutive record holds.
                  {"G26", 7.8e6, 1e-6},
                  {"G25", std::string(c.permuta ? "Parte em $ e parte em Permuta" : "Pagamento 100% em $")}};
    }
    // These cells are the same in every case; D23 is the grant set in Exemplo.
    tabela.push_back({"G17", std::string("Lucro Presumido")});
    tabela.push_back({"G22", std::string("Arbitrada")});
    tabela.push_back({"D23", 123456.5});
    const Eigen::MatrixXd& fluxo = m->FluxoCaixa();
    if (c.calcular) {
        // One present value per cash-flow column: column j goes to H30 + j, so H30 through H56.
        ASSERT_EQ(fluxo.cols(), 27);
        ASSERT_GE(m->VPL().size(), 27);
        tabela.push_back({"B23", fluxo.col(FcObras).sum(), 1e-6});
        ASSERT_GT(fluxo.col(FcObras).sum(), 1e6);
        for (int j = 0; j < 27; ++j) tabela.push_back({"H" + std::to_string(30 + j), m->VPL()(j)});
    } else {
        // Before any calculation, the cost cell holds 0 and the present-value cells stay empty.
        tabela.push_back({"B23", 0.0});
        for (int j = 0; j < 27; ++j) tabela.push_back({"H" + std::to_string(30 + j), Vazia{}});
    }
    Conferir(LerComOpenpyxl(saida), "Resumo", tabela);
}

TEST_P(CelulasResumo, EveryCellOfTheResultsWorksheet)
{
    const Caso& c = GetParam();
    auto m = Exemplo(c);
    PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
    // Does nothing, so no written report is handed to the shell during the test.
    pedido.abrirArquivo = [](const std::string&) {};
    const std::string saida = pasta.Arquivo("relatorio.xlsx");
    // A return of 0 means the export succeeded.
    ASSERT_EQ(pedido.Exportar(*m, c.tipoEstudo, saida, c.tipoEstudo == 1 ? 0 : 2), 0);

    std::vector<CelulaEsperada> tabela;
    if (c.tipoEstudo == 1) {
        // The involutive report leaves the swap cells empty.
        for (const char* ref : {"L10", "L11", "N18"}) tabela.push_back({ref, Vazia{}});
    } else if (c.permuta) {
        // Each stage swaps an eighth of the land's value: a quarter of the swapped half. The swapped VGV is that
        // land at the calculated sales / cost ratio, in both stages.
        const double indice = m->Viabilidade().Parametros.Indice;
        ASSERT_GT(indice, 0.5);
        // With the half of 7.8e6 that is swapped, 3.9e6, the expected swapped VGV is 2 × 0.25 ×
        // 3.9e6 = 1.95e6 times the sales / cost index.
        tabela = {{"L10", 0.75, 1e-12}, {"L11", 0.25, 1e-12}, {"N18", 2 * 0.25 * 3.9e6 * indice, 1e-6}};
        EXPECT_NEAR(m->Viabilidade().VGVTotal, 2 * 0.25 * 3.9e6 * indice, 1e-6);
    } else {
        tabela = {{"L10", 1.0}, {"L11", 0.0}, {"N18", 0.0}};
    }

    const Eigen::MatrixXd& fluxo = m->FluxoCaixa();
    if (c.calcular) {
        // The discounted payback uses the monthly rate of the study type being exported.
        const double taxa = c.tipoEstudo == 1 ? m->Involutivo().TaxaMensal : m->Viabilidade().TaxaMensal;
        const double data = m->Propriedades().DataEstudo;
        const PaybackEsperado simples = Payback(fluxo.col(FcFcoComTerreno), 0.0, data);
        const PaybackEsperado descontado = Payback(fluxo.col(FcFcoComTerreno), taxa, data);
        // An empty label would mean the plain payback was never reached, and the calculated cells
        // would then be checked against the defaults.
        ASSERT_FALSE(simples.rotulo.empty());
        // Tolerances are one billionth of total sales revenue, so they grow with the size of the
        // flow.
        const double escala = fluxo.col(FcReceitaVendas).sum();
        tabela.push_back({"J42", simples.mes});
        tabela.push_back({"K42", simples.rotulo});
        tabela.push_back({"L42", simples.valor, 1e-9 * escala});
        tabela.push_back({"M43", descontado.mes});
        tabela.push_back({"N43", descontado.rotulo});
        tabela.push_back({"O43", descontado.valor, 1e-9 * escala});
    } else {
        // Before any calculation, the month and value cells hold 0 and the labels are empty, as
        // Payback returns when no month qualifies.
        tabela.push_back({"J42", 0.0});
        tabela.push_back({"K42", Vazia{}});
        tabela.push_back({"L42", 0.0});
        tabela.push_back({"M43", 0.0});
        tabela.push_back({"N43", Vazia{}});
        tabela.push_back({"O43", 0.0});
    }
    Conferir(LerComOpenpyxl(saida), "16-Resultados", tabela);
}

// Runs both tests for the three cases; each instance takes its name from `nome`.
INSTANTIATE_TEST_SUITE_P(Exemplos, CelulasResumo,
                         testing::Values(Caso{"involutivo", 1, true, false, true},
                                         Caso{"viabilidade_com_permuta", 2, false, true, true},
                                         Caso{"viabilidade_sem_calculo", 2, false, false, false}),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace
