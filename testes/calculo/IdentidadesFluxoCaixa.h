#pragma once
// The identities every cash-flow matrix holds month by month, whatever its series: the column sums and differences
// that define effective revenue, net revenue, EBITDA and the two operating cash flows.
#include "calculo/FluxoCaixa.h"

#include <gtest/gtest.h>

inline void ConferirIdentidadesFluxoCaixa(const Eigen::MatrixXd& f, double tol = 1e-6)
{
    ASSERT_EQ(f.cols(), QtdColunasFluxoCaixa);
    for (Eigen::Index i = 0; i < f.rows(); ++i) {
        SCOPED_TRACE(testing::Message() << "mês " << i);
        double custos = 0.0;
        for (int c = FcPagamentoTerreno; c <= FcLegalizacao; ++c) custos += f(i, c);
        ASSERT_NEAR(f(i, FcReceitaEfetiva), f(i, FcReceitaVendas) - f(i, FcInadimplencia), tol);
        ASSERT_NEAR(f(i, FcReceitaLiquida), f(i, FcReceitaEfetiva) - f(i, FcCorretagem) - f(i, FcPisCofins), tol);
        ASSERT_NEAR(f(i, FcEbitda), f(i, FcReceitaLiquida) - custos, tol);
        ASSERT_NEAR(f(i, FcFcoSemTerreno),
                    f(i, FcEbitda) - f(i, FcTotalTributos) + f(i, FcPagamentoTerreno) + f(i, FcPisCofins), tol);
        ASSERT_NEAR(f(i, FcFcoComTerreno), f(i, FcFcoSemTerreno) - f(i, FcPagamentoTerreno), tol);
    }
}
