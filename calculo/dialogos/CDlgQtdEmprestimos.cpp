#include "calculo/dialogos/CDlgQtdEmprestimos.h"

#include "plataforma/kit/WheelGuard.h"
#include "plataforma/quadro/IMessageService.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The box takes any whole number the user types, so that 11 stays on screen for OK to refuse instead of being
// dropped at the second key; its arrows keep to the counts the model holds, and from a number beyond them the first
// step comes back to the nearest end.
class CaixaQuantidade : public QSpinBox {
public:
    CaixaQuantidade(int minimo, int maximo, QWidget* pai) : QSpinBox(pai), m_minimo(minimo), m_maximo(maximo)
    {
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        kit::WheelGuard::install(this);
    }

    void stepBy(int passos) override
    {
        const long long novo = std::clamp<long long>(static_cast<long long>(value()) + passos, m_minimo, m_maximo);
        setValue(static_cast<int>(novo));
        selectAll();
    }

    QSize sizeHint() const override
    {
        // As wide as the counts it holds, not as the int range it takes.
        QSize s = QSpinBox::sizeHint();
        const QFontMetrics fm(font());
        const int sobra = fm.horizontalAdvance(textFromValue(minimum())) - fm.horizontalAdvance(QStringLiteral("000"));
        s.setWidth(s.width() - std::max(0, sobra));
        return s;
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled s = StepNone;
        if (value() < m_maximo) s |= StepUpEnabled;
        if (value() > m_minimo) s |= StepDownEnabled;
        return s;
    }

private:
    int m_minimo;
    int m_maximo;
};

} // namespace

CDlgQtdEmprestimos::CDlgQtdEmprestimos(int quantidade, quadro::IMessageService& mensagens, QWidget* parent)
    : QDialog(parent), m_mensagens(mensagens), m_quantidade(quantidade == 0 ? kMinimo : quantidade)
{
    setObjectName("CDlgQtdEmprestimos");
    setWindowTitle("Definir quantidade de empréstimos");
    m_edicao = new CaixaQuantidade(kMinimo, kMaximo, this);
    m_edicao->setObjectName("edicaoQuantidade");
    m_edicao->setValue(m_quantidade);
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
    // Wide enough for the whole title beside the title bar's icon and buttons (the window manager draws it in a
    // font like the dialog's), not only for the box and the buttons.
    constexpr int kBarraDeTitulo = 140;
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kBarraDeTitulo);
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
