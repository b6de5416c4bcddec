#include "plataforma/formulas/AjusteReferencias.h"

#include "plataforma/formulas/LexicoFormula.h"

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

std::string AjustarFormulaLinhas(std::string_view formula, int linha, int quantidade, bool inserir)
{
    if (quantidade <= 0) return std::string(formula);
    const int ultimaExcluida = linha + quantidade - 1;
    return Reescrever(formula, [&](const TokenFormula& t) -> std::optional<std::string> {
        ReferenciaIntervalo r = t.intervalo;
        if (inserir) {
            if (r.inicio.linha >= linha) r.inicio.linha += quantidade;
            if (r.fim.linha >= linha) r.fim.linha += quantidade;
            if (r.fim.linha > MaxLinhasFormulas) return std::string("#REF!");
        } else {
            auto novoInicio = [&](int l) { return l < linha ? l : l > ultimaExcluida ? l - quantidade : linha; };
            auto novoFim = [&](int l) { return l < linha ? l : l > ultimaExcluida ? l - quantidade : linha - 1; };
            r.inicio.linha = novoInicio(r.inicio.linha);
            r.fim.linha = novoFim(r.fim.linha);
            if (r.inicio.linha > r.fim.linha) return std::string("#REF!");
        }
        if (r == t.intervalo) return {};
        return t.tipo == TipoToken::Referencia ? TextoReferencia(r.inicio)
                                               : TextoReferencia(r.inicio) + ":" + TextoReferencia(r.fim);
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
            fora = fora || c->linha < 1 || c->linha > MaxLinhasFormulas || c->coluna < 1 ||
                   c->coluna > MaxColunasFormulas;
        }
        if (fora) return std::string("#REF!");
        if (r == t.intervalo) return {};
        return t.tipo == TipoToken::Referencia ? TextoReferencia(r.inicio)
                                               : TextoReferencia(r.inicio) + ":" + TextoReferencia(r.fim);
    });
}
