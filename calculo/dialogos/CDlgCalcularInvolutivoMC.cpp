/*
 * Runs the involutive iteration over every Monte Carlo scenario, showing the counts, a status line
 * and a progress bar in place of a progress window. While the scenarios run, the pump run blocks
 * the criteria and the Calcular and Fechar buttons. MostrarBotoesExecucao swaps those two buttons
 * for Cancelar, which stays usable because it is not in the blocked list. Only a converged
 * solution, or a non-converged one the user accepts, copies the per-scenario values into
 * Resultados and sets the model's Monte Carlo flag before accepting.
 */
#include "calculo/dialogos/CDlgCalcularInvolutivoMC.h"

#include "calculo/dialogos/EdicaoNumerica.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CDlgCalcularInvolutivoMC::CDlgCalcularInvolutivoMC(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, int variaveis,
                                                   int cenarios, quadro::IMessageService& mensagens, QWidget* parent)
    : CDlgSolver(mensagens, parent), m_Modelo(modelo), m_Execucao(execucao), m_cenarios(std::max(0, cenarios))
{
    setObjectName("CDlgCalcularInvolutivoMC");
    setWindowTitle("Simulações de Monte Carlo - Involutivo");
    auto* rotuloCenarios = new QLabel(QString::number(cenarios), this);
    rotuloCenarios->setObjectName("rotuloCenarios");
    auto* rotuloVariaveis = new QLabel(QString::number(variaveis), this);
    rotuloVariaveis->setObjectName("rotuloVariaveis");
    m_rotuloStatus = new QLabel("Click com o mouse em Calcular para iniciar as simulações.", this);
    m_rotuloStatus->setObjectName("rotuloStatus");
    m_corCenarios.ConfigurarValor(rotuloCenarios);
    m_corVariaveis.ConfigurarValor(rotuloVariaveis);
    m_corStatus.ConfigurarStatus(m_rotuloStatus);

    m_editResiduo = NovaEdicaoNumerica(this, "editResiduo", 7, 4, 0.001);
    m_editIteracoes = NovaEdicaoNumerica(this, "editIteracoes", 3, 0, 15);
    m_editIteracoes->setSpinButtons(true);

    m_barra = new QProgressBar(this);
    m_barra->setObjectName("barraProgresso");
    // A Qt progress bar with a range of 0 to 0 shows a busy indicator, so at least 1 is used: with
    // no scenarios the bar sits at 0 of 1.
    m_barra->setRange(0, std::max(1, m_cenarios));
    m_barra->setValue(0);

    QDialogButtonBox* botoes = CriarBotoes();
    // "Cancelar" takes the place of the other two while the scenarios run.
    m_botaoCancelar = botoes->addButton("Cancelar", QDialogButtonBox::ActionRole);
    m_botaoCancelar->setObjectName("botaoCancelar");
    // Cancelar is wired only to CancelarCalculo. It is hidden below until a run starts.
    connect(m_botaoCancelar, &QPushButton::clicked, this, &CDlgCalcularInvolutivoMC::CancelarCalculo);

    auto* formulario = new QFormLayout;
    formulario->addRow("Cenários:", rotuloCenarios);
    formulario->addRow("Variáveis:", rotuloVariaveis);
    formulario->addRow("Residuo:", m_editResiduo);
    formulario->addRow("Iterações:", m_editIteracoes);
    DizerColagensRecusadas(formulario);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(m_rotuloStatus);
    layout->addWidget(m_barra);
    layout->addWidget(botoes);
    // The dialog starts in the idle layout: Calcular and Fechar visible, Cancelar hidden.
    MostrarBotoesExecucao(false);
}

void CDlgCalcularInvolutivoMC::MostrarBotoesExecucao(bool executando)
{
    m_botaoCancelar->setVisible(executando);
    m_botaoCalcular->setVisible(!executando);
    m_botaoFechar->setVisible(!executando);
}

void CDlgCalcularInvolutivoMC::Calcular()
{
    if (Calculando()) return;
    // The iteration count is rounded to the nearest integer, so 14.6 gives 15.
    const int iteracoes = static_cast<int>(std::lround(m_editIteracoes->value()));
    const double tolerancia = m_editResiduo->value();
    {
        const QList<QWidget*> entradas = {m_editResiduo, m_editIteracoes, m_botaoCalcular, m_botaoFechar};
        quadro::EventPump::Run execucao(m_bomba, entradas);
        if (!execucao) return;
        m_rotuloStatus->setText("Gerando as simulações dos cenários de MC");
        // The bar is reset on each run, so a second Calcular after a refused save starts again
        // from 0.
        m_barra->setRange(0, std::max(1, m_cenarios));
        m_barra->setValue(0);
        MostrarBotoesExecucao(true);
        try {
            // The callback receives a zero-based scenario index, so index 0 shows 1 on the bar and
            // the last of 200 shows 200, the top of the range.
            m_solucao = CalcularCenariosInvolutivo(m_Modelo, m_Execucao, m_cenarios, iteracoes, tolerancia, Bomba(),
                                                   [this](int cenario) { m_barra->setValue(cenario + 1); });
        } catch (...) {
            // Nothing was stored: the dialog is as before the run, and the failure is said by the button's guard.
            MostrarBotoesExecucao(false);
            throw;
        }
        // The buttons are restored before the state is inspected, so the question and messages
        // below appear with Calcular and Fechar available.
        MostrarBotoesExecucao(false);
    }

    using Icone = quadro::IMessageService::Icon;
    if (EncerrarSeInterrompido(m_solucao.estado)) return;
    switch (m_solucao.estado) {
    case EstadoSolver::NaoConvergiu: {
        const QString pergunta =
            QString("%1 de %2 cenários não convergiram em %3 iterações (resíduo acima de %4): o valor de cada um "
                    "deles é o da última iteração.\nDeseja gravar os resultados mesmo assim?")
                .arg(m_solucao.naoConvergidos.size())
                .arg(m_cenarios)
                .arg(std::max(1, iteracoes))
                .arg(kit::LocaleNumber().format(tolerancia, 4));
        // A refusal keeps the dialog open, with the status line pointing at the criteria. Nothing
        // is stored and the model's flag is unchanged.
        if (m_mensagens.ask(pergunta) != quadro::IMessageService::Answer::Yes) {
            m_rotuloStatus->setText("Simulações não gravadas. Reveja o resíduo e as iterações.");
            return;
        }
        [[fallthrough]];
    }
    case EstadoSolver::Convergiu:
        // Resultados is filled only here, one land value per scenario in the solver's order. The
        // flag is set before accept, so the creator sees both together.
        m_resultados = m_solucao.valores;
        m_Modelo.DefinirResultadoMC(1);
        m_rotuloStatus->setText("Simulações concluídas.");
        m_mensagens.show("Cálculos Finalizados!", Icone::Information);
        accept();
        return;
    case EstadoSolver::Falhou:
        m_mensagens.show(QString("Não foi possível calcular o fluxo de caixa do cenário %1. Nenhum resultado foi "
                                 "gravado.")
                             .arg(m_solucao.cenarioFalho + 1),
                         Icone::Error);
        // QDialog's own reject is called directly, skipping any reject override further down the
        // class chain; nothing was stored.
        QDialog::reject();
        return;
    default: m_mensagens.show(QString::fromStdString(m_solucao.mensagem), Icone::Warning); return;
    }
}
