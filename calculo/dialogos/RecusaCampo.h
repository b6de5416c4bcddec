#pragma once

// What a number field says of a figure it refuses, wherever the field is: the editor's pages and dialogs and the
// solver dialogs build it here. A typed figure outside its kind's domain (modelo/registros/LimitesCampos.h) gets the
// one refusal sentence (modelo/registros/FraseRecusa.h) with the value, the field's name and the range it takes, in
// the user's number format, and that the field kept its value; a paste (or a drop) the field cannot take at all is
// said too, never dropped in silence.

#include "modelo/registros/FraseRecusa.h"

#include <QString>

namespace kit {
class NumericEdit;
}
namespace quadro {
class IMessageService;
}

// After the refusal of a figure outside its kind's domain.
inline constexpr const char* kMsgCampoManteveValor = " O campo manteve o valor.";
// A paste (or a drop) a field cannot take at all: no number, or one with more decimals than the field keeps (%1 what
// was pasted, %2 the field, %3 the range it takes).
inline constexpr const char* kMsgColagemNaoENumero =
    "\"%1\" não é um número: o campo \"%2\" aceita %3. O campo manteve o valor.";
inline constexpr const char* kMsgColagemCasasDecimais =
    "%1 tem mais casas decimais do que o campo \"%2\" mostra; o campo aceita %3. O campo manteve o valor.";

// The user's number format, for the refusal sentence.
const EscritaNumero& EscritaEditor();

// A field's caption as a message names it: the blanks and the colon that end it on the page left out ("Prazo
// de vendas (meses):" names the field "Prazo de vendas (meses)").
QString NomeDoCampo(const char* rotulo);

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

// What a field says of a paste (or a drop) that does not fit it at all: a number outside what the field takes gets
// the refusal above; one inside it that has more decimals than the field keeps, or a text that is no number, say so
// with the range. `dominio` as the field shows it (cut to its digits).
QString MensagemColagemRecusada(const QString& colado, const QString& campo, const DominioCampo& dominio);

// Has `edit` say, through `mensagens`, why a paste it could not take was refused.
void DizerColagemRecusada(kit::NumericEdit* edit, const QString& campo, const DominioCampo& dominio,
                          quadro::IMessageService& mensagens);

// The same for a field with no kind of its own (a solver's stopping criteria): the range said is what `edit` takes
// when the paste comes (its digits and decimals, its range, whole numbers when it keeps no decimals).
void DizerColagemRecusada(kit::NumericEdit* edit, const QString& campo, quadro::IMessageService& mensagens);
