#include "plataforma/planilha/GravacaoSegura.h"

#include "plataforma/caminho/DestinoCaminho.h"
#include "plataforma/caminho/ErroPercurso.h"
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

using Destino = DestinoCaminho;

// Where a save writes, by the one walk of the path, its failures said as the save's.
Destino AbrirDestino(const std::string& caminho)
{
    try {
        return PercorrerCaminho(caminho);
    } catch (const ErroPercurso& erro) {
        switch (erro.Qual()) {
        case ErroPercurso::Motivo::PastaInexistente:
            throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface,
                               "não foi possível gravar \"" + caminho + "\": a pasta \"" + erro.Onde() +
                                   "\" não existe");
        case ErroPercurso::Motivo::LinkDeOutro:
            Recusar(caminho, "o link \"" + erro.Onde() +
                                 "\" numa pasta compartilhada é de outro usuário, e gravar por ele poderia substituir "
                                 "um arquivo em outro lugar");
        case ErroPercurso::Motivo::Sistema: break;
        }
        Falhar(caminho, erro.Etapa(), erro.Erro());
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

// The temporary file of a save under way: its descriptor, the duplicate that holds its lock and its name in the
// folder. Whatever ends the save before the rename, a failed call or an exception on the way (memory running out
// while a text is made), closes both and removes the file, so that nothing of the save is left behind.
struct Temporario {
    Temporario(SistemaArquivos& sistema, int pasta) : sistema(sistema), pasta(pasta) {}
    ~Temporario()
    {
        if (arquivo >= 0) sistema.Fechar(arquivo);
        if (!nome.empty()) ::unlinkat(pasta, nome.c_str(), 0);
        if (trava >= 0) ::close(trava);
    }
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;

    void Assumir(int criado, std::string&& criadoNome) noexcept
    {
        arquivo = criado;
        nome = std::move(criadoNome);
    }
    // The close that reports late write errors; the file stays to be removed if it failed.
    int Fechar() { return sistema.Fechar(std::exchange(arquivo, -1)); }
    // The file is the target now: nothing to remove. Returns the lock's duplicate, the caller's to close.
    int Renomeado() noexcept
    {
        nome.clear();
        return std::exchange(trava, -1);
    }

    SistemaArquivos& sistema;
    const int pasta;
    int arquivo = -1;
    int trava = -1;
    std::string nome; // empty until the file exists, and again once it has been renamed over the target
};

} // namespace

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
    Temporario temporario(sistema, pasta);
    for (int tentativa = 0; tentativa < 100 && temporario.arquivo < 0; ++tentativa) {
        std::string candidato = NomeTemporario();
        const int criado = sistema.Criar(pasta, candidato.c_str(), modo);
        if (criado >= 0)
            temporario.Assumir(criado, std::move(candidato));
        else if (errno != EEXIST)
            Falhar(caminho, "criação do arquivo temporário", errno);
    }
    if (temporario.arquivo < 0) Falhar(caminho, "criação do arquivo temporário", EEXIST);

    // The lock lives on in a duplicate until the rename, past the close that reports late write errors; the
    // duplicate is also what the caller reads the file back through.
    if (sistema.Travar(temporario.arquivo, LOCK_EX | LOCK_NB) == 0 || releitura)
        temporario.trava = ::fcntl(temporario.arquivo, F_DUPFD_CLOEXEC, 0);
    if (releitura && temporario.trava < 0) Falhar(caminho, "duplicação do arquivo temporário", errno);
    turno.Liberar();

    // Bits the umask took away at the creation, and the special ones, before any byte is written (and after the
    // change of owner, which clears the set-id bits). A group that could not be kept gets none of the old group's
    // rights: they were granted to that group, not to whichever one the file falls to.
    std::string aviso;
    if (existe) {
        aviso = ManterDono(temporario.arquivo, alvo, antigo);
        ::fchmod(temporario.arquivo, antigo.st_mode & (aviso.empty() ? 07777 : 07707 & ~S_ISGID));
    }

    const char* p = dados.data();
    std::size_t restante = dados.size();
    while (restante > 0) {
        const ssize_t escritos = sistema.Escrever(temporario.arquivo, p, restante);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            Falhar(caminho, "escrita", errno);
        }
        if (escritos == 0) Falhar(caminho, "escrita", ENOSPC);
        p += escritos;
        restante -= static_cast<std::size_t>(escritos);
    }
    if (sistema.Sincronizar(temporario.arquivo) != 0) Falhar(caminho, "descarga em disco", errno);
    if (temporario.Fechar() != 0) Falhar(caminho, "fechamento", errno);
    if (sistema.Renomear(pasta, temporario.nome.c_str(), nome) != 0) Falhar(caminho, "renomeação", errno);
    const int trava = temporario.Renomeado();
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
