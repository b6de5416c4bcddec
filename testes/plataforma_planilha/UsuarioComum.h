#pragma once

// Root may write any file, so a permission test run as root proves nothing (and tests do run as root, on the build
// machines). The part of a test that depends on permission bits runs in a child process that, when the test runs
// as root, first becomes an ordinary user; otherwise the child keeps the user the test runs as.

#include "testes/comum/ProcessosFilhos.h"

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace usuario_comum {

// "nobody": exists on every Debian system, owns nothing.
constexpr uid_t kId = 65534;

inline bool SouRoot() { return ::geteuid() == 0; }

// Hands a folder and everything in it to the ordinary user, so that the child may work there.
inline void EntregarPasta(const std::filesystem::path& pasta)
{
    if (!SouRoot()) return;
    std::error_code erro;
    if (::lchown(pasta.c_str(), kId, kId) != 0) return;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta, erro))
        if (::lchown(entrada.path().c_str(), kId, kId) != 0) return;
}

// Runs `acao` in the child and returns the text it returned, or a text that starts with "<" when the child could
// not become the ordinary user, threw or died. Only the child's answer crosses back: whatever the action changes in
// memory stays in the child, so the action reports what the test needs to check. `grupos`: the ordinary user's
// supplementary groups in the child (only when the test runs as root).
inline std::string Executar(const std::function<std::string()>& acao, const std::vector<gid_t>& grupos = {})
{
    int canal[2];
    if (::pipe(canal) != 0) return "<sem canal para o processo filho>";
    std::fflush(nullptr);
    processos_filhos::EsperarOutrasThreadsParadas();
    const pid_t filho = ::fork();
    if (filho < 0) {
        ::close(canal[0]);
        ::close(canal[1]);
        return "<fork falhou>";
    }
    if (filho == 0) {
        ::close(canal[0]);
        std::string resposta;
        if (SouRoot() && (::setgroups(grupos.size(), grupos.data()) != 0 || ::setgid(kId) != 0 || ::setuid(kId) != 0)) {
            resposta = "<não foi possível trocar de usuário>";
        } else {
            try {
                resposta = acao();
            } catch (const std::exception& e) {
                resposta = std::string("<exceção: ") + e.what() + ">";
            } catch (...) {
                resposta = "<exceção desconhecida>";
            }
        }
        const char* p = resposta.data();
        std::size_t restante = resposta.size();
        while (restante > 0) {
            const ssize_t n = ::write(canal[1], p, restante);
            if (n <= 0) break;
            p += n;
            restante -= static_cast<std::size_t>(n);
        }
        ::_exit(0); // no destructor of the parent's objects may run twice
    }
    ::close(canal[1]);
    std::string resposta;
    char bloco[4096];
    ssize_t n;
    while ((n = ::read(canal[0], bloco, sizeof bloco)) > 0) resposta.append(bloco, static_cast<std::size_t>(n));
    ::close(canal[0]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return "<o processo filho terminou de forma anormal: " + resposta + ">";
    return resposta;
}

} // namespace usuario_comum
