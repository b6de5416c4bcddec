// The widths a sheet's columns open with when the user gave none: numbers whole however narrow the sheet's own
// column, wrapped captions by their widest word, long texts up to a cap, ranges over several columns left to them;
// the user's widths still win; paper measures the same at its own font.
#include "TextosCortados.h"

#include "plataforma/formato/CFormatoNumero.h"
#include "resultados/grade/ImpressaoFolha.h"
#include "resultados/grade/LargurasFolha.h"
#include "testes/comum/AmbientePrograma.h"
#include "testes/comum/EsperaMaxima.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr CorRgb kBranco = Rgb(255, 255, 255), kPreto = Rgb(0, 0, 0);

enum Coluna {
    Margem,         // the sheet's narrow margin, empty
    Dinheiro,       // money far wider than the column, one of it bold
    Cabecalho,      // a wrapped bold caption over short numbers
    Larga,          // a column wider than anything it holds
    TextoLongo,     // a text of the longest a cell takes
    MesclaEsquerda, // a long one-line text merged over this column and the next
    MesclaDireita,
    Inteiros, // integers and a number that cannot be shown
    Grego,    // a text outside the Latin scripts, laid out to be measured
};

std::unique_ptr<FolhaResultado> Folha()
{
    auto f = std::make_unique<FolhaResultado>();
    for (int largura : {20, 60, 60, 200, 60, 60, 60, 40, 40}) f->AdicionarColuna(largura);
    f->AdicionarLinhas(6);
    const auto corpo = [&f](int l, int c, const ValorCelula& v, bool negrito = false, bool quebra = false) {
        f->EscreverCelula(l, c, v, AlinharDireita, kVerticalMeio, true, negrito, quebra, kBranco, kPreto);
    };
    corpo(0, Cabecalho, QStringLiteral("Inadimplência não recuperável"), true, true);
    corpo(1, Dinheiro, 21715203.45);
    f->FormatoNumero(1, Dinheiro, 2, CFormatoNumero::Dinheiro);
    corpo(2, Dinheiro, -2249812.5, true);
    f->FormatoNumero(2, Dinheiro, 2, CFormatoNumero::Dinheiro);
    corpo(3, Dinheiro, QStringLiteral("-"));
    corpo(1, Cabecalho, 1.5);
    corpo(1, Larga, 3.25);
    corpo(1, TextoLongo, QString(32767, QLatin1Char('x')));
    f->EscreverCelulaMesclada({MesclaEsquerda, 1, MesclaDireita, 1}, QString(300, QLatin1Char('y')), AlinharEsquerda,
                              kVerticalMeio, true, false, false, kBranco, kPreto);
    corpo(1, Inteiros, -123456789);
    corpo(2, Inteiros, 7);
    corpo(3, Inteiros, std::numeric_limits<double>::quiet_NaN());
    f->EscreverCelula(1, Grego, QStringLiteral("Ζητούμενο ποσό"), AlinharEsquerda, kVerticalMeio, true, false, false,
                      kBranco, kPreto);
    return f;
}

} // namespace

TEST(LargurasFolha, ColunasAbremComOsNumerosInteirosEOsTextosAteOTeto)
{
    CMergeGridCtrl g;
    g.DefinirFolha(Folha());
    const FolhaResultado& f = *g.Folha();
    EXPECT_EQ(TextosCortados(g, SoNumeros(f)), QStringList());
    EXPECT_EQ(TextosCortados(g, [](int, int c) { return c == Grego; }), QStringList());
    // The wrapped caption shows each of its words whole, on as many lines as it takes.
    const QFont negrito = [&g] {
        QFont n = g.font();
        n.setBold(true);
        return n;
    }();
    EXPECT_GE(g.LarguraColuna(Cabecalho), QFontMetrics(negrito).horizontalAdvance(QStringLiteral("Inadimplência")));
    EXPECT_LT(g.LarguraColuna(Cabecalho),
              QFontMetrics(negrito).horizontalAdvance(QStringLiteral("Inadimplência não recuperável")));

    const struct {
        int coluna;
        int largura; // -1: wider than the sheet's own, checked above
    } casos[] = {
        {Margem, 20},                    // nothing to show: the sheet's own
        {Larga, 200},                    // never narrower than the sheet's own
        {TextoLongo, kTetoLarguraTexto}, // a long text stops at the cap
        {MesclaEsquerda, 60},            // a merge over several columns widens none of them
        {MesclaDireita, 60},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.coluna);
        EXPECT_EQ(g.LarguraColuna(caso.coluna), caso.largura);
    }
    EXPECT_GT(g.LarguraColuna(Dinheiro), 60);
    EXPECT_GT(g.LarguraColuna(Inteiros), 40);
}

// A width the user gave is kept even where it cuts a number; the others still open to their content.
TEST(LargurasFolha, LarguraDoUsuarioVence)
{
    quadro::MemorySettings settings;
    settings.setValue(QString::fromLatin1(CMergeGridCtrl::kSecaoEstado), QStringLiteral("Folha3"),
                      QStringLiteral("1=50"));
    CMergeGridCtrl g;
    g.DefinirEstadoColunas(&settings, QStringLiteral("Folha3"));
    g.DefinirFolha(Folha());
    EXPECT_EQ(g.LarguraColuna(Dinheiro), 50);
    EXPECT_EQ(g.LargurasDoUsuario()[Dinheiro], 50);
    EXPECT_EQ(g.LargurasDoUsuario()[Inteiros], 0);
    EXPECT_GT(g.LarguraColuna(Inteiros), 40);
    EXPECT_FALSE(TextosCortados(g, SoNumeros(*g.Folha())).isEmpty());
}

// On paper the columns without a width of the user's fit their numbers at the paper's font: nothing reads cut.
TEST(LargurasFolha, ImpressaoSemReticenciasNosNumeros)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("larguras.pdf"));
    {
        QPdfWriter escritor(pdf);
        ImprimirFolha(escritor, *Folha(), {}, {});
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(kEsperaMaximaMs));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_TRUE(texto.contains(QStringLiteral("Inadimplência"))) << texto.toStdString();
    // Only the long texts end in an ellipsis: the one-column text at its cap and the merge at its two columns.
    EXPECT_EQ(texto.count(QChar(0x2026)), 2) << texto.toStdString();
}
