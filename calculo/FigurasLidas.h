#pragma once
// Which stored figures a calculation reads, for the study's kind, modes and options. A figure the run does not read
// (the land instalments and the credits of an involutive study, the receivables of a stage received as the works go,
// the swap split of land paid in money, a loan not taken) is kept as stored and never blocks a calculation: the checks
// before one hold to its domain only what the study uses, and an option that makes a figure used makes it checked.

#include "modelo/registros/BlocosTerreno.h" // FormaPagamentoTerreno
#include "modelo/registros/p_TaxaDesconto.h"

struct CampoPropriedades;
struct p_Propriedades;

// What the swaps of a study reach: the land swap counts for kinds 2 and 3 when the land is not paid 100 % in money
// (kind 3 always swaps land), the swaps of budget items and of inputs for kind 2 only, each when its option is on.
struct AlcancePermutas {
    bool terreno = false;
    bool orcamento = false;
    bool insumos = false;
};
AlcancePermutas AlcanceDasPermutas(int tipoEstudo, int formaPagamentoTerreno, int permutaAreaComercializavel,
                                   int permutaItensOrcamento, int permutaItensInsumos);

// Whether the runs of a study of this kind read its credits: the land financing, each stage's production financing and
// the loans (their count, and each loan taken). Only a feasibility run builds the financing they enter; an involutive
// study is calculated without them, and the program disables their pages and commands for it, so a figure left there
// could not even be mended. Whether one credit is taken is its own switch, read only where this holds.
bool CreditosLidos(int tipoEstudo);

// Whether a run reads the development-data field `campo` of `propriedades` (at `elemento`, the stage or loan from 0,
// or -1 for a field of the whole study).
bool FiguraLida(const p_Propriedades& propriedades, const CampoPropriedades& campo, int elemento);

// Whether a calculation reads the discount-rate input `campo` of `taxa`. The figures the risk-adjusted rate solver
// stores for its method (the rate it found, the economic value it aimed at) are read only under that method; every
// other input is held as it is.
bool TaxaDescontoLida(const p_TaxaDesconto& taxa, const CampoRegistro<p_TaxaDesconto>& campo);
