// The export request over the example study and the real engine: modes outside the four write nothing, a missing
// or damaged template is named and writes nothing, and the shared preparation reads the stored codes through the
// bounded vocabulary.

#include "relatorio/PedidoExportacao.h"

#include "calculo/CConstrutorSeries.h"
#include "exemplos/ExemploResidencial.h"
#include "testes/modelo/ApoioModelo.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace apoio;
namespace fs = std::filesystem;

class PedidoExportacaoTeste : public testing::Test {
protected:
    void SetUp() override
    {
        caminho = pasta.Arquivo("Exemplo.mvlx");
        ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
    }

    // The example study as the document holds it after opening; `alterar` first changes the stored file.
    std::unique_ptr<CModeloEmpImob> Abrir(const std::function<void(CModeloEmpImob&)>& alterar = {})
    {
        if (alterar) {
            auto m = Reabrir(ui, caminho);
            EXPECT_EQ(m->LerPropriedades(), 1);
            m->LerResultados();
            alterar(*m);
            EXPECT_EQ(m->FecharPlanilha(), 1);
        }
        auto m = Reabrir(ui, caminho);
        EXPECT_EQ(m->LerPropriedades(), 1);
        m->LerTaxaDesconto();
        m->LerImpostos();
        m->LerResultados();
        return m;
    }

    static void Escrever(const std::string& arquivo, const std::string& conteudo)
    {
        std::ofstream(arquivo, std::ios::binary) << conteudo;
    }

    PastaTemporaria pasta;
    std::string caminho;
    InteracaoGravada ui;
};

TEST_F(PedidoExportacaoTeste, AModeOutsideTheFourWritesNothing)
{
    auto m = Abrir();
    for (int modo : {5, -1, 4}) {
        SCOPED_TRACE(modo);
        PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
        bool aberto = false;
        pedido.abrirArquivo = [&](const std::string&) { aberto = true; };
        const std::string saida = pasta.Arquivo("nada.xlsx");
        EXPECT_EQ(pedido.Exportar(*m, 2, saida, modo), 1);
        EXPECT_FALSE(fs::exists(saida));
        EXPECT_FALSE(aberto);
    }
}

TEST_F(PedidoExportacaoTeste, AMissingOrDamagedTemplateIsNamedAndNothingIsWritten)
{
    auto m = Abrir();
    const std::string modelos = pasta.Arquivo("form");
    fs::create_directory(modelos);
    const std::string saida = pasta.Arquivo("antigo.pdf");
    Escrever(saida, "relatório anterior");
    // A PDF summary template that is not a workbook, and an Excel template with one worksheet instead of fifteen.
    Escrever(modelos + "/montivel_REL_D.formx", "isto não é uma pasta de trabalho");
    fs::copy_file(fs::path(MONTIVEL_FORM_DIR) / "montivel_REL_C.formx", modelos + "/montivel_REL_B.formx");
    const struct {
        int modo;
        const char* arquivo;
        const char* mensagem;
    } casos[] = {
        {1, "montivel_REL_C.formx", "não foi encontrado"},
        {3, "montivel_REL_D.formx", "danificado"},
        {2, "montivel_REL_B.formx", "danificado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        PedidoExportacao pedido(Motor(), modelos);
        bool aberto = false;
        pedido.abrirArquivo = [&](const std::string&) { aberto = true; };
        try {
            pedido.Exportar(*m, 2, saida, c.modo);
            ADD_FAILURE() << "exportou sem modelo";
        } catch (const ErroRelatorio& e) {
            EXPECT_NE(std::string(e.what()).find(c.arquivo), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
        EXPECT_FALSE(aberto);
        EXPECT_EQ(ConteudoArquivo(saida), "relatório anterior");
    }
    EXPECT_EQ(fs::directory_iterator(modelos) == fs::directory_iterator(), false);
    // Nothing was left beside the old report either.
    int arquivos = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta.Arquivo(""))) ++arquivos;
    EXPECT_EQ(arquivos, 3); // the model, the old report and the template folder
}

TEST_F(PedidoExportacaoTeste, PreparationOfAFeasibilityStudyWithoutResults)
{
    auto m = Abrir();
    PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
    pedido.modelo = m.get();
    pedido.etapas = m->QtdEtapas();
    const DadosPreparados d = pedido.PrepararDados(2);
    EXPECT_FALSE(d.resultadosPresentes);
    // Land bought in money, no swap: nothing of the land is swapped and all of it is paid in money.
    EXPECT_EQ(d.permutas.size(), 0);
    EXPECT_EQ(d.viabilidade.PercPermutaEtapas, 0.0);
    EXPECT_EQ(d.viabilidade.PercDinheiroEfetivo, 1.0);
    EXPECT_GT(d.viabilidade.ValorTerreno, 0.0);
    EXPECT_EQ(d.viabilidade.TerrenoEmDinheiro, d.viabilidade.ValorTerreno);
    EXPECT_EQ(d.viabilidade.Indice, 1.0);
    EXPECT_EQ(d.qtdProdutos, (std::vector<int>{2, 2}));
    EXPECT_EQ(d.escolhaPreco, (std::vector<int>{1, 1}));
    EXPECT_EQ(d.totalProdutos, 4);
    ASSERT_EQ(d.vgv.rows(), 5);
    ASSERT_EQ(d.vgv.cols(), 2);
    // Stage 1 sells 48 x 58 m² and 32 x 78 m² at the medium prices 7800 and 7600 R$/m².
    EXPECT_DOUBLE_EQ(d.vgv(0, 0), 48 * 58.0 * 7800.0 + 32 * 78.0 * 7600.0);
    EXPECT_EQ(d.textoRegime, "Lucro Presumido");
    EXPECT_NEAR(d.taxaMensal, std::pow(1.0 + d.taxaAnual, 1.0 / 12.0) - 1.0, 1e-15);
    EXPECT_GT(d.taxaAnual, 0.0);
    EXPECT_EQ(d.textoFormaPagamento, "Pagamento 100% em $");

    // The report's land payments of a feasibility study pay the prepared record's money part, whatever land
    // value an involutive result holds.
    ResultadosModelo r = m->Resultados();
    r.Involutivo.Presente = 1;
    r.Involutivo.ValorTerreno = 1.0;
    m->ArmazenarResultados(r);
    const Eigen::MatrixXd pagamentos = pedido.PagamentosTerreno(d, 2);
    ASSERT_GE(pagamentos.cols(), 1);
    EXPECT_NEAR(pagamentos.col(0).sum(), d.viabilidade.TerrenoEmDinheiro, 1e-6 * d.viabilidade.TerrenoEmDinheiro);
}

void ComRegime(CModeloEmpImob& m, int regime)
{
    p_Impostos i = m.Impostos();
    i.Regime = regime;
    m.DefinirImpostos(i);
    m.GravarImpostos(0);
}

void ComMetodo(CModeloEmpImob& m, int metodo)
{
    m.LerTaxaDesconto();
    p_TaxaDesconto t = m.TaxaDesconto();
    t.Metodo = metodo;
    m.DefinirTaxaDesconto(t);
    m.GravarTaxaDesconto();
}

void ComFormaPagamento(CModeloEmpImob& m, int forma)
{
    ResultadosModelo r = m.Resultados();
    r.Viabilidade.Parametros.FormaPagamento = forma;
    m.ArmazenarResultados(r);
    m.GravarResultados();
}

TEST_F(PedidoExportacaoTeste, StoredCodesOutsideTheirTablesGiveTheEmptyTextOrTheFirstMode)
{
    const struct {
        const char* nome;
        std::function<void(CModeloEmpImob&)> alterar;
        std::string regime, metodo, forma;
    } casos[] = {
        {"regime 4",
         [](CModeloEmpImob& m) {
             m.LerImpostos();
             ComRegime(m, 4);
         },
         "", "*", "Pagamento 100% em $"},
        {"regime 0",
         [](CModeloEmpImob& m) {
             m.LerImpostos();
             ComRegime(m, 0);
         },
         "Menor imposto - Somatório de IRPJ, CSLL, PIS e COFINS", "*", "Pagamento 100% em $"},
        {"method 8", [](CModeloEmpImob& m) { ComMetodo(m, 8); }, "*", "", "Pagamento 100% em $"},
        {"method 6", [](CModeloEmpImob& m) { ComMetodo(m, 6); }, "*", "T D A R / C A P M", "Pagamento 100% em $"},
        {"payment mode 2", [](CModeloEmpImob& m) { ComFormaPagamento(m, 2); }, "*", "*",
         "Parte em $ e parte em Permuta"},
        {"payment mode 3", [](CModeloEmpImob& m) { ComFormaPagamento(m, 3); }, "*", "*", "Pagamento 100% em $"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
        auto m = Abrir(c.alterar);
        PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
        pedido.modelo = m.get();
        pedido.etapas = m->QtdEtapas();
        const DadosPreparados d = pedido.PrepararDados(2);
        if (c.regime != "*") {
            EXPECT_EQ(d.textoRegime, c.regime);
        }
        if (c.metodo != "*") {
            EXPECT_EQ(d.textoMetodo, c.metodo);
        }
        EXPECT_EQ(d.textoFormaPagamento, c.forma);
    }
}

} // namespace
