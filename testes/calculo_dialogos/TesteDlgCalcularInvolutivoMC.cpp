// The Monte Carlo involutive dialog offscreen: one value per scenario, unconverged scenarios reported, the model's
// deterministic results restored whole however the run ends.

#include "ApoioDialogos.h"

#include "calculo/dialogos/CDlgCalcularInvolutivoMC.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/Guarded.h"
#include "testes/comum/RecordingMessageService.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <new>

namespace {

using namespace apoio;
using Answer = quadro::IMessageService::Answer;

class DlgInvolutivoMC : public testing::Test {
protected:
    void SetUp() override
    {
        modelo = ModeloNovo(ui, pasta.Arquivo("mc.mvlx"), 1);
        {
            ResultadosModelo resultados = modelo->Resultados();
            resultados.Calculado = 1;
            resultados.ValorA = 55.0;
            resultados.Involutivo.Presente = 1;
            resultados.Involutivo.ValorTerreno = 123.0;
            resultados.Involutivo.TotalObras = 456.0;
            modelo->ArmazenarResultados(std::move(resultados));
        }
        {
            p_Impostos registro = modelo->Impostos();
            registro.IptuCalculado = 11.0;
            registro.LaudemioCalculado = 44.0;
            modelo->DefinirImpostos(std::move(registro));
        }
        {
            ResultadosModelo resultados = modelo->Resultados();
            resultados.FluxoCaixa = Eigen::MatrixXd::Constant(2, 27, 7.0);
            resultados.Financiamento = Eigen::MatrixXd::Constant(2, 7, 8.0);
            modelo->ArmazenarResultados(std::move(resultados));
        }
        antes = *modelo; // no copy of the model exists; keep the parts
        exec.modeloSujo = modelo.get();
    }

    // The deterministic study is the one the run started from, whole (the Monte Carlo flag aside).
    void ExpectDeterministicoIntacto()
    {
        ResultadoInvolutivo r = modelo->Involutivo();
        r.ResultadoMC = antes.involutivo.ResultadoMC;
        EXPECT_EQ(r, antes.involutivo);
        EXPECT_EQ(modelo->Calculado(), antes.calculado);
        EXPECT_EQ(modelo->Resultados().ValorA, antes.valorA);
        EXPECT_EQ(modelo->Impostos(), antes.impostos);
        EXPECT_EQ(modelo->FluxoCaixa(), antes.fluxo);
        EXPECT_EQ(modelo->Financiamento(), antes.financiamento);
    }

    struct Partes {
        ResultadoInvolutivo involutivo;
        int calculado;
        double valorA;
        p_Impostos impostos;
        Eigen::MatrixXd fluxo, financiamento;
        Partes& operator=(const CModeloEmpImob& m)
        {
            involutivo = m.Involutivo();
            calculado = m.Calculado();
            valorA = m.Resultados().ValorA;
            impostos = m.Impostos();
            fluxo = m.FluxoCaixa();
            financiamento = m.Financiamento();
            return *this;
        }
    } antes;

    PastaTemporaria pasta;
    InteracaoGravada ui;
    std::unique_ptr<CModeloEmpImob> modelo;
    ExecucaoSintetica exec;
    quadro::RecordingMessageService mensagens;
};

TEST_F(DlgInvolutivoMC, EveryScenarioSolvedFromTheBaseAnswerAndTheModelRestored)
{
    CDlgCalcularInvolutivoMC dlg(*modelo, exec, 3, 5, mensagens);
    dlg.show();
    auto* cancelar = dlg.findChild<QPushButton*>("botaoCancelar");
    auto* calcular = dlg.findChild<QPushButton*>("botaoCalcular");
    EXPECT_FALSE(cancelar->isVisible());
    bool cancelarVisivel = true, calcularOculto = true;
    exec.aoExecutar = [&](int) {
        cancelarVisivel = cancelarVisivel && cancelar->isVisible();
        calcularOculto = calcularOculto && !calcular->isVisible();
    };
    calcular->click();
    EXPECT_TRUE(cancelarVisivel);
    EXPECT_TRUE(calcularOculto);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Resultados(), (std::vector<double>{1e6, 1.001e6, 1.002e6, 1.003e6, 1.004e6}));
    EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});
    EXPECT_EQ(modelo->Involutivo().ResultadoMC, 1);
    ExpectDeterministicoIntacto();
    // The base scenario first (start at 0, then its root), then each scenario from the base's root: scenario 0 has
    // the base's NPV and is solved there, the others take one more run to their own root; scenarios in order.
    EXPECT_EQ(exec.cenarios, (std::vector<int>{-1, -1, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(exec.valoresTerreno[2], 1e6);
}

TEST_F(DlgInvolutivoMC, NoScenariosFinishesWithAnEmptyList)
{
    CDlgCalcularInvolutivoMC dlg(*modelo, exec, 1, 0, mensagens);
    dlg.Calcular();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.Resultados().empty());
    EXPECT_TRUE(exec.valoresTerreno.empty());
    EXPECT_EQ(modelo->Involutivo().ResultadoMC, 1);
}

TEST_F(DlgInvolutivoMC, UnconvergedScenariosAreCountedAndStoredOnlyWhenAccepted)
{
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(resposta == Answer::Yes ? "accepted" : "refused");
        SetUp();
        exec.b = 0.0; // the land value does not move the NPV: no root
        mensagens.clear();
        mensagens.scriptAnswers({resposta});
        CDlgCalcularInvolutivoMC dlg(*modelo, exec, 2, 4, mensagens);
        dlg.show();
        dlg.findChild<kit::NumericEdit*>("editIteracoes")->setValue(3);
        dlg.Calcular();
        ASSERT_EQ(mensagens.questions().size(), 1);
        EXPECT_TRUE(mensagens.questions()[0].startsWith("4 de 4 cenários não convergiram em 3 iterações"));
        ExpectDeterministicoIntacto();
        if (resposta == Answer::No) {
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_TRUE(dlg.Resultados().empty());
            EXPECT_EQ(modelo->Involutivo().ResultadoMC, 0);
        } else {
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            ASSERT_EQ(dlg.Resultados().size(), 4u);
            // Scenario 0 after three runs: 0, 1e6, then twice as far across the flat NPV, 3e6 (the last one
            // evaluated).
            EXPECT_EQ(dlg.Resultados()[0], 3e6);
        }
    }
}

TEST_F(DlgInvolutivoMC, CancelAndQuitKeepNothingAndRestoreTheModel)
{
    const struct {
        const char* nome;
        std::function<void(CDlgCalcularInvolutivoMC&)> interromper;
        QStringList mensagens;
    } casos[] = {
        {"Cancelar",
         [](CDlgCalcularInvolutivoMC& d) { d.findChild<QPushButton*>("botaoCancelar")->click(); },
         {"Cálculos Cancelados."}},
        {"Esc", [](CDlgCalcularInvolutivoMC& d) { d.reject(); }, {"Cálculos Cancelados."}},
        {"quit", [](CDlgCalcularInvolutivoMC&) { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        exec = ExecucaoSintetica{};
        exec.modeloSujo = modelo.get();
        mensagens.clear();
        CDlgCalcularInvolutivoMC dlg(*modelo, exec, 2, 100, mensagens);
        dlg.show();
        exec.aoExecutar = [&](int n) {
            if (n == 5) c.interromper(dlg);
        };
        dlg.Calcular();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(dlg.Resultados().empty());
        EXPECT_LT(exec.valoresTerreno.size(), 10u);
        EXPECT_EQ(mensagens.messages(), c.mensagens);
        EXPECT_EQ(modelo->Involutivo().ResultadoMC, 0);
        ExpectDeterministicoIntacto();
    }
}

// Memory runs out in a scenario's run: "Calcular" says so, nothing is stored, the dialog is as before the run
// (Calcular and Fechar shown, Cancelar hidden) and the model's results are as they were. Nothing leaves the click.
TEST_F(DlgInvolutivoMC, MemoriaQueAcabaNumCenarioEDitaENadaEGravado)
{
    CDlgCalcularInvolutivoMC dlg(*modelo, exec, 2, 5, mensagens);
    dlg.show();
    exec.funcao = [](double x, int cenario, double) -> std::optional<double> {
        if (cenario == 3) throw std::bad_alloc();
        return 1e6 - x;
    };
    auto* calcular = dlg.findChild<QPushButton*>("botaoCalcular");
    try {
        calcular->click();
    } catch (...) {
        ADD_FAILURE() << "an exception left the click";
    }
    EXPECT_EQ(mensagens.messages(), QStringList{quadro::outOfMemoryText()});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(calcular->isVisible());
    EXPECT_TRUE(dlg.findChild<QPushButton*>("botaoFechar")->isVisible());
    EXPECT_FALSE(dlg.findChild<QPushButton*>("botaoCancelar")->isVisible());
    EXPECT_FALSE(dlg.Calculando());
    EXPECT_TRUE(dlg.Resultados().empty());
    EXPECT_EQ(modelo->Involutivo().ResultadoMC, 0);
    ExpectDeterministicoIntacto();
}

} // namespace
