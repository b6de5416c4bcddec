/*
 * Implements the spreadsheet text functions and exposes them through FuncoesTexto as a table that
 * gives each function's name, argument counts, hints, help line and implementation. Each function
 * reads its arguments through ArgumentosFuncao and returns the first argument error it meets, in
 * the order it checks them. Most functions convert UTF-8 to a wide string so that positions and
 * lengths count characters, then return through Texto, which refuses anything over
 * MaxCaracteresTexto. Concatenate, Substitute and Trim work on the UTF-8 bytes directly. Counts
 * and positions go through LerInteiro, which truncates them and enforces a minimum for each
 * argument.
 */
#include "plataforma/formulas/FuncoesComuns.h"
#include "plataforma/formulas/TextoUtf8.h"

#include <cmath>

namespace {

// Converts a wide result back to UTF-8. Because a wide string holds one wchar_t per character, its
// size is the character count, so the cell limit is checked before any conversion.
ValorFormula Texto(std::wstring_view t)
{
    if (t.size() > MaxCaracteresTexto) return Erro(ErroFormula::Valor);
    return ValorFormula::Texto(LargoParaUtf8(t));
}

// A count or position argument: truncated, refused below the minimum.
struct Inteiro {
    long long valor = 0;
    ErroFormula erro = ErroFormula::Nenhum;
};
// Passes padrao to ArgumentosFuncao::Numero as the default and truncates toward zero, so 2.9 gives
// 2 and -0.5 gives 0. It refuses a truncated value below minimo and caps the result at 1e9, which
// keeps the later size_t casts small.
Inteiro LerInteiro(const ArgumentosFuncao& a, std::size_t i, double padrao, double minimo)
{
    const NumeroOuErro n = a.Numero(i, padrao);
    if (Falhou(n.erro)) return {0, n.erro};
    const double t = std::trunc(n.numero);
    if (t < minimo) return {0, ErroFormula::Valor};
    return {static_cast<long long>(std::min(t, 1e9))};
}

ValorFormula Concatenate(const ArgumentosFuncao& a)
{
    std::string r;
    for (std::size_t i = 0; i < a.Quantidade(); ++i) {
        const TextoOuErro t = a.Texto(i);
        if (Falhou(t.erro)) return Erro(t.erro);
        r += t.texto;
        // UTF-8 never has fewer bytes than characters, so the cheap byte test skips the character
        // count whenever the result is 32767 bytes or less.
        if (r.size() > MaxCaracteresTexto && ContarCaracteres(r) > MaxCaracteresTexto) return Erro(ErroFormula::Valor);
    }
    return ValorFormula::Texto(std::move(r));
}

ValorFormula Exact(const ArgumentosFuncao& a)
{
    const TextoOuErro x = a.Texto(0), y = a.Texto(1);
    if (Falhou(x.erro)) return Erro(x.erro);
    if (Falhou(y.erro)) return Erro(y.erro);
    return ValorFormula::Logico(x.texto == y.texto);
}

ValorFormula Procurar(const ArgumentosFuncao& a, bool semCaixa)
{
    const TextoOuErro procurado = a.Texto(0), dentro = a.Texto(1);
    if (Falhou(procurado.erro)) return Erro(procurado.erro);
    if (Falhou(dentro.erro)) return Erro(dentro.erro);
    // start_num defaults to 1 and must be at least 1.
    const Inteiro inicio = LerInteiro(a, 2, 1, 1);
    if (Falhou(inicio.erro)) return Erro(inicio.erro);
    std::wstring p = Utf8ParaLargo(procurado.texto), t = Utf8ParaLargo(dentro.texto);
    // A start one past the end is allowed, so an empty find_text can match there: FIND("", "abc",
    // 4) gives 4.
    if (static_cast<std::size_t>(inicio.valor) > t.size() + 1) return Erro(ErroFormula::Valor);
    const std::size_t de = static_cast<std::size_t>(inicio.valor) - 1;
    if (!semCaixa) {
        const auto pos = t.find(p, de);
        if (pos == std::wstring::npos) return Erro(ErroFormula::Valor);
        return ValorFormula::Numero(static_cast<double>(pos + 1));
    }
    // SEARCH takes wildcards: the first position where the pattern matches a prefix of the rest.
    const std::wstring padrao = p + L"*";
    for (std::size_t pos = de; pos <= t.size(); ++pos)
        if (CorrespondeCuringa(padrao, std::wstring_view(t).substr(pos)))
            return ValorFormula::Numero(static_cast<double>(pos + 1));
    return Erro(ErroFormula::Valor);
}
ValorFormula Find(const ArgumentosFuncao& a) { return Procurar(a, false); }
ValorFormula Search(const ArgumentosFuncao& a) { return Procurar(a, true); }

ValorFormula Parte(const ArgumentosFuncao& a, bool esquerda)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    const Inteiro n = LerInteiro(a, 1, 1, 0);
    if (Falhou(n.erro)) return Erro(n.erro);
    const std::wstring s = Utf8ParaLargo(t.texto);
    // A count past the length takes the whole text and 0 gives an empty text. LEFT("ação", 2)
    // gives "aç", two characters rather than two bytes.
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n.valor), s.size());
    return Texto(esquerda ? s.substr(0, k) : s.substr(s.size() - k));
}
ValorFormula Left(const ArgumentosFuncao& a) { return Parte(a, true); }
ValorFormula Right(const ArgumentosFuncao& a) { return Parte(a, false); }

ValorFormula Mid(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    const Inteiro inicio = LerInteiro(a, 1, 1, 1), n = LerInteiro(a, 2, 0, 0);
    if (Falhou(inicio.erro)) return Erro(inicio.erro);
    if (Falhou(n.erro)) return Erro(n.erro);
    const std::wstring s = Utf8ParaLargo(t.texto);
    // A start past the end gives an empty text, not an error. substr clamps an overlong count, so
    // MID("abc", 2, 10) gives "bc".
    if (static_cast<std::size_t>(inicio.valor) > s.size()) return ValorFormula::Texto("");
    return Texto(s.substr(static_cast<std::size_t>(inicio.valor) - 1, static_cast<std::size_t>(n.valor)));
}

ValorFormula Len(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    // LEN("ção") is 3, although the text is 5 bytes in UTF-8.
    return ValorFormula::Numero(static_cast<double>(Utf8ParaLargo(t.texto).size()));
}

ValorFormula Lower(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    return Texto(MinusculasLargo(Utf8ParaLargo(t.texto)));
}

ValorFormula Upper(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    return Texto(MaiusculasLargo(Utf8ParaLargo(t.texto)));
}

ValorFormula Proper(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    std::wstring s = Utf8ParaLargo(t.texto);
    bool inicioPalavra = true;
    for (wchar_t& c : s) {
        // A character counts as a letter only when case mapping changes it. Digits, apostrophes
        // and unmapped characters therefore start a new word: "joão o'neil 2x" becomes "João
        // O'Neil 2X".
        const bool letra = MaiusculaCaractere(c) != c || MinusculaCaractere(c) != c;
        c = !letra ? c : inicioPalavra ? MaiusculaCaractere(c) : MinusculaCaractere(c);
        inicioPalavra = !letra;
    }
    return Texto(s);
}

ValorFormula Replace(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0), novo = a.Texto(3);
    if (Falhou(t.erro)) return Erro(t.erro);
    const Inteiro inicio = LerInteiro(a, 1, 1, 1), n = LerInteiro(a, 2, 0, 0);
    if (Falhou(inicio.erro)) return Erro(inicio.erro);
    if (Falhou(n.erro)) return Erro(n.erro);
    if (Falhou(novo.erro)) return Erro(novo.erro);
    std::wstring s = Utf8ParaLargo(t.texto);
    // The start is clamped so that a start past the end appends: REPLACE("abc", 10, 2, "z") gives
    // "abcz". std::wstring::replace also clamps the count to the characters that remain.
    const std::size_t de = std::min<std::size_t>(static_cast<std::size_t>(inicio.valor) - 1, s.size());
    s.replace(de, static_cast<std::size_t>(n.valor), Utf8ParaLargo(novo.texto));
    return Texto(s);
}

ValorFormula Rept(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    const Inteiro n = LerInteiro(a, 1, 0, 0);
    if (Falhou(n.erro)) return Erro(n.erro);
    const std::wstring s = Utf8ParaLargo(t.texto);
    // The check divides before anything is built, so count times length cannot overflow: "ab"
    // repeated 20000 times is refused because 20000 > 32767/2 = 16383. An empty text gives an
    // empty result for any count.
    if (!s.empty() && static_cast<std::size_t>(n.valor) > MaxCaracteresTexto / s.size())
        return Erro(ErroFormula::Valor);
    std::wstring r;
    for (long long i = 0; i < n.valor && !s.empty(); ++i) r += s;
    return Texto(r);
}

ValorFormula Substitute(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0), antigo = a.Texto(1), novo = a.Texto(2);
    for (const TextoOuErro* x : {&t, &antigo, &novo})
        if (Falhou(x->erro)) return Erro(x->erro);
    // When instance_num is omitted, the minimum and the default are both 0, and 0 means every
    // occurrence. When it is given, it must be at least 1.
    const Inteiro ocorrencia = LerInteiro(a, 3, 0, a.Omitido(3) ? 0 : 1);
    if (Falhou(ocorrencia.erro)) return Erro(ocorrencia.erro);
    // An empty old_text would match at every position, so the text is returned unchanged.
    if (antigo.texto.empty()) return ValorFormula::Texto(t.texto);
    std::string r;
    std::size_t pos = 0;
    long long contador = 0;
    for (;;) {
        // The search resumes after the whole match, so occurrences never overlap: "aaa" searched
        // for "aa" yields one match.
        const std::size_t achado = t.texto.find(antigo.texto, pos);
        if (achado == std::string::npos) break;
        ++contador;
        r.append(t.texto, pos, achado - pos);
        // Every occurrence advances the counter, but only the chosen one is replaced, or every one
        // when the value is 0. The other occurrences are copied back as they were.
        r += ocorrencia.valor == 0 || contador == ocorrencia.valor ? novo.texto : antigo.texto;
        pos = achado + antigo.texto.size();
        if (r.size() > MaxCaracteresTexto && ContarCaracteres(r) > MaxCaracteresTexto) return Erro(ErroFormula::Valor);
    }
    r.append(t.texto, pos);
    return ValorFormula::Texto(std::move(r));
}

ValorFormula T(const ArgumentosFuncao& a)
{
    // Errors and texts pass through unchanged; every other kind of value gives an empty text.
    const ValorFormula v = a.Valor(0);
    if (v.EhErro() || v.EhTexto()) return v;
    return ValorFormula::Texto("");
}

ValorFormula Trim(const ArgumentosFuncao& a)
{
    const TextoOuErro t = a.Texto(0);
    if (Falhou(t.erro)) return Erro(t.erro);
    std::string r;
    for (char c : t.texto) {
        // Only the ASCII space is squeezed: a space is dropped when it would lead the result or
        // follow another space. This removes leading spaces and collapses runs, and the single
        // trailing space that can remain is popped below. Tabs stay.
        if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
        r += c;
    }
    if (!r.empty() && r.back() == ' ') r.pop_back();
    return ValorFormula::Texto(std::move(r));
}

ValorFormula Value(const ArgumentosFuncao& a)
{
    const ValorFormula v = a.Valor(0);
    // An empty value counts as 0. Text that TextoParaNumero cannot read, and any other kind of
    // value, gives #VALUE!.
    if (v.EhErro() || v.EhNumero()) return v;
    if (v.EhVazio()) return ValorFormula::Numero(0.0);
    if (v.EhTexto())
        if (auto n = TextoParaNumero(v.texto)) return ValorFormula::Numero(*n);
    return Erro(ErroFormula::Valor);
}

constexpr auto X = CategoriaFuncao::Texto;
// Each entry gives the name, the category, the least and greatest argument counts, the argument
// hints, a help line and the implementation.
const FuncaoFormula kFuncoes[] = {
    {"CONCATENATE", X, 1, -1, "text%d", "Joins several text items into one text item.", Concatenate},
    {"EXACT", X, 2, 2, "text1|text2", "Checks whether two texts are exactly the same, case included.", Exact},
    {"FIND", X, 2, 3, "find_text|within_text|start_num",
     "Returns the position of one text within another (case-sensitive).", Find},
    {"LEFT", X, 1, 2, "text|num_chars", "Returns the first characters of a text.", Left},
    {"LEN", X, 1, 1, "text", "Returns the number of characters in a text.", Len},
    {"LOWER", X, 1, 1, "text", "Converts a text to lowercase.", Lower},
    {"MID", X, 3, 3, "text|start_num|num_chars", "Returns characters from the middle of a text.", Mid},
    {"PROPER", X, 1, 1, "text", "Capitalizes the first letter of each word of a text.", Proper},
    {"REPLACE", X, 4, 4, "old_text|start_num|num_chars|new_text", "Replaces part of a text with another text.",
     Replace},
    {"REPT", X, 2, 2, "text|number_times", "Repeats a text a given number of times.", Rept},
    {"RIGHT", X, 1, 2, "text|num_chars", "Returns the last characters of a text.", Right},
    {"SEARCH", X, 2, 3, "find_text|within_text|start_num",
     "Returns the position of one text within another (not case-sensitive, wildcards allowed).", Search},
    {"SUBSTITUTE", X, 3, 4, "text|old_text|new_text|instance_num", "Substitutes new text for old text in a text.",
     Substitute},
    {"T", X, 1, 1, "value", "Returns the text a value refers to, or an empty text.", T},
    {"TRIM", X, 1, 1, "text", "Removes extra spaces from a text.", Trim},
    {"UPPER", X, 1, 1, "text", "Converts a text to uppercase.", Upper},
    {"VALUE", X, 1, 1, "text", "Converts a text that represents a number to a number.", Value},
};

} // namespace

std::span<const FuncaoFormula> FuncoesTexto() { return kFuncoes; }
