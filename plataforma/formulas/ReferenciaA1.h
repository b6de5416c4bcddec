#pragma once

#include <optional>
#include <string>
#include <string_view>

// A1 addresses of a formula sheet: rows and columns from 1, "$" fixing a column or a row against a copy of the
// formula (both still move when rows are inserted or deleted, as in any spreadsheet).
inline constexpr int MaxLinhasFormulas = 1048576;
inline constexpr int MaxColunasFormulas = 16384;

struct ReferenciaCelula {
    int linha = 0;
    int coluna = 0;
    bool linhaAbsoluta = false;
    bool colunaAbsoluta = false;

    bool operator==(const ReferenciaCelula&) const = default;
};

struct ReferenciaIntervalo {
    ReferenciaCelula inicio;
    ReferenciaCelula fim;

    bool operator==(const ReferenciaIntervalo&) const = default;
};

// "B3", "$b$3", "AA10"; nothing for anything else, or for a cell beyond the sheet's limits.
std::optional<ReferenciaCelula> LerReferenciaCelula(std::string_view texto);
// "A1:C4" (either corner first: the result is ordered top-left to bottom-right) or a single cell "B3", which
// gives a one-cell range.
std::optional<ReferenciaIntervalo> LerReferenciaIntervalo(std::string_view texto);

// "B3", "$B$3" as the reference says.
std::string TextoReferencia(const ReferenciaCelula& referencia);
// "A1:C4"; a one-cell range is written as its cell.
std::string TextoIntervalo(const ReferenciaIntervalo& intervalo);
// The address of a cell without "$": 2, 3 -> "B3".
std::string EnderecoCelula(int linha, int coluna);
