// "Calcular" on the example study, through the real snapshot and cash flow: the involutive and feasibility dialogs
// keep their result in the model and say so.

#include "calculo/CExecucaoSolversModelo.h"
#include "calculo/dialogos/CDlgCalcularInvolutivo.h"
#include "calculo/dialogos/CDlgCalcularViabilidade.h"
#include "exemplos/ExemploResidencial.h"
#include "plataforma/quadro/RecordingMessageService.h"
#include "testes/modelo/ApoioModelo.h"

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
    modelo->m_Propriedades.TipoEstudo = 1;
    modelo->m_Propriedades.CabecalhoAlterado = 1;
    ASSERT_EQ(modelo->GravarPropriedades(), 1);
    CExecucaoSolversModelo execucao(*modelo);
    ASSERT_TRUE(execucao.Valido());
    CDlgCalcularInvolutivo dlg(*modelo, execucao, mensagens);
    dlg.show();
    dlg.findChild<QPushButton*>("botaoCalcular")->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});
    const ResultadoInvolutivo& r = modelo->m_ResultadoInvolutivo;
    EXPECT_EQ(modelo->m_nCalculado, 1);
    EXPECT_EQ(r.Presente, 1);
    EXPECT_GT(r.ValorTerreno, 0.0);
    EXPECT_LE(std::abs(r.VPL), 0.001);
    EXPECT_EQ(modelo->m_FluxoCaixa.cols(), 27);
    EXPECT_GT(modelo->m_FluxoCaixa.rows(), 30);
    // Column 6 pays the stored land value (plus nothing else): the cash flow is the one at that value.
    EXPECT_NEAR(modelo->m_FluxoCaixa.col(6).sum(), r.ValorTerreno, 1e-6 * r.ValorTerreno);
}

TEST_F(DlgExemplo, FeasibilityCalcularStoresTheIndex)
{
    CExecucaoSolversModelo execucao(*modelo);
    ASSERT_TRUE(execucao.Valido());
    p_Viabilidade viab = execucao.ParametrosViabilidade(modelo->m_ResultadoViabilidade.VPL);
    viab.Indice = 1.0;
    CDlgCalcularViabilidade dlg(*modelo, execucao, viab,
                                [&](double v) { return execucao.ParametrosViabilidade(v); }, mensagens);
    dlg.show();
    dlg.findChild<QPushButton*>("botaoCalcular")->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    const ResultadoViabilidade& r = modelo->m_ResultadoViabilidade;
    EXPECT_EQ(modelo->m_nCalculado, 1);
    EXPECT_EQ(r.Presente, 1);
    EXPECT_NEAR(r.Parametros.Indice, dlg.Solucao().razao, 1e-8);
    EXPECT_EQ(r.Parametros.ValorTerreno, 6000.0 * 1300.0);
    EXPECT_EQ(modelo->m_Financiamento.cols(), 7);
}

} // namespace
