#include "plataforma/planilha/ConversorXls.h"

#include "plataforma/planilha/ErroPlanilha.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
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
        if (!::mkdtemp(nome.data())) Falhar(std::string("pasta temporária: ") + std::strerror(errno));
        m_caminho = nome.data();
    }
    ~PastaPrivada()
    {
        std::error_code erro;
        std::filesystem::remove_all(m_caminho, erro);
    }
    const std::string& Caminho() const { return m_caminho; }

private:
    std::string m_caminho;
};

} // namespace

bool ConversorXlsDisponivel() { return !Soffice().empty(); }

std::string ConverterParaXls(const std::string& xlsx)
{
    const std::string soffice = Soffice();
    if (soffice.empty())
        throw ErroPlanilha(StatusPlanilha::NaoSuportado, Interface,
                           "gravar em .xls exige o LibreOffice, que não está instalado");
    PastaPrivada pasta;
    const std::string entrada = pasta.Caminho() + "/relatorio.xlsx";
    {
        const int arquivo = ::open(entrada.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (arquivo < 0) Falhar(std::strerror(errno));
        std::size_t escritos = 0;
        while (escritos < xlsx.size()) {
            const ssize_t n = ::write(arquivo, xlsx.data() + escritos, xlsx.size() - escritos);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(arquivo);
                Falhar(std::strerror(errno));
            }
            escritos += static_cast<std::size_t>(n);
        }
        if (::close(arquivo) != 0) Falhar(std::strerror(errno));
    }

    // The office runs with its own profile, no shell in between, its output discarded.
    std::vector<std::string> argumentos = {soffice,
                                           "-env:UserInstallation=file://" + pasta.Caminho() + "/perfil",
                                           "--headless",
                                           "--norestore",
                                           "--nolockcheck",
                                           "--convert-to",
                                           "xls",
                                           "--outdir",
                                           pasta.Caminho() + "/saida",
                                           entrada};
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t processo = 0;
    const int erro = ::posix_spawn(&processo, soffice.c_str(), &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) Falhar(std::string("LibreOffice não iniciou: ") + std::strerror(erro));

    int status = 0;
    const auto limite = std::chrono::steady_clock::now() + TempoMaximo;
    for (;;) {
        const pid_t fim = ::waitpid(processo, &status, WNOHANG);
        if (fim == processo) break;
        if (fim < 0 && errno != EINTR) Falhar(std::strerror(errno));
        if (std::chrono::steady_clock::now() > limite) {
            ::kill(processo, SIGKILL);
            while (::waitpid(processo, &status, 0) < 0 && errno == EINTR) {
            }
            Falhar("o LibreOffice não terminou a tempo");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Falhar("o LibreOffice falhou");
    std::ifstream saida(pasta.Caminho() + "/saida/relatorio.xls", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(saida)), std::istreambuf_iterator<char>());
    if (!saida.good() && !saida.eof()) Falhar("resultado ilegível");
    if (bytes.size() < 512) Falhar("o LibreOffice não gravou o arquivo");
    return bytes;
}
