#pragma once

#include "plataforma/formulas/ReferenciaA1.h"
#include "plataforma/formulas/ValorFormula.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TipoToken : std::uint8_t {
    Numero,
    Texto,
    Logico,
    Erro,
    Referencia, // B3, $B$3
    Intervalo,  // A1:C4, written without spaces around the colon
    Funcao,     // a name followed by "("; the "(" is the next token
    Nome,       // any other name: it has no value (#NAME?)
    Operador,
    AbreParenteses,
    FechaParenteses,
    Separador, // "," or ";"
};

enum class OperadorFormula : std::uint8_t {
    Soma,
    Subtracao,
    Multiplicacao,
    Divisao,
    Potencia,
    Concatenacao,
    Igual,
    Diferente,
    Menor,
    Maior,
    MenorIgual,
    MaiorIgual,
    Percentual,
};

struct TokenFormula {
    TipoToken tipo = TipoToken::Numero;
    std::size_t inicio = 0; // in the text given to the tokenizer
    std::size_t tamanho = 0;
    double numero = 0.0;
    bool logico = false;
    ErroFormula erro = ErroFormula::Nenhum;
    OperadorFormula operador = OperadorFormula::Soma;
    std::string texto;             // a string literal's text, a name in upper case
    ReferenciaIntervalo intervalo; // a reference is a range whose corners are the same cell
};

// A formula's text holds at most this many characters (after its "="), as the workbook format allows. A text
// between quotes inside it is then always shorter than a cell's limit (MaxCaracteresTexto).
inline constexpr std::size_t MaxCaracteresFormula = 8192;

// The tokens of a formula's text after its "="; nothing when the text holds an unterminated string or a character
// that begins no token, or when it passes the limit above, which is checked before any token is made. motivo,
// when given, receives why a text past the limits was refused (in Portuguese) and is left alone otherwise.
std::optional<std::vector<TokenFormula>> TokenizarFormula(std::string_view texto, std::string* motivo = nullptr);
