// Credit tables on the month values a damaged file can hold: whatever the first repayment month, the table is
// finite and its arithmetic does not overflow (an overflow shows in a build with -fsanitize=undefined).
#include "calculo/Emprestimos.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RevisaoCredito, PrimeiraAmortizacaoNoLimiteDoInteiro)
{
    // The builders hold the last repayment month to the int range; the first one arrives as stored.
    for (int sistema = SistemaAmericano; sistema <= SistemaMontante; ++sistema) {
        for (int t0 : {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1})
            for (int k : {1, 12}) {
                SCOPED_TRACE(testing::Message() << "sistema " << sistema << " t0 " << t0 << " k " << k);
                ParametrosCredito p;
                p.valor = 100000.0;
                p.inicioLiberacao = 0;
                p.qtdLiberacoes = 2;
                p.fimLiberacao = 1;
                p.inicioAmortizacao = t0;
                p.qtdAmortizacoes = k;
                p.fimAmortizacao = t0 + (k - 1);
                p.sistema = sistema;
                p.taxaCarencia = 0.01;
                p.taxaAmortizacao = 0.01;
                const Eigen::MatrixXd t = CalcTabelaEmprestimo(p);
                ASSERT_EQ(t.cols(), QtdColunasTabelaCredito);
                EXPECT_TRUE(t.allFinite());
                const Eigen::MatrixXd a = CalcTabelaAmortizacao(p, 5);
                EXPECT_TRUE(a.allFinite());
                ParametrosFinanciamentoProducao f;
                f.credito = p;
                f.inicio = 0;
                f.fimObras = 1;
                EXPECT_TRUE(CalcTabelaFinanciamento(f, Eigen::MatrixXd::Constant(2, 1, 0.5)).allFinite());
            }
    }
}
