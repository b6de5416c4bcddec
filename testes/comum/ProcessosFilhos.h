#pragma once

// Several processes at once on one file or folder: each forked child runs the action with its number and ends with
// _exit, so that nothing of the parent (its destructors, the test framework's report) runs twice.

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace processos_filhos {

// Waits until every other thread of this process sleeps (or is gone), for a fork. A thread at work may hold one of
// the allocator's locks (under the sanitizers, whose allocator takes none of them around a fork; or a pool's thread
// that QThread::wait has let go, handing its memory back as it ends): a child forked then inherits a lock no thread
// of its own will ever release, and waits on it at its first allocation. A thread asleep holds none.
inline void EsperarOutrasThreadsParadas()
{
    const std::string propria = std::to_string(::gettid());
    const auto trabalhando = [&] {
        std::error_code erro;
        for (std::filesystem::directory_iterator t("/proc/self/task", erro), fim; !erro && t != fim;
             t.increment(erro)) {
            const std::string id = t->path().filename().string();
            if (id == propria) continue;
            std::ifstream arquivo(t->path() / "stat");
            std::string linha;
            std::getline(arquivo, linha);
            const auto nome = linha.rfind(')');
            // The state follows the name: R runs or waits for a processor, D waits inside the kernel (a page, a map)
            // and may hold a lock meanwhile; S sleeps, T and t are stopped, Z and X are gone.
            const char estado = nome != std::string::npos && nome + 2 < linha.size() ? linha[nome + 2] : 'S';
            if (estado == 'R' || estado == 'D') return true;
        }
        return false;
    };
    while (trabalhando()) std::this_thread::yield();
}

// Runs acao(0) to acao(quantos - 1) in as many children at once and returns what each returned, in that order
// (-1 for a child that could not start or did not end normally). The action's result is its exit status (0-255).
inline std::vector<int> Executar(int quantos, const std::function<int(int)>& acao)
{
    std::vector<pid_t> filhos;
    std::fflush(nullptr);
    for (int i = 0; i < quantos; ++i) {
        EsperarOutrasThreadsParadas();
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
        EsperarOutrasThreadsParadas();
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

// How a watched child ended (ExecutarVigiados).
struct Desfecho {
    int estado = -1;      // its exit status, or minus the signal that ended it
    bool travado = false; // ended by the watch: it stopped finishing steps
    int passos = 0;       // the steps it reported
};

// When a watched child counts as hung. A hang is told apart from slow progress by the processor time the child uses,
// never by how long it takes: since its last step it used none at all for `parado` (it waits for what will not come:
// a lock, a thread it does not have; a child that works is given the processor within a fraction of that, however
// busy the machine), or more than `processadorPorPasso` (it turns in a loop; a step's processor time does not grow
// with the load).
struct Vigia {
    std::chrono::seconds parado{60};
    std::chrono::seconds processadorPorPasso{300};
};

// The processor time a process has used so far, its threads included (zero once it is gone).
inline std::chrono::milliseconds ProcessadorUsado(pid_t pid)
{
    std::ifstream arquivo("/proc/" + std::to_string(pid) + "/stat");
    std::string linha;
    std::getline(arquivo, linha);
    // The name, in parentheses, may hold spaces: the fields are counted after it. utime and stime are the 12th and
    // 13th after the name's closing parenthesis.
    const auto fim = linha.rfind(')');
    if (fim == std::string::npos) return {};
    std::size_t pos = fim + 1;
    long long tiques = 0;
    for (int campo = 0; campo < 13 && pos < linha.size(); ++campo) {
        const auto inicio = linha.find_first_not_of(' ', pos);
        if (inicio == std::string::npos) return {};
        pos = linha.find(' ', inicio);
        if (pos == std::string::npos) pos = linha.size();
        if (campo >= 11) tiques += std::stoll(linha.substr(inicio, pos - inicio));
    }
    static const long porSegundo = ::sysconf(_SC_CLK_TCK);
    return std::chrono::milliseconds(tiques * 1000 / (porSegundo > 0 ? porSegundo : 100));
}

// Runs acao(i, passo) for i = 0 to quantos - 1, each in a child process of its own, at most `simultaneos` at a time,
// and answers how each ended, in that order. The child calls passo() each time it finishes a step; one that stops
// finishing steps (see Vigia) is killed and answered as hung, one that is only slow is waited for. `antesDeCriar`
// runs in this process before each fork (to stop threads a child would otherwise wait on).
inline std::vector<Desfecho> ExecutarVigiados(std::size_t quantos, std::size_t simultaneos,
                                              const std::function<int(std::size_t, const std::function<void()>&)>& acao,
                                              const std::function<void()>& antesDeCriar = {}, Vigia vigia = {})
{
    using Relogio = std::chrono::steady_clock;
    struct Filho {
        pid_t pid;
        int leitura; // the read end of the child's steps; its write end closes only as the child ends
        std::size_t indice;
        std::chrono::milliseconds processador;        // last seen
        Relogio::time_point processadorMudou;         // when it last changed
        std::chrono::milliseconds processadorNoPasso; // at the last step
    };
    std::vector<Desfecho> desfechos(quantos);
    std::vector<Filho> filhos;
    const auto colher = [&](const Filho& f, bool travado) {
        if (travado) ::kill(f.pid, SIGKILL);
        int estado = 0;
        pid_t r;
        while ((r = ::waitpid(f.pid, &estado, 0)) < 0 && errno == EINTR) {
        }
        Desfecho& d = desfechos[f.indice];
        d.travado = travado;
        if (r == f.pid && WIFEXITED(estado)) d.estado = WEXITSTATUS(estado);
        if (r == f.pid && WIFSIGNALED(estado)) d.estado = -WTERMSIG(estado);
        ::close(f.leitura);
    };
    std::size_t proximo = 0;
    while (proximo < quantos || !filhos.empty()) {
        for (; proximo < quantos && filhos.size() < simultaneos; ++proximo) {
            if (antesDeCriar) antesDeCriar();
            int canal[2];
            if (::pipe2(canal, O_CLOEXEC) != 0) continue; // answered as not started
            std::fflush(nullptr);
            EsperarOutrasThreadsParadas();
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(canal[0]);
                const int escrita = canal[1];
                const std::function<void()> passo = [escrita] {
                    const char um = 1;
                    while (::write(escrita, &um, 1) < 0 && errno == EINTR) {
                    }
                };
                ::_exit(acao(proximo, passo));
            }
            ::close(canal[1]);
            if (pid < 0) {
                ::close(canal[0]);
                continue;
            }
            const auto usado = ProcessadorUsado(pid);
            filhos.push_back({pid, canal[0], proximo, usado, Relogio::now(), usado});
        }
        if (filhos.empty()) continue;

        // Looked at again at least every second: the watch reads processor times, which come with no event.
        std::vector<pollfd> esperas;
        for (const Filho& f : filhos) esperas.push_back({f.leitura, POLLIN, 0});
        if (::poll(esperas.data(), esperas.size(), 1000) < 0 && errno != EINTR) break;
        std::vector<Filho> seguem;
        for (std::size_t k = 0; k < filhos.size(); ++k) {
            Filho f = filhos[k];
            bool terminou = false;
            if (esperas[k].revents & (POLLIN | POLLHUP | POLLERR)) {
                char lidos[256];
                const ssize_t n = ::read(f.leitura, lidos, sizeof lidos);
                if (n > 0) {
                    desfechos[f.indice].passos += static_cast<int>(n);
                    f.processadorNoPasso = ProcessadorUsado(f.pid);
                    f.processador = f.processadorNoPasso;
                    f.processadorMudou = Relogio::now();
                } else if (n == 0 || errno != EINTR) {
                    terminou = true;
                }
            }
            const auto agora = Relogio::now();
            const auto usado = ProcessadorUsado(f.pid);
            if (usado != f.processador) {
                f.processador = usado;
                f.processadorMudou = agora;
            }
            const bool parado = agora - f.processadorMudou > vigia.parado;
            const bool girando = f.processador - f.processadorNoPasso > vigia.processadorPorPasso;
            if (terminou || parado || girando)
                colher(f, !terminou);
            else
                seguem.push_back(f);
        }
        filhos = std::move(seguem);
    }
    for (const Filho& f : filhos) colher(f, true);
    return desfechos;
}

} // namespace processos_filhos
