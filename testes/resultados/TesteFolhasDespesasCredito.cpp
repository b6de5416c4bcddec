// The expenses, production-financing and loans sheets over fixture series.
#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"
#include "resultados/folhas/FolhasDespesasCredito.h"

#include <gtest/gtest.h>

namespace {

// Kinds built below: 8 expenses, 9 production financing, 11 loans.
FolhaResultado Montar(int tipo, const FonteFixa& fonte)
{
    FolhaResultado f;
    MontarFolha(tipo, f, fonte);
    return f;
}

} // namespace

TEST(FolhaDespesas, OnzeGruposPorMes)
{
    FonteFixa fonte;
    Eigen::MatrixXd d = Eigen::MatrixXd::Zero(2, 11);
    // Month 0 is all zero, so it shows the dash. In month 1, group j holds 10(j + 1), putting 10
    // in column 3 and 110 in column 13.
    for (int j = 0; j < 11; ++j) d(1, j) = 10.0 * (j + 1);
    fonte.series[SerieResultado::Despesas] = d;
    const FolhaResultado f = Montar(8, fonte);

    // Eleven groups in columns 3 to 13 and an empty column 14 make 15 columns; the two months take
    // rows 7 and 8.
    EXPECT_EQ(f.QtdColunas(), 15);
    EXPECT_EQ(f.LarguraColuna(2), 60);
    EXPECT_EQ(f.QtdLinhas(), 10);
    EXPECT_EQ(Texto(f, 1, 1), "DESPESAS - VALORES EM R$");
    EXPECT_EQ(Mescla(f, 1, 1), (IntervaloFolha{1, 1, 13, 2}));
    EXPECT_EQ(Texto(f, 4, 3), "Iniciais e Estande");
    EXPECT_EQ(Texto(f, 4, 13), "ISSQN fora do orçamento das obras");
    EXPECT_EQ(Mescla(f, 4, 10), (IntervaloFolha{10, 4, 10, 6}));
    EXPECT_EQ(Texto(f, 7, 13), "-");
    EXPECT_EQ(Texto(f, 8, 1), "dez-2023");
    EXPECT_EQ(Numero(f, 8, 3), 10.0);
    EXPECT_EQ(Numero(f, 8, 13), 110.0);
    EXPECT_TRUE(Vazia(f, 8, 14));
}

TEST(FolhaFinanciamentoProducao, UmaEtapaRepeteOBlocoTotal)
{
    FonteFixa fonte;
    // These are the six quantities of the single stage per month. Month 2 has no inflow but an 8
    // in quantity 4, which lands in column 9 + 4 = 13.
    Eigen::MatrixXd s(3, 6);
    s << 0, 0, 0, 0, 0, 0,        //
        1000, 1000, 20, 0, 0, 20, //
        0, 800, 0, 200, 8, 208;
    fonte.series[SerieResultado::FinanciamentoProducao] = s;
    const FolhaResultado f = Montar(9, fonte);

    EXPECT_EQ(f.QtdColunas(), 15);
    EXPECT_EQ(f.QtdLinhas(), 11);
    EXPECT_EQ(Texto(f, 1, 1), "FINANCIAMENTO A PRODUÇÃO");
    EXPECT_EQ(Mescla(f, 5, 1), (IntervaloFolha{1, 5, 1, 6}));
    EXPECT_TRUE(Vazia(f, 4, 3)); // block 0 has no label
    EXPECT_EQ(Texto(f, 4, 9), "Etapa: 1");
    EXPECT_EQ(Mescla(f, 4, 9), (IntervaloFolha{9, 4, 14, 4}));
    EXPECT_FALSE(f.Estilo(4, 9).quebra);
    EXPECT_EQ(Texto(f, 5, 3), "Aporte Recursos");
    EXPECT_EQ(Texto(f, 5, 14), "Pagamentos");
    EXPECT_EQ(f.Estilo(5, 14).fundo, folha::kFundoCabecalho2);
    for (int mes = 0; mes < 3; ++mes)
        for (int q = 0; q < 6; ++q) {
            SCOPED_TRACE(testing::Message() << mes << "," << q);
            // The total block (columns 3 to 8) must equal the only stage's block (columns 9 to 14)
            // cell by cell, dashes included.
            EXPECT_EQ(f.Valor(7 + mes, 3 + q), f.Valor(7 + mes, 9 + q));
        }
    // A month without inflow shows "-" in the total and in the stage.
    EXPECT_EQ(Texto(f, 9, 3), "-");
    EXPECT_EQ(Texto(f, 9, 9), "-");
    EXPECT_EQ(Numero(f, 9, 13), 8.0);
}

TEST(FolhaFinanciamentoProducao, BlocoTotalSomaAsEtapas)
{
    FonteFixa fonte;
    fonte.etapas = 2;
    // Stage 1 fills series columns 0 to 5 and stage 2 fills columns 6 to 11. The total's inflow is
    // 100 + 50 = 150, and stage 2's quantity-4 value of 3 shows in the total at column 7 and in
    // stage 2's block at 15 + 4 = 19.
    Eigen::MatrixXd s = Eigen::MatrixXd::Zero(1, 12);
    s(0, 0) = 100;
    s(0, 6) = 50;
    s(0, 10) = 3;
    fonte.series[SerieResultado::FinanciamentoProducao] = s;
    const FolhaResultado f = Montar(9, fonte);
    EXPECT_EQ(f.QtdColunas(), 21);
    EXPECT_EQ(Texto(f, 4, 15), "Etapa: 2");
    EXPECT_EQ(Numero(f, 7, 3), 150.0);
    EXPECT_EQ(Numero(f, 7, 7), 3.0);
    EXPECT_EQ(Numero(f, 7, 19), 3.0);
    // A total quantity that is zero in both stages shows the dash.
    EXPECT_EQ(Texto(f, 7, 8), "-");
}

TEST(FolhaEmprestimos, TresEmprestimosEJurosDoSegundo)
{
    FonteFixa fonte;
    fonte.entradas.QtdEmprestimos = 3;
    // Each loan has six series columns, and column 4 of each block is the interest. Loan 2's
    // interest therefore sits at series column 10 and at sheet column 15 + 4 = 19.
    Eigen::MatrixXd s = Eigen::MatrixXd::Zero(2, 18);
    s(1, 6 + 4) = 12.5; // loan 2's interest
    s(1, 12 + 4) = 1.5; // loan 3's
    fonte.series[SerieResultado::Emprestimos] = s;
    const FolhaResultado f = Montar(11, fonte);

    EXPECT_EQ(f.QtdColunas(), 28);
    EXPECT_EQ(Texto(f, 1, 1), "EMPRÉSTIMOS");
    EXPECT_EQ(Texto(f, 4, 15), "Empréstimo: 2");
    EXPECT_EQ(Texto(f, 5, 19), "Juros");
    EXPECT_EQ(Numero(f, 8, 19), 12.5);
    // The total block's interest column adds every loan: 12.5 + 1.5 = 14.
    EXPECT_EQ(Numero(f, 8, 7), 14.0);
    EXPECT_TRUE(Vazia(f, 5, 27)); // the last column stays empty
    EXPECT_TRUE(Vazia(f, 8, 27));
}
