/*
 * Wraps a percent numeric edit in a rate field that stores a rate in one period and shows it in
 * another. Carregar keeps the exact stored value and shows its converted equivalent. The edit's
 * valueEdited signal marks the field as edited. Ler then either hands back the untouched stored
 * value, or range-checks the shown rate and converts it back to the stored period.
 */
#include "editor/paginas/CCampoTaxa.h"

#include "editor/paginas/FaixaCampo.h"
#include "modelo/registros/TaxasEquivalentes.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

CCampoTaxa::CCampoTaxa(const QString& nome, const QString& rotulo, Periodo armazenado, Periodo mostrado, QWidget* pai,
                       int inteiros, int decimais)
    : QObject(pai), m_edit(new kit::NumericEdit(pai)), m_rotulo(rotulo), m_armazenado(armazenado), m_mostrado(mostrado)
{
    setObjectName(nome + QStringLiteral("_campo"));
    m_edit->setObjectName(nome);
    m_edit->setIntegerDigits(inteiros);
    m_edit->setDecimals(decimais);
    m_edit->setPercent(true);
    connect(m_edit, &kit::NumericEdit::valueEdited, this, [this] {
        m_editado = true;
        emit editado();
    });
}

double CCampoTaxa::Converter(double taxa, Periodo de, Periodo para)
{
    // Equal periods return the input unchanged, so no conversion rounding applies.
    if (de == para) return taxa;
    // With only two periods, any other pair is either monthly to annual or annual to monthly.
    return de == Periodo::Mensal ? TaxaAnualDeMensal(taxa) : TaxaMensalDeAnual(taxa);
}

void CCampoTaxa::Carregar(double armazenado)
{
    m_valor = armazenado;
    m_editado = false;
    // A stored rate at or below -100 % has no equivalent: it is shown as stored, and kept unless edited.
    const double mostrado = armazenado > -1.0 ? Converter(armazenado, m_armazenado, m_mostrado) : armazenado;
    m_edit->setValue(mostrado);
}

std::optional<double> CCampoTaxa::Ler(quadro::IMessageService& mensagens) const
{
    // An unedited field returns the exact loaded value, not the rounded display.
    if (!m_editado) return m_valor;
    const double mostrado = m_edit->value();
    // A rate's kind as the field shows it: above -100 %, within its digits.
    const FaixaCampo faixa = FaixaCampo::De(kDominioTaxa, m_edit->integerDigits(), m_edit->decimals());
    // The shown rate is multiplied by the domain's scale before the check, so the range is tested
    // in that scale.
    if (!faixa.Contem(mostrado * faixa.dominio.escala)) {
        mensagens.show(faixa.Recusa(mostrado * faixa.dominio.escala, m_rotulo), quadro::IMessageService::Icon::Warning);
        m_edit->setFocus();
        return std::nullopt;
    }
    // An edited rate is converted from the displayed figure, so it carries the display's decimals.
    return Converter(mostrado, m_mostrado, m_armazenado);
}
