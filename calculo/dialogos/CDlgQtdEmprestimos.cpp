#include "calculo/dialogos/CDlgQtdEmprestimos.h"

#include "plataforma/quadro/IMessageService.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

CDlgQtdEmprestimos::CDlgQtdEmprestimos(int quantidade, quadro::IMessageService& mensagens, QWidget* parent)
    : QDialog(parent), m_mensagens(mensagens), m_quantidade(quantidade)
{
    setObjectName("CDlgQtdEmprestimos");
    setWindowTitle("Definir quantidade de empréstimos");
    m_edicao = new QSpinBox(this);
    m_edicao->setObjectName("edicaoQuantidade");
    m_edicao->setRange(kMinimo, kMaximo);
    m_edicao->setValue(std::clamp(quantidade, kMinimo, kMaximo));
    connect(m_edicao, &QSpinBox::valueChanged, this, [this](int valor) { m_quantidade = valor; });

    auto* formulario = new QFormLayout;
    formulario->addRow("Quantidade de empréstimos:", m_edicao);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName("botaoOk");
    botoes->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    connect(botoes, &QDialogButtonBox::accepted, this, &CDlgQtdEmprestimos::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &CDlgQtdEmprestimos::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(botoes);
}

void CDlgQtdEmprestimos::accept()
{
    // OK reads the typed text again: what is in the box, not the last value the arrows accepted.
    bool ok = false;
    const int valor = m_edicao->cleanText().trimmed().toInt(&ok);
    if (!ok || valor < kMinimo || valor > kMaximo) {
        m_mensagens.show(QString("Informe um número inteiro entre %1 e %2.").arg(kMinimo).arg(kMaximo),
                         quadro::IMessageService::Icon::Warning);
        m_edicao->setFocus();
        m_edicao->selectAll();
        return;
    }
    m_quantidade = valor;
    QDialog::accept();
}
