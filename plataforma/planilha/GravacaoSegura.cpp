#include "plataforma/planilha/GravacaoSegura.h"

#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/SistemaArquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

const char* const Interface = "IPastaTrabalho";

[[noreturn]] void Falhar(const std::string& caminho, const char* etapa, int erro)
{
    throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface,
                       "não foi possível gravar \"" + caminho + "\" (" + etapa + "): " + std::strerror(erro));
}

std::string PastaDe(const std::string& caminho)
{
    const auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}

std::string NomeTemporario(const std::string& caminho)
{
    static std::atomic<unsigned> contador{0};
    const auto barra = caminho.rfind('/');
    const std::string pasta = barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
    const std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    return pasta + "." + nome + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
}

} // namespace

void GravarArquivoSeguro(SistemaArquivos& sistema, const std::string& caminho, std::string_view dados)
{
    std::string temporario;
    int arquivo = -1;
    for (int tentativa = 0; tentativa < 100 && arquivo < 0; ++tentativa) {
        temporario = NomeTemporario(caminho);
        arquivo = sistema.Criar(temporario.c_str());
        if (arquivo < 0 && errno != EEXIST) Falhar(caminho, "criação do arquivo temporário", errno);
    }
    if (arquivo < 0) Falhar(caminho, "criação do arquivo temporário", EEXIST);

    auto desistir = [&](const char* etapa, int erro) {
        if (arquivo >= 0) sistema.Fechar(arquivo);
        ::unlink(temporario.c_str());
        Falhar(caminho, etapa, erro);
    };

    struct stat antigo;
    if (::stat(caminho.c_str(), &antigo) == 0 && S_ISREG(antigo.st_mode))
        ::fchmod(arquivo, antigo.st_mode & 07777);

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
    if (sistema.Renomear(temporario.c_str(), caminho.c_str()) != 0) desistir("renomeação", errno);

    // Make the rename itself durable; a failure here no longer endangers either file.
    const int pasta = ::open(PastaDe(caminho).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
}
