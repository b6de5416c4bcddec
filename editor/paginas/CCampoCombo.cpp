/*
 * Wraps a combo box in a field that remembers a stored code and reports the user's picks through
 * editado. Carregar sets the stored code and clears the choice. Only user activation or Forcar
 * make Valor return the selected index instead of the stored code.
 */
#include "editor/paginas/CCampoCombo.h"

#include "plataforma/kit/ComboBox.h"

#include <QComboBox>

CCampoCombo::CCampoCombo(const QString& nome, const QStringList& itens, QWidget* pai)
    : QObject(pai), m_combo(new kit::ComboBox(pai))
{
    setObjectName(nome + QStringLiteral("_campo"));
    m_combo->setObjectName(nome);
    m_combo->addItems(itens);
    // No item is selected until Carregar or Forcar sets one.
    m_combo->setCurrentIndex(-1);
    // Only what the user picks: a load or a forced item never counts as the user's choice here.
    connect(m_combo, &QComboBox::activated, this, [this](int indice) {
        if (indice < 0) return;
        m_escolhido = true;
        emit editado();
    });
}

void CCampoCombo::DefinirItens(const QStringList& itens)
{
    m_combo->clear();
    m_combo->addItems(itens);
    m_combo->setCurrentIndex(-1);
}

void CCampoCombo::Carregar(int armazenado, int mostrado)
{
    m_valor = armazenado;
    m_escolhido = false;
    const int n = m_combo->count();
    // With 3 items, stored 5 and mostrado 1 shows item 1, while stored 5 and mostrado -1 shows
    // nothing; in both cases Valor still returns 5.
    const int indice = armazenado >= 0 && armazenado < n ? armazenado : (mostrado >= 0 && mostrado < n ? mostrado : -1);
    m_combo->setCurrentIndex(indice);
}

void CCampoCombo::Forcar(int indice)
{
    m_combo->setCurrentIndex(indice);
    m_escolhido = true;
}

int CCampoCombo::Valor() const
{
    // Once chosen, the stored code comes back only when no item is current, e.g. after
    // DefinirItens emptied the selection.
    return m_escolhido && m_combo->currentIndex() >= 0 ? m_combo->currentIndex() : m_valor;
}
