#pragma once

// What the block readers and writers of the calculation share: the bounds of stages, loans and list items, and
// the bool fields that the generic cell tables (CampoCelula.h) do not carry.

#include "modelo/CampoCelula.h"
#include "modelo/registros/LeituraCodigos.h"
#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/p_Propriedades.h"

// A list holds at most 999 items per stage: item i of stage s lies in row 1000 s + i, so item 1000 would be item 0
// of the next stage's rows.
inline constexpr int kMaxItensEtapa = static_cast<int>(kDominioQtdItensLista.maximo);
// Item/value lists ("Obra Similar", "Cronograma Existente"): one value per month of a schedule. A count above this
// is not a schedule but a damaged file, and is refused before it sizes anything.
inline constexpr int kMaxItensListaValores = 100000;

inline bool EtapaValida(int etapa) { return etapa >= 0 && etapa < kMaxEtapas; }
inline bool EmprestimoValido(int emprestimo) { return emprestimo >= 0 && emprestimo < kMaxEmprestimos; }

// A yes/no cell read as a bool by its code's rule (LeituraCodigos.h): "not zero" for most, "exactly 1" where the
// calculation asks for that.
inline bool LerLogico(const IPlanilha& planilha, int linha, int coluna, bool exatamenteUm = false)
{
    const int valor = planilha.LerInteiro(linha, coluna);
    return exatamenteUm ? Sim(valor) : NaoZero(valor);
}
