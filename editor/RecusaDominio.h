#pragma once

// What a field of the editor says when a typed figure falls outside its kind's domain (modelo/registros/
// LimitesCampos.h): the one refusal sentence (modelo/registros/FraseRecusa.h) with the value typed, the field's name
// and the range it takes, in the user's number format, and that the field kept its value.

#include "modelo/registros/FraseRecusa.h"

#include <QString>

namespace kit {
class NumericEdit;
}
namespace quadro {
class IMessageService;
}

// The user's number format, for the refusal sentence.
const EscritaNumero& EscritaEditor();

// The range as the field shows it: "valores de 0 % a 100 %", "valores acima de 0 e até 9.999.999.999,99",
// "números inteiros de 0 a 12". Shares read × 100 with their sign.
QString TextoFaixaDominio(const DominioCampo& dominio);

// The whole refusal of `armazenado` (in stored units) for the field `campo`; without the range where the words
// before it have just said it.
enum class FaixaNaRecusa {
    Dita,
    JaDita
};
QString MensagemForaDoDominio(double armazenado, const QString& campo, const DominioCampo& dominio,
                              FaixaNaRecusa faixa = FaixaNaRecusa::Dita);

// A page's caption as a message names the field: the blanks and the colon that end it on the page left out ("Prazo
// de vendas (meses):" names the field "Prazo de vendas (meses)").
QString NomeDoCampo(const char* rotulo);

// Whether `armazenado` lies in the domain; when not, the refusal is shown and false comes back (the caller keeps the
// value the field had).
bool AceitarNoDominio(double armazenado, const QString& campo, const DominioCampo& dominio,
                      quadro::IMessageService& mensagens);

// What a field says of a paste (or a drop) that does not fit it at all, so that it is never dropped in silence: a
// number outside what the field takes gets the refusal above; one inside it that has more decimals than the field
// keeps, or a text that is no number, say so with the range. `dominio` as the field shows it (cut to its digits).
QString MensagemColagemRecusada(const QString& colado, const QString& campo, const DominioCampo& dominio);

// Has `edit` say, through `mensagens`, why a paste it could not take was refused.
void DizerColagemRecusada(kit::NumericEdit* edit, const QString& campo, const DominioCampo& dominio,
                          quadro::IMessageService& mensagens);
