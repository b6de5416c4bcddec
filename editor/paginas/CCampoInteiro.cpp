#include "editor/paginas/CCampoInteiro.h"

#include "editor/TextosEditor.h"
#include "editor/paginas/CEditGiro.h"
#include "plataforma/quadro/IMessageService.h"

#include <cmath>

CCampoInteiro::CCampoInteiro(const QString& nome, const QString& rotulo, int minimo, int maximo, QWidget* pai,
                             int inteiros)
    : QObject(pai), m_edit(new CEditGiro(pai)), m_rotulo(rotulo), m_minimo(minimo), m_maximo(maximo)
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

std::optional<int> CCampoInteiro::Verificar(double valor, const QString& rotulo, int minimo, int maximo,
                                            quadro::IMessageService& mensagens)
{
    if (std::isfinite(valor) && valor == std::round(valor) && valor >= minimo && valor <= maximo)
        return static_cast<int>(valor);
    mensagens.show(QString::fromUtf8(kMsgInteiroForaDoIntervalo).arg(rotulo).arg(minimo).arg(maximo),
                   quadro::IMessageService::Icon::Warning);
    return std::nullopt;
}

std::optional<int> CCampoInteiro::Ler(quadro::IMessageService& mensagens) const
{
    if (!m_editado) return m_valor;
    const auto v = Verificar(m_edit->value(), m_rotulo, m_minimo, m_maximo, mensagens);
    if (!v) m_edit->setFocus();
    return v;
}
