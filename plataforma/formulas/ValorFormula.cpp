/*
 * Builds and converts the values a formula produces. The four factory functions set the type tag
 * together with the one field that matches it, and the free functions turn error codes and numbers
 * to and from the text a cell shows. kErros is the one table that both error conversions walk, so
 * a new error needs only a new row there. Number text goes through std::to_chars and
 * std::from_chars, whose output does not follow the C locale.
 */
#include "plataforma/formulas/ValorFormula.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

ValorFormula ValorFormula::Numero(double n)
{
    ValorFormula v;
    // A result that is not a finite number is an error, never a number a cell would show as "inf".
    if (!std::isfinite(n)) return Erro(ErroFormula::Num);
    v.tipo = TipoValorFormula::Numero;
    // Negative zero becomes positive zero, so no later step sees a signed zero.
    v.numero = n == 0.0 ? 0.0 : n;
    return v;
}

ValorFormula ValorFormula::Texto(std::string t)
{
    ValorFormula v;
    v.tipo = TipoValorFormula::Texto;
    v.texto = std::move(t);
    return v;
}

ValorFormula ValorFormula::Logico(bool b)
{
    ValorFormula v;
    v.tipo = TipoValorFormula::Logico;
    v.logico = b;
    return v;
}

ValorFormula ValorFormula::Erro(ErroFormula e)
{
    ValorFormula v;
    v.tipo = TipoValorFormula::Erro;
    v.erro = e;
    return v;
}

namespace {

// Every literal is uppercase. ErroDoTexto relies on this, because it uppercases only the text it
// is given.
constexpr std::array<std::pair<ErroFormula, std::string_view>, 6> kErros{{
    {ErroFormula::Div0, "#DIV/0!"},
    {ErroFormula::Valor, "#VALUE!"},
    {ErroFormula::Ref, "#REF!"},
    {ErroFormula::Nome, "#NAME?"},
    {ErroFormula::ND, "#N/A"},
    {ErroFormula::Num, "#NUM!"},
}};

char Maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::string_view TextoErro(ErroFormula erro)
{
    for (const auto& [e, t] : kErros)
        if (e == erro) return t;
    // Reached for Nenhum and for any code without a row, and gives an empty view.
    return {};
}

ErroFormula ErroDoTexto(std::string_view texto)
{
    for (const auto& [e, t] : kErros) {
        if (t.size() != texto.size()) continue;
        bool igual = true;
        // Only ASCII a-z are raised, so "#n/a" becomes "#N/A" and matches ND. Every other
        // character must match exactly.
        for (std::size_t i = 0; i < t.size() && igual; ++i) igual = Maiuscula(texto[i]) == t[i];
        if (igual) return e;
    }
    return ErroFormula::Nenhum;
}

std::string NumeroParaTexto(double numero)
{
    if (numero == 0.0) return "0";
    // 15 significant digits, as "d.dddddddddddddde[+-]x".
    std::array<char, 64> buf{};
    // A precision of 14 after the point gives one leading digit plus 14 more, 15 in all. For
    // 0.00001 this writes "1.00000000000000e-05".
    auto [fim, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), numero, std::chars_format::scientific, 14);
    if (ec != std::errc()) return "#NUM!";
    const std::string_view s(buf.data(), static_cast<std::size_t>(fim - buf.data()));
    const bool negativo = s.front() == '-';
    const std::size_t e = s.find('e');
    std::string digitos;
    // Takes the mantissa without its sign or point. For "1.00000000000000e-05" the digits are
    // "100000000000000", which the next loop cuts to "1".
    for (char c : s.substr(negativo ? 1 : 0, e - (negativo ? 1 : 0)))
        if (c != '.') digitos += c;
    while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
    int expoente = 0;
    // from_chars accepts a leading "-" but not "+", so the "+" is stepped over. "-05" reads as -5.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), expoente);

    std::string r = negativo ? "-" : "";
    // An exponent outside [-10, 15) gives one digit, the rest after a point, and an exponent of at
    // least two digits: 1.5e-11 becomes "1.5E-11".
    if (expoente >= 15 || expoente < -10) {
        r += digitos.front();
        if (digitos.size() > 1) r += "." + digitos.substr(1);
        r += expoente < 0 ? "E-" : "E+";
        const int a = expoente < 0 ? -expoente : expoente;
        if (a < 10) r += '0';
        r += std::to_string(a);
    } else if (expoente >= 0) {
        // For 123.45, exponent 2 takes three integer digits of "12345", giving "123.45". For 1E+14
        // the single digit "1" is padded with 14 zeros.
        const auto inteiros = static_cast<std::size_t>(expoente) + 1;
        if (digitos.size() <= inteiros) {
            r += digitos + std::string(inteiros - digitos.size(), '0');
        } else {
            r += digitos.substr(0, inteiros) + "." + digitos.substr(inteiros);
        }
    } else {
        // For exponent -5, four zeros follow "0." before the digits, giving "0.00001".
        r += "0." + std::string(static_cast<std::size_t>(-expoente - 1), '0') + digitos;
    }
    return r;
}

std::optional<double> TextoParaNumero(std::string_view texto)
{
    auto espaco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!texto.empty() && espaco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && espaco(texto.back())) texto.remove_suffix(1);
    double fator = 1.0;
    // A trailing percent sign scales by one hundredth, so "50%" gives 0.5. Only one "%" is
    // removed, and whitespace left before it makes the read fail.
    if (!texto.empty() && texto.back() == '%') {
        fator = 0.01;
        texto.remove_suffix(1);
    }
    bool negativo = false;
    // The sign is handled here because from_chars rejects a leading "+". A second sign, as in
    // "+-5", then fails the digit check below.
    if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) {
        negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    // from_chars also reads "inf" and "nan", which no spreadsheet takes for a number.
    if (texto.empty() || !((texto.front() >= '0' && texto.front() <= '9') || texto.front() == '.')) return {};
    double n = 0.0;
    auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n, std::chars_format::general);
    // The whole remainder must be consumed, so "5 %" leaves a space and gives nothing.
    if (ec != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(n)) return {};
    return (negativo ? -n : n) * fator;
}

std::string TextoDoValor(const ValorFormula& valor)
{
    switch (valor.tipo) {
    case TipoValorFormula::Vazio: return {};
    case TipoValorFormula::Numero: return NumeroParaTexto(valor.numero);
    case TipoValorFormula::Texto: return valor.texto;
    case TipoValorFormula::Logico: return valor.logico ? "TRUE" : "FALSE";
    case TipoValorFormula::Erro: return std::string(TextoErro(valor.erro));
    }
    // Reached only for a tag outside the enumerators.
    return {};
}
