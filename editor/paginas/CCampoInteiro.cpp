#include "editor/paginas/CCampoInteiro.h"

#include "editor/TextosEditor.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <cmath>

CCampoInteiro::CCampoInteiro(const QString& nome, const QString& rotulo, int minimo, int maximo, QWidget* pai,
                             int inteiros)
    : QObject(pai), m_edit(new kit::NumericEdit(pai)), m_rotulo(rotulo), m_minimo(minimo), m_maximo(maximo)
{
    setObjectName(nome + QStringLiteral("_campo"));
    m_edit->setObjectName(nome);
    m_edit->setIntegerDigits(inteiros);
    m_edit->setDecimals(0);
    connect(m_edit, &kit::NumericEdit::valueEdited, this, [this] {
        m_editado = true;
        emit editado();
    });
}

void CCampoInteiro::Carregar(int armazenado)
{
    m_valor = armazenado;
    m_editado = false;
    m_edit->setValue(armazenado);
}

void CCampoInteiro::Forcar(int valor)
{
    m_edit->setValue(valor);
    m_editado = true;
}

double CCampoInteiro::Mostrado() const { return m_editado ? m_edit->value() : m_valor; }

std::optional<int> CCampoInteiro::Ler(quadro::IMessageService& mensagens) const
{
    if (!m_editado) return m_valor;
    const double v = m_edit->value();
    if (!std::isfinite(v) || v != std::round(v) || v < m_minimo || v > m_maximo) {
        mensagens.show(QString::fromUtf8(kMsgInteiroForaDoIntervalo).arg(m_rotulo).arg(m_minimo).arg(m_maximo),
                       quadro::IMessageService::Icon::Warning);
        m_edit->setFocus();
        return std::nullopt;
    }
    return static_cast<int>(v);
}
