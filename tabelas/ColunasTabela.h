#pragma once

// The layout of the nine list tables of the table editor: which columns each kind shows, how each column's cells
// are typed, which are locked, and what an empty stage says. Headless, so the table core and its tests use it
// without a display.

#include "modelo/registros/LimitesCampos.h"

#include <optional>
#include <string>
#include <vector>

namespace tabelas {

// TipoTabela of the document.
enum TipoTabela : int {
    Produtos = 0,
    ItensCUB = 1,
    ItensForaCUB = 2,
    PermutaProdutos = 3,
    PermutaItensCUB = 4,
    PermutaItensForaCUB = 5,
    Insumos = 6,
    ObraSimilar = 7,
    CronogramaExistente = 8,
};
inline constexpr int kQtdTiposTabela = 9;

// A stage band of "MVL_DATA" holds items 1..999; item 1000 would be the next stage's first row.
inline constexpr int kMaxLinhasEtapa = 999;

enum class TipoCelula {
    Texto,
    Inteiro,
    Real,
    SimNao
};

struct ColunaTabela {
    std::string titulo; // UTF-8
    TipoCelula tipo = TipoCelula::Texto;
    int largura = 120;
    bool bloqueada = false;  // read-only, painted with the padlock
    bool percentual = false; // stored as a fraction, shown multiplied by 100
    // What the column's figure can be: the kind the data pages and the check before a calculation hold the same
    // figure to. Every number column has one.
    std::optional<DominioCampo> dominio;
};

struct LayoutTabela {
    int tipo = Produtos;
    std::vector<ColunaTabela> colunas;
    int alturaTitulos = 0;     // height of the title row, 0 for the grid's own
    bool porEtapa = true;      // kinds 7 and 8 are one list for the whole model
    bool permuta = false;      // kinds 3 to 5 mirror a base table's rows: no rows are added, inserted or deleted
    std::string mensagemVazia; // shown when the stage has nothing to show (swap tables only)
};

// studyKind decides the product swap table's width (12 columns in a feasibility study, else 10).
LayoutTabela LayoutDaTabela(int tipoTabela, int tipoEstudo);

} // namespace tabelas
