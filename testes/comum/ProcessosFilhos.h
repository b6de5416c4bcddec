#pragma once

// Several processes at once on one file or folder: each forked child runs the action with its number and ends with
// _exit, so that nothing of the parent (its destructors, the test framework's report) runs twice.

#include <grp.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <new>
#include <vector>

namespace processos_filhos {

// Runs acao(0) to acao(quantos - 1) in as many children at once and returns what each returned, in that order
// (-1 for a child that could not start or did not end normally). The action's result is its exit status (0-255).
inline std::vector<int> Executar(int quantos, const std::function<int(int)>& acao)
{
    std::vector<pid_t> filhos;
    std::fflush(nullptr);
    for (int i = 0; i < quantos; ++i) {
        const pid_t filho = ::fork();
        if (filho == 0) ::_exit(acao(i));
        filhos.push_back(filho);
    }
    std::vector<int> resultados;
    for (const pid_t filho : filhos) {
        int estado = 0;
        const bool terminou = filho > 0 && ::waitpid(filho, &estado, 0) == filho && WIFEXITED(estado);
        resultados.push_back(terminou ? WEXITSTATUS(estado) : -1);
    }
    return resultados;
}

// Becomes `usuario`, with its own group and no other, for the rest of this (child) process. Needs root.
inline bool TornarSe(uid_t usuario)
{
    const gid_t grupo = static_cast<gid_t>(usuario);
    return ::setgroups(0, nullptr) == 0 && ::setresgid(grupo, grupo, grupo) == 0 &&
           ::setresuid(usuario, usuario, usuario) == 0;
}

// The other side of a race: a child process, become `usuario` as another user on the machine would be (so the test
// runs as root), that repeats `passo` as fast as it can until Parar, or by itself after `maximo` steps, so a test
// that goes wrong never leaves it running.
class Repeticao {
public:
    Repeticao(uid_t usuario, long maximo, const std::function<bool()>& passo)
    {
        void* memoria =
            ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memoria == MAP_FAILED) return;
        m_parar = new (memoria) std::atomic<int>(0);
        std::fflush(nullptr);
        m_filho = ::fork();
        if (m_filho != 0) return;
        if (!TornarSe(usuario)) ::_exit(2);
        long passos = 0;
        for (; passos < maximo && m_parar->load() == 0; ++passos)
            if (!passo()) ::_exit(3);
        ::_exit(passos > 0 ? 0 : 4);
    }
    ~Repeticao() { Parar(); }
    Repeticao(const Repeticao&) = delete;
    Repeticao& operator=(const Repeticao&) = delete;

    bool Iniciada() const { return m_filho > 0; }

    // Stops the child and gives how it ended: 0 when it took at least one step and every step succeeded, 2 when it
    // could not become the user, 3 when a step failed, 4 when it took none, -1 when it did not start or end normally.
    int Parar()
    {
        if (m_parar) m_parar->store(1);
        int resultado = -1;
        int estado = 0;
        if (m_filho > 0 && ::waitpid(m_filho, &estado, 0) == m_filho && WIFEXITED(estado))
            resultado = WEXITSTATUS(estado);
        m_filho = -1;
        if (m_parar) ::munmap(m_parar, sizeof(std::atomic<int>));
        m_parar = nullptr;
        return resultado;
    }

private:
    std::atomic<int>* m_parar = nullptr;
    pid_t m_filho = -1;
};

} // namespace processos_filhos
