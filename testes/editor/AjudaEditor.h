#pragma once

// Helpers of the editor tests: a record as the program hands it out, typing into a field like a user, finding a
// page's widgets, and saving a picture of a window for a look (outside the repository).

#include "editor/janela/CFrmEmpreendimentos.h"
#include "modelo/registros/p_Propriedades.h"
#include "testes/comum/RecordingMessageService.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace kit {
class NumericEdit;
}
class QComboBox;

// A record with `etapas` stages and `emprestimos` loans, every array sized to its count.
p_Propriedades RegistroCom(int etapas, int emprestimos = 1, int tipoEstudo = 2);
// Every field of the land, acquisition, land-financing and swap blocks with a distinct value.
void PreencherBlocosTerreno(p_Propriedades& p);

// Selects the field's text and types `texto` key by key, as a user does; then leaves the field (Tab).
void Digitar(kit::NumericEdit* campo, const QString& texto);
// Picks item `indice` as a user does (the combo's activated signal).
void Escolher(QComboBox* combo, int indice);

template <typename T>
T* Achar(const QWidget* pai, const char* nome)
{
    return pai->findChild<T*>(QString::fromUtf8(nome));
}

// The development-data window over a copy of a record, on the pages of one selector, every tab shown once (so every
// page exists), its messages recorded.
struct JanelaPaginas {
    JanelaPaginas(const p_Propriedades& r, int seletor);
    // The named widget; a test failure when the window has none.
    kit::NumericEdit* Numero(const char* nome) const;
    QComboBox* Combo(const char* nome) const;
    // The text the named number field shows.
    QString Texto(const char* nome) const;

    p_Propriedades registro;
    quadro::RecordingMessageService mensagens;
    std::unique_ptr<CFrmEmpreendimentos> janela;
};

// With MONTIVEL_IMAGENS set to a folder, saves the widget's picture there as `nome`.png.
void Fotografar(QWidget* widget, const QString& nome);

// Every field of the page's block with a distinct value: whole numbers 1, 2, 3, ... (so codes may lie outside a
// combo's list) and fractions with more digits than any field shows.
void PreencherPagina(p_Propriedades& p, PaginaPropriedades pagina);
