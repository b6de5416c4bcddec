// The read-once snapshot of a large model: ten stages, every list full (999 items of each kind per stage), ten
// loans, long item/value lists. One iteration is one LerInstantaneo on the open model; on the same model, the check
// before "Calcular" against the whole command.

#include "calculo/execucao/CExecucaoModelo.h"
#include "calculo/execucao/CExecucaoSolversModelo.h"
#include "calculo/execucao/CalculoSolvers.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

class SemInteracao : public IInteracaoUsuario {
public:
    void MostrarMensagem(std::string_view) override {}
    bool PerguntarSimNao(std::string_view) override { return false; }
};

struct ModeloGrande {
    std::unique_ptr<IMotorPlanilha> motor{Start()};
    SemInteracao interacao;
    std::filesystem::path pasta;
    std::unique_ptr<CModeloEmpImob> modelo;

    ModeloGrande()
    {
        std::string molde = (std::filesystem::temp_directory_path() / "montivel_bench_XXXXXX").string();
        pasta = mkdtemp(molde.data());
        modelo = std::make_unique<CModeloEmpImob>(*motor, interacao, (pasta / "grande.mvlx").string(), "bench");
        p_Propriedades p = modelo->Propriedades();
        p.QtdEtapas = 10;
        p.TipoEstudo = 2;
        p.DataEstudo = 45292;
        p.TextosAlterados = 1;
        p.CabecalhoAlterado = 1;
        modelo->DefinirPropriedades(std::move(p));
        if (!modelo->NovoModelo()) std::abort();
        CModeloEmpImob& m = *modelo;
        for (int s = 0; s < 10; ++s) {
            p_VendasEtapaRelatorio v{};
            v.Inicio = s + 1, v.Prazo = 48;
            m.GravarVendasEtapa(s, v);
            p_Recebimentos r{};
            r.ModoRecebimento = 1, r.ParcelasMensais = 60;
            m.GravarRecebimentosEtapa(s, r);
            p_Obras o{};
            o.InicioObra = s + 1, o.PrazoObra = 36, o.DistribuicaoObra = 1, o.InflexaoObra = 50, o.FormaObra = 2.5;
            m.GravarObras(s, o);
            m.GravarQtdProdutos(s, 999);
            m.GravarQtdItensCUB(s, 999);
            m.GravarQtdItensForaCUB(s, 999);
            m.GravarQtdInsumos(s, 999);
            for (int i = 1; i <= 999; ++i) {
                CProdutoRecord p;
                p.tipo = L"Apartamento tipo " + std::to_wstring(i);
                p.quantidade = 4, p.area = 70 + i % 30, p.valorMedio = 6500, p.unidadesPermutadasTerreno = i % 2;
                m.GravarProduto(i, s, p, 2, 3);
                m.GravarItemCUB(i, s, {L"Pavimento " + std::to_wstring(i), 300, 1, 1.1, 0.22, 0.05});
                m.GravarItemForaCUB(i, s, {L"Item " + std::to_wstring(i), 20, 150, 0, 0.001, 800, 0.2, 0.1});
                m.GravarInsumo(i, s, {L"Insumo " + std::to_wstring(i), L"un", 12, 35.9});
            }
        }
        m.GravarQtdEmprestimos(10);
        for (int a = 0; a < 10; ++a) {
            p_Emprestimo e{};
            e.ConsiderarEmprestimo = true, e.Montante = 1e6, e.PrazoAmortizacao = 60;
            e.MesLiberacao = 1 + a, e.Parcelas = 1, e.MesInicioAmortizacao = 24 + a;
            m.GravarEmprestimo(e, a);
        }
        if (m.LerCUBEtapas() != 1) std::abort();
        CUBETAPA cub = m.CUBEtapa();
        for (int s = 0; s < 10; ++s) cub.Valores[s] = 2450.0 + 10 * s;
        m.DefinirCUBEtapa(std::move(cub));
        if (m.GravarCUBEtapas() != 1) std::abort();
        std::vector<double> valores(240, 1.0 / 240);
        m.GravarObraSimilar(true, valores, {});
        m.GravarCronogramaExistente(true, valores, {});
        if (!m.FecharPlanilha() || !m.AbrirModelo()) std::abort();
    }
    ~ModeloGrande()
    {
        modelo->FecharPlanilha();
        modelo.reset();
        std::filesystem::remove_all(pasta);
    }
};

ModeloGrande& Grande()
{
    static ModeloGrande grande;
    return grande;
}

void BM_InstantaneoModeloGrande(benchmark::State& estado)
{
    CModeloEmpImob& m = *Grande().modelo;
    const bool comTextos = estado.range(0) != 0;
    InstantaneoModelo inst;
    for (auto _ : estado) {
        if (!m.LerInstantaneo(inst, comTextos)) estado.SkipWithError("LerInstantaneo falhou");
        benchmark::DoNotOptimize(inst.Etapas.data());
    }
    estado.counters["itens"] = 4.0 * 999 * 10;
}
BENCHMARK(BM_InstantaneoModeloGrande)->Arg(0)->Arg(1)->ArgName("textos")->Unit(benchmark::kMillisecond);

// The blocks alone, without the lists: what a run that keeps its lists would re-read.
void BM_BlocosDeUmaEtapa(benchmark::State& estado)
{
    CModeloEmpImob& m = *Grande().modelo;
    for (auto _ : estado) {
        p_VendasEtapa v{};
        p_Recebimentos r{};
        p_CronogramaEtapa c{};
        p_FinanciamentoProducao f{};
        m.LerVendasEtapa(9, &v);
        m.LerRecebimentosEtapa(9, &r);
        m.LerCronogramaEtapa(9, &c);
        m.LerFinanciamentoProducao(&f, 9);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_BlocosDeUmaEtapa)->Unit(benchmark::kMicrosecond);

// The check before "Calcular" (the development data read again, every stored figure held to its domain, the rules),
// apart so that an instruction count can be taken of it alone (valgrind --toggle-collect=*VerificarAntesDeCalcular*).
[[gnu::noinline]] ResultadoValidacao VerificarAntesDeCalcular(const CExecucaoModelo& verificacao)
{
    return verificacao.ValidarDados();
}

// "Calcular" on the large feasibility study, as the command runs it: the snapshot read for the check, the check, the
// snapshot read for the solve, the solve and its results kept in the model's memory (writing them to the file is
// left out). The check must stay a small part of it (--toggle-collect=*ComandoCalcular*).
[[gnu::noinline]] bool ComandoCalcular(CModeloEmpImob& m)
{
    m.LerCabecalho();
    const CExecucaoModelo verificacao(m);
    if (!VerificarAntesDeCalcular(verificacao).Valido() || m.LerTaxaDesconto() != 1 || m.LerImpostos() != 1)
        return false;
    CExecucaoSolversModelo execucao(m);
    if (!execucao.Valido()) return false;
    p_Viabilidade viab = execucao.ParametrosViabilidade();
    viab.Indice = 1.0;
    const SolucaoViabilidade solucao = CalcularViabilidadeModelo(m, execucao, viab);
    if (solucao.estado != EstadoSolver::Convergiu && solucao.estado != EstadoSolver::Duvidoso) return false;
    GravarViabilidade(m, execucao, viab, solucao);
    return true;
}

void BM_CalcularModeloGrande(benchmark::State& estado)
{
    CModeloEmpImob& m = *Grande().modelo;
    m.LerCabecalho();
    const ResultadoValidacao validacao = CExecucaoModelo(m).ValidarDados();
    if (!validacao.Valido()) {
        estado.SkipWithError(validacao.mensagem.c_str());
        return;
    }
    for (auto _ : estado)
        if (!ComandoCalcular(m)) estado.SkipWithError("Calcular falhou");
}
BENCHMARK(BM_CalcularModeloGrande)->Unit(benchmark::kMillisecond);

} // namespace
