#include "plataforma/planilha/GravacaoSegura.h"

#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/SistemaArquivos.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

const char* const Interface = "IPastaTrabalho";

// Short and fixed, so that any name the folder accepts can be saved, and recognisable, so that a save can tell
// the leftovers of a killed save from other files.
constexpr char kPrefixoTemporario[] = ".planilha-tmp-";
constexpr std::size_t kTamanhoPrefixo = sizeof(kPrefixoTemporario) - 1;
constexpr int kMaxLinks = 40;

[[noreturn]] void Falhar(const std::string& caminho, const char* etapa, int erro)
{
    const StatusPlanilha status =
        erro == EACCES || erro == EPERM ? StatusPlanilha::AcessoNegado : StatusPlanilha::EscritaFalhou;
    throw ErroPlanilha(status, Interface,
                       "não foi possível gravar \"" + caminho + "\" (" + etapa + "): " + TextoErroSistema(erro));
}

std::string PastaDe(const std::string& caminho)
{
    const auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}

[[noreturn]] void Recusar(const std::string& caminho, const std::string& motivo)
{
    throw ErroPlanilha(StatusPlanilha::AcessoNegado, Interface,
                       "não foi possível gravar \"" + caminho + "\": " + motivo);
}

// Where a path leads, with every link along it resolved: a save through a symbolic link writes the file the link
// names, since renaming over the link itself would turn it into a plain file and leave the linked file as it was.
// Each link is checked where it is found, folders as well as the file: anyone may plant a link in a shared folder,
// and one standing for a folder redirects the save as surely as one standing for the file. The path returned is
// absolute and holds no link, so "..", once the links before it are resolved, simply goes up.
std::string ResolverLinks(const std::string& caminho)
{
    if (caminho.empty()) Falhar(caminho, "leitura do caminho", ENOENT);
    std::string feito;
    if (caminho.front() != '/') {
        std::vector<char> atual(4096);
        while (!::getcwd(atual.data(), atual.size())) {
            if (errno != ERANGE) Falhar(caminho, "leitura da pasta atual", errno);
            atual.resize(atual.size() * 2);
        }
        feito = atual.data();
    }
    std::vector<std::string> pendentes; // the components still to walk, the next one last
    auto empilhar = [&pendentes](std::string_view texto) {
        std::vector<std::string> partes;
        for (std::size_t inicio = 0; inicio <= texto.size();) {
            const std::size_t fim = std::min(texto.find('/', inicio), texto.size());
            if (fim > inicio) partes.emplace_back(texto.substr(inicio, fim - inicio));
            inicio = fim + 1;
        }
        pendentes.insert(pendentes.end(), partes.rbegin(), partes.rend());
    };
    empilhar(caminho);
    int links = 0;
    while (!pendentes.empty()) {
        const std::string componente = std::move(pendentes.back());
        pendentes.pop_back();
        if (componente == ".") continue;
        if (componente == "..") {
            feito.resize(feito.empty() ? 0 : feito.rfind('/'));
            continue;
        }
        const std::string proximo = feito + "/" + componente;
        struct stat info;
        if (::lstat(proximo.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            // What is missing or not a folder fails, with its reason, where the save creates its file.
            feito = proximo;
            continue;
        }
        if (++links > kMaxLinks) Falhar(caminho, "leitura do link", ELOOP);
        struct stat pasta;
        if (::stat(feito.empty() ? "/" : feito.c_str(), &pasta) != 0) Falhar(caminho, "leitura do link", errno);
        if (!PodeSeguirLink(pasta, info, ::geteuid()))
            Recusar(caminho, "o link \"" + proximo +
                                 "\" numa pasta compartilhada é de outro usuário, e gravar por ele poderia substituir "
                                 "um arquivo em outro lugar");
        std::vector<char> destino(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t n = ::readlink(proximo.c_str(), destino.data(), destino.size());
        if (n < 0) Falhar(caminho, "leitura do link", errno);
        if (static_cast<std::size_t>(n) >= destino.size()) { // the link changed under us; read it again
            pendentes.push_back(componente);
            continue;
        }
        const std::string_view alvo(destino.data(), static_cast<std::size_t>(n));
        if (alvo.empty()) Falhar(caminho, "leitura do link", ENOENT);
        if (alvo.front() == '/') feito.clear();
        empilhar(alvo);
    }
    return feito.empty() ? "/" : feito;
}

std::string NomeGrupo(gid_t grupo)
{
    std::vector<char> memoria(4096);
    struct group registro;
    struct group* achado = nullptr;
    if (::getgrgid_r(grupo, &registro, memoria.data(), memoria.size(), &achado) == 0 && achado && achado->gr_name)
        return achado->gr_name;
    return std::to_string(grupo);
}

// An existing file's owner and group pass to its new generation, as an editor keeps them: the owner only for
// root, the group wherever the user belongs to it. Returns what could not be kept, for the user to be told.
std::string ManterDono(int arquivo, const std::string& caminho, const struct stat& antigo)
{
    struct stat novo;
    if (::fstat(arquivo, &novo) != 0 || (novo.st_uid == antigo.st_uid && novo.st_gid == antigo.st_gid)) return {};
    if (::fchown(arquivo, antigo.st_uid, antigo.st_gid) == 0 ||
        ::fchown(arquivo, static_cast<uid_t>(-1), antigo.st_gid) == 0 || novo.st_gid == antigo.st_gid)
        return {};
    return "O grupo \"" + NomeGrupo(antigo.st_gid) + "\" de \"" + caminho +
           "\" não pôde ser mantido, porque o usuário não pertence a ele: o arquivo passou ao grupo \"" +
           NomeGrupo(novo.st_gid) + "\", sem as permissões de grupo.";
}

std::string NomeTemporario(const std::string& pasta)
{
    static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Drawn afresh each time: a generator kept in memory would give a forked process the same names as its parent.
    std::random_device aleatorio;
    std::uniform_int_distribution<std::size_t> letra(0, sizeof(kLetras) - 2);
    std::string nome = kPrefixoTemporario;
    for (int i = 0; i < 10; ++i) nome += kLetras[letra(aleatorio)];
    return pasta + "/" + nome;
}

// A temporary file of ours is locked for as long as its save runs, so one that can be locked belongs to a save
// that was killed, provided no save is between creating its file and locking it: saves into one folder create
// their temporary files and clear the abandoned ones in turns, under a lock on the folder. A folder that cannot
// be locked (another user holds it, or it cannot be opened) is not cleared at all: a leftover file does less harm
// than another save's file removed under it.
class TurnoPasta {
public:
    TurnoPasta(SistemaArquivos& sistema, const std::string& pasta) : m_sistema(sistema)
    {
        m_pasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_pasta < 0) return;
        // Another save holds the turn for a few milliseconds; a hold much longer than that is nobody's save.
        for (int tentativa = 0; tentativa < kTentativasTurno; ++tentativa) {
            if (m_sistema.Travar(m_pasta, LOCK_EX | LOCK_NB) == 0) {
                m_travada = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~TurnoPasta()
    {
        Liberar();
        if (m_pasta >= 0) ::close(m_pasta);
    }
    TurnoPasta(const TurnoPasta&) = delete;
    TurnoPasta& operator=(const TurnoPasta&) = delete;

    bool Travada() const { return m_travada; }
    // Explicitly: a child process forked meanwhile shares the open folder, and a close would not end the turn.
    void Liberar()
    {
        if (m_travada) m_sistema.Travar(m_pasta, LOCK_UN);
        m_travada = false;
    }

private:
    static constexpr int kTentativasTurno = 400; // 2 s
    SistemaArquivos& m_sistema;
    int m_pasta = -1;
    bool m_travada = false;
};

void RemoverTemporariosAbandonados(const std::string& pasta)
{
    DIR* diretorio = ::opendir(pasta.c_str());
    if (!diretorio) return;
    const int descritorPasta = ::dirfd(diretorio);
    while (const dirent* entrada = ::readdir(diretorio)) {
        if (std::strncmp(entrada->d_name, kPrefixoTemporario, kTamanhoPrefixo) != 0) continue;
        const int arquivo = ::openat(descritorPasta, entrada->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (arquivo < 0) continue;
        struct stat aberto;
        struct stat atual;
        if (::fstat(arquivo, &aberto) == 0 && S_ISREG(aberto.st_mode) && aberto.st_uid == ::geteuid() &&
            ::flock(arquivo, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(descritorPasta, entrada->d_name, &atual, AT_SYMLINK_NOFOLLOW) == 0 &&
            atual.st_dev == aberto.st_dev && atual.st_ino == aberto.st_ino)
            ::unlinkat(descritorPasta, entrada->d_name, 0);
        ::close(arquivo);
    }
    ::closedir(diretorio);
}

} // namespace

bool PodeSeguirLink(const struct stat& pasta, const struct stat& link, uid_t usuario)
{
    const bool compartilhada = (pasta.st_mode & S_ISVTX) && (pasta.st_mode & S_IWOTH);
    return !compartilhada || link.st_uid == usuario || link.st_uid == pasta.st_uid;
}

std::string GravarArquivoSeguro(SistemaArquivos& sistema, const std::string& caminho, std::string_view dados,
                                int* releitura)
{
    const std::string alvo = ResolverLinks(caminho);
    const std::string pasta = PastaDe(alvo);

    // What is replaced is the entry itself, never what a link put there since the path was resolved names: owner,
    // group and mode are that entry's, and a link that has appeared in its place is refused.
    struct stat antigo;
    const bool achado = ::lstat(alvo.c_str(), &antigo) == 0;
    if (achado && S_ISLNK(antigo.st_mode)) Recusar(caminho, "\"" + alvo + "\" passou a ser um link durante a gravação");
    const bool existe = achado && S_ISREG(antigo.st_mode);
    // The rename would replace a write-protected file as readily as any other: the protection is the user's.
    if (existe && ::faccessat(AT_FDCWD, alvo.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        Falhar(caminho, "arquivo protegido contra gravação", errno);

    TurnoPasta turno(sistema, pasta);
    if (turno.Travada()) RemoverTemporariosAbandonados(pasta);

    // Created with no more than the target's own permission bits, and no group ones until the group is the
    // target's: a file made with wider ones and narrowed afterwards could be opened by another user in between,
    // and that user would then read the whole new file as it is written.
    const mode_t modo = existe ? (antigo.st_mode & 0707) : 0666;
    std::string temporario;
    int arquivo = -1;
    for (int tentativa = 0; tentativa < 100 && arquivo < 0; ++tentativa) {
        temporario = NomeTemporario(pasta);
        arquivo = sistema.Criar(temporario.c_str(), modo);
        if (arquivo < 0 && errno != EEXIST) Falhar(caminho, "criação do arquivo temporário", errno);
    }
    if (arquivo < 0) Falhar(caminho, "criação do arquivo temporário", EEXIST);

    // The lock lives on in a duplicate until the rename, past the close that reports late write errors; the
    // duplicate is also what the caller reads the file back through.
    int trava = -1;
    if (sistema.Travar(arquivo, LOCK_EX | LOCK_NB) == 0 || releitura) trava = ::fcntl(arquivo, F_DUPFD_CLOEXEC, 0);
    if (releitura && trava < 0) {
        const int erro = errno;
        sistema.Fechar(arquivo);
        ::unlink(temporario.c_str());
        Falhar(caminho, "duplicação do arquivo temporário", erro);
    }
    turno.Liberar();
    auto desistir = [&](const char* etapa, int erro) {
        if (arquivo >= 0) sistema.Fechar(arquivo);
        ::unlink(temporario.c_str());
        if (trava >= 0) ::close(trava);
        Falhar(caminho, etapa, erro);
    };

    // Bits the umask took away at the creation, and the special ones, before any byte is written (and after the
    // change of owner, which clears the set-id bits). A group that could not be kept gets none of the old group's
    // rights: they were granted to that group, not to whichever one the file falls to.
    std::string aviso;
    if (existe) {
        aviso = ManterDono(arquivo, alvo, antigo);
        ::fchmod(arquivo, antigo.st_mode & (aviso.empty() ? 07777 : 07707 & ~S_ISGID));
    }

    const char* p = dados.data();
    std::size_t restante = dados.size();
    while (restante > 0) {
        const ssize_t escritos = sistema.Escrever(arquivo, p, restante);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            desistir("escrita", errno);
        }
        if (escritos == 0) desistir("escrita", ENOSPC);
        p += escritos;
        restante -= static_cast<std::size_t>(escritos);
    }
    if (sistema.Sincronizar(arquivo) != 0) desistir("descarga em disco", errno);
    const int fechado = sistema.Fechar(arquivo);
    arquivo = -1;
    if (fechado != 0) desistir("fechamento", errno);
    if (sistema.Renomear(temporario.c_str(), alvo.c_str()) != 0) desistir("renomeação", errno);
    if (releitura) {
        ::flock(trava, LOCK_UN);
        *releitura = trava;
    } else if (trava >= 0) {
        ::close(trava);
    }

    // Make the rename itself durable; a failure here no longer endangers either file.
    const int descritorPasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descritorPasta >= 0) {
        ::fsync(descritorPasta);
        ::close(descritorPasta);
    }
    return aviso;
}
