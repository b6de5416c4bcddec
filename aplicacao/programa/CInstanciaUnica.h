#pragma once

// One running program per user and display: a second start hands the file it was given to the first one over a
// local socket and ends. The first one receives the path exactly as if it had been named on its own command line.
// Another display (another login of the same user) has a program of its own: a file started there must open
// there, not on a screen nobody is looking at.

#include <QObject>
#include <QString>
#include <QTextStream>

class QLocalServer;

class CInstanciaUnica : public QObject {
    Q_OBJECT
public:
    // Longest path accepted from a peer; anything longer is dropped.
    static constexpr int kMaxBytes = 64 * 1024;

    explicit CInstanciaUnica(QString nomeServidor, QObject* parent = nullptr);
    ~CInstanciaUnica() override;

    // The server's name for the current user on the current display.
    static QString NomePadrao();
    // The same for a given display (as $WAYLAND_DISPLAY and $DISPLAY name it).
    static QString NomePara(const QString& tela);
    static QString TelaAtual();

    // Second start: sends the (absolute) path to a running program. False when none answers.
    bool EncaminharParaPrimeira(const QString& caminho, int esperaMs = 2000) const;
    // Second start of the program: hands the file over and says so on `aviso` (the program's stderr), since this
    // start then ends without a window. False when no program answers.
    bool EntregarArquivo(const QString& caminho, QTextStream& aviso, int esperaMs = 1000) const;
    // First start: listens for paths from later starts. False when the name cannot be taken.
    bool Escutar();
    bool Escutando() const;

signals:
    void caminhoRecebido(const QString& caminho);

private:
    void NovaConexao();
    QString m_nome;
    QLocalServer* m_servidor = nullptr;
};
