/*
 * Splits a formula's text into tokens in one left-to-right pass. TokenizarFormula skips
 * whitespace, and the first character of each token picks the scanner: number, string, error
 * literal, name or operator. Each token records its byte offset and length. A name is classified
 * by what follows it, since a "(" makes it a function, and otherwise by whether
 * LerReferenciaCelula or LerReferenciaIntervalo accepts it as a cell or range. Any text it cannot
 * read yields no tokens at all rather than a partial list.
 */
#include "plataforma/formulas/LexicoFormula.h"

#include "plataforma/formulas/TextoUtf8.h"

#include <charconv>
#include <limits>

namespace {

bool Letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Digito(char c) { return c >= '0' && c <= '9'; }
bool InicioNome(char c) { return Letra(c) || c == '_' || c == '$'; }
// After the first character a name may contain digits and dots, and "$" may also begin one, which
// is how "$B$3" reaches the reference reader.
bool ParteNome(char c) { return Letra(c) || Digito(c) || c == '_' || c == '$' || c == '.'; }
bool Espaco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns the first index at or after i that cannot continue a name.
std::size_t FimNome(std::string_view texto, std::size_t i)
{
    while (i < texto.size() && ParteNome(texto[i])) ++i;
    return i;
}

} // namespace

std::optional<std::vector<TokenFormula>> TokenizarFormula(std::string_view texto, std::string* motivo)
{
    // Refused before anything is built: a formula of megabytes would otherwise cost a token, an instruction and
    // a calculation step for every few bytes of it.
    if (texto.size() > MaxCaracteresFormula && ContarCaracteres(texto) > MaxCaracteresFormula) {
        if (motivo) *motivo = "a fórmula passa de 8.192 caracteres, o máximo de uma fórmula";
        return {};
    }
    std::vector<TokenFormula> tokens;
    std::size_t i = 0;
    while (i < texto.size()) {
        const char c = texto[i];
        if (Espaco(c)) {
            ++i;
            continue;
        }
        TokenFormula t;
        t.inicio = i;
        // A number starts at a digit, or at a dot followed by a digit as in ".5". No sign is read
        // here: a leading "-" becomes its own operator token.
        if (Digito(c) || (c == '.' && i + 1 < texto.size() && Digito(texto[i + 1]))) {
            std::size_t j = i;
            while (j < texto.size() && (Digito(texto[j]) || texto[j] == '.')) ++j;
            // The exponent is taken only when digits follow its optional sign. Otherwise the "e"
            // is left to begin a name, so "2e" gives a number followed by a name.
            if (j < texto.size() && (texto[j] == 'e' || texto[j] == 'E')) {
                std::size_t k = j + 1;
                if (k < texto.size() && (texto[k] == '+' || texto[k] == '-')) ++k;
                if (k < texto.size() && Digito(texto[k])) {
                    while (k < texto.size() && Digito(texto[k])) ++k;
                    j = k;
                }
            }
            auto [fim, ec] = std::from_chars(texto.data() + i, texto.data() + j, t.numero, std::chars_format::general);
            if (fim != texto.data() + j) return {};
            // An infinity: the evaluation says #NUM!.
            if (ec == std::errc::result_out_of_range) {
                const std::string_view literal = texto.substr(i, j - i);
                // A literal with a negative exponent is taken as an underflow to 0; any other
                // out-of-range literal becomes infinity.
                const bool minusculo = literal.find("e-") != literal.npos || literal.find("E-") != literal.npos;
                t.numero = minusculo ? 0.0 : std::numeric_limits<double>::infinity();
            }
            t.tipo = TipoToken::Numero;
            i = j;
        } else if (c == '"') {
            // Copied a run at a time: a literal of thousands of characters is one allocation, not one per
            // character.
            std::size_t j = i + 1;
            for (;;) {
                const std::size_t aspas = texto.find('"', j);
                if (aspas == texto.npos) return {};
                t.texto.append(texto, j, aspas - j);
                j = aspas + 1;
                // A doubled quote inside a string stands for one quote, so "say ""hi""" holds say
                // "hi".
                if (j < texto.size() && texto[j] == '"') {
                    t.texto += '"';
                    ++j;
                    continue;
                }
                break;
            }
            t.tipo = TipoToken::Texto;
            i = j;
        } else if (c == '#') {
            // The longest error literal that starts here.
            bool achou = false;
            // Lengths 7, 6, 5 and 4 are tried in turn, so the longest literal that ErroDoTexto
            // recognises wins. A "#" that begins none of them refuses the text.
            for (std::size_t n = 7; n >= 4 && !achou; --n) {
                if (i + n > texto.size()) continue;
                const ErroFormula e = ErroDoTexto(texto.substr(i, n));
                if (e != ErroFormula::Nenhum) {
                    t.tipo = TipoToken::Erro;
                    t.erro = e;
                    i += n;
                    achou = true;
                }
            }
            if (!achou) return {};
        } else if (InicioNome(c)) {
            const std::size_t fim = FimNome(texto, i);
            const std::string_view nome = texto.substr(i, fim - i);
            std::size_t depois = fim;
            while (depois < texto.size() && Espaco(texto[depois])) ++depois;
            // Spaces are allowed between a name and its "(". The function test comes first, so
            // even a cell-like name such as "A1(" becomes a function.
            if (depois < texto.size() && texto[depois] == '(') {
                t.tipo = TipoToken::Funcao;
                t.texto = MaiusculasAscii(nome);
                i = fim;
            } else if (auto ref = LerReferenciaCelula(nome)) {
                t.tipo = TipoToken::Referencia;
                t.intervalo = {*ref, *ref};
                i = fim;
                // A range needs the colon right after the first cell and a name start right after
                // the colon. If the whole span is not a valid range, the token stays a single
                // reference, and the ":" later refuses the text as a character that begins no
                // token.
                if (i < texto.size() && texto[i] == ':' && i + 1 < texto.size() && InicioNome(texto[i + 1])) {
                    const std::size_t fim2 = FimNome(texto, i + 1);
                    if (auto intervalo = LerReferenciaIntervalo(texto.substr(t.inicio, fim2 - t.inicio))) {
                        t.tipo = TipoToken::Intervalo;
                        t.intervalo = *intervalo;
                        i = fim2;
                    }
                }
            } else {
                t.texto = MaiusculasAscii(nome);
                // The name is upper-cased first, so "true" and "False" are matched as well.
                if (t.texto == "TRUE" || t.texto == "FALSE") {
                    t.tipo = TipoToken::Logico;
                    t.logico = t.texto == "TRUE";
                } else {
                    t.tipo = TipoToken::Nome;
                }
                i = fim;
            }
        } else {
            t.tipo = TipoToken::Operador;
            // d is '\0' at the end of the text and matches no second character, so a final "<" is
            // just Menor.
            const char d = i + 1 < texto.size() ? texto[i + 1] : '\0';
            std::size_t n = 1;
            switch (c) {
            case '+': t.operador = OperadorFormula::Soma; break;
            case '-': t.operador = OperadorFormula::Subtracao; break;
            case '*': t.operador = OperadorFormula::Multiplicacao; break;
            case '/': t.operador = OperadorFormula::Divisao; break;
            case '^': t.operador = OperadorFormula::Potencia; break;
            case '&': t.operador = OperadorFormula::Concatenacao; break;
            case '%': t.operador = OperadorFormula::Percentual; break;
            case '=': t.operador = OperadorFormula::Igual; break;
            case '<':
                if (d == '>') {
                    t.operador = OperadorFormula::Diferente;
                    n = 2;
                } else if (d == '=') {
                    t.operador = OperadorFormula::MenorIgual;
                    n = 2;
                } else {
                    t.operador = OperadorFormula::Menor;
                }
                break;
            case '>':
                if (d == '=') {
                    t.operador = OperadorFormula::MaiorIgual;
                    n = 2;
                } else {
                    t.operador = OperadorFormula::Maior;
                }
                break;
            case '(': t.tipo = TipoToken::AbreParenteses; break;
            case ')': t.tipo = TipoToken::FechaParenteses; break;
            case ',':
            case ';': t.tipo = TipoToken::Separador; break;
            default: return {};
            }
            i += n;
        }
        // Both inicio and tamanho are byte offsets into texto, not character counts.
        t.tamanho = i - t.inicio;
        tokens.push_back(std::move(t));
    }
    return tokens;
}
