// The involutive dialog offscreen: a result is kept only when it converged or the user accepts it, inputs are
// disabled while the iteration runs, and Cancel, Esc, closing and an application quit stop it.

#include "ApoioDialogos.h"

#include "calculo/dialogos/CDlgCalcularInvolutivo.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/ProgressWindow.h"
#include "testes/comum/RecordingMessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace apoio;
using Answer = quadro::IMessageService::Answer;

// SetUp stores a previous result (land value 123 and a 2x27 matrix of 7), so each test can tell
// whether a solve overwrote it.
class DlgInvolutivo : public testing::Test {
protected:
    void SetUp() override
    {
        modelo = ModeloNovo(ui, pasta.Arquivo("involutivo.mvlx"), 1);
        // A result already kept, which a solve that ends without a result must leave alone.
        {
            ResultadosModelo resultados = modelo->Resultados();
            resultados.Calculado = 1;
            resultados.Involutivo.Presente = 1;
            resultados.Involutivo.ValorTerreno = 123.0;
            resultados.FluxoCaixa = Eigen::MatrixXd::Constant(2, 27, 7.0);
            modelo->ArmazenarResultados(std::move(resultados));
        }
    }

    // The previous result is untouched only if the model still has those values and the engine
    // never wrote its last run into the results (`gravacoes` stays 0).
    void ExpectResultadoAnterior()
    {
        EXPECT_EQ(modelo->Calculado(), 1);
        EXPECT_EQ(modelo->Involutivo().ValorTerreno, 123.0);
        EXPECT_EQ(modelo->FluxoCaixa(), Eigen::MatrixXd::Constant(2, 27, 7.0));
        EXPECT_EQ(exec.gravacoes, 0);
    }

    // Looks up a named child and records a failure without stopping the test; the caller gets
    // nullptr when the child is absent.
    template <class W>
    W* Filho(CDlgCalcularInvolutivo& dlg, const char* nome)
    {
        W* w = dlg.findChild<W*>(nome);
        EXPECT_TRUE(w) << nome;
        return w;
    }

    PastaTemporaria pasta;
    InteracaoGravada ui;
    std::unique_ptr<CModeloEmpImob> modelo;
    ExecucaoSintetica exec;
    quadro::RecordingMessageService mensagens;
};

TEST_F(DlgInvolutivo, CalcularKeepsTheConvergedResultAndShowsTheFinishMessage)
{
    CDlgCalcularInvolutivo dlg(*modelo, exec, mensagens);
    dlg.show();
    Filho<QPushButton>(dlg, "botaoCalcular")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});
    // NPV = 1,000,000 - x: one correction, one confirming run.
    EXPECT_EQ(exec.valoresTerreno, (std::vector<double>{0.0, 1'000'000.0}));
    // With a = 1,000,000 and b = -1, the run at 0 gives an NPV of 1,000,000 and the run at
    // 1,000,000 gives 0, so two runs and two iterations are counted.
    EXPECT_EQ(modelo->Calculado(), 1);
    EXPECT_EQ(modelo->Involutivo().Presente, 1);
    EXPECT_EQ(modelo->Involutivo().ValorTerreno, 1'000'000.0);
    EXPECT_EQ(modelo->Involutivo().Iteracoes, 2);
    // The matrix kept is the run at the stored land value.
    EXPECT_EQ(modelo->FluxoCaixa()(0, 26), 1'000'000.0);
    // Every run at the model's own rate.
    p_TaxaDesconto taxa = modelo->TaxaDesconto();
    // Every rate the engine received must equal the rate the model's discount record reports.
    for (double t : exec.taxas) EXPECT_EQ(t, taxa.TaxaUtilizada(-1));
}

TEST_F(DlgInvolutivo, InputsAreDisabledWhileRunningAndComeBackAfter)
{
    CDlgCalcularInvolutivo dlg(*modelo, exec, mensagens);
    dlg.show();
    const std::vector<QWidget*> entradas = {
        Filho<QPushButton>(dlg, "botaoCalcular"), Filho<QPushButton>(dlg, "botaoFechar"),
        Filho<QComboBox>(dlg, "comboTaxa"),       Filho<QComboBox>(dlg, "comboRegime"),
        Filho<QWidget>(dlg, "editResiduo"),       Filho<QWidget>(dlg, "editIteracoes"),
        Filho<QWidget>(dlg, "editValorInicial")};
    // One entry per input per run, so a single enabled widget in any run fails the test.
    std::vector<bool> habilitadas;
    int aninhadas = 0;
    // The hook is called from inside the engine's run, so it sees the dialog while the iteration
    // is in progress.
    exec.aoExecutar = [&](int) {
        for (QWidget* w : entradas) habilitadas.push_back(w->isEnabled());
        // A click that reaches "Calcular" anyway must not start a second run inside this one.
        const std::size_t antes = exec.valoresTerreno.size();
        dlg.Calcular();
        // Counts only the runs started by the nested call; anything above zero means `Calcular`
        // re-entered itself.
        aninhadas += static_cast<int>(exec.valoresTerreno.size() - antes);
    };
    Filho<QPushButton>(dlg, "botaoCalcular")->click();
    ASSERT_FALSE(habilitadas.empty());
    for (bool h : habilitadas) EXPECT_FALSE(h);
    EXPECT_EQ(aninhadas, 0);
    // Still just the two runs of the converging solve, as traced in the first test.
    EXPECT_EQ(exec.valoresTerreno.size(), 2u);
    // Once the solve ends, every input must be enabled again.
    for (QWidget* w : entradas) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(DlgInvolutivo, CancelEscCloseAndQuitStopTheRunAndKeepThePreviousResult)
{
    const struct {
        const char* nome;
        std::function<void(CDlgCalcularInvolutivo&)> interromper;
        bool mensagemCancelado;
    } casos[] = {
        {"progress window's Cancelar",
         [](CDlgCalcularInvolutivo& d) { d.findChild<kit::ProgressWindow*>()->cancelButton()->click(); }, true},
        {"Esc on the dialog", [](CDlgCalcularInvolutivo& d) { d.reject(); }, true},
        {"closing the dialog", [](CDlgCalcularInvolutivo& d) { d.close(); }, true},
        {"application quit",
         [](CDlgCalcularInvolutivo&) { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }, false},
    };
    // Each case starts over: SetUp stores the previous result again, and the engine and messages
    // are reset so no count carries over from the earlier case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        exec = ExecucaoSintetica{};
        exec.b = -0.5; // converges slowly: many runs if nobody stops it
        mensagens.clear();
        CDlgCalcularInvolutivo dlg(*modelo, exec, mensagens);
        dlg.show();
        exec.aoExecutar = [&](int n) {
            // The interruption is triggered during the third run.
            if (n == 3) c.interromper(dlg);
        };
        Filho<QPushButton>(dlg, "botaoCalcular")->click();
        // The request is seen at the pump after the run it came in: three runs, no more.
        EXPECT_EQ(exec.valoresTerreno.size(), 3u);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
        // Closing the application ends the run without the cancel message; the other three ways of
        // stopping say it.
        EXPECT_EQ(mensagens.messages(), c.mensagemCancelado ? QStringList{"Cálculos Cancelados."} : QStringList{});
        ExpectResultadoAnterior();
    }
}

TEST_F(DlgInvolutivo, UnconvergedResultIsKeptOnlyWhenTheUserAcceptsIt)
{
    // Refused first, then accepted, each against a freshly stored previous result.
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(resposta == Answer::Yes ? "accepted" : "refused");
        SetUp();
        exec = ExecucaoSintetica{};
        exec.b = -0.5;
        mensagens.clear();
        // The recorded service gives this scripted answer to the non-convergence question.
        mensagens.scriptAnswers({resposta});
        CDlgCalcularInvolutivo dlg(*modelo, exec, mensagens);
        dlg.show();
        // A limit of four iterations, which this slower slope does not converge within, forces the
        // question.
        Filho<kit::NumericEdit>(dlg, "editIteracoes")->setValue(4);
        Filho<QPushButton>(dlg, "botaoCalcular")->click();
        ASSERT_EQ(mensagens.questions().size(), 1);
        EXPECT_TRUE(mensagens.questions()[0].startsWith("O cálculo não convergiu em 4 iterações"));
        // The iteration limit bounds the engine: exactly four runs.
        EXPECT_EQ(exec.valoresTerreno.size(), 4u);
        if (resposta == Answer::No) {
            EXPECT_TRUE(dlg.isVisible()); // open for other criteria
            EXPECT_TRUE(mensagens.messages().isEmpty());
            ExpectResultadoAnterior();
        } else {
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            // The value of the fourth and last run, not the unevaluated step beyond it.
            EXPECT_EQ(modelo->Involutivo().ValorTerreno, exec.valoresTerreno.back());
            EXPECT_EQ(modelo->FluxoCaixa()(0, 0), exec.valoresTerreno.back());
            // The stored count is the limit that was reached.
            EXPECT_EQ(modelo->Involutivo().Iteracoes, 4);
        }
    }
}

TEST_F(DlgInvolutivo, RateAndRegimeChangesAreWrittenToTheModel)
{
    CDlgCalcularInvolutivo dlg(*modelo, exec, mensagens);
    auto* taxa = Filho<QComboBox>(dlg, "comboTaxa");
    auto* regime = Filho<QComboBox>(dlg, "comboRegime");
    // Eight rate options and four regimes, asserted so the indices chosen below exist.
    ASSERT_EQ(taxa->count(), 8);
    ASSERT_EQ(regime->count(), 4);
    {
        p_TaxaDesconto registro = modelo->TaxaDesconto();
        // The labels below show 15,00 %, this rate, once rate option 1 is chosen.
        registro.TaxaArbitrada = 0.15;
        modelo->DefinirTaxaDesconto(std::move(registro));
    }
    // Changing either combo writes straight to the model, with no button press.
    taxa->setCurrentIndex(1);
    regime->setCurrentIndex(2);
    EXPECT_EQ(modelo->TaxaDesconto().Metodo, 1);
    EXPECT_EQ(modelo->Impostos().Regime, 2);
    EXPECT_EQ(Filho<QLabel>(dlg, "rotuloTaxaAnual")->text(), "15,00 %");
    EXPECT_EQ(Filho<QLabel>(dlg, "rotuloTaxaMensal")->text(), "1,1715 %"); // 1.15^(1/12) - 1 = 0.0117149
    // Stored: a reload gives the same.
    modelo->LerTaxaDesconto();
    modelo->LerImpostos();
    EXPECT_EQ(modelo->TaxaDesconto().Metodo, 1);
    EXPECT_EQ(modelo->Impostos().Regime, 2);
}

} // namespace
