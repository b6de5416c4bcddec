#include "FonteFixa.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"
#include "resultados/grade/FolhaResultado.h"
#include "resultados/grade/ImpressaoFolha.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

QString Texto(const FolhaResultado& f, int l, int c)
{
    const auto* t = std::get_if<QString>(&f.Valor(l, c));
    return t ? *t : QStringLiteral("<não é texto>");
}

FolhaResultado FolhaVazia(int linhas, int colunas)
{
    FolhaResultado f;
    folha::CriarColunas(f, colunas, 10, 60);
    f.AdicionarLinhas(linhas);
    return f;
}

} // namespace

TEST(FolhaResultado, FolhaDeDemonstracaoSegueAsConvencoes)
{
    FonteFixa fonte;
    fonte.fluxo = FonteFixa::FluxoExemplo(3);
    fonte.vpl = Eigen::VectorXd::LinSpaced(27, 0, 26);
    FolhaResultado f;
    MontarFolhaDemonstracao(f, fonte, TituloFolha(1, 1));

    // Title band over rows 1-2 from column 1, white bold on red.
    const IntervaloFolha* titulo = f.MesclaDe(2, 5);
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(*titulo, (IntervaloFolha{1, 1, 12, 2}));
    EXPECT_EQ(Texto(f, 1, 1), "SOBRE O TERRENO - VALORES EM R$");
    EXPECT_EQ(f.CelulaPrincipal(2, 7), std::make_pair(1, 1));
    const EstiloCelula& t = f.Estilo(1, 1);
    EXPECT_TRUE(t.negrito && t.bordas && t.quebra);
    EXPECT_EQ(t.alinhamento, AlinharCentro);
    EXPECT_EQ(t.fundo, Rgb(192, 80, 77));
    EXPECT_EQ(t.texto, Rgb(255, 255, 255));
    // Headers: bold, centred, grey.
    EXPECT_EQ(Texto(f, 3, 1), "Período");
    EXPECT_EQ(f.Estilo(3, 1).fundo, Rgb(217, 217, 217));
    EXPECT_TRUE(f.Estilo(3, 1).negrito);
    // Monthly rows from the study date (1 November 2023), the month index as an integer.
    EXPECT_EQ(Texto(f, 4, 1), "nov-2023");
    EXPECT_EQ(Texto(f, 5, 1), "dez-2023");
    EXPECT_EQ(Texto(f, 6, 1), "jan-2024");
    EXPECT_EQ(std::get<int>(f.Valor(6, 2)), 2);
    // Body: doubles with their format; an exact zero is the dash.
    EXPECT_EQ(std::get<double>(f.Valor(4, 3)), 100.0);
    EXPECT_EQ(Texto(f, 5, 3), "-");
    EXPECT_EQ(std::get<double>(f.Valor(5, 4)), 20.0);
    EXPECT_FALSE(f.Estilo(4, 3).negrito);
    EXPECT_TRUE(f.Estilo(4, 3).bordas);
    EXPECT_EQ(f.Estilo(4, 3).alinhamento, AlinharDireita);
    // Row 0 and column 0 stay empty margins.
    for (int c = 0; c < f.QtdColunas(); ++c) EXPECT_TRUE(std::holds_alternative<std::monostate>(f.Valor(0, c)));
    for (int l = 0; l < f.QtdLinhas(); ++l) EXPECT_TRUE(std::holds_alternative<std::monostate>(f.Valor(l, 0)));
    // Two charts, active, numbered 0 and 1.
    ASSERT_EQ(f.Graficos().size(), 2u);
    EXPECT_TRUE(f.Graficos()[0].ativa && f.Graficos()[1].ativa);
    EXPECT_EQ(f.Graficos()[1].numero, 1);
}

TEST(FolhaResultado, TitulosPorTipoDeEstudoETipoForaDaFaixa)
{
    EXPECT_EQ(TituloFolha(14, 1), "FLUXO DE CAIXA - INVOLUTIVO");
    EXPECT_EQ(TituloFolha(14, 2), "FLUXO DE CAIXA - VIABILIDADE");
    EXPECT_EQ(TituloFolha(15, 3), "RESULTADOS - ESTIMATIVA DO VALOR DO TERRENO PARA PERMUTA");
    EXPECT_EQ(TituloFolha(7, 1), "Valores Permutados");
    EXPECT_EQ(TituloFolha(0, 1), "");
    EXPECT_EQ(TituloFolha(18, 1), "");
    FonteFixa fonte;
    for (int tipo : {0, 18, -1}) {
        FolhaResultado f;
        MontarFolha(tipo, f, fonte);
        EXPECT_EQ(f.QtdLinhas(), 0);
        EXPECT_EQ(f.QtdColunas(), 0);
    }
}

// A cash flow of the wrong shape (or none) gives the headers and no monthly rows, never a read past its end.
TEST(FolhaResultado, FluxoDeFormaErradaDaSoCabecalhos)
{
    for (const Eigen::MatrixXd& fluxo : {Eigen::MatrixXd(), Eigen::MatrixXd(Eigen::MatrixXd::Ones(5, 3))}) {
        FonteFixa fonte;
        fonte.fluxo = fluxo;
        FolhaResultado f;
        MontarFolhaDemonstracao(f, fonte, TituloFolha(1, 1));
        EXPECT_EQ(Texto(f, 3, 2), "Mês");
        EXPECT_TRUE(std::holds_alternative<std::monostate>(f.Valor(4, 1)));
        EXPECT_EQ(f.Graficos().size(), 2u);
    }
}

TEST(FolhaResultado, RotulosDeMesAtravessamAnos)
{
    const double novembro2023 = 45231.75; // a fraction of a day is cut
    EXPECT_EQ(folha::RotuloMes(novembro2023, 0), "nov-2023");
    EXPECT_EQ(folha::RotuloMes(novembro2023, 2), "jan-2024");
    EXPECT_EQ(folha::RotuloMes(novembro2023, 14), "jan-2025");
    EXPECT_EQ(folha::RotuloMes(novembro2023, -11), "dez-2022");
}

TEST(FolhaResultado, MesclaSobreGraficoAtivoERecusada)
{
    FolhaResultado f = FolhaVazia(30, 10);
    const IntervaloFolha faixa{2, 5, 6, 15};
    const int k = f.AdicionarFaixaGrafico(faixa);
    ASSERT_EQ(k, 0);
    // Before activation the range itself (and what overlaps it) may be merged.
    EXPECT_TRUE(f.PodeMesclar({1, 4, 3, 6}));
    EXPECT_TRUE(f.Mesclar(faixa));
    EXPECT_TRUE(f.AtivarFaixaGrafico(k));
    // Corners in either order, touching on one cell, or inside: all refused.
    EXPECT_FALSE(f.Mesclar({7, 20, 6, 15}));
    EXPECT_FALSE(f.Mesclar({3, 7, 4, 8}));
    EXPECT_FALSE(f.PodeMesclar({0, 0, 2, 5}));
    EXPECT_TRUE(f.Mesclar({7, 5, 8, 6})); // beside it
    // The top-left cell of a registered range is a chart cell, active or not.
    EXPECT_EQ(f.GraficoNaCelula(5, 2), 0);
    const int inativa = f.AdicionarFaixaGrafico({1, 20, 3, 25});
    EXPECT_EQ(f.GraficoNaCelula(20, 1), inativa);
    EXPECT_EQ(f.GraficoNaCelula(21, 1), -1);
}

TEST(FolhaResultado, MesclasNaoSeSobrepoem)
{
    FolhaResultado f = FolhaVazia(10, 6);
    EXPECT_TRUE(f.Mesclar({1, 1, 3, 2}));
    EXPECT_TRUE(f.Mesclar({3, 2, 1, 1})); // the same range again
    EXPECT_FALSE(f.Mesclar({2, 2, 4, 3}));
    EXPECT_FALSE(f.Mesclar({1, 8, 6, 12})); // past the last row
    EXPECT_EQ(f.Mesclas().size(), 1u);
    // A merged write puts value and style in the top-left cell; a covered cell shows the main one.
    EXPECT_TRUE(f.EscreverCelulaMesclada({1, 4, 4, 5}, QStringLiteral("x"), AlinharCentro, kVerticalMeio, true, true,
                                         false, Rgb(1, 2, 3), Rgb(4, 5, 6)));
    EXPECT_EQ(f.CelulaPrincipal(5, 3), std::make_pair(4, 1));
    EXPECT_EQ(f.Estilo(4, 1).fundo, Rgb(1, 2, 3));
    // Writes outside the sheet are refused, not made.
    EXPECT_FALSE(f.EscreverCelula(10, 0, 1.0, 0, kVerticalMeio, false, false, false, 0, 0));
    EXPECT_FALSE(f.EscreverCelula(0, -1, 1.0, 0, kVerticalMeio, false, false, false, 0, 0));
}

TEST(FolhaResultado, NoMaximoVinteGraficos)
{
    FolhaResultado f = FolhaVazia(100, 4);
    for (int k = 0; k < FolhaResultado::kMaxGraficos; ++k)
        ASSERT_NE(f.InserirGrafico({1, 1 + 4 * k, 3, 3 + 4 * k}, k), nullptr) << k;
    EXPECT_EQ(f.InserirGrafico({1, 90, 3, 95}, 20), nullptr);
    EXPECT_EQ(f.AdicionarFaixaGrafico({1, 90, 3, 95}), -1);
    EXPECT_EQ(f.Graficos().size(), 20u);
    EXPECT_FALSE(f.MesclaDe(92, 1));
    // A chart over another merge is refused without registering anything.
    FolhaResultado g = FolhaVazia(10, 4);
    g.Mesclar({1, 1, 2, 2});
    EXPECT_EQ(g.InserirGrafico({2, 2, 3, 5}, 0), nullptr);
    EXPECT_TRUE(g.Graficos().empty());
}

// Expected letters come from openpyxl's get_column_letter (testes/plataforma_texto/dados/colunas_openpyxl.py).
TEST(FolhaResultado, LetrasDasColunasComoOpenpyxl)
{
    FolhaResultado f = FolhaVazia(1, 80);
    std::ifstream tabela(std::string(MONTIVEL_TESTES_DADOS) + "/plataforma_texto/dados/colunas_openpyxl.txt");
    ASSERT_TRUE(tabela.is_open());
    int numero = 0, comparadas = 0;
    std::string letras;
    while (tabela >> numero >> letras)
        if (numero <= 80) {
            EXPECT_EQ(f.TituloColuna(numero - 1).toStdString(), letras) << numero;
            ++comparadas;
        }
    EXPECT_EQ(comparadas, 80);
    EXPECT_EQ(f.TituloColuna(52), "BA");
    EXPECT_EQ(f.TituloColuna(68), "BQ");
}

TEST(FolhaResultado, EstilosCompartilhados)
{
    FolhaResultado f = FolhaVazia(50, 10);
    for (int l = 1; l < 50; ++l)
        for (int c = 1; c < 10; ++c) folha::EscreverNumero(f, l, c, l * c);
    folha::EscreverCabecalho(f, 1, 1, QStringLiteral("h"));
    EXPECT_EQ(f.QtdEstilos(), 3); // default, body, header
}

TEST(FolhaResultado, ColunaTardiaPreservaAsCelulas)
{
    FolhaResultado f = FolhaVazia(3, 2);
    folha::EscreverCorpo(f, 2, 1, QStringLiteral("b"));
    f.AdicionarColuna(40);
    EXPECT_EQ(Texto(f, 2, 1), "b");
    EXPECT_TRUE(f.Existe(2, 2));
}

TEST(FolhaResultado, PaginasNaoCortamMesclas)
{
    FolhaResultado f = FolhaVazia(30, 3);
    f.Mesclar({1, 8, 2, 12});
    // 10 rows a page: the first page would cut the merge at row 10, so it ends at row 8.
    const auto paginas = PaginasFolha(f, 20, 200);
    ASSERT_GE(paginas.size(), 2u);
    EXPECT_EQ(paginas[0], std::make_pair(0, 8));
    EXPECT_EQ(paginas[1].first, 8);
    EXPECT_EQ(paginas.back().second, 30);
    // A merge taller than a page is cut where the page ends.
    FolhaResultado g = FolhaVazia(30, 3);
    g.Mesclar({1, 0, 1, 25});
    EXPECT_EQ(PaginasFolha(g, 20, 200)[0], std::make_pair(0, 10));
    // A sheet of one row is one page of row 0.
    EXPECT_EQ(PaginasFolha(FolhaVazia(1, 3), 20, 200), (std::vector<std::pair<int, int>>{{0, 1}}));
}
