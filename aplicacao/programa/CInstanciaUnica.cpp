#include "aplicacao/programa/CInstanciaUnica.h"

#include "aplicacao/documento/TextosPrograma.h"
#include "plataforma/quadro/FileNames.h"
#include "plataforma/quadro/Paths.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {
constexpr char kAberto = '1';
constexpr char kNaoAberto = '0';
} // namespace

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

QString CInstanciaUnica::PastaPrivada()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty()) return {};
    // lstat: a link to a folder is refused like any other stranger's choice of place.
    struct stat info {};
    if (::lstat(QFile::encodeName(pasta).constData(), &info) != 0) return {};
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 0777) != 0700) return {};
    return pasta;
}

QString CInstanciaUnica::NomePara(const QString& tela)
{
    const QString pasta = PastaPrivada();
    if (pasta.isEmpty()) return {};
    QString nome = QStringLiteral("montivel-v3-%1").arg(::getuid());
    if (!tela.isEmpty()) {
        QString parte = tela.left(40);
        for (QChar& c : parte)
            if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')) c = QLatin1Char('_');
        nome += QLatin1Char('-') + parte;
    }
    return QDir(pasta).filePath(nome);
}

QString CInstanciaUnica::NomePadrao() { return NomePara(TelaAtual()); }

CInstanciaUnica::Entrega CInstanciaUnica::EntregarArquivo(const QByteArray& nome, QTextStream& aviso,
                                                          int esperaConexaoMs, int esperaConfirmacaoMs) const
{
    const Entrega entrega = EncaminharParaPrimeira(nome, esperaConexaoMs, esperaConfirmacaoMs);
    const QString nativo = QDir::toNativeSeparators(QString::fromUtf8(nome));
    if (entrega == Entrega::Aberto)
        aviso << QString::fromUtf8(kMsgArquivoEntregue).arg(nativo) << Qt::endl;
    else if (entrega == Entrega::NaoAberto)
        aviso << QString::fromUtf8(kMsgArquivoNaoConfirmado).arg(nativo) << Qt::endl;
    return entrega;
}

CInstanciaUnica::Entrega CInstanciaUnica::EncaminharParaPrimeira(const QByteArray& nome, int esperaConexaoMs,
                                                                 int esperaConfirmacaoMs) const
{
    if (m_nome.isEmpty()) return Entrega::SemPrograma;
    QLocalSocket socket;
    socket.connectToServer(m_nome);
    if (!socket.waitForConnected(esperaConexaoMs)) return Entrega::SemPrograma;
    // The first program runs in another folder: the path goes absolute. A name that is not UTF-8 goes as its bytes
    // (after this folder's), for the first program to refuse where the user looks.
    QByteArray dados;
    if (const std::optional<QString> caminho = quadro::pathFromBytes(nome))
        dados = quadro::absolutePath(*caminho).toUtf8();
    else
        dados = nome.startsWith('/') ? nome : QFile::encodeName(QDir::currentPath()) + '/' + nome;
    dados += '\n';
    socket.write(dados);
    if (!socket.waitForBytesWritten(esperaConexaoMs)) return Entrega::NaoAberto;
    // Only the answer counts: a program that took the path and closed, or never answered, opened nothing we know of.
    while (socket.bytesAvailable() < 1) {
        if (socket.state() != QLocalSocket::ConnectedState || !socket.waitForReadyRead(esperaConfirmacaoMs)) break;
    }
    char resposta = 0;
    const bool respondeu = socket.bytesAvailable() >= 1 && socket.getChar(&resposta);
    socket.abort();
    return respondeu && resposta == kAberto ? Entrega::Aberto : Entrega::NaoAberto;
}

bool CInstanciaUnica::Escutar(std::function<bool(const QByteArray&)> abrir)
{
    if (m_servidor) return m_servidor->isListening();
    if (m_nome.isEmpty()) return false;
    m_abrir = std::move(abrir);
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
        auto atendido = std::make_shared<bool>(false);
        const auto ler = [this, socket, buffer, atendido] {
            if (*atendido) return;
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxBytes) {
                socket->abort();
                return;
            }
            const qsizetype fim = buffer->indexOf('\n');
            if (fim < 0) return;
            *atendido = true;
            // The bytes as they came: the name is judged by the rule for names where it is opened.
            const QByteArray nome = buffer->left(fim);
            buffer->clear();
            // Opening may show a message and wait for the user: the peer may be gone by the time it returns.
            const QPointer<QLocalSocket> guarda(socket);
            const bool aberto = nome.startsWith('/') && m_abrir && m_abrir(nome);
            if (!guarda) return;
            socket->write(aberto ? &kAberto : &kNaoAberto, 1);
            socket->flush();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, ler);
        if (socket->bytesAvailable() > 0) ler();
    }
}
