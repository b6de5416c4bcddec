#include "plataforma/formulas/AjusteReferencias.h"

#include "plataforma/formulas/LexicoFormula.h"

#include <algorithm>
#include <optional>

namespace {

// Calls `ajustar` with each reference or range token of a formula and splices its answer (a new text for the
// token, or nothing to keep it) into the formula's text.
template <class Ajuste>
std::string Reescrever(std::string_view formula, Ajuste&& ajustar)
{
    if (formula.empty() || formula.front() != '=') return std::string(formula);
    const std::string_view corpo = formula.substr(1);
    const auto tokens = TokenizarFormula(corpo);
    if (!tokens) return std::string(formula);
    std::string r = "=";
    std::size_t copiado = 0;
    for (const TokenFormula& t : *tokens) {
        if (t.tipo != TipoToken::Referencia && t.tipo != TipoToken::Intervalo) continue;
        std::optional<std::string> novo = ajustar(t);
        if (!novo) continue;
        r.append(corpo.substr(copiado, t.inicio - copiado));
        r += *novo;
        copiado = t.inicio + t.tamanho;
    }
    r.append(corpo.substr(copiado));
    return r;
}

} // namespace

// Deleted rows as a count of those before or up to a row.
template <class Contar>
std::string Excluir(std::string_view formula, Contar&& excluidasAte)
{
    return Reescrever(formula, [&](const TokenFormula& t) -> std::optional<std::string> {
        ReferenciaIntervalo r = t.intervalo;
        // A range keeps its surviving rows: its first row moves up by the deleted rows above it, its last row by
        // the deleted rows above it and itself. With none left the first passes the last.
        r.inicio.linha -= excluidasAte(r.inicio.linha - 1);
        r.fim.linha -= excluidasAte(r.fim.linha);
        if (r.inicio.linha > r.fim.linha) return std::string("#REF!");
        if (r == t.intervalo) return {};
        return t.tipo == TipoToken::Referencia ? TextoReferencia(r.inicio)
                                               : TextoReferencia(r.inicio) + ":" + TextoReferencia(r.fim);
    });
}

std::string AjustarFormulaLinhas(std::string_view formula, int linha, int quantidade, bool inserir)
{
    if (quantidade <= 0) return std::string(formula);
    if (!inserir) {
        const int ultimaExcluida = linha + quantidade - 1;
        return Excluir(formula, [&](int ate) { return std::clamp(ate, linha - 1, ultimaExcluida) - (linha - 1); });
    }
    return Reescrever(formula, [&](const TokenFormula& t) -> std::optional<std::string> {
        ReferenciaIntervalo r = t.intervalo;
        if (r.inicio.linha >= linha) r.inicio.linha += quantidade;
        if (r.fim.linha >= linha) r.fim.linha += quantidade;
        if (r.fim.linha > MaxLinhasFormulas) return std::string("#REF!");
        if (r == t.intervalo) return {};
        return t.tipo == TipoToken::Referencia ? TextoReferencia(r.inicio)
                                               : TextoReferencia(r.inicio) + ":" + TextoReferencia(r.fim);
    });
}

std::string AjustarFormulaExclusao(std::string_view formula, const std::vector<int>& excluidas)
{
    if (excluidas.empty()) return std::string(formula);
    return Excluir(formula, [&](int ate) {
        return static_cast<int>(std::upper_bound(excluidas.begin(), excluidas.end(), ate) - excluidas.begin());
    });
}

std::string DeslocarFormula(std::string_view formula, int deltaLinhas, int deltaColunas)
{
    return Reescrever(formula, [&](const TokenFormula& t) -> std::optional<std::string> {
        ReferenciaIntervalo r = t.intervalo;
        bool fora = false;
        for (ReferenciaCelula* c : {&r.inicio, &r.fim}) {
            if (!c->linhaAbsoluta) c->linha += deltaLinhas;
            if (!c->colunaAbsoluta) c->coluna += deltaColunas;
            fora =
                fora || c->linha < 1 || c->linha > MaxLinhasFormulas || c->coluna < 1 || c->coluna > MaxColunasFormulas;
        }
        if (fora) return std::string("#REF!");
        if (r == t.intervalo) return {};
        return t.tipo == TipoToken::Referencia ? TextoReferencia(r.inicio)
                                               : TextoReferencia(r.inicio) + ":" + TextoReferencia(r.fim);
    });
}
