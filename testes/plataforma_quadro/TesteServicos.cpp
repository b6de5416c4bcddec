// Services of the framework: string table, settings and recent files, shell, event pump.
#include "plataforma/quadro/EventPump.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/QtSettings.h"
#include "plataforma/quadro/RecentFileList.h"
#include "plataforma/quadro/StringTable.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

using namespace quadro;

TEST(TabelaTextos, DescricaoLegendaETeclaDeAcesso)
{
    struct Caso {
        const char* texto;
        const char* descricao;
        const char* legenda;
        const char* semAcesso;
        char16_t tecla;
    };
    const Caso casos[] = {
        {"Criar um novo modelo\nNovo", "Criar um novo modelo", "Novo", "Novo", 0},
        {"\nTaxas, Impostos e Despesas", "", "Taxas, Impostos e Despesas", "Taxas, Impostos e Despesas", 0},
        {"&Página Inicial", "", "&Página Inicial", "Página Inicial", u'P'},
        {"Salvar && Envia&r", "", "Salvar && Envia&r", "Salvar & Enviar", u'r'},
        {"Finalizar o programa; exibe a opção de salvar o modelo\nSair",
         "Finalizar o programa; exibe a opção de salvar o modelo", "Sair", "Sair", 0},
        {"Op&ções", "", "Op&ções", "Opções", u'ç'},
    };
    StringTable t;
    int id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        t.set(id, QString::fromUtf8(c.texto));
        EXPECT_EQ(t.description(id), QString::fromUtf8(c.descricao));
        EXPECT_EQ(t.caption(id), QString::fromUtf8(c.legenda));
        EXPECT_EQ(StringTable::withoutAccessKey(t.caption(id)), QString::fromUtf8(c.semAcesso));
        EXPECT_EQ(StringTable::accessKey(t.caption(id)), QChar(c.tecla));
        ++id;
    }
    EXPECT_FALSE(t.contains(999));
    EXPECT_TRUE(t.caption(999).isEmpty());
}

TEST(ArquivosRecentes, IdaEVoltaPorArquivoDeConfiguracao)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("montivel.ini"));
    RecentFileList lista;
    for (int i = 0; i < 18; ++i) lista.add(dir.filePath(QStringLiteral("modelo%1.mvlx").arg(i)));
    lista.add(dir.filePath(QStringLiteral("modelo5.mvlx"))); // again: moves to the top, no duplicate
    ASSERT_EQ(lista.count(), 16);
    EXPECT_TRUE(lista.path(0).endsWith(QStringLiteral("modelo5.mvlx")));
    EXPECT_TRUE(lista.path(1).endsWith(QStringLiteral("modelo17.mvlx")));
    {
        QtSettings s(ini);
        lista.write(s);
    }
    {
        // The stored layout: section "Recent File List", keys File1..File16, newest first.
        QSettings bruto(ini, QSettings::IniFormat);
        EXPECT_EQ(bruto.value(QStringLiteral("Recent File List/File1")).toString(), lista.path(0));
        EXPECT_EQ(bruto.value(QStringLiteral("Recent File List/File16")).toString(), lista.path(15));
        EXPECT_FALSE(bruto.contains(QStringLiteral("Recent File List/File17")));
    }
    QtSettings s(ini);
    RecentFileList lida;
    lida.read(s);
    EXPECT_EQ(lida.paths(), lista.paths());

    // A shorter list written over a longer one leaves no stale entries behind.
    RecentFileList curta;
    curta.add(dir.filePath(QStringLiteral("so.mvlx")));
    curta.write(s);
    RecentFileList relida;
    relida.read(QtSettings(ini));
    EXPECT_EQ(relida.count(), 1);
}

// A stored entry whose bytes are not UTF-8 is listed as Qt reads it, with U+FFFD, but marked: it names no file the
// program can reach, and is not written back as that text, which would name another file (one really holding
// U+FFFD). An entry stored as that text is an ordinary one, and wins over the unreadable bytes that read the same.
TEST(ArquivosRecentes, EntradaForaDoUtf8FicaMarcadaENaoVoltaComoTexto)
{
    QTemporaryDir dir;
    const QByteArray fora = QFile::encodeName(dir.path()) + "/x\xFF.mvlx";
    const QByteArray comFffd = QFile::encodeName(dir.path()) + "/x\xEF\xBF\xBD.mvlx";
    const QByteArray outro = QFile::encodeName(dir.path()) + "/y.mvlx";
    const struct {
        const char* nome;
        QList<QByteArray> guardados;
        QList<bool> ilegiveis;      // per entry read
        QList<QByteArray> gravados; // what write() stores back, in order
    } casos[] = {
        {"só fora do UTF-8", {fora, outro}, {true, false}, {outro}},
        {"fora do UTF-8 e depois o texto igual", {fora, comFffd}, {false}, {comFffd}},
        {"o texto igual e depois fora do UTF-8", {comFffd, fora}, {false}, {comFffd}},
        {"só o texto com U+FFFD", {comFffd}, {false}, {comFffd}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString ini = dir.filePath(QStringLiteral("%1.ini").arg(QString::fromUtf8(c.nome)));
        QByteArray conteudo = "[Recent%20File%20List]\n";
        for (int i = 0; i < c.guardados.size(); ++i)
            conteudo += "File" + QByteArray::number(i + 1) + '=' + c.guardados[i] + '\n';
        {
            QFile arquivo(ini);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(conteudo);
        }
        RecentFileList lista;
        {
            QtSettings s(ini);
            lista.read(s);
            ASSERT_EQ(lista.count(), c.ilegiveis.size());
            for (int i = 0; i < lista.count(); ++i) EXPECT_EQ(lista.isUnreadable(i), c.ilegiveis[i]) << i;
            lista.write(s);
        }
        QSettings bruto(ini, QSettings::IniFormat);
        QList<QByteArray> gravados;
        for (int i = 1; bruto.contains(QStringLiteral("Recent File List/File%1").arg(i)); ++i)
            gravados << bruto.value(QStringLiteral("Recent File List/File%1").arg(i)).toString().toUtf8();
        EXPECT_EQ(gravados, c.gravados);
    }
}

TEST(ArquivosRecentes, NomeExibidoCurto)
{
    RecentFileList lista;
    lista.add(QStringLiteral("/home/usuario/estudos/2024/condominio-jardim/modelo final & revisado.mvlx"));
    const QString exibido = lista.displayName(0);
    EXPECT_TRUE(exibido.startsWith(QStringLiteral("&1 ")));
    // The access key prefix, then at most 30 characters, with the '&' of the name doubled.
    EXPECT_LE(StringTable::withoutAccessKey(exibido).size(), 3 + 30);
    EXPECT_TRUE(exibido.contains(QStringLiteral("&&")));
    EXPECT_TRUE(RecentFileList::shortened(QStringLiteral("/a/b.mvlx"), 30) == QStringLiteral("/a/b.mvlx"));
}

TEST(Arquivos, ExtensaoPadrao)
{
    EXPECT_EQ(withDefaultSuffix(QStringLiteral("/t/modelo"), QStringLiteral("mvlx")), QStringLiteral("/t/modelo.mvlx"));
    EXPECT_EQ(withDefaultSuffix(QStringLiteral("/t/modelo.pdf"), QStringLiteral("mvlx")),
              QStringLiteral("/t/modelo.pdf"));
    EXPECT_EQ(withDefaultSuffix(QStringLiteral("/t.d/modelo"), QStringLiteral(".xlsx")),
              QStringLiteral("/t.d/modelo.xlsx"));
    EXPECT_EQ(withDefaultSuffix(QString(), QStringLiteral("pdf")), QString());
}

TEST(Shell, SoAbreArquivosExistentesEEnderecosWebOuEmail)
{
    QTemporaryDir dir;
    const QString relatorio = dir.filePath(QStringLiteral("relatório; rm -rf ~.pdf"));
    {
        QFile f(relatorio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    RecordingShellService shell;
    EXPECT_TRUE(shell.openFile(relatorio));
    EXPECT_FALSE(shell.openFile(dir.filePath(QStringLiteral("nao-existe.pdf"))));
    ASSERT_EQ(shell.opened().size(), 1);
    // The path travels as a file URL, whole, never as a command line.
    EXPECT_EQ(shell.opened()[0].scheme(), QStringLiteral("file"));
    EXPECT_EQ(shell.opened()[0].toLocalFile(), relatorio);

    EXPECT_TRUE(isOpenableUrl(QUrl(QStringLiteral("https://example.com/ajuda"))));
    EXPECT_TRUE(isOpenableUrl(QUrl(QStringLiteral("mailto:suporte@example.com"))));
    EXPECT_FALSE(isOpenableUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(isOpenableUrl(QUrl(QStringLiteral("javascript:alert(1)"))));
}

namespace {

// Swallows (and counts) the application's quit events that reach it, so the test run is not ended by them.
class EngoleQuit : public QObject {
public:
    int engolidos = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Quit) return false;
        ++engolidos;
        return true;
    }
};

// A long loop driven through the pump: at most a million runs, stopping when the pump says so.
std::pair<EventPump::Status, int> lacoLongo(EventPump& bomba)
{
    int execucoes = 0;
    EventPump::Status fim = EventPump::Status::Continue;
    for (; execucoes < 1'000'000; ++execucoes) {
        fim = bomba.pump();
        if (fim != EventPump::Status::Continue) break;
    }
    return {fim, execucoes};
}

} // namespace

TEST(BombaEventos, ParaNoCancelar)
{
    QDialog dlg;
    auto* calcular = new QPushButton(QStringLiteral("Calcular"), &dlg);
    auto* edit = new QLineEdit(&dlg);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &dlg);
    dlg.show();

    EventPump bomba;
    QObject::connect(cancelar, &QPushButton::clicked, &bomba, &EventPump::cancel);
    int execucoes = 0;
    EventPump::Status fim = EventPump::Status::Continue;
    {
        EventPump::Run run(bomba, {calcular, edit});
        ASSERT_TRUE(run);
        EXPECT_FALSE(calcular->isEnabled());
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_TRUE(cancelar->isEnabled());
        // No re-entry: a second run cannot start inside the first.
        EXPECT_FALSE(bomba.begin({}));
        // The user clicks Cancelar while the loop runs (the click is an event the pump delivers).
        QTimer::singleShot(0, cancelar, &QPushButton::click);
        std::tie(fim, execucoes) = lacoLongo(bomba);
    }
    EXPECT_EQ(fim, EventPump::Status::Cancelled);
    EXPECT_LT(execucoes, 1'000'000);
    EXPECT_TRUE(calcular->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(bomba.running());
}

TEST(BombaEventos, ParaQuandoOProgramaPedeParaSair)
{
    EngoleQuit engole;
    qApp->installEventFilter(&engole);
    EventPump bomba;
    EventPump::Status fim = EventPump::Status::Continue;
    int execucoes = 0;
    {
        EventPump::Run run(bomba);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
        std::tie(fim, execucoes) = lacoLongo(bomba);
    }
    EXPECT_EQ(fim, EventPump::Status::Quit);
    EXPECT_LT(execucoes, 1'000'000);
    // Held during the run (the pump saw it first), then posted again when the run ended: the quit is not lost.
    EXPECT_EQ(engole.engolidos, 0);
    QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
    EXPECT_EQ(engole.engolidos, 1);
    qApp->removeEventFilter(&engole);

    // A new run starts clean.
    EventPump::Run outra(bomba);
    EXPECT_EQ(bomba.pump(), EventPump::Status::Continue);
}

TEST(BombaEventos, ChamadaAninhadaNaoReprocessaEventos)
{
    EventPump bomba;
    EventPump::Run run(bomba);
    int aninhadas = 0;
    QTimer::singleShot(0, qApp, [&] {
        ++aninhadas;
        EXPECT_EQ(bomba.pump(), EventPump::Status::Continue);
    });
    bomba.pump();
    EXPECT_EQ(aninhadas, 1);
}

TEST(Impressao, DubleDeTestePintaPaginasEmPdf)
{
    QTemporaryDir dir;
    RecordingPrintService impressao;
    impressao.setOutputFile(dir.filePath(QStringLiteral("saida.pdf")));
    int paginas = 0;
    const auto pintar = [&paginas](QPrinter& printer) {
        QPainter painter(&printer);
        painter.drawText(100, 100, QStringLiteral("Fluxo de Caixa"));
        printer.newPage();
        painter.drawText(100, 100, QStringLiteral("Resultados"));
        paginas = 2;
    };
    EXPECT_TRUE(impressao.print(nullptr, pintar));
    EXPECT_EQ(paginas, 2);
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("saida.pdf"))).size(), 0);
    impressao.setAccept(false);
    EXPECT_FALSE(impressao.print(nullptr, pintar));
    EXPECT_FALSE(impressao.setup(nullptr));
    EXPECT_EQ(impressao.prints(), 2);
    EXPECT_EQ(impressao.setups(), 1);
}
