#pragma once

// One running program per user: a second start hands the file it was given to the first one over a local socket
// and ends. The first one receives the path exactly as if it had been named on its own command line.

#include <QObject>
#include <QString>

class QLocalServer;

class CInstanciaUnica : public QObject {
    Q_OBJECT
public:
    // Longest path accepted from a peer; anything longer is dropped.
    static constexpr int kMaxBytes = 64 * 1024;

    explicit CInstanciaUnica(QString nomeServidor, QObject* parent = nullptr);
    ~CInstanciaUnica() override;

    // The server's name for the current user.
    static QString NomePadrao();

    // Second start: sends the (absolute) path to a running program. False when none answers.
    bool EncaminharParaPrimeira(const QString& caminho, int esperaMs = 2000) const;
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
