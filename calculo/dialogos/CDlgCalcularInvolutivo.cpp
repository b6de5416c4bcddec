/*
 * Collects the involutive method's stopping criteria and starting land value, runs the solver with
 * a modal progress window and acts on its outcome. Calcular first validates the parameters, then
 * holds the pump run for the whole calculation, so the listed inputs are blocked and a cancel can
 * reach the solver. It inspects the state only after that scope closes, so its messages appear
 * with the inputs available again. A converged solution, or a non-converged one the user accepts,
 * is written through GravarInvolutivo and the dialog is accepted; a failure rejects it; any other
 * state leaves it open.
 */
#include "calculo/dialogos/CDlgCalcularInvolutivo.h"

#include "calculo/dialogos/CSeletorTaxaRegime.h"
#include "calculo/dialogos/EdicaoNumerica.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/ProgressWindow.h"
#include "plataforma/quadro/IMessageService.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CDlgCalcularInvolutivo::CDlgCalcularInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                               quadro::IMessageService& mensagens, QWidget* parent)
    : CDlgSolver(mensagens, parent), m_Modelo(modelo), m_Execucao(execucao)
{
    setObjectName("CDlgCalcularInvolutivo");
    setWindowTitle("Opções de Cálculo - Método Involutivo");
    m_seletor = new CSeletorTaxaRegime(
        modelo, {"Menor Imposto: IRPJ, CSLL, PIS e COFINS", "SPE", "Lucro Presumido", "Lucro Real"}, this);
    // The last argument is the starting value: a tolerance of 0.001, 15 iterations and an initial
    // land value of 0.
    m_editResiduo = NovaEdicaoNumerica(this, "editResiduo", 7, 4, 0.001);
    m_editIteracoes = NovaEdicaoNumerica(this, "editIteracoes", 3, 0, 15);
    m_editIteracoes->setSpinButtons(true);
    m_editValorInicial = NovaEdicaoNumerica(this, "editValorInicial", 11, 2, 0.0);

    auto* formulario = new QFormLayout;
    m_seletor->AdicionarAo(formulario);
    formulario->addRow("Residuo:", m_editResiduo);
    formulario->addRow("Iterações:", m_editIteracoes);
    formulario->addRow("Valor Inicial:", m_editValorInicial);
    DizerColagensRecusadas(formulario);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(CriarBotoes());
}

void CDlgCalcularInvolutivo::Calcular()
{
    // A second click while a calculation is already running does nothing.
    if (Calculando()) return;
    ParametrosInvolutivo parametros;
    parametros.valorInicial = m_editValorInicial->value();
    parametros.iteracoes = static_cast<int>(std::lround(m_editIteracoes->value()));
    parametros.tolerancia = m_editResiduo->value();
    // Invalid criteria stop here before anything runs, leaving the dialog open with its values so
    // they can be corrected.
    if (auto erro = ValidarParametrosInvolutivo(parametros)) {
        m_mensagens.show(QString::fromStdString(*erro), quadro::IMessageService::Icon::Warning);
        return;
    }

    {
        const QList<QWidget*> entradas = {m_seletor->ComboTaxa(), m_seletor->ComboRegime(), m_editResiduo,
                                          m_editIteracoes,        m_editValorInicial,       m_botaoCalcular,
                                          m_botaoFechar};
        quadro::EventPump::Run execucao(m_bomba, entradas);
        // When the pump does not grant the run, nothing is calculated and the stored solution is
        // unchanged.
        if (!execucao) return;
        // The bar counts the remaining iterations down. With 15 it starts full at 15 and the
        // callback lowers it. 0 iterations are shown over a range of 1, so the range is never
        // empty.
        const int maximo = std::max(1, parametros.iteracoes);
        kit::ProgressWindow progresso("Involutivo", this);
        progresso.setObjectName("progressoInvolutivo");
        progresso.setLines(4);
        progresso.setLine(0, "Calculando ... ");
        progresso.setLine(1, "Iterações: ");
        progresso.setLine(2, "Resíduo:");
        progresso.setLine(3, "Valor estimado: ");
        progresso.setRange(0, maximo);
        progresso.setValue(maximo);
        // Cancelling the window asks the pump to stop. The solver is given Bomba(), and the
        // outcome is checked by EncerrarSeInterrompido below.
        connect(&progresso, &kit::ProgressWindow::cancelled, &m_bomba, &quadro::EventPump::cancel);
        progresso.show();
        const kit::LocaleNumber numero;
        m_solucao = CalcularInvolutivo(m_Modelo, m_Execucao, parametros, Bomba(),
                                       [&](int restantes, double residuo, double valor) {
                                           progresso.setValue(restantes);
                                           progresso.setLine(1, QString("Iterações restantes: %1").arg(restantes));
                                           progresso.setLine(2, "Resíduo: " + numero.format(residuo, 6));
                                           progresso.setLine(3, "Invest. Inicial: " + numero.format(valor, 2));
                                       });
        progresso.hide();
    }

    using Icone = quadro::IMessageService::Icon;
    // An interrupted run ends here, in the way EncerrarSeInterrompido decides, before any result
    // is stored.
    if (EncerrarSeInterrompido(m_solucao.estado)) return;
    switch (m_solucao.estado) {
    case EstadoSolver::NaoConvergiu: {
        const kit::LocaleNumber numero;
        const QString pergunta =
            QString("O cálculo não convergiu em %1 iterações: o resíduo ficou em %2, acima da tolerância de %3.\n"
                    "Deseja aceitar o valor de %4 para o terreno mesmo assim?")
                .arg(m_solucao.execucoes)
                .arg(numero.format(m_solucao.residuo, 6), numero.format(parametros.tolerancia, 4),
                     numero.format(m_solucao.valorTerreno, 2));
        if (m_mensagens.ask(pergunta) != quadro::IMessageService::Answer::Yes) return; // try other criteria
        [[fallthrough]];
    }
    case EstadoSolver::Convergiu:
        // Results are stored only on these two paths, so Resultado() holds a kept result exactly
        // when the dialog ended Accepted.
        m_resultado = GravarInvolutivo(m_Modelo, m_Execucao, m_solucao);
        m_mensagens.show("Cálculos Finalizados!", Icone::Information);
        accept();
        return;
    case EstadoSolver::Falhou:
        m_mensagens.show("Não foi possível calcular o fluxo de caixa do modelo. Os resultados anteriores foram "
                         "mantidos.",
                         Icone::Error);
        // QDialog's own reject is called directly, so any reject override further down the class
        // chain is skipped; the model keeps its previous results.
        QDialog::reject();
        return;
    // Any other state shows the solver's message and keeps the dialog open for new criteria.
    default: m_mensagens.show(QString::fromStdString(m_solucao.mensagem), Icone::Warning); return;
    }
}
