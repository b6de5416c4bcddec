/*
 * Checks worksheet names against the header's rules and folds them into keys for comparison. Both
 * functions decode one code point at a time through Proximo. Problema stops at the first rule a
 * name breaks. Chave never fails and gives invalid bytes codes of their own.
 */
#include "plataforma/planilha/NomePlanilha.h"

#include "plataforma/planilha/TextoXlsx.h"

#include <cstdint>

namespace NomePlanilha {
namespace {

// Next code point of valid UTF-8 text; -1 on a byte that is not valid UTF-8.
long Proximo(std::string_view texto, std::size_t& i)
{
    char32_t ponto = 0;
    const std::size_t n = TextoXlsx::SequenciaUtf8(texto, i, ponto);
    // When no sequence is reported at i, a byte below 0x80 stands alone as ASCII and any other
    // byte makes the text invalid.
    if (n == 0) {
        if (static_cast<unsigned char>(texto[i]) >= 0x80) return -1;
        ponto = static_cast<unsigned char>(texto[i]);
        ++i;
        return static_cast<long>(ponto);
    }
    i += n;
    return static_cast<long>(ponto);
}

// Adds 32 to A-Z and to U+00C0..U+00DE, the Latin-1 capitals, except U+00D7, the multiplication
// sign: U+00C9 (É) becomes U+00E9 (é).
long Minuscula(long ponto)
{
    if (ponto >= 'A' && ponto <= 'Z') return ponto + 32;
    if (ponto >= 0xC0 && ponto <= 0xDE && ponto != 0xD7) return ponto + 32;
    return ponto;
}

} // namespace

std::string Problema(std::string_view nome)
{
    if (nome.empty()) return "o nome da planilha está vazio";
    if (nome.front() == '\'' || nome.back() == '\'')
        return "o nome da planilha não pode começar nem terminar com apóstrofo";
    std::size_t unidades = 0; // counted in UTF-16 units, as other programs count the 31
    for (std::size_t i = 0; i < nome.size();) {
        const long ponto = Proximo(nome, i);
        if (ponto < 0) return "o nome da planilha não é UTF-8 válido";
        if (ponto < 0x20 || ponto == 0x7F || ponto == 0xFFFE || ponto == 0xFFFF)
            return "o nome da planilha contém um caractere de controle";
        switch (ponto) {
        case ':':
        case '\\':
        case '/':
        case '?':
        case '*':
        case '[':
        case ']': return "o nome da planilha não pode conter : \\ / ? * [ ]";
        default: break;
        }
        // A code point from U+10000 up is a surrogate pair, two units, so sixteen of them already
        // count 32 and are refused.
        unidades += ponto >= 0x10000 ? 2 : 1;
    }
    if (unidades > 31) return "o nome da planilha passa de 31 caracteres";
    return {};
}

std::u32string Chave(std::string_view nome)
{
    std::u32string chave;
    chave.reserve(nome.size());
    for (std::size_t i = 0; i < nome.size();) {
        const std::size_t inicio = i;
        const long ponto = Proximo(nome, i);
        if (ponto < 0) {
            // 0x110000 plus the byte lies beyond every Unicode code point, so an invalid byte
            // matches only the same invalid byte, never a character; decoding resumes at the next
            // byte.
            chave.push_back(static_cast<char32_t>(0x110000 + static_cast<unsigned char>(nome[inicio])));
            i = inicio + 1;
        } else {
            chave.push_back(static_cast<char32_t>(Minuscula(ponto)));
        }
    }
    return chave;
}

} // namespace NomePlanilha
