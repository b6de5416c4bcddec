// The solver dialogs' number fields offscreen: a paste a field cannot take (more digits than it holds, a word) is
// said once, naming the field and the range it takes, and the field keeps its value; a paste that fits is taken
// without a word.

#include "ApoioDialogos.h"

#include "calculo/dialogos/CDlgCalcularInvolutivo.h"
#include "calculo/dialogos/CDlgCalcularInvolutivoMC.h"
#include "calculo/dialogos/CDlgCalcularTDAR.h"
#include "calculo/dialogos/CDlgCalcularViabilidade.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <functional>

namespace {

using namespace apoio;

// Each test gets a new model of study type 2 in a scratch folder, the synthetic engine, and a
// message service that records what a dialog says instead of showing it.
class ColagemDialogosSolver : public testing::Test {
protected:
    void SetUp() override { modelo = ModeloNovo(ui, pasta.Arquivo("colagem.mvlx"), 2); }

public:
    // The four factories share one signature, so the table of cases can hold a pointer to member
    // and build a new dialog for every paste; each dialog is wired to the same model, engine and
    // recorded messages.
    std::unique_ptr<CDlgSolver> Involutivo()
    {
        return std::make_unique<CDlgCalcularInvolutivo>(*modelo, exec, mensagens);
    }
    std::unique_ptr<CDlgSolver> InvolutivoMC()
    {
        return std::make_unique<CDlgCalcularInvolutivoMC>(*modelo, exec, 2, 10, mensagens);
    }
    std::unique_ptr<CDlgSolver> TDAR()
    {
        return std::make_unique<CDlgCalcularTDAR>(*modelo, exec, VarianteTaxaRisco::Tdar, "TDAR",
                                                  std::array<double, 4>{2e6, 1e6, 3e6, 2e5}, mensagens);
    }
    std::unique_ptr<CDlgSolver> Viabilidade()
    {
        // The callback returns `viab` as it stands whatever value it is given, so the dialog
        // always sees the same feasibility record.
        auto d = std::make_unique<CDlgCalcularViabilidade>(
            *modelo, exec, viab, [this](double) { return viab; }, mensagens);
        // The appraisal value is editable only for the acquisition that uses it.
        d->findChild<QComboBox*>("comboAquisicao")->setCurrentIndex(CDlgCalcularViabilidade::kAquisicaoInvolutivo);
        return d;
    }

protected:
    PastaTemporaria pasta;
    InteracaoGravada ui;
    std::unique_ptr<CModeloEmpImob> modelo;
    ExecucaoSintetica exec;
    quadro::RecordingMessageService mensagens;
    p_Viabilidade viab{};
};

QString Utf8(const char* texto) { return QString::fromUtf8(texto); }

TEST_F(ColagemDialogosSolver, ColagemQueNaoCabeEDitaEAQueCabeETomada)
{
    using Fabrica = std::unique_ptr<CDlgSolver> (ColagemDialogosSolver::*)();
    // Each row ties one field of one dialog to the message expected for it: `nome` and `faixa` are
    // set into the expected sentence, and `excesso` has more integer digits than the field holds.
    const struct {
        const char* dialogo;
        Fabrica fabrica;
        const char* campo;
        const char* nome;    // as the message names the field
        const char* excesso; // more integer digits than the field holds
        const char* faixa;   // the range the field takes, as the message says it
    } casos[] = {
        {"Involutivo", &ColagemDialogosSolver::Involutivo, "editResiduo", "Residuo", "15000000",
         "valores de 0 a 9.999.999,9999"},
        {"Involutivo", &ColagemDialogosSolver::Involutivo, "editIteracoes", "Iterações", "1500",
         "números inteiros de 0 a 999"},
        {"Involutivo", &ColagemDialogosSolver::Involutivo, "editValorInicial", "Valor Inicial", "150000000000",
         "valores de 0 a 99.999.999.999,99"},
        {"InvolutivoMC", &ColagemDialogosSolver::InvolutivoMC, "editResiduo", "Residuo", "15000000",
         "valores de 0 a 9.999.999,9999"},
        {"InvolutivoMC", &ColagemDialogosSolver::InvolutivoMC, "editIteracoes", "Iterações", "1500",
         "números inteiros de 0 a 999"},
        {"TDAR", &ColagemDialogosSolver::TDAR, "editDesvios", "Quantidade de Desvios Padrões", "15000000",
         "valores de 0 a 9.999.999,9999"},
        {"TDAR", &ColagemDialogosSolver::TDAR, "editTaxaInicial", "Taxa Inicial", "150000000000",
         "valores de -99,9999 a 99.999.999.999,9999"},
        {"TDAR", &ColagemDialogosSolver::TDAR, "editResiduo", "Residuo", "15000000", "valores de 0 a 9.999.999,9999"},
        {"TDAR", &ColagemDialogosSolver::TDAR, "editIteracoes", "Iterações", "15000", "números inteiros de 1 a 9.999"},
        {"Viabilidade", &ColagemDialogosSolver::Viabilidade, "editValorInvolutivo", "Valor de avaliação Involutivo",
         "15000000000000", "valores de 0 a 9.999.999.999.999,99"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.dialogo) + " " + c.campo);
        // The message quotes the field's name, so "Residuo" is looked for as "\"Residuo\"".
        const QString campo = QStringLiteral("\"%1\"").arg(Utf8(c.nome));
        // Two refusals per field. The overflow is checked by a fragment from the middle of the
        // message, since its opening is not fixed here. The word is checked by the exact opening
        // of its message.
        const struct {
            const char* colado;
            QString inicio; // how the message starts
        } recusas[] = {
            {c.excesso, QString()},
            {"doze", QStringLiteral("\"doze\" não é um número: o campo %1 aceita %2.").arg(campo, Utf8(c.faixa))},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.colado);
            mensagens.clear();
            // A new dialog for every paste, so no value or message left by the previous paste can
            // change this one's outcome.
            std::unique_ptr<CDlgSolver> dlg = (this->*c.fabrica)();
            dlg->show();
            auto* edit = dlg->findChild<kit::NumericEdit*>(c.campo);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            const double antes = edit->value();
            auto* linha = edit->findChild<QLineEdit*>();
            // Selecting everything first makes the insert replace the whole text, as a paste over
            // a selected field does, instead of adding digits to the current value.
            linha->selectAll();
            linha->insert(Utf8(r.colado));
            // Lets queued events run, so a message the field posts after the edit is recorded
            // before the messages are counted.
            QCoreApplication::processEvents();
            // Exactly one message: a refusal said twice, or not said at all, fails here.
            ASSERT_EQ(mensagens.messages().size(), 1);
            const QString texto = mensagens.lastText();
            if (r.inicio.isEmpty()) {
                EXPECT_TRUE(texto.contains(Utf8(" está fora do intervalo do campo ") + campo + Utf8(", que aceita ") +
                                           Utf8(c.faixa) + Utf8(".")))
                    << texto.toStdString();
            } else {
                EXPECT_TRUE(texto.startsWith(r.inicio)) << texto.toStdString();
            }
            EXPECT_TRUE(texto.endsWith(Utf8("O campo manteve o valor."))) << texto.toStdString();
            // The field must hold exactly the value it had before the paste.
            EXPECT_EQ(edit->value(), antes);
        }

        // A paste that fits is taken, in silence.
        mensagens.clear();
        std::unique_ptr<CDlgSolver> dlg = (this->*c.fabrica)();
        dlg->show();
        auto* edit = dlg->findChild<kit::NumericEdit*>(c.campo);
        ASSERT_NE(edit, nullptr);
        auto* linha = edit->findChild<QLineEdit*>();
        linha->selectAll();
        // "12" lies inside every field's range, including the TDAR iteration field, which starts
        // at 1.
        linha->insert(QStringLiteral("12"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(mensagens.messages().isEmpty()) << mensagens.lastText().toStdString();
        EXPECT_EQ(edit->value(), 12.0);
    }
}

} // namespace
