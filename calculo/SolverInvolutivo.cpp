#include "calculo/SolverInvolutivo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

std::optional<std::string> ValidarParametrosInvolutivo(const ParametrosInvolutivo& parametros)
{
    if (!(parametros.valorInicial >= 0.0) || !std::isfinite(parametros.valorInicial))
        return "O valor do investimento inicial não pode ser negativo.\nFavor informar novo valor.";
    if (parametros.iteracoes < 0 || parametros.iteracoes > 1000)
        return "Número de iterações inválido. O valor deve estar entre 0 (sem iterações) e 1000.\n"
               "Favor informar novo valor.";
    if (!(parametros.tolerancia >= 0.0) || !std::isfinite(parametros.tolerancia))
        return "O resíduo não pode ser negativo.\nFavor informar novo valor.";
    return std::nullopt;
}

namespace {

// One run of the study at land value x, recorded in solucao: its residual, or nothing (solucao failed) when the run
// gave none or a NaN, which compares false with the tolerance and would otherwise pass for converged.
std::optional<double> Executar(const ObjetivoInvolutivo& objetivo, double x, int maximo,
                               const ProgressoInvolutivo& progresso, SolucaoInvolutivo& solucao)
{
    const std::optional<double> npv = objetivo(x);
    solucao.valorTerreno = x;
    if (!npv || !std::isfinite(*npv)) {
        solucao.estado = EstadoSolver::Falhou;
        return std::nullopt;
    }
    solucao.residuo = *npv;
    ++solucao.execucoes;
    if (progresso) progresso(maximo - solucao.execucoes, *npv, x);
    return npv;
}

// Whether the solve ends after a run with residual r, its outcome then in solucao: converged, runs spent, or the
// user's cancel or close seen between runs.
bool Terminou(double r, double tolerancia, int maximo, const BombaEventos& bomba, SolucaoInvolutivo& solucao)
{
    if (std::abs(r) <= tolerancia) {
        solucao.estado = EstadoSolver::Convergiu;
        return true;
    }
    if (solucao.execucoes >= maximo) {
        solucao.estado = EstadoSolver::NaoConvergiu;
        return true;
    }
    switch (Bombear(bomba)) {
    case SinalBomba::Continuar: return false;
    case SinalBomba::Cancelar: solucao.estado = EstadoSolver::Cancelado; return true;
    case SinalBomba::Encerrar: solucao.estado = EstadoSolver::Encerrado; return true;
    }
    return false;
}

} // namespace

SolucaoInvolutivo ResolverInvolutivo(const ParametrosInvolutivo& parametros, const ObjetivoInvolutivo& objetivo,
                                     const BombaEventos& bomba, const ProgressoInvolutivo& progresso)
{
    SolucaoInvolutivo solucao;
    if (auto erro = ValidarParametrosInvolutivo(parametros)) {
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = std::move(*erro);
        return solucao;
    }
    // "0 iterations" has always meant one run with no correction after it.
    const int maximo = std::max(1, parametros.iteracoes);
    double x = parametros.valorInicial;
    for (;;) {
        const std::optional<double> npv = Executar(objetivo, x, maximo, progresso, solucao);
        if (!npv) return solucao;
        const double r = *npv;
        if (Terminou(r, parametros.tolerancia, maximo, bomba, solucao)) return solucao;
        // Every step that is still outside the tolerance moves x: a step that is skipped for being "small" only
        // repeats the same run until the count is spent.
        x += r;
    }
}

SolucaoInvolutivo ResolverInvolutivoSecante(const ParametrosInvolutivo& parametros, double inclinacao,
                                            const ObjetivoInvolutivo& objetivo, const BombaEventos& bomba,
                                            const ProgressoInvolutivo& progresso)
{
    SolucaoInvolutivo solucao;
    // The start may be another problem's root, below zero where the land is worth less than nothing; only the
    // user's own initial value must not be negative.
    ParametrosInvolutivo validar = parametros;
    validar.valorInicial = std::isfinite(parametros.valorInicial) ? 0.0 : parametros.valorInicial;
    if (auto erro = ValidarParametrosInvolutivo(validar)) {
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = std::move(*erro);
        return solucao;
    }
    const int maximo = std::max(1, parametros.iteracoes);
    double declive = std::isfinite(inclinacao) && inclinacao < 0.0 ? inclinacao : -1.0;
    // The last run and, once known, the latest runs on each side of the root.
    struct Ponto {
        double x = 0.0, f = 0.0;
        bool existe = false;
    };
    Ponto anterior, positivo, negativo;
    double x = parametros.valorInicial;
    for (;;) {
        const std::optional<double> npv = Executar(objetivo, x, maximo, progresso, solucao);
        if (!npv) return solucao;
        const double r = *npv;
        // A land value that pays more can only lower the NPV. A flat or rising stretch says nothing of the root's
        // distance: the next step goes twice as far as the last, so a far root is reached in a few runs.
        bool dobrar = false;
        if (anterior.existe && x != anterior.x) {
            const double d = (r - anterior.f) / (x - anterior.x);
            if (std::isfinite(d) && d < 0.0)
                declive = d;
            else
                dobrar = true;
        }
        solucao.inclinacao = declive;
        if (Terminou(r, parametros.tolerancia, maximo, bomba, solucao)) return solucao;
        (r > 0.0 ? positivo : negativo) = {x, r, true};
        double proximo = dobrar ? x + std::copysign(2.0 * std::abs(x - anterior.x), r) : x - r / declive;
        anterior = {x, r, true};
        if (positivo.existe && negativo.existe) {
            const double a = std::min(positivo.x, negativo.x);
            const double b = std::max(positivo.x, negativo.x);
            if (!(proximo > a && proximo < b)) proximo = a + 0.5 * (b - a);
        }
        if (!std::isfinite(proximo)) proximo = x + r;
        x = proximo;
    }
}

namespace {

// Where every scenario starts: the base scenario's root and slope, solved from land value 0 (a handful of runs,
// without the pump: Cancel acts between scenarios, as before). Without a converged base, land value 0 and the
// fixed-point step, as each scenario alone would start.
struct PartidaCenarios {
    double valor = 0.0;
    double inclinacao = -1.0;
};

PartidaCenarios ResolverBase(const ParametrosInvolutivo& parametros, const ObjetivoCenario& objetivo)
{
    PartidaCenarios partida;
    ParametrosInvolutivo base = parametros;
    base.valorInicial = 0.0;
    const SolucaoInvolutivo s = ResolverInvolutivoSecante(base, -1.0, [&](double x) { return objetivo(x, -1); });
    if (s.estado == EstadoSolver::Convergiu) {
        partida.valor = s.valorTerreno;
        partida.inclinacao = s.inclinacao;
    }
    return partida;
}

// The scenarios' solver settings, from a start at 0; none when they cannot drive the iteration, the run then
// marked refused with the reason.
std::optional<ParametrosInvolutivo> ParametrosCenarios(int iteracoes, double tolerancia,
                                                       SolucaoMonteCarloInvolutivo& solucao)
{
    ParametrosInvolutivo parametros;
    parametros.valorInicial = 0.0;
    parametros.iteracoes = iteracoes;
    parametros.tolerancia = tolerancia;
    if (auto erro = ValidarParametrosInvolutivo(parametros)) {
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = std::move(*erro);
        return std::nullopt;
    }
    return parametros;
}

} // namespace

SolucaoMonteCarloInvolutivo ResolverCenariosInvolutivo(int cenarios, int iteracoes, double tolerancia,
                                                       const ObjetivoCenario& objetivo, const BombaEventos& bomba,
                                                       const ProgressoCenarios& progresso)
{
    SolucaoMonteCarloInvolutivo solucao;
    std::optional<ParametrosInvolutivo> validos = ParametrosCenarios(iteracoes, tolerancia, solucao);
    if (!validos) return solucao;
    ParametrosInvolutivo& parametros = *validos;
    solucao.valores.reserve(static_cast<std::size_t>(std::max(0, cenarios)));
    if (cenarios <= 0) {
        solucao.estado = EstadoSolver::Convergiu;
        return solucao;
    }
    const PartidaCenarios partida = ResolverBase(parametros, objetivo);
    parametros.valorInicial = partida.valor;
    for (int i = 0; i < cenarios; ++i) {
        // Between scenarios too: a scenario that converges on its first run never reaches the inner pump.
        if (i > 0) {
            switch (Bombear(bomba)) {
            case SinalBomba::Continuar: break;
            case SinalBomba::Cancelar: solucao.estado = EstadoSolver::Cancelado; return solucao;
            case SinalBomba::Encerrar: solucao.estado = EstadoSolver::Encerrado; return solucao;
            }
        }
        const SolucaoInvolutivo cenario = ResolverInvolutivoSecante(
            parametros, partida.inclinacao, [&](double x) { return objetivo(x, i); }, bomba);
        switch (cenario.estado) {
        case EstadoSolver::Convergiu: break;
        case EstadoSolver::NaoConvergiu: solucao.naoConvergidos.push_back(i); break;
        case EstadoSolver::Falhou: solucao.cenarioFalho = i; [[fallthrough]];
        default: solucao.estado = cenario.estado; return solucao;
        }
        solucao.valores.push_back(cenario.valorTerreno);
        if (progresso) progresso(i);
    }
    solucao.estado = solucao.naoConvergidos.empty() ? EstadoSolver::Convergiu : EstadoSolver::NaoConvergiu;
    return solucao;
}

int CenariosPorLotePadrao(int trabalhadores) { return 8 * std::max(1, trabalhadores); }

namespace {

// Workers that solve the scenarios of one batch at a time, each with its own objective.
class EquipeCenarios {
public:
    EquipeCenarios(const std::vector<ObjetivoCenario>& objetivos, const ParametrosInvolutivo& parametros,
                   double inclinacao, std::vector<SolucaoInvolutivo>& resultados)
        : m_Objetivos(objetivos), m_Parametros(parametros), m_Inclinacao(inclinacao), m_Resultados(resultados)
    {
        m_Threads.reserve(objetivos.size());
        try {
            for (std::size_t w = 0; w < objetivos.size(); ++w) m_Threads.emplace_back([this, w] { Trabalhar(w); });
        } catch (...) {
            // No more threads to be had (memory is short): the ones started share the scenarios, and with none
            // the calling thread solves them itself.
        }
    }
    ~EquipeCenarios()
    {
        {
            std::lock_guard<std::mutex> trava(m_Mutex);
            m_Parar = true;
        }
        m_Inicio.notify_all();
        for (std::thread& t : m_Threads) t.join();
    }

    // Solves scenarios [inicio, fim) into the results; while they run, calls the pump every few milliseconds.
    // Gives the first signal other than Continuar that the pump gave.
    SinalBomba Executar(int inicio, int fim, const BombaEventos& bomba)
    {
        if (m_Threads.empty()) return ExecutarAqui(inicio, fim, bomba);
        {
            std::lock_guard<std::mutex> trava(m_Mutex);
            m_Proximo.store(inicio);
            m_Fim = fim;
            m_Ativos = static_cast<int>(m_Threads.size());
            ++m_Geracao;
        }
        m_Inicio.notify_all();
        SinalBomba sinal = SinalBomba::Continuar;
        std::unique_lock<std::mutex> trava(m_Mutex);
        while (m_Ativos > 0) {
            if (m_Concluido.wait_for(trava, std::chrono::milliseconds(15), [this] { return m_Ativos == 0; })) break;
            if (!bomba) continue;
            trava.unlock();
            const SinalBomba s = Bombear(bomba);
            if (sinal == SinalBomba::Continuar) sinal = s;
            trava.lock();
        }
        if (m_Erro) std::rethrow_exception(std::exchange(m_Erro, nullptr));
        return sinal;
    }

private:
    void Resolver(std::size_t w, int i)
    {
        const ObjetivoCenario& objetivo = m_Objetivos[w];
        m_Resultados[static_cast<std::size_t>(i)] =
            ResolverInvolutivoSecante(m_Parametros, m_Inclinacao, [&](double x) { return objetivo(x, i); });
    }

    // The same batch on the calling thread, with the pump called as often as while the workers run.
    SinalBomba ExecutarAqui(int inicio, int fim, const BombaEventos& bomba)
    {
        SinalBomba sinal = SinalBomba::Continuar;
        auto ultimo = std::chrono::steady_clock::now();
        for (int i = inicio; i < fim; ++i) {
            Resolver(0, i);
            if (!bomba || std::chrono::steady_clock::now() - ultimo < std::chrono::milliseconds(15)) continue;
            const SinalBomba s = Bombear(bomba);
            if (sinal == SinalBomba::Continuar) sinal = s;
            ultimo = std::chrono::steady_clock::now();
        }
        return sinal;
    }

    void Trabalhar(std::size_t w)
    {
        long long geracaoVista = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> trava(m_Mutex);
                m_Inicio.wait(trava, [&] { return m_Parar || m_Geracao != geracaoVista; });
                if (m_Parar) return;
                geracaoVista = m_Geracao;
            }
            for (int i = m_Proximo.fetch_add(1); i < m_Fim; i = m_Proximo.fetch_add(1)) {
                try {
                    Resolver(w, i);
                } catch (...) {
                    // A run that fails (memory running out in its cash flow) ends the batch for every worker, and
                    // its failure goes to the calling thread: nothing may leave a worker's thread.
                    m_Proximo.store(m_Fim);
                    std::lock_guard<std::mutex> trava(m_Mutex);
                    if (!m_Erro) m_Erro = std::current_exception();
                }
            }
            {
                std::lock_guard<std::mutex> trava(m_Mutex);
                --m_Ativos;
            }
            m_Concluido.notify_one();
        }
    }

    const std::vector<ObjetivoCenario>& m_Objetivos;
    const ParametrosInvolutivo& m_Parametros;
    double m_Inclinacao;
    std::vector<SolucaoInvolutivo>& m_Resultados;
    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Inicio;
    std::condition_variable m_Concluido;
    std::atomic<int> m_Proximo{0};
    int m_Fim = 0;    // end of the batch, set under the mutex before the workers start on it
    int m_Ativos = 0; // workers still on the batch
    long long m_Geracao = 0;
    bool m_Parar = false;
    std::exception_ptr m_Erro; // what the batch's first failed run raised, for the calling thread
};

} // namespace

SolucaoMonteCarloInvolutivo ResolverCenariosInvolutivo(int cenarios, int iteracoes, double tolerancia,
                                                       const std::vector<ObjetivoCenario>& objetivos,
                                                       const BombaEventos& bomba, const ProgressoCenarios& progresso,
                                                       int cenariosPorLote)
{
    if (objetivos.size() <= 1) {
        const ObjetivoCenario unico = objetivos.empty() ? ObjetivoCenario{} : objetivos.front();
        if (!unico) {
            SolucaoMonteCarloInvolutivo s;
            s.estado = cenarios > 0 ? EstadoSolver::Falhou : EstadoSolver::Convergiu;
            s.cenarioFalho = cenarios > 0 ? 0 : -1;
            return s;
        }
        return ResolverCenariosInvolutivo(cenarios, iteracoes, tolerancia, unico, bomba, progresso);
    }
    SolucaoMonteCarloInvolutivo solucao;
    std::optional<ParametrosInvolutivo> validos = ParametrosCenarios(iteracoes, tolerancia, solucao);
    if (!validos) return solucao;
    ParametrosInvolutivo& parametros = *validos;
    const int total = std::max(0, cenarios);
    // Every batch ends with the workers waiting for the slowest and for the calling thread to hand out the next: on
    // batches of a millisecond that wait was a fifth of the time. Unless the caller fixes the size, a batch that
    // ends sooner than kLoteRapido doubles the next one, so that Cancel still acts within a few tens of
    // milliseconds.
    constexpr auto kLoteRapido = std::chrono::milliseconds(20);
    const bool loteFixo = cenariosPorLote > 0;
    int lote = loteFixo ? cenariosPorLote : CenariosPorLotePadrao(static_cast<int>(objetivos.size()));
    solucao.valores.reserve(static_cast<std::size_t>(total));
    if (total == 0) {
        solucao.estado = EstadoSolver::Convergiu;
        return solucao;
    }
    // the base on the calling thread, before any worker starts
    const PartidaCenarios partida = ResolverBase(parametros, objetivos.front());
    parametros.valorInicial = partida.valor;
    std::vector<SolucaoInvolutivo> resultados(static_cast<std::size_t>(total));
    EquipeCenarios equipe(objetivos, parametros, partida.inclinacao, resultados);
    for (int inicio = 0, fim = 0; inicio < total; inicio = fim) {
        if (inicio > 0) {
            switch (Bombear(bomba)) {
            case SinalBomba::Continuar: break;
            case SinalBomba::Cancelar: solucao.estado = EstadoSolver::Cancelado; return solucao;
            case SinalBomba::Encerrar: solucao.estado = EstadoSolver::Encerrado; return solucao;
            }
        }
        fim = inicio + std::min(total - inicio, lote);
        const auto comeco = std::chrono::steady_clock::now();
        const SinalBomba sinal = equipe.Executar(inicio, fim, bomba);
        if (!loteFixo && std::chrono::steady_clock::now() - comeco < kLoteRapido && lote <= total / 2) lote *= 2;
        // The batch is reported in scenario order, as one worker would have reported it.
        for (int i = inicio; i < fim; ++i) {
            const SolucaoInvolutivo& cenario = resultados[static_cast<std::size_t>(i)];
            switch (cenario.estado) {
            case EstadoSolver::Convergiu: break;
            case EstadoSolver::NaoConvergiu: solucao.naoConvergidos.push_back(i); break;
            case EstadoSolver::Falhou: solucao.cenarioFalho = i; [[fallthrough]];
            default: solucao.estado = cenario.estado; return solucao;
            }
            solucao.valores.push_back(cenario.valorTerreno);
            if (progresso) progresso(i);
        }
        if (sinal == SinalBomba::Cancelar) {
            solucao.estado = EstadoSolver::Cancelado;
            return solucao;
        }
        if (sinal == SinalBomba::Encerrar) {
            solucao.estado = EstadoSolver::Encerrado;
            return solucao;
        }
    }
    solucao.estado = solucao.naoConvergidos.empty() ? EstadoSolver::Convergiu : EstadoSolver::NaoConvergiu;
    return solucao;
}
