// The results window's view over fixture sources: the grid model, spans, zoom, chart pictures, copy with PNG
// files, printing to PDF (read back with pdftotext) and a source that fails halfway.
#include "FonteFixa.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/Document.h"
#include "resultados/CResultadosView.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ImagensCopia.h"
#include "resultados/grade/ModeloFolha.h"
#include "testes/comum/FixedClock.h"
#include "testes/comum/MemoryClipboard.h"
#include "testes/comum/MemorySettings.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A source whose present values cannot be read: the demonstration sheet fails at its second chart.
class FonteQueFalha : public FonteFixa {
public:
    const Eigen::VectorXd& VPL() const override { throw std::runtime_error("sem valores presentes"); }
};

struct Janela {
    quadro::RecordingMessageService mensagens;
    quadro::RecordingFileDialogService arquivos{&mensagens};
    quadro::RecordingShellService shell;
    quadro::MemorySettings settings;
    quadro::MemoryClipboard clipboard;
    quadro::RecordingPrintService impressao;
    quadro::FixedClock relogio;
    quadro::Application app{{&mensagens, &arquivos, &shell, &settings, &clipboard, &impressao, &relogio}};
    quadro::Document documento{app};
    QTemporaryDir pasta;
    std::unique_ptr<CResultadosView> vista;

    static void Demonstracao(FolhaResultado& folha, const IFonteResultados& fonte)
    {
        MontarFolhaDemonstracao(folha, fonte, TituloFolha(1, 1));
    }

    explicit Janela(std::function<std::unique_ptr<IFonteResultados>()> fonte, int tipo = 0)
    {
        vista = std::make_unique<CResultadosView>(documento, tipo, std::move(fonte));
        // Kind 0 asks for the demonstration sheet (two charts) under the land sheet's title.
        if (tipo == 0) vista->DefinirConstrutor(&Demonstracao);
        vista->DefinirPastaImagens(pasta.path());
        vista->resize(1100, 700);
        vista->onInitialUpdate();
        vista->show();
    }
    const FolhaResultado& Folha() const { return *vista->Grade().Folha(); }
};

std::unique_ptr<IFonteResultados> Fonte(int meses)
{
    auto f = std::make_unique<FonteFixa>();
    f->fluxo = FonteFixa::FluxoExemplo(meses);
    f->vpl = Eigen::VectorXd::LinSpaced(27, 1, 27);
    return f;
}

// Pictures for a human look, when asked for: MONTIVEL_CAPTURAS=<folder>.
void Capturar(QWidget& w, const char* nome)
{
    const QByteArray pasta = qgetenv("MONTIVEL_CAPTURAS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(pasta));
    w.grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QString::fromUtf8(nome)));
}

} // namespace

TEST(VistaResultados, ModeloDaGradeEMesclas)
{
    Janela j([] { return Fonte(40); });
    ModeloFolha modelo;
    QAbstractItemModelTester testador(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    modelo.DefinirFolha(&j.Folha());
    EXPECT_EQ(modelo.rowCount(), j.Folha().QtdLinhas());
    EXPECT_EQ(modelo.headerData(2, Qt::Horizontal).toString(), "C");
    EXPECT_EQ(modelo.data(modelo.index(4, 1)).toString(), "nov-2023");
    EXPECT_EQ(modelo.data(modelo.index(5, 3)).toString(), "-");
    // A covered cell of a merge shows nothing; its main cell shows for it.
    EXPECT_EQ(modelo.data(modelo.index(1, 1)).toString(), "SOBRE O TERRENO - VALORES EM R$");
    EXPECT_EQ(modelo.data(modelo.index(2, 3)).toString(), "");
    EXPECT_EQ(modelo.data(modelo.index(4, 7), ModeloFolha::PapelGrafico).toInt(), 0);
    modelo.DefinirFolha(nullptr);

    CMergeGridCtrl& g = j.vista->Grade();
    EXPECT_EQ(g.rowSpan(1, 1), 2);
    EXPECT_EQ(g.columnSpan(1, 1), 12);
    EXPECT_EQ(g.rowSpan(4, 7), 16);
    Capturar(*j.vista, "folha_dois_graficos.png");
}

TEST(VistaResultados, ZoomLimitadoEGraficosSoRedesenhadosQuandoPreciso)
{
    Janela j([] { return Fonte(300); });
    CMergeGridCtrl& g = j.vista->Grade();
    j.vista->grab();
    const int iniciais = g.Renderizacoes();
    EXPECT_EQ(iniciais, 2);
    // Scrolling away and back repaints from the pictures.
    g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
    j.vista->grab();
    g.verticalScrollBar()->setValue(0);
    j.vista->grab();
    EXPECT_EQ(g.Renderizacoes(), iniciais);
    // Zoom changes the charts' size: drawn again.
    g.DefinirZoom(9.0);
    EXPECT_EQ(g.Zoom(), CMergeGridCtrl::kZoomMaximo);
    g.DefinirZoom(0.01);
    EXPECT_EQ(g.Zoom(), CMergeGridCtrl::kZoomMinimo);
    g.DefinirZoom(0.5);
    EXPECT_EQ(g.columnWidth(3), 65);
    j.vista->grab();
    EXPECT_EQ(g.Renderizacoes(), iniciais + 2);
}

TEST(VistaResultados, CopiaEmTextoEHtmlComImagensPng)
{
    Janela j([] { return Fonte(3); });
    j.vista->Copiar();
    const QMimeData* dados = j.clipboard.mimeData();
    ASSERT_NE(dados, nullptr);
    const QStringList linhas = dados->text().split(QLatin1Char('\n'));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("\tSOBRE O TERRENO - VALORES EM R$\t\t")))
        << linhas[1].toStdString();
    EXPECT_TRUE(linhas[5].startsWith(QStringLiteral("\tdez-2023\t1\t-\t"))) << linhas[5].toStdString();

    const QString html = dados->html();
    EXPECT_TRUE(html.contains(QStringLiteral("colspan=\"12\"")));
    const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\" alt=\"Grid Chart\" />"));
    auto achados = img.globalMatch(html);
    int imagens = 0;
    while (achados.hasNext()) {
        const QString arquivo = QUrl(achados.next().captured(1)).toLocalFile();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(f.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("MontivelImg_")));
        ++imagens;
    }
    EXPECT_EQ(imagens, 2);
    // Two copies never share a file; Ctrl+C in the grid copies the same way.
    QTest::keyClick(&j.vista->Grade(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QDir(j.pasta.path()).entryList(QDir::Files).size(), 4);
}

TEST(VistaResultados, TextoDaCopiaHtmlEscapado)
{
    auto folha = std::make_unique<FolhaResultado>();
    folha->AdicionarColuna(50);
    folha->AdicionarColuna(50);
    folha->AdicionarLinhas(1);
    folha->EscreverCelula(0, 0, QStringLiteral("<script>&\"x\""), 0, kVerticalMeio, false, false, false, 0xFFFFFF, 0);
    folha->EscreverCelula(0, 1, QStringLiteral("a\tb"), 0, kVerticalMeio, false, false, false, 0xFFFFFF, 0);
    CMergeGridCtrl g;
    g.DefinirFolha(std::move(folha));
    std::unique_ptr<QMimeData> dados(g.CriarDadosCopia({}));
    EXPECT_TRUE(dados->html().contains(QStringLiteral("&lt;script&gt;&amp;&quot;x&quot;")));
    EXPECT_FALSE(dados->html().contains(QStringLiteral("<script>")));
    EXPECT_EQ(dados->text(), QStringLiteral("<script>&\"x\"\ta b\n"));
}

TEST(VistaResultados, PastaDasImagensSoDoUsuario)
{
    QTemporaryDir base;
    const QString pasta = PastaImagensCopia(base.path());
    ASSERT_FALSE(pasta.isEmpty());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(pasta).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(PastaImagensCopia(base.path()), pasta); // the same folder next time
    // A folder others may write into, or a link planted in its place, is refused.
    chmod(QFile::encodeName(pasta).constData(), 0777);
    EXPECT_TRUE(PastaImagensCopia(base.path()).isEmpty());
    QTemporaryDir outra;
    QDir(pasta).removeRecursively();
    ASSERT_TRUE(QFile::link(outra.path(), pasta));
    EXPECT_TRUE(PastaImagensCopia(base.path()).isEmpty());
    EXPECT_TRUE(GravarImagemCopia(QString(), 1, QImage(4, 4, QImage::Format_RGB32)).isEmpty());
}

TEST(VistaResultados, ImpressaoEmPdf)
{
    Janela j([] { return Fonte(120); });
    const QString pdf = j.pasta.filePath(QStringLiteral("folha.pdf"));
    j.impressao.setOutputFile(pdf);
    ASSERT_TRUE(j.vista->runCommand(quadro::ids::FilePrint));
    EXPECT_EQ(j.impressao.prints(), 1);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("SOBRE O TERRENO - VALORES EM R$"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("A\\s+B\\s+C\\s+D"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("nov-2023")));
    EXPECT_TRUE(texto.contains(QStringLiteral("fev-2033"))); // the last month, on a later page
    EXPECT_GE(texto.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(j.vista->runCommand(quadro::ids::FilePrintPreview));
    EXPECT_EQ(j.impressao.previews(), 1);
}

// A source that fails while the sheet is built: a message, what was built stays, the program goes on.
TEST(VistaResultados, ErroAoMontarMostraMensagemEMantemAFolhaParcial)
{
    Janela j([] {
        auto f = std::make_unique<FonteQueFalha>();
        f->fluxo = FonteFixa::FluxoExemplo(3);
        return std::unique_ptr<IFonteResultados>(std::move(f));
    });
    EXPECT_EQ(j.mensagens.messages(), QStringList{QString::fromUtf8(CResultadosView::kMsgFalhaMontagem)});
    EXPECT_EQ(ModeloFolha::TextoExibido(j.Folha(), 4, 1), "nov-2023");
    EXPECT_EQ(j.Folha().Graficos().size(), 2u); // the second chart was placed, its pie never filled

    Janela semFonte([]() -> std::unique_ptr<IFonteResultados> { throw std::runtime_error("arquivo fechado"); });
    EXPECT_EQ(semFonte.mensagens.messages().size(), 1);
    EXPECT_EQ(semFonte.Folha().QtdLinhas(), 0);

    // A kind outside 1..17 is an empty, configured grid, without a message.
    Janela foraDaFaixa([] { return Fonte(3); }, 18);
    EXPECT_TRUE(foraDaFaixa.mensagens.messages().isEmpty());
    EXPECT_EQ(foraDaFaixa.Folha().QtdLinhas(), 0);
}
