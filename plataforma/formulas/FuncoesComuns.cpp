/*
 * Helpers the function tables share: gathering the numbers of arguments the way SUM reads them,
 * matching text against a wildcard pattern, and walking a SUMIF-style pair of ranges place by
 * place. Each stops at the first error it meets and returns it, and none of them recurses, so the
 * length of a pattern or the size of a range does not deepen the call stack.
 */
#include "plataforma/formulas/FuncoesComuns.h"

#include "plataforma/formulas/AvaliadorFormula.h"
#include "plataforma/formulas/TextoUtf8.h"

#include <algorithm>
#include <cstdint>

ErroFormula ColetarNumeros(const ArgumentosFuncao& a, std::size_t primeiro, std::vector<double>& numeros)
{
    ErroFormula erro = ErroFormula::Nenhum;
    // The loop ends as soon as a callback records an error, so later arguments are never read and
    // the first error is the one returned.
    for (std::size_t i = primeiro; i < a.Quantidade() && !Falhou(erro); ++i) {
        if (a.Omitido(i)) continue;
        // Returning false from the callback ends the walk of this argument, and the outer
        // condition then ends the loop. A value given directly but empty adds nothing.
        a.ParaCada(i, [&](const ValorFormula& v, bool doIntervalo) {
            if (v.EhErro()) {
                erro = v.erro;
                return false;
            }
            if (v.EhNumero()) {
                numeros.push_back(v.numero);
            } else if (!doIntervalo && !v.EhVazio()) {
                const NumeroOuErro n = ParaNumero(v);
                if (Falhou(n.erro)) {
                    erro = n.erro;
                    return false;
                }
                numeros.push_back(n.numero);
            }
            return true;
        });
    }
    return erro;
}

bool CorrespondeCuringa(std::wstring_view padrao, std::wstring_view texto)
{
    // Iterative matching with one backtrack point for the last "*": linear in practice, never recursive.
    std::size_t p = 0, t = 0, estrela = std::wstring_view::npos, retorno = 0;
    // Example: "a*c" against "abbc": "a" matches, "*" records estrela 1 and retorno 1, "c" fails
    // on each "b" and the star absorbs it, until "c" meets "c" and both ends are reached together.
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == L'*') {
            estrela = p++;
            retorno = t;
            continue;
        }
        if (p < padrao.size()) {
            wchar_t esperado = padrao[p];
            std::size_t largura = 1;
            // A "~" at the very end of the pattern has nothing to escape and matches a literal
            // "~". An escaped "?" or "*" compares as a plain character.
            if (esperado == L'~' && p + 1 < padrao.size()) {
                esperado = padrao[p + 1];
                largura = 2;
            } else if (esperado == L'?') {
                ++p;
                ++t;
                continue;
            }
            if (MinusculaCaractere(esperado) == MinusculaCaractere(texto[t])) {
                p += largura;
                ++t;
                continue;
            }
        }
        // On a mismatch, the last "*" swallows one more character of the text and matching resumes
        // just after it. Without a "*" seen, nothing else could match.
        if (estrela == std::wstring_view::npos) return false;
        p = estrela + 1;
        t = ++retorno;
    }
    while (p < padrao.size() && padrao[p] == L'*') ++p;
    return p == padrao.size();
}

ErroFormula ParaCadaCorrespondente(const ArgumentosFuncao& a, std::size_t criterios, const CriterioFormula& criterio,
                                   std::size_t somados, const std::function<void(const ValorFormula&)>& usar)
{
    const Operando& c = a[criterios];
    const Operando& s = a[somados];
    std::vector<std::uint64_t> lugares;
    auto guardar = [&](int linha, int coluna) {
        // Each place is packed with its row offset in the high 32 bits and its column offset in
        // the low ones, so sorting orders places row by row, then column by column. Offsets count
        // from each range's top-left cell and are never negative.
        lugares.push_back((static_cast<std::uint64_t>(linha) << 32) | static_cast<std::uint32_t>(coluna));
        return true;
    };
    a.Contexto().ParaCadaValor(c.linha1, c.coluna1, c.linha2, c.coluna2, [&](int l, int col, const ValorFormula&) {
        return guardar(l - c.linha1, col - c.coluna1);
    });
    // An empty criteria cell can meet the criterion ("" or "<>x"): then the values beside empty cells count too.
    if (criterio.Atende(ValorFormula{}))
        a.Contexto().ParaCadaValor(
            s.linha1, s.coluna1, s.linha1 + c.Linhas() - 1, s.coluna1 + c.Colunas() - 1,
            [&](int l, int col, const ValorFormula&) { return guardar(l - s.linha1, col - s.coluna1); });
    // Sorting and dropping repeats visits a place that both ranges hold only once. It also fixes
    // the order, so the error returned is the first one in row order.
    std::sort(lugares.begin(), lugares.end());
    lugares.erase(std::unique(lugares.begin(), lugares.end()), lugares.end());
    for (std::uint64_t k : lugares) {
        const int l = static_cast<int>(k >> 32), col = static_cast<int>(k & 0xFFFFFFFFu);
        // An error in a summed cell stops the walk only when its criteria cell matches. Values
        // beside cells that do not match are never looked at.
        if (!criterio.Atende(a.Celula(criterios, l, col))) continue;
        const ValorFormula v = a.Celula(somados, l, col);
        if (v.EhErro()) return v.erro;
        usar(v);
    }
    return ErroFormula::Nenhum;
}
