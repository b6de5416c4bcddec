// The framework: command route, update pass, errors in handlers, documents through their templates.
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/DocumentTemplate.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/MainFrame.h"
#include "plataforma/quadro/View.h"
#include "testes/comum/FixedClock.h"
#include "testes/comum/MemoryClipboard.h"
#include "testes/comum/MemorySettings.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"
#include "testes/plataforma_planilha/UsuarioComum.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

using namespace quadro;

namespace {

class DocTeste : public Document {
public:
    using Document::Document;
    bool flag = false;
};

class ViewTeste : public View {
public:
    using View::View;
    int initialUpdates = 0;
    void onInitialUpdate() override { ++initialUpdates; }
};

// A program in miniature: recording services, one template, a main frame.
struct Programa {
    RecordingMessageService messages;
    RecordingFileDialogService files{&messages};
    RecordingShellService shell;
    MemorySettings settings;
    MemoryClipboard clipboard;
    RecordingPrintService printing;
    FixedClock clock;
    Application app{Services{&messages, &files, &shell, &settings, &clipboard, &printing, &clock}};
    MainFrame* main = nullptr;
    DocumentTemplate* modelo = nullptr;

    Programa()
    {
        modelo = &app.addTemplate(std::make_unique<DocumentTemplate>(
            app,
            QStringLiteral("\nMontivel\nMontivel\nModelos do Montivel (*.mvlx)\n.mvlx\nMontivel2.Document\nModelo"),
            [](Application& a) -> Document* {
                auto* d = new DocTeste(a);
                return d;
            },
            [] { return new ChildFrame; }, [](Document& d) -> View* { return new ViewTeste(d); }));
        main = new MainFrame(app);
        app.setMainFrame(main);
        main->resize(800, 600);
        main->show();
    }
    ~Programa()
    {
        app.closeAllDocuments();
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DocTeste* novo() { return static_cast<DocTeste*>(app.newDocument()); }
};

bool criarArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

QStringList nomes(const std::vector<CommandTarget*>& route)
{
    QStringList out;
    for (CommandTarget* t : route) out << t->commandTargetName();
    return out;
}

} // namespace

TEST(Roteamento, RotaVaiDaVisaoAteAAplicacao)
{
    Programa p;
    EXPECT_EQ(nomes(p.app.router().route()), QStringList({"main frame", "application"}));
    DocTeste* doc = p.novo();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(nomes(p.app.router().route()),
              QStringList({"view", "document", "template", "frame", "main frame", "application"}));
}

TEST(Roteamento, OPrimeiroAlvoComTratadorExecuta)
{
    Programa p;
    DocTeste* doc = p.novo();
    ASSERT_NE(doc, nullptr);
    std::vector<CommandTarget*> alvos = p.app.router().route();
    ASSERT_EQ(alvos.size(), 6u);
    // Command 2000 + k is handled by targets k..5; the one at position k must be the one that runs.
    QStringList executados;
    for (std::size_t k = 0; k < alvos.size(); ++k)
        for (std::size_t t = k; t < alvos.size(); ++t)
            alvos[t]->onCommand(CommandId(2000 + k),
                                [&executados, t, &alvos] { executados << alvos[t]->commandTargetName(); });
    for (std::size_t k = 0; k < alvos.size(); ++k) {
        SCOPED_TRACE(k);
        executados.clear();
        EXPECT_TRUE(p.app.router().execute(CommandId(2000 + k)));
        EXPECT_EQ(executados, QStringList({alvos[k]->commandTargetName()}));
    }
}

TEST(Roteamento, ComandoSemTratadorFicaDesabilitado)
{
    Programa p;
    const CommandId docCmd = 12613;
    p.app.onCommand(4242, [] {});
    // No document: the document's command has nobody on the route.
    EXPECT_FALSE(p.app.router().query(docCmd).enabled());
    EXPECT_FALSE(p.app.router().execute(docCmd));
    EXPECT_TRUE(p.app.router().query(ids::FileNew).enabled());
    EXPECT_TRUE(p.app.router().query(4242).enabled());

    DocTeste* doc = p.novo();
    int runs = 0;
    doc->onCommand(docCmd, [&runs] { ++runs; });
    EXPECT_TRUE(p.app.router().query(docCmd).enabled());
    EXPECT_TRUE(p.app.router().execute(docCmd));
    EXPECT_EQ(runs, 1);

    // An update handler that disables the command also keeps it from running (a key press would send it).
    doc->onUpdate(docCmd, [](CommandState& st) { st.enable(false); });
    EXPECT_FALSE(p.app.router().execute(docCmd));
    EXPECT_EQ(runs, 1);

    // A control marked always enabled shows enabled without a handler; others stay disabled. Subscriptions end
    // with their owner.
    {
        QObject passageiro;
        p.app.updatePass().subscribe(&passageiro, docCmd, [](const CommandState&) { FAIL() << "owner is gone"; });
    }
    QObject dono;
    bool sempre = false, comum = true;
    p.app.updatePass().subscribe(
        &dono, 31999, [&](const CommandState& st) { sempre = st.enabled(); }, true);
    p.app.updatePass().subscribe(&dono, 31998, [&](const CommandState& st) { comum = st.enabled(); });
    p.app.updatePass().runNow();
    EXPECT_TRUE(sempre);
    EXPECT_FALSE(comum);
}

TEST(Roteamento, TratadorDeAtualizacaoMaisAdianteNaRotaDecide)
{
    // The view handles the command, the application has its update rule: the rule decides (check and radio too).
    Programa p;
    p.novo();
    View* view = p.app.activeView();
    ASSERT_NE(view, nullptr);
    view->onCommand(3001, [] {});
    p.app.onUpdate(3001, [](CommandState& st) {
        st.enable(false);
        st.setRadio(true);
    });
    const CommandState st = p.app.router().query(3001);
    EXPECT_FALSE(st.enabled());
    EXPECT_TRUE(st.radio());
    EXPECT_TRUE(st.handled());
}

TEST(PassagemOciosa, SegueAMudancaDoDocumentoEmUmaPassagem)
{
    Programa p;
    DocTeste* doc = p.novo();
    const CommandId cmd = 12614;
    doc->onUpdate(cmd, [doc](CommandState& st) {
        st.enable(doc->flag);
        st.setCheck(doc->flag);
    });
    QAction acao(QStringLiteral("Fluxo de Caixa"));
    acao.setObjectName(QStringLiteral("acaoFluxo"));
    p.app.updatePass().bindAction(&acao, cmd);
    p.app.updatePass().runNow();
    EXPECT_FALSE(acao.isEnabled());

    doc->flag = true;
    const int antes = p.app.updatePass().passCount();
    // A burst of requests and input events is coalesced into a single pass.
    for (int i = 0; i < 200; ++i) {
        p.app.updatePass().requestUpdate();
        QMouseEvent ev(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(p.main, &ev);
    }
    EXPECT_EQ(p.app.updatePass().passCount(), antes);
    QSignalSpy spy(&p.app.updatePass(), &UpdatePass::passFinished);
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(p.app.updatePass().passCount(), antes + 1);
    EXPECT_TRUE(acao.isEnabled());
    EXPECT_TRUE(acao.isCheckable());
    EXPECT_TRUE(acao.isChecked());
}

TEST(PassagemOciosa, AcaoLigadaExecutaPeloRoteador)
{
    Programa p;
    DocTeste* doc = p.novo();
    int runs = 0;
    doc->onCommand(12613, [&runs] { ++runs; });
    QAction acao;
    p.app.updatePass().bindAction(&acao, 12613);
    p.app.updatePass().runNow();
    acao.trigger();
    EXPECT_EQ(runs, 1);
}

TEST(Erros, ExcecaoNoTratadorViraMensagemEOProgramaSegue)
{
    Programa p;
    DocTeste* doc = p.novo();
    doc->onCommand(12613, [] { throw std::runtime_error("planilha inacessível"); });
    doc->onCommand(12614, [] { throw 42; });
    int depois = 0;
    doc->onCommand(12615, [&depois] { ++depois; });

    QAction acao;
    p.app.updatePass().bindAction(&acao, 12613);
    p.app.updatePass().runNow();
    acao.trigger(); // through Qt's signal, as a click would
    EXPECT_TRUE(p.app.router().execute(12614));
    ASSERT_EQ(p.messages.messages().size(), 2);
    EXPECT_TRUE(p.messages.messages()[0].startsWith(QStringLiteral("Não foi possível concluir a operação.")));
    EXPECT_TRUE(p.messages.messages()[0].contains(QStringLiteral("planilha inacessível")));
    EXPECT_EQ(p.messages.messages()[1], QStringLiteral("Não foi possível concluir a operação."));
    EXPECT_TRUE(p.app.router().execute(12615));
    EXPECT_EQ(depois, 1);
}

TEST(Erros, TextosDaBibliotecaPadraoNaoChegamAoUsuario)
{
    // The standard library's texts are English and internal: the user reads Portuguese only.
    Programa p;
    DocTeste* doc = p.novo();
    doc->onCommand(12613, [] { throw std::bad_alloc(); });
    doc->onCommand(12614, [] { std::string().reserve(std::string().max_size() + 1); });
    doc->onCommand(12615, [] { throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory)); });
    doc->onCommand(12616, [] { (void)std::vector<int>().at(3); });
    for (int id : {12613, 12614, 12615, 12616}) EXPECT_TRUE(p.app.router().execute(id));
    ASSERT_EQ(p.messages.messages().size(), 4);
    EXPECT_TRUE(p.messages.messages()[0].startsWith(QStringLiteral("Memória insuficiente")));
    for (const QString& m : p.messages.messages()) {
        SCOPED_TRACE(m.toStdString());
        for (const char* ingles : {"std::", "basic_string", "No such file", "vector", "range"})
            EXPECT_FALSE(m.contains(QLatin1String(ingles)));
    }
}

// Memory runs out while a command's route is built (before any handler runs): a click says so, nothing reaches Qt's
// event loop, and the update pass shows the command disabled; with memory back the command runs and is enabled.
TEST(Erros, RotaQueFicaSemMemoriaDizMemoriaInsuficiente)
{
    Programa p;
    DocTeste* doc = p.novo();
    int executado = 0;
    doc->onCommand(12613, [&executado] { ++executado; });
    bool semMemoria = false;
    const std::vector<CommandTarget*> rota = p.app.router().route();
    p.app.router().setRouteProvider([&] {
        if (semMemoria) throw std::bad_alloc();
        return rota;
    });
    QAction acao;
    p.app.updatePass().bindAction(&acao, 12613);
    p.app.updatePass().runNow();
    ASSERT_TRUE(acao.isEnabled());

    semMemoria = true;
    try {
        acao.trigger(); // through Qt's signal, as a click would
        EXPECT_FALSE(p.app.router().execute(12613));
        p.app.updatePass().runNow();
    } catch (...) {
        ADD_FAILURE() << "an exception left the command";
    }
    EXPECT_EQ(executado, 0);
    EXPECT_EQ(p.messages.messages(), QStringList({outOfMemoryText(), outOfMemoryText()}));
    EXPECT_FALSE(acao.isEnabled());

    semMemoria = false;
    p.app.updatePass().runNow();
    EXPECT_TRUE(acao.isEnabled());
    acao.trigger();
    EXPECT_EQ(executado, 1);

    // A control that runs out of memory taking its state stops the pass (run from a timer) there, and no further.
    QObject controle;
    bool falhar = true;
    p.app.updatePass().subscribe(&controle, 12613, [&falhar](const CommandState&) {
        if (falhar) throw std::bad_alloc();
    });
    EXPECT_NO_THROW(p.app.updatePass().runNow());
    falhar = false;
    EXPECT_NO_THROW(p.app.updatePass().runNow());
}

// A thread that cannot start is memory running out too (no room for its stack): the user reads the one
// out-of-memory text for it, not the general failure.
TEST(Erros, FaltaDeMemoriaOuDeThreadDizMemoriaInsuficiente)
{
    struct Caso {
        const char* nome;
        std::function<void()> falha;
        QString mensagem;
    };
    const QString geral = QStringLiteral("Não foi possível concluir a operação.");
    const Caso casos[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, outOfMemoryText()},
        {"thread sem pilha",
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
         outOfMemoryText()},
        {"ENOMEM", [] { throw std::system_error(std::make_error_code(std::errc::not_enough_memory)); },
         outOfMemoryText()},
        {"outro erro do sistema", [] { throw std::system_error(std::make_error_code(std::errc::permission_denied)); },
         geral},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RecordingMessageService mensagens;
        EXPECT_FALSE(guarded(mensagens, c.falha));
        EXPECT_EQ(mensagens.messages(), QStringList{c.mensagem});
    }
    EXPECT_TRUE(outOfMemoryText().startsWith(QStringLiteral("Memória insuficiente")));
}

TEST(Documentos, NovoAbrirEFechar)
{
    Programa p;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("estudo.mvlx"));
    ASSERT_TRUE(criarArquivo(arquivo));
    DocTeste* novo = p.novo();
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(novo->title(), QStringLiteral("Montivel1"));
    EXPECT_EQ(static_cast<ViewTeste*>(novo->views().front())->initialUpdates, 1);

    p.main->setBaseTitle(QStringLiteral("Montivel v2"));
    EXPECT_EQ(p.main->windowTitle(), QStringLiteral("Montivel v2 - Montivel1"));

    // A file that does not exist: a message, no document and no frame left behind.
    EXPECT_EQ(p.app.openDocumentFile(dir.filePath(QStringLiteral("nada.mvlx"))), nullptr);
    EXPECT_EQ(p.messages.messages().size(), 1);
    EXPECT_EQ(p.main->mdiArea()->subWindowList().size(), 1);

    Document* aberto = p.app.openDocumentFile(arquivo);
    ASSERT_NE(aberto, nullptr);
    EXPECT_EQ(aberto->title(), QStringLiteral("estudo.mvlx"));
    EXPECT_EQ(p.main->windowTitle(), QStringLiteral("Montivel v2 - estudo.mvlx"));
    EXPECT_EQ(p.app.recentFiles().path(0), QDir::cleanPath(arquivo));
    // Opening it again brings the same document forward.
    EXPECT_EQ(p.app.openDocumentFile(arquivo), aberto);
    EXPECT_EQ(p.app.documents().size(), 2u);

    // A modified document asks before closing: Cancelar keeps it, Não closes it.
    aberto->setModified(true);
    p.messages.scriptAnswers({IMessageService::Answer::Cancel, IMessageService::Answer::No});
    p.app.router().execute(ids::FileClose);
    EXPECT_EQ(p.app.documents().size(), 2u);
    p.app.router().execute(ids::FileClose);
    EXPECT_EQ(p.app.documents().size(), 1u);
    EXPECT_EQ(p.messages.questions().size(), 2);
    EXPECT_TRUE(p.messages.questions()[0].contains(QStringLiteral("estudo.mvlx")));
}

// A file that cannot be opened is named with the reason: a FIFO, a folder or a device is not a file to read, an
// unreadable file is a matter of permission. Nothing is opened that could wait (the FIFO has no writer).
TEST(Documentos, AbrirDizPorQueOArquivoNaoAbre)
{
    Programa p;
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.mvlx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString pasta = dir.filePath(QStringLiteral("pasta.mvlx"));
    ASSERT_TRUE(QDir().mkdir(pasta));
    const QString fechado = dir.filePath(QStringLiteral("fechado.mvlx"));
    ASSERT_TRUE(criarArquivo(fechado));
    ASSERT_TRUE(QFile::setPermissions(fechado, QFileDevice::Permissions()));
    // A name written in Latin-1, as an older system or a copied disk leaves it: its bytes are no UTF-8.
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/relat\xF3rio.mvlx";
    const int criado = ::open(latin1.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(criado, 0);
    ::close(criado);
    usuario_comum::EntregarPasta(QFile::encodeName(dir.path()).toStdString());
    const struct {
        const char* nome;
        QString caminho;
        QString motivo;
    } casos[] = {
        {"inexistente", dir.filePath(QStringLiteral("nada.mvlx")), QStringLiteral("O arquivo não existe.")},
        {"FIFO", fifo, QStringLiteral("Não é um arquivo comum: é um FIFO (pipe nomeado).")},
        {"pasta", pasta, QStringLiteral("Não é um arquivo comum: é uma pasta.")},
        {"dispositivo", QStringLiteral("/dev/null"), QStringLiteral("Não é um arquivo comum: é um dispositivo.")},
        {"sem permissão", fechado, QStringLiteral("Acesso negado: o usuário não tem permissão de leitura do arquivo.")},
        // A text holding U+FFFD names a file of that name, not the one whose bytes Qt read so: that name is
        // refused where its bytes come in, and this one is missing.
        {"U+FFFD ao lado de um nome fora do UTF-8", QFile::decodeName(latin1), QStringLiteral("O arquivo não existe.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Root reads any file: the permission is checked as the ordinary user.
        EXPECT_EQ(
            QString::fromStdString(usuario_comum::Executar([&] { return whyNotReadable(c.caminho).toStdString(); })),
            c.motivo);
        if (c.caminho == fechado && usuario_comum::SouRoot()) continue;
        p.messages.clear();
        EXPECT_EQ(p.app.openDocumentFile(c.caminho), nullptr);
        ASSERT_EQ(p.messages.messages().size(), 1);
        EXPECT_EQ(p.messages.messages()[0],
                  QStringLiteral("Não foi possível abrir o arquivo:\n%1\n%2").arg(c.caminho, c.motivo));
    }
    EXPECT_TRUE(p.app.documents().empty());
}

TEST(Documentos, NovoRecusadoNaoDeixaJanela)
{
    Programa p;
    // A document whose onNewDocument fails is the same as the new-model dialog cancelled.
    struct Recusa : DocTeste {
        using DocTeste::DocTeste;
        bool onNewDocument() override { return false; }
    };
    DocumentTemplate t(
        p.app, QStringLiteral("\nMontivel\nMontivel\n\n\n\n"),
        [](Application& a) -> Document* { return new Recusa(a); }, [] { return new ChildFrame; },
        [](Document& d) -> View* { return new ViewTeste(d); });
    EXPECT_EQ(t.openDocumentFile({}), nullptr);
    EXPECT_TRUE(p.main->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(t.documents().empty());
}

TEST(Documentos, SalvarComoAcrescentaAExtensaoEPerguntaAntesDeSubstituir)
{
    Programa p;
    QTemporaryDir dir;
    const QString existente = dir.filePath(QStringLiteral("velho.mvlx"));
    ASSERT_TRUE(criarArquivo(existente));
    DocTeste* doc = p.novo();
    // First the existing file (refused with Não), then a name without extension.
    p.files.scriptAnswers({existente, dir.filePath(QStringLiteral("novo"))});
    p.messages.scriptAnswers({IMessageService::Answer::No});
    EXPECT_TRUE(p.app.router().execute(ids::FileSaveAs));
    EXPECT_EQ(doc->pathName(), dir.filePath(QStringLiteral("novo.mvlx")));
    EXPECT_EQ(doc->title(), QStringLiteral("novo.mvlx"));
    ASSERT_EQ(p.files.requests().size(), 1u);
    EXPECT_EQ(p.files.requests()[0].filter, QStringLiteral("Modelos do Montivel (*.mvlx)"));
    EXPECT_EQ(p.files.requests()[0].defaultSuffix, QStringLiteral("mvlx"));
    ASSERT_EQ(p.messages.questions().size(), 1);
    EXPECT_TRUE(p.messages.questions()[0].contains(QStringLiteral("já existe")));
}

TEST(Documentos, ArquivosRecentesAbremPeloComando)
{
    Programa p;
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(criarArquivo(a));
    p.app.recentFiles().add(dir.filePath(QStringLiteral("sumiu.mvlx")));
    p.app.recentFiles().add(a);
    EXPECT_TRUE(p.app.router().query(ids::FileMruFirst + 1).enabled());
    EXPECT_FALSE(p.app.router().query(ids::FileMruFirst + 2).enabled());
    EXPECT_FALSE(p.app.router().execute(ids::FileMruFirst + 2));

    EXPECT_TRUE(p.app.router().execute(ids::FileMruFirst));
    ASSERT_NE(p.app.activeDocument(), nullptr);
    EXPECT_EQ(p.app.activeDocument()->pathName(), QDir::cleanPath(a));
    // An entry whose file is gone shows the message and leaves the list.
    EXPECT_TRUE(p.app.router().execute(ids::FileMruFirst + 1));
    EXPECT_EQ(p.app.recentFiles().count(), 1);
    EXPECT_EQ(p.messages.messages().size(), 1);
}

TEST(Documentos, FecharAJanelaPrincipalPerguntaPorDocumentoModificado)
{
    Programa p;
    DocTeste* a = p.novo();
    p.novo();
    a->setModified(true);
    p.messages.scriptAnswers({IMessageService::Answer::Cancel});
    EXPECT_FALSE(p.main->close());
    EXPECT_EQ(p.app.documents().size(), 2u);
    p.messages.scriptAnswers({IMessageService::Answer::No});
    EXPECT_TRUE(p.main->close());
    EXPECT_TRUE(p.app.documents().empty());
}

namespace {

// A second kind of window onto the document (as a table editor is): its view clears the document's reference
// to it when it goes, and the close may be refused or fail.
struct DocComEditor : DocTeste {
    using DocTeste::DocTeste;
    ChildFrame* editor = nullptr;
    bool recusar = false;
    bool falhar = false;
    bool canCloseFrame(ChildFrame* f) override
    {
        if (falhar && f == editor) throw std::runtime_error("tabela ilegível");
        if (recusar && f == editor) return false;
        return DocTeste::canCloseFrame(f);
    }
};

struct ViewEditor : ViewTeste {
    ViewEditor(DocComEditor& d) : ViewTeste(d), doc(&d) {}
    ~ViewEditor() override { doc->editor = nullptr; }
    DocComEditor* doc;
};

} // namespace

TEST(Documentos, JanelaExtraFechaDeImediatoENaoFechaODocumento)
{
    Programa p;
    DocumentTemplate tabelas(
        p.app, QStringLiteral("\nMontivel\nMontivel\n\n\n\n"),
        [](Application& a) -> Document* { return new DocTeste(a); }, [] { return new ChildFrame; },
        [](Document& d) -> View* { return new ViewEditor(static_cast<DocComEditor&>(d)); });
    auto& modelo = p.app.addTemplate(std::make_unique<DocumentTemplate>(
        p.app, QStringLiteral("\nMontivel\nMontivel\n\n\n\n"),
        [](Application& a) -> Document* { return new DocComEditor(a); }, [] { return new ChildFrame; },
        [](Document& d) -> View* { return new ViewTeste(d); }));
    auto* doc = static_cast<DocComEditor*>(modelo.openDocumentFile({}));
    ASSERT_NE(doc, nullptr);
    doc->editor = tabelas.createFrame(*doc);
    ASSERT_EQ(doc->frames().size(), 2u);
    EXPECT_EQ(p.app.activeChildFrame(), doc->editor);
    EXPECT_EQ(p.app.activeDocument(), doc);

    // Refused: stays. Failing: the message, and it stays.
    doc->recusar = true;
    EXPECT_FALSE(doc->editor->close());
    doc->recusar = false;
    doc->falhar = true;
    EXPECT_FALSE(doc->editor->close());
    ASSERT_EQ(p.messages.messages().size(), 1);
    EXPECT_TRUE(p.messages.messages()[0].contains(QStringLiteral("tabela ilegível")));
    doc->falhar = false;

    // Closed: the reference is gone as soon as close() returns, and the document stays open with its first window.
    EXPECT_TRUE(doc->editor->close());
    EXPECT_EQ(doc->editor, nullptr);
    EXPECT_EQ(doc->frames().size(), 1u);
    EXPECT_EQ(p.app.documents().size(), 1u);

    // The last window takes the document with it.
    EXPECT_TRUE(doc->frames().front()->close());
    EXPECT_TRUE(p.app.documents().empty());
}
