#include "aplicacao/programa/CInstanciaUnica.h"

#include "aplicacao/documento/TextosPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

CInstanciaUnica::CInstanciaUnica(QString nomeServidor, QObject* parent)
    : QObject(parent), m_nome(std::move(nomeServidor))
{
}

CInstanciaUnica::~CInstanciaUnica() = default;

QString CInstanciaUnica::TelaAtual()
{
    // Both, when both are set: a program started for X under Wayland and a native one share the session.
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString x = qEnvironmentVariable("DISPLAY");
    return wayland.isEmpty() || x.isEmpty() ? wayland + x : wayland + QLatin1Char('-') + x;
}

QString CInstanciaUnica::NomePara(const QString& tela)
{
    QString nome = QStringLiteral("montivel-v2-%1").arg(getuid());
    if (!tela.isEmpty()) {
        QString parte = tela.left(40);
        for (QChar& c : parte)
            if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')) c = QLatin1Char('_');
        nome += QLatin1Char('-') + parte;
    }
    // In the user's own runtime folder: in the shared temporary folder another user could take the name first and
    // receive the paths of later starts.
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

QString CInstanciaUnica::NomePadrao() { return NomePara(TelaAtual()); }

bool CInstanciaUnica::EntregarArquivo(const QString& caminho, QTextStream& aviso, int esperaMs) const
{
    if (!EncaminharParaPrimeira(caminho, esperaMs)) return false;
    aviso << QString::fromUtf8(kMsgArquivoEntregue).arg(QDir::toNativeSeparators(caminho)) << Qt::endl;
    return true;
}

bool CInstanciaUnica::EncaminharParaPrimeira(const QString& caminho, int esperaMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_nome);
    if (!socket.waitForConnected(esperaMs)) return false;
    // The first program runs in another folder: the path goes absolute.
    const QByteArray dados = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()).toUtf8() + '\n';
    socket.write(dados);
    const bool enviado = socket.waitForBytesWritten(esperaMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(esperaMs);
    return enviado;
}

bool CInstanciaUnica::Escutar()
{
    if (m_servidor) return m_servidor->isListening();
    m_servidor = new QLocalServer(this);
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_servidor->listen(m_nome)) {
        // A socket left by a program that ended abruptly: nobody answers it, so it is taken over.
        QLocalSocket sonda;
        sonda.connectToServer(m_nome);
        if (sonda.waitForConnected(200)) return false;
        QLocalServer::removeServer(m_nome);
        if (!m_servidor->listen(m_nome)) return false;
    }
    connect(m_servidor, &QLocalServer::newConnection, this, &CInstanciaUnica::NovaConexao);
    return true;
}

bool CInstanciaUnica::Escutando() const { return m_servidor && m_servidor->isListening(); }

void CInstanciaUnica::NovaConexao()
{
    while (QLocalSocket* socket = m_servidor->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        const auto ler = [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxBytes) {
                socket->abort();
                return;
            }
            const qsizetype fim = buffer->indexOf('\n');
            if (fim < 0) return;
            const QString caminho = QString::fromUtf8(buffer->left(fim));
            buffer->clear();
            socket->disconnectFromServer();
            if (!caminho.isEmpty() && !QDir::isRelativePath(caminho)) emit caminhoRecebido(caminho);
        };
        connect(socket, &QLocalSocket::readyRead, this, ler);
        if (socket->bytesAvailable() > 0) ler();
    }
}
