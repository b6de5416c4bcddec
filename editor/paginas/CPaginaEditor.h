#pragma once

// The base of every page of the development-data window ("Dados do Empreendimento").
//
// How a page plugs in:
//  1. Derive from CPaginaEditor; build the controls in the constructor (every control with a stable objectName)
//     and give the numeric fields to a CCamposPagina table where they map one field each.
//  2. CarregarDados() shows the record. The window calls it once, when the page's tab is first shown: a page whose
//     tab was never opened does not exist and writes nothing.
//  3. GravarDados() writes the page's block into the record and sets its modified flag, as the page's rules say;
//     false refuses the save (after the page's message), and the window stays open.
//  4. A page with a stage or loan selector calls LigarSeletor() and implements GravarElemento() and
//     MostrarElemento(): on a switch the element left is written first (refused: the selector goes back), then
//     the new one is shown.
//  5. Add one row for the page to the table in TabelaPaginas.cpp: its kind, selector, tab title and factory.
//
// Pages never throw into the window, never open the model file, and touch nothing of the record but their block
// (and the records the window hands them).

#include "modelo/registros/p_Propriedades.h"

#include <QString>
#include <QWidget>

namespace quadro {
class IMessageService;
}
class QComboBox;

class CPaginaEditor : public QWidget {
    Q_OBJECT
public:
    CPaginaEditor(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    virtual void CarregarDados() = 0;
    virtual bool GravarDados() = 0;

    // The stage (loan) shown, from 0.
    int ElementoMostrado() const { return m_elemento; }
    // Whether the record's block of that page differs from what the page was handed: a page saved as it was
    // opened changes nothing, and the window then stores nothing of it.
    bool BlocoAlterado(PaginaPropriedades pagina) const;

protected:
    p_Propriedades& Registro() const { return m_registro; }
    quadro::IMessageService& Mensagens() const { return m_mensagens; }

    // Fills the selector with `formato` ("Etapa  %1") for 1 to `quantidade` and shows element 0. Without elements
    // (a count of 0, or arrays shorter than the count) the page is shown empty and disabled; HaElementos() then
    // tells the page to show and write nothing.
    void LigarSeletor(QComboBox* seletor, int quantidade, const QString& formato);
    bool HaElementos() const { return m_quantidade > 0; }
    // `quantidade` when the page's arrays hold that many elements, else 0.
    int ElementosCobertos(PaginaPropriedades pagina, int quantidade) const
    {
        return Registro().TabelasCobrem(pagina, quantidade) ? quantidade : 0;
    }
    virtual bool GravarElemento(int) { return true; }
    virtual void MostrarElemento(int) {}
    // Called after a switch the user made (the element left is already written).
    virtual void ElementoTrocado() {}

private:
    void TrocarElemento(int novo);

    p_Propriedades& m_registro;
    const p_Propriedades m_original; // the record as the page was handed it
    quadro::IMessageService& m_mensagens;
    QComboBox* m_seletor = nullptr;
    int m_elemento = 0;
    int m_quantidade = 0;
};
