// Present value, IRR and instalment against two independent computations of the same cases: decimal arithmetic at
// 60 digits (dados/financeiras.csv, from gerar_financeiras.py) and LibreOffice Calc's NPV, IRR and PMT
// (dados/financeiras_planilha.csv, from planilha_financeiras.py); plus the IRR's failure statuses and identities.

#include "calculo/FuncoesFinanceiras.h"
#include "modelo/registros/p_TaxaDesconto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Caso {
    std::string tipo;
    double taxa = 0;
    int periodos = 0;
    double valor = 0;
    int momento = 0;
    std::vector<double> fluxos;
    double esperado = 0;
    int linha = 0;
};

std::vector<Caso> LerCasos(const std::string& arquivo)
{
    std::ifstream arq(std::string(MONTIVEL_TESTES_DADOS) + "/calculo/dados/" + arquivo);
    std::vector<Caso> casos;
    std::string linha;
    int n = 0;
    while (std::getline(arq, linha)) {
        ++n;
        if (linha.empty() || linha[0] == '#') continue;
        std::vector<std::string> campos;
        std::stringstream ss(linha);
        std::string campo;
        while (std::getline(ss, campo, ';')) campos.push_back(campo);
        if (campos.size() != 7) {
            ADD_FAILURE() << "linha " << n << " malformada";
            continue;
        }
        Caso c;
        c.linha = n;
        c.tipo = campos[0];
        if (!campos[1].empty()) c.taxa = std::stod(campos[1]);
        if (!campos[2].empty()) c.periodos = std::stoi(campos[2]);
        if (!campos[3].empty()) c.valor = std::stod(campos[3]);
        if (!campos[4].empty()) c.momento = std::stoi(campos[4]);
        std::stringstream fs(campos[5]);
        for (double f; fs >> f;) c.fluxos.push_back(f);
        c.esperado = std::stod(campos[6]);
        casos.push_back(c);
    }
    return casos;
}

Eigen::VectorXd Vetor(const std::vector<double>& v)
{
    return Eigen::Map<const Eigen::VectorXd>(v.data(), static_cast<Eigen::Index>(v.size()));
}

void ConferirCasos(const std::vector<Caso>& casos, double tolTIR)
{
    ASSERT_GE(casos.size(), 20u);
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "linha " << c.linha << " (" << c.tipo << ")");
        if (c.tipo == "VPL") {
            const Eigen::VectorXd v = Vetor(c.fluxos);
            const double coluna = CalcVPL(v, c.taxa, 0, static_cast<int>(v.size()) - 1, 0, false);
            const double linha = CalcVPL(v.transpose(), c.taxa, 0, static_cast<int>(v.size()) - 1, 0, true);
            EXPECT_NEAR(coluna, c.esperado, 1e-12 * std::max(1.0, std::abs(c.esperado)));
            EXPECT_NEAR(linha, c.esperado, 1e-12 * std::max(1.0, std::abs(c.esperado)));
        } else if (c.tipo == "TIR") {
            const Eigen::VectorXd v = Vetor(c.fluxos);
            for (double palpite : {0.01, -0.5, 2.0, 0.0}) {
                SCOPED_TRACE(::testing::Message() << "palpite " << palpite);
                const ResultadoTIR r = CalcTIR(v, palpite);
                ASSERT_EQ(r.status, StatusTIR::Convergiu);
                EXPECT_NEAR(r.taxa, c.esperado, tolTIR * std::max(1.0, std::abs(c.esperado)));
            }
        } else if (c.tipo == "PMT") {
            EXPECT_NEAR(CalcPMT(c.taxa, c.periodos, c.valor, c.momento), c.esperado,
                        1e-12 * std::max(1.0, std::abs(c.esperado)));
        } else {
            ADD_FAILURE() << "tipo desconhecido";
        }
    }
}

// Relative tolerance 1e-12 for sums and closed forms (the spreadsheet's export keeps 15 digits); the IRR to 1e-10
// of the decimal root, and to 1e-8 of the spreadsheet's, whose own iteration stops near 1e-9 on the longest case.
TEST(FuncoesFinanceiras, ConfereComCalculoDecimal) { ConferirCasos(LerCasos("financeiras.csv"), 1e-10); }

TEST(FuncoesFinanceiras, ConfereComPlanilhaEletronica) { ConferirCasos(LerCasos("financeiras_planilha.csv"), 1e-8); }

TEST(FuncoesFinanceiras, VPLTrechoELimites)
{
    Eigen::MatrixXd m(3, 2);
    m << 1, 10, 2, 20, 3, 30;
    // A single element is discounted one full period; the stretch starts its own discounting.
    EXPECT_DOUBLE_EQ(CalcVPL(m, 0.1, 1, 1, 1, false), 20 / 1.1);
    EXPECT_DOUBLE_EQ(CalcVPL(m, 0.1, 1, 2, 0, false), 2 / 1.1 + 3 / (1.1 * 1.1));
    EXPECT_DOUBLE_EQ(CalcVPL(m, 0.0, 0, 1, 2, true), 33.0); // row 2 holds 3 and 30
    EXPECT_EQ(CalcVPL(m, 0.1, 2, 1, 0, false), 0.0);
    // Out-of-range stretches read nothing beyond the matrix.
    EXPECT_DOUBLE_EQ(CalcVPL(m, 0.0, 0, 99, 0, false), 6.0);
    EXPECT_EQ(CalcVPL(m, 0.0, 0, 2, 5, false), 0.0);
}

TEST(FuncoesFinanceiras, TIRFalhasTemStatus)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct CasoFalha {
        const char* nome;
        std::vector<double> fluxos;
        StatusTIR status;
    };
    const CasoFalha casos[] = {
        {"vazio", {}, StatusTIR::SemFluxos},
        {"só entradas", {100, 50, 20}, StatusTIR::SemTrocaDeSinal},
        {"só saídas", {-100, -50, 0}, StatusTIR::SemTrocaDeSinal},
        {"zeros", {0, 0, 0}, StatusTIR::SemTrocaDeSinal},
        {"NaN", {-100, nan, 120}, StatusTIR::FluxosInvalidos},
        // 1 - 2v + 1.5v^2 > 0 for every discount factor v: sign changes in the flows, no rate at all.
        {"sem raiz", {1, -2, 1.5}, StatusTIR::SemIntervalo},
    };
    for (const CasoFalha& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoTIR r = CalcTIR(Vetor(c.fluxos), 0.01);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.Convergiu());
    }
}

TEST(FuncoesFinanceiras, IdentidadesDaTIR)
{
    // The present value at the returned rate is zero relative to the flows' size, and at rate 0 it is their sum.
    const std::vector<std::vector<double>> series = {
        {-1000, 300, 400, 500, 600}, {-5e8, 1e7, 2e7, 3e7, 4e7, 5e7, 6e8}, {1000, -300, -400, -500}};
    for (const auto& s : series) {
        const Eigen::VectorXd v = Vetor(s);
        const ResultadoTIR r = CalcTIR(v, 0.01);
        ASSERT_TRUE(r.Convergiu());
        EXPECT_LT(std::abs(ValorPresenteFluxos(v, r.taxa)), 1e-9 * v.cwiseAbs().sum());
        EXPECT_DOUBLE_EQ(ValorPresenteFluxos(v, 0.0), v.sum());
    }
}

// Flows with three rates of return (10 %, 20 % and 30 %: (x - 1.1)(x - 1.2)(x - 1.3) with x = 1 + r): a guess
// near a root returns that root; a guess far from all of them returns one of them.
TEST(FuncoesFinanceiras, TIRComVariasRaizesPrefereAMaisProxima)
{
    const Eigen::VectorXd v = Vetor({-1.0, 3.6, -4.31, 1.716});
    const struct {
        double palpite, raiz;
    } casos[] = {{0.01, 0.1}, {0.11, 0.1}, {0.19, 0.2}, {0.29, 0.3}};
    for (const auto& c : casos) {
        const ResultadoTIR r = CalcTIR(v, c.palpite);
        ASSERT_TRUE(r.Convergiu()) << c.palpite;
        EXPECT_NEAR(r.taxa, c.raiz, 1e-10) << "palpite " << c.palpite;
    }
    const ResultadoTIR longe = CalcTIR(v, 5.0);
    ASSERT_TRUE(longe.Convergiu());
    EXPECT_NEAR(std::min({std::abs(longe.taxa - 0.1), std::abs(longe.taxa - 0.2), std::abs(longe.taxa - 0.3)}), 0.0,
                1e-10);
}

TEST(FuncoesFinanceiras, PMTCasosLimite)
{
    EXPECT_EQ(CalcPMT(0.01, 0, 1000, 0), 0.0);
    EXPECT_EQ(CalcPMT(0.01, -3, 1000, 0), 0.0);
    EXPECT_EQ(CalcPMT(-1.0, 12, 1000, 0), 0.0);
    EXPECT_DOUBLE_EQ(CalcPMT(0.0, 4, 1000, 1), 250.0);
    EXPECT_DOUBLE_EQ(CalcPMT(0.03, 10, 500, 1), CalcPMT(0.03, 10, 500, 0) / 1.03);
}

// Level instalments on 1,000,000 at rates from 1e-18 to 5 % and two negative ones, 1 to 1,200 periods, both payment
// moments, against decimal values at 60 digits (dados/pmt_taxas_pequenas.csv, from pmt_taxas_pequenas.py). Relative
// tolerance 1e-13: log1p, the product by n and expm1 each round to about an ulp and expm1 magnifies its argument's
// error at most by that argument's size (6 at -0.5 % over 1,200 periods), a few 1e-15 in all; forming
// 1 - (1+r)^-n instead keeps r only to 1e-16 absolute: off by 8e-11 relative at 1e-6, 8e-8 at 1e-9, 10 % at 1e-15
// and inf below.
TEST(FuncoesFinanceiras, PMTTaxasPequenasConfereComCalculoDecimal)
{
    std::ifstream arq(std::string(MONTIVEL_TESTES_DADOS) + "/calculo/dados/pmt_taxas_pequenas.csv");
    ASSERT_TRUE(arq) << "pmt_taxas_pequenas.csv";
    int casos = 0, n = 0;
    for (std::string linha; std::getline(arq, linha);) {
        ++n;
        if (linha.empty() || linha[0] == '#') continue;
        std::vector<std::string> campos;
        std::stringstream ss(linha);
        for (std::string campo; std::getline(ss, campo, ';');) campos.push_back(campo);
        ASSERT_EQ(campos.size(), 5u) << "linha " << n;
        const double taxa = std::stod(campos[0]);
        const int periodos = std::stoi(campos[1]);
        const double valor = std::stod(campos[2]);
        const int momento = std::stoi(campos[3]);
        const double esperado = std::stod(campos[4]);
        const double pmt = CalcPMT(taxa, periodos, valor, momento);
        EXPECT_TRUE(std::isfinite(pmt)) << "linha " << n << ": " << linha;
        EXPECT_NEAR(pmt, esperado, 1e-13 * std::abs(esperado)) << "linha " << n << ": " << linha;
        ++casos;
    }
    EXPECT_GE(casos, 80);
}

TEST(FuncoesFinanceiras, ConversaoDeTaxas)
{
    EXPECT_NEAR(TaxaMensalDeAnual(0.12), 0.009488792934583046, 1e-15); // 1.12^(1/12) - 1
    EXPECT_NEAR(TaxaAnualDeMensal(TaxaMensalDeAnual(0.2)), 0.2, 1e-14);
    EXPECT_EQ(TaxaMensalDeAnual(0.0), 0.0);
}

// Annual rate of every method, from hand-computed values.
TEST(FuncoesFinanceiras, TaxaUtilizadaPorMetodo)
{
    p_TaxaDesconto t;
    t.TaxaJustificada = 0.11;
    t.TaxaArbitrada = 0.13;
    t.TmaRemuneracao = 0.06;
    t.TmaRisco = 0.04;
    t.CapmLivreRisco = 0.05;
    t.CapmRetornoMercado = 0.12;
    t.CapmPremioInformado = 0.08;
    t.CapmBeta = 1.2;
    t.CapmRiscoPais = 0.02;
    t.CapmInflacao = 0.04;
    t.WaccCustoTerceiros = 0.10;
    t.WaccCustoProprio = 0.15;
    t.WaccPartTerceiros = 0.4;
    t.WaccPartProprio = 0.6;
    t.WaccAliquotaIR = 0.34;
    t.TdarTaxa = 0.17;
    t.CapmTdarTaxa = 0.19;
    t.TdiTaxaCalculada = 0.09;
    t.TdiRiscosExogenos = 0.03;

    struct CasoMetodo {
        int metodo;
        int modoPremio;
        double esperado;
    };
    const CasoMetodo casos[] = {
        {0, 0, 0.11},
        {1, 0, 0.13},
        {2, 0, 1.04 * 1.06 - 1},
        {3, 0, (0.08 * 1.2 + 0.05 + 0.02 + 1) / 1.04 - 1},
        {3, 1, (0.07 * 1.2 + 0.05 + 0.02 + 1) / 1.04 - 1},
        {3, 7, (0.07 * 1.2 + 0.05 + 0.02 + 1) / 1.04 - 1}, // any non-zero mode is "Calculado"
        {4, 0, 0.66 * 0.10 * 0.4 + 0.15 * 0.6},
        {5, 0, 0.17},
        {6, 0, 0.19},
        {7, 0, 1.09 * 1.03 - 1},
        {8, 0, 0.0},
        {-2, 0, 0.0},
    };
    for (const CasoMetodo& c : casos) {
        SCOPED_TRACE(::testing::Message() << "método " << c.metodo << " modo " << c.modoPremio);
        p_TaxaDesconto r = t;
        r.CapmModoPremio = c.modoPremio;
        EXPECT_NEAR(r.TaxaUtilizada(c.metodo), c.esperado, 1e-15);
        // Only method 3 records Rm - Rf, whatever the premium mode.
        EXPECT_EQ(r.CapmPremioCalculado, c.metodo == 3 ? 0.12 - 0.05 : 0.0);
        r.Metodo = c.metodo;
        r.CapmPremioCalculado = 0;
        EXPECT_NEAR(r.TaxaUtilizada(-1), c.esperado, 1e-15);
    }
}

} // namespace
