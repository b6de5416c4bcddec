// A text as long as a cell holds, repeated by every product: the sheet keeps one copy of it, a row grows to a
// bounded number of lines, and the lines a cell shows end in an ellipsis where the text goes on.

#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "exemplos/ExemploResidencial.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"
#include "resultados/folhas/FolhasTerrenoVendas.h"
#include "resultados/grade/PinturaFolha.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

std::wstring Contrato(std::size_t caracteres)
{
    std::wstring texto;
    while (texto.size() < caracteres) texto += L"Cláusula: o comprador declara conhecer a convenção do condomínio. ";
    texto.resize(caracteres);
    return texto;
}

// Stage 1 of the sales-value sheet with `n` products that are copies of one product of kind `tipo`.
FonteFixa FonteProdutos(const std::wstring& tipo, int n)
{
    FonteFixa fonte;
    fonte.etapas = 1;
    fonte.entradas.Etapas.resize(1);
    CProdutoRecord produto = exemplo::Produto(L"2 dormitórios", 1, 50, 1, 2, 3, 0);
    produto.tipo = tipo;
    fonte.entradas.Etapas[0].Produtos.assign(static_cast<std::size_t>(n), produto);
    return fonte;
}

} // namespace

TEST(TextosLongosFolha, ProdutosQueRepetemUmTextoDividemUmaCopia)
{
    const std::wstring contrato = Contrato(32767);
    const FonteFixa fonte = FonteProdutos(contrato, 50);
    FolhaResultado f;
    MontarFolha(3, f, fonte);
    const int primeira = kLinhaPrimeiraEtapaVgv + 8;
    ASSERT_EQ(Texto(f, primeira, 2), QString::fromStdWString(contrato));
    for (int j = 1; j < 50; ++j) {
        SCOPED_TRACE(j);
        ASSERT_EQ(Texto(f, primeira + j, 2).size(), qsizetype(contrato.size()));
        EXPECT_EQ(Texto(f, primeira + j, 2).constData(), Texto(f, primeira, 2).constData());
    }
}

// Stages that repeat one kind share its one copy too (a study of ten stages of the same 999 kinds would hold ten),
// and the rows show what they showed: the long text 20 lines high at most, a one-word kind one line.
TEST(TextosLongosFolha, EtapasQueRepetemUmTextoDividemUmaCopia)
{
    FonteFixa fonte;
    fonte.etapas = 2;
    fonte.entradas.Etapas.resize(2);
    CProdutoRecord longo = exemplo::Produto(L"2 dormitórios", 1, 50, 1, 2, 3, 0);
    longo.tipo = Contrato(32000);
    CProdutoRecord curto = longo;
    curto.tipo = L"Residencial";
    for (EtapaInstantaneo& etapa : fonte.entradas.Etapas) etapa.Produtos = {longo, curto};
    FolhaResultado f;
    MontarFolha(3, f, fonte);

    QFont fonteGrade;
    fonteGrade.setPointSizeF(9);
    const int espaco = QFontMetrics(fonteGrade).lineSpacing();
    const int margem = 3, base = 20;
    const int folga = 2 * (margem * 2 / 3) + 2; // above and below the lines
    const std::vector<int> alturas = AlturasLinhas(f, {}, fonteGrade, base, margem);
    const int primeira = kLinhaPrimeiraEtapaVgv + 8;
    const int segunda = primeira + 8 + 2; // the next stage's block after this one's two products
    for (const int linha : {primeira, segunda}) {
        SCOPED_TRACE(linha);
        ASSERT_EQ(Texto(f, linha, 2).size(), qsizetype(32000));
        EXPECT_EQ(Texto(f, linha, 2).constData(), Texto(f, primeira, 2).constData());
        EXPECT_EQ(Texto(f, linha + 1, 2), QStringLiteral("Residencial"));
        EXPECT_EQ(alturas[std::size_t(linha)], kMaxLinhasAltura * espaco + folga);
        EXPECT_EQ(alturas[std::size_t(linha + 1)], std::max(base, espaco + folga));
    }
}

TEST(TextosLongosFolha, AlturaDaLinhaTemLimite)
{
    const FonteFixa fonte = FonteProdutos(Contrato(32767), 3);
    FolhaResultado f;
    MontarFolha(3, f, fonte);
    QFont fonteGrade;
    fonteGrade.setPointSizeF(9);
    const QFontMetrics metricas(fonteGrade);
    const int margem = 3;
    const std::vector<int> alturas = AlturasLinhas(f, {}, fonteGrade, 20, margem);
    const int primeira = kLinhaPrimeiraEtapaVgv + 8;
    const int limite = kMaxLinhasAltura * metricas.lineSpacing() + 2 * margem + 2;
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_GT(alturas[std::size_t(primeira + j)], 5 * metricas.lineSpacing()); // it did grow for the text
        EXPECT_LE(alturas[std::size_t(primeira + j)], limite);
    }
    // Short texts keep the few lines they need.
    const FonteFixa curta = FonteProdutos(L"Residencial", 1);
    FolhaResultado g;
    MontarFolha(3, g, curta);
    EXPECT_LE(AlturasLinhas(g, {}, fonteGrade, 20, margem)[std::size_t(primeira)],
              3 * metricas.lineSpacing() + 2 * margem + 2);
}

TEST(TextosLongosFolha, LinhasMostradasTerminamEmReticenciasQuandoOTextoContinua)
{
    QFont fonte;
    fonte.setPointSizeF(9);
    const QFontMetrics metricas(fonte);
    const QString reticencias(QChar(0x2026));
    const QString contrato = QString::fromStdWString(Contrato(32767));
    struct Caso {
        const char* nome;
        QString texto;
        int maxLinhas;
        bool quebra;
        QStringList esperadas; // empty: only the shape is checked
        bool cortado;
    };
    const Caso casos[] = {
        {"cabe numa linha", QStringLiteral("Residencial"), 3, true, {QStringLiteral("Residencial")}, false},
        {"parágrafos", QStringLiteral("a b\nc"), 3, true, {QStringLiteral("a b"), QStringLiteral("c")}, false},
        {"parágrafos além do limite",
         QStringLiteral("a\nb\nc"),
         2,
         true,
         {QStringLiteral("a"), QStringLiteral("b c")},
         true},
        {"texto enorme quebrado", contrato, 4, true, {}, true},
        {"texto enorme numa linha", contrato, 4, false, {}, true},
        {"palavra enorme", QString(20000, QLatin1Char('x')), 2, true, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList linhas = LinhasTexto(c.texto, metricas, 200, c.maxLinhas, c.quebra);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_LE(linhas.size(), c.quebra ? c.maxLinhas : 1);
        for (const QString& l : linhas) EXPECT_LE(metricas.horizontalAdvance(l), 200) << l.toStdString();
        EXPECT_EQ(linhas.back().endsWith(reticencias), c.cortado) << linhas.back().toStdString();
        if (!c.esperadas.isEmpty() && !c.cortado) {
            EXPECT_EQ(linhas, c.esperadas);
        }
        if (c.cortado && !c.esperadas.isEmpty()) {
            EXPECT_EQ(linhas.mid(0, linhas.size() - 1), c.esperadas.mid(0, c.esperadas.size() - 1));
            EXPECT_TRUE(linhas.back().startsWith(c.esperadas.back().left(1)));
        }
        // What shows is the beginning of the text.
        EXPECT_TRUE(c.texto.startsWith(linhas.front().left(3))) << linhas.front().toStdString();
    }
}

// A line the breaks found to fit is drawn whole, even where its exact advance is a fraction of a pixel over the
// rounded one it was measured by: the expenses sheet's "ISSQN fora do orçamento das obras" opened as
// "do orçamen…". Each caption's first two words are laid out at exactly their rounded width.
TEST(TextosLongosFolha, LinhaQueCabeNaQuebraNaoGanhaReticencias)
{
    QFont fonte;
    fonte.setPointSizeF(9);
    fonte.setBold(true);
    const QFontMetrics metricas(fonte);
    const QFontMetricsF exatas(fonte);
    const char* const legendas[] = {"ISSQN fora do orçamento das obras",
                                    "do orçamento das obras",
                                    "Projetos fora Orçamento das Obras",
                                    "Administrativas / Gerenciais",
                                    "IPTU Unid. Não Vendidas",
                                    "Condominio Unid. Não Vendidas",
                                    "Legalização após conclusão obras",
                                    "Inadimplência não recuperável",
                                    "Data Referência",
                                    "Iniciais e Estande",
                                    "Comerciais: PPM",
                                    "Saldo Devedor (sem juros)",
                                    "Receita Efetiva de Vendas"};
    int fracionadas = 0;
    for (const char* legenda : legendas) {
        const QString texto = QString::fromUtf8(legenda);
        const QString duas = texto.section(QLatin1Char(' '), 0, 1);
        SCOPED_TRACE(duas.toStdString());
        const int largura = metricas.horizontalAdvance(duas);
        if (exatas.horizontalAdvance(duas) > largura) ++fracionadas;
        EXPECT_EQ(LinhasTexto(texto, metricas, largura, 10, true).value(0).toStdString(), duas.toStdString());
        EXPECT_EQ(LinhasTexto(duas, metricas, largura, 1, false), QStringList{duas});
    }
    // The case of the fault is among them: at least one line is wider than its rounded advance.
    EXPECT_GT(fracionadas, 0);
}
