// Cases where a series once lost money or misbehaved on inputs a model can hold. Expected numbers are worked by
// hand from the parameters of each case.

#include "calculo/MesDoAno.h"
#include "calculo/SeriesDespesas.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

TEST(RevisaoSeries, MarketingDeCampanhaCurtaGastaTodaAVerbaDeMidia)
{
    // Media plan of 1,600: parts 100, 200, 300, 400 in the first four months of the campaign and 600 over the later
    // months. A campaign of fewer than five months has no room for all of it; what would fall after its end is
    // charged in its last month, so the column always adds up to 1,600. Campaigns of five months or more are
    // spread as before.
    struct Caso {
        int inicio, fim;
        std::vector<double> esperado; // months 0..fim
    };
    const Caso casos[] = {
        {2, 2, {0, 0, 1600}},
        {2, 3, {0, 0, 100, 1500}},
        {2, 4, {0, 0, 100, 200, 1300}},
        {2, 5, {0, 0, 100, 200, 300, 1000}},
        {2, 6, {0, 0, 100, 200, 300, 400, 600}},
        {2, 7, {0, 0, 100, 200, 300, 400, 300, 300}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE("campanha " + std::to_string(k.inicio) + ".." + std::to_string(k.fim));
        p_ParametrosDespesas p;
        p.PlanoMarketing = 0;
        p.InicioMarketing = k.inicio;
        p.FimMarketing = k.fim;
        p.MidiaPartes[0] = 100;
        p.MidiaPartes[1] = 200;
        p.MidiaPartes[2] = 300;
        p.MidiaPartes[3] = 400;
        p.MidiaRestante = 600;
        const Eigen::MatrixXd c = CalcDistribuicaoPorTipo(5, p, Eigen::MatrixXd::Zero(1, 1));
        ASSERT_EQ(c.rows(), static_cast<Eigen::Index>(k.esperado.size()));
        for (size_t m = 0; m < k.esperado.size(); ++m)
            EXPECT_NEAR(c(static_cast<Eigen::Index>(m), 0), k.esperado[m], 1e-9) << "mes " << m;
        EXPECT_NEAR(c.sum(), 1600, 1e-9);
    }
}

TEST(RevisaoSeries, JanelaAnualComPrimeiroMesForaDoAno)
{
    // A damaged file can hold any integer as the first month of a fee. The window is that of the first month
    // modulo 12, without overflowing: INT_MIN is 4 modulo 12 (2^31 = 12 x 178,956,970 + 8), INT_MAX is 7.
    struct Caso {
        int primeiroMes;
        int mesEsperado; // the single payment month of a one-payment fee
    };
    const Caso casos[] = {
        {std::numeric_limits<int>::min(), 4},
        {std::numeric_limits<int>::min() + 1, 5},
        {std::numeric_limits<int>::max(), 7},
        {-1, 11},
        {0, 12},
        {13, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE("primeiro mes " + std::to_string(k.primeiroMes));
        for (int mes = 1; mes <= 12; ++mes)
            EXPECT_EQ(MesNaJanelaAnual(mes, k.primeiroMes, 1), mes == k.mesEsperado) << "mes " << mes;
    }
}

TEST(RevisaoSeries, DespesaAntesDoInicioDoEstudoCaiNoMes0)
{
    // The stand starts R1 months from the sales start, and R1 is negative when the stand opens before the launch.
    // Sales from month 1 with the stand 3 months before: the stand cost (10,000) and the maintenance of months -2,
    // -1 and 0 (500 each) are charged in month 0, the maintenance of month 1 in month 1; nothing is lost.
    p_ParametrosDespesas p;
    p.InicioVendas = 1;
    p.DeslocamentoEstande = -3;
    p.MesesManutencaoEstande = 4;
    p.CustoEstande = 10000;
    p.ManutencaoEstandeMensal = 500;
    Eigen::MatrixXd c = CalcDistribuicaoPorTipo(1, p, Eigen::MatrixXd::Zero(1, 1));
    ASSERT_GE(c.rows(), 2);
    EXPECT_DOUBLE_EQ(c(0, 0), 11500);
    EXPECT_DOUBLE_EQ(c(1, 0), 500);
    EXPECT_DOUBLE_EQ(c.sum(), 12000);

    // Projects whose first instalment month is before the study start: 400 and 600 of 1,000, both in month 0.
    p.ProjetosEmUso = 1;
    p.InicioProjetos = -1;
    p.ParcelasProjetos = 2;
    p.CustoProjetos = 1000;
    p.PercProjetos[0] = 0.4;
    c = CalcDistribuicaoPorTipo(2, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_DOUBLE_EQ(c(0, 0), 1000);
    EXPECT_DOUBLE_EQ(c.sum(), 1000);
}
