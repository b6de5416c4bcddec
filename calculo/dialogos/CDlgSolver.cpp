#include "calculo/dialogos/CDlgSolver.h"

#include <QCloseEvent>

CDlgSolver::CDlgSolver(quadro::IMessageService& mensagens, QWidget* parent)
    : QDialog(parent), m_mensagens(mensagens)
{
}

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
        return SinalBomba::Encerrar;
    };
}
