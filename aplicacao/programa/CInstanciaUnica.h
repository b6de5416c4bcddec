#pragma once

// One running program per user and display: a second start hands the file it was given to the first one over a
// local socket and ends once the first one says it opened the file. The first one opens the path exactly as if it
// had been named on its own command line. Another display (another login of the same user) has a program of its
// own: a file started there must open there, not on a screen nobody is looking at.
//
// The socket lives only in a folder of the user's own that nobody else may enter (checked, not assumed): in a
// shared folder another user could take the name first, receive the paths of later starts and answer for files
// it never opened. Without such a folder each start runs alone.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTextStream>

#include <functional>

class QLocalServer;

class CInstanciaUnica : public QObject {
    Q_OBJECT
public:
    // Longest path accepted from a peer; anything longer is dropped.
    static constexpr int kMaxBytes = 64 * 1024;
    // How long a later start waits for the first one to say it opened the file (which may show a message first).
    static constexpr int kEsperaConfirmacaoMs = 30000;

    // What became of a file handed to the first program.
    enum class Entrega {
        SemPrograma, // nobody answers: this start runs by itself
        Aberto,      // the first program opened it
        NaoAberto,   // the first program took it but did not open it, or never said it did
    };

    explicit CInstanciaUnica(QString nomeServidor, QObject* parent = nullptr);
    ~CInstanciaUnica() override;

    // The server's name for the current user on the current display; empty when the user has no private folder
    // for it (the program then runs as a lone instance).
    static QString NomePadrao();
    // The same for a given display (as $WAYLAND_DISPLAY and $DISPLAY name it).
    static QString NomePara(const QString& tela);
    static QString TelaAtual();
    // The folder the socket may live in: the user's runtime folder when it is a real folder (not a link), owned by
    // this user, with permissions 0700; empty otherwise.
    static QString PastaPrivada();

    // Second start: sends the name (its bytes as the command line gave them, made absolute) to a running program
    // and waits for its answer. The first program judges the name, by the same rule as its own command line.
    Entrega EncaminharParaPrimeira(const QByteArray& nome, int esperaConexaoMs = 2000,
                                   int esperaConfirmacaoMs = kEsperaConfirmacaoMs) const;
    // Second start of the program: hands the file over and says on `aviso` (the program's stderr) what became of
    // it, since this start then ends without a window.
    Entrega EntregarArquivo(const QByteArray& nome, QTextStream& aviso, int esperaConexaoMs = 1000,
                            int esperaConfirmacaoMs = kEsperaConfirmacaoMs) const;
    // First start: listens for names from later starts; `abrir` gets an absolute name's bytes as they came, opens
    // it and says whether it did. False when the server's name cannot be taken.
    bool Escutar(std::function<bool(const QByteArray&)> abrir);
    bool Escutando() const;

private:
    void NovaConexao();
    QString m_nome;
    QLocalServer* m_servidor = nullptr;
    std::function<bool(const QByteArray&)> m_abrir;
};
