// Series of the wrong shape through the data-source interface: a kernel's 1 x 1 zero matrix, missing columns,
// extra columns, stage and loan counts the model cannot hold. Every sheet is built, reads only what the series
// has, and shows what it lacks as zero.
#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "resultados/ConstrutoresFolha.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SerieResultado SerieDoTipo(int tipo)
{
    switch (tipo) {
    case 1: return SerieResultado::PagamentosTerreno;
    case 2: return SerieResultado::FinanciamentoTerreno;
    case 3: return SerieResultado::Vgv;
    case 4: return SerieResultado::VelocidadeVendas;
    case 8: return SerieResultado::Despesas;
    case 9: return SerieResultado::FinanciamentoProducao;
    case 10: return SerieResultado::Recebimentos;
    default: return SerieResultado::Emprestimos;
    }
}

// Title cell of a kind.
bool TemTitulo(const FolhaResultado& f, int tipo) { return Texto(f, 1, 1) == TituloFolha(tipo, 1); }

// Every double of the sheet at or below `primeiraLinha`.
int NumerosAbaixo(const FolhaResultado& f, int primeiraLinha)
{
    int n = 0;
    for (int l = primeiraLinha; l < f.QtdLinhas(); ++l)
        for (int c = 0; c < f.QtdColunas(); ++c) n += std::holds_alternative<double>(f.Valor(l, c));
    return n;
}

} // namespace

TEST(FolhasSeriesErradas, UmPorUmDeZerosDaUmMesDeTracos)
{
    for (int tipo : {1, 2, 3, 4, 8, 9, 10, 11}) {
        SCOPED_TRACE(tipo);
        FonteFixa fonte;
        fonte.etapas = 2;
        fonte.entradas.QtdEmprestimos = 2;
        fonte.series[SerieDoTipo(tipo)] = Eigen::MatrixXd::Zero(1, 1);
        FolhaResultado f;
        ASSERT_NO_THROW(MontarFolha(tipo, f, fonte));
        EXPECT_TRUE(TemTitulo(f, tipo));
        EXPECT_EQ(NumerosAbaixo(f, 3), 0);
        EXPECT_TRUE(f.Graficos().empty());
    }
}

TEST(FolhasSeriesErradas, ColunasQueFaltamSaoZeroEAsQueSobramNaoEntram)
{
    const struct {
        int tipo;
        int etapas, emprestimos;
        int linhas, colunas;         // shape of the series, all ones
        int colunasFolha;            // columns the sheet lays out
        int linhaFalta, colunaFalta; // a cell that reads a missing entry
        const char* traco;
    } casos[] = {
        {1, 1, 0, 3, 2, 8, 7, 5, "-"},          {1, 1, 0, 3, 40, 8, 9, 6, nullptr},
        {2, 1, 0, 3, 2, 9, 7, 8, "-"},          {8, 1, 0, 3, 2, 15, 9, 13, "-"},
        {8, 1, 0, 2, 30, 15, 8, 13, nullptr},   {9, 1, 0, 3, 2, 15, 7, 14, "-"},
        {9, 2, 0, 3, 8, 21, 9, 20, "-"},        {9, 0, 0, 3, 6, 9, 7, 8, "-"}, // no stage: block 0 alone, all zero
        {9, 11, 0, 2, 200, 69, 8, 68, nullptr}, {11, 1, 3, 3, 2, 28, 7, 26, "-"},
        {11, 1, 0, 3, 6, 10, 7, 3, "-"},   // no loan: block 0 alone, all zero
        {11, 1, 11, 2, 6, 70, 8, 68, "-"}, // eleven stored loans lay out ten
        {11, 1, -4, 2, 6, 10, 8, 3, "-"},       {4, 2, 0, 3, 2, 18, 7, 9, " - "},
        {4, 11, 0, 3, 300, 42, 8, 35, nullptr}, {10, 1, 0, 3, 2, 15, 7, 8, " - "},
        {10, 0, 0, 3, 3, 12, 7, 5, " - "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " etapas " << c.etapas << " emprestimos "
                                        << c.emprestimos << " serie " << c.linhas << "x" << c.colunas);
        FonteFixa fonte;
        fonte.etapas = c.etapas;
        fonte.entradas.QtdEmprestimos = c.emprestimos;
        fonte.series[SerieDoTipo(c.tipo)] = Eigen::MatrixXd::Ones(c.linhas, c.colunas);
        FolhaResultado f;
        ASSERT_NO_THROW(MontarFolha(c.tipo, f, fonte));
        EXPECT_TRUE(TemTitulo(f, c.tipo));
        EXPECT_EQ(f.QtdColunas(), c.colunasFolha);
        if (c.traco)
            EXPECT_EQ(Texto(f, c.linhaFalta, c.colunaFalta), QString::fromUtf8(c.traco));
        else
            EXPECT_EQ(Numero(f, c.linhaFalta, c.colunaFalta), 1.0);
        for (int l = 0; l < f.QtdLinhas(); ++l)
            for (int col = 0; col < f.QtdColunas(); ++col)
                if (const double* d = std::get_if<double>(&f.Valor(l, col))) {
                    EXPECT_TRUE(std::isfinite(*d));
                }
    }
}

TEST(FolhasSeriesErradas, VgvSemFormaEsperadaDeixaOsValoresVazios)
{
    for (const Eigen::MatrixXd& vgv :
         {Eigen::MatrixXd(), Eigen::MatrixXd(Eigen::MatrixXd::Zero(1, 1)), Eigen::MatrixXd(Eigen::MatrixXd::Ones(5, 3)),
          Eigen::MatrixXd(Eigen::MatrixXd::Ones(4, 2))}) {
        SCOPED_TRACE(vgv.rows() * 100 + vgv.cols());
        for (int etapas : {0, 2, 11}) {
            FonteFixa fonte;
            fonte.etapas = etapas;
            fonte.series[SerieResultado::Vgv] = vgv;
            FolhaResultado f;
            ASSERT_NO_THROW(MontarFolha(3, f, fonte));
            EXPECT_EQ(Texto(f, 3, 1), "VGV Total");
            EXPECT_TRUE(Vazia(f, 3, 5));
            EXPECT_EQ(f.QtdLinhas(), 10 * std::min(etapas, 10) + 9);
        }
    }
}

// A series that fails while the sheet is built: what stands before it stays, and the error reaches the window.
TEST(FolhasSeriesErradas, SerieQueFalhaDeixaTituloECabecalhos)
{
    for (int tipo : {1, 2, 4, 8, 9, 10, 11}) {
        SCOPED_TRACE(tipo);
        FonteFixa fonte;
        fonte.falharSeries = true;
        FolhaResultado f;
        EXPECT_THROW(MontarFolha(tipo, f, fonte), std::runtime_error);
        EXPECT_TRUE(TemTitulo(f, tipo));
        EXPECT_FALSE(Texto(f, 5, 2).isEmpty()); // "Mês", on every monthly sheet
    }
}
