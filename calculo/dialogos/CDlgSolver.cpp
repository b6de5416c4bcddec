/*
 * Gives the solver dialogs their shared behaviour around m_bomba. While a run is active, Fechar,
 * Esc and the window's close button only request a cancel, and the dialog closes only once no run
 * is active. Bomba hands the solver a callback that pumps events and turns the pump's status into
 * a SinalBomba. CriarBotoes wires Calcular through a guard that reports failures, and
 * EncerrarSeInterrompido closes the dialog after a cancelled or quit run.
 */
#include "calculo/dialogos/CDlgSolver.h"

#include "calculo/dialogos/RecusaCampo.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/IMessageService.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

CDlgSolver::CDlgSolver(quadro::IMessageService& mensagens, QWidget* parent) : QDialog(parent), m_mensagens(mensagens) {}

void CDlgSolver::reject()
{
    if (Calculando()) {
        CancelarCalculo();
        return;
    }
    QDialog::reject();
}

void CDlgSolver::CancelarCalculo()
{
    if (Calculando()) m_bomba.cancel();
}

void CDlgSolver::closeEvent(QCloseEvent* evento)
{
    if (Calculando()) {
        CancelarCalculo();
        // Ignoring the event keeps the window open until the run has stopped.
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

BombaEventos CDlgSolver::Bomba()
{
    return [this] {
        switch (m_bomba.pump()) {
        case quadro::EventPump::Status::Continue: return SinalBomba::Continuar;
        case quadro::EventPump::Status::Cancelled: return SinalBomba::Cancelar;
        case quadro::EventPump::Status::Quit: break;
        }
        // Quit and any status not listed both end as Encerrar.
        return SinalBomba::Encerrar;
    };
}

QDialogButtonBox* CDlgSolver::CriarBotoes()
{
    auto* botoes = new QDialogButtonBox(this);
    m_botaoCalcular = botoes->addButton("Calcular", QDialogButtonBox::AcceptRole);
    m_botaoCalcular->setObjectName("botaoCalcular");
    m_botaoCalcular->setDefault(true);
    m_botaoFechar = botoes->addButton("Fechar", QDialogButtonBox::RejectRole);
    m_botaoFechar->setObjectName("botaoFechar");
    // A run that fails (memory running out in it, on this thread or a worker's) is said and stops at the button:
    // nothing it raises reaches the event loop.
    connect(m_botaoCalcular, &QPushButton::clicked, this,
            [this] { quadro::guarded(m_mensagens, [this] { Calcular(); }); });
    connect(m_botaoFechar, &QPushButton::clicked, this, &CDlgSolver::reject);
    return botoes;
}

bool CDlgSolver::EncerrarSeInterrompido(EstadoSolver estado)
{
    if (estado == EstadoSolver::Cancelado)
        m_mensagens.show("Cálculos Cancelados.", quadro::IMessageService::Icon::Information);
    else if (estado != EstadoSolver::Encerrado)
        return false;
    // Calls the base reject, not the override, so the dialog closes even while Calculando() still
    // reports the run.
    QDialog::reject();
    return true;
}

void CDlgSolver::DizerColagensRecusadas(QFormLayout* formulario)
{
    for (int linha = 0; linha < formulario->rowCount(); ++linha) {
        QLayoutItem* item = formulario->itemAt(linha, QFormLayout::FieldRole);
        auto* campo = item ? qobject_cast<kit::NumericEdit*>(item->widget()) : nullptr;
        auto* rotulo = campo ? qobject_cast<QLabel*>(formulario->labelForField(campo)) : nullptr;
        // Combos, and fields without a QLabel caption, are skipped.
        if (!rotulo) continue;
        DizerColagemRecusada(campo, NomeDoCampo(rotulo->text().toUtf8().constData()), m_mensagens);
    }
}
