#pragma once

// Memory refused at one allocation after another, each refusal in a forked child of its own that reports what it saw
// through a pipe: the parent reads each report as it comes and checks it once that child has ended. No deadline:
// a child is waited for however slowly the machine runs it.

#include "testes/comum/AlocacaoRecusada.h"
#include "testes/comum/ProcessosFilhos.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// What a child saw: how it ended, and the lines it wrote.
struct Relato {
    int status = -1;
    QStringList linhas;
};

// Children run side by side, up to `simultaneos` at a time, one per refused allocation: filho(n, vaga, escrever) in a
// forked child, `vaga` (below `simultaneos`) its own among the ones running, so that each can have a file of its
// own; conferir(n, vaga, relato) in this process as soon as that child has ended, before its place is taken again.
// An exception that escapes a child ends it with 3.
inline void
EmFilhosLadoALado(const std::vector<std::size_t>& recusas, int simultaneos,
                  const std::function<void(std::size_t, int, const std::function<void(const QString&)>&)>& filho,
                  const std::function<void(std::size_t, int, const Relato&)>& conferir)
{
    struct Rodando {
        pid_t pid = -1;
        int tubo = -1;
        std::size_t n = 0;
        QByteArray lido;
    };
    std::vector<Rodando> vagas(static_cast<std::size_t>(simultaneos));
    std::size_t proxima = 0;
    const auto iniciar = [&](int vaga) {
        int tubo[2];
        if (::pipe(tubo) != 0) return false;
        const std::size_t n = recusas[proxima++];
        std::fflush(nullptr);
        processos_filhos::EsperarOutrasThreadsParadas();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(tubo[0]);
            const auto escrever = [&](const QString& linha) {
                const QByteArray bytes = (linha + QLatin1Char('\x1e')).toUtf8();
                if (::write(tubo[1], bytes.constData(), std::size_t(bytes.size())) != bytes.size()) ::_exit(4);
            };
            try {
                filho(n, vaga, escrever);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(tubo[1]);
        vagas[std::size_t(vaga)] = {pid, tubo[0], n, {}};
        return pid > 0;
    };
    int rodando = 0;
    for (int v = 0; v < simultaneos && proxima < recusas.size(); ++v) rodando += iniciar(v) ? 1 : 0;
    // Each report is read as it comes (a child never waits on a full pipe); its end of file is the child's end.
    while (rodando > 0) {
        std::vector<pollfd> tubos;
        std::vector<std::size_t> deQuem;
        for (std::size_t v = 0; v < vagas.size(); ++v)
            if (vagas[v].pid > 0) {
                tubos.push_back({vagas[v].tubo, POLLIN, 0});
                deQuem.push_back(v);
            }
        if (::poll(tubos.data(), tubos.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = 0; i < tubos.size(); ++i) {
            if (tubos[i].revents == 0) continue;
            Rodando& r = vagas[deQuem[i]];
            char bloco[4096];
            const ssize_t k = ::read(r.tubo, bloco, sizeof bloco);
            if (k > 0) r.lido.append(bloco, k);
            if (k > 0 || (k < 0 && errno == EINTR)) continue;
            ::close(r.tubo);
            Relato relato;
            if (::waitpid(r.pid, &relato.status, 0) != r.pid) relato.status = -1;
            relato.linhas = QString::fromUtf8(r.lido).split(QLatin1Char('\x1e'), Qt::SkipEmptyParts);
            r.pid = -1;
            --rodando;
            conferir(r.n, int(deQuem[i]), relato);
            if (proxima < recusas.size()) rodando += iniciar(int(deQuem[i])) ? 1 : 0;
        }
    }
}

// Runs `filho` in a forked child that reports through `escrever`; an exception that escapes it ends the child
// with 3, as an exception out of a Qt event handler would end the program.
inline Relato EmFilho(const std::function<void(const std::function<void(const QString&)>&)>& filho)
{
    Relato relato;
    EmFilhosLadoALado(
        {0}, 1, [&](std::size_t, int, const auto& escrever) { filho(escrever); },
        [&](std::size_t, int, const Relato& visto) { relato = visto; });
    return relato;
}

// The allocations of an operation, as a child counts them on its own run with memory to spare.
inline std::size_t AlocacoesEmFilho(const std::function<void(const std::function<void()>&)>& operacao)
{
    const Relato contado = EmFilho([&](const auto& escrever) {
        std::size_t antes = 0;
        operacao([&] { antes = AlocacoesFeitas(); });
        escrever(QString::number(AlocacoesFeitas() - antes));
    });
    return contado.linhas.size() == 1 ? contado.linhas.front().toULongLong() : 0;
}

// The refusals tried: every one of the first `todas` (where the threads of the engine start and first run), then a
// stride through the rest, and every one of the last `todas` (the file read back after a save).
inline std::vector<std::size_t> Recusas(std::size_t total, std::size_t todas, std::size_t passo)
{
    std::vector<std::size_t> recusas;
    for (std::size_t n = 1; n <= total + 1; ++n)
        if (n <= todas || n + todas > total || n % passo == 0) recusas.push_back(n);
    return recusas;
}
