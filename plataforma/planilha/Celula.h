#pragma once

#include "plataforma/texto/HashChaveado.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

// One cell as the engine keeps it in memory: a typed value, never a text to be parsed on a read.
enum class TipoValor : std::uint8_t {
    Vazia,
    Numero,             // finite double
    Erro,               // NaN or an infinity (the double is kept, so the sign of an infinity survives)
    Texto,              // index into the worksheet's own texts
    TextoCompartilhado, // index into the shared strings the workbook was read with
    Formula,            // index into the worksheet's own texts: the formula as the file stores it, without "="
};

struct Celula {
    union {
        double numero;
        std::uint32_t texto;
    };
    // Index of the cell format in the workbook's styles; 0 is the default.
    std::uint32_t estilo = 0;
    TipoValor tipo = TipoValor::Vazia;

    Celula() : numero(0.0) {}
};

// Sheet limits of the .xlsx format.
inline constexpr int MaxLinhasPlanilha = 1048576;
inline constexpr int MaxColunasPlanilha = 16384;
// Characters (not bytes) a text cell and a formula may hold in the format; a file with more is refused rather than
// multiplied through every copy a study makes of its texts.
inline constexpr std::size_t MaxCaracteresCelula = 32767;
inline constexpr std::size_t MaxCaracteresFormula = 8192;

// Row-major key: sorting keys sorts cells by row, then column. Never 0 for a valid cell (rows start at 1).
inline constexpr std::uint64_t ChaveCelula(std::uint32_t linha, std::uint32_t coluna)
{
    return (std::uint64_t{linha} << 16) | coluna;
}
inline constexpr std::uint32_t LinhaDaChave(std::uint64_t chave) { return static_cast<std::uint32_t>(chave >> 16); }
inline constexpr std::uint32_t ColunaDaChave(std::uint64_t chave) { return static_cast<std::uint32_t>(chave & 0xFFFF); }

// A worksheet's formulas by cell key, as the file stores them. The positions are the file's to choose, and under the
// standard hash, which is the key itself, a file could put every formula in one bucket: hence the keyed hash. What
// is written is never in the map's order, so the hash's key cannot change a file.
using FormulasPorCelula = std::unordered_map<std::uint64_t, std::string, HashChaveado>;
