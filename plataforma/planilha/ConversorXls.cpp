#include "plataforma/planilha/ConversorXls.h"

#include "plataforma/planilha/ErroPlanilha.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern char** environ;

namespace {

const char* const Interface = "IPastaTrabalho";
// A report converts in seconds; a stuck office is ended rather than waited for.
constexpr auto TempoMaximo = std::chrono::seconds(180);

[[noreturn]] void Falhar(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface, "conversão para .xls: " + detalhe);
}

std::string Soffice()
{
    const char* caminho = std::getenv("PATH");
    std::string pastas = caminho && *caminho ? caminho : "/usr/local/bin:/usr/bin:/bin";
    std::size_t inicio = 0;
    while (inicio <= pastas.size()) {
        std::size_t fim = pastas.find(':', inicio);
        if (fim == std::string::npos) fim = pastas.size();
        const std::string pasta = pastas.substr(inicio, fim - inicio);
        // Only absolute folders: a relative PATH entry would make the working directory choose the program.
        if (!pasta.empty() && pasta.front() == '/') {
            const std::string programa = pasta + "/soffice";
            if (::access(programa.c_str(), X_OK) == 0) return programa;
        }
        inicio = fim + 1;
    }
    return {};
}

// A private folder removed with everything in it when the conversion ends.
class PastaPrivada {
public:
    PastaPrivada()
    {
        const char* base = std::getenv("TMPDIR");
        std::string modelo = std::string(base && *base == '/' ? base : "/tmp") + "/planilha-xls-XXXXXX";
        std::vector<char> nome(modelo.begin(), modelo.end());
        nome.push_back('\0');
        if (!::mkdtemp(nome.data())) Falhar("pasta temporária: " + TextoErroSistema(errno));
        m_caminho = nome.data();
    }
    ~PastaPrivada()
    {
        std::error_code erro;
        std::filesystem::remove_all(m_caminho, erro);
    }
    PastaPrivada(const PastaPrivada&) = delete;
    PastaPrivada& operator=(const PastaPrivada&) = delete;
    const std::string& Caminho() const { return m_caminho; }

private:
    std::string m_caminho;
};

} // namespace

std::string UrlDeArquivo(const std::string& caminho)
{
    // Everything but the unreserved characters and the separators is escaped: LibreOffice reads "%41" as "A",
    // "#" as the start of a fragment and "$" as the start of one of its own variables.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : caminho) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_' || b == '~' || b == '/') {
            url += c;
        } else {
            url += '%';
            url += kHex[b >> 4];
            url += kHex[b & 0xF];
        }
    }
    return url;
}

namespace {

// What the guardian process does runs in a forked copy of a program with other threads: only system calls, no
// allocation, no locks.
void RemoverArvore(int pai, const char* nome, int profundidade)
{
    if (::unlinkat(pai, nome, 0) == 0 || errno == ENOENT || profundidade > 64) return;
    const int pasta = ::openat(pai, nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (pasta < 0) return;
    alignas(8) char bloco[4096];
    bool removeuAlgo = true;
    // Entries removed while the folder is read may shift the ones not read yet: read again until nothing is left.
    while (removeuAlgo) {
        removeuAlgo = false;
        ::lseek(pasta, 0, SEEK_SET);
        for (;;) {
            const ssize_t n = ::getdents64(pasta, bloco, sizeof bloco);
            if (n <= 0) break;
            for (ssize_t pos = 0; pos < n;) {
                const auto* entrada = reinterpret_cast<const dirent64*>(bloco + pos);
                pos += entrada->d_reclen;
                const char* e = entrada->d_name;
                if (e[0] == '.' && (e[1] == '\0' || (e[1] == '.' && e[2] == '\0'))) continue;
                RemoverArvore(pasta, e, profundidade + 1);
                removeuAlgo = true;
            }
        }
    }
    ::close(pasta);
    ::unlinkat(pai, nome, AT_REMOVEDIR);
}

void EscreverTudo(int arquivo, const void* dados, std::size_t tamanho)
{
    const char* p = static_cast<const char*>(dados);
    while (tamanho > 0) {
        const ssize_t n = ::write(arquivo, p, tamanho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        tamanho -= static_cast<std::size_t>(n);
    }
}

void FecharIntervalo(unsigned primeiro, unsigned ultimo)
{
    if (primeiro > ultimo) return;
    if (::close_range(primeiro, ultimo, 0) == 0) return;
    for (unsigned fd = primeiro; fd <= ultimo && fd < 65536; ++fd) ::close(static_cast<int>(fd));
}

void FecharTudoMenos(int a, int b)
{
    const auto menor = static_cast<unsigned>(std::min(a, b));
    const auto maior = static_cast<unsigned>(std::max(a, b));
    FecharIntervalo(3, menor - 1);
    FecharIntervalo(menor + 1, maior - 1);
    FecharIntervalo(maior + 1, ~0U);
}

struct Lancamento {
    const char* programa;
    char* const* argv;
    char* const* ambiente;
    const char* pasta;
    int aviso;    // read end: closes (end of file) when the program ends, however it ends
    int resposta; // write end: the office's wait status, 4 bytes
};

// The guardian: a child of the program that starts the office in a process group of its own and outlives it only
// to clean up. When the program ends (even killed), the pipe it holds closes: the guardian then kills the office's
// whole group and removes the private folder, report and profile included.
[[noreturn]] void Guardiao(const Lancamento& l)
{
    // Out of the program's group, deaf to the terminal's signals: it ends when its work is done.
    ::setpgid(0, 0);
    for (const int sinal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE}) ::signal(sinal, SIG_IGN);
    sigset_t nenhum;
    sigemptyset(&nenhum);
    ::sigprocmask(SIG_SETMASK, &nenhum, nullptr);
    // Nothing of the program's but the two pipes: its locks, sockets and files are not the guardian's to hold.
    FecharTudoMenos(l.aviso, l.resposta);
    const pid_t guardiao = ::getpid();

    const pid_t office = ::fork();
    if (office == 0) {
        ::setpgid(0, 0);
        // Dies with the guardian as well; the guardian's own end kills the rest of the group.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != guardiao) ::_exit(127); // the guardian is already gone
        for (const int sinal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE}) ::signal(sinal, SIG_DFL);
        const int nulo = ::open("/dev/null", O_RDWR);
        if (nulo < 0 || ::chdir(l.pasta) != 0) ::_exit(127);
        ::dup2(nulo, STDIN_FILENO);
        ::dup2(nulo, STDOUT_FILENO);
        ::dup2(nulo, STDERR_FILENO);
        ::close_range(3, ~0U, 0);
        ::execve(l.programa, l.argv, l.ambiente);
        ::_exit(127);
    }
    if (office > 0) ::setpgid(office, office);

    int estado = 0;
    bool terminou = office < 0;
    if (office < 0) estado = 127 << 8;
    bool programaVivo = true;
    while (programaVivo) {
        if (!terminou) {
            const pid_t fim = ::waitpid(office, &estado, WNOHANG);
            if (fim == office || (fim < 0 && errno == ECHILD)) {
                terminou = true;
                // Whatever the office left running in its group goes with it.
                ::kill(-office, SIGKILL);
                EscreverTudo(l.resposta, &estado, sizeof estado);
            }
        }
        pollfd espera{l.aviso, POLLIN, 0};
        const int r = ::poll(&espera, 1, terminou ? -1 : 50);
        if (r > 0) {
            char c;
            const ssize_t n = ::read(l.aviso, &c, 1);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) programaVivo = false;
        }
    }
    if (office > 0) {
        ::kill(-office, SIGKILL);
        if (!terminou)
            while (::waitpid(office, &estado, 0) < 0 && errno == EINTR) {
            }
    }
    RemoverArvore(AT_FDCWD, l.pasta, 0);
    ::_exit(0);
}

} // namespace

bool ConversorXlsDisponivel() { return !Soffice().empty(); }

std::string ConverterParaXls(const std::string& xlsx, const std::function<void()>& aoEsperar)
{
    const std::string soffice = Soffice();
    if (soffice.empty())
        throw ErroPlanilha(StatusPlanilha::NaoSuportado, Interface,
                           "gravar em .xls exige o LibreOffice, que não está instalado");
    PastaPrivada pasta;
    const std::string entrada = pasta.Caminho() + "/relatorio.xlsx";
    {
        const int arquivo = ::open(entrada.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (arquivo < 0) Falhar(TextoErroSistema(errno));
        std::size_t escritos = 0;
        while (escritos < xlsx.size()) {
            const ssize_t n = ::write(arquivo, xlsx.data() + escritos, xlsx.size() - escritos);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                const int erro = n < 0 ? errno : ENOSPC;
                ::close(arquivo);
                Falhar(TextoErroSistema(erro));
            }
            escritos += static_cast<std::size_t>(n);
        }
        if (::close(arquivo) != 0) Falhar(TextoErroSistema(errno));
    }

    // The office runs in the private folder with names relative to it, so no path of the user's reaches its
    // command line; its own profile goes there too, as a URL it cannot misread. No shell in between, output
    // discarded.
    std::vector<std::string> argumentos = {
        soffice,         "-env:UserInstallation=" + UrlDeArquivo(pasta.Caminho() + "/perfil"),
        "--headless",    "--norestore",
        "--nolockcheck", "--convert-to",
        "xls",           "--outdir",
        "saida",         "relatorio.xlsx"};
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);

    int aviso[2];
    int resposta[2];
    if (::pipe2(aviso, O_CLOEXEC) != 0) Falhar(TextoErroSistema(errno));
    if (::pipe2(resposta, O_CLOEXEC) != 0) {
        const int erro = errno;
        ::close(aviso[0]);
        ::close(aviso[1]);
        Falhar(TextoErroSistema(erro));
    }
    const Lancamento lancamento{soffice.c_str(), argv.data(), environ, pasta.Caminho().c_str(), aviso[0], resposta[1]};
    const pid_t guardiao = ::fork();
    if (guardiao == 0) {
        ::close(aviso[1]);
        ::close(resposta[0]);
        Guardiao(lancamento);
    }
    ::close(aviso[0]);
    ::close(resposta[1]);
    // Ends the guardian (which kills what is left of the office and removes the folder) and waits for it.
    auto encerrar = [&] {
        if (aviso[1] >= 0) ::close(aviso[1]);
        aviso[1] = -1;
        ::close(resposta[0]);
        if (guardiao > 0)
            while (::waitpid(guardiao, nullptr, 0) < 0 && errno == EINTR) {
            }
    };
    if (guardiao < 0) {
        const int erro = errno;
        encerrar();
        Falhar("o LibreOffice não iniciou: " + TextoErroSistema(erro));
    }

    int estado = 0;
    std::size_t lidos = 0;
    const auto limite = std::chrono::steady_clock::now() + TempoMaximo;
    while (lidos < sizeof estado) {
        const auto restante =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now()).count();
        if (restante <= 0) {
            encerrar();
            Falhar("o LibreOffice não terminou a tempo");
        }
        pollfd espera{resposta[0], POLLIN, 0};
        const int r = ::poll(&espera, 1, static_cast<int>(std::min<long long>(restante, aoEsperar ? 50 : 1000)));
        if (aoEsperar) {
            try {
                aoEsperar();
            } catch (...) {
                encerrar();
                throw;
            }
        }
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        const ssize_t n = ::read(resposta[0], reinterpret_cast<char*>(&estado) + lidos, sizeof estado - lidos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            encerrar();
            Falhar("o LibreOffice não iniciou");
        }
        lidos += static_cast<std::size_t>(n);
    }
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        encerrar();
        Falhar(WIFEXITED(estado) && WEXITSTATUS(estado) == 127 ? "o LibreOffice não iniciou" : "o LibreOffice falhou");
    }
    std::ifstream saida(pasta.Caminho() + "/saida/relatorio.xls", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(saida)), std::istreambuf_iterator<char>());
    const bool legivel = saida.good() || saida.eof();
    encerrar();
    if (!legivel) Falhar("resultado ilegível");
    if (bytes.size() < 512) Falhar("o LibreOffice não gravou o arquivo");
    return bytes;
}
