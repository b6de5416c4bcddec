// The land, land-financing, sales-value, sales-speed and receipts sheets over fixture series.
#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "exemplos/ExemploResidencial.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"
#include "resultados/folhas/AuxiliaresFolha.h"
#include "resultados/folhas/FolhasTerrenoVendas.h"

#include <gtest/gtest.h>

namespace {

// Builds sheet kind `tipo` from the fixture into a new sheet returned by value, so each test can
// build several variants in turn.
FolhaResultado Montar(int tipo, const FonteFixa& fonte)
{
    FolhaResultado f;
    MontarFolha(tipo, f, fonte);
    return f;
}

} // namespace

// Land payments map series columns 0-3 to sheet columns 3-6, one month per row from row 7. Column
// 2 counts months from 0, and exact zeros show as a dash. With 3 months the sheet has 3 + 8 rows,
// and row 10 stays empty.
TEST(FolhaTerreno, MesesDasQuatroColunasComTracoNoZero)
{
    FonteFixa fonte;
    Eigen::MatrixXd terreno(3, 4);
    terreno << 1000, 0, 30, 0, //
        0, 12.5, 0, 0,         //
        0, 12.5, 0, 7;
    fonte.series[SerieResultado::PagamentosTerreno] = terreno;
    const FolhaResultado f = Montar(1, fonte);

    EXPECT_EQ(f.QtdColunas(), 8);
    EXPECT_EQ(f.LarguraColuna(5), 120);
    EXPECT_EQ(f.QtdLinhas(), 3 + 8);
    EXPECT_EQ(Texto(f, 1, 1), "SOBRE O TERRENO - VALORES EM R$");
    EXPECT_EQ(Mescla(f, 1, 1), (IntervaloFolha{1, 1, 6, 2}));
    EXPECT_EQ(Texto(f, 4, 5), "ITBI, LAUDEMIO e DEMAIS DESPESAS");
    // The header in column 6 is merged down rows 4-6.
    EXPECT_EQ(Mescla(f, 4, 6), (IntervaloFolha{6, 4, 6, 6}));
    EXPECT_EQ(f.Estilo(4, 6).fundo, folha::kFundoCabecalho1);

    EXPECT_EQ(Texto(f, 7, 1), "nov-2023");
    EXPECT_EQ(Inteiro(f, 9, 2), 2);
    EXPECT_EQ(Numero(f, 7, 3), 1000.0);
    EXPECT_EQ(Texto(f, 7, 4), "-");
    EXPECT_EQ(Numero(f, 9, 6), 7.0);
    EXPECT_EQ(f.Estilo(9, 6).alinhamento, AlinharDireita);
    EXPECT_TRUE(Vazia(f, 10, 1));

    // No months: title and headers only.
    fonte.series[SerieResultado::PagamentosTerreno] = Eigen::MatrixXd(0, 4);
    // A 0 x 4 series keeps the 8 header rows and writes no month.
    const FolhaResultado vazia = Montar(1, fonte);
    EXPECT_EQ(vazia.QtdLinhas(), 8);
    EXPECT_EQ(Texto(vazia, 4, 3), "Pagamento do Terreno");
    EXPECT_TRUE(Vazia(vazia, 7, 1));
}

// Land financing turns a six-column series into nine sheet columns, and its headers start at row 5
// instead of 4. Series column k shows in sheet column k + 3, so month 1 (row 8) has 500 in column
// 3 and 104 in column 8.
TEST(FolhaTerreno, FinanciamentoComCabecalhosSecundarios)
{
    FonteFixa fonte;
    Eigen::MatrixXd fin = Eigen::MatrixXd::Zero(2, 6);
    fin.row(1) << 500, 400, 10, 100, 4, 104;
    fonte.series[SerieResultado::FinanciamentoTerreno] = fin;
    const FolhaResultado f = Montar(2, fonte);

    EXPECT_EQ(f.QtdColunas(), 9);
    EXPECT_EQ(f.QtdLinhas(), 10);
    EXPECT_EQ(Mescla(f, 1, 1), (IntervaloFolha{1, 1, 8, 2}));
    EXPECT_TRUE(Vazia(f, 4, 3)); // row 4 stays empty
    EXPECT_EQ(Texto(f, 5, 1), "Data Referência");
    EXPECT_EQ(f.Estilo(5, 1).fundo, folha::kFundoCabecalho1);
    EXPECT_EQ(Texto(f, 5, 5), "TAC, TAO, EVT, AJUR, AOPER e OUTROS");
    EXPECT_EQ(f.Estilo(5, 5).fundo, folha::kFundoCabecalho2);
    EXPECT_EQ(Mescla(f, 5, 8), (IntervaloFolha{8, 5, 8, 6}));
    // Month 0 is all zeros, so its cells show a dash.
    EXPECT_EQ(Texto(f, 7, 3), "-");
    EXPECT_EQ(Numero(f, 8, 3), 500.0);
    EXPECT_EQ(Numero(f, 8, 8), 104.0);
}

TEST(FolhaVgv, TotaisBlocosPorEtapaEProdutos)
{
    FonteFixa fonte;
    fonte.etapas = 2;
    fonte.entradas.Etapas.resize(2);
    fonte.entradas.Etapas[0].PrecoVendas = 2; // the maximum price
    fonte.entradas.Etapas[0].Produtos = {exemplo::Produto(L"", 10, 70, 5000, 6000, 7000, 6500),
                                         exemplo::Produto(L"Cobertura", 2, 40, 8000, 9000, 9500, 0)};
    fonte.entradas.Etapas[1].PrecoVendas = 7; // outside the choices: no price
    fonte.entradas.Etapas[1].Produtos = {exemplo::Produto(L"Casa", 4, 100, 3000, 3500, 4000, 0)};
    Eigen::MatrixXd vgv(5, 2);
    vgv << 5660000, 1600000, //
        12, 4,               //
        780, 400,            //
        0, 0,                //
        0, 0;
    fonte.series[SerieResultado::Vgv] = vgv;
    const FolhaResultado f = Montar(3, fonte);

    EXPECT_EQ(f.QtdColunas(), 13);
    EXPECT_EQ(f.QtdLinhas(), 10 * 2 + 9 + 3);
    EXPECT_EQ(Texto(f, 1, 1), "VGV TOTAL - Áreas Comercializáveis de todas as Etapas");
    EXPECT_EQ(Mescla(f, 1, 1), (IntervaloFolha{1, 1, 11, 2}));
    // Totals of all stages; the two averages divide the totals.
    EXPECT_EQ(Texto(f, 3, 1), "VGV Total");
    EXPECT_EQ(Mescla(f, 3, 1), (IntervaloFolha{1, 3, 4, 3}));
    EXPECT_EQ(Numero(f, 3, 5), 7260000.0);
    EXPECT_EQ(f.Celula(3, 5)->unidade, 2);
    EXPECT_EQ(Numero(f, 4, 5), 16.0);
    EXPECT_EQ(Numero(f, 5, 5), 1180.0);
    EXPECT_DOUBLE_EQ(Numero(f, 6, 5), 7260000.0 / 1180.0);
    EXPECT_EQ(f.Celula(6, 5)->unidade, 0);
    EXPECT_DOUBLE_EQ(Numero(f, 7, 5), 7260000.0 / 16.0);
    EXPECT_EQ(f.Celula(7, 5)->unidade, 2);
    EXPECT_TRUE(f.Estilo(3, 5).negrito);
    // A cell inside the 'Todas as Etapas' label resolves to its whole merged range, columns 7-11
    // over rows 3-7.
    EXPECT_EQ(Mescla(f, 5, 9), (IntervaloFolha{7, 3, 11, 7}));
    EXPECT_EQ(Texto(f, 3, 7), "Todas as Etapas");

    // Stage 1 at row 9.
    const int t0 = kLinhaPrimeiraEtapaVgv;
    EXPECT_EQ(Texto(f, t0, 1), "VGV - Áreas Comercializáveis");
    EXPECT_EQ(f.Estilo(t0, 1).fundo, folha::kFundoTitulo);
    EXPECT_EQ(Texto(f, t0, 10), "Etapa");
    EXPECT_EQ(Inteiro(f, t0, 11), 1);
    EXPECT_EQ(Texto(f, t0 + 1, 1), "VGV da Etapa");
    EXPECT_EQ(Numero(f, t0 + 1, 5), 5660000.0);
    EXPECT_FALSE(f.Estilo(t0 + 1, 5).negrito);
    EXPECT_EQ(Texto(f, t0 + 6, 6), "Área Referênia");
    EXPECT_EQ(Mescla(f, t0 + 6, 7), (IntervaloFolha{7, t0 + 6, 10, t0 + 6}));
    EXPECT_EQ(Texto(f, t0 + 7, 9), "Máximo");
    // Products: the chosen price on the grey background, the item's total at that price.
    EXPECT_EQ(Inteiro(f, t0 + 8, 1), 1);
    EXPECT_EQ(Texto(f, t0 + 8, 2), "Residencial");
    EXPECT_EQ(Texto(f, t0 + 8, 3), "Apartamento");
    EXPECT_EQ(Texto(f, t0 + 8, 4), "");
    EXPECT_EQ(Texto(f, t0 + 9, 4), "Cobertura");
    EXPECT_EQ(Inteiro(f, t0 + 8, 5), 10);
    // Price choice 2 highlights price column 7 + 2 = 9. Column 11 multiplies units, area and that
    // price: 10 x 70 x 7,000 = 4,900,000.
    EXPECT_EQ(f.Estilo(t0 + 8, 9).fundo, folha::kFundoCabecalho1);
    EXPECT_EQ(f.Estilo(t0 + 8, 8).fundo, folha::kFundoCorpo);
    EXPECT_EQ(Numero(f, t0 + 8, 11), 10 * 70 * 7000.0);
    EXPECT_EQ(Numero(f, t0 + 9, 11), 2 * 40 * 9500.0);

    // Stage 2 starts 8 rows plus its products later; a price choice outside 0-3 totals 0.
    const int t1 = t0 + 8 + 2;
    // Stage 2's block begins 8 rows after stage 1's, plus stage 1's 2 products. With choice 7 no
    // price column is highlighted and the product's total is 0.
    EXPECT_EQ(Inteiro(f, t1, 11), 2);
    EXPECT_EQ(Numero(f, t1 + 1, 5), 1600000.0);
    EXPECT_EQ(Texto(f, t1 + 8, 4), "Casa");
    EXPECT_EQ(Numero(f, t1 + 8, 11), 0.0);
    for (int c = 7; c <= 10; ++c) EXPECT_EQ(f.Estilo(t1 + 8, c).fundo, folha::kFundoCorpo);
}

// One VGV column for two stages is the wrong shape, so the value cells stay empty. Stage 2's
// missing inputs count as no products, which gives 10 x 2 + 9 = 29 rows, and stage 2 starts right
// after stage 1's 8 fixed rows.
TEST(FolhaVgv, EtapaSemProdutosESerieDeFormaErrada)
{
    FonteFixa fonte;
    fonte.etapas = 2;
    fonte.entradas.Etapas.resize(1);                                 // the second stage's inputs are missing
    fonte.series[SerieResultado::Vgv] = Eigen::MatrixXd::Ones(5, 1); // one column for two stages
    const FolhaResultado f = Montar(3, fonte);

    EXPECT_EQ(f.QtdLinhas(), 29);
    EXPECT_EQ(Texto(f, 3, 1), "VGV Total");
    EXPECT_TRUE(Vazia(f, 3, 5)); // wrong shape: no figures
    EXPECT_TRUE(Vazia(f, 10, 5));
    EXPECT_EQ(Texto(f, 9 + 7, 7), "Mínimo");
    EXPECT_EQ(Inteiro(f, 9 + 8, 11), 2); // the next stage right after a stage without products
    EXPECT_EQ(Texto(f, 9 + 8 + 6, 1), "Item");
}

// Checks that acumulado is the running share of the total and that mensal is the step between
// consecutive accumulated shares. For example, {10, 0, 30, 60} gives 0.1, 0.1, 0.4, 1.0 and steps
// 0.1, 0, 0.3, 0.6. A zero total, a NaN or no values mark the result invalid and leave zeros of
// the same length.
TEST(PartesAcumuladas, SomamDesdeOMesZeroETerminamEmCem)
{
    const struct {
        std::vector<double> valores;
        bool valido;
        std::vector<double> acumulado;
    } casos[] = {
        {{10, 0, 30, 60}, true, {0.1, 0.1, 0.4, 1.0}},
        {{50, 50}, true, {0.5, 1.0}},
        {{0, 0, 0}, false, {0, 0, 0}},
        {{std::numeric_limits<double>::quiet_NaN(), 1}, false, {0, 0}},
        {{}, false, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valores.size());
        const Eigen::Map<const Eigen::VectorXd> v(caso.valores.data(), Eigen::Index(caso.valores.size()));
        const folha::PartesAcumuladas p = folha::CalcularPartesAcumuladas(v);
        EXPECT_EQ(p.valido, caso.valido);
        ASSERT_EQ(p.acumulado.size(), Eigen::Index(caso.acumulado.size()));
        for (std::size_t k = 0; k < caso.acumulado.size(); ++k) {
            EXPECT_NEAR(p.acumulado(Eigen::Index(k)), caso.acumulado[k], 1e-15);
            const double anterior = k == 0 ? 0.0 : caso.acumulado[k - 1];
            EXPECT_NEAR(p.mensal(Eigen::Index(k)), caso.acumulado[k] - anterior, 1e-15);
        }
    }
}

// Sales speed (4) and receipts (10) share one layout. A one-stage series of accumulated share,
// monthly share and value gives 3 x 1 + 12 = 15 columns and max(11, 4 + 6) = 11 rows.
TEST(FolhaVendas, UmaEtapaGeometriaValoresEGrafico)
{
    for (const int tipo : {4, 10}) {
        SCOPED_TRACE(tipo);
        FonteFixa fonte;
        Eigen::MatrixXd s(4, 3);
        s << 0.25, 0.25, 100,          //
            0.25, 0, 0,                //
            0.876544, 0.626544, 250.5, //
            1, 0.123456, 49.5;
        fonte.series[tipo == 4 ? SerieResultado::VelocidadeVendas : SerieResultado::Recebimentos] = s;
        const FolhaResultado f = Montar(tipo, fonte);

        EXPECT_EQ(f.QtdColunas(), 15);
        EXPECT_EQ(f.QtdLinhas(), 11);
        EXPECT_EQ(Texto(f, 1, 1), tipo == 4 ? "VELOCIDADE DE VENDAS" : "RECEBIMENTO DE VENDAS");
        EXPECT_EQ(Mescla(f, 1, 1), (IntervaloFolha{1, 1, 8, 2}));
        EXPECT_EQ(Texto(f, 5, 4), "% Todas Etapas");
        EXPECT_FALSE(f.Estilo(5, 4).quebra);
        EXPECT_EQ(Texto(f, 4, 6), "Etapa: 1");
        EXPECT_EQ(Mescla(f, 4, 6), (IntervaloFolha{6, 4, 8, 4}));
        EXPECT_EQ(Texto(f, 5, 7), "% Etapa");
        EXPECT_EQ(f.Estilo(5, 7).fundo, folha::kFundoCabecalho2);

        // Stage columns: shares x 100 with 4 decimals, values in R$, exact zeros " - ".
        EXPECT_EQ(Texto(f, 6, 1), "nov-2023");
        // The monthly share 0.123456 shows as 12.3456 with four decimals, and removing separators
        // keeps the text check independent of the locale.
        EXPECT_DOUBLE_EQ(Numero(f, 9, 7), 12.3456);
        EXPECT_EQ(ModeloFolha::TextoExibido(f, 9, 7).remove(QLatin1Char(',')).remove(QLatin1Char('.')), "123456%");
        EXPECT_EQ(Texto(f, 7, 7), " - ");
        EXPECT_EQ(Texto(f, 7, 8), " - ");
        EXPECT_EQ(Numero(f, 8, 8), 250.5);
        EXPECT_EQ(f.Celula(8, 8)->unidade, 2);
        // The month's total, and the accumulated share of all stages from month 0, ending at 100 %.
        EXPECT_EQ(Numero(f, 6, 5), 100.0);
        // Column 5 holds the month's total of all stages' values, and month 1 sums to 0, so it
        // shows a dash.
        EXPECT_EQ(Texto(f, 7, 5), " - ");
        // The all-stage shares come from the value column, not the stage's share columns. Values
        // 100, 0, 250.5, 49.5 total 400, so the accumulated share runs 25, 25, 350.5 / 400 =
        // 87.625, 100, and the stored 0.876544 plays no part.
        EXPECT_DOUBLE_EQ(Numero(f, 6, 3), 25.0);
        EXPECT_DOUBLE_EQ(Numero(f, 6, 4), 25.0);
        EXPECT_DOUBLE_EQ(Numero(f, 7, 3), 25.0);
        EXPECT_EQ(Texto(f, 7, 4), " - ");
        EXPECT_DOUBLE_EQ(Numero(f, 8, 3), 87.625);
        EXPECT_DOUBLE_EQ(Numero(f, 9, 3), 100.0);
        EXPECT_EQ(f.Celula(9, 3)->decimais, 4);
        EXPECT_EQ(f.Celula(9, 3)->unidade, 1);

        // The stage's chart at columns 10-13, rows 1-10, from the stage's two share columns.
        ASSERT_EQ(f.Graficos().size(), 1u);
        // The stage chart spans columns 10-13 over rows 1-10, and its accumulated series has one
        // point per month.
        EXPECT_EQ(f.Graficos()[0].faixa, (IntervaloFolha{10, 1, 13, 10}));
        EXPECT_EQ(f.Graficos()[0].numero, 0);
        EXPECT_EQ(f.Graficos()[0].grafico.titulo, "Etapa 1");
        EXPECT_EQ(f.Graficos()[0].grafico.Serie(QStringLiteral("Acumulado"))->pontos.size(), 4);
    }
}

// Month totals add the stages' values: 10 + 30 = 40 and 10 + 150 = 160, out of 200. The
// accumulated share is therefore 20 then 100, and month 1's share is 80. Each chart sits 11 rows
// below the previous one, at column 3 x 2 + 7 = 13.
TEST(FolhaVendas, DuasEtapasTotalZeroEMenosDeDoisMeses)
{
    FonteFixa fonte;
    fonte.etapas = 2;
    Eigen::MatrixXd s(2, 6);
    s << 0.5, 0.5, 10, 0.2, 0.2, 30, //
        1, 0.5, 10, 1, 0.8, 150;
    fonte.series[SerieResultado::VelocidadeVendas] = s;
    FolhaResultado f = Montar(4, fonte);
    EXPECT_EQ(f.QtdColunas(), 18);
    EXPECT_EQ(f.QtdLinhas(), 22);
    EXPECT_EQ(Texto(f, 4, 9), "Etapa: 2");
    EXPECT_EQ(Numero(f, 7, 11), 150.0);
    EXPECT_EQ(Numero(f, 6, 5), 40.0);
    EXPECT_EQ(Numero(f, 7, 5), 160.0);
    EXPECT_DOUBLE_EQ(Numero(f, 6, 3), 20.0);
    EXPECT_DOUBLE_EQ(Numero(f, 7, 3), 100.0);
    EXPECT_DOUBLE_EQ(Numero(f, 7, 4), 80.0);
    ASSERT_EQ(f.Graficos().size(), 2u);
    EXPECT_EQ(f.Graficos()[1].faixa, (IntervaloFolha{13, 12, 16, 21}));
    EXPECT_EQ(f.Graficos()[1].grafico.titulo, "Etapa 2");

    // No value in any month: dashes, never a NaN text.
    s.col(2).setZero();
    // With every value zeroed the total is 0, so the all-stage columns show dashes instead of NaN
    // text.
    s.col(5).setZero();
    fonte.series[SerieResultado::VelocidadeVendas] = s;
    f = Montar(4, fonte);
    for (int linha : {6, 7})
        for (int coluna : {3, 4, 5}) EXPECT_EQ(Texto(f, linha, coluna), " - ") << linha << "," << coluna;

    // One month: no chart; many months: rows grow past the 11 per stage.
    fonte.series[SerieResultado::VelocidadeVendas] = s.topRows(1);
    // A single month yields no chart.
    EXPECT_TRUE(Montar(4, fonte).Graficos().empty());
    // Forty months outgrow the 22 rows of two stages, giving 40 + 6 = 46 rows, and the last month,
    // in row 45, accumulates to 100.
    fonte.series[SerieResultado::Recebimentos] = Eigen::MatrixXd::Constant(40, 6, 0.01);
    f = Montar(10, fonte);
    EXPECT_EQ(f.QtdLinhas(), 46);
    EXPECT_DOUBLE_EQ(Numero(f, 45, 3), 100.0);
}
