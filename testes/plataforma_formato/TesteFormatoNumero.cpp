// The cell formatter under a C-locale process: the table hands in its own locale data, so what it checks does
// not depend on the machine; one case checks that the process locale is what the plain constructor uses.

#include "plataforma/formato/CFormatoNumero.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

namespace {

DadosLocaleNumero Brasil(bool zeroInicial = true, int ordem = DadosLocaleNumero::SinalAntes)
{
    DadosLocaleNumero d;
    d.separadorDecimal = QStringLiteral(",");
    d.separadorMilhar = QStringLiteral(".");
    d.sinalNegativo = QStringLiteral("-");
    d.zeroInicial = zeroInicial;
    d.ordemNegativo = ordem;
    return d;
}

DadosLocaleNumero Suica()
{
    DadosLocaleNumero d;
    d.separadorDecimal = QStringLiteral(".");
    d.separadorMilhar = QStringLiteral("’");
    return d;
}

struct Caso {
    const char* nome;
    DadosLocaleNumero dados;
    int decimais;
    int unidade;
    double valor;
    const char* esperado; // UTF-8
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(FormatoNumero, TabelaDeCasos)
{
    using F = CFormatoNumero;
    using D = DadosLocaleNumero;
    const Caso casos[] = {
        // separators and grouping
        {"reais com milhar", Brasil(), 2, F::Dinheiro, 1234567.891, "R$ 1.234.567,89"},
        {"menos de mil", Brasil(), 2, F::SemUnidade, 999.994, "999,99"},
        {"arredonda para mil", Brasil(), 2, F::SemUnidade, 999.996, "1.000,00"},
        {"grande", Brasil(), 0, F::SemUnidade, 1e20, "100.000.000.000.000.000.000"},
        {"separador de varios bytes", Suica(), 1, F::SemUnidade, 1234567.25, "1’234’567.2"},
        // leading zero
        {"zero inicial", Brasil(true), 2, F::SemUnidade, 0.5, "0,50"},
        {"sem zero inicial", Brasil(false), 2, F::SemUnidade, 0.5, ",50"},
        {"sem zero inicial negativo", Brasil(false), 2, F::SemUnidade, -0.5, "-,50"},
        {"sem zero inicial, zero casas", Brasil(false), 0, F::SemUnidade, 0.4, "0"},
        {"sem zero inicial acima de um", Brasil(false), 1, F::SemUnidade, 10.25, "10,2"},
        // the five negative orders
        {"negativo parenteses", Brasil(true, D::Parenteses), 1, F::SemUnidade, -1234.5, "(1.234,5)"},
        {"negativo sinal antes", Brasil(true, D::SinalAntes), 1, F::SemUnidade, -1234.5, "-1.234,5"},
        {"negativo sinal espaco antes", Brasil(true, D::SinalEspacoAntes), 1, F::SemUnidade, -1234.5, "- 1.234,5"},
        {"negativo sinal depois", Brasil(true, D::SinalDepois), 1, F::SemUnidade, -1234.5, "1.234,5-"},
        {"negativo espaco sinal depois", Brasil(true, D::EspacoSinalDepois), 1, F::SemUnidade, -1234.5, "1.234,5 -"},
        {"negativo em reais", Brasil(true, D::Parenteses), 2, F::Dinheiro, -10, "R$ (10,00)"},
        {"ordem desconhecida so falha no negativo", Brasil(true, 7), 1, F::SemUnidade, 2.5, "2,5"},
        {"ordem desconhecida negativo", Brasil(true, 7), 1, F::SemUnidade, -2.5, "Erro"},
        // a value that rounds to zero carries no sign
        {"menos zero", Brasil(), 2, F::SemUnidade, -0.0, "0,00"},
        {"quase zero negativo", Brasil(), 2, F::SemUnidade, -0.001, "0,00"},
        {"quase zero negativo parenteses", Brasil(true, D::Parenteses), 0, F::SemUnidade, -0.4, "0"},
        // zero decimals
        {"zero casas", Brasil(), 0, F::SemUnidade, 1234.56, "1.235"},
        {"zero casas negativo", Brasil(), 0, F::SemUnidade, -999.6, "-1.000"},
        // units
        {"porcentagem", Brasil(), 2, F::Porcentagem, 12.5, "12,50%"},
        {"reais por metro", Brasil(), 2, F::DinheiroPorM2, 1500, "1.500,00 R$/m²"},
        {"ao ano", Brasil(), 2, F::AoAno, 12, "12,00 a.a."},
        {"ao mes", Brasil(), 2, F::AoMes, 0.9489, "0,95 a.m."},
        {"unidade desconhecida", Brasil(), 2, 9, 1, "1,00"},
        {"unidade negativa", Brasil(), 2, -1, 1, "1,00"},
        // what cannot be shown
        {"nan", Brasil(), 2, F::SemUnidade, kNaN, "Erro"},
        {"infinito", Brasil(), 2, F::SemUnidade, kInf, "Erro"},
        {"menos infinito", Brasil(), 2, F::SemUnidade, -kInf, "Erro"},
        {"nan decorado", Brasil(), 2, F::Dinheiro, kNaN, "R$ Erro"},
        {"infinito em porcentagem", Brasil(), 2, F::Porcentagem, kInf, "Erro%"},
        {"casas negativas", Brasil(), -1, F::SemUnidade, 1, "Erro"},
        {"longo demais", Brasil(), 690, F::SemUnidade, 1e10, "Erro"},
        {"maior double cabe", Brasil(), 0, F::SemUnidade, std::numeric_limits<double>::max(), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CFormatoNumero f(c.decimais, c.unidade, c.dados);
        f.Formatar(c.valor);
        const QString texto = f.AplicarUnidade();
        if (c.esperado) {
            EXPECT_EQ(texto.toStdString(), c.esperado);
        } else {
            // 309 digits and 102 separators: shown, not "Erro".
            EXPECT_EQ(texto.size(), 309 + 102);
            EXPECT_TRUE(texto.startsWith(QStringLiteral("179.769.313.486.231.570")));
        }
    }
}

// A failed value replaces what an earlier value left, and a fresh formatter starts empty: a cell never shows
// the text of another cell.
TEST(FormatoNumero, SaidaLimpaEFalhaSobrescreve)
{
    CFormatoNumero f(2, CFormatoNumero::Dinheiro, Brasil());
    EXPECT_TRUE(f.Texto().isEmpty());
    EXPECT_EQ(f.AplicarUnidade().toStdString(), "R$ ");

    CFormatoNumero g(2, CFormatoNumero::SemUnidade, Brasil());
    g.Formatar(1.5);
    EXPECT_EQ(g.Texto().toStdString(), "1,50");
    g.Formatar(kNaN);
    EXPECT_EQ(g.Texto().toStdString(), "Erro");
    g.Formatar(-2);
    EXPECT_EQ(g.Texto().toStdString(), "-2,00");
}

// Locale data taken from Qt's own tables, so the same on every machine.
TEST(FormatoNumero, DadosDoLocaleDoQt)
{
    const DadosLocaleNumero br = DadosLocaleNumero::DoLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(br, Brasil());

    const DadosLocaleNumero c = DadosLocaleNumero::DoLocale(QLocale::c());
    EXPECT_EQ(c.separadorDecimal.toStdString(), ".");
    EXPECT_EQ(c.separadorMilhar.toStdString(), ",");
    EXPECT_TRUE(c.zeroInicial);
    EXPECT_EQ(c.ordemNegativo, DadosLocaleNumero::SinalAntes);

    CFormatoNumero f(2, CFormatoNumero::Dinheiro, br);
    f.Formatar(1234567.891);
    EXPECT_EQ(f.AplicarUnidade().toStdString(), "R$ 1.234.567,89");
}

// The plain constructor uses the user's locale, read once; where the system names none (the C locale these tests
// run in) that is Brazilian Portuguese, the program's own language.
TEST(FormatoNumero, ProcessoEmLocaleCMostraComoNoBrasil)
{
    const QLocale esperado =
        QLocale::system().language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::system();
    EXPECT_EQ(DadosLocaleNumero::LocaleDoUsuario(), esperado);
    EXPECT_EQ(DadosLocaleNumero::DoUsuario(), DadosLocaleNumero::DoLocale(esperado));
    EXPECT_EQ(&DadosLocaleNumero::DoUsuario(), &DadosLocaleNumero::DoUsuario());

    if (QLocale::system().language() != QLocale::C) GTEST_SKIP() << "a máquina tem um locale definido";
    CFormatoNumero f(2, CFormatoNumero::AoAno);
    f.Formatar(-1234.5);
    EXPECT_EQ(f.AplicarUnidade().toStdString(), "-1.234,50 a.a.");
    f.Formatar(-0.004);
    EXPECT_EQ(f.AplicarUnidade().toStdString(), "0,00 a.a.");
}
