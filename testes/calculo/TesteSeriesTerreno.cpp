// Land value and land cost table. Expected numbers are hand calculations stated per case.

#include "calculo/SeriesTerreno.h"

#include "modelo/registros/Datas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

Eigen::MatrixXd Obras(std::initializer_list<std::pair<double, int>> etapas)
{
    Eigen::MatrixXd m(static_cast<Eigen::Index>(etapas.size()), 2);
    Eigen::Index i = 0;
    for (const auto& [custo, ultimo] : etapas) {
        m(i, 0) = custo;
        m(i, 1) = ultimo;
        ++i;
    }
    return m;
}

p_TabelaTerreno Bloco(int tipoEstudo, int mesEstudo)
{
    p_TabelaTerreno b;
    b.TipoEstudo = tipoEstudo;
    b.DataEstudo = DataParaSerial(1, mesEstudo, 2024);
    b.ValorTerreno = 1.0e6;
    b.ParteDinheiro = 600000.0;
    return b;
}

} // namespace

TEST(SeriesTerreno, PagamentoDoTerreno)
{
    struct Caso {
        const char* nome;
        int tipo, inicio, prazo;
        double sinal;
        bool juros;
        // expected payment by month 0..7
        double esperado[8];
    };
    const Caso casos[] = {
        {"involutivo: tudo no mes 0", 1, 3, 4, 0.5, false, {1.0e6, 0, 0, 0, 0, 0, 0, 0}},
        {"prazo 1: tudo no primeiro mes", 2, 2, 1, 0.3, false, {0, 0, 600000, 0, 0, 0, 0, 0}},
        {"prazo 0: tudo no primeiro mes", 2, 2, 0, 0.3, false, {0, 0, 600000, 0, 0, 0, 0, 0}},
        {"sinal 40% e 3 parcelas", 3, 1, 4, 0.4, false, {0, 240000, 120000, 120000, 120000, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        p_TabelaTerreno b = Bloco(c.tipo, 1);
        b.Condicoes.InicioPagamento = c.inicio;
        b.Condicoes.PrazoPagamento = c.prazo;
        b.Condicoes.PercentualSinal = c.sinal;
        b.Condicoes.JurosParcelas = c.juros;
        const Eigen::MatrixXd m = CalcTabelaTerreno(b, Obras({{1.0, 6}}));
        ASSERT_GE(m.rows(), 8);
        ASSERT_EQ(m.cols(), 4);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(m(i, ColunaTerreno::Pagamento), c.esperado[i], 1e-6) << "mes " << i;
    }
    // Interest: month i grows by (1 + r)^i with r the monthly rate of 12 % a year.
    p_TabelaTerreno b = Bloco(2, 1);
    b.Condicoes = {1, 2, 0.5, true, 0.12, std::pow(1.12, 1.0 / 12) - 1};
    const Eigen::MatrixXd m = CalcTabelaTerreno(b, Obras({{1.0, 6}}));
    EXPECT_NEAR(m(1, 0), 300000.0 * std::pow(1.12, 1.0 / 12), 1e-6);
    EXPECT_NEAR(m(2, 0), 300000.0 * std::pow(1.12, 2.0 / 12), 1e-6);
}

TEST(SeriesTerreno, IptuPassaDeDezembro)
{
    // Study in January; IPTU of 12,000 a year from October in 10 payments: 1,200 in Oct, Nov, Dec and Jan-Jul of
    // the next year; nothing in Aug and Sep. One stage (the whole cost), works until month 30.
    p_TabelaTerreno b = Bloco(1, 1);
    b.Taxas.InicioIptu = 10;
    b.Taxas.ParcelasIptu = 10;
    b.Taxas.ValorIptuExecucao = 12000.0;
    const Eigen::MatrixXd m = CalcTabelaTerreno(b, Obras({{5.0e6, 30}}));
    ASSERT_GE(m.rows(), 32);
    double ano1 = 0.0;
    for (int i = 0; i < 24; ++i) {
        const int mes = i % 12 + 1;
        const bool cobra = mes >= 10 || mes <= 7;
        SCOPED_TRACE("linha " + std::to_string(i));
        EXPECT_NEAR(m(i, ColunaTerreno::IptuForo), cobra ? 1200.0 : 0.0, 1e-9);
        if (i >= 9 && i < 21) ano1 += m(i, ColunaTerreno::IptuForo);
    }
    EXPECT_NEAR(ano1, 12000.0, 1e-9); // Oct..Sep: ten payments of the annual value
    // More than 12 payments: a year still charges 12 months of 1/12 each.
    b.Taxas.ParcelasIptu = 24;
    const Eigen::MatrixXd n = CalcTabelaTerreno(b, Obras({{5.0e6, 30}}));
    EXPECT_NEAR(n.block(0, 1, 12, 1).sum(), 12000.0, 1e-9);
}

TEST(SeriesTerreno, IptuPorEtapaAteOFimDasObras)
{
    // Two stages, costs 3 and 1 (shares 0.75, 0.25), last works months 2 and 5; FORO 1,200 a year monthly.
    // Month i charges the stages with last works month + 1 >= i.
    p_TabelaTerreno b = Bloco(1, 1);
    b.Taxas.InicioForo = 1;
    b.Taxas.ParcelasForo = 12;
    b.Taxas.ValorForoExecucao = 1200.0;
    const Eigen::MatrixXd m = CalcTabelaTerreno(b, Obras({{3.0, 2}, {1.0, 5}}));
    ASSERT_EQ(m.rows(), 7); // last works month 5 + 2
    const double esperado[] = {100, 100, 100, 100, 25, 25, 25};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(m(i, 1), esperado[i], 1e-9) << i;
}

TEST(SeriesTerreno, AquisicaoEOutorga)
{
    p_TabelaTerreno b = Bloco(2, 5);
    b.Condicoes.InicioPagamento = 3;
    b.Condicoes.PrazoPagamento = 2;
    b.Parcelas.DespesasCartoriais = 1000.0;
    b.Parcelas.ValorOutorgaOnerosa = 50000.0;
    b.Parcelas.Valores = {1, 2, 3, 4, 5, 6};
    b.Parcelas.Percentuais = {0.01, 0, 0, 0, 0, 0.02};
    b.Taxas.ValorItbiExecucao = 30000.0;
    b.Taxas.ValorLaudemioExecucao = 7000.0;
    const Eigen::MatrixXd m = CalcTabelaTerreno(b, Obras({{1.0, 1}}));
    // 7,000 + 30,000 + 1,000 + 21 + 0.03 x 1,000,000 = 68,021 in month s0 = 3.
    EXPECT_NEAR(m(3, ColunaTerreno::Aquisicao), 68021.0, 1e-9);
    EXPECT_NEAR(m(3, ColunaTerreno::Outorga), 50000.0, 1e-9);
    EXPECT_NEAR(m.col(2).sum() + m.col(3).sum(), 118021.0, 1e-9);
}

TEST(SeriesTerreno, FormaErradaDa1x4)
{
    for (const Eigen::MatrixXd& obras : {Eigen::MatrixXd(Eigen::MatrixXd::Ones(2, 3)), Eigen::MatrixXd(0, 2)}) {
        const Eigen::MatrixXd m = CalcTabelaTerreno(Bloco(1, 1), obras);
        ASSERT_EQ(m.rows(), 1);
        ASSERT_EQ(m.cols(), 4);
        EXPECT_EQ(m.cwiseAbs().sum(), 0.0);
    }
}

TEST(SeriesTerreno, ValorDoTerrenoEValoresDasTaxas)
{
    p_Terreno t{};
    t.AreaTerreno = 1000.0;
    t.PrecoMinimo = 100;
    t.PrecoMedio = 200;
    t.PrecoMaximo = 300;
    t.PrecoArbitrado = 400;
    t.PercentualVGVTerreno = 0.1;
    struct Caso {
        int modo, escolha;
        double esperado;
    };
    const Caso casos[] = {{0, 0, 100000}, {0, 3, 400000}, {0, 4, 0}, {1, 0, 500000}, {2, 0, 777}, {5, 0, 0}};
    for (const Caso& c : casos) {
        t.ReferenciaValorMercado = c.modo;
        t.PrecoAdotado = c.escolha;
        EXPECT_DOUBLE_EQ(CalcValorTerreno(t, 5.0e6, 777.0), c.esperado) << c.modo << "/" << c.escolha;
    }
    p_TaxasTerreno x{};
    x.ModoIptu = 0;
    x.ValorIptu = 900;
    x.ModoItbi = 1;
    x.PercItbi = 0.02;
    x.ModoForo = 2;
    x.PercForo = 0.01;
    x.ModoLaudemio = 3;
    x.ValorLaudemio = 55;
    CalcValoresTaxasTerreno(x, 200000.0, 1.0e6);
    EXPECT_DOUBLE_EQ(x.ValorIptuExecucao, 900.0);
    EXPECT_DOUBLE_EQ(x.ValorItbiExecucao, 4000.0);
    EXPECT_DOUBLE_EQ(x.ValorForoExecucao, 10000.0);
    EXPECT_DOUBLE_EQ(x.ValorLaudemioExecucao, 0.0);
}

TEST(SeriesTerreno, PrazoDePagamentoSoAlongaQuemPagaEmParcelas)
{
    // An involutive study pays its land at once, whatever term the acquisition page still holds: the table ends
    // with the month after the works, as with a term of 1. A feasibility study pays over the term, to its last month.
    const struct {
        const char* nome;
        int tipo;
        int linhas;
    } casos[] = {{"involutivo", 1, 8}, {"viabilidade", 2, 5003}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        p_TabelaTerreno b = Bloco(c.tipo, 1);
        b.Condicoes.InicioPagamento = 3;
        b.Condicoes.PrazoPagamento = 5000;
        const Eigen::MatrixXd m = CalcTabelaTerreno(b, Obras({{1.0, 6}}));
        EXPECT_EQ(m.rows(), c.linhas);
        b.Condicoes.PrazoPagamento = 1;
        const Eigen::MatrixXd umMes = CalcTabelaTerreno(b, Obras({{1.0, 6}}));
        if (c.tipo == 1) {
            ASSERT_EQ(m.rows(), umMes.rows());
            EXPECT_EQ(m, umMes);
        }
    }
}
