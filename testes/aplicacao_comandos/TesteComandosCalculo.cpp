// Calculate and the risk-adjusted rate on the example study, through the real solver dialogs (driven offscreen):
// the stored present values and IRR agree with a spreadsheet's NPV and IRR of the dumped columns, computed in
// Python (dados/vpl_colunas.py); the checks before a calculation run after the editing guard.

#include "aplicacao/documento/ComandosCalculo.h"
#include "aplicacao/documento/TextosComandos.h"
#include "modelo/registros/TaxasEquivalentes.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"

#include <QComboBox>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using namespace apoio;

std::string Numero(double v)
{
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, v).ptr;
    return std::string(texto, fim);
}

struct LeituraPlanilha {
    std::vector<double> vp;
    double tir = 0.0;
};

// The matrices side by side in a CSV, then the spreadsheet arithmetic of dados/vpl_colunas.py.
LeituraPlanilha Planilha(const PastaTemporaria& pasta, const Eigen::MatrixXd& fluxo,
                         const Eigen::MatrixXd* financiamento, double taxaMensal)
{
    const std::string arquivo = pasta.Arquivo("colunas.csv");
    {
        std::ofstream saida(arquivo);
        for (Eigen::Index i = 0; i < fluxo.rows(); ++i) {
            for (Eigen::Index j = 0; j < fluxo.cols(); ++j) saida << (j ? "," : "") << Numero(fluxo(i, j));
            if (financiamento)
                for (Eigen::Index j = 0; j < financiamento->cols(); ++j) saida << "," << Numero((*financiamento)(i, j));
            saida << '\n';
        }
    }
    const std::string comando = std::string(MONTIVEL_PYTHON) + " " + MONTIVEL_TESTES_DADOS +
                                "/aplicacao_comandos/dados/vpl_colunas.py " + arquivo + " " + Numero(taxaMensal);
    LeituraPlanilha l;
    FILE* p = popen(comando.c_str(), "r");
    EXPECT_TRUE(p);
    if (!p) return l;
    std::vector<double> valores;
    double v = 0;
    while (std::fscanf(p, "%lf", &v) == 1) valores.push_back(v);
    pclose(p);
    if (valores.empty()) return l;
    l.tir = valores.back();
    valores.pop_back();
    l.vp = valores;
    return l;
}

// The bytes of a file, to tell that a command left it as it was.
std::string Conteudo(const std::string& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), {});
}

// A study stored with figures no screen takes (written by another program or an older version), each kind once.
struct FiguraGravada {
    const char* nome;
    std::function<void(CModeloEmpImob&)> gravar;
    const char* mensagem; // how the refusal starts
};

const FiguraGravada kFigurasGravadas[] = {
    {"CUB negativo",
     [](CModeloEmpImob& m) {
         ASSERT_EQ(m.LerCUBEtapas(), 1);
         CUBETAPA cub = m.CUBEtapa();
         cub.Valores[0] = -2650;
         m.DefinirCUBEtapa(std::move(cub));
         ASSERT_EQ(m.GravarCUBEtapas(), 1);
     },
     "CUB por etapa, etapa 1: -2.650 está fora do intervalo do campo \"Valor do CUB\", que aceita valores acima "
     "de 0 e até 9.999.999.999,99."},
    {"área de item do CUB negativa",
     [](CModeloEmpImob& m) {
         ASSERT_GT(m.CarregarItensCUBEtapa(0), 0);
         CItemCUBRecord item = m.LerItemCUB(1, 0);
         item.areaConstruida = -5000;
         ASSERT_EQ(m.GravarItemCUB(1, 0, item), 1);
     },
     "Itens no CUB da etapa 1, linha 1: -5.000 está fora do intervalo da coluna \"Área Construída\""},
    {"COFINS (SPE) negativo",
     [](CModeloEmpImob& m) {
         ASSERT_EQ(m.LerImpostos(), 1);
         p_Impostos impostos = m.Impostos();
         impostos.RetCofins = -0.05;
         m.DefinirImpostos(std::move(impostos));
         ASSERT_EQ(m.GravarImpostos(0), 1);
     },
     "Taxas e Impostos: -5 % está fora do intervalo do campo \"COFINS (SPE)\", que aceita valores de 0 % a 100 %."},
    {"obra similar com mês negativo",
     [](CModeloEmpImob& m) {
         ASSERT_EQ(m.GravarObraSimilar(false, {-50, 150}, {L"Mês 1", L"Mês 2"}), 1);
     },
     "Obra Similar, linha 1: -50 está fora do intervalo da coluna \"Valor\""},
    // (the area prices the land of a feasibility study; an involutive one reads its tax value only)
    {"valor venal negativo",
     [](CModeloEmpImob& m) {
         p_Propriedades p = m.Propriedades();
         p.ValorVenal = -1000000;
         p.DespesasCartoriais = -5;
         p.TerrenoAlterado = p.AquisicaoAlterada = 1;
         m.DefinirPropriedades(std::move(p));
         ASSERT_EQ(m.GravarPropriedades(), 1);
     },
     "Dados do Empreendimento: -1.000.000 está fora do intervalo do campo \"Valor venal para efeito de tributação "
     "(R$)\", que aceita valores de 0 a 9.999.999.999,99. Há mais 1 valor fora do intervalo."},
    {"comissão de vendas de 250 %",
     [](CModeloEmpImob& m) {
         p_Propriedades p = m.Propriedades();
         p.PercComissaoVendas = 2.5;
         p.DespesasAlteradas = 1;
         m.DefinirPropriedades(std::move(p));
         ASSERT_EQ(m.GravarPropriedades(), 1);
     },
     "Despesas: 250 % está fora do intervalo do campo \"Comissão de Vendas (% do VGV)\", que aceita valores de 0 % "
     "a 100 %."},
    {"etapa sem unidades",
     [](CModeloEmpImob& m) {
         ASSERT_GT(m.CarregarProdutosEtapa(1), 0);
         for (int i = 1; i <= m.QtdProdutos(); ++i) {
             CProdutoRecord produto = m.LerProduto(i, 1);
             produto.quantidade = 0;
             ASSERT_EQ(m.GravarProduto(i, 1, produto, 2, 0), 1);
         }
     },
     "Não existem unidades a vender nos produtos definidos para a etapa 2"},
};

class ComandosCalculoTeste : public DocumentoExemplo {
protected:
    void AbrirComo(int tipoEstudo, const std::function<void(CModeloEmpImob&)>& extra = {})
    {
        Abrir([&](CModeloEmpImob& m) {
            {
                p_Propriedades propriedades = m.Propriedades();
                propriedades.TipoEstudo = tipoEstudo;
                propriedades.CabecalhoAlterado = 1;
                m.DefinirPropriedades(std::move(propriedades));
            }
            ASSERT_EQ(m.GravarPropriedades(), 1);
            if (extra) extra(m);
        });
        comandos = std::make_unique<ComandosCalculo>(*doc);
        comandos->DefinirExecucaoDialogo([this](QDialog& d) {
            ++dialogos;
            return ClicarCalcular(d);
        });
    }

    // "Calcular" refuses before any dialog with one message that starts with `inicio`, and the file stays as it was.
    void CalcularRecusa(const char* inicio)
    {
        const std::string antes = Conteudo(caminho);
        comandos->Calcular();
        EXPECT_EQ(dialogos, 0);
        ASSERT_EQ(mensagens.messages().size(), 1);
        EXPECT_TRUE(mensagens.messages()[0].startsWith(QString::fromUtf8(inicio)))
            << mensagens.messages()[0].toStdString();
        EXPECT_EQ(Conteudo(caminho), antes);
    }

    // The stored results against the spreadsheet's reading of the stored matrices. Tolerances: present values to
    // 1e-9 of the column's absolute sum (two summation orders of the same terms), the IRR to 1e-9 per month.
    void ConferirComPlanilha(bool viabilidade)
    {
        auto lido = Releitura();
        const Eigen::MatrixXd& fluxo = lido->FluxoCaixa();
        ASSERT_EQ(fluxo.cols(), 27);
        ASSERT_GT(fluxo.rows(), 30);
        const double taxa = viabilidade ? lido->Viabilidade().TaxaMensal : lido->Involutivo().TaxaMensal;
        const double tir = viabilidade ? lido->Viabilidade().TIR : lido->Involutivo().TIR;
        ASSERT_GT(taxa, 0.0);
        const LeituraPlanilha planilha = Planilha(pasta, fluxo, viabilidade ? &lido->Financiamento() : nullptr, taxa);
        ASSERT_EQ(lido->VPL().size(), viabilidade ? 34 : 27);
        ASSERT_EQ(planilha.vp.size(), static_cast<std::size_t>(lido->VPL().size()));
        for (Eigen::Index j = 0; j < lido->VPL().size(); ++j) {
            SCOPED_TRACE(j);
            const double escala =
                j < 27 ? fluxo.col(j).cwiseAbs().sum() : lido->Financiamento().col(j - 27).cwiseAbs().sum();
            EXPECT_NEAR(lido->VPL()[j], planilha.vp[j], 1e-9 * std::max(1.0, escala));
        }
        EXPECT_NEAR(tir, planilha.tir, 1e-9);
        EXPECT_GT(tir, 0.0); // the example is profitable at its land value
    }

    std::unique_ptr<ComandosCalculo> comandos;
    int dialogos = 0;
};

TEST_F(ComandosCalculoTeste, InvolutiveStoresPresentValuesAndIrrOfTheSpreadsheet)
{
    AbrirComo(1);
    comandos->Calcular();
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});
    EXPECT_EQ(doc->Modelo()->Involutivo().Presente, 1);
    ConferirComPlanilha(false);
    // The involutive land value zeroes the net column's NPV at the discount rate: the IRR is that rate.
    auto lido = Releitura();
    EXPECT_NEAR(lido->Involutivo().TIR, lido->Involutivo().TaxaMensal, 1e-6);
    EXPECT_EQ(lido->Calculado(), 1);
}

TEST_F(ComandosCalculoTeste, FeasibilityStoresCashFlowAndFinancingPresentValues)
{
    AbrirComo(2);
    comandos->Calcular();
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(doc->Modelo()->Viabilidade().Presente, 1);
    ConferirComPlanilha(true);
    EXPECT_EQ(Releitura()->Viabilidade().Presente, 1);
}

TEST_F(ComandosCalculoTeste, AnInvolutiveCalculationEndsTheOldScenarioResults)
{
    AbrirComo(1, [](CModeloEmpImob& m) {
        m.DefinirResultadoMC(1);
        m.GravarResultadoMC({}, 1);
    });
    doc->Modelo()->DefinirResultadoMC(1);
    doc->MonteCarlo().CarregarAmostras(Eigen::MatrixXd::Ones(3, 2));
    comandos->Calcular();
    EXPECT_EQ(doc->MonteCarlo().Amostras().size(), 0);
    EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 0);
}

TEST_F(ComandosCalculoTeste, ValidationRefusesKindsOutsideOneToThree)
{
    for (int tipo : {0, 4, -1}) {
        SCOPED_TRACE(tipo);
        TearDown();
        SetUp();
        GravarInteiroDados(caminho, 10, 1, tipo);
        Abrir();
        comandos = std::make_unique<ComandosCalculo>(*doc);
        comandos->DefinirExecucaoDialogo([this](QDialog&) { return ++dialogos, int(QDialog::Rejected); });
        comandos->Calcular();
        EXPECT_EQ(dialogos, 0);
        ASSERT_EQ(mensagens.messages().size(), 1);
        EXPECT_TRUE(mensagens.messages()[0].startsWith("Defina o tipo de estudo desejado."));
    }
}

// The guard (which saves what is pending) runs before the checks: the checks see the saved inputs.
TEST_F(ComandosCalculoTeste, PendingEditsAreSavedBeforeTheChecks)
{
    GravarInteiroDados(caminho, 10, 1, 0);
    Abrir();
    comandos = std::make_unique<ComandosCalculo>(*doc);
    doc->setModified(true);
    mensagens.scriptAnswers({quadro::IMessageService::Answer::Yes});
    comandos->Calcular();
    ASSERT_EQ(mensagens.entries().size(), 2u);
    EXPECT_TRUE(mensagens.entries()[0].question);
    EXPECT_FALSE(mensagens.entries()[1].question);
    EXPECT_TRUE(mensagens.entries()[1].text.startsWith("Defina o tipo de estudo desejado."));

    // Refusing to save ends the command before any check.
    mensagens.clear();
    doc->setModified(true);
    mensagens.scriptAnswers({quadro::IMessageService::Answer::Cancel});
    comandos->Calcular();
    EXPECT_TRUE(mensagens.messages().isEmpty());
}

TEST_F(ComandosCalculoTeste, CancelledDialogStoresNothing)
{
    AbrirComo(1);
    comandos->DefinirExecucaoDialogo([this](QDialog&) { return ++dialogos, int(QDialog::Rejected); });
    comandos->Calcular();
    EXPECT_EQ(dialogos, 1);
    auto lido = Releitura();
    EXPECT_EQ(lido->Involutivo().Presente, 0);
    EXPECT_EQ(lido->Calculado(), 0);
}

TEST_F(ComandosCalculoTeste, RiskAdjustedRateNeedsAnInvolutiveStudyWithScenarioResults)
{
    AbrirComo(2);
    comandos->CalcularTDAR(0);
    EXPECT_EQ(dialogos, 0);
    EXPECT_TRUE(mensagens.entries().empty());

    TearDown();
    SetUp();
    AbrirComo(1);
    comandos->CalcularTDAR(1);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgFalhaLerResultadosMC)});
}

// Such a study opens as it is; both kinds of calculation refuse it by where the figure is, its field, its value and
// the range, before any dialog, and the refusal leaves the file as it was.
TEST_F(ComandosCalculoTeste, StoredFiguresOutsideTheirDomainsAreRefusedAndTheFileStays)
{
    for (const FiguraGravada& c : kFigurasGravadas)
        for (int tipo : {1, 2}) {
            SCOPED_TRACE(std::string(c.nome) + (tipo == 1 ? ", involutivo" : ", viabilidade"));
            TearDown();
            SetUp();
            AbrirComo(tipo, c.gravar);
            CalcularRecusa(c.mensagem);
        }
}

// Counts and whole numbers stored past what the screens take open, and "Calcular" names them as the file holds them:
// the engine reads a number past the int range as its end, which the message says is a bound, not the value.
TEST_F(ComandosCalculoTeste, StoredCountsAndWholeNumbersAreNamedAsStored)
{
    struct Caso {
        const char* nome;
        int linha, coluna;
        double valor;
        const char* mensagem; // how the refusal starts
    };
    const Caso casos[] = {
        {"onze empréstimos", 1, 12, 11,
         "Empréstimos: 11 está fora do intervalo do campo \"Quantidade de empréstimos\", que aceita números inteiros "
         "de 0 a 10."},
        {"quantidade de produto acima do int", 1, 20, 3.5e9,
         "Produtos da etapa 1, linha 1: 2.147.483.647 ou mais está fora do intervalo da coluna \"Quantidade\""},
        {"início das vendas acima do int", 1, 8, 3.5e9,
         "Reveja o mês de início de vendas dos produtos para a etapa 1. \n2.147.483.647 ou mais está fora do intervalo "
         "do campo \"Mês Início das vendas\", que aceita números inteiros de 1 a 1.000."},
        {"prazo de vendas acima do int", 2, 8, 3.5e9,
         "Prazo de vendas dos produtos para a etapa 1 inconsistentes. \n2.147.483.647 ou mais está fora do intervalo "
         "do campo \"Prazo de vendas (meses)\", que aceita números inteiros de 1 a 1.000."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        GravarRealDados(caminho, c.linha, c.coluna, c.valor);
        Abrir();
        comandos = std::make_unique<ComandosCalculo>(*doc);
        comandos->DefinirExecucaoDialogo([this](QDialog&) { return ++dialogos, int(QDialog::Rejected); });
        CalcularRecusa(c.mensagem);
    }
}

// The method the calculation dialog offers may be changed after the check before "Calcular" ran: the figures the
// method picked there reads are held to their kinds as that check holds them, and the rest stays unread.
TEST_F(ComandosCalculoTeste, AMethodPickedInTheDialogIsHeldToTheCheckBeforeCalculating)
{
    using T = p_TaxaDesconto;
    struct Caso {
        const char* nome;
        int tipoEstudo;
        int metodo; // picked in the dialog; the study stores "Justificada"
        double T::*campo;
        double valor;
        const char* recusa; // how the refusal starts; empty: calculates at that rate
    };
    const Caso casos[] = {
        {"viabilidade, TDAR a 5.000 %", 2, 5, &T::TdarTaxa, 50.0,
         "Taxa de Desconto: 5.000 % está fora do intervalo do campo \"Taxa calculada pelo TDAR\", que aceita valores "
         "acima de -100 % e até 999,9999 %. \nCorrija o valor antes de calcular."},
        {"viabilidade, TDAR a 12 %", 2, 5, &T::TdarTaxa, 0.12, ""},
        {"viabilidade, valor econômico do TDAR fora do campo", 2, 5, &T::TdarValorEconomico, -2e10,
         "Taxa de Desconto: -20.000.000.000 está fora do intervalo do campo \"Valor Econômico (TDAR)\""},
        {"viabilidade, TDAR/CAPM a -100 %", 2, 6, &T::CapmTdarTaxa, -1.0,
         "Taxa de Desconto: -100 % está fora do intervalo do campo \"Taxa calculada pelo TDAR (CAPM / TDAR)\""},
        {"involutivo, TDAR a 5.000 %", 1, 5, &T::TdarTaxa, 50.0,
         "Taxa de Desconto: 5.000 % está fora do intervalo do campo \"Taxa calculada pelo TDAR\""},
        {"involutivo, TDAR a 12 %", 1, 5, &T::TdarTaxa, 0.12, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        dialogos = 0;
        AbrirComo(c.tipoEstudo, [&](CModeloEmpImob& m) {
            ASSERT_EQ(m.LerTaxaDesconto(), 1);
            p_TaxaDesconto t = m.TaxaDesconto();
            t.Metodo = 0;
            t.TaxaJustificada = 0.1;
            t.TdarTaxa = t.CapmTdarTaxa = 0.12;
            t.*c.campo = c.valor;
            m.DefinirTaxaDesconto(std::move(t));
            ASSERT_EQ(m.GravarTaxaDesconto(), 1);
        });
        comandos->DefinirExecucaoDialogo([&](QDialog& d) {
            ++dialogos;
            d.findChild<QComboBox*>("comboTaxa")->setCurrentIndex(c.metodo);
            return ClicarCalcular(d);
        });
        comandos->Calcular();
        // The check before "Calcular" let the study through: "Justificada" does not read the figure.
        EXPECT_EQ(dialogos, 1);
        auto lido = Releitura();
        const bool viabilidade = c.tipoEstudo == 2;
        const int presente = viabilidade ? lido->Viabilidade().Presente : lido->Involutivo().Presente;
        // The method stays as the user picked it, and the figure as it was stored.
        EXPECT_EQ(lido->TaxaDesconto().Metodo, c.metodo);
        EXPECT_EQ(lido->TaxaDesconto().*c.campo, c.valor);
        if (*c.recusa) {
            EXPECT_EQ(mensagens.messages().size(), 1);
            EXPECT_TRUE(mensagens.lastText().startsWith(QString::fromUtf8(c.recusa)))
                << mensagens.lastText().toStdString();
            EXPECT_EQ(presente, 0);
            EXPECT_EQ(lido->Calculado(), 0);
        } else {
            EXPECT_EQ(presente, 1) << mensagens.lastText().toStdString();
            EXPECT_EQ(lido->Calculado(), 1);
            const double taxa = viabilidade ? lido->Viabilidade().TaxaMensal : lido->Involutivo().TaxaMensal;
            EXPECT_NEAR(taxa, TaxaMensalDeAnual(0.12), 1e-12);
        }
    }
}

} // namespace
