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
#include <utility>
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

[[noreturn]] void Recusar(const std::string& caminho, const std::string& motivo)
{
    throw ErroPlanilha(StatusPlanilha::AcessoNegado, Interface,
                       "não foi possível gravar \"" + caminho + "\": " + motivo);
}

// A descriptor closed when it goes out of scope.
class Descritor {
public:
    Descritor() = default;
    explicit Descritor(int valor) : m_valor(valor) {}
    ~Descritor()
    {
        if (m_valor >= 0) ::close(m_valor);
    }
    Descritor(Descritor&& outro) noexcept : m_valor(std::exchange(outro.m_valor, -1)) {}
    Descritor& operator=(Descritor&& outro) noexcept
    {
        std::swap(m_valor, outro.m_valor);
        return *this;
    }

    int Valor() const { return m_valor; }

private:
    int m_valor = -1;
};

// Where a save writes: the folder it found, held open, and the file's name in it. Every later step names the file
// relative to that folder, never by its path again: the kernel would walk the path afresh each time, and another
// user who may rename entries on the way (in a shared folder) could turn a folder into a link between two steps.
struct Destino {
    Descritor pasta;          // O_PATH
    std::string caminhoPasta; // absolute, without links; for messages only
    std::string nome;
    bool achado = false; // something is there under that name: `antigo` is what
    struct stat antigo {};

    std::string Caminho() const { return caminhoPasta + "/" + nome; }
};

Descritor AbrirCaminho(int pasta, const char* nome, int opcoes, const std::string& caminho)
{
    const int aberto = ::openat(pasta, nome, O_PATH | O_CLOEXEC | opcoes);
    if (aberto < 0) Falhar(caminho, "leitura do caminho", errno);
    return Descritor(aberto);
}

// Walks the path one component at a time, each opened from the folder before it without following a link. A link
// on the way (folders as well as the file) is checked through the descriptor of the link itself and of the folder
// that holds it, then read through that same descriptor, so what is followed is what was checked: a save through
// a symbolic link writes the file the link names, since renaming over the link itself would turn it into a plain
// file and leave the linked file as it was; and anyone may plant a link in a shared folder. ".." goes up from the
// folder reached, as the kernel goes.
Destino AbrirDestino(const std::string& caminho)
{
    if (caminho.empty()) Falhar(caminho, "leitura do caminho", ENOENT);
    Destino destino;
    std::string& feito = destino.caminhoPasta; // empty for the root
    if (caminho.front() == '/') {
        destino.pasta = AbrirCaminho(AT_FDCWD, "/", O_DIRECTORY, caminho);
    } else {
        std::vector<char> atual(4096);
        while (!::getcwd(atual.data(), atual.size())) {
            if (errno != ERANGE) Falhar(caminho, "leitura da pasta atual", errno);
            atual.resize(atual.size() * 2);
        }
        feito = atual.data();
        if (feito == "/") feito.clear();
        destino.pasta = AbrirCaminho(AT_FDCWD, ".", O_DIRECTORY, caminho);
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
    for (;;) {
        // A path that ends at a folder names no file to write.
        if (pendentes.empty()) Falhar(caminho, "leitura do caminho", EISDIR);
        const std::string componente = std::move(pendentes.back());
        pendentes.pop_back();
        const bool ultimo = pendentes.empty();
        if (componente == "." || componente == "..") {
            if (componente == "..") {
                destino.pasta = AbrirCaminho(destino.pasta.Valor(), "..", O_DIRECTORY, caminho);
                feito.resize(feito.empty() ? 0 : feito.rfind('/'));
            }
            continue;
        }
        const int aberto = ::openat(destino.pasta.Valor(), componente.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (aberto < 0 && ultimo && errno == ENOENT) {
            destino.nome = componente;
            return destino;
        }
        const std::string proximo = feito + "/" + componente;
        if (aberto < 0 && errno == ENOENT)
            throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface,
                               "não foi possível gravar \"" + caminho + "\": a pasta \"" + proximo + "\" não existe");
        if (aberto < 0) Falhar(caminho, "leitura do caminho", errno);
        Descritor entrada(aberto);
        struct stat info;
        if (::fstat(entrada.Valor(), &info) != 0) Falhar(caminho, "leitura do caminho", errno);
        if (!S_ISLNK(info.st_mode)) {
            if (ultimo) {
                destino.nome = componente;
                destino.achado = true;
                destino.antigo = info;
                return destino;
            }
            if (!S_ISDIR(info.st_mode)) Falhar(caminho, "leitura do caminho", ENOTDIR);
            destino.pasta = std::move(entrada);
            feito = proximo;
            continue;
        }
        if (++links > kMaxLinks) Falhar(caminho, "leitura do link", ELOOP);
        struct stat pasta;
        if (::fstat(destino.pasta.Valor(), &pasta) != 0) Falhar(caminho, "leitura do link", errno);
        if (!PodeSeguirLink(pasta, info, ::geteuid()))
            Recusar(caminho, "o link \"" + proximo +
                                 "\" numa pasta compartilhada é de outro usuário, e gravar por ele poderia substituir "
                                 "um arquivo em outro lugar");
        // A link never changes once made; only a file system that reports no size needs a second, larger read.
        std::vector<char> alvo(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t n;
        while ((n = ::readlinkat(entrada.Valor(), "", alvo.data(), alvo.size())) >= 0 &&
               static_cast<std::size_t>(n) >= alvo.size())
            alvo.resize(alvo.size() * 2);
        if (n < 0) Falhar(caminho, "leitura do link", errno);
        if (n == 0) Falhar(caminho, "leitura do link", ENOENT);
        if (alvo.front() == '/') {
            destino.pasta = AbrirCaminho(AT_FDCWD, "/", O_DIRECTORY, caminho);
            feito.clear();
        }
        empilhar(std::string_view(alvo.data(), static_cast<std::size_t>(n)));
    }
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

std::string NomeTemporario()
{
    static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Drawn afresh each time: a generator kept in memory would give a forked process the same names as its parent.
    std::random_device aleatorio;
    std::uniform_int_distribution<std::size_t> letra(0, sizeof(kLetras) - 2);
    std::string nome = kPrefixoTemporario;
    for (int i = 0; i < 10; ++i) nome += kLetras[letra(aleatorio)];
    return nome;
}

// A temporary file of ours is locked for as long as its save runs, so one that can be locked belongs to a save
// that was killed, provided no save is between creating its file and locking it: saves into one folder create
// their temporary files and clear the abandoned ones in turns, under a lock on the folder. A folder that cannot
// be locked (another user holds it, or it cannot be opened) is not cleared at all: a leftover file does less harm
// than another save's file removed under it. The lock is taken on the folder the save already holds open, so a wait
// for it gives nobody the time to put another folder in its place.
class TurnoPasta {
public:
    TurnoPasta(SistemaArquivos& sistema, int pasta) : m_sistema(sistema), m_pasta(pasta)
    {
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
    ~TurnoPasta() { Liberar(); }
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

void RemoverTemporariosAbandonados(int pasta)
{
    const int lista = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lista < 0) return;
    DIR* diretorio = ::fdopendir(lista);
    if (!diretorio) {
        ::close(lista);
        return;
    }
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
    const Destino destino = AbrirDestino(caminho);
    const int pasta = destino.pasta.Valor();
    const std::string alvo = destino.Caminho();
    const char* const nome = destino.nome.c_str();

    // Owner, group and mode are those of the entry found, never of what a link there names.
    const struct stat& antigo = destino.antigo;
    const bool existe = destino.achado && S_ISREG(antigo.st_mode);
    // The rename would replace a write-protected file as readily as any other: the protection is the user's.
    if (existe && ::faccessat(pasta, nome, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        Falhar(caminho, "arquivo protegido contra gravação", errno);

    // The same folder opened for reading, for its lock, its listing and its flush; a folder the user may write but
    // not list is saved into all the same, without them.
    const Descritor lida(::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    TurnoPasta turno(sistema, lida.Valor());
    if (turno.Travada()) RemoverTemporariosAbandonados(lida.Valor());

    // Created with no more than the target's own permission bits, and no group ones until the group is the
    // target's: a file made with wider ones and narrowed afterwards could be opened by another user in between,
    // and that user would then read the whole new file as it is written.
    const mode_t modo = existe ? (antigo.st_mode & 0707) : 0666;
    std::string temporario;
    int arquivo = -1;
    for (int tentativa = 0; tentativa < 100 && arquivo < 0; ++tentativa) {
        temporario = NomeTemporario();
        arquivo = sistema.Criar(pasta, temporario.c_str(), modo);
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
        ::unlinkat(pasta, temporario.c_str(), 0);
        Falhar(caminho, "duplicação do arquivo temporário", erro);
    }
    turno.Liberar();
    auto desistir = [&](const char* etapa, int erro) {
        if (arquivo >= 0) sistema.Fechar(arquivo);
        ::unlinkat(pasta, temporario.c_str(), 0);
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
    if (sistema.Renomear(pasta, temporario.c_str(), nome) != 0) desistir("renomeação", errno);
    if (releitura) {
        ::flock(trava, LOCK_UN);
        *releitura = trava;
    } else if (trava >= 0) {
        ::close(trava);
    }

    // Make the rename itself durable; a failure here no longer endangers either file.
    if (lida.Valor() >= 0) ::fsync(lida.Valor());
    return aviso;
}

std::string GravarBytesSeguro(const std::string& caminho, std::string_view dados)
{
    SistemaArquivos sistema;
    return GravarArquivoSeguro(sistema, caminho, dados);
}
