// The taxes and discount-rate sheets: stored settings shown with their unit conversions.
#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "plataforma/formato/CFormatoNumero.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Builds sheet kind `tipo` from the fixture into a new sheet returned by value, so a test can
// build several variants in turn.
FolhaResultado Montar(int tipo, const FonteFixa& fonte)
{
    FolhaResultado f;
    MontarFolha(tipo, f, fonte);
    return f;
}

// Qt's default locale set to another one than the user's: the sheet follows the user's (the one number rule).
class LocaleAlemao : public testing::Test {
protected:
    // Sets German as Qt's default locale before each test, and TearDown restores the C locale so
    // later tests do not inherit it.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};
using FolhaImpostos = LocaleAlemao;

} // namespace

// Builds kind 12 from the default taxes with a correction index of 0.12, then checks the layout,
// the stored rates, the derived monthly rate and how labels are formatted.
TEST_F(FolhaImpostos, RegistroDeUmModeloNovo)
{
    FonteFixa fonte;
    fonte.entradas.Impostos = p_Impostos::Padrao();
    fonte.entradas.Impostos.IndiceCorrecao = 0.12;
    const FolhaResultado f = Montar(12, fonte);

    EXPECT_EQ(f.QtdColunas(), 10);
    EXPECT_EQ(f.QtdLinhas(), 62);
    EXPECT_EQ(f.LarguraColuna(0), 30);
    EXPECT_EQ(f.LarguraColuna(9), 85);
    EXPECT_EQ(Texto(f, 1, 3), "IMPOSTOS E TAXAS");
    // Merged ranges read as first column, first row, last column, last row, so the title spans
    // columns 3-9 over rows 1-2.
    EXPECT_EQ(Mescla(f, 1, 3), (IntervaloFolha{3, 1, 9, 2}));
    EXPECT_EQ(Texto(f, 4, 3), "REGIME DE TRIBUTAÇÃO: SPE");
    // The cell holds the stored regime code plus one, as the out-of-range cases below also show.
    EXPECT_EQ(Inteiro(f, 4, 9), 2);
    EXPECT_EQ(Mescla(f, 7, 1), (IntervaloFolha{1, 7, 2, 13}));

    // Row 13 is the sum of rows 9-12: 1.26 + 0.66 + 0.37 + 1.71 = 4.00. The index 0.12 appears at
    // row 28, column 9 as 12.0.
    const struct {
        int linha, coluna;
        double valor;
    } valores[] = {
        {9, 9, 1.26},
        {10, 9, 0.66},
        {11, 9, 0.37},
        {12, 9, 1.71},
        {13, 9, 4.00},
        {17, 9, 3.0},
        {18, 9, 1.71},
        {19, 9, 0.65},
        {20, 9, 0.37},
        {23, 9, 15.0},
        {24, 9, 10.0},
        {25, 9, 9.0},
        {26, 9, 20000},
        {27, 9, 30.0},
        {28, 9, 12.0},
        {29, 9, 6500000},
        {31, 9, 8.0},
        {32, 9, 12.0},
        {58, 9, 5.0},
        {59, 9, 50.0},
        // The Selic's monthly equivalent: 1.12^(1/12) - 1.
        {28, 8, 0.948879293458305},
    };
    // The 1e-9 tolerance absorbs rounding from the power in the monthly rate, and the streamed row
    // and column identify the failing cell.
    for (const auto& v : valores)
        EXPECT_NEAR(Numero(f, v.linha, v.coluna), v.valor, 1e-9) << v.linha << "," << v.coluna;
    // Removing both separators makes the check hold in any locale: 4.00 shows as 4,00 or 4.00, and
    // both reduce to 400, which proves two decimals are shown.
    EXPECT_EQ(ModeloFolha::TextoExibido(f, 13, 9).remove(QLatin1Char(',')).remove(QLatin1Char('.')), "400");

    // Money inside a label reads as the money of the cells.
    const auto dinheiro = [](double valor) {
        // Formats with the same two-decimal, unit-less settings, so the expected label follows the
        // current locale instead of being fixed text.
        CFormatoNumero formato(2, CFormatoNumero::SemUnidade);
        formato.Formatar(valor);
        return formato.Texto();
    };
    EXPECT_EQ(Texto(f, 26, 3), "IR adicional - Limites para lucro ate R$ " + dinheiro(240000.0) + " /ano");
    EXPECT_EQ(Texto(f, 29, 3), "Lucro Real obrigatório para receita anual superior a " + dinheiro(78000000.0));
    EXPECT_EQ(Texto(f, 9, 3), "IRPJ - Imposto de Renda Pessoa Jurídica");
    // The IRPJ label does not wrap, while the label in row 17 does.
    EXPECT_FALSE(f.Estilo(9, 3).quebra);
    EXPECT_TRUE(f.Estilo(17, 3).quebra);
    EXPECT_EQ(f.Estilo(9, 9).alinhamento, AlinharDireita);
    // The row 28 label spans columns 3-7 of its own row only.
    EXPECT_EQ(Mescla(f, 28, 3), (IntervaloFolha{3, 28, 7, 28}));
    EXPECT_EQ(Texto(f, 13, 3), "Alíquota Total");
    EXPECT_EQ(f.Estilo(13, 3).fundo, folha::kFundoCabecalho2);
    EXPECT_EQ(Texto(f, 35, 8), "Em modeda($)");
    EXPECT_EQ(Mescla(f, 35, 8), (IntervaloFolha{8, 35, 9, 35}));
    EXPECT_EQ(Texto(f, 57, 8), "No orçamento das Obras");
    EXPECT_EQ(Inteiro(f, 39, 9), 0);
    EXPECT_EQ(Texto(f, 57, 1), "Sobre o Custo das Obras");
}

// Regime, IPTU and ISSQN codes outside their lists leave the regime label as its prefix alone, the
// IPTU text empty and the ISSQN text a single space. The code cell still shows the code plus one,
// so -1 shows 0.
TEST_F(FolhaImpostos, CodigosForaDasListas)
{
    const struct {
        int regime, modoIptu, issqn;
        const char* textoRegime;
        const char* textoIptu;
        const char* textoIssqn;
    } casos[] = {
        {3, 1, 1, "REGIME DE TRIBUTAÇÃO: Lucro Real", "Em % do Valor Venal", "Fora do orçamento das Obras"},
        {7, 3, 2, "REGIME DE TRIBUTAÇÃO: ", "", " "},
        {-1, -1, -5, "REGIME DE TRIBUTAÇÃO: ", "", " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regime);
        FonteFixa fonte;
        fonte.entradas.Impostos.Regime = c.regime;
        fonte.entradas.Impostos.ModoIptu = c.modoIptu;
        fonte.entradas.Impostos.FormaIssqn = c.issqn;
        const FolhaResultado f = Montar(12, fonte);
        EXPECT_EQ(Texto(f, 4, 3), QString::fromUtf8(c.textoRegime));
        EXPECT_EQ(Inteiro(f, 4, 9), c.regime + 1);
        EXPECT_EQ(Texto(f, 35, 8), QString::fromUtf8(c.textoIptu));
        EXPECT_EQ(Texto(f, 57, 8), QString::fromUtf8(c.textoIssqn));
    }
}

// For each method code, the label names the method and row 7 shows that method's rate times 100
// beside its monthly equivalent. Code 9 matches no method, so it leaves the label bare and shows
// 0. Example: 0.153 gives 15.3 a year and (1.153^(1/12) - 1) x 100, about 1.19, a month.
TEST(FolhaTaxasDesconto, MetodoCodigoETaxas)
{
    const struct {
        int metodo;
        const char* rotulo;
        double anual;
    } casos[] = {
        {1, "Taxas de Desconto utilizada: Arbitrada", 0.12},
        {6, "Taxas de Desconto utilizada: T D A R / C A P M", 0.153},
        {7, "Taxas de Desconto utilizada: T D I", 0.2},
        {9, "Taxas de Desconto utilizada: ", 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        FonteFixa fonte;
        p_TaxaDesconto& t = fonte.entradas.TaxaDesconto;
        t.Metodo = c.metodo;
        t.TaxaArbitrada = 0.12;
        t.CapmTdarTaxa = 0.153;
        t.TdiTaxaCalculada = 0.2;
        const FolhaResultado f = Montar(13, fonte);
        EXPECT_EQ(f.QtdColunas(), 8);
        EXPECT_EQ(f.QtdLinhas(), 62);
        EXPECT_EQ(Texto(f, 1, 1), "TAXAS DE DESCONTO");
        EXPECT_EQ(Mescla(f, 1, 1), (IntervaloFolha{1, 1, 6, 2}));
        EXPECT_EQ(Texto(f, 4, 1), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(Inteiro(f, 4, 6), c.metodo + 1);
        EXPECT_EQ(Texto(f, 7, 1), "Taxa de Desconto para o Fluxo de Caixa");
        EXPECT_NEAR(Numero(f, 7, 5), c.anual * 100.0, 1e-12);
        EXPECT_NEAR(Numero(f, 7, 6), (std::pow(1.0 + c.anual, 1.0 / 12.0) - 1.0) * 100.0, 1e-12);
        EXPECT_EQ(f.Celula(7, 5)->unidade, 4);
        EXPECT_EQ(f.Celula(7, 6)->unidade, 5);
    }
}

// The displayed texts round to two decimals: 12 % a year becomes 12,00 a.a., and the monthly
// 0.9489 % becomes 0,95 a.m. The patterns accept either separator.
TEST(FolhaTaxasDesconto, DozePorCentoAoAno)
{
    FonteFixa fonte;
    fonte.entradas.TaxaDesconto.Metodo = 1;
    fonte.entradas.TaxaDesconto.TaxaArbitrada = 0.12;
    const FolhaResultado f = Montar(13, fonte);
    // In the user's separators.
    const QRegularExpression anual(QStringLiteral("^12[.,]00 a\\.a\\.$"));
    const QRegularExpression mensal(QStringLiteral("^0[.,]95 a\\.m\\.$"));
    const QString textoAnual = ModeloFolha::TextoExibido(f, 7, 5);
    const QString textoMensal = ModeloFolha::TextoExibido(f, 7, 6);
    EXPECT_TRUE(anual.match(textoAnual).hasMatch()) << textoAnual.toStdString();
    EXPECT_TRUE(mensal.match(textoMensal).hasMatch()) << textoMensal.toStdString();
}
