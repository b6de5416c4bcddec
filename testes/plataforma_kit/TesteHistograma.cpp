/*
 * Checks kit::CalcularHistograma, which fills a ClassesHistograma with per-class counts,
 * frequencies and lower bounds from a sample and a requested number of classes. The cases cover an
 * evenly spread sample whose maximum lands in the last class, class counts outside the accepted
 * range falling back to five, values sitting on edges that rounding makes inexact, and samples
 * that are constant, empty or not finite. On a failed call the output object is left as it was.
 */
#include "plataforma/kit/Histograma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Starting from 0.0 makes std::accumulate sum in double; an integer 0 would truncate each partial
// sum.
double Soma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

} // namespace

TEST(Histograma, ZeroADezEmDezClasses)
{
    std::vector<double> amostra;
    // Eleven values 0 to 10 in ten classes give width 1; the counts show each class taking its
    // lower edge, with the last also taking the maximum, so class 9 holds 9 and 10.
    for (int i = 0; i <= 10; ++i) amostra.push_back(i);
    kit::ClassesHistograma h;
    ASSERT_TRUE(kit::CalcularHistograma(10, amostra, h));
    ASSERT_EQ(h.contagens.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(h.contagens[i], 1.0) << i;
    EXPECT_EQ(h.contagens[9], 2.0); // 9 and 10
    EXPECT_DOUBLE_EQ(Soma(h.frequencias), 1.0);
    EXPECT_DOUBLE_EQ(h.limitesInferiores[3], 3.0);
}

TEST(Histograma, QuantidadeDeClassesForaDaFaixaViraCinco)
{
    const std::vector<double> amostra{1, 2, 3, 4, 5, 6};
    // 0, 21 and -3 fall outside the accepted counts and become five classes; 1 is accepted and
    // puts all six values in one class.
    for (int classes : {0, 21, -3}) {
        SCOPED_TRACE(classes);
        kit::ClassesHistograma h;
        ASSERT_TRUE(kit::CalcularHistograma(classes, amostra, h));
        EXPECT_EQ(h.contagens.size(), 5u);
        EXPECT_DOUBLE_EQ(Soma(h.contagens), 6.0);
    }
    kit::ClassesHistograma uma;
    ASSERT_TRUE(kit::CalcularHistograma(1, amostra, uma));
    ASSERT_EQ(uma.contagens.size(), 1u);
    EXPECT_EQ(uma.contagens[0], 6.0);
}

TEST(Histograma, CadaValorContadoUmaVezMesmoNaBordaDeArredondamento)
{
    // Widths that are not exact in binary put values right on a computed edge.
    std::vector<double> amostra;
    // 0.1·i is inexact in binary, so many values fall a hair either side of a computed edge; the
    // sums check that none is lost or counted twice.
    for (int i = 0; i < 1000; ++i) amostra.push_back(0.1 * i);
    for (int classes = 1; classes <= 20; ++classes) {
        SCOPED_TRACE(classes);
        kit::ClassesHistograma h;
        ASSERT_TRUE(kit::CalcularHistograma(classes, amostra, h));
        EXPECT_DOUBLE_EQ(Soma(h.contagens), 1000.0);
        EXPECT_NEAR(Soma(h.frequencias), 1.0, 1e-12);
    }
}

TEST(Histograma, AmostraConstanteVaziaOuNaoFinita)
{
    kit::ClassesHistograma h;
    // A constant sample has no spread; all of it goes into the first class.
    ASSERT_TRUE(kit::CalcularHistograma(10, std::vector<double>{7, 7, 7}, h));
    EXPECT_EQ(h.frequencias[0], 1.0);
    EXPECT_DOUBLE_EQ(Soma(h.frequencias), 1.0);

    kit::ClassesHistograma intocada;
    // A marker value that a failed call must leave in place.
    intocada.contagens = {42};
    EXPECT_FALSE(kit::CalcularHistograma(10, std::vector<double>{}, intocada));
    EXPECT_FALSE(kit::CalcularHistograma(10, std::vector<double>{NAN, INFINITY}, intocada));
    EXPECT_EQ(intocada.contagens, std::vector<double>{42});

    // NaN is skipped while the finite 0 and 10 are still counted, one in each class.
    ASSERT_TRUE(kit::CalcularHistograma(2, std::vector<double>{0, NAN, 10}, h));
    EXPECT_EQ(h.contagens, (std::vector<double>{1, 1}));
}
