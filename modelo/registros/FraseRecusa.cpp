#include "modelo/registros/FraseRecusa.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool Percentual(const DominioCampo& d) { return d.escala == 100.0; }

std::string Unidade(const DominioCampo& d) { return Percentual(d) ? " %" : ""; }

std::string Alvo(AlvoRecusa alvo, const std::string& nome)
{
    switch (alvo) {
    case AlvoRecusa::Campo: return "do campo \"" + nome + "\"";
    case AlvoRecusa::Coluna: return "da coluna \"" + nome + "\"";
    case AlvoRecusa::Figura: break;
    }
    return "de \"" + nome + "\"";
}

// The decimals `valor` needs out of `decimais`: those up to the last one that is not 0.
int DecimaisNecessarios(double valor, int decimais)
{
    decimais = std::clamp(decimais, 0, 9);
    char texto[400];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::fixed, decimais);
    if (fim.ec != std::errc()) return decimais;
    const char* c = fim.ptr;
    int necessarios = decimais;
    while (necessarios > 0 && *(c - 1) == '0') {
        --c;
        --necessarios;
    }
    return necessarios;
}

} // namespace

std::string TextoNumeroRecusa(double valor, int decimais, const EscritaNumero& escrita)
{
    if (std::isnan(valor)) return "não é um número";
    if (std::isinf(valor)) return valor > 0 ? "infinito" : "-infinito";
    return escrita(valor, DecimaisNecessarios(valor, decimais));
}

std::string TextoFaixa(const DominioCampo& d, const EscritaNumero& escrita)
{
    const int decimais = d.inteiro ? 0 : d.digitos.decimais;
    const std::string minimo = TextoNumeroRecusa(d.MinimoExibido(), decimais, escrita) + Unidade(d);
    const std::string maximo = TextoNumeroRecusa(d.MaximoExibido(), decimais, escrita) + Unidade(d);
    if (d.minimoExcluido) return "valores acima de " + minimo + " e até " + maximo;
    return (d.inteiro ? "números inteiros de " : "valores de ") + minimo + " a " + maximo;
}

std::string TextoValorRecusado(double armazenado, const DominioCampo& d, const EscritaNumero& escrita)
{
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
    if (std::isfinite(armazenado))
        return FraseForaDoIntervalo(TextoValorRecusado(armazenado, dominio, escrita), alvo, nome, faixa);
    const char* sujeito = alvo == AlvoRecusa::Campo ? "o campo" : alvo == AlvoRecusa::Coluna ? "a coluna" : nullptr;
    return "o valor " + Alvo(alvo, nome) + " não é válido (" + TextoNumeroRecusa(armazenado, 0, escrita) + "); " +
           (sujeito ? std::string(sujeito) : "\"" + nome + "\"") + " aceita " + faixa + ".";
}
