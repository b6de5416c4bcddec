// The feasibility dialog offscreen: the index is the fixed point of the final run, a refused or failed solve keeps
// nothing, acquisition by the involutive value needs a positive value, and the combos write the model.

#include "ApoioDialogos.h"

#include "calculo/dialogos/CDlgCalcularViabilidade.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using namespace apoio;

class DlgViabilidade : public testing::Test {
protected:
    void SetUp() override
    {
        modelo = ModeloNovo(ui, pasta.Arquivo("viabilidade.mvlx"), 2);
        viab.TipoEstudo = 2;
        viab.ValorTerreno = 3e6;
        viab.FormaPagamento = 0;
    }

    // Builds the dialog with a refill callback that logs each involutive value it receives and
    // returns the fixture's record. It puts that value in as the land value only when the land
    // record's market-value reference is 2, so the land value follows the typed value only under
    // involutive acquisition.
    std::unique_ptr<CDlgCalcularViabilidade> Dialogo()
    {
        return std::make_unique<CDlgCalcularViabilidade>(
            *modelo, exec, viab,
            [this](double valorInvolutivo) {
                preenchimentos.push_back(valorInvolutivo);
                p_Viabilidade v = viab;
                p_Terreno t{};
                modelo->LerTerreno(&t);
                if (t.ReferenciaValorMercado == 2) v.ValorTerreno = valorInvolutivo;
                return v;
            },
            mensagens);
    }

    PastaTemporaria pasta;
    InteracaoGravada ui;
    std::unique_ptr<CModeloEmpImob> modelo;
    ExecucaoSintetica exec;
    quadro::RecordingMessageService mensagens;
    p_Viabilidade viab;
    std::vector<double> preenchimentos;
};

TEST_F(DlgViabilidade, CalcularKeepsTheIndexOfTheFinalRun)
{
    auto dlg = Dialogo();
    dlg->show();
    bool entradasDesabilitadas = true;
    // Runs at every synthetic run; because of the &&, one sighting of any button or combo still
    // enabled fails the test.
    exec.aoExecutar = [&](int) {
        for (const char* nome : {"botaoCalcular", "botaoFechar", "comboTaxa", "comboAquisicao", "comboPagamento"})
            entradasDesabilitadas = entradasDesabilitadas && !dlg->findChild<QWidget*>(nome)->isEnabled();
    };
    dlg->findChild<QPushButton*>("botaoCalcular")->click();
    ASSERT_EQ(dlg->result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    EXPECT_TRUE(entradasDesabilitadas);
    const ResultadoViabilidade& r = modelo->Viabilidade();
    EXPECT_EQ(modelo->Calculado(), 1);
    EXPECT_EQ(r.Presente, 1);
    // Fixed present values 12e6 / 8e6: the index is 1.5.
    EXPECT_NEAR(r.Parametros.Indice, 1.5, 1e-8);
    // The land value kept in the result is the one the record brought in.
    EXPECT_EQ(r.Parametros.ValorTerreno, 3e6);
    EXPECT_EQ(r.Parametros.TipoEstudo, 0); // not part of the stored copy
    // The matrices kept come from the run at the stored index, not from a finite-difference probe.
    EXPECT_EQ(modelo->FluxoCaixa()(0, 0), r.Parametros.Indice);
    EXPECT_TRUE(mensagens.messages().isEmpty());
}

TEST_F(DlgViabilidade, NonPositiveCostOrAFailedRunKeepsNothing)
{
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "failed run" : "cost not positive");
        mensagens.clear();
        // The second present value is the cost. At 0 the cost is not positive; at 8e6 it is valid,
        // so only the failed run can stop the solve.
        exec.valores = {12e6, falha ? 8e6 : 0.0};
        // Fails the third viability run and passes the others to the synthetic base, so the solve
        // breaks after some runs have succeeded. It is declared inside the loop, so n restarts at
        // 0 for each case.
        struct ExecucaoFalha : ExecucaoSintetica {
            std::optional<ValoresPresentesViabilidade> Viabilidade(p_Viabilidade& v, double t) override
            {
                if (++n == 3) return std::nullopt;
                return ExecucaoSintetica::Viabilidade(v, t);
            }
            int n = 0;
        } execFalha;
        // The failing executor gets the same present values, so both cases differ only in the
        // failure.
        execFalha.valores = exec.valores;
        // The failing executor is used only in the failed-run case, and the refill callback is
        // left empty.
        CDlgCalcularViabilidade dlg(*modelo, falha ? static_cast<IExecucaoSolvers&>(execFalha) : exec, viab, {},
                                    mensagens);
        dlg.show();
        dlg.Calcular();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(mensagens.messages().size(), 1);
        if (!falha) {
            EXPECT_NE(mensagens.lastText().indexOf("custos"), -1);
        }
        // Neither the feasibility result nor the calculated flag is set by a stopped solve.
        EXPECT_EQ(modelo->Viabilidade().Presente, 0);
        EXPECT_EQ(modelo->Calculado(), 0);
        // Only one executor runs in each case, so the sum checks both: neither may have written
        // anything.
        EXPECT_EQ(exec.gravacoes + execFalha.gravacoes, 0);
    }
}

// Fixture for the feasibility dialog on synthetic runs: each test starts from a new model file and
// a study record with a land value of 3e6 and payment mode 0.
TEST_F(DlgViabilidade, InvolutiveAcquisitionNeedsAPositiveTypedValue)
{
    auto dlg = Dialogo();
    auto* aquisicao = dlg->findChild<QComboBox*>("comboAquisicao");
    auto* valor = dlg->findChild<kit::NumericEdit*>("editValorInvolutivo");
    EXPECT_FALSE(valor->isEnabled());
    // Index 2 is acquisition by the involutive value. Choosing it enables the value edit and
    // writes reference 2 to the land record at once, before any Calcular.
    aquisicao->setCurrentIndex(2);
    EXPECT_TRUE(valor->isEnabled());
    p_Terreno t{};
    modelo->LerTerreno(&t);
    EXPECT_EQ(t.ReferenciaValorMercado, 2);

    // The edit still holds 0, so Calcular refuses before any viability run and stores nothing.
    dlg->Calcular();
    EXPECT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.lastText().startsWith("O valor de avaliação pelo método involutivo deve ser maior que zero"));
    EXPECT_EQ(exec.execucoesViabilidade, 0);
    double guardado = -1.0;
    modelo->LerValorInvolutivoTerreno(&guardado);
    EXPECT_EQ(guardado, 0.0); // the refused value was not kept

    // With a positive value, the refill callback receives it and the result's land value becomes
    // that value.
    valor->setValue(4'500'000.0);
    dlg->Calcular();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(preenchimentos.back(), 4'500'000.0);
    EXPECT_EQ(modelo->Viabilidade().Parametros.ValorTerreno, 4'500'000.0);
    // The typed value has a cell of its own; the result's NPV is left to the cash flow.
    ASSERT_EQ(modelo->LerValorInvolutivoTerreno(&guardado), 1);
    EXPECT_EQ(guardado, 4'500'000.0);
    EXPECT_NE(modelo->Viabilidade().VPL, 4'500'000.0);

    // Going back to index 0 disables the edit again.
    aquisicao->setCurrentIndex(0);
    EXPECT_FALSE(valor->isEnabled());
}

TEST_F(DlgViabilidade, TheTypedValueOutlivesClearedResults)
{
    {
        auto dlg = Dialogo();
        dlg->findChild<QComboBox*>("comboAquisicao")->setCurrentIndex(2);
        dlg->findChild<kit::NumericEdit*>("editValorInvolutivo")->setValue(2'750'000.5);
        dlg->Calcular();
        ASSERT_EQ(dlg->result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    }
    // A saved input change clears the results; the model is stored and opened again.
    modelo->LimparResultados();
    ASSERT_EQ(modelo->GravarResultados(), 1);
    ASSERT_EQ(modelo->FecharPlanilha(), 1);
    ASSERT_EQ(modelo->AbrirModelo(), 1);
    ASSERT_EQ(modelo->Viabilidade().VPL, 0.0);

    // Cleared so that only the second dialog's refill is counted.
    preenchimentos.clear();
    auto dlg = Dialogo();
    auto* valor = dlg->findChild<kit::NumericEdit*>("editValorInvolutivo");
    // The reopened dialog takes the value from its own stored cell, since the result's NPV is now
    // 0.
    EXPECT_TRUE(valor->isEnabled());
    EXPECT_EQ(valor->value(), 2'750'000.5);
    dlg->Calcular();
    ASSERT_EQ(dlg->result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    EXPECT_EQ(preenchimentos, std::vector<double>{2'750'000.5});
    EXPECT_EQ(modelo->Viabilidade().Parametros.ValorTerreno, 2'750'000.5);
}

TEST_F(DlgViabilidade, ANegativeStoredValueShowsAndStoresZero)
{
    // Reference 2 with a negative stored value: opening the dialog shows 0 in the edit and writes
    // 0 back to the model.
    modelo->GravarFormaAvaliacaoTerreno(2);
    modelo->GravarValorInvolutivoTerreno(-10.0);
    auto dlg = Dialogo();
    EXPECT_EQ(dlg->findChild<kit::NumericEdit*>("editValorInvolutivo")->value(), 0.0);
    double guardado = -1.0;
    modelo->LerValorInvolutivoTerreno(&guardado);
    EXPECT_EQ(guardado, 0.0);
    dlg->Calcular();
    EXPECT_EQ(mensagens.messages().size(), 1); // and 0 is refused
    EXPECT_EQ(exec.execucoesViabilidade, 0);
}

TEST_F(DlgViabilidade, PaymentModeIsWrittenAndTheRecordRefilled)
{
    auto dlg = Dialogo();
    auto* pagamento = dlg->findChild<QComboBox*>("comboPagamento");
    EXPECT_EQ(pagamento->currentIndex(), 0);
    // Choosing a mode writes it to the acquisition record and triggers exactly one refill.
    pagamento->setCurrentIndex(2);
    EXPECT_EQ(preenchimentos.size(), 1u);
    p_AquisicaoTerreno a{};
    modelo->LerAquisicaoTerreno(&a);
    EXPECT_EQ(a.FormaPagamentoTerreno, 2);
}

} // namespace
