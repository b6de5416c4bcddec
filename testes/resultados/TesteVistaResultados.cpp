// The results window's view over fixture sources: the grid model, spans, zoom, chart pictures, copy with PNG
// files, printing to PDF (read back with pdftotext) and a source that fails halfway.
#include "FonteFixa.h"
#include "plataforma/formato/CFormatoNumero.h"
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/Document.h"
#include "resultados/CResultadosView.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ImagensCopia.h"
#include "resultados/grade/ModeloFolha.h"
#include "resultados/grade/PinturaFolha.h"
#include "resultados/grade/RenderizadorGrafico.h"
#include "testes/comum/AlocacaoRecusada.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/comum/FixedClock.h"
#include "testes/comum/MemoryClipboard.h"
#include "testes/comum/MemorySettings.h"
#include "testes/comum/ProcessosFilhos.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A source whose present values cannot be read: the demonstration sheet fails at its second chart.
class FonteQueFalha : public FonteFixa {
public:
    const Eigen::VectorXd& VPL() const override
    {
        if (semMemoria) throw std::bad_alloc();
        throw std::runtime_error("sem valores presentes");
    }
    bool semMemoria = false;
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

std::unique_ptr<IFonteResultados> Fonte(int meses, int tipoEstudo = 1)
{
    auto f = std::make_unique<FonteFixa>();
    f->tipoEstudo = tipoEstudo;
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
    ASSERT_TRUE(p.waitForFinished(kEsperaMaximaMs));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("SOBRE O TERRENO - VALORES EM R$"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("A\\s+B\\s+C\\s+D"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("nov-2023")));
    EXPECT_TRUE(texto.contains(QStringLiteral("fev-2033"))); // the last month, on a later page
    EXPECT_GE(texto.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(j.vista->runCommand(quadro::ids::FilePrintPreview));
    EXPECT_EQ(j.impressao.previews(), 1);
}

// Out of memory while the sheet is built, in the source or in a builder: the message says so (it does not blame
// the file), nothing half-built is kept and the grid stays usable.
TEST(VistaResultados, SemMemoriaDizMemoriaInsuficiente)
{
    const std::function<std::unique_ptr<IFonteResultados>()> fontes[] = {
        []() -> std::unique_ptr<IFonteResultados> { throw std::bad_alloc(); },
        [] {
            auto f = std::make_unique<FonteQueFalha>();
            f->fluxo = FonteFixa::FluxoExemplo(3);
            f->semMemoria = true;
            return std::unique_ptr<IFonteResultados>(std::move(f));
        },
    };
    for (const auto& fonte : fontes) {
        Janela j(fonte);
        ASSERT_EQ(j.mensagens.messages().size(), 1);
        EXPECT_TRUE(j.mensagens.messages()[0].contains(QStringLiteral("memória insuficiente")))
            << j.mensagens.messages()[0].toStdString();
        EXPECT_FALSE(j.mensagens.messages()[0].contains(QStringLiteral("não pôde ser lido")));
        EXPECT_EQ(j.Folha().QtdLinhas(), 0);
        EXPECT_FALSE(j.vista->grab().isNull());
    }
}

// Memory still short when the empty sheet that replaces the failed one is made: the view shows no sheet, says why,
// and nothing escapes into the event loop.
TEST(VistaResultados, SemMemoriaNemParaAFolhaVaziaAindaDizPorque)
{
    std::unique_ptr<Janela> j;
    EXPECT_NO_THROW(j = std::make_unique<Janela>([]() -> std::unique_ptr<IFonteResultados> {
                        RecusarAlocacao(sizeof(FolhaResultado));
                        throw std::bad_alloc();
                    }));
    RecusarAlocacao(0);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->mensagens.messages(), QStringList{QString::fromUtf8(CResultadosView::kMsgSemMemoria)});
    EXPECT_EQ(j->vista->Grade().Folha(), nullptr);
    EXPECT_FALSE(j->vista->grab().isNull());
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

namespace {

// Where a cell's text was drawn: the dark pixels inside `area` of a grab (the grid lines lie outside it).
struct Tinta {
    int esquerda = INT_MAX, direita = -1, topo = INT_MAX, base = -1;
    std::vector<int> linhas; // the rows that have ink, top to bottom
    bool Vazia() const { return direita < 0; }
};

bool Escuro(QRgb p) { return qGray(p) < 140; }

Tinta TintaEm(const QImage& imagem, const QRect& area)
{
    Tinta t;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool temNaLinha = false;
        for (int x = area.left(); x <= area.right(); ++x)
            if (Escuro(imagem.pixel(x, y))) {
                t.esquerda = std::min(t.esquerda, x);
                t.direita = std::max(t.direita, x);
                temNaLinha = true;
            }
        if (temNaLinha) {
            t.topo = std::min(t.topo, y);
            t.base = std::max(t.base, y);
            t.linhas.push_back(y);
        }
    }
    return t;
}

// Bands of consecutive inked rows: one per line of text.
int Faixas(const Tinta& t)
{
    int faixas = 0;
    for (std::size_t i = 0; i < t.linhas.size(); ++i)
        if (i == 0 || t.linhas[i] != t.linhas[i - 1] + 1) ++faixas;
    return faixas;
}

// The text ends in an ellipsis: its last glyph, as wide as "…" in the grid's font, is ink on a band of at most three
// rows (three dots on the baseline), where a digit or a letter stands taller.
bool TerminaEmReticencias(const QImage& imagem, const QRect& area, const QFont& fonte)
{
    const Tinta t = TintaEm(imagem, area);
    if (t.Vazia()) return false;
    const int largura = QFontMetrics(fonte).horizontalAdvance(QChar(0x2026));
    const Tinta fim =
        TintaEm(imagem, QRect(QPoint(t.direita - largura + 2, area.top()), QPoint(t.direita, area.bottom())));
    return !fim.Vazia() && fim.base - fim.topo <= 2;
}

} // namespace

// Texts wider than their cells, as the grid paints them: a one-line text, a number in a wrapped and in a one-line
// cell, a wrapped label and a header of three lines over two rows. What shows is always the text's beginning, from
// the cell's left margin, ended by an ellipsis where it is cut; wrapped texts get rows tall enough for all their lines.
TEST(VistaResultados, TextoMaisLargoQueACelulaMostraOInicioEReticencias)
{
    auto folha = std::make_unique<FolhaResultado>();
    for (int c = 0; c < 4; ++c) folha->AdicionarColuna(60);
    folha->AdicionarLinhas(6);
    const CorRgb branco = Rgb(255, 255, 255), preto = Rgb(0, 0, 0);
    folha->EscreverCelula(0, 0, QStringLiteral("Taxa Interna de Retorno"), AlinharEsquerda, kVerticalMeio, true, false,
                          false, branco, preto);
    // VGV's "Total do Item(R$)": wrapped cells holding money, and the same number on one line.
    folha->EscreverCelula(1, 1, 10080000.0, AlinharDireita, kVerticalMeio, true, false, true, branco, preto);
    folha->FormatoNumero(1, 1, 2, CFormatoNumero::Dinheiro);
    folha->EscreverCelula(1, 2, 10080000.0, AlinharDireita, kVerticalMeio, true, false, false, branco, preto);
    folha->EscreverCelula(2, 0, QStringLiteral("Total do Item (R$) com BDI"), AlinharDireita, kVerticalMeio, true,
                          false, true, branco, preto);
    // Three words that each fit the two columns and no two of which do: three lines in two rows of 20 pixels.
    folha->EscreverCelulaMesclada({0, 3, 1, 4}, QStringLiteral("Recebimentos Financiamentos Investimentos"),
                                  AlinharCentro, kVerticalMeio, true, true, true, Rgb(217, 217, 217), preto);
    CMergeGridCtrl g;
    g.DefinirFolha(std::move(folha));
    // The grid opens the columns wide enough for their numbers: the user narrows them back to 60 pixels.
    for (int c = 0; c < 4; ++c) g.horizontalHeader()->resizeSection(c, 60);
    g.resize(400, 300);
    g.show();
    const QImage imagem = g.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QFont fonte = g.font();
    // The inside of a cell (or merged range): the grid lines on its right and bottom edges left out.
    const auto dentro = [&g](int linha, int coluna, int linhas = 1, int colunas = 1) {
        QRect r = g.visualRect(g.model()->index(linha, coluna));
        r.setWidth(g.columnViewportPosition(coluna + colunas - 1) + g.columnWidth(coluna + colunas - 1) -
                   g.columnViewportPosition(coluna));
        r.setHeight(g.rowViewportPosition(linha + linhas - 1) + g.rowHeight(linha + linhas - 1) -
                    g.rowViewportPosition(linha));
        return r.adjusted(0, 0, -2, -2);
    };

    for (const auto& [linha, coluna] : {std::pair{0, 0}, {1, 1}, {1, 2}}) {
        SCOPED_TRACE(testing::Message() << "célula " << linha << "," << coluna);
        const QRect r = dentro(linha, coluna);
        const Tinta t = TintaEm(imagem, r);
        ASSERT_FALSE(t.Vazia());
        // Starts inside the cell, at its margin: the first glyphs are whole.
        EXPECT_GE(t.esquerda, r.left() + 2);
        EXPECT_LE(t.esquerda, r.left() + 14);
        EXPECT_TRUE(TerminaEmReticencias(imagem, r, fonte));
        EXPECT_EQ(Faixas(t), 1); // one line, even where the cell wraps: a number is never broken
    }
    // A wrapped text keeps all its words, on rows made taller for them.
    EXPECT_GT(g.rowHeight(2), CMergeGridCtrl::kAlturaLinha);
    const Tinta rotulo = TintaEm(imagem, dentro(2, 0));
    EXPECT_GE(Faixas(rotulo), 3);
    EXPECT_FALSE(TerminaEmReticencias(imagem, dentro(2, 0), fonte));
    // The header's three lines all inside its two rows.
    const QRect cabecalho = dentro(3, 0, 2, 2);
    const Tinta linhas = TintaEm(imagem, cabecalho);
    EXPECT_EQ(Faixas(linhas), 3);
    EXPECT_GT(linhas.topo, cabecalho.top());
    EXPECT_LT(linhas.base, cabecalho.bottom());
    Capturar(g, "texto_largo.png");
}

// A column sized through its header keeps its width in the settings for that kind of sheet: the next window of the
// same kind opens with it; a double click on a header's edge fits the column to its widest text.
TEST(VistaResultados, LarguraDadaPeloCabecalhoVoltaAoReabrirAFolha)
{
    Janela j([] { return Fonte(40); });
    QHeaderView* h = j.vista->Grade().horizontalHeader();
    const int coluna = 3;
    const int antes = h->sectionSize(coluna);
    const int meio = h->height() / 2;
    const int borda = h->sectionViewportPosition(coluna) + h->sectionSize(coluna) - 1;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(borda, meio));
    QTest::mouseMove(h->viewport(), QPoint(borda + 70, meio));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(borda + 70, meio));
    ASSERT_EQ(h->sectionSize(coluna), antes + 70);

    // Column B holds the month labels: a double click on its edge fits them.
    const int bordaB = h->sectionViewportPosition(1) + h->sectionSize(1) - 1;
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, QPoint(bordaB, meio));
    const int ajustada = h->sectionSize(1);
    EXPECT_GE(ajustada, QFontMetrics(j.vista->Grade().font()).horizontalAdvance(QStringLiteral("nov-2023")));

    j.vista.reset();
    auto reaberta = std::make_unique<CResultadosView>(j.documento, 0, [] { return Fonte(40); });
    reaberta->DefinirConstrutor(&Janela::Demonstracao);
    reaberta->onInitialUpdate();
    EXPECT_EQ(reaberta->Grade().columnWidth(coluna), antes + 70);
    EXPECT_EQ(reaberta->Grade().columnWidth(1), ajustada);
    // At another zoom the kept widths scale like the sheet's own.
    reaberta->Grade().DefinirZoom(2.0);
    EXPECT_EQ(reaberta->Grade().columnWidth(coluna), 2 * (antes + 70));
    // Another kind of sheet keeps its own widths.
    CResultadosView outra(j.documento, 5, [] { return Fonte(40); });
    outra.DefinirConstrutor(&Janela::Demonstracao);
    outra.onInitialUpdate();
    EXPECT_EQ(outra.Grade().columnWidth(coluna), antes);
}

// At the size a sheet's cell gives them, the charts' labels are read whole: no axis label, title or legend is cut to
// an ellipsis, on a stage chart of a long schedule, a revenue chart of millions and a Monte Carlo histogram.
TEST(GraficosResultado, RotulosInteirosNoTamanhoDaCelula)
{
    Eigen::MatrixXd etapa = Eigen::MatrixXd::Zero(60, 2);
    for (int i = 4; i < 58; ++i) {
        etapa(i, 1) = 1.0 / 54.0;
        etapa(i, 0) = etapa(i - 1, 0) + etapa(i, 1);
    }
    Eigen::MatrixXd receitas = Eigen::MatrixXd::Zero(120, 4);
    for (int i = 0; i < 120; ++i) receitas(i, 0) = 1e6 * (1.5 + std::sin(i / 5.0));
    const Eigen::MatrixXd fluxo = Eigen::MatrixXd::Constant(120, 27, 4.7e7);
    Eigen::VectorXd amostra(1000);
    for (int i = 0; i < amostra.size(); ++i) amostra(i) = 4.7e7 + 3e6 * std::sin(i * 0.7);

    DescricaoGrafico graficos[4];
    CResultadosView::MontarGraficoEtapa(graficos[0], 1, etapa);
    CResultadosView::MontarGraficosReceitasDespesas(graficos[1], receitas, 1, fluxo, Eigen::VectorXd::Ones(27));
    CResultadosView::MontarGraficoHistograma(graficos[2], amostra, QStringLiteral("Investimento Inicial"));
    CResultadosView::MontarGraficosReceitasDespesas(graficos[3], receitas, 4, fluxo,
                                                    Eigen::VectorXd::LinSpaced(27, 1e5, 3e6));
    // A stage chart's cell is four columns of 85 pixels by ten rows of 20, less the 4-pixel inset; the charts
    // sheet's cells are 800 pixels wide; the expense pie's, 660 tall.
    const struct {
        int grafico;
        QSize tamanho;
    } casos[] = {{0, {332, 192}}, {0, {600, 300}}, {1, {332, 192}}, {1, {792, 332}},
                 {2, {392, 192}}, {2, {600, 300}}, {3, {792, 652}}};
    for (const auto& caso : casos) {
        const DescricaoGrafico& g = graficos[caso.grafico];
        SCOPED_TRACE(testing::Message() << g.titulo.toStdString() << " " << caso.tamanho.width() << "x"
                                        << caso.tamanho.height());
        kit::ChartWidget c;
        MontarGraficoKit(c, g, caso.tamanho);
        EXPECT_EQ(c.truncatedTexts(), QStringList());
    }
}

// The histogram's horizontal axis starts at its first class and names each class by its centre, in the sample's
// unit and the user's number format.
TEST(HistogramaResultados, EixoComecaNaPrimeiraClasseComOsCentros)
{
    DescricaoGrafico g;
    CResultadosView::MontarGraficoHistograma(g, Eigen::VectorXd::LinSpaced(11, 0, 10), QStringLiteral("Variável 1"));
    EXPECT_EQ(g.origemX, 1);
    EXPECT_EQ(g.rotulosX, (QStringList{"0,5", "1,5", "2,5", "3,5", "4,5", "5,5", "6,5", "7,5", "8,5", "9,5"}));
    kit::ChartWidget c;
    MontarGraficoKit(c, g, QSize(600, 300));
    ASSERT_EQ(c.categories().size(), 10);
    EXPECT_EQ(c.categories().front(), "0,5"); // no empty class before the first
}

// Memory runs out while a chart is drawn inside the grid's paint, at the first allocation of its drawing: nothing
// leaves the paint, the chart's cell says in its middle that the chart could not be drawn and why (no chart in it), a
// repaint does not try again, and the sheet goes on: at another size the chart is drawn. (Every later allocation of the
// drawing is tried by the test below.)
TEST(VistaResultados, GraficoSemMemoriaDizNaCelulaEAFolhaSegue)
{
    Janela j([] { return Fonte(3); });
    CMergeGridCtrl& g = j.vista->Grade();
    const IntervaloFolha& faixa = j.Folha().Graficos().front().faixa;
    const QModelIndex celula = g.model()->index(faixa.linhaTopo, faixa.colunaEsquerda);
    QStyleOptionViewItem opcao;
    opcao.rect = QRect(QPoint(0, 0), g.visualRect(celula).size() - QSize(1, 1)); // a size not drawn yet
    opcao.font = g.font();
    const QRect area = AreaGrafico(opcao.rect);
    // The cell painted by the grid's own delegate, out of memory at the `recusada`-th allocation from the paint on.
    const auto pintar = [&](std::size_t recusada) {
        QImage imagem(opcao.rect.size(), QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        RecusarAlocacaoNumero(recusada);
        try {
            g.itemDelegate()->paint(&pintor, opcao, celula);
        } catch (...) {
            ADD_FAILURE() << "an exception left the paint";
        }
        return imagem;
    };

    const QImage imagem = pintar(1);
    const bool recusou = !RecusaPendente();
    RecusarAlocacaoNumero(0);
    ASSERT_TRUE(recusou) << "memory never ran out";
    EXPECT_EQ(g.FalhaGrafico(0), QStringLiteral("Não foi possível desenhar o gráfico: memória insuficiente."));
    // The text in the middle of the cell, nothing of a chart above or below it.
    const Tinta texto = TintaEm(imagem, area.adjusted(1, 1, -1, -1));
    ASSERT_FALSE(texto.Vazia());
    EXPECT_GT(texto.topo, area.top() + area.height() / 3);
    EXPECT_LT(texto.base, area.bottom() - area.height() / 3);
    // A repaint at the same size shows the same, without trying again.
    const int renderizacoes = g.Renderizacoes();
    EXPECT_EQ(pintar(0), imagem);
    EXPECT_EQ(g.Renderizacoes(), renderizacoes);

    // With memory back the chart is drawn at its next size, and the rest of the sheet is painted as ever.
    opcao.rect.setWidth(opcao.rect.width() - 1);
    const Tinta grafico = TintaEm(pintar(0), AreaGrafico(opcao.rect).adjusted(1, 1, -1, -1));
    EXPECT_TRUE(g.FalhaGrafico(0).isEmpty());
    EXPECT_LT(grafico.topo, area.top() + area.height() / 4);
    EXPECT_GT(grafico.base, area.bottom() - area.height() / 4);
    EXPECT_FALSE(j.vista->grab().isNull());
}

// The sheet at 1366 x 768 with its charts drawn or, with `semMemoria`, each drawn before the first paint at the size
// the paint asks for and out of memory, so that the paint shows the failure.
void CapturarGraficos(Janela& j, bool semMemoria, const char* nome)
{
    j.vista->resize(1366, 768);
    CMergeGridCtrl& g = j.vista->Grade();
    for (int i = 0; semMemoria && i < int(j.Folha().Graficos().size()); ++i) {
        const IntervaloFolha& faixa = j.Folha().Graficos()[std::size_t(i)].faixa;
        const QRect celula = g.visualRect(g.model()->index(faixa.linhaTopo, faixa.colunaEsquerda));
        RecusarAlocacaoNumero(1);
        g.ImagemGrafico(i, AreaGrafico(celula).size());
        RecusarAlocacaoNumero(0);
    }
    Capturar(*j.vista, nome);
}

// A sheet's two charts drawn, then both out of memory, at 1366 x 768, for a human look (ctest leaves Captura... out):
// MONTIVEL_CAPTURAS=<folder>.
TEST(VistaResultados, CapturaGraficosSemMemoria)
{
    if (qEnvironmentVariableIsEmpty("MONTIVEL_CAPTURAS")) GTEST_SKIP() << "MONTIVEL_CAPTURAS não definida";
    for (const bool semMemoria : {false, true}) {
        Janela j([] { return Fonte(3); });
        CapturarGraficos(j, semMemoria, semMemoria ? "graficos_sem_memoria.png" : "graficos_desenhados.png");
    }
}

// The charts sheet of an involutive and of a feasibility study at 1366 x 768, drawn, then with every chart out of
// memory, for a human look (ctest leaves Captura... out): MONTIVEL_CAPTURAS=<folder>.
TEST(VistaResultados, CapturaFolhaGraficosSemMemoria)
{
    if (qEnvironmentVariableIsEmpty("MONTIVEL_CAPTURAS")) GTEST_SKIP() << "MONTIVEL_CAPTURAS não definida";
    for (const int tipoEstudo : {1, 2})
        for (const bool semMemoria : {false, true}) {
            Janela j([tipoEstudo] { return Fonte(36, tipoEstudo); }, 16);
            CapturarGraficos(j, semMemoria,
                             QStringLiteral("folha_graficos_%1%2.png")
                                 .arg(tipoEstudo == 1 ? QStringLiteral("involutivo") : QStringLiteral("viabilidade"),
                                      semMemoria ? QStringLiteral("_sem_memoria") : QString())
                                 .toUtf8()
                                 .constData());
        }
}

// The Monte Carlo sheet with its histograms, for a human look (ctest leaves Captura... out):
// MONTIVEL_CAPTURAS=<folder>.
TEST(VistaResultados, CapturaHistogramasMonteCarlo)
{
    if (qEnvironmentVariableIsEmpty("MONTIVEL_CAPTURAS")) GTEST_SKIP() << "MONTIVEL_CAPTURAS não definida";
    Janela j(
        [] {
            auto f = std::make_unique<FonteFixa>();
            f->fluxo = FonteFixa::FluxoExemplo(24);
            MCVariavel v;
            v.Distribuicao = DistribuicaoMC::Normal;
            v.Origem = OrigemMC::PrazoVendas;
            v.Etapa = 1;
            v.Media = 4.7e7;
            v.DesvioPadrao = 3e6;
            v.Nome = TextoLargo(L"Preço de venda");
            f->monteCarlo.variaveis = {v};
            f->monteCarlo.amostras.resize(1000, 2);
            for (int s = 0; s < 1000; ++s) {
                f->monteCarlo.amostras(s, 0) = 4.7e7 + 3e6 * std::sin(s * 0.7) * std::cos(s * 0.013);
                f->monteCarlo.amostras(s, 1) = 1.2e7 + 2e6 * std::sin(s * 1.3);
            }
            f->monteCarlo.resultado = true;
            f->monteCarlo.estatisticas = {1.2e7, 1.0e7, 1.4e7, 1.4e6};
            return std::unique_ptr<IFonteResultados>(std::move(f));
        },
        17);
    j.vista->resize(1366, 768);
    const FolhaResultado& f = j.Folha();
    ASSERT_FALSE(f.Graficos().empty());
    const IntervaloFolha& g = f.Graficos().front().faixa;
    j.vista->Grade().scrollTo(j.vista->Grade().model()->index(g.linhaTopo, g.colunaDireita));
    Capturar(*j.vista, "folha17_histogramas.png");
}

namespace {

// How a child process that ran out of memory while a chart was painted ended (an exit status).
enum Desfecho : int {
    kDesenhado = 10,      // the chart is in its cell
    kDisseQueFaltou = 11, // the cell says the chart could not be drawn for want of memory
    kExcecao = 20,        // an exception left the paint
    kCelulaErrada = 21,   // neither the chart nor the message
    kNaoVoltou = 22,      // with memory back the chart was not drawn
    kTravou = 100,        // plus the steps it finished: it stopped making progress and was ended
};

// Runs acao(n, passo) for each n in a child process of its own, at most three at a time, and answers how each ended:
// its exit status, minus the signal that ended it, or kTravou plus the steps it reported through passo() before it
// stopped making progress. A child is never ended for being slow (a sanitized build on a busy machine takes minutes).
// Qt's painting threads are stopped, and gone, before each fork, so that no child waits on a thread it does not
// have or on a lock one of them held.
std::map<int, std::vector<std::size_t>>
EmFilhos(const std::vector<std::size_t>& ns, const std::function<int(std::size_t, const std::function<void()>&)>& acao)
{
    const auto fins = processos_filhos::ExecutarVigiados(
        ns.size(), 3, [&](std::size_t i, const std::function<void()>& passo) { return acao(ns[i], passo); },
        [] {
            for (QThreadPool* p : qApp->findChildren<QThreadPool*>()) p->waitForDone();
            QThreadPool::globalInstance()->waitForDone();
        });
    std::map<int, std::vector<std::size_t>> desfechos;
    for (std::size_t i = 0; i < ns.size(); ++i)
        desfechos[fins[i].travado ? kTravou + fins[i].passos : fins[i].estado].push_back(ns[i]);
    return desfechos;
}

} // namespace

// Memory runs out at one allocation after another while the charts sheet paints a chart (each of its charts, for an
// involutive and a feasibility study), each time in a child process of its own. No run ends the program: the chart's
// cell shows the chart or says that memory was short; with memory back the chart is drawn at its next size, the whole
// sheet paints and the window closes. (Qt Charts does not survive an exception passing through it: a chart it left
// half made crashed when destroyed, and its text measurer, shared by every chart, crashed the next chart drawn.)
TEST(VistaResultados, GraficoSemMemoriaEmQualquerAlocacaoNaoEncerraOPrograma)
{
    // The children are forked from a process of this test alone: a thread an earlier test left (a pdftotext run's,
    // say) may hold a lock at the fork, and a child would wait on it for ever.
    if (qEnvironmentVariableIsEmpty("MONTIVEL_VARREDURA_SOZINHA")) {
        QProcess sozinha;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("MONTIVEL_VARREDURA_SOZINHA"), QStringLiteral("1"));
        sozinha.setProcessEnvironment(ambiente);
        sozinha.setProcessChannelMode(QProcess::MergedChannels);
        sozinha.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=VistaResultados.GraficoSemMemoriaEmQualquerAlocacaoNaoEncerraOPrograma")});
        ASSERT_TRUE(sozinha.waitForFinished(-1));
        EXPECT_TRUE(sozinha.exitStatus() == QProcess::NormalExit && sozinha.exitCode() == 0)
            << sozinha.readAll().toStdString();
        return;
    }
    const QString semMemoria = QStringLiteral("Não foi possível desenhar o gráfico: memória insuficiente.");
    for (const int tipoEstudo : {1, 2}) {
        Janela j([tipoEstudo] { return Fonte(36, tipoEstudo); }, 16);
        j.vista->resize(1366, 768);
        j.vista->grab();
        CMergeGridCtrl& g = j.vista->Grade();
        ASSERT_EQ(j.Folha().Graficos().size(), 4u);
        for (int grafico = 0; grafico < 4; ++grafico) {
            SCOPED_TRACE(QStringLiteral("estudo %1, gráfico %2").arg(tipoEstudo).arg(grafico).toStdString());
            const IntervaloFolha& faixa = j.Folha().Graficos()[std::size_t(grafico)].faixa;
            const QModelIndex celula = g.model()->index(faixa.linhaTopo, faixa.colunaEsquerda);
            g.scrollTo(celula, QAbstractItemView::PositionAtTop);
            QStyleOptionViewItem opcao;
            opcao.font = g.font();
            // The cell painted by the grid's own delegate at a size not drawn yet, out of memory at the
            // `recusada`-th allocation from the paint on.
            const auto pintar = [&](int encolher, std::size_t recusada) {
                opcao.rect = QRect(QPoint(0, 0), g.visualRect(celula).size() - QSize(encolher, encolher));
                QImage imagem(opcao.rect.size(), QImage::Format_RGB32);
                imagem.fill(Qt::white);
                QPainter pintor(&imagem);
                RecusarAlocacaoNumero(recusada);
                g.itemDelegate()->paint(&pintor, opcao, celula);
                RecusarAlocacaoNumero(0);
                return imagem;
            };
            const auto desenhado = [&](const QImage& imagem) {
                const QRect area = AreaGrafico(opcao.rect);
                const Tinta tinta = TintaEm(imagem, area.adjusted(1, 1, -1, -1));
                return g.FalhaGrafico(grafico).isEmpty() && !tinta.Vazia() &&
                       tinta.topo < area.top() + area.height() / 4 && tinta.base > area.bottom() - area.height() / 4;
            };
            const std::size_t antes = AlocacoesFeitas();
            ASSERT_TRUE(desenhado(pintar(1, 0)));
            const std::size_t alocacoes = AlocacoesFeitas() - antes;
            // Every allocation of the first few, then about 80 across the drawing, each chart at other ones.
            std::vector<std::size_t> ns;
            for (std::size_t n = 1; n <= 8; ++n) ns.push_back(n);
            const std::size_t passo = std::max<std::size_t>(1, alocacoes / 80);
            for (std::size_t n = 9 + std::size_t(grafico) * passo / 4; n <= alocacoes + 20; n += passo) ns.push_back(n);

            // Each step the child finishes is reported: the painting out of memory, the cell looked at, the chart
            // painted again, the whole sheet, the window closed.
            const auto desfechos = EmFilhos(ns, [&](std::size_t n, const std::function<void()>& passo) {
                QImage imagem;
                try {
                    imagem = pintar(2, n);
                } catch (...) {
                    return int(kExcecao);
                }
                passo();
                const QRect area = AreaGrafico(opcao.rect);
                int desfecho = kDesenhado;
                if (g.FalhaGrafico(grafico) == semMemoria) {
                    const Tinta texto = TintaEm(imagem, area.adjusted(1, 1, -1, -1));
                    if (texto.Vazia() || texto.topo < area.top() + area.height() / 3) return int(kCelulaErrada);
                    desfecho = kDisseQueFaltou;
                } else if (!desenhado(imagem)) {
                    return int(kCelulaErrada);
                }
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                passo();
                if (!desenhado(pintar(3, 0))) return int(kNaoVoltou);
                passo();
                if (j.vista->grab().isNull()) return int(kNaoVoltou);
                passo();
                j.vista.reset();
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return desfecho;
            });
            std::size_t vistos = 0;
            for (const auto& [desfecho, quais] : desfechos) {
                vistos += quais.size();
                if (desfecho == kDesenhado || desfecho == kDisseQueFaltou) continue;
                QStringList primeiros;
                for (std::size_t k = 0; k < quais.size() && k < 10; ++k) primeiros << QString::number(quais[k]);
                ADD_FAILURE() << "ended with " << desfecho
                              << " (a negative number is the signal that ended it; 100 + k, a child that stopped making"
                                 " progress after k steps) "
                              << quais.size() << " times, memory refused at allocations "
                              << primeiros.join(QLatin1Char(' ')).toStdString() << " of " << alocacoes;
            }
            EXPECT_EQ(vistos, ns.size());
            // Memory short before anything of the chart was begun: the cell says so.
            EXPECT_TRUE(desfechos.count(kDisseQueFaltou)) << "memory never ran out where the chart could say so";
        }
    }
}
