#pragma once

// What a numeric field takes, as the field shows it: the domain of its kind of figure (modelo/registros/
// LimitesCampos.h, shares shown × 100) cut to the digits the field has. A refusal says it in the words every field of
// the editor uses (editor/RecusaDominio.h): the figure typed, the caption and this range.

#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/p_Propriedades.h"

#include <QString>

struct FaixaCampo {
    DominioCampo dominio{}; // the kind's domain, no wider than the digits show (stored units)
    double minimo = 0;      // shown units
    double maximo = 0;
    bool minimoExcluido = false;
    int decimais = 0;

    static FaixaCampo De(const DominioCampo& dominio, int inteiros, int decimais);

    // `mostrado` in shown units. A number the field shows with its decimals counts as its bound when it rounds to
    // it (999,9999 % stored as 9,999999 may come back a hair above).
    bool Contem(double mostrado) const;
    // "<figure> está fora do intervalo do campo "<caption>", que aceita <range>. O campo manteve o valor."
    QString Recusa(double mostrado, const QString& rotulo) const;
};

// The domain the development data's cell map gives the field at `endereco` inside `registro` (a field, or an element
// of a per-stage or per-loan field): where a page finds what each of its fields may hold.
const DominioCampo& DominioNoRegistro(const p_Propriedades& registro, const void* endereco);
