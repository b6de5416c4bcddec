#pragma once

// What a numeric field takes, as the field shows it: the domain of its kind of figure (modelo/registros/
// LimitesCampos.h, shares shown × 100) cut to the digits the field has. Every refusal of a typed figure in the
// editor says the same thing the same way: the caption, the figure typed and this range, in the user's number
// format.

#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/p_Propriedades.h"

#include <QString>

struct FaixaCampo {
    double minimo = 0; // shown units
    double maximo = 0;
    bool minimoExcluido = false;
    bool inteiro = false;
    bool percentual = false;
    int decimais = 0;

    static FaixaCampo De(const DominioCampo& dominio, int inteiros, int decimais);

    // `mostrado` in shown units. A number the field shows with its decimals counts as its bound when it rounds to
    // it (999,9999 % stored as 9,999999 may come back a hair above).
    bool Contem(double mostrado) const;
    // "valores de 0 a 100 %", "números inteiros de 1 a 1.200", "valores acima de -100 % e até 999,9999 %".
    QString Intervalo() const;
    // A shown number without the decimals its value does not need ("12,5", "100", "-0,25").
    QString Numero(double mostrado) const;
    // "<figure> está fora do intervalo do campo "<caption>", que aceita valores <range>. O campo manteve o valor."
    QString Recusa(double mostrado, const QString& rotulo) const;
};

// The domain the development data's cell map gives the field at `endereco` inside `registro` (a field, or an element
// of a per-stage or per-loan field): where a page finds what each of its fields may hold.
const DominioCampo& DominioNoRegistro(const p_Propriedades& registro, const void* endereco);
