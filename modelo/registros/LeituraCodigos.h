#pragma once

// How a stored code is read: one rule per code, asked by every place that reads it (the data pages and dialogs, the
// run, the checks before a calculation, the result sheets and the report). A file written elsewhere may hold any
// whole number in a code's cell; read two ways, a stored 2 would show "Sim" on a page and calculate as "Não".
//
// Three rules:
//
//   not zero     a yes/no the calculation reads as 0 or not 0: any other value is "Sim" (the choice shown is item
//                1), and none is refused.
//   exactly 1    a yes/no the calculation reads as 1 or not 1: the value 1 is "Sim", 0 "Não"; any other value is
//                refused before a calculation that reads it, and a page shows it as the run would take it, "Não".
//   list         a code that is the index of a choice in its list (its kind in LimitesCampos.h): any value outside
//                the list is refused before a calculation that reads it, and a page shows no choice for it.
//
// A page keeps the stored code until the user picks a choice, so opening a page on an out-of-list code and saving
// it untouched leaves the cell as it was.
//
//   code                                          rule         readers
//   --------------------------------------------  -----------  ---------------------------------------------------
//   FinanciaTerreno                               not zero     land-financing page, run, checks
//   ConsiderarEmprestimo                          not zero     loans page, run, checks
//   ModoRecebimento                               not zero     receivables page, run ("Parcelado"), checks
//   IndiceAnualAteChaves, IndiceAnualAposChaves   not zero     receivables page ("Anual")
//   CapmModoPremio                                not zero     discount-rate dialog, rate, report ("Calculado")
//   MCVariavel::EscolhaValor of an item outside   not zero     Monte Carlo editor, run, checks, result sheet,
//     the CUB                                                  report ("Valores absolutos")
//   CoefAdotado                                   1 maximum, 2 onerous grant, any other basic: land page and
//                                                 report; no run reads it, so it never blocks
//   FonteIndiceAteChaves, FonteIndiceAposChaves   0 .. 6, any other "Não Informado": receivables page and report;
//                                                 no run reads them
//   JurosParcelasTerreno                          exactly 1    acquisition page, run, checks (a study paying land
//                                                              in instalments)
//   PermutaAreaComercializavel,                   exactly 1    swap page, run, checks (feasibility studies)
//     PermutaItensOrcamento, PermutaItensInsumos
//   UsarValorizacao, JurosCondicao                exactly 1    receivables page, run, checks, report
//   Securitizacao                                 exactly 1    receivables page (no run reads it)
//   ProjetosForaOrcamento, CorretagemParcelada    exactly 1    expenses page, run, checks, report
//   ModoCorretagem (1 "Inclusa"), OnusComissao,   exactly 1    expenses page, run, checks, report
//     OnusGerencia (1 "Ônus Incorporador"),
//     ModoPPM (1 "Sintética")
//   EtapaFinanciada                               exactly 1    production-financing page, run, checks
//   every other code (study kind, typology,       list         pages and dialogs show no choice outside the list;
//     schedule kind, sales distribution, price                 the run and the checks read the index; the sheets
//     choices, amortisation systems, release,                  and the report show the list's text or none
//     swap kinds, land payment, market-value
//     reference, correction index, tax regime,
//     land-fee modes, ISS-QN form, rate method,
//     Monte Carlo distribution, target and price
//     column)

#include "modelo/registros/LimitesCampos.h"

// "not zero": any value other than 0 is "Sim".
constexpr bool NaoZero(int codigo) { return codigo != 0; }
// "exactly 1": only 1 is "Sim".
constexpr bool Sim(int codigo) { return codigo == 1; }

// The choice a page shows for a yes/no ("Não" item 0, "Sim" item 1) of either rule.
constexpr int ItemNaoZero(int codigo) { return NaoZero(codigo) ? 1 : 0; }
constexpr int ItemSim(int codigo) { return Sim(codigo) ? 1 : 0; }

// The choice a page shows for a list code: the code itself inside its kind, none (-1) outside it.
inline int ItemDaLista(int codigo, const DominioCampo& dominio)
{
    return dominio.Contem(static_cast<double>(codigo)) ? codigo : -1;
}

// The land's adopted plot ratio: 1 the maximum, 2 the one with the onerous grant, any other the basic one.
constexpr int CoeficienteAdotado(int codigo) { return codigo == 1 || codigo == 2 ? codigo : 0; }

// The price index a receivables plan names ("Não Informado" for a code outside the six indices).
inline int IndicePrecoLido(int codigo) { return kDominioIndicePreco.Contem(static_cast<double>(codigo)) ? codigo : 0; }
