#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of one cell of a formula sheet, or of one step of a formula's evaluation.
enum class TipoValorFormula : std::uint8_t {
    Vazio,
    Numero,
    Texto,
    Logico,
    Erro,
};

enum class ErroFormula : std::uint8_t {
    Nenhum,
    Div0,  // #DIV/0!
    Valor, // #VALUE!
    Ref,   // #REF!: a deleted reference, and a cycle
    Nome,  // #NAME?: an unknown name or function, and a formula that does not parse
    ND,    // #N/A
    Num,   // #NUM!
};

struct ValorFormula {
    TipoValorFormula tipo = TipoValorFormula::Vazio;
    ErroFormula erro = ErroFormula::Nenhum;
    bool logico = false;
    double numero = 0.0;
    std::string texto;

    static ValorFormula Numero(double n);
    static ValorFormula Texto(std::string t);
    static ValorFormula Logico(bool b);
    static ValorFormula Erro(ErroFormula e);

    bool EhVazio() const { return tipo == TipoValorFormula::Vazio; }
    bool EhNumero() const { return tipo == TipoValorFormula::Numero; }
    bool EhTexto() const { return tipo == TipoValorFormula::Texto; }
    bool EhLogico() const { return tipo == TipoValorFormula::Logico; }
    bool EhErro() const { return tipo == TipoValorFormula::Erro; }

    bool operator==(const ValorFormula&) const = default;
};

// "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#N/A", "#NUM!"; empty for Nenhum.
std::string_view TextoErro(ErroFormula erro);
// The inverse of TextoErro, case-insensitive; Nenhum when the text is no error literal.
ErroFormula ErroDoTexto(std::string_view texto);

// A number as a spreadsheet turns it into text: at most 15 significant digits, "." as the decimal point, no
// trailing zeros, plain from 1E-10 up to below 1E+15 ("0.00001", "123456789012345"), with an exponent outside
// ("1E+20", "1.5E-11"). Never depends on the C locale.
std::string NumeroParaTexto(double numero);
// A whole text read as a number with "." as the decimal point ("1.5", " -2e3 ", ".5", "50%"); nothing when any
// other character is left over. Never depends on the C locale.
std::optional<double> TextoParaNumero(std::string_view texto);

// What a cell shows: numbers as NumeroParaTexto, booleans "TRUE"/"FALSE", errors their literal, empty "".
std::string TextoDoValor(const ValorFormula& valor);
