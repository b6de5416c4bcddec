/*
 * Builds the Portuguese sentences that refuse a figure outside its domain, or a text stored where
 * a number belongs. FraseRecusa uses the out-of-range form (FraseForaDoIntervalo) for a finite
 * value and the invalid-value form (FraseValorInvalido) for NaN or an infinity. Both name the
 * target through Alvo and the accepted range through TextoFaixa. Every number passes through
 * TextoNumeroRecusa, which writes non-numbers in words and hands the rest to the caller's
 * EscritaNumero, with trailing zero decimals dropped by DecimaisNecessarios. In a domain with a
 * scale of 100, each number is followed by " %".
 */
#include "modelo/registros/FraseRecusa.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// A scale of 100 is the only mark of a share kept as a fraction.
bool Percentual(const DominioCampo& d) { return d.escala == 100.0; }

std::string Unidade(const DominioCampo& d) { return Percentual(d) ? " %" : ""; }

std::string Alvo(AlvoRecusa alvo, const std::string& nome)
{
    switch (alvo) {
    case AlvoRecusa::Campo: return "do campo \"" + nome + "\"";
    case AlvoRecusa::Coluna: return "da coluna \"" + nome + "\"";
    case AlvoRecusa::Figura: break;
    }
    // AlvoRecusa::Figura falls through to here and takes no noun before the quoted name.
    return "de \"" + nome + "\"";
}

// The decimals `valor` needs out of `decimais`: those up to the last one that is not 0.
int DecimaisNecessarios(double valor, int decimais)
{
    // The buffer holds the fixed form of any finite double (up to 309 whole digits) plus nine
    // decimals. On failure, all requested decimals are kept.
    decimais = std::clamp(decimais, 0, 9);
    char texto[400];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::fixed, decimais);
    if (fim.ec != std::errc()) return decimais;
    const char* c = fim.ptr;
    int necessarios = decimais;
    // The loop stops once the count reaches 0, so it never reads the decimal point. For example,
    // 12.5 at 4 decimals is "12.5000", which needs 1, and 0.004 at 2 decimals is "0.00", which
    // needs 0.
    while (necessarios > 0 && *(c - 1) == '0') {
        --c;
        --necessarios;
    }
    return necessarios;
}

// "o valor do campo "<nome>" não é válido (<motivo>); o campo aceita <faixa>.", the range left out when empty.
std::string FraseValorInvalido(const std::string& motivo, AlvoRecusa alvo, const std::string& nome,
                               const std::string& faixa)
{
    std::string frase = "o valor " + Alvo(alvo, nome) + " não é válido (" + motivo + ")";
    if (!faixa.empty()) {
        // For a Figura target there is no noun, so the quoted name itself is the subject.
        const char* sujeito = alvo == AlvoRecusa::Campo ? "o campo" : alvo == AlvoRecusa::Coluna ? "a coluna" : nullptr;
        frase += "; " + (sujeito ? std::string(sujeito) : "\"" + nome + "\"") + " aceita " + faixa;
    }
    return frase + ".";
}

// A text as a message quotes it: a long one cut (at a character, not inside one) after kMaxCaracteres characters.
std::string TextoCitado(const std::string& texto)
{
    constexpr std::size_t kMaxCaracteres = 40;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // a UTF-8 character starts at every byte but a continuation byte
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && caracteres++ == kMaxCaracteres)
            return "\"" + texto.substr(0, i) + "…\"";
    }
    return "\"" + texto + "\"";
}

} // namespace

std::string TextoNumeroRecusa(double valor, int decimais, const EscritaNumero& escrita)
{
    // Non-numbers are never handed to escrita.
    if (std::isnan(valor)) return "não é um número";
    if (std::isinf(valor)) return valor > 0 ? "infinito" : "-infinito";
    return escrita(valor, DecimaisNecessarios(valor, decimais));
}

std::string TextoFaixa(const DominioCampo& d, const EscritaNumero& escrita)
{
    // A whole-number domain shows its bounds with no decimals, for example "de 0 a 12".
    const int decimais = d.inteiro ? 0 : d.digitos.decimais;
    const std::string minimo = TextoNumeroRecusa(d.MinimoExibido(), decimais, escrita) + Unidade(d);
    const std::string maximo = TextoNumeroRecusa(d.MaximoExibido(), decimais, escrita) + Unidade(d);
    // An excluded minimum changes the wording, so -100 % reads as a bound the field does not take.
    if (d.minimoExcluido) return "valores acima de " + minimo + " e até " + maximo;
    return (d.inteiro ? "números inteiros de " : "valores de ") + minimo + " a " + maximo;
}

std::string TextoValorRecusado(double armazenado, const DominioCampo& d, const EscritaNumero& escrita)
{
    // A non-number gets no unit after it.
    if (!std::isfinite(armazenado)) return TextoNumeroRecusa(armazenado, 0, escrita);
    // What was typed or stored may have more decimals than the field keeps.
    const int decimais = std::max(d.digitos.decimais, 2) + 2;
    return TextoNumeroRecusa(armazenado * d.escala, decimais, escrita) + Unidade(d);
}

std::string FraseForaDoIntervalo(const std::string& valor, AlvoRecusa alvo, const std::string& nome,
                                 const std::string& faixa)
{
    std::string frase = valor + " está fora do intervalo " + Alvo(alvo, nome);
    if (!faixa.empty()) frase += ", que aceita " + faixa;
    return frase + ".";
}

std::string FraseRecusa(double armazenado, AlvoRecusa alvo, const std::string& nome, const DominioCampo& dominio,
                        const EscritaNumero& escrita)
{
    const std::string faixa = TextoFaixa(dominio, escrita);
    // Only a finite value can lie outside a range; NaN and the infinities take the "não é válido"
    // form instead.
    if (std::isfinite(armazenado))
        return FraseForaDoIntervalo(TextoValorRecusado(armazenado, dominio, escrita), alvo, nome, faixa);
    return FraseValorInvalido(TextoNumeroRecusa(armazenado, 0, escrita), alvo, nome, faixa);
}

std::string FraseTextoRecusado(const std::string& texto, AlvoRecusa alvo, const std::string& nome,
                               const DominioCampo* dominio, const EscritaNumero& escrita)
{
    // Without a domain the range is empty, and FraseValorInvalido then leaves it out.
    return FraseValorInvalido("o texto " + TextoCitado(texto) + " não é um número", alvo, nome,
                              dominio ? TextoFaixa(*dominio, escrita) : std::string());
}
