// The Excel report of the example study written through the export request, for the involutive and the
// feasibility templates, read with openpyxl: worksheets 1 to 10 hold the study where their templates leave room.

#include "relatorio/PedidoExportacao.h"

#include "exemplos/ExemploResidencial.h"
#include "testes/modelo/ApoioModelo.h"

#include <cmath>

namespace {

using namespace apoio;

TEST(GerarPlanilha, TheExampleStudyFillsWorksheetsOneToTen)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("Exemplo.mvlx");
    ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
    const struct {
        int modo, tipoEstudo;
        const char *capa, *tipo;
    } casos[] = {
        {0, 1, "Avaliação pelo Método Involutivo", "Método Involutivo"},
        {2, 2, "Estudo de Viabilidade", "Estudos de Viabilidade"},
        {2, 3, "Estudo de Viabilidade", "Estudos de Viabilidade - Valor do terreno para permuta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoEstudo);
        auto m = Reabrir(ui, caminho);
        ASSERT_EQ(m->LerPropriedades(), 1);
        m->LerResultados();
        PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
        std::string aberto;
        pedido.abrirArquivo = [&](const std::string& arquivo) { aberto = arquivo; };
        const std::string saida = pasta.Arquivo("relatorio.xlsx");
        ASSERT_EQ(pedido.Exportar(*m, c.tipoEstudo, saida, c.modo), 0);
        EXPECT_EQ(aberto, saida);
        const PastaLida p = LerComOpenpyxl(saida);
        ASSERT_EQ(p.planilhas.size(), 15u);
        const auto folha = [&](int i) { return p.planilhas[i - 1]; };

        EXPECT_EQ(p.Texto(folha(1), 3, 3), c.capa);
        EXPECT_EQ(p.Texto(folha(1), 7, 3), "Montivel");
        EXPECT_EQ(p.Texto(folha(2), 3, 5), "Residencial Jardim das Palmeiras");
        EXPECT_EQ(p.Texto(folha(2), 4, 5), "Exemplo.mvlx");
        // A date cell: openpyxl reads the serial day through the cell's date format.
        EXPECT_EQ(p.Texto(folha(2), 5, 5), "2025-03-01 00:00:00");
        EXPECT_EQ(p.Texto(folha(2), 6, 5), c.tipo);
        EXPECT_EQ(p.Numero(folha(2), 19, 3), 2.0);
        EXPECT_EQ(p.Numero(folha(2), 19, 5), 4.0);
        EXPECT_EQ(p.Texto(folha(2), 17, 8), "Lucro Presumido");

        EXPECT_EQ(p.Texto(folha(2), 22, 5), "Arbitrada");
        EXPECT_EQ(p.Texto(folha(2), 24, 7), "Pagamento 100% em $");
        EXPECT_EQ(p.Numero(folha(2), 25, 7), 0.0); // nothing calculated yet
        EXPECT_NEAR(p.Numero(folha(2), 19, 6), 69964800.0, 1e-6);

        // The land block as the model stores it, then its payments from month 0, one row per month.
        p_Terreno t{};
        m->LerTerreno(&t);
        p_AquisicaoTerreno a{};
        m->LerAquisicaoTerreno(&a);
        EXPECT_EQ(p.Numero(folha(3), 4, 6), t.AreaTerreno);
        EXPECT_EQ(p.Numero(folha(3), 8, 7), t.CoefAproveitamentoMaximo);
        EXPECT_EQ(p.Numero(folha(3), 10, 7), t.CoefAdotado + 1.0);
        EXPECT_EQ(p.Numero(folha(3), 13, 7), t.ValorVenal);
        EXPECT_EQ(p.Numero(folha(3), 9, 12), a.DespesasCartoriais);
        EXPECT_EQ(p.Numero(folha(3), 14, 13), a.PercComissao);
        EXPECT_EQ(p.Numero(folha(3), 16, 12), a.TaxasTerreno);
        EXPECT_EQ(p.Numero(folha(3), 21, 2), 0.0);
        int meses = 0;
        while (p.Celula(folha(3), 21 + meses, 2)) ++meses;
        const Eigen::MatrixXd pagamentos = pedido.PagamentosTerreno(pedido.PrepararDados(c.tipoEstudo), c.tipoEstudo);
        ASSERT_EQ(meses, pagamentos.rows());
        ASSERT_EQ(pagamentos.cols(), 4);
        EXPECT_EQ(p.Numero(folha(3), 21 + meses - 1, 4), pagamentos(meses - 1, 1));
        EXPECT_EQ(p.Numero(folha(3), 21, 5), pagamentos(0, 2));

        // Two stages of two products: the second block right after the first.
        EXPECT_EQ(p.Numero(folha(4), 9, 14), 1.0);
        EXPECT_EQ(p.Numero(folha(4), 22, 14), 2.0);
        EXPECT_EQ(p.Texto(folha(4), 17, 13), "Médio");
        EXPECT_EQ(p.Texto(folha(4), 30, 13), "Médio");
        EXPECT_EQ(p.Numero(folha(4), 31, 3), 1.0);
        // Two CUB items and two outside items per stage: nothing inserted.
        EXPECT_EQ(p.Texto(folha(5), 10, 3), "Etapa 1");
        EXPECT_EQ(p.Texto(folha(5), 23, 3), "Etapa 2");
        EXPECT_EQ(p.Texto(folha(5), 26, 4), "Torre B - pavimentos tipo");
        EXPECT_EQ(p.Texto(folha(5), 32, 4), "Elevadores");
        EXPECT_GT(p.Numero(folha(5), 7, 8), 0.0);

        // Every month table starts at the study's month and ends with all of the total accumulated.
        for (const auto& [indice, primeira] : {std::pair{6, 21}, {7, 29}, {8, 21}}) {
            SCOPED_TRACE(indice);
            EXPECT_EQ(p.Texto(folha(indice), primeira, 2), "mar-2025");
            int ultima = primeira;
            while (p.Celula(folha(indice), ultima + 1, 3)) ++ultima;
            EXPECT_GT(ultima, primeira + 3);
            EXPECT_NEAR(p.Numero(folha(indice), ultima, 4), 1.0, 1e-12);
        }
        EXPECT_EQ(p.Texto(folha(7), 25, 6), "=SUM(I25,L25)");
        EXPECT_EQ(p.Texto(folha(8), 14, 10), "Price");
        EXPECT_EQ(p.Texto(folha(9), 112, 2), "mar-2025");
        EXPECT_EQ(p.Texto(folha(10), 4, 4), "REGIME DE TRIBUTAÇÃO: Lucro Presumido");
        EXPECT_EQ(p.Numero(folha(10), 4, 10), 3.0);
    }
}

} // namespace
