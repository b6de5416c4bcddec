/*
 * Keeps, for every page, the record, a copy of it as handed in, and the message service. It also
 * drives the element selector: LigarSeletor fills the selector and connects it once, and
 * TrocarElemento writes the element left before showing the new one.
 */
#include "editor/paginas/CPaginaEditor.h"

#include "modelo/registros/CamposPropriedades.h"

#include <QComboBox>

CPaginaEditor::CPaginaEditor(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : QWidget(pai), m_registro(registro), m_original(registro), m_mensagens(mensagens)
{
}

bool CPaginaEditor::BlocoAlterado(PaginaPropriedades pagina) const
{
    // The copy in m_original is never changed, so this compares the record's current block with
    // the block as it was at construction.
    return !BlocosIguais(m_original, m_registro, pagina);
}

void CPaginaEditor::LigarSeletor(QComboBox* seletor, int quantidade, const QString& formato)
{
    m_seletor = seletor;
    m_elemento = 0;
    m_quantidade = quantidade > 0 ? quantidade : 0;
    setEnabled(m_quantidade > 0);
    const QSignalBlocker bloqueio(seletor);
    seletor->clear();
    for (int i = 1; i <= quantidade; ++i) seletor->addItem(formato.arg(i));
    seletor->setCurrentIndex(quantidade > 0 ? 0 : -1);
    connect(seletor, &QComboBox::currentIndexChanged, this, &CPaginaEditor::TrocarElemento, Qt::UniqueConnection);
}

void CPaginaEditor::TrocarElemento(int novo)
{
    // An index of −1 (an emptied selector) or a reselection of the same element changes nothing.
    if (novo < 0 || novo == m_elemento) return;
    if (!GravarElemento(m_elemento)) {
        const QSignalBlocker bloqueio(m_seletor);
        m_seletor->setCurrentIndex(m_elemento);
        return;
    }
    m_elemento = novo;
    MostrarElemento(novo);
    ElementoTrocado();
}
