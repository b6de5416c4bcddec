#pragma once

// "Opções": a page list at the side ("Geral", the ribbon's and the quick access bar's customisation) and the
// chosen page; OK hands every page its changes, Cancel drops them. Nothing here is stored between runs.

#include <QDialog>

class CCustomizePageGeneral;
class CCustomizePageQuickAccessToolbar;
class CCustomizePageRibbon;
class CPersonalizacaoFita;
class QListWidget;
class QStackedWidget;

namespace kit {
class RibbonBar;
struct RibbonDef;
} // namespace kit

// What the sheet edits in the main window. A null ribbon: no main window, only the general page's checks show.
struct ContextoOpcoes {
    kit::RibbonBar* fita = nullptr;
    const kit::RibbonDef* padrao = nullptr;        // the ribbon as the program builds it
    CPersonalizacaoFita* personalizacao = nullptr; // the run's arrangement of the ribbon
    bool* miniBarraSelecao = nullptr;
    int codigoKit = 12; // the look's kit code: the page list's style follows it
};

class COpcoesDlg : public QDialog {
    Q_OBJECT
public:
    enum Pagina {
        PaginaGeral = 0,
        PaginaFita = 1,
        PaginaAcessoRapido = 2
    };

    COpcoesDlg(const ContextoOpcoes& contexto, int paginaInicial, QWidget* parent = nullptr);

    int paginaAtual() const;
    void definirPagina(int pagina);
    int estiloLista() const { return m_estilo; }

    CCustomizePageGeneral* paginaGeral() const { return m_geral; }
    CCustomizePageRibbon* paginaFita() const { return m_fita; }
    CCustomizePageQuickAccessToolbar* paginaAcessoRapido() const { return m_rapido; }

    void accept() override;

private:
    QListWidget* m_lista;
    QStackedWidget* m_paginas;
    CCustomizePageGeneral* m_geral = nullptr;
    CCustomizePageRibbon* m_fita = nullptr;
    CCustomizePageQuickAccessToolbar* m_rapido = nullptr;
    int m_estilo = 0;
};

// Page list style for a kit code: 1 -> 1; 5, 6 and 11 -> 2; 12 -> 3; any other (16 among them) -> 0.
int EstiloListaOpcoes(int codigoKit);
// The page a command opens the sheet on: 32853 and 35001 the general page, 9607 the quick access page; -1 for
// any other command.
int PaginaOpcoesDoComando(int comando);
// Builds the sheet and runs it modally.
void MostrarOpcoes(const ContextoOpcoes& contexto, int paginaInicial, QWidget* parent = nullptr);
