#pragma once

// The one sentence that refuses a figure outside its kind's domain (LimitesCampos.h), wherever it is typed, pasted,
// or found in a stored study before a calculation:
//
//   <value> está fora do intervalo do campo "<name>", que aceita <range>.
//
// The editor, the list tables and the check before a calculation all build it here, so a refusal reads alike
// wherever it comes from. Each layer writes the numbers its own way (the editor and the tables in the user's locale,
// the check before a calculation in its fixed Brazilian form) and adds what follows the sentence (what the field
// kept, what to do next).

#include "modelo/registros/LimitesCampos.h"

#include <functional>
#include <string>

// Writes `valor` with exactly `decimais` decimals, grouped, as the caller shows numbers (UTF-8): the sentence asks
// for no more decimals than the number needs, so a range reads "de 0 % a 100 %", not "de 0,0000 % a 100,0000 %".
using EscritaNumero = std::function<std::string(double valor, int decimais)>;

// What the sentence refuses: a field, a list's column, or the figure a Monte Carlo variable's samples replace.
enum class AlvoRecusa {
    Campo,  // do campo "…"
    Coluna, // da coluna "…"
    Figura, // de "…"
};

// What the field takes: "valores de 0 % a 100 %", "valores acima de -100 % e até 999,9999 %", "números inteiros de
// 0 a 12". Shares read × 100 with their sign.
std::string TextoFaixa(const DominioCampo& dominio, const EscritaNumero& escrita);
// A value in stored units as the field shows it ("250 %" for a share of 2,5), with enough decimals to tell it from a
// bound (a refused 0,004 does not read as the 0 the field takes); a value that is no number in words ("não é um
// número", "infinito", "-infinito").
std::string TextoValorRecusado(double armazenado, const DominioCampo& dominio, const EscritaNumero& escrita);
// `valor` as `escrita` writes it with at most `decimais` decimals, the zeros at the end left out; a value that is
// no number in words.
std::string TextoNumeroRecusa(double valor, int decimais, const EscritaNumero& escrita);

// "<valor> está fora do intervalo do campo "<nome>", que aceita <faixa>." The value is as the caller words it
// ("o limite inferior (5)", "2.147.483.647 ou mais"); an empty `faixa` leaves the range out, for a caller that has
// just said it.
std::string FraseForaDoIntervalo(const std::string& valor, AlvoRecusa alvo, const std::string& nome,
                                 const std::string& faixa);
// The sentence for a value in stored units. A value that is no number cannot lie outside a range: "o valor do
// campo "<nome>" não é válido (não é um número); o campo aceita <faixa>."
std::string FraseRecusa(double armazenado, AlvoRecusa alvo, const std::string& nome, const DominioCampo& dominio,
                        const EscritaNumero& escrita);
// The sentence for a text stored where the field's number belongs: "o valor do campo "<nome>" não é válido (o texto
// "<texto>" não é um número); o campo aceita <faixa>." A long text is cut; without a domain the range is left out.
std::string FraseTextoRecusado(const std::string& texto, AlvoRecusa alvo, const std::string& nome,
                               const DominioCampo* dominio, const EscritaNumero& escrita);
