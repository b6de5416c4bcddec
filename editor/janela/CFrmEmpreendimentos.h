#pragma once

// The development-data window "Dados do Empreendimento": the pages the record's selector names, as tabs, over a
// read-only header (model in use, study date, stage count) and a tool bar with save-and-close and discard.
//
// A page is created when its tab is first shown (the first tab at once), so a page the user never opened writes
// nothing. Save and close asks every created page, in the table's order, to write its block; a page that refuses
// keeps the window open (what the pages before it wrote stays in the record, pages marked to wait for a clean save
// are skipped). Every other way out (discard, the close box, Escape) asks first and ends without confirmation;
// the dialog's own OK (Enter) does nothing.

#include "editor/paginas/TabelaPaginas.h"
#include "plataforma/kit/ResizableDialog.h"

#include <span>
#include <vector>

namespace quadro {
class IMessageService;
}
struct p_Propriedades;
class CPaginaEditor;
class QAction;
class QLineEdit;
class QTabWidget;

class CFrmEmpreendimentos : public kit::ResizableDialog {
    Q_OBJECT
public:
    CFrmEmpreendimentos(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr,
                        std::span<const DescritorPagina> paginas = DescritoresPaginas());
    ~CFrmEmpreendimentos() override;

    QTabWidget* Abas() const { return m_abas; }
    // The page of that kind once it exists; null before its tab was shown or when it is not hosted.
    CPaginaEditor* Pagina(PaginaPropriedades tipo) const;
    QAction* AcaoSalvar() const { return m_salvar; }
    QAction* AcaoDescartar() const { return m_descartar; }

    // Save and close: true when the window closed with OK.
    bool SalvarEFechar();
    // Discard: asks; true when the window closed.
    bool Descartar();

    void accept() override;
    void reject() override;

private:
    struct Aba {
        const DescritorPagina* descritor;
        QWidget* suporte;
        CPaginaEditor* pagina = nullptr;
    };
    void CriarCabecalho(class QVBoxLayout* layout);
    void CriarPagina(int indice);

    p_Propriedades& m_registro;
    quadro::IMessageService& m_mensagens;
    QTabWidget* m_abas = nullptr;
    QAction* m_salvar = nullptr;
    QAction* m_descartar = nullptr;
    std::vector<Aba> m_paginas;
};
