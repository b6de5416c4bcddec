// Every result sheet and the summary of both bundled examples after "Calcular", opened with fresh settings (no
// widths stored): no number, and no caption of the summary, is drawn cut to an ellipsis, on the screen or on paper.
#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "plataforma/quadro/ChildFrame.h"
#include "resultados/CResultadosView.h"
#include "tabelas/CMontivelView.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/resultados/TextosCortados.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Pictures and PDFs for a human look, when asked for: MONTIVEL_CAPTURAS=<folder>; else the scratch folder.
QString Destino(const QString& rascunho, const QString& nome)
{
    const QString capturas = qEnvironmentVariable("MONTIVEL_CAPTURAS");
    if (capturas.isEmpty()) return QDir(rascunho).filePath(nome);
    QDir().mkpath(capturas);
    return QDir(capturas).filePath(nome);
}

void Capturar(QWidget& w, const QString& nome)
{
    if (!qEnvironmentVariableIsEmpty("MONTIVEL_CAPTURAS")) w.grab().save(Destino(QString(), nome));
}

// The text pdftotext reads from what `imprimir` printed to `pdf`.
QString TextoImpresso(ProgramaCalculado& p, const QString& pdf, const std::function<bool()>& imprimir)
{
    p.servicos.impressao.setOutputFile(pdf);
    if (!imprimir()) return {};
    QProcess leitor;
    leitor.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!leitor.waitForFinished(kEsperaMaximaMs)) return {};
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

} // namespace

TEST(ProgramaLarguras, NumerosELegendasAbremInteirosNasFolhasENoResumo)
{
    for (const char* exemplo : {"Exemplo.mvlx", "ExemploInvolutivo.mvlx"}) {
        SCOPED_TRACE(exemplo);
        const QString nome = QFileInfo(QString::fromLatin1(exemplo)).baseName();
        ProgramaCalculado p;
        ASSERT_TRUE(p.Abrir(QString::fromLatin1(exemplo)));
        ASSERT_TRUE(GravarMonteCarloExemplo(*p.doc->Modelo()));

        for (int tipo = 1; tipo <= 17; ++tipo) {
            SCOPED_TRACE(tipo);
            p.doc->AbrirResultados(tipo);
            ASSERT_NE(p.doc->FrameResultados(), nullptr);
            auto* vista = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView());
            ASSERT_NE(vista, nullptr);
            const CMergeGridCtrl& grade = vista->Grade();
            EXPECT_GT(grade.Folha()->QtdLinhas(), 0);
            EXPECT_EQ(TextosCortados(grade, SoNumeros(*grade.Folha())), QStringList());
            p.doc->FrameResultados()->resize(1366, 768);
            Capturar(*p.doc->FrameResultados(), QStringLiteral("%1_folha_%2.png").arg(nome).arg(tipo));
        }
        // On paper, the sales-value sheet.
        p.doc->AbrirResultados(3);
        auto* vgv = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView());
        ASSERT_NE(vgv, nullptr);
        const QString folha3 = TextoImpresso(p, Destino(p.pasta.path(), nome + QStringLiteral("_folha_3.pdf")),
                                             [vgv] { return vgv->Imprimir(); });
        EXPECT_TRUE(folha3.contains(QStringLiteral("VGV TOTAL"))) << folha3.toStdString();
        EXPECT_FALSE(folha3.contains(QChar(0x2026))) << folha3.toStdString();

        // The summary: its numbers and its captions.
        auto* resumo = p.doc->frames().front()->findChild<CMontivelView*>();
        ASSERT_NE(resumo, nullptr);
        const CMergeGridCtrl& grade = resumo->Grade();
        const FolhaResultado& f = *grade.Folha();
        EXPECT_EQ(TextosCortados(grade, SoNumeros(f)), QStringList());
        EXPECT_EQ(TextosCortados(grade, [](int, int c) { return c == 0; }), QStringList());
        p.doc->frames().front()->resize(1366, 768);
        Capturar(*p.doc->frames().front(), nome + QStringLiteral("_resumo.png"));
        const QString impresso = TextoImpresso(p, Destino(p.pasta.path(), nome + QStringLiteral("_resumo.pdf")),
                                               [resumo] { return resumo->Imprimir(); });
        EXPECT_TRUE(impresso.contains(QStringLiteral("Resumo do Fluxo de Caixa"))) << impresso.toStdString();
        EXPECT_FALSE(impresso.contains(QChar(0x2026))) << impresso.toStdString();
    }
}

// The expenses sheet at 1366 x 768 scrolled to its last caption ("ISSQN fora do orçamento das obras", column N),
// for a look by hand: MONTIVEL_CAPTURAS=<folder>.
TEST(ProgramaLarguras, CapturaDespesasNaUltimaColuna)
{
    if (qEnvironmentVariableIsEmpty("MONTIVEL_CAPTURAS")) GTEST_SKIP() << "MONTIVEL_CAPTURAS não definida";
    ProgramaCalculado p;
    ASSERT_TRUE(p.Abrir());
    p.doc->AbrirResultados(8);
    auto* vista = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView());
    ASSERT_NE(vista, nullptr);
    p.doc->FrameResultados()->resize(1366, 768);
    p.doc->FrameResultados()->show();
    CMergeGridCtrl& grade = vista->Grade();
    grade.scrollTo(grade.model()->index(5, grade.model()->columnCount() - 1));
    Capturar(*p.doc->FrameResultados(), QStringLiteral("despesas_coluna_N.png"));
}
