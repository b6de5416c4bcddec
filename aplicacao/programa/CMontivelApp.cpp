#include "aplicacao/programa/CMontivelApp.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/IEditorTabelas.h"
#include "aplicacao/documento/IJanelaResultados.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/ligacoes/CBibliotecaEditorDinamica.h"
#include "aplicacao/programa/CChildFrame.h"
#include "aplicacao/programa/CDlgTransparent.h"
#include "aplicacao/programa/CInstanciaUnica.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CSplashWnd.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/CBibliotecaDinamica.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/DocumentTemplate.h"
#include "plataforma/quadro/FileNames.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/ISettings.h"
#include "plataforma/quadro/TextoUtf8.h"
#include "tabelas/CMontivelView.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#ifndef MONTIVEL_VERSAO
#define MONTIVEL_VERSAO ""
#endif

namespace {

// Options of the command line start with "-" ("-nologo" hides the splash); anything else names the file to open.
bool EhOpcao(const QByteArray& argumento) { return argumento.startsWith('-'); }

bool SemSplash(const LinhaDeComando& linha)
{
    for (const QByteArray& a : linha.argumentos) {
        const QByteArray nome = a.mid(a.startsWith("--") ? 2 : 1).toLower();
        if (EhOpcao(a) && (nome == "nologo" || nome == "sem-splash")) return true;
    }
    return false;
}

// The desktop's mail program, started with the file attached; the path goes as one argument, never through a shell.
ContextoDocumento::ResultadoEmail EnviarComXdgEmail(const QString& anexo)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programa.isEmpty()) return ContextoDocumento::ResultadoEmail::SemCliente;
    return QProcess::startDetached(programa, {QStringLiteral("--attach"), anexo})
               ? ContextoDocumento::ResultadoEmail::Iniciado
               : ContextoDocumento::ResultadoEmail::Falhou;
}

} // namespace

CMontivelApp::CMontivelApp(const quadro::Services& servicos, OpcoesInicio opcoes)
    : quadro::Application(servicos), m_opcoes(std::move(opcoes)), m_interacao(*servicos.messages)
{
    m_contexto.interacao = &m_interacao;
    m_contexto.tabelas = &m_editorTabelas;
    m_editorTabelas.DefinirCombos([this](quadro::CommandId id) -> QComboBox* {
        auto* janela = dynamic_cast<CMainFrame*>(mainFrame());
        if (!janela) return nullptr;
        return id == ID_COMBO_ETAPA_PERMUTA ? janela->ComboEtapaPermuta() : janela->ComboEtapa();
    });
    m_contexto.resultados = &m_janelaResultados;
    m_contexto.exportacao = &m_exportacao;
    m_contexto.enviarEmail = EnviarComXdgEmail;
    onCommand(quadro::ids::AppAbout, [this] {
        if (m_editor && m_editor->TemAbout()) m_editor->AboutDlg(m_versao);
    });
    if (QCoreApplication* qapp = QCoreApplication::instance()) qapp->installEventFilter(this);
}

CMontivelApp::~CMontivelApp()
{
    if (QCoreApplication* qapp = QCoreApplication::instance()) qapp->removeEventFilter(this);
    // Models hold engine objects: every document and window goes before the engine object and its library.
    delete m_janela;
    FecharDocumentos();
    CSplashWnd::HideSplash();
}

void CMontivelApp::FecharDocumentos()
{
    for (const auto& modelo : templates()) {
        const std::vector<quadro::Document*> documentos = modelo->documents();
        for (quadro::Document* d : documentos) delete d;
    }
}

CMainFrame* CMontivelApp::JanelaPrincipal() const { return m_janela; }

bool CMontivelApp::eventFilter(QObject* alvo, QEvent* evento)
{
    if (CSplashWnd::FilterAppMessage(evento)) return true;
    return quadro::Application::eventFilter(alvo, evento);
}

LinhaDeComando::LinhaDeComando(const QStringList& textos)
{
    for (const QString& t : textos) argumentos.append(t.toUtf8());
}

QByteArray CMontivelApp::ArquivoDaLinhaDeComando(const LinhaDeComando& linha)
{
    for (const QByteArray& a : linha.argumentos)
        if (!a.isEmpty() && !EhOpcao(a)) return a;
    return {};
}

QTranslator* CMontivelApp::InstalarTraducoesQt(QCoreApplication& app)
{
    // Owned by the application object, so it lives as long as the texts it translates.
    auto* traducao = new QTranslator(&app);
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return nullptr;
    }
    QCoreApplication::installTranslator(traducao);
    return traducao;
}

void CMontivelApp::RegistrarModelos(quadro::Application& app, ContextoDocumento& contexto)
{
    const auto documento = [&contexto](quadro::Application& a) -> quadro::Document* {
        return new CMontivelDoc(a, contexto);
    };
    app.addTemplate(std::make_unique<quadro::DocumentTemplate>(
        app, Texto(kModeloDocumento), documento, [] { return new CChildFrame; },
        [](quadro::Document& d) {
            auto& documento = static_cast<CMontivelDoc&>(d);
            return new CMontivelView(d, [&documento] { return documento.Modelo(); });
        }));
    contexto.modeloTabelas = &app.addTemplate(std::make_unique<quadro::DocumentTemplate>(
        app, Texto(kModeloJanelas), documento,
        [&contexto]() -> quadro::ChildFrame* {
            quadro::ChildFrame* frame = contexto.tabelas->CriarFrame();
            return frame ? frame : new quadro::ChildFrame;
        },
        [&contexto](quadro::Document& d) { return contexto.tabelas->CriarVista(static_cast<CMontivelDoc&>(d)); }));
    contexto.modeloResultados = &app.addTemplate(std::make_unique<quadro::DocumentTemplate>(
        app, Texto(kModeloJanelas), documento, nullptr,
        [&contexto](quadro::Document& d) { return contexto.resultados->CriarVista(static_cast<CMontivelDoc&>(d)); }));
}

bool CMontivelApp::CarregarMotor()
{
    // Only the program's own folder is searched: never the working directory or the library search path.
    auto biblioteca = CBibliotecaDinamica::Carregar(QDir(m_diretorio).filePath(Texto(kBibliotecaMotor)));
    FuncaoStart start = biblioteca ? biblioteca->Funcao<FuncaoStart>("Start") : nullptr;
    IMotorPlanilha* motor = start ? start() : nullptr;
    if (!motor) return false;
    m_bibliotecaMotor = std::move(biblioteca);
    m_motor.reset(motor);
    m_contexto.motor = m_motor.get();
    return true;
}

bool CMontivelApp::CarregarEditor()
{
    auto biblioteca = CBibliotecaDinamica::Carregar(QDir(m_diretorio).filePath(Texto(kBibliotecaEditor)));
    if (!biblioteca) return false;
    m_editor = std::make_unique<CBibliotecaEditorDinamica>(std::move(biblioteca), *services().messages);
    m_contexto.editor = m_editor.get();
    return true;
}

bool CMontivelApp::InitInstance()
{
    m_diretorio = QDir::cleanPath(m_opcoes.diretorioPrograma.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                       : m_opcoes.diretorioPrograma);
    // The report templates are the program's own files, beside it.
    m_exportacao.DefinirPastaModelos(QDir(m_diretorio).filePath(QStringLiteral("form")));
    m_versao = Texto(MONTIVEL_VERSAO);
    m_contexto.versaoProduto = m_versao.toStdString();

    CSplashWnd::SetEnabled(m_opcoes.splash && !SemSplash(m_opcoes.argumentos));
    CSplashWnd::ShowSplash();

    quadro::IMessageService& mensagens = *services().messages;
    if (!CarregarMotor()) {
        CSplashWnd::HideSplash();
        mensagens.show(Texto(kMsgFalhaMotor), quadro::IMessageService::Icon::Error);
        return false;
    }
    if (!CarregarEditor()) {
        CSplashWnd::HideSplash();
        mensagens.show(Texto(kMsgFalhaEditor), quadro::IMessageService::Icon::Error);
        return false;
    }

    loadProfile();
    RegistrarModelos(*this, m_contexto);

    if (!m_opcoes.nomeInstancia.isEmpty()) {
        m_instancia = new CInstanciaUnica(m_opcoes.nomeInstancia, this);
        m_instancia->Escutar([this](const QByteArray& nome) { return AbrirArquivoRecebido(nome); });
    }

    m_janela = new CMainFrame(*this);
    setMainFrame(m_janela);
    CSplashWnd::DefinirJanelaPrincipal(m_janela);
    m_janela->showMaximized();
    m_janela->repaint();

    const QByteArray arquivo = ArquivoDaLinhaDeComando(m_opcoes.argumentos);
    if (!arquivo.isEmpty())
        AbrirArquivoInicial(arquivo);
    else
        MostrarDialogoInicial();
    return true;
}

bool CMontivelApp::AbrirNome(const QByteArray& nome)
{
    // Under the guard a command's open runs under: at start-up or inside a later start's hand-over, memory running
    // out (or any failure the open does not say itself) is said in its box and the program goes on with its window.
    bool aberto = false;
    quadro::guarded(*services().messages, [&] {
        const std::optional<QString> caminho = quadro::pathFromBytes(nome);
        if (!caminho) {
            services().messages->show(
                quadro::cannotOpenMessage(QString::fromUtf8(nome), quadro::unreadableNameReason()));
            return;
        }
        aberto = openDocumentFile(*caminho) != nullptr;
    });
    return aberto;
}

bool CMontivelApp::AbrirArquivoInicial(const QByteArray& nome)
{
    // The open has said why it failed (the name, the file, the workbook, the study, each with its reason; only a
    // refused upgrade says nothing, and the user has just answered it): one box, with the reason.
    if (AbrirNome(nome)) return true;
    MostrarDialogoInicial();
    return false;
}

bool CMontivelApp::AbrirArquivoRecebido(const QByteArray& nome)
{
    // Called from the socket's signal: nothing may leave it for Qt's event loop.
    bool aberto = false;
    quadro::guarded(*services().messages, [&] {
        if (m_janela) {
            m_janela->showMaximized();
            m_janela->raise();
            m_janela->activateWindow();
        }
        aberto = AbrirNome(nome);
        // The open has said why; the later start hears the answer before the start dialog comes, as for the
        // command line's file.
        if (!aberto) QTimer::singleShot(0, this, [this] { MostrarDialogoInicial(); });
    });
    return aberto;
}

void CMontivelApp::MostrarDialogoInicial()
{
    if (m_dialogoInicial) {
        m_dialogoInicial(*this);
        return;
    }
    CDlgTransparent dialogo(*this, m_janela);
    dialogo.exec();
}

int CMontivelApp::ExitInstance()
{
    m_contexto.editor = nullptr;
    m_editor.reset();
    saveProfile();
    services().settings->sync();
    return 0;
}
