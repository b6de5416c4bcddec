/*
 * Finds the A1-style references in formula text and rewrites them through a caller's
 * Transformacao. Transformar walks the text once. It copies string literals and external-workbook
 * references untouched, reads quoted and plain sheet prefixes, and hands each reference to the
 * callback. LerReferenciaEm and LerPonta decide what counts as a reference, and Escrever spells
 * the result back. A reference the callback rejects or moves off the sheet becomes #REF!.
 * InserirLinhas, Deslocar and Ler are each one callback over Transformar.
 */
#include "plataforma/planilha/ReferenciasFormula.h"

#include "plataforma/planilha/Celula.h"
#include "plataforma/planilha/NomePlanilha.h"
#include "plataforma/planilha/TextoXlsx.h"

namespace ReferenciasFormula {
namespace {

bool Letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Digito(char c) { return c >= '0' && c <= '9'; }
// Characters that may continue a name, a number or a reference: a reference must not start or end inside one.
bool DeNome(char c)
{
    return Letra(c) || Digito(c) || c == '_' || c == '.' || c == '$' || c == '\\' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// One end of a reference spelled by the whole token: "$AB$12", "AB", "12".
bool LerPonta(std::string_view t, Ponta& p)
{
    // The whole token must be one end: an optional $, up to three letters, an optional $, then up
    // to eight digits. For example, "$AB$12" gives column 28 and row 12, both absolute, while "AB"
    // gives only a column and "12" only a row.
    p = Ponta{};
    std::size_t i = 0;
    bool absoluto = i < t.size() && t[i] == '$';
    if (absoluto) ++i;
    std::size_t inicioLetras = i;
    std::int64_t coluna = 0;
    while (i < t.size() && Letra(t[i])) {
        // Bijective base 26, with & ~0x20 turning lower case into upper: "AB" and "ab" are both
        // 1*26 + 2 = 28.
        coluna = coluna * 26 + ((t[i] & ~0x20) - 'A' + 1);
        ++i;
    }
    const std::size_t letras = i - inicioLetras;
    if (letras > 3) return false;
    if (letras > 0) {
        if (coluna > MaxColunasPlanilha) return false;
        p.temColuna = true;
        p.coluna = coluna;
        p.colunaAbsoluta = absoluto;
        absoluto = i < t.size() && t[i] == '$';
        if (absoluto) ++i;
    }
    const std::size_t inicioDigitos = i;
    std::int64_t linha = 0;
    // A ninth digit stops the loop, and the check below then rejects the token, so the row stays
    // at most eight digits before its range test.
    while (i < t.size() && Digito(t[i]) && i - inicioDigitos < 8) {
        linha = linha * 10 + (t[i] - '0');
        ++i;
    }
    if (i != t.size()) return false;
    if (i > inicioDigitos) {
        if (linha < 1 || linha > MaxLinhasPlanilha) return false;
        p.temLinha = true;
        p.linha = linha;
        p.linhaAbsoluta = absoluto;
    } else if (absoluto) {
        return false; // "A$"
    }
    return p.temLinha || p.temColuna;
}

void EscreverPonta(std::string& s, const Ponta& p)
{
    char buffer[TextoXlsx::TamanhoNumero];
    if (p.temColuna) {
        if (p.colunaAbsoluta) s.push_back('$');
        s.append(TextoXlsx::FormatarColuna(buffer, static_cast<std::uint32_t>(p.coluna)));
    }
    if (p.temLinha) {
        if (p.linhaAbsoluta) s.push_back('$');
        s.append(TextoXlsx::FormatarInteiro(buffer, static_cast<std::uint64_t>(p.linha)));
    }
}

// Quotes are needed when the name is empty or starts with a digit. They are also needed when it
// holds anything but letters, digits, _, . or non-ASCII bytes (a space or $, say), or when it
// reads as a reference end such as "A1", "AB" or "12".
bool PrecisaAspas(std::string_view nome)
{
    if (nome.empty() || Digito(nome.front())) return true;
    for (char c : nome)
        if (!(Letra(c) || Digito(c) || c == '_' || c == '.' || static_cast<unsigned char>(c) >= 0x80)) return true;
    Ponta p;
    return LerPonta(nome, p); // a sheet called "A1" must be quoted
}

// Runs after the callback has moved the ends: a part that is absent passes, and one that is
// present must lie on the sheet, so a row shifted to 0 fails.
bool Valida(const Ponta& p)
{
    return (!p.temLinha || (p.linha >= 1 && p.linha <= MaxLinhasPlanilha)) &&
           (!p.temColuna || (p.coluna >= 1 && p.coluna <= MaxColunasPlanilha));
}

// The token of name characters starting at i.
std::size_t FimToken(std::string_view f, std::size_t i)
{
    while (i < f.size() && DeNome(f[i])) ++i;
    return i;
}

// A reference (one end or a range) at i, after any sheet prefix; on success fills r and returns its end.
std::size_t LerReferenciaEm(std::string_view f, std::size_t i, Referencia& r)
{
    const std::size_t fim1 = FimToken(f, i);
    if (fim1 == i || !LerPonta(f.substr(i, fim1 - i), r.inicio)) return std::string_view::npos;
    // A token followed by '(' is a function name even when it spells a cell; a token followed by
    // '!' is a sheet prefix.
    if (fim1 < f.size() && (f[fim1] == '(' || f[fim1] == '!')) return std::string_view::npos;
    if (fim1 < f.size() && f[fim1] == ':') {
        const std::size_t fim2 = FimToken(f, fim1 + 1);
        Ponta fim;
        // Both ends must have the same shape: cell to cell, column to column ("A:C") or row to row
        // ("1:3"). Otherwise the first end is tried alone, and the colon is left for the caller to
        // copy.
        if (fim2 > fim1 + 1 && LerPonta(f.substr(fim1 + 1, fim2 - fim1 - 1), fim) &&
            fim.temLinha == r.inicio.temLinha && fim.temColuna == r.inicio.temColuna &&
            !(fim2 < f.size() && (f[fim2] == '(' || f[fim2] == '!'))) {
            r.fim = fim;
            r.intervalo = true;
            return fim2;
        }
    }
    // Alone, only a cell is a reference: "A" or "12" is a name or a number.
    if (!r.inicio.temLinha || !r.inicio.temColuna) return std::string_view::npos;
    r.fim = r.inicio;
    r.intervalo = false;
    return fim1;
}

} // namespace

std::string Escrever(const Referencia& r)
{
    std::string s;
    if (!r.planilha.empty()) {
        // citada keeps the quotes a name was read with; otherwise quotes are added only when
        // PrecisaAspas asks for them. Apostrophes inside are doubled, so "Plan's" is written as
        // 'Plan''s'.
        if (r.citada || PrecisaAspas(r.planilha)) {
            s.push_back('\'');
            for (char c : r.planilha) {
                if (c == '\'') s.push_back('\'');
                s.push_back(c);
            }
            s.push_back('\'');
        } else {
            s.append(r.planilha);
        }
        s.push_back('!');
    }
    EscreverPonta(s, r.inicio);
    if (r.intervalo) {
        s.push_back(':');
        EscreverPonta(s, r.fim);
    }
    return s;
}

std::string Transformar(std::string_view f, const Transformacao& transformacao)
{
    std::string saida;
    saida.reserve(f.size() + 8);
    bool externa = false; // after "[n]": the next reference belongs to another workbook
    std::size_t i = 0;
    auto aplicar = [&](Referencia& r, std::size_t fim) {
        if (externa) {
            saida.append(f.substr(i, fim - i));
            externa = false;
        } else if (transformacao(r) && Valida(r.inicio) && Valida(r.fim)) {
            saida.append(Escrever(r));
        } else {
            saida.append("#REF!");
        }
        i = fim;
    };
    while (i < f.size()) {
        const char c = f[i];
        // A string literal is copied whole, with "" inside it taken as an escaped quote; an
        // unterminated literal runs to the end of the text.
        if (c == '"') {
            std::size_t j = i + 1;
            while (j < f.size()) {
                if (f[j] == '"') {
                    if (j + 1 < f.size() && f[j + 1] == '"') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            j = std::min(j + 1, f.size());
            saida.append(f.substr(i, j - i));
            i = j;
            continue;
        }
        // A bracketed index such as "[1]" marks an external workbook. The index is copied, and the
        // next reference is then copied as written without reaching the callback.
        if (c == '[') {
            const std::size_t j = f.find(']', i);
            const std::size_t fim = j == std::string_view::npos ? f.size() : j + 1;
            saida.append(f.substr(i, fim - i));
            i = fim;
            externa = true;
            continue;
        }
        // A quoted sheet name is read with its apostrophes undoubled; when no '!' and no reference
        // follow it, the quoted text is copied unchanged.
        if (c == '\'') {
            std::string nome;
            std::size_t j = i + 1;
            for (; j < f.size(); ++j) {
                if (f[j] == '\'') {
                    if (j + 1 < f.size() && f[j + 1] == '\'') {
                        nome.push_back('\'');
                        ++j;
                        continue;
                    }
                    break;
                }
                nome.push_back(f[j]);
            }
            Referencia r;
            std::size_t fim = std::string_view::npos;
            if (j + 1 < f.size() && f[j + 1] == '!') fim = LerReferenciaEm(f, j + 2, r);
            if (fim != std::string_view::npos) {
                r.planilha = std::move(nome);
                r.citada = true;
                aplicar(r, fim);
            } else {
                const std::size_t ate = std::min(j + 1, f.size());
                saida.append(f.substr(i, ate - i));
                i = ate;
            }
            continue;
        }
        // A reference or sheet prefix is read only where a token starts, never from inside a
        // longer name or number.
        if (DeNome(c) && (i == 0 || !DeNome(f[i - 1]))) {
            const std::size_t fimToken = FimToken(f, i);
            Referencia r;
            std::size_t fim = std::string_view::npos;
            if (fimToken < f.size() && f[fimToken] == '!') {
                fim = LerReferenciaEm(f, fimToken + 1, r);
                if (fim != std::string_view::npos) r.planilha = std::string(f.substr(i, fimToken - i));
            } else {
                fim = LerReferenciaEm(f, i, r);
            }
            if (fim != std::string_view::npos) {
                aplicar(r, fim);
            } else {
                saida.append(f.substr(i, fimToken - i));
                i = fimToken;
                // A token followed by '!' that does not begin a reference keeps the external mark
                // for what follows the '!'. Any other unreadable token clears the mark, so it
                // cannot reach a later, unrelated reference.
                externa = externa && fimToken < f.size() && f[fimToken] == '!';
            }
            continue;
        }
        saida.push_back(c);
        ++i;
    }
    return saida;
}

std::string InserirLinhas(std::string_view formula, std::string_view propria, std::string_view alvo, std::int64_t linha,
                          std::int64_t n)
{
    return Transformar(formula, [&](Referencia& r) {
        // Unqualified references belong to propria, the formula's own sheet. Only references on
        // alvo, matched by case-folded key, move. Every row after linha, absolute or not, shifts
        // by n. For example, linha 4 and n 2 turn A5:A9 into A7:A11 and leave A4 and A:A alone.
        const std::string_view planilha = r.planilha.empty() ? propria : std::string_view(r.planilha);
        if (planilha.empty() || !NomePlanilha::Iguais(planilha, alvo)) return true;
        for (Ponta* p : {&r.inicio, &r.fim})
            if (p->temLinha && p->linha > linha) p->linha += n;
        return true;
    });
}

std::string Deslocar(std::string_view formula, std::int64_t dl, std::int64_t dc)
{
    // Relative parts move by dl rows and dc columns while $ parts stay fixed. For example, dl 1
    // and dc 1 turn "A1+$B$2" into "B2+$B$2", and dl -1 turns "A1" into "#REF!" because row 0
    // fails Valida.
    return Transformar(formula, [&](Referencia& r) {
        for (Ponta* p : {&r.inicio, &r.fim}) {
            if (p->temLinha && !p->linhaAbsoluta) p->linha += dl;
            if (p->temColuna && !p->colunaAbsoluta) p->coluna += dc;
        }
        return true;
    });
}

bool Ler(std::string_view texto, Referencia& referencia)
{
    int quantas = 0;
    // Every reference replaced by #REF!: the text was exactly one reference when nothing else is left.
    const std::string resto = Transformar(texto, [&](Referencia& r) {
        // Only the first reference is kept, but the count still rises for each later one, so
        // "A1+B1" is refused.
        if (quantas++ == 0) referencia = r;
        return false;
    });
    // "Plan!A1" leaves "#REF!" with a count of 1 and is read; "A1+1" leaves "#REF!+1" and is not.
    return quantas == 1 && resto == "#REF!";
}

} // namespace ReferenciasFormula
