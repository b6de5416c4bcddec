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
#include "tabelas/CMontivelView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTranslator>
#include <gtest/gtest.h>
#include <unistd.h>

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

QString MotorReal() { return QDir(kBin).filePath(QStringLiteral("libplanilha.so")); }
QString EditorReal() { return QDir(kBin).filePath(QStringLiteral("libcorvimed.so")); }

struct Inicio {
    explicit Inicio(OpcoesInicio opcoes) : app(s.servicos(), withoutSplash(std::move(opcoes)))
    {
        app.DefinirDialogoInicial([this](CMontivelApp&) {
            ++dialogos;
            mensagensAntesDoDialogo = s.mensagens.messages();
        });
    }
    ~Inicio() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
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
        EXPECT_EQ(PrimeirasLinhas(i.mensagensAntesDoDialogo),
                  PrimeirasLinhas(QStringList{c.primeira, Utf8(kMsgFalhaAbrirSelecionado)}));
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

    // The second start runs elsewhere: a relative name goes over as the absolute path it means there.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    const bool entregue = CInstanciaUnica(nome).EncaminharParaPrimeira(QStringLiteral("m.mvlx"));
    QDir::setCurrent(antes);
    ASSERT_TRUE(entregue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !primeira.app.documents().empty(); }, 5000));
    EXPECT_EQ(primeira.app.documents().front()->pathName(), arquivo);
    EXPECT_TRUE(primeira.s.mensagens.entries().empty());

    // A handed-over file that does not open is treated exactly like one on the command line.
    ASSERT_TRUE(CInstanciaUnica(nome).EncaminharParaPrimeira(tmp.filePath(QStringLiteral("falta.mvlx"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return primeira.dialogos == 2; }, 5000));
    EXPECT_EQ(primeira.mensagensAntesDoDialogo.last(), Utf8(kMsgFalhaAbrirSelecionado));

    // Nobody listening: the start goes on by itself.
    EXPECT_FALSE(CInstanciaUnica(nome + QStringLiteral("-ninguem")).EncaminharParaPrimeira(arquivo, 200));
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
    QTextStream saida(&aviso);
    ASSERT_TRUE(CInstanciaUnica(tela2).EntregarArquivo(b, saida));
    ASSERT_TRUE(CInstanciaUnica(tela1).EntregarArquivo(a, saida));
    EXPECT_EQ(aviso, Utf8(kMsgArquivoEntregue).arg(b) + QLatin1Char('\n') + Utf8(kMsgArquivoEntregue).arg(a) +
                         QLatin1Char('\n'));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !primeira.app.documents().empty() && !segunda.app.documents().empty(); }, 5000));
    ASSERT_EQ(primeira.app.documents().size(), 1u);
    ASSERT_EQ(segunda.app.documents().size(), 1u);
    EXPECT_EQ(primeira.app.documents().front()->pathName(), a);
    EXPECT_EQ(segunda.app.documents().front()->pathName(), b);

    // Where nobody listens nothing is said: that start opens its own window.
    aviso.clear();
    EXPECT_FALSE(CInstanciaUnica(CInstanciaUnica::NomePara(QStringLiteral(":%1.9").arg(getpid())))
                     .EntregarArquivo(a, saida, 200));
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
    ASSERT_TRUE(primeira.Escutar());
    EXPECT_TRUE(QFileInfo::exists(nome));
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
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Atual() == nullptr; }, 5000));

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
