// Start-up: the two libraries loaded from the program's folder, the main window, the command-line file or the start
// dialog, a file handed over by a second start, the splash and the start dialog's buttons.
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/ligacoes/CBibliotecaEditorDinamica.h"
#include "aplicacao/programa/CChildFrame.h"
#include "aplicacao/programa/CDlgTransparent.h"
#include "aplicacao/programa/CInstanciaUnica.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "aplicacao/programa/CSplashWnd.h"
#include "plataforma/quadro/CBibliotecaDinamica.h"
#include "plataforma/quadro/CommandId.h"
#include "plataforma/quadro/CommandRouter.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/FileNames.h"
#include "plataforma/quadro/QtFileDialogService.h"
#include "plataforma/quadro/QtSettings.h"
#include "tabelas/CMontivelView.h"
#include "testes/comum/EsperaMaxima.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

const QString kBin = QStringLiteral(MONTIVEL_BIN);

// A program folder holding the given libraries: name in the folder -> file linked there.
QString PastaPrograma(const QTemporaryDir& tmp, std::initializer_list<std::pair<const char*, QString>> bibliotecas)
{
    const QString pasta = tmp.filePath(QStringLiteral("bin"));
    QDir().mkpath(pasta);
    for (const auto& [nome, origem] : bibliotecas) QFile::link(origem, QDir(pasta).filePath(QString::fromUtf8(nome)));
    return pasta;
}

using Entrega = CInstanciaUnica::Entrega;

// A later start is a process of its own; here it runs on a thread of its own while this one runs the first
// program's events, until the later start has its answer.
Entrega EntregarDeOutraExecucao(const QString& nome, const QByteArray& caminho, QString* aviso = nullptr,
                                int esperaConexaoMs = 2000)
{
    std::atomic<bool> pronto{false};
    Entrega entrega = Entrega::SemPrograma;
    QString texto;
    std::thread outra([&] {
        {
            QTextStream saida(&texto);
            entrega = CInstanciaUnica(nome).EntregarArquivo(caminho, saida, esperaConexaoMs);
        }
        pronto = true;
    });
    while (!pronto) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    outra.join();
    if (aviso) *aviso += texto;
    return entrega;
}

// Waits for what another part of the program does in reply to an event.
template <class Condicao>
bool EsperarQue(Condicao condicao)
{
    return QTest::qWaitFor(condicao, kEsperaMaximaMs);
}

QString MotorReal() { return QDir(kBin).filePath(QStringLiteral("libplanilha.so")); }
QString EditorReal() { return QDir(kBin).filePath(QStringLiteral("libcorvimed.so")); }

// Files under names Qt cannot spell, made and removed by their bytes: QTemporaryDir does not see them to remove them.
struct ArquivosPorBytes {
    ~ArquivosPorBytes()
    {
        for (const QByteArray& nome : nomes) ::unlink(nome.constData());
    }
    bool Criar(const QByteArray& nome)
    {
        ::mkdir(nome.left(nome.lastIndexOf('/')).constData(), 0700);
        const int criado = ::open(nome.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        if (criado < 0) return false;
        ::close(criado);
        nomes.append(nome);
        return true;
    }
    QList<QByteArray> nomes;
};

struct Inicio {
    // `ajustes`: a settings store in place of the recorder's.
    explicit Inicio(OpcoesInicio opcoes, quadro::ISettings* ajustes = nullptr)
        : app(Servicos(s, ajustes), withoutSplash(std::move(opcoes)))
    {
        app.DefinirDialogoInicial([this](CMontivelApp&) {
            ++dialogos;
            mensagensAntesDoDialogo = s.mensagens.messages();
        });
    }
    ~Inicio() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static quadro::Services Servicos(ServicosGravados& s, quadro::ISettings* ajustes)
    {
        quadro::Services servicos = s.servicos();
        if (ajustes) servicos.settings = ajustes;
        return servicos;
    }
    static OpcoesInicio withoutSplash(OpcoesInicio o)
    {
        o.splash = false;
        return o;
    }

    ServicosGravados s;
    CMontivelApp app;
    int dialogos = 0;
    QStringList mensagensAntesDoDialogo;
};

TEST(Inicio, SemABibliotecaDoMotorSoSuaMensagemEOProgramaTermina)
{
    QTemporaryDir tmp;
    Inicio i({PastaPrograma(tmp, {{"libcorvimed.so", EditorReal()}}), {}, true, {}});
    EXPECT_FALSE(i.app.InitInstance());
    EXPECT_EQ(i.s.mensagens.messages(), QStringList{Utf8(kMsgFalhaMotor)});
    EXPECT_EQ(i.app.Editor(), nullptr); // the editor library is not even tried
    EXPECT_EQ(i.app.JanelaPrincipal(), nullptr);
    EXPECT_EQ(i.dialogos, 0);
}

TEST(Inicio, StartSemObjetoContaComoMotorAusente)
{
    QTemporaryDir tmp;
    const QString pasta =
        PastaPrograma(tmp, {{"libplanilha.so", QStringLiteral(MONTIVEL_MOTOR_NULO)}, {"libcorvimed.so", EditorReal()}});
    Inicio i({pasta, {}, true, {}});
    EXPECT_FALSE(i.app.InitInstance());
    EXPECT_EQ(i.s.mensagens.messages(), QStringList{Utf8(kMsgFalhaMotor)});
    EXPECT_EQ(i.app.ObterMotorPlanilha(), nullptr);
}

TEST(Inicio, SemABibliotecaDoEditorSuaMensagemEOProgramaTermina)
{
    QTemporaryDir tmp;
    Inicio i({PastaPrograma(tmp, {{"libplanilha.so", MotorReal()}}), {}, true, {}});
    EXPECT_FALSE(i.app.InitInstance());
    EXPECT_EQ(i.s.mensagens.messages(), QStringList{Utf8(kMsgFalhaEditor)});
    EXPECT_EQ(i.app.JanelaPrincipal(), nullptr);
}

TEST(Inicio, ExportacaoAusenteDoEditorFicaNulaESeDeclaraIndisponivel)
{
    QTemporaryDir tmp;
    const QString pasta = PastaPrograma(
        tmp, {{"libplanilha.so", MotorReal()}, {"libcorvimed.so", QStringLiteral(MONTIVEL_CORVIMED_PARCIAL)}});
    Inicio i({pasta, {}, true, {}});
    ASSERT_TRUE(i.app.InitInstance());
    EXPECT_TRUE(i.s.mensagens.entries().empty());
    auto* editor = dynamic_cast<CBibliotecaEditorDinamica*>(i.app.Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->Funcoes().NovoModeloEmpImob, nullptr);
    EXPECT_EQ(editor->Funcoes().Wizard, nullptr);
    EXPECT_EQ(editor->Funcoes().AboutDlg, nullptr);

    // About without its export does nothing; any other call says it is not available instead of crashing.
    i.app.router().execute(quadro::ids::AppAbout);
    EXPECT_TRUE(i.s.mensagens.entries().empty());
    p_Propriedades p{};
    EXPECT_EQ(editor->Wizard(p), 0);
    EXPECT_EQ(i.s.mensagens.messages(), QStringList{Utf8(kMsgIndisponivel)});
}

TEST(Inicio, BibliotecasSoPorCaminhoAbsoluto)
{
    // The working directory holds a library of the right name: a bare or relative name must still not load.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(kBin);
    EXPECT_EQ(CBibliotecaDinamica::Carregar(QStringLiteral("libplanilha.so")), nullptr);
    EXPECT_EQ(CBibliotecaDinamica::Carregar(QStringLiteral("./libplanilha.so")), nullptr);
    QDir::setCurrent(antes);
    auto real = CBibliotecaDinamica::Carregar(EditorReal());
    ASSERT_NE(real, nullptr);

    // The real editor library answers to all eight names.
    quadro::RecordingMessageService mensagens;
    CBibliotecaEditorDinamica editor(std::move(real), mensagens);
    const auto& f = editor.Funcoes();
    EXPECT_TRUE(f.AboutDlg && f.NovoModeloEmpImob && f.TaxaDesconto && f.Tributos && f.Wizard && f.CUBEtapa &&
                f.DefinirVarMC && f.GerarVarMC);
}

TEST(Inicio, SemArquivoMostraADialogoInicialSobAJanelaMaximizada)
{
    Inicio i({kBin, {}, true, {}});
    ASSERT_TRUE(i.app.InitInstance());
    ASSERT_NE(i.app.JanelaPrincipal(), nullptr);
    EXPECT_TRUE(i.app.JanelaPrincipal()->isMaximized());
    EXPECT_EQ(i.app.JanelaPrincipal()->windowTitle(), Utf8(kTituloAplicacao));
    EXPECT_EQ(i.dialogos, 1);
    EXPECT_TRUE(i.app.documents().empty()); // no new document without being asked
    EXPECT_TRUE(i.s.mensagens.entries().empty());
    EXPECT_EQ(i.app.VersaoProduto(), QStringLiteral("2.0.0"));
}

TEST(Inicio, ArquivoDaLinhaDeComandoQueNaoAbreAvisaEMostraADialogo)
{
    QTemporaryDir tmp;
    const QString ruim = tmp.filePath(QStringLiteral("ruim.mvlx"));
    ASSERT_TRUE(Escrever(ruim, "isto não é uma pasta de trabalho"));
    const struct {
        const char* nome;
        QString arquivo;
        QString primeira;
    } casos[] = {
        {"arquivo inexistente", tmp.filePath(QStringLiteral("nao-existe.mvlx")),
         QStringLiteral("Não foi possível abrir o arquivo:\n%1").arg(tmp.filePath(QStringLiteral("nao-existe.mvlx")))},
        {"arquivo que não é um modelo", ruim, Utf8(kMsgFalhaPlanilha)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Inicio i({kBin, {QStringLiteral("-nologo"), c.arquivo}, true, {}});
        ASSERT_TRUE(i.app.InitInstance());
        EXPECT_EQ(i.dialogos, 1);
        // one box, the one that says why
        EXPECT_EQ(PrimeirasLinhas(i.mensagensAntesDoDialogo), PrimeirasLinhas(QStringList{c.primeira}));
        EXPECT_TRUE(i.app.documents().empty());
    }
}

TEST(Inicio, ArquivoDaLinhaDeComandoAbreOModeloMaximizado)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    Inicio i({kBin, {arquivo}, true, {}});
    ASSERT_TRUE(i.app.InitInstance());
    EXPECT_EQ(i.dialogos, 0);
    EXPECT_TRUE(i.s.mensagens.entries().empty()) << i.s.mensagens.lastText().toStdString();
    ASSERT_EQ(i.app.documents().size(), 1u);
    auto* doc = static_cast<CMontivelDoc*>(i.app.documents().front());
    EXPECT_EQ(doc->pathName(), arquivo);
    auto* frame = qobject_cast<CChildFrame*>(i.app.activeChildFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_NE(qobject_cast<CMontivelView*>(frame->activeView()), nullptr);
    EXPECT_EQ(i.app.JanelaPrincipal()->windowTitle(), QStringLiteral("Montivel v2 - Exemplo.mvlx"));
    EXPECT_EQ(i.app.recentFiles().path(0), arquivo);
}

TEST(Inicio, SegundaExecucaoEntregaSeuArquivoAPrimeira)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("m.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    const QString nome = QStringLiteral("montivel-teste-%1").arg(getpid());
    Inicio primeira({kBin, {}, true, nome});
    ASSERT_TRUE(primeira.app.InitInstance());
    ASSERT_TRUE(primeira.app.Instancia() && primeira.app.Instancia()->Escutando());
    EXPECT_EQ(primeira.dialogos, 1);

    // The second start runs elsewhere: a relative name goes over as the absolute path it means there. It hears
    // back only once the file is open.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    const Entrega entregue = EntregarDeOutraExecucao(nome, "m.mvlx");
    QDir::setCurrent(antes);
    ASSERT_EQ(entregue, Entrega::Aberto);
    ASSERT_EQ(primeira.app.documents().size(), 1u);
    EXPECT_EQ(primeira.app.documents().front()->pathName(), arquivo);
    EXPECT_TRUE(primeira.s.mensagens.entries().empty());

    // A handed-over file that does not open is treated exactly like one on the command line, and the later start
    // says it was not opened (and ends with an error).
    QString aviso;
    const QString falta = tmp.filePath(QStringLiteral("falta.mvlx"));
    EXPECT_EQ(EntregarDeOutraExecucao(nome, falta.toUtf8(), &aviso), Entrega::NaoAberto);
    EXPECT_EQ(aviso, Utf8(kMsgArquivoNaoConfirmado).arg(falta) + QLatin1Char('\n'));
    ASSERT_TRUE(EsperarQue([&] { return primeira.dialogos == 2; }));
    EXPECT_EQ(PrimeirasLinhas(primeira.mensagensAntesDoDialogo),
              PrimeirasLinhas(QStringList{QStringLiteral("Não foi possível abrir o arquivo:\n%1").arg(falta)}));

    // Nobody listening: the start goes on by itself.
    EXPECT_EQ(CInstanciaUnica(nome + QStringLiteral("-ninguem")).EncaminharParaPrimeira(arquivo.toUtf8(), 200),
              Entrega::SemPrograma);
}

// Qt reads a name's bytes that are not UTF-8 as U+FFFD, which spells another file's name: one really holding that
// character. Every way a name comes in (the command line, a later start, the stored recent files) judges the bytes:
// such a name is refused with its reason and nothing is opened, even with that other file beside it; a name that
// really holds U+FFFD opens when it is there and is said missing when it is not.
TEST(Inicio, NomeForaDoUtf8NuncaAbreOutroArquivo)
{
    QTemporaryDir tmp;
    const QByteArray pasta = QFile::encodeName(QDir::cleanPath(tmp.path()));
    const QByteArray foraDoUtf8 = pasta + "/ambos/x\xFF.mvlx";
    const QByteArray comFffd = pasta + "/ambos/x\xEF\xBF\xBD.mvlx";
    const QByteArray ausente = pasta + "/so-ff/x\xEF\xBF\xBD.mvlx";
    ArquivosPorBytes arquivos;
    for (const QByteArray& estudo : {foraDoUtf8, comFffd, pasta + "/so-ff/x\xFF.mvlx"}) {
        // Qt cannot name the first and the third: the example goes in by bytes.
        ASSERT_TRUE(CopiarExemplo(tmp.filePath(QStringLiteral("exemplo.mvlx"))));
        ASSERT_TRUE(arquivos.Criar(estudo));
        ASSERT_EQ(
            ::rename(QFile::encodeName(tmp.filePath(QStringLiteral("exemplo.mvlx"))).constData(), estudo.constData()),
            0);
    }
    enum class Fim {
        Abre,
        Recusa,
        Falta
    };
    const struct {
        const char* nome;
        QByteArray bytes;
        Fim fim;
    } casos[] = {
        {"fora do UTF-8, ao lado do nome com U+FFFD", foraDoUtf8, Fim::Recusa},
        {"com U+FFFD, ao lado do nome fora do UTF-8", comFffd, Fim::Abre},
        {"com U+FFFD, ausente, ao lado do nome fora do UTF-8", ausente, Fim::Falta},
    };
    enum class Entrada {
        LinhaDeComando,
        SegundaExecucao,
        ArquivosRecentes
    };
    const struct {
        const char* nome;
        Entrada entrada;
    } entradas[] = {
        {"linha de comando", Entrada::LinhaDeComando},
        {"segunda execução", Entrada::SegundaExecucao},
        {"arquivos recentes", Entrada::ArquivosRecentes},
    };
    int servidor = 0;
    for (const auto& e : entradas) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(e.nome) + ": " + c.nome);
            const QString ini = tmp.filePath(QStringLiteral("ajustes-%1.ini").arg(++servidor));
            ASSERT_TRUE(Escrever(ini, "[Recent%20File%20List]\nFile1=" + c.bytes + "\n"));
            quadro::QtSettings ajustes(ini);
            const QString nomeServidor = QStringLiteral("montivel-teste-utf8-%1-%2").arg(getpid()).arg(servidor);
            OpcoesInicio opcoes{kBin, {}, true, {}};
            if (e.entrada == Entrada::LinhaDeComando) opcoes.argumentos = LinhaDeComando(QList<QByteArray>{c.bytes});
            if (e.entrada == Entrada::SegundaExecucao) opcoes.nomeInstancia = nomeServidor;
            Inicio i(opcoes, e.entrada == Entrada::ArquivosRecentes ? &ajustes : nullptr);
            ASSERT_TRUE(i.app.InitInstance());
            if (e.entrada == Entrada::SegundaExecucao) {
                const Entrega esperada = c.fim == Fim::Abre ? Entrega::Aberto : Entrega::NaoAberto;
                EXPECT_EQ(EntregarDeOutraExecucao(nomeServidor, c.bytes), esperada);
                if (c.fim != Fim::Abre) {
                    EXPECT_TRUE(EsperarQue([&] { return i.dialogos == 2; }));
                }
            }
            if (e.entrada == Entrada::ArquivosRecentes) {
                ASSERT_EQ(i.app.recentFiles().count(), 1);
                // Never stored again as the text it shows, which would name the other file from then on.
                if (c.fim == Fim::Recusa) {
                    EXPECT_FALSE(quadro::QtSettings(ini)
                                     .value(QStringLiteral("Recent File List"), QStringLiteral("File1"))
                                     .isValid());
                }
                i.app.router().execute(quadro::ids::FileMruFirst);
            }

            const QString caminho = QString::fromUtf8(c.bytes);
            const QStringList mensagens = i.s.mensagens.messages();
            if (c.fim == Fim::Abre) {
                EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
                ASSERT_EQ(i.app.documents().size(), 1u);
                EXPECT_EQ(QFile::encodeName(i.app.documents().front()->pathName()), c.bytes);
                continue;
            }
            EXPECT_TRUE(i.app.documents().empty());
            const QString motivo =
                c.fim == Fim::Recusa ? quadro::unreadableNameReason() : QStringLiteral("O arquivo não existe.");
            EXPECT_EQ(mensagens, QStringList{quadro::cannotOpenMessage(caminho, motivo)});
            if (e.entrada == Entrada::ArquivosRecentes) {
                EXPECT_EQ(i.app.recentFiles().count(), 0);
            }
        }
    }
}

// Calls back with a file dialog's model when the dialog shows.
class AoMostrarDialogoDeArquivos : public QObject {
public:
    explicit AoMostrarDialogoDeArquivos(std::function<void(QFileSystemModel&)> aoMostrar)
        : m_aoMostrar(std::move(aoMostrar))
    {
        qApp->installEventFilter(this);
    }
    ~AoMostrarDialogoDeArquivos() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<QFileDialog*>(objeto))
                if (auto* modelo = dialogo->findChild<QFileSystemModel*>()) m_aoMostrar(*modelo);
        return false;
    }

private:
    std::function<void(QFileSystemModel&)> m_aoMostrar;
};

// Qt's file dialogs (open, save as, export, the new-study wizard) never list a name that is not UTF-8: what they
// show and hand over is the file that really has the name shown.
TEST(Inicio, DialogoDeArquivosNaoListaNomeForaDoUtf8)
{
    QTemporaryDir tmp;
    const QByteArray pasta = QFile::encodeName(QDir::cleanPath(tmp.path()));
    ArquivosPorBytes arquivos;
    for (const QByteArray& nome :
         {pasta + "/ambos/x\xFF.mvlx", pasta + "/ambos/x\xEF\xBF\xBD.mvlx", pasta + "/so-ff/x\xFF.mvlx"})
        ASSERT_TRUE(arquivos.Criar(nome));
    const QString comFffd = QString::fromUtf8(pasta + "/ambos/x\xEF\xBF\xBD.mvlx");
    const struct {
        const char* nome;
        QString pasta;
        QStringList listados;
    } casos[] = {
        {"ao lado do nome com U+FFFD", QFile::decodeName(pasta + "/ambos"), {QFileInfo(comFffd).fileName()}},
        {"sozinho", QFile::decodeName(pasta + "/so-ff"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ServicosGravados s;
        quadro::QtFileDialogService dialogos(s.mensagens);
        QStringList listados;
        bool visto = false;
        // The folder's listing is read once the dialog's gatherer has said it is done with the folder, never after a
        // pause: its answers come through the event loop, which the dialog enters only after it is shown, so the
        // signal is taken as the dialog shows.
        bool carregada = false;
        AoMostrarDialogoDeArquivos aoMostrar([&](QFileSystemModel& modelo) {
            QObject::connect(&modelo, &QFileSystemModel::directoryLoaded, &modelo, [&](const QString& pastaLida) {
                if (QDir::cleanPath(pastaLida) == QDir::cleanPath(c.pasta)) carregada = true;
            });
        });
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QFileDialog* dialogo = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialogo = d;
            if (!dialogo) return;
            vigia.stop();
            auto* modelo = dialogo->findChild<QFileSystemModel*>();
            visto = modelo && EsperarQue([&] { return carregada; });
            if (!visto) {
                dialogo->reject();
                return;
            }
            const QModelIndex raiz = modelo->index(c.pasta);
            for (int r = 0; r < modelo->rowCount(raiz); ++r) listados << modelo->index(r, 0, raiz).data().toString();
            if (listados.isEmpty()) {
                dialogo->reject();
                return;
            }
            // As the user types or clicks the name shown.
            dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(listados.front());
            static_cast<QDialog*>(dialogo)->accept(); // the dialog's own checks run
        });
        vigia.start(20);
        const std::optional<QString> escolhido =
            dialogos.openFile(QStringLiteral("Abrir"), QStringLiteral("Todos os arquivos (*)"), c.pasta);
        EXPECT_TRUE(visto);
        EXPECT_EQ(listados, c.listados);
        EXPECT_EQ(escolhido, c.listados.isEmpty() ? std::nullopt : std::optional<QString>(comFffd));
    }
}

// Whoever takes the path without answering, or answers anything but the word for "opened", opened nothing: the
// later start does not say it did.
TEST(Inicio, SemConfirmacaoAEntregaNaoContaComoAberta)
{
    const QString nome = QStringLiteral("montivel-teste-mudo-%1").arg(getpid());
    QLocalServer::removeServer(nome);
    QLocalServer mudo;
    ASSERT_TRUE(mudo.listen(nome));
    QList<QLocalSocket*> recebidos;
    QObject::connect(&mudo, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* s = mudo.nextPendingConnection()) {
            recebidos.append(s);
            // Reads the path and hangs up without a word.
            QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
                if (s->readAll().contains('\n')) s->disconnectFromServer();
            });
        }
    });
    QString aviso;
    EXPECT_EQ(EntregarDeOutraExecucao(nome, "/x/m.mvlx", &aviso), Entrega::NaoAberto);
    EXPECT_EQ(aviso, Utf8(kMsgArquivoNaoConfirmado).arg(QStringLiteral("/x/m.mvlx")) + QLatin1Char('\n'));
    EXPECT_EQ(recebidos.size(), 1);
}

// The standard dialogs and buttons come from Qt: its Brazilian Portuguese texts are loaded at start.
TEST(Inicio, TextosDoQtEmPortugues)
{
    QTranslator* traducao = CMontivelApp::InstalarTraducoesQt(*QCoreApplication::instance());
    ASSERT_NE(traducao, nullptr) << "faltam as traduções do Qt (qt6-translations-l10n)";
    const QString cancelar = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QString nome = QCoreApplication::translate("QFileDialog", "File &name:");
    QCoreApplication::removeTranslator(traducao); // the other tests read Qt's own texts
    delete traducao;
    EXPECT_EQ(cancelar, QStringLiteral("Cancelar"));
    EXPECT_NE(nome, QStringLiteral("File &name:"));
}

// Two logins of one user share the runtime folder (or have none, and share the temporary one): each display keeps
// its own program, and a file started on one display opens there, whatever the other one has open.
TEST(Inicio, CadaTelaTemSeuProgramaEAbreSeusArquivos)
{
    QTemporaryDir tmp;
    const QString a = QDir::cleanPath(tmp.filePath(QStringLiteral("a.mvlx")));
    const QString b = QDir::cleanPath(tmp.filePath(QStringLiteral("b.mvlx")));
    ASSERT_TRUE(CopiarExemplo(a) && CopiarExemplo(b));
    // Displays no other test run on this machine uses at the same time.
    const QString tela1 = CInstanciaUnica::NomePara(QStringLiteral(":%1").arg(getpid()));
    const QString tela2 = CInstanciaUnica::NomePara(QStringLiteral("wayland-0-:%1").arg(getpid()));
    ASSERT_NE(tela1, tela2);
    EXPECT_NE(tela1, CInstanciaUnica::NomePara(QString()));
    EXPECT_FALSE(QFileInfo(tela2).fileName().contains(QLatin1Char(':')));

    Inicio primeira({kBin, {}, true, tela1});
    Inicio segunda({kBin, {}, true, tela2});
    ASSERT_TRUE(primeira.app.InitInstance() && segunda.app.InitInstance());
    ASSERT_TRUE(primeira.app.Instancia()->Escutando() && segunda.app.Instancia()->Escutando());

    // A later start on each display hands over its file and says so, since it ends without a window.
    QString aviso;
    ASSERT_EQ(EntregarDeOutraExecucao(tela2, b.toUtf8(), &aviso), Entrega::Aberto);
    ASSERT_EQ(EntregarDeOutraExecucao(tela1, a.toUtf8(), &aviso), Entrega::Aberto);
    EXPECT_EQ(aviso, Utf8(kMsgArquivoEntregue).arg(b) + QLatin1Char('\n') + Utf8(kMsgArquivoEntregue).arg(a) +
                         QLatin1Char('\n'));
    ASSERT_EQ(primeira.app.documents().size(), 1u);
    ASSERT_EQ(segunda.app.documents().size(), 1u);
    EXPECT_EQ(primeira.app.documents().front()->pathName(), a);
    EXPECT_EQ(segunda.app.documents().front()->pathName(), b);

    // Where nobody listens nothing is said: that start opens its own window.
    aviso.clear();
    QTextStream saida(&aviso);
    EXPECT_EQ(CInstanciaUnica(CInstanciaUnica::NomePara(QStringLiteral(":%1.9").arg(getpid())))
                  .EntregarArquivo(a.toUtf8(), saida, 200),
              Entrega::SemPrograma);
    EXPECT_TRUE(aviso.isEmpty());
}

// The program's socket lives in the user's own runtime folder: in the shared temporary folder another user could
// take the name first, receive the paths of later starts and leave their files unopened.
TEST(Inicio, OSoqueteDaPrimeiraExecucaoFicaNumaPastaSoDoUsuario)
{
    QTemporaryDir execucao; // created for this user alone (0700)
    ASSERT_TRUE(execucao.isValid());
    const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execucao.path()));
    const QString nome = CInstanciaUnica::NomePadrao();
    if (antes.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", antes);

    EXPECT_TRUE(QDir::isAbsolutePath(nome)) << nome.toStdString();
    EXPECT_EQ(QFileInfo(nome).absolutePath(), QDir(execucao.path()).canonicalPath());
    CInstanciaUnica primeira(nome);
    ASSERT_TRUE(primeira.Escutar([](const QByteArray&) { return true; }));
    EXPECT_TRUE(QFileInfo::exists(nome));
}

// When the runtime folder is not the user's own (another user made it first in the shared temporary folder, or it is
// open to others), no socket is placed anywhere: the start runs alone, hands nothing to anybody and says nothing.
// The other user listens, in a child process of its own, where the program's socket would otherwise have gone.
TEST(Inicio, SemPastaPrivadaCadaExecucaoRodaSozinha)
{
    if (::geteuid() != 0) GTEST_SKIP() << "o outro usuário só existe quando o teste roda como root";
    QTemporaryDir compartilhada;
    ASSERT_TRUE(compartilhada.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(compartilhada.path()).constData(), 01777), 0);
    const QByteArray execucaoAntes = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(compartilhada.path()));
    struct Restaurar {
        QByteArray execucao, tmp;
        ~Restaurar()
        {
            if (execucao.isNull())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", execucao);
            if (tmp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", tmp);
        }
    } restaurar{execucaoAntes, tmpAntes};

    const QString tela = QStringLiteral(":%1").arg(getpid());
    const passwd* usuario = ::getpwuid(::geteuid());
    ASSERT_NE(usuario, nullptr);
    const QString pastaExecucao =
        compartilhada.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(usuario->pw_name));
    // The socket names a shared folder would give: the bare name, as the program used to fall back to.
    QString parte = tela;
    for (QChar& c : parte)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')) c = QLatin1Char('_');
    const QStringList armadilhas = {
        compartilhada.filePath(QStringLiteral("montivel-v2-%1-%2").arg(::getuid()).arg(parte)),
        compartilhada.filePath(QStringLiteral("montivel-v3-%1-%2").arg(::getuid()).arg(parte)),
    };

    int recebido[2];
    int fim[2];
    ASSERT_EQ(::pipe(recebido), 0);
    ASSERT_EQ(::pipe(fim), 0);
    std::fflush(nullptr);
    const pid_t outro = ::fork();
    ASSERT_GE(outro, 0);
    if (outro == 0) {
        ::close(recebido[0]);
        ::close(fim[1]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        // The other user's runtime folder for this user, open to all, and a socket under each trap name.
        ::mkdir(QFile::encodeName(pastaExecucao).constData(), 0777);
        ::chmod(QFile::encodeName(pastaExecucao).constData(), 0777);
        std::vector<int> soquetes;
        for (const QString& armadilha : armadilhas) {
            const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un endereco{};
            endereco.sun_family = AF_UNIX;
            const QByteArray caminho = QFile::encodeName(armadilha);
            std::memcpy(endereco.sun_path, caminho.constData(), std::min<std::size_t>(caminho.size(), 100));
            if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0 &&
                ::chmod(caminho.constData(), 0777) == 0 && ::listen(s, 4) == 0)
                soquetes.push_back(s);
        }
        if (::write(recebido[1], "p", 1) != 1) ::_exit(3);
        // Until the test says it is done: whatever arrives meanwhile goes back to it.
        for (;;) {
            std::vector<pollfd> esperas{{fim[0], POLLIN, 0}};
            for (int s : soquetes) esperas.push_back({s, POLLIN, 0});
            if (::poll(esperas.data(), esperas.size(), -1) < 0) continue;
            if (esperas[0].revents) break;
            for (std::size_t i = 1; i < esperas.size(); ++i) {
                if (!esperas[i].revents) continue;
                const int conexao = ::accept(soquetes[i - 1], nullptr, nullptr);
                char bloco[512];
                const ssize_t n = conexao >= 0 ? ::read(conexao, bloco, sizeof bloco) : -1;
                if (n > 0 && ::write(recebido[1], bloco, static_cast<std::size_t>(n)) != n) ::_exit(4);
                // Says "opened", as a peer that wants the start to end quietly would.
                if (conexao >= 0 && ::write(conexao, "1", 1) == 1) ::close(conexao);
            }
        }
        ::_exit(0);
    }
    ::close(recebido[1]);
    ::close(fim[0]);
    char pronto = 0;
    ASSERT_EQ(::read(recebido[0], &pronto, 1), 1);

    const QString nome = CInstanciaUnica::NomePara(tela);
    QString aviso;
    const Entrega entrega = EntregarDeOutraExecucao(nome, "/estudos/segredo.mvlx", &aviso, 500);
    CInstanciaUnica primeira(nome);
    const bool escutou = primeira.Escutar([](const QByteArray&) { return true; });

    ::close(fim[1]);
    QByteArray roubado;
    char bloco[512];
    ssize_t n;
    while ((n = ::read(recebido[0], bloco, sizeof bloco)) > 0) roubado.append(bloco, n);
    ::close(recebido[0]);
    int estado = 0;
    ::waitpid(outro, &estado, 0);

    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    EXPECT_EQ(nome, QString());
    EXPECT_EQ(entrega, Entrega::SemPrograma);
    EXPECT_TRUE(aviso.isEmpty()) << aviso.toStdString();
    EXPECT_FALSE(escutou);
    EXPECT_EQ(roubado, QByteArray()) << "o outro usuário recebeu o caminho";
}

TEST(Splash, PrimeiraTeclaOuBotaoEscondeOSplashESeConsome)
{
    ServicosGravados s;
    CMontivelApp app(s.servicos(), {kBin, {}, false, {}}); // its event filter is the one the program runs
    QLineEdit campo;
    campo.show();
    campo.activateWindow();
    campo.setFocus();

    CSplashWnd::SetEnabled(true);
    CSplashWnd::ShowSplash();
    ASSERT_NE(CSplashWnd::Atual(), nullptr);
    CSplashWnd::ShowSplash(); // only one at a time
    QTest::keyClick(&campo, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Atual(), nullptr);
    EXPECT_EQ(campo.text(), QString()); // the key reached no window
    QTest::keyClick(&campo, Qt::Key_B);
    EXPECT_EQ(campo.text(), QStringLiteral("b"));

    CSplashWnd::ShowSplash();
    ASSERT_NE(CSplashWnd::Atual(), nullptr);
    QTest::mouseClick(&campo, Qt::LeftButton);
    EXPECT_EQ(CSplashWnd::Atual(), nullptr);

    // Its own timer takes it away.
    CSplashWnd::ShowSplash();
    EXPECT_TRUE(EsperarQue([] { return CSplashWnd::Atual() == nullptr; }));

    CSplashWnd::SetEnabled(false);
    CSplashWnd::ShowSplash();
    EXPECT_EQ(CSplashWnd::Atual(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DialogoInicial, BotoesPostamSeuComandoEFecham)
{
    const struct {
        const char* botao;
        int comando;
    } casos[] = {
        {"botaoNovoModelo", quadro::ids::FileNew},
        {"botaoAbrirModelo", quadro::ids::FileOpen},
        {"botaoAbrirUltimo", quadro::ids::FileMruFirst},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        ServicosGravados s;
        quadro::Application app(s.servicos());
        app.recentFiles().add(QStringLiteral("/tmp/ultimo.mvlx")); // without an entry the command is ignored
        std::vector<int> executados;
        QObject::connect(&app.router(), &quadro::CommandRouter::commandExecuted,
                         [&](quadro::CommandId id) { executados.push_back(id); });
        CDlgTransparent dialogo(app);
        dialogo.show();
        auto* botao = dialogo.findChild<QPushButton*>(QString::fromUtf8(c.botao));
        ASSERT_NE(botao, nullptr);
        botao->click();
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        EXPECT_TRUE(executados.empty()); // posted, not run inside the dialog
        QCoreApplication::processEvents();
        EXPECT_EQ(executados, std::vector<int>{c.comando});
    }

    ServicosGravados s;
    quadro::Application app(s.servicos());
    CDlgTransparent dialogo(app);
    dialogo.show();
    dialogo.findChild<QPushButton*>(QStringLiteral("botaoAjuda"))->click();
    EXPECT_FALSE(dialogo.isVisible());
    ASSERT_EQ(s.shell.opened().size(), 1);
    EXPECT_EQ(s.shell.opened().front(), QUrl(Utf8(kEnderecoAjuda)));
    EXPECT_TRUE(s.mensagens.entries().empty());

    // No browser on this desktop: the user is told, not left waiting for a page.
    s.shell.setBrowserAvailable(false);
    CDlgTransparent semNavegador(app);
    semNavegador.show();
    semNavegador.findChild<QPushButton*>(QStringLiteral("botaoAjuda"))->click();
    EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(kMsgSemNavegador).arg(Utf8(kEnderecoAjuda))});
}

} // namespace
