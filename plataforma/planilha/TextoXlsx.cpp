/*
 * Spells values as they appear inside the package and reads them back. On the text side,
 * AcrescentarConteudo XML-escapes content and uses the _xHHHH_ form for characters XML cannot
 * carry and for bytes that are not valid UTF-8; DecodificarConteudo undoes exactly those escapes
 * after parsing. Numbers go through to_chars and from_chars, so no locale applies. A1 references
 * map columns to bijective base-26 letters and back, error cells map NaN and infinities to a code
 * plus formula and back, and the messages for refused cells are built from a reference and a limit
 * written with Portuguese thousands separators.
 */
#include "plataforma/planilha/TextoXlsx.h"

#include "plataforma/planilha/Celula.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace TextoXlsx {
namespace {

bool Hexa(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Called only after Hexa accepted c, so the last branch covers 'a' to 'f'.
unsigned ValorHexa(char c)
{
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return static_cast<unsigned>(c - 'a' + 10);
}

void AcrescentarEscape(std::string& saida, unsigned unidade)
{
    static const char digitos[] = "0123456789ABCDEF";
    // Only the low 16 bits are written, in upper-case hex: 0x0B gives "_x000B_", and a stray byte
    // 0xE9 passed as 0xDCE9 gives "_xDCE9_".
    char escape[7] = {'_',
                      'x',
                      digitos[(unidade >> 12) & 0xF],
                      digitos[(unidade >> 8) & 0xF],
                      digitos[(unidade >> 4) & 0xF],
                      digitos[unidade & 0xF],
                      '_'};
    saida.append(escape, sizeof escape);
}

// Callers pass at most 0x10FFFF: a 16-bit escape or a joined surrogate pair. For example, 0xE9
// gives C3 A9.
void AcrescentarUtf8(std::string& saida, char32_t ponto)
{
    if (ponto < 0x80) {
        saida.push_back(static_cast<char>(ponto));
    } else if (ponto < 0x800) {
        saida.push_back(static_cast<char>(0xC0 | (ponto >> 6)));
        saida.push_back(static_cast<char>(0x80 | (ponto & 0x3F)));
    } else if (ponto < 0x10000) {
        saida.push_back(static_cast<char>(0xE0 | (ponto >> 12)));
        saida.push_back(static_cast<char>(0x80 | ((ponto >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (ponto & 0x3F)));
    } else {
        saida.push_back(static_cast<char>(0xF0 | (ponto >> 18)));
        saida.push_back(static_cast<char>(0x80 | ((ponto >> 12) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | ((ponto >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (ponto & 0x3F)));
    }
}

// "_xHHHH_" at texto[i]: its code unit, or -1.
long EscapeEm(std::string_view texto, std::size_t i)
{
    // The bounds test comes first, so i at or past the end simply yields -1.
    if (i + 7 > texto.size() || texto[i] != '_' || texto[i + 1] != 'x' || texto[i + 6] != '_') return -1;
    unsigned valor = 0;
    for (std::size_t k = 2; k < 6; ++k) {
        if (!Hexa(texto[i + k])) return -1;
        valor = (valor << 4) | ValorHexa(texto[i + k]);
    }
    return static_cast<long>(valor);
}

// The caller has already seen '_' at texto[i]. Literal "_x0041_" would decode to "A"; with its
// underscore written as _x005F_ it becomes "_x005F_x0041_", which decodes back to "_" followed by
// the plain "x0041_".
bool PareceEscape(std::string_view texto, std::size_t i)
{
    // An underscore followed by x and four hex digits would read back as an escape whatever follows, once the
    // next character is itself escaped; so it is escaped whenever the four digits are there.
    if (i + 6 > texto.size() || texto[i + 1] != 'x') return false;
    for (std::size_t k = 2; k < 6; ++k)
        if (!Hexa(texto[i + k])) return false;
    return true;
}

} // namespace

// texto[i] must exist. Lead bytes C0, C1 and F5 to FF are refused outright, and minimo refuses
// overlong forms: E0 80 80 decodes to 0, below 0x800. ED A0 80 (0xD800) and F4 90 80 80 (0x110000)
// fail the last test.
std::size_t SequenciaUtf8(std::string_view texto, std::size_t i, char32_t& ponto)
{
    const auto b0 = static_cast<unsigned char>(texto[i]);
    std::size_t tamanho;
    char32_t minimo;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        tamanho = 2;
        ponto = b0 & 0x1F;
        minimo = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        tamanho = 3;
        ponto = b0 & 0x0F;
        minimo = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        tamanho = 4;
        ponto = b0 & 0x07;
        minimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid. Its lead byte is then escaped alone,
    // and each following continuation byte fails as a lead byte and is escaped too.
    if (i + tamanho > texto.size()) return 0;
    for (std::size_t k = 1; k < tamanho; ++k) {
        const auto b = static_cast<unsigned char>(texto[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        ponto = (ponto << 6) | (b & 0x3F);
    }
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return 0;
    return tamanho;
}

void AcrescentarConteudo(std::string& saida, std::string_view texto)
{
    std::size_t inicio = 0; // start of the run of bytes copied as they are
    // Bytes that need no change are copied in runs. Whenever a character is replaced, the run is
    // flushed up to it and inicio restarts just past it.
    auto descarregar = [&](std::size_t ate) { saida.append(texto.data() + inicio, ate - inicio); };
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x80) {
            const char* substituto = nullptr;
            bool escapar = false;
            switch (c) {
            case '&': substituto = "&amp;"; break;
            case '<': substituto = "&lt;"; break;
            case '>': substituto = "&gt;"; break;
            case '\t':
            case '\n': break;
            case '_': escapar = PareceEscape(texto, i); break;
            // Controls other than tab and line feed, carriage return included, become escapes: CR
            // gives "_x000D_". 0x7F passes through unchanged.
            default: escapar = c < 0x20; break;
            }
            if (substituto || escapar) {
                descarregar(i);
                if (substituto)
                    saida.append(substituto);
                else
                    AcrescentarEscape(saida, c);
                inicio = i + 1;
            }
            ++i;
            continue;
        }
        char32_t ponto = 0;
        const std::size_t tamanho = SequenciaUtf8(texto, i, ponto);
        // One invalid byte is consumed at a time, so the bytes after it are examined again:
        // Latin-1 "é" (0xE9) becomes "_xDCE9_".
        if (tamanho == 0) {
            descarregar(i);
            AcrescentarEscape(saida, 0xDC00 | c);
            inicio = ++i;
        } else if (ponto == 0xFFFE || ponto == 0xFFFF) {
            descarregar(i);
            AcrescentarEscape(saida, static_cast<unsigned>(ponto));
            i += tamanho;
            inicio = i;
        } else {
            i += tamanho;
        }
    }
    // Appends the final run; empty text appends nothing.
    descarregar(texto.size());
}

// Tab, line feed and carriage return go out as character references because an XML parser turns
// them into spaces inside attribute values.
void AcrescentarAtributo(std::string& saida, std::string_view texto)
{
    for (char ch : texto) {
        switch (ch) {
        case '&': saida.append("&amp;"); break;
        case '<': saida.append("&lt;"); break;
        case '>': saida.append("&gt;"); break;
        case '"': saida.append("&quot;"); break;
        case '\t': saida.append("&#9;"); break;
        case '\n': saida.append("&#10;"); break;
        case '\r': saida.append("&#13;"); break;
        default: saida.push_back(ch); break;
        }
    }
}

std::string DecodificarConteudo(std::string_view texto)
{
    // Without "_x" no escape can be present, so the text is copied as it is.
    if (texto.find("_x") == std::string_view::npos) return std::string(texto);
    std::string saida;
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const long unidade = EscapeEm(texto, i);
        if (unidade < 0) {
            saida.push_back(texto[i++]);
            continue;
        }
        i += 7;
        const auto u = static_cast<char32_t>(unidade);
        // A high surrogate joins the low one right after it: _xD83D__xDE00_ gives 0x10000 + (0x3D
        // << 10) + 0x200 = U+1F600. A lone high surrogate becomes U+FFFD, and whatever follows it
        // is read normally.
        if (u >= 0xD800 && u <= 0xDBFF) {
            const long baixa = EscapeEm(texto, i);
            if (baixa >= 0xDC00 && baixa <= 0xDFFF) {
                i += 7;
                AcrescentarUtf8(saida, 0x10000 + ((u - 0xD800) << 10) + (static_cast<char32_t>(baixa) - 0xDC00));
            } else {
                AcrescentarUtf8(saida, 0xFFFD);
            }
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            saida.push_back(static_cast<char>(u & 0xFF)); // a byte that was not valid UTF-8
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AcrescentarUtf8(saida, 0xFFFD);
        } else {
            AcrescentarUtf8(saida, u);
        }
    }
    return saida;
}

// True when trimming removes anything; empty text gives false.
bool PrecisaPreservarEspacos(std::string_view texto) { return Aparar(texto).size() != texto.size(); }

std::string_view FormatarNumero(char* buffer, double valor)
{
    // Whole numbers, most of what a report holds, skip the search for the shortest digits: below 2^53 a whole
    // number needs every digit up to its last nonzero one, so all that is left to decide is the form, and the
    // exponent form wins only when it is shorter than the plain digits (1e+05, but 10000 and 1200000).
    constexpr double Exato = 9007199254740992.0; // 2^53
    // Zero is excluded so that -0 reaches to_chars and keeps its sign. Because valor is nonzero,
    // the leading digit is nonzero, and the trailing-zero loop stops there.
    if (valor != 0 && std::fabs(valor) < Exato && valor == std::trunc(valor)) {
        char* inicio = buffer;
        if (valor < 0) *inicio++ = '-';
        const auto inteiro = static_cast<std::uint64_t>(std::fabs(valor));
        const char* fim = std::to_chars(inicio, buffer + TamanhoNumero, inteiro).ptr;
        const auto digitos = static_cast<std::size_t>(fim - inicio);
        std::size_t significativos = digitos;
        while (inicio[significativos - 1] == '0') --significativos;
        // "d.ddd" and "e+XX" (two exponent digits at least, and at most 15 here).
        const std::size_t exponencial = significativos + (significativos > 1 ? 1 : 0) + 4;
        // On equal lengths the plain digits are kept. Otherwise to_chars rewrites the buffer from
        // its start.
        if (digitos <= exponencial) return {buffer, static_cast<std::size_t>(fim - buffer)};
    }
    const auto resultado = std::to_chars(buffer, buffer + TamanhoNumero, valor);
    return {buffer, static_cast<std::size_t>(resultado.ptr - buffer)};
}

std::string_view FormatarInteiro(char* buffer, std::uint64_t valor)
{
    const auto resultado = std::to_chars(buffer, buffer + TamanhoNumero, valor);
    return {buffer, static_cast<std::size_t>(resultado.ptr - buffer)};
}

std::string_view Aparar(std::string_view texto)
{
    auto espaco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!texto.empty() && espaco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && espaco(texto.back())) texto.remove_suffix(1);
    return texto;
}

bool LerNumero(std::string_view texto, double& valor)
{
    texto = Aparar(texto);
    // from_chars accepts no leading '+', so it is removed here.
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return false;
    const auto resultado = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // The whole trimmed text must be consumed: "12abc" is refused.
    if (resultado.ptr != texto.data() + texto.size()) return false;
    // Out of range: from_chars leaves valor untouched; the xsd:double reading is the infinity or zero.
    if (resultado.ec == std::errc::result_out_of_range) return false;
    return resultado.ec == std::errc();
}

// Bijective base 26, least significant letter first, then reversed. For 28: (27 % 26) = 1 gives
// 'B', 27 / 26 = 1 gives 'A', so the result is "AB". Column 0 gives an empty view, and at most
// four letters are produced.
std::string_view FormatarColuna(char* buffer, std::uint32_t coluna)
{
    char letras[4];
    int n = 0;
    while (coluna > 0 && n < 4) {
        const std::uint32_t resto = (coluna - 1) % 26;
        letras[n++] = static_cast<char>('A' + resto);
        coluna = (coluna - 1) / 26;
    }
    for (int k = 0; k < n; ++k) buffer[k] = letras[n - 1 - k];
    return {buffer, static_cast<std::size_t>(n)};
}

std::string_view FormatarReferencia(char* buffer, std::uint32_t linha, std::uint32_t coluna)
{
    const std::size_t n = FormatarColuna(buffer, coluna).size();
    // Four letters plus ten decimal digits fit in TamanhoReferencia.
    const auto resultado = std::to_chars(buffer + n, buffer + TamanhoReferencia, linha);
    return {buffer, static_cast<std::size_t>(resultado.ptr - buffer)};
}

bool LerInteiroPositivo(std::string_view texto, std::uint32_t limite, std::uint32_t& valor)
{
    // Ten digits at most keep v far from overflowing 64 bits. Leading zeros are accepted ("007"
    // reads as 7), but zero itself is not.
    if (texto.empty() || texto.size() > 10) return false;
    std::uint64_t v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (v == 0 || v > limite) return false;
    valor = static_cast<std::uint32_t>(v);
    return true;
}

bool LerReferencia(std::string_view texto, std::uint32_t& linha, std::uint32_t& coluna)
{
    std::size_t i = 0;
    std::uint32_t c = 0;
    // Letters are read case-insensitively and at most four are taken, so c stays small. A fifth
    // letter falls to LerInteiroPositivo, which refuses it, and "$A$1" fails because '$' is not a
    // letter.
    while (i < texto.size() && i < 4) {
        char letra = texto[i];
        if (letra >= 'a' && letra <= 'z') letra = static_cast<char>(letra - 'a' + 'A');
        if (letra < 'A' || letra > 'Z') break;
        c = c * 26 + static_cast<std::uint32_t>(letra - 'A' + 1);
        ++i;
    }
    if (i == 0 || c > static_cast<std::uint32_t>(MaxColunasPlanilha)) return false;
    if (!LerInteiroPositivo(texto.substr(i), MaxLinhasPlanilha, linha)) return false;
    coluna = c;
    return true;
}

// Meant for NaN or an infinity: anything that is not NaN gets #DIV/0!.
std::string_view CodigoErro(double valor) { return std::isnan(valor) ? "#NUM!" : "#DIV/0!"; }

std::string_view FormulaErro(double valor)
{
    if (std::isnan(valor)) return {};
    return valor > 0 ? "1/0" : "-1/0";
}

double ValorErro(std::string_view codigo, std::string_view formula)
{
    if (codigo != "#DIV/0!") return std::numeric_limits<double>::quiet_NaN();
    // Leading white space and '=' are skipped, so "=-1/0" reads as -infinity. Only the first
    // remaining character decides the sign.
    auto espaco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '='; };
    while (!formula.empty() && espaco(formula.front())) formula.remove_prefix(1);
    return !formula.empty() && formula.front() == '-' ? -std::numeric_limits<double>::infinity()
                                                      : std::numeric_limits<double>::infinity();
}

bool PassaDoLimite(std::string_view texto, std::size_t limite)
{
    // Every character takes at least one byte, so a byte count within the limit settles the answer
    // without a scan.
    if (texto.size() <= limite) return false;
    std::size_t caracteres = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++caracteres > limite) return true;
    return false;
}

namespace {
// "32.767": counts in messages are written the Portuguese way.
std::string Milhares(std::size_t valor)
{
    std::string digitos = std::to_string(valor);
    // Inserts a dot every three digits from the right: 32767 gives "32.767", and 1234567 gives
    // "1.234.567".
    for (std::size_t i = digitos.size(); i > 3; i -= 3) digitos.insert(i - 3, 1, '.');
    return digitos;
}
} // namespace

std::string MotivoCelula(std::string_view planilha, std::uint32_t linha, std::uint32_t coluna, std::string_view motivo)
{
    // The buffer is a local array, so the reference is copied into the result before the function
    // returns.
    char buffer[TamanhoReferencia];
    return "planilha \"" + std::string(planilha) + "\", célula " +
           std::string(FormatarReferencia(buffer, linha, coluna)) + ": " + std::string(motivo);
}

std::string MotivoTextoLongo(std::string_view planilha, std::uint32_t linha, std::uint32_t coluna)
{
    return MotivoCelula(planilha, linha, coluna,
                        "o texto passa de " + Milhares(MaxCaracteresCelula) + " caracteres, o máximo de uma célula");
}

std::string MotivoFormulaLonga(std::string_view planilha, std::uint32_t linha, std::uint32_t coluna)
{
    return MotivoCelula(planilha, linha, coluna,
                        "a fórmula passa de " + Milhares(MaxCaracteresFormula) + " caracteres, o máximo do formato");
}

} // namespace TextoXlsx
