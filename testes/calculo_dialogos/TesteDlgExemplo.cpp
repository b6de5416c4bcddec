// "Calcular" on the example study, through the real snapshot and cash flow: the involutive and feasibility dialogs
// keep their result in the model and say so.

#include "calculo/dialogos/CDlgCalcularInvolutivo.h"
#include "calculo/dialogos/CDlgCalcularViabilidade.h"
#include "calculo/execucao/CExecucaoModelo.h"
#include "calculo/execucao/CExecucaoSolversModelo.h"
#include "exemplos/ExemploResidencial.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/modelo/ApoioModelo.h"

#include <QComboBox>
#include <QPushButton>

#include <cmath>

namespace {

using namespace apoio;

class DlgExemplo : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string caminho = pasta.Arquivo("Exemplo.mvlx");
        ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
        modelo = std::make_unique<CModeloEmpImob>(Motor(), ui, caminho, kVersaoProduto);
        ASSERT_EQ(modelo->AbrirModelo(), 1);
        ASSERT_EQ(modelo->LerPropriedades(), 1);
        ASSERT_EQ(modelo->LerTaxaDesconto(), 1);
        ASSERT_EQ(modelo->LerImpostos(), 1);
    }

    PastaTemporaria pasta;
    exemplo::InteracaoSilenciosa ui;
    std::unique_ptr<CModeloEmpImob> modelo;
    quadro::RecordingMessageService mensagens;
};

TEST_F(DlgExemplo, InvolutiveCalcularStoresTheLandValue)
{
    {
        p_Propriedades propriedades = modelo->Propriedades();
        propriedades.TipoEstudo = 1;
        propriedades.CabecalhoAlterado = 1;
        modelo->DefinirPropriedades(std::move(propriedades));
    }
    ASSERT_EQ(modelo->GravarPropriedades(), 1);
    CExecucaoSolversModelo execucao(*modelo);
    ASSERT_TRUE(execucao.Valido());
    CDlgCalcularInvolutivo dlg(*modelo, execucao, mensagens);
    dlg.show();
    dlg.findChild<QPushButton*>("botaoCalcular")->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});
    const ResultadoInvolutivo& r = modelo->Involutivo();
    EXPECT_EQ(modelo->Calculado(), 1);
    EXPECT_EQ(r.Presente, 1);
    EXPECT_GT(r.ValorTerreno, 0.0);
    EXPECT_LE(std::abs(r.VPL), 0.001);
    EXPECT_EQ(modelo->FluxoCaixa().cols(), 27);
    EXPECT_GT(modelo->FluxoCaixa().rows(), 30);
    // Column 6 pays the stored land value (plus nothing else): the cash flow is the one at that value.
    EXPECT_NEAR(modelo->FluxoCaixa().col(6).sum(), r.ValorTerreno, 1e-6 * r.ValorTerreno);
}

TEST_F(DlgExemplo, FeasibilityCalcularStoresTheIndex)
{
    CExecucaoSolversModelo execucao(*modelo);
    ASSERT_TRUE(execucao.Valido());
    p_Viabilidade viab = execucao.ParametrosViabilidade(modelo->Viabilidade().VPL);
    viab.Indice = 1.0;
    CDlgCalcularViabilidade dlg(
        *modelo, execucao, viab, [&](double v) { return execucao.ParametrosViabilidade(v); }, mensagens);
    dlg.show();
    dlg.findChild<QPushButton*>("botaoCalcular")->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    const ResultadoViabilidade& r = modelo->Viabilidade();
    EXPECT_EQ(modelo->Calculado(), 1);
    EXPECT_EQ(r.Presente, 1);
    EXPECT_NEAR(r.Parametros.Indice, dlg.Solucao().razao, 1e-8);
    EXPECT_EQ(r.Parametros.ValorTerreno, 6000.0 * 1300.0);
    EXPECT_EQ(modelo->Financiamento().cols(), 7);
}

// Acquisition by the involutive value on the real cash flow: the land is worth the typed value, and still after
// the results were cleared and the model reopened (before, the value went with the result's NPV and the land
// silently fell to 0).
TEST_F(DlgExemplo, InvolutiveAppraisalSurvivesClearedResults)
{
    constexpr double valorTerreno = 5'200'000.0;
    auto calcular = [&](bool digitar) {
        CExecucaoSolversModelo execucao(*modelo);
        EXPECT_TRUE(execucao.Valido());
        p_Viabilidade viab = execucao.ParametrosViabilidade();
        viab.Indice = 1.0;
        CDlgCalcularViabilidade dlg(
            *modelo, execucao, viab, [&](double v) { return execucao.ParametrosViabilidade(v); }, mensagens);
        if (digitar) {
            EXPECT_EQ(viab.ValorTerreno, 6000.0 * 1300.0); // the unit appraisal of the example
            dlg.findChild<QComboBox*>("comboAquisicao")->setCurrentIndex(2);
            dlg.findChild<kit::NumericEdit*>("editValorInvolutivo")->setValue(valorTerreno);
        } else {
            EXPECT_EQ(viab.ValorTerreno, valorTerreno); // as the calculate command fills it
        }
        dlg.show();
        dlg.findChild<QPushButton*>("botaoCalcular")->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted) << mensagens.lastText().toStdString();
        const ResultadoViabilidade& r = modelo->Viabilidade();
        EXPECT_EQ(r.Parametros.ValorTerreno, valorTerreno);
        // Paid in money over six months without interest: the land column sums to the land value.
        EXPECT_NEAR(modelo->FluxoCaixa().col(6).sum(), valorTerreno, 1e-6);
    };

    calcular(true);
    modelo->GravarEstadoCalculo();
    ASSERT_EQ(modelo->GravarResultados(), 1);
    // A saved input change clears the results; the model is stored and opened again.
    modelo->LimparResultados();
    ASSERT_EQ(modelo->GravarResultados(), 1);
    ASSERT_EQ(modelo->FecharPlanilha(), 1);
    ASSERT_EQ(modelo->AbrirModelo(), 1);
    ASSERT_EQ(modelo->LerTaxaDesconto(), 1);
    ASSERT_EQ(modelo->LerImpostos(), 1);
    ASSERT_EQ(modelo->Viabilidade().VPL, 0.0);

    p_Viabilidade parametros;
    CExecucaoModelo(*modelo).ObterParametrosViabilidade(&parametros);
    EXPECT_EQ(parametros.ValorTerreno, valorTerreno);
    calcular(false);
}

// The record follows the payment mode chosen in the dialog, though the runs' snapshot was read before the choice.
TEST_F(DlgExemplo, ThePaymentModeChosenReachesTheRecord)
{
    CExecucaoSolversModelo execucao(*modelo);
    ASSERT_TRUE(execucao.Valido());
    p_Viabilidade viab = execucao.ParametrosViabilidade();
    ASSERT_EQ(viab.FormaPagamento, FormaPagamentoTerreno::Dinheiro);
    CDlgCalcularViabilidade dlg(
        *modelo, execucao, viab, [&](double v) { return execucao.ParametrosViabilidade(v); }, mensagens);
    dlg.findChild<QComboBox*>("comboPagamento")->setCurrentIndex(FormaPagamentoTerreno::Permuta);
    EXPECT_EQ(viab.FormaPagamento, FormaPagamentoTerreno::Permuta);
    EXPECT_EQ(viab.PercPermuta, 1.0);
    EXPECT_EQ(viab.PercDinheiro, 0.0);
    EXPECT_EQ(viab.PermutaTerreno, modelo->Propriedades().PermutaAreaComercializavel);
}

} // namespace
