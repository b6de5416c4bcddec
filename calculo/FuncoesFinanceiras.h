#pragma once

// The financial arithmetic the whole calculation shares: present value of a stretch of a series, internal rate
// of return, level instalment, and the annual/monthly rate conversions (kept with the records, which every layer
// sees). Rates are fractions per period; every caller passes monthly rates and monthly series. No state, no
// allocation, no exceptions.

#include "modelo/registros/TaxasEquivalentes.h"

#include <Eigen/Core>

// Present value of elements first..last (inclusive) of column `indice` (ao longo da linha: of row `indice`),
// the first element discounted one full period: sum m_i / (1 + taxa)^(i - first + 1). Empty or out-of-range
// stretches contribute nothing.
double CalcVPL(const Eigen::Ref<const Eigen::MatrixXd>& m, double taxa, int primeiro, int ultimo, int indice,
               bool aoLongoDaLinha);

// Present value at time 0 of flows[0..n-1], flows[0] undiscounted.
double ValorPresenteFluxos(const Eigen::Ref<const Eigen::VectorXd>& fluxos, double taxa);

enum class StatusTIR {
    Convergiu,       // taxa is a root of the present value, to the stated tolerance
    SemFluxos,       // empty vector
    FluxosInvalidos, // a flow is NaN or infinite
    SemTrocaDeSinal, // every non-zero flow has the same sign: no rate makes the present value 0
    SemIntervalo,    // no rate above -100 % where the present value changes sign was found
    LimiteIteracoes, // the refinement ran out of evaluations (taxa is the last bracket's midpoint)
};

struct ResultadoTIR {
    StatusTIR status = StatusTIR::SemFluxos;
    double taxa = 0.0;                                 // meaningful only when status is Convergiu
    int avaliacoes = 0;                                // present-value evaluations used
    double limiteInferior = 0.0, limiteSuperior = 0.0; // last bracket, for diagnostics

    bool Convergiu() const { return status == StatusTIR::Convergiu; }
};

// Internal rate of return per period of flows[0..n-1], flows[0] at time 0. Brackets a sign change of the present
// value searching outward from the guess on both sides, then refines it with Brent's method to a relative
// tolerance; a root of either sign is accepted.
ResultadoTIR CalcTIR(const Eigen::Ref<const Eigen::VectorXd>& fluxos, double palpite);

// Level instalment that pays off valorPresente in `periodos` periods: taxa * VP / (1 - (1 + taxa)^-periodos);
// payments at the start of each period (momento 1) divide it by (1 + taxa). A zero rate gives VP / periodos,
// periodos <= 0 or a rate at or below -100 % gives 0. Positive for a positive present value.
double CalcPMT(double taxa, int periodos, double valorPresente, int momento);
