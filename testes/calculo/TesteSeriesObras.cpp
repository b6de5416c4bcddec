// Works schedule kernel and the works cost pieces. Expected numbers are hand calculations stated per case.

#include "AuxiliaresSeries.h"
#include "calculo/SeriesObras.h"

#include "modelo/registros/Datas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Study date shared by every case here; DataSerialValida accepts it, as checked in the last test.
const double kDataEstudo = DataParaSerial(1, 3, 2024);

// Budget date, schedule indicator and factor shared by every case; all other fields stay zero from
// the value-initialised p{}.
p_PrazosObra Prazos()
{
    p_PrazosObra p{};
    p.DataOrcamento = DataParaSerial(15, 1, 2024);
    p.IndicadorCronograma = 1;
    p.FatorCronograma = 0.415;
    return p;
}

// A 0 x 1 column, passed wherever a case has no similar-works or existing-schedule data; a
// similar-works case given it is refused (see Recusas).
const Eigen::MatrixXd kVazia = Eigen::MatrixXd::Zero(0, 1);

} // namespace

TEST(SeriesObras, LinearDezMesesAPartirDoMes3)
{
    // Shares 0.1 in months 3..12, cumulative 1.0 in month 12 (tolerance 1e-12: differences of tenths).
    const Eigen::MatrixXd m = CalcCronogramaEntreDatas(CronogramaTeste(TipoCronograma::Linear, 3, 10, 0.0, 0.0, 1000.0),
                                                       Prazos(), kVazia, kVazia, 30, kDataEstudo);
    // 13 rows is start 3 plus term 10; column 0 is the cumulative share, column 1 the monthly
    // share, column 2 the share times the cost.
    ASSERT_EQ(m.rows(), 13);
    ASSERT_EQ(m.cols(), 3);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(m(i, 1), i >= 3 ? 0.1 : 0.0, 1e-12);
        // 0.1 of the 1,000 cost gives 100 a month.
        EXPECT_NEAR(m(i, 2), i >= 3 ? 100.0 : 0.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(m(12, 0), 1.0);
}

// Each schedule type must give shares summing to 1, amounts summing to the 2,000,000 cost, a last
// cumulative value of 1, and zeros in every row before the start.
TEST(SeriesObras, ParticipacoesSomamUmEmCadaTipo)
{
    struct Caso {
        const char* nome;
        p_CronogramaEtapa etapa;
        Eigen::MatrixXd similar;
        Eigen::MatrixXd existente;
    };
    p_CronogramaEtapa curva = CronogramaTeste(TipoCronograma::CurvaS, 5, 24, 0.0, 0.0, 2.0e6);
    curva.Inflexao = 50.0;
    curva.Forma = 2.5;
    const Caso casos[] = {
        {"linear", CronogramaTeste(TipoCronograma::Linear, 2, 17, 0.0, 0.0, 2.0e6), kVazia, kVazia},
        {"curva S", curva, kVazia, kVazia},
        {"obra similar 5 meses sobre 10", CronogramaTeste(TipoCronograma::ObraSimilar, 1, 10, 0.0, 0.0, 2.0e6),
         ColunaTeste({10, 20, 40, 20, 10}), kVazia},
        // 7 reference months over 9: steps of 23.33... days, which summed one by one fall short of 210.
        {"obra similar 7 meses sobre 9", CronogramaTeste(TipoCronograma::ObraSimilar, 4, 9, 0.0, 0.0, 2.0e6),
         ColunaTeste({1, 3, 5, 7, 5, 3, 1}), kVazia},
        {"obra similar 12 meses sobre 7", CronogramaTeste(TipoCronograma::ObraSimilar, 0, 7, 0.0, 0.0, 2.0e6),
         ColunaTeste({1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1}), kVazia},
        {"cronograma existente", CronogramaTeste(TipoCronograma::CronogramaExistente, 3, 4, 0.0, 0.0, 2.0e6), kVazia,
         ColunaTeste({0.1, 0.4, 0.3, 0.2})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Eigen::MatrixXd m = CalcCronogramaEntreDatas(c.etapa, Prazos(), c.similar, c.existente, 30, kDataEstudo);
        // The table spans months 0 to the end of works, e.g. 5 + 24 = 29 rows for the S curve.
        ASSERT_EQ(m.rows(), c.etapa.Inicio + c.etapa.Prazo);
        EXPECT_NEAR(m.col(1).sum(), 1.0, 1e-12);
        EXPECT_NEAR(m.col(2).sum(), 2.0e6, 1e-6);
        EXPECT_NEAR(m(m.rows() - 1, 0), 1.0, 1e-12);
        // The -1e-15 bound lets rounding noise pass while still catching a real negative share.
        EXPECT_TRUE((m.col(1).array() >= -1e-15).all());
        // For a start of 0 the block is empty and its sum is 0, so the check holds trivially.
        EXPECT_EQ(m.block(0, 0, c.etapa.Inicio, 3).cwiseAbs().sum(), 0.0);
    }
}

TEST(SeriesObras, ObraSimilarAvancaQuinzeDiasPorMes)
{
    // 5 reference months over 10 stage months: 15 reference days a month. Month 1 reaches 15 days: half of
    // reference month 1 (share 0.1 -> 0.05); month 2 reaches 30 days: the whole of it (0.1).
    const Eigen::MatrixXd m =
        CalcCronogramaEntreDatas(CronogramaTeste(TipoCronograma::ObraSimilar, 0, 10, 0.0, 0.0, 100.0), Prazos(),
                                 ColunaTeste({10, 20, 40, 20, 10}), kVazia, 30, kDataEstudo);
    // Row 0 reaches 15 days, half of 0.1; row 2 reaches 45 days, 0.1 + half of 0.2 = 0.20; row 4
    // reaches 75 days, 0.1 + 0.2 + half of 0.4 = 0.50.
    EXPECT_NEAR(m(0, 0), 0.05, 1e-12);
    EXPECT_NEAR(m(1, 0), 0.10, 1e-12);
    EXPECT_NEAR(m(2, 0), 0.20, 1e-12);
    EXPECT_NEAR(m(4, 0), 0.50, 1e-12);
}

TEST(SeriesObras, CurvaSComParametroZeroNaoDistribuiNada)
{
    p_CronogramaEtapa e = CronogramaTeste(TipoCronograma::CurvaS, 2, 10, 0.0, 0.0, 1000.0);
    e.Inflexao = 0.0;
    e.Forma = 2.0;
    const Eigen::MatrixXd m = CalcCronogramaEntreDatas(e, Prazos(), kVazia, kVazia, 30, kDataEstudo);
    // Even with nothing distributed, the table keeps its full 2 + 10 rows.
    ASSERT_EQ(m.rows(), 12);
    EXPECT_EQ(m.cwiseAbs().sum(), 0.0);
    // An inflection below 1 has no real curve (negative base to a fractional power): nothing, never NaN.
    e.Inflexao = 0.5;
    e.Forma = 2.5;
    const Eigen::MatrixXd n = CalcCronogramaEntreDatas(e, Prazos(), kVazia, kVazia, 30, kDataEstudo);
    EXPECT_TRUE(n.allFinite());
    EXPECT_EQ(n.cwiseAbs().sum(), 0.0);
}

// Each bad input yields a single 1 x 1 zero instead of a table.
TEST(SeriesObras, Recusas)
{
    struct Caso {
        const char* nome;
        p_CronogramaEtapa etapa;
        p_PrazosObra prazos;
        Eigen::MatrixXd similar;
        Eigen::MatrixXd existente;
        double dataEstudo;
    };
    p_PrazosObra semData = Prazos();
    // A serial of 0 fails DataSerialValida, as checked below.
    semData.DataOrcamento = 0; // 31 Dec 1899
    const Caso casos[] = {
        {"data do orcamento invalida", CronogramaTeste(1, 0, 5, 0.0, 0.0, 1.0), semData, kVazia, kVazia, kDataEstudo},
        {"data do estudo invalida", CronogramaTeste(1, 0, 5, 0.0, 0.0, 1.0), Prazos(), kVazia, kVazia, 0.0},
        {"obra similar vazia", CronogramaTeste(3, 0, 5, 0.0, 0.0, 1.0), Prazos(), kVazia, kVazia, kDataEstudo},
        {"obra similar soma zero", CronogramaTeste(3, 0, 5, 0.0, 0.0, 1.0), Prazos(), ColunaTeste({1, -1}), kVazia,
         kDataEstudo},
        {"obra similar em duas colunas", CronogramaTeste(3, 0, 5, 0.0, 0.0, 1.0), Prazos(), Eigen::MatrixXd::Ones(3, 2),
         kVazia, kDataEstudo},
        {"cronograma existente com outra contagem", CronogramaTeste(4, 0, 5, 0.0, 0.0, 1.0), Prazos(), kVazia,
         ColunaTeste({1, 1, 1}), kDataEstudo},
        {"tipo desconhecido", CronogramaTeste(7, 0, 5, 0.0, 0.0, 1.0), Prazos(), kVazia, kVazia, kDataEstudo},
        {"sem linhas", CronogramaTeste(1, 0, 0, 0.0, 0.0, 1.0), Prazos(), kVazia, kVazia, kDataEstudo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Eigen::MatrixXd m = CalcCronogramaEntreDatas(c.etapa, c.prazos, c.similar, c.existente, 30, c.dataEstudo);
        // A 1 x 1 shape is how a refusal is told apart from a zero table of real size.
        ASSERT_EQ(m.rows(), 1);
        ASSERT_EQ(m.cols(), 1);
        EXPECT_EQ(m(0, 0), 0.0);
    }
}

TEST(SeriesObras, CustoCUBEItensFora)
{
    // Two CUB items at CUB 2,000: 100 m² x 1.0 and 50 m² x 0.5 -> B = 250,000; BDI 10 % and 0 -> P = 270,000.
    CItemCUBRecord a{};
    a.areaConstruida = 100.0;
    a.fatorAreaEquivalente = 1.0;
    a.bdi = 0.10;
    // b keeps bdi 0 from value-initialisation, so its 50 x 0.5 x 2,000 = 50,000 is priced
    // unchanged, while a's 200,000 becomes 220,000.
    CItemCUBRecord b{};
    b.areaConstruida = 50.0;
    b.fatorAreaEquivalente = 0.5;
    const CItemCUBRecord itens[] = {a, b};
    const CustoCUBEtapa c = CalcCustoCUB(2000.0, itens);
    EXPECT_DOUBLE_EQ(c.Orcamento, 250000.0);
    EXPECT_DOUBLE_EQ(c.Precificado, 270000.0);
    // Outside item: 1.05 x (30 x 10 + 0.02 x 250,000 + 700) = 1.05 x 6,000 = 6,300.
    EXPECT_NEAR(CalcCustoItemForaCUB(0.05, 30.0, 10.0, 0.02, 700.0, c.Orcamento), 6300.0, 1e-9);
}

TEST(SeriesObras, DataSerialValida)
{
    // Serial 1 is accepted; 0, negative serials and NaN are refused.
    EXPECT_TRUE(DataSerialValida(1.0));
    EXPECT_TRUE(DataSerialValida(kDataEstudo));
    EXPECT_FALSE(DataSerialValida(0.0));
    EXPECT_FALSE(DataSerialValida(-5.0));
    EXPECT_FALSE(DataSerialValida(std::nan("")));
}
