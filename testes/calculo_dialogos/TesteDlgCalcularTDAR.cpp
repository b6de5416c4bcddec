// The risk-adjusted rate dialog offscreen: the rate is stored only for a converged or accepted solve, with the
// number of deviations it was solved with, and the rest of the model is left as it was.

#include "ApoioDialogos.h"

#include "calculo/dialogos/CDlgCalcularTDAR.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QPushButton>

#include <cmath>

namespace {

using namespace apoio;
using Answer = quadro::IMessageService::Answer;

// Land L paid in month 0 and 2,000,000 received in month 12: NPV = -L + 2e6 / (1 + a), so the rate with a zero
// NPV is a = 2e6 / L - 1 (the 0.001 the solve aims at moves it by about 1e-9).
std::optional<double> DozeMeses(double terreno, int, double anual)
{
    return -terreno + 2e6 / std::pow(1.0 + (std::pow(1.0 + anual, 1.0 / 12.0) - 1.0), 12.0);
}

class DlgTDAR : public testing::Test {
protected:
    void SetUp() override
    {
        modelo = ModeloNovo(ui, pasta.Arquivo("tdar.mvlx"), 1);
        {
            p_TaxaDesconto registro = modelo->TaxaDesconto();
            registro.Metodo = 1;
            registro.TdarTaxa = 0.05;
            registro.TdarQtdDesvios = 2.0;
            registro.CapmTdarTaxa = 0.06;
            registro.CapmTdarQtdDesvios = 0.0;
            modelo->DefinirTaxaDesconto(std::move(registro));
        }
        ASSERT_EQ(modelo->GravarTaxaDesconto(), 1);
        {
            ResultadosModelo resultados = modelo->Resultados();
            resultados.Involutivo.Presente = 1;
            resultados.Involutivo.ValorTerreno = 123.0;
            modelo->ArmazenarResultados(std::move(resultados));
        }
        exec.funcao = DozeMeses;
    }

    std::unique_ptr<CDlgCalcularTDAR> Dialogo(VarianteTaxaRisco v = VarianteTaxaRisco::Tdar,
                                              const std::array<double, 4>& estatisticas = {2e6, 1e6, 3e6, 2e5})
    {
        auto d = std::make_unique<CDlgCalcularTDAR>(
            *modelo, exec, v, "Calcular Taxa de Desconto ajustada ao Risco - TDAR", estatisticas, mensagens);
        d->DefinirExibicao([this](double taxa, int, double, const QString& motivo) {
            exibidas.push_back(taxa);
            motivos.push_back(motivo);
        });
        return d;
    }

    // The block as the file holds it.
    p_TaxaDesconto Gravada()
    {
        p_TaxaDesconto memoria = modelo->TaxaDesconto();
        modelo->LerTaxaDesconto();
        p_TaxaDesconto gravada = modelo->TaxaDesconto();
        modelo->DefinirTaxaDesconto(std::move(memoria));
        return gravada;
    }

    PastaTemporaria pasta;
    InteracaoGravada ui;
    std::unique_ptr<CModeloEmpImob> modelo;
    ExecucaoSintetica exec;
    quadro::RecordingMessageService mensagens;
    std::vector<double> exibidas;
    QStringList motivos;
};

TEST_F(DlgTDAR, SolvedRateIsStoredWithTheDeviationsUsed)
{
    auto dlg = Dialogo();
    EXPECT_EQ(dlg->findChild<kit::NumericEdit*>("editDesvios")->value(), 2.0);
    dlg->findChild<kit::NumericEdit*>("editDesvios")->setValue(1.5);
    // The target follows k: 2e6 - 1.5 x 2e5.
    EXPECT_EQ(dlg->findChild<kit::NumericEdit*>("editMeta")->value(), 1.7e6);
    dlg->findChild<QPushButton*>("botaoCalcular")->click();
    ASSERT_EQ(dlg->result(), QDialog::Accepted) << mensagens.lastText().toStdString();
    const double esperada = 2e6 / 1.7e6 - 1.0;
    const p_TaxaDesconto t = Gravada();
    EXPECT_NEAR(t.TdarTaxa, esperada, 1e-8);
    EXPECT_EQ(t.TdarQtdDesvios, 1.5);
    EXPECT_EQ(t.TdarDesvioPadrao, 2e5);
    EXPECT_EQ(t.TdarValorEconomico, 1.7e6);
    EXPECT_EQ(t.CapmTdarTaxa, 0.06); // the other variant's block untouched
    ASSERT_EQ(exibidas.size(), 1u);
    EXPECT_NEAR(exibidas[0], esperada * 100.0, 1e-6);
    EXPECT_EQ(motivos[0], "Erro Quadrático Minimizado");
    // Every run at the target land value; the method and the involutive result as they were.
    for (double v : exec.valoresTerreno) EXPECT_EQ(v, 1.7e6);
    EXPECT_EQ(modelo->TaxaDesconto().Metodo, 1);
    EXPECT_EQ(modelo->Involutivo().ValorTerreno, 123.0);
}

TEST_F(DlgTDAR, CapmVariantOpensAStoredZeroAsOneAndWritesItsOwnBlock)
{
    auto dlg = Dialogo(VarianteTaxaRisco::TdarCapm);
    EXPECT_EQ(modelo->TaxaDesconto().CapmTdarQtdDesvios, 1.0);
    EXPECT_EQ(dlg->findChild<kit::NumericEdit*>("editDesvios")->value(), 1.0);
    dlg->Calcular();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    const p_TaxaDesconto t = Gravada();
    EXPECT_NEAR(t.CapmTdarTaxa, 2e6 / 1.8e6 - 1.0, 1e-8);
    EXPECT_EQ(t.TdarTaxa, 0.05);
}

TEST_F(DlgTDAR, DeviationsOutsideZeroToThreeAreRefused)
{
    for (const double k : {0.0, 3.0001}) {
        SCOPED_TRACE(k);
        mensagens.clear();
        auto dlg = Dialogo();
        auto* desvios = dlg->findChild<kit::NumericEdit*>("editDesvios");
        desvios->setValue(k);
        dlg->Calcular();
        EXPECT_EQ(mensagens.messages().size(), 1);
        EXPECT_TRUE(mensagens.lastText().startsWith("Reveja a quantidade de DP"));
        EXPECT_TRUE(exec.valoresTerreno.empty());
        EXPECT_EQ(Gravada().TdarTaxa, 0.05);
    }
    auto dlg = Dialogo();
    dlg->findChild<kit::NumericEdit*>("editDesvios")->setValue(3.0);
    dlg->Calcular();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(DlgTDAR, DoubtfulOrFailedSolveKeepsTheOldRateUnlessAccepted)
{
    // An NPV that does not move with the rate cannot reach zero.
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(resposta == Answer::Yes ? "accepted" : "refused");
        mensagens.clear();
        mensagens.scriptAnswers({resposta});
        exec.funcao = [](double, int, double) { return std::optional<double>(5'000.0); };
        auto dlg = Dialogo();
        dlg->Calcular();
        ASSERT_EQ(mensagens.questions().size(), 1);
        if (resposta == Answer::No) {
            EXPECT_EQ(mensagens.messages(), QStringList{"A taxa anterior foi mantida."});
            EXPECT_EQ(Gravada().TdarTaxa, 0.05);
            EXPECT_TRUE(exibidas.empty());
        } else {
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            EXPECT_EQ(Gravada().TdarTaxa, dlg->Solucao().taxa);
            EXPECT_EQ(motivos.back(), "Erro nos cálculos");
        }
    }

    // A cash flow that fails midway: a message, no question, the block as it was.
    mensagens.clear();
    const double antes = Gravada().TdarTaxa;
    int n = 0;
    exec.funcao = [&](double t, int c, double a) -> std::optional<double> {
        if (++n == 3) return std::nullopt;
        return DozeMeses(t, c, a);
    };
    auto dlg = Dialogo();
    dlg->Calcular();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.questions().isEmpty());
    EXPECT_EQ(dlg->Solucao().estado, EstadoSolver::Falhou);
    EXPECT_EQ(Gravada().TdarTaxa, antes);
}

TEST_F(DlgTDAR, RateOutsideItsFieldIsSaidAndNotStored)
{
    // The solve finds a rate the field cannot hold: stored, every later "Calcular" under the method would be
    // refused until the user retyped it. It is said, with the rate found and the field's range, and the block stays
    // as it was; a rate the field holds is stored.
    const struct {
        const char* nome;
        VarianteTaxaRisco variante;
        double media;         // with a standard deviation of 0 the target itself; the rate is 2e6 / target - 1
        const char* mensagem; // none: stored
    } casos[] = {
        {"TDAR acima de 999,9999 %", VarianteTaxaRisco::Tdar, 1.6e5,
         "A taxa encontrada (1.150 %) está fora do intervalo do campo \"Taxa calculada pelo TDAR\", que aceita "
         "valores acima de -100 % e até 999,9999 %. A taxa anterior foi mantida."},
        {"CAPM/TDAR acima de 999,9999 %", VarianteTaxaRisco::TdarCapm, 1.6e5,
         "A taxa encontrada (1.150 %) está fora do intervalo do campo \"Taxa calculada pelo TDAR (CAPM / TDAR)\", "
         "que aceita valores acima de -100 % e até 999,9999 %. A taxa anterior foi mantida."},
        {"valor econômico acima do campo", VarianteTaxaRisco::Tdar, 2e10,
         "O Valor Econômico sem Risco (20.000.000.000) está fora do intervalo do campo \"Valor Econômico (TDAR)\", "
         "que aceita valores de -9.999.999.999,99 a 9.999.999.999,99. A taxa anterior foi mantida."},
        {"TDAR de 900 %", VarianteTaxaRisco::Tdar, 2e5, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.clear();
        exibidas.clear();
        const p_TaxaDesconto antes = Gravada();
        auto dlg = Dialogo(c.variante, {c.media, c.media, c.media, 0.0});
        dlg->Calcular();
        if (!c.mensagem) {
            ASSERT_EQ(dlg->result(), QDialog::Accepted) << mensagens.lastText().toStdString();
            EXPECT_NEAR(Gravada().TdarTaxa, 9.0, 1e-6);
            continue;
        }
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(mensagens.questions().isEmpty());
        EXPECT_TRUE(exibidas.empty());
        EXPECT_EQ(dlg->Solucao().estado, EstadoSolver::Recusado);
        EXPECT_EQ(Gravada(), antes);
        EXPECT_EQ(modelo->TaxaDesconto().TdarTaxa, antes.TdarTaxa);
        EXPECT_EQ(modelo->TaxaDesconto().CapmTdarTaxa, antes.CapmTdarTaxa);
    }
}

} // namespace
