/*
 * Reads and writes A1 addresses. LerReferenciaCelula parses one cell with optional "$" marks, and
 * LerReferenciaIntervalo builds on it to read ranges and order their corners. The writers turn
 * references back into text through NumeroParaColuna.
 */
#include "plataforma/formulas/ReferenciaA1.h"

#include "plataforma/texto/Colunas.h"

#include <algorithm>

std::optional<ReferenciaCelula> LerReferenciaCelula(std::string_view texto)
{
    ReferenciaCelula r;
    std::size_t i = 0;
    auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    if (i < texto.size() && texto[i] == '$') {
        r.colunaAbsoluta = true;
        ++i;
    }
    const std::size_t inicioLetras = i;
    while (i < texto.size() && letra(texto[i])) ++i;
    const std::size_t nLetras = i - inicioLetras;
    // More than three letters is refused before any column is computed, so "ABCD1" gives nothing.
    if (nLetras == 0 || nLetras > 3) return {};
    r.coluna = ColunaParaNumero(texto.substr(inicioLetras, nLetras));
    if (i < texto.size() && texto[i] == '$') {
        r.linhaAbsoluta = true;
        ++i;
    }
    const std::size_t inicioDigitos = i;
    long long linha = 0;
    while (i < texto.size() && digito(texto[i]) && linha <= MaxLinhasFormulas) linha = linha * 10 + (texto[i++] - '0');
    // Refuses a text with no row digits, with anything after the digits, or with a leading zero
    // such as "A01".
    if (i == inicioDigitos || i != texto.size() || texto[inicioDigitos] == '0') return {};
    if (linha < 1 || linha > MaxLinhasFormulas || r.coluna < 1 || r.coluna > MaxColunasFormulas) return {};
    r.linha = static_cast<int>(linha);
    return r;
}

std::optional<ReferenciaIntervalo> LerReferenciaIntervalo(std::string_view texto)
{
    const auto doisPontos = texto.find(':');
    if (doisPontos == std::string_view::npos) {
        auto c = LerReferenciaCelula(texto);
        if (!c) return {};
        return ReferenciaIntervalo{*c, *c};
    }
    auto a = LerReferenciaCelula(texto.substr(0, doisPontos));
    auto b = LerReferenciaCelula(texto.substr(doisPontos + 1));
    if (!a || !b) return {};
    ReferenciaIntervalo r{*a, *b};
    // Each corner keeps its own "$" marks with the row or column it ends up holding.
    if (r.inicio.linha > r.fim.linha) {
        std::swap(r.inicio.linha, r.fim.linha);
        std::swap(r.inicio.linhaAbsoluta, r.fim.linhaAbsoluta);
    }
    if (r.inicio.coluna > r.fim.coluna) {
        std::swap(r.inicio.coluna, r.fim.coluna);
        std::swap(r.inicio.colunaAbsoluta, r.fim.colunaAbsoluta);
    }
    return r;
}

std::string TextoReferencia(const ReferenciaCelula& referencia)
{
    std::string t;
    if (referencia.colunaAbsoluta) t += '$';
    t += NumeroParaColuna(referencia.coluna);
    if (referencia.linhaAbsoluta) t += '$';
    t += std::to_string(referencia.linha);
    return t;
}

std::string TextoIntervalo(const ReferenciaIntervalo& intervalo)
{
    if (intervalo.inicio == intervalo.fim) return TextoReferencia(intervalo.inicio);
    return TextoReferencia(intervalo.inicio) + ":" + TextoReferencia(intervalo.fim);
}

std::string EnderecoCelula(int linha, int coluna) { return NumeroParaColuna(coluna) + std::to_string(linha); }
