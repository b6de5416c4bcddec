#pragma once

// Several processes at once on one file or folder: each forked child runs the action with its number and ends with
// _exit, so that nothing of the parent (its destructors, the test framework's report) runs twice.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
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

} // namespace processos_filhos
