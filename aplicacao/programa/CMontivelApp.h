#pragma once

// The application object: it finds its folder and version, binds the two libraries the program cannot run without
// (the workbook engine libplanilha.so and the editor library libcorvimed.so, both by absolute path from the
// program's folder), registers the three document templates, shows the main window and then opens the file named
// on the command line or shows the start dialog. It owns the engine object and both libraries for the whole run.

#include "aplicacao/documento/CInteracaoMensagens.h"
#include "aplicacao/documento/ContextoDocumento.h"
#include "aplicacao/ligacoes/CEditorTabelas.h"
#include "aplicacao/ligacoes/CExportacaoRelatorio.h"
#include "aplicacao/ligacoes/CJanelaResultados.h"
#include "plataforma/quadro/Application.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

class CBibliotecaDinamica;
class CInstanciaUnica;
class CMainFrame;
class QCoreApplication;
class QTranslator;
class IBibliotecaEditor;
class IMotorPlanilha;

// The command line without the program name, as the system hands it over: bytes. A file named there becomes text
// only through the rule for names (quadro::pathFromBytes), so that a name that is not UTF-8 never opens another file.
struct LinhaDeComando {
    QList<QByteArray> argumentos;

    LinhaDeComando() = default;
    LinhaDeComando(QList<QByteArray> bytes) : argumentos(std::move(bytes)) {}
    // Arguments the caller already holds as text (their UTF-8).
    LinhaDeComando(const QStringList& textos);
    LinhaDeComando(std::initializer_list<QString> textos) : LinhaDeComando(QStringList(textos)) {}
};

struct OpcoesInicio {
    QString diretorioPrograma; // empty: the folder of the running program file
    LinhaDeComando argumentos;
    bool splash = true;
    // Name of the local server later starts hand their file to; empty: none.
    QString nomeInstancia;
};

class CMontivelApp : public quadro::Application {
    Q_OBJECT
public:
    static constexpr const char* kBibliotecaMotor = "libplanilha.so";
    static constexpr const char* kBibliotecaEditor = "libcorvimed.so";

    CMontivelApp(const quadro::Services& servicos, OpcoesInicio opcoes);
    ~CMontivelApp() override;

    // True to run the event loop, false to end the program.
    bool InitInstance();
    int ExitInstance();

    IMotorPlanilha* ObterMotorPlanilha() const { return m_motor.get(); }
    IBibliotecaEditor* Editor() const { return m_editor.get(); }
    const QString& DiretorioPrograma() const { return m_diretorio; }
    const QString& VersaoProduto() const { return m_versao; }
    CMainFrame* JanelaPrincipal() const;
    ContextoDocumento& Contexto() { return m_contexto; }
    CInstanciaUnica* Instancia() const { return m_instancia; }

    // The start dialog (by default CDlgTransparent, modal); tests put a recorder in its place.
    using DialogoInicial = std::function<void(CMontivelApp&)>;
    void DefinirDialogoInicial(DialogoInicial dialogo) { m_dialogoInicial = std::move(dialogo); }
    // The file of the command line: opened, or the message and the start dialog.
    bool AbrirArquivoInicial(const QByteArray& nome);
    // A file handed over by a later start (its name's bytes): true once it is open (the later start then ends
    // saying so); otherwise the message, and the start dialog after the later start has its answer.
    bool AbrirArquivoRecebido(const QByteArray& nome);

    // The model, table-editor and results templates over `contexto` (which must outlive them), in that order.
    static void RegistrarModelos(quadro::Application& app, ContextoDocumento& contexto);
    // The file named on a command line (the first argument that is not an option), as its bytes; empty if none.
    static QByteArray ArquivoDaLinhaDeComando(const LinhaDeComando& linha);
    // Qt's own Brazilian Portuguese texts (file and print dialogs, message-box buttons), whatever the user's locale:
    // the program speaks Portuguese throughout. The translator belongs to `app`; null when Debian's translations
    // are not installed.
    static QTranslator* InstalarTraducoesQt(QCoreApplication& app);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    bool CarregarMotor();
    bool CarregarEditor();
    void MostrarDialogoInicial();
    // Opens the file of that name, or says why not (a name that is not UTF-8 is refused before any lookup).
    bool AbrirNome(const QByteArray& nome);
    void FecharDocumentos();

    OpcoesInicio m_opcoes;
    QString m_diretorio;
    QString m_versao;
    CInteracaoMensagens m_interacao;
    CJanelaResultados m_janelaResultados;
    CExportacaoRelatorio m_exportacao;
    CEditorTabelas m_editorTabelas;
    ContextoDocumento m_contexto;
    // The engine object goes before its library (members are destroyed in reverse order).
    std::unique_ptr<CBibliotecaDinamica> m_bibliotecaMotor;
    std::unique_ptr<IMotorPlanilha> m_motor;
    std::unique_ptr<IBibliotecaEditor> m_editor;
    QPointer<CMainFrame> m_janela;
    CInstanciaUnica* m_instancia = nullptr;
    DialogoInicial m_dialogoInicial;
};
