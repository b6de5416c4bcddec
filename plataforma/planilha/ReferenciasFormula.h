#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The cell references inside a formula as the file stores it (English names, "," between arguments, no leading
// "="): found, changed and written back in place, the rest of the text left as it was. Strings, function names
// such as LOG10 and external references ("[1]Plan!A1") are never taken for references.
namespace ReferenciasFormula {

// One end of a reference. A whole-column reference ("A:C") has no row, a whole-row one ("3:5") no column.
struct Ponta {
    std::int64_t linha = 0, coluna = 0; // 1-based
    bool temLinha = false, temColuna = false;
    bool linhaAbsoluta = false, colunaAbsoluta = false;
};

struct Referencia {
    std::string planilha; // as written, without quotes; "" when the reference names no sheet
    bool citada = false;  // the sheet was written in quotes, which is kept even where not needed
    Ponta inicio, fim;    // fim equals inicio for a single cell
    bool intervalo = false;
};

// Receives each reference; returns false to replace it with #REF! (a reference that moved off the sheet).
using Transformacao = std::function<bool(Referencia&)>;

// The formula with every reference passed through the transformation.
std::string Transformar(std::string_view formula, const Transformacao& transformacao);

// Rows after `linha` of sheet `alvo` moved down by n: references to them follow, ranges that span the
// insertion grow. `propria` is the sheet the formula belongs to (references without a sheet name point there);
// "" for a text that always names its sheets (defined names, chart ranges).
std::string InserirLinhas(std::string_view formula, std::string_view propria, std::string_view alvo, std::int64_t linha,
                          std::int64_t n);

// The formula copied dl rows and dc columns away: relative references move with it.
std::string Deslocar(std::string_view formula, std::int64_t dl, std::int64_t dc);

// A reference written back: sheet quoted when it needs it, "$" kept.
std::string Escrever(const Referencia& referencia);

// Reads a whole text as one reference (with or without a sheet); false when it is not exactly one.
bool Ler(std::string_view texto, Referencia& referencia);

} // namespace ReferenciasFormula
