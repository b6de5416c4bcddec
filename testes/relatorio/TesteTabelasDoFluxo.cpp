// The month tables of the report's works-schedule, receivables and expenses worksheets against the cash flow the
// calculation stored, month by month, read back from the written report by our engine: with and without swaps of
// the land or of the budget items, and for the involutive study.

#include "relatorio/PedidoExportacao.h"

#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"
#include "testes/modelo/ApoioModelo.h"
#include "testes/modelo/ExemplosCalculados.h"

#include <cmath>
#include <functional>

namespace {

using namespace apoio;

// A month table's value: the number, or 0 where a dash stands.
double ValorMensal(IPlanilha& folha, int linha, int coluna)
{
    if (folha.Tipo(linha, coluna) == TipoCelula::Numero) return folha.LerReal(linha, coluna);
    EXPECT_EQ(folha.LerTexto(linha, coluna), "-") << linha << ", " << coluna;
    return 0.0;
}

// Months of the table from row `primeira`: as long as column C counts them.
int MesesDaTabela(IPlanilha& folha, int primeira)
{
    int k = 0;
    while (folha.Tipo(primeira + k, 3) == TipoCelula::Numero && folha.LerReal(primeira + k, 3) == k) ++k;
    return k;
}

// Every month of the table's column (the sum of the given columns) equals the cash flow's column, and the months
// left out of the table are months without flow.
void ConferirColuna(IPlanilha& folha, int primeira, const std::vector<int>& colunas, const Eigen::MatrixXd& fluxo,
                    int colunaFluxo, double escala)
{
    const int meses = MesesDaTabela(folha, primeira);
    ASSERT_GT(meses, 12);
    ASSERT_LE(meses, fluxo.rows());
    double total = 0.0;
    for (int k = 0; k < meses; ++k) {
        double mes = 0.0;
        for (int c : colunas) mes += ValorMensal(folha, primeira + k, c);
        EXPECT_NEAR(mes, fluxo(k, colunaFluxo), 1e-9 * escala) << "month " << k;
        total += mes;
    }
    EXPECT_NEAR(total, fluxo.col(colunaFluxo).sum(), 1e-9 * escala);
}

TEST(TabelasDoFluxo, WorksReceiptsAndExpensesOfTheReportAreTheCashFlowsColumns)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const auto residencial = [](const std::string& c) { return exemplo::GerarExemploResidencial(Motor(), c); };
    const auto viabilidade = [](std::function<void(CModeloEmpImob&)> permuta) {
        return [permuta](CModeloEmpImob& m) {
            permuta(m);
            CalcularViabilidade(m);
        };
    };
    const struct {
        const char* nome;
        int tipoEstudo, modo;
        std::function<bool(const std::string&)> gerar;
        std::function<void(CModeloEmpImob&)> calcular;
    } casos[] = {
        {"land in money", 2, 2, residencial, viabilidade([](CModeloEmpImob&) {})},
        {"land swap priced at cost", 2, 2, residencial, viabilidade(ComPermutaDeAreaACusto)},
        {"budget items swapped", 2, 2, residencial, viabilidade(ComPermutaDeItensDoOrcamento)},
        {"involutive", 1, 0, [](const std::string& c) { return exemplo::GerarExemploInvolutivo(Motor(), c); },
         [](CModeloEmpImob& m) { CalcularInvolutivo(m); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string modelo = pasta.Arquivo("estudo.mvlx");
        ASSERT_TRUE(c.gerar(modelo));
        auto m = Reabrir(ui, modelo);
        ASSERT_EQ(m->LerPropriedades(), 1);
        m->LerResultados();
        c.calcular(*m);
        const Eigen::MatrixXd fluxo = m->FluxoCaixa();
        const double escala = fluxo.col(FcReceitaVendas).sum();
        ASSERT_GT(escala, 1e6);

        const std::string escrito = pasta.Arquivo("relatorio.xlsx");
        PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
        pedido.abrirArquivo = [](const std::string&) {};
        ASSERT_EQ(pedido.Exportar(*m, c.tipoEstudo, escrito, c.modo), 0);
        auto livro = Motor().AbrirPasta(escrito, pasta.Arquivo("lido.xlsx"));
        const int etapas = m->QtdEtapas();

        // Works schedule and receivables: three columns per stage from G, from row 21, the stage's money third.
        std::vector<int> valoresEtapas;
        for (int s = 0; s < etapas; ++s) valoresEtapas.push_back(9 + 3 * s);
        for (const auto& [indice, colunaFluxo] : {std::pair{6, FcObras}, {8, FcReceitaVendas}}) {
            SCOPED_TRACE(indice);
            ConferirColuna(*livro->PlanilhaPorIndice(indice), 21, valoresEtapas, fluxo, colunaFluxo, escala);
        }
        // Expenses: the eleven columns of the expense series from D, from row 112.
        auto despesas = livro->PlanilhaPorIndice(9);
        for (int j = 0; j < 11; ++j) {
            SCOPED_TRACE(j);
            ConferirColuna(*despesas, 112, {4 + j}, fluxo, kColunaFluxoDaDespesa[j], escala);
        }
        livro->Fechar();
    }
}

} // namespace
