#include "editor/paginas/CCampoInteiro.h"

#include "editor/RecusaDominio.h"
#include "editor/paginas/CEditGiro.h"
#include "modelo/registros/Saturacao.h"
#include "plataforma/quadro/IMessageService.h"

#include <cmath>

CCampoInteiro::CCampoInteiro(const QString& nome, const QString& rotulo, int minimo, int maximo, QWidget* pai,
                             int inteiros, quadro::IMessageService* mensagens)
    : QObject(pai), m_edit(new CEditGiro(pai)), m_rotulo(rotulo), m_minimo(minimo), m_maximo(maximo),
      m_mensagens(mensagens)
{
    setObjectName(nome + QStringLiteral("_campo"));
    m_edit->setObjectName(nome);
    m_edit->setIntegerDigits(inteiros);
    m_edit->setDecimals(0);
    // A figure given back as stored (the one a refusal restores) is the stored one again, not the user's.
    connect(m_edit, &kit::NumericEdit::valueEdited, this, [this] {
        m_editado = m_forcado || m_edit->value() != m_valor;
        emit editado();
    });
    if (m_mensagens && m_minimo >= 0)
        connect(m_edit, &QAbstractSpinBox::editingFinished, this, &CCampoInteiro::RecusarNegativoOuFracao);
}

void CCampoInteiro::RecusarNegativoOuFracao()
{
    const double v = m_edit->value();
    // A fraction is no month, term or count either: refused as soon as the user leaves, never rounded.
    if (v >= 0 && v == std::round(v)) {
        m_aceito = v;
        return;
    }
    // The number comes back first, so whatever the page worked out of the refused one (a remaining term) is worked
    // out again from it before the user reads why.
    MostrarInteiroArmazenado(m_edit, m_aceito);
    emit m_edit->valueEdited(m_aceito);
    m_mensagens->show(Recusa(v, m_rotulo, m_minimo, m_maximo), quadro::IMessageService::Icon::Warning);
    m_edit->setFocus();
}

void CCampoInteiro::Carregar(int armazenado)
{
    m_valor = armazenado;
    m_editado = m_forcado = false;
    m_aceito = armazenado;
    MostrarInteiroArmazenado(m_edit, armazenado);
}

void MostrarInteiroArmazenado(kit::NumericEdit* edit, double valor)
{
    edit->setValue(valor);
    // The engine brings a number stored past the int range back to its end: shown as the bound it is.
    edit->setValueNote(QString::fromUtf8(SufixoInteiroSaturado(valor)));
}

void CCampoInteiro::Forcar(int valor)
{
    m_edit->setValue(valor);
    m_aceito = valor;
    m_editado = m_forcado = true;
}

QString CCampoInteiro::Recusa(double valor, const QString& rotulo, int minimo, int maximo)
{
    // The field's own range as a kind's domain, so it refuses in the words of every other field. The digits are an
    // int's: the sentence reads only that the figure is whole.
    const DominioCampo inteiros{{10, 0}, double(minimo), double(maximo), false, 1.0, true};
    return MensagemForaDoDominio(valor, NomeDoCampo(rotulo.toUtf8().constData()), inteiros);
}

double CCampoInteiro::Mostrado() const { return m_editado ? m_edit->value() : m_valor; }

std::optional<int> CCampoInteiro::Verificar(double valor, const QString& rotulo, int minimo, int maximo,
                                            quadro::IMessageService& mensagens)
{
    if (std::isfinite(valor) && valor == std::round(valor) && valor >= minimo && valor <= maximo)
        return static_cast<int>(valor);
    mensagens.show(Recusa(valor, rotulo, minimo, maximo), quadro::IMessageService::Icon::Warning);
    return std::nullopt;
}

std::optional<int> CCampoInteiro::Ler(quadro::IMessageService& mensagens) const
{
    if (!m_editado) return m_valor;
    const auto v = Verificar(m_edit->value(), m_rotulo, m_minimo, m_maximo, mensagens);
    if (!v) m_edit->setFocus();
    return v;
}
