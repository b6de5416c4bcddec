#pragma once

// Reading a built sheet in the tests of its builders.

#include "resultados/grade/FolhaResultado.h"
#include "resultados/grade/ModeloFolha.h"

#include <gtest/gtest.h>

inline QString Texto(const FolhaResultado& f, int l, int c)
{
    const auto* t = std::get_if<QString>(&f.Valor(l, c));
    return t ? *t : QStringLiteral("<não é texto>");
}

// The double of a cell; NaN when the cell holds anything else, so that a comparison fails loudly.
inline double Numero(const FolhaResultado& f, int l, int c)
{
    const auto* d = std::get_if<double>(&f.Valor(l, c));
    return d ? *d : std::numeric_limits<double>::quiet_NaN();
}

inline int Inteiro(const FolhaResultado& f, int l, int c)
{
    const auto* i = std::get_if<int>(&f.Valor(l, c));
    return i ? *i : std::numeric_limits<int>::min();
}

inline bool Vazia(const FolhaResultado& f, int l, int c)
{
    return std::holds_alternative<std::monostate>(f.Valor(l, c));
}

// The merged range holding a cell, or the empty range.
inline IntervaloFolha Mescla(const FolhaResultado& f, int l, int c)
{
    const IntervaloFolha* m = f.MesclaDe(l, c);
    return m ? *m : IntervaloFolha{-1, -1, -1, -1};
}
