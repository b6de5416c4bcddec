// Speed of the workbook engine through its public interface, as the model store uses it.

#include "plataforma/planilha/IMotorPlanilha.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Linhas = 100000;
constexpr int Colunas = 10; // 10^6 cells

std::string CaminhoTemporario()
{
    return (std::filesystem::temp_directory_path() / ("bench_planilha_" + std::to_string(::getpid()) + ".xlsx"))
        .string();
}

// Four kinds of cell in turn: a fractional double, an integer, a short text out of a small set (as the model's
// labels repeat) and a distinct text.
void Preencher(IPlanilha& planilha)
{
    static const char* const rotulos[] = {"Receita", "Custo de obra", "Terreno", "Impostos", "Despesas"};
    for (int linha = 1; linha <= Linhas; ++linha) {
        for (int coluna = 1; coluna <= Colunas; ++coluna) {
            switch ((linha + coluna) % 4) {
            case 0: planilha.GravarReal(linha, coluna, linha * 0.1 + coluna / 7.0); break;
            case 1: planilha.GravarInteiro(linha, coluna, linha * coluna); break;
            case 2: planilha.GravarTexto(linha, coluna, rotulos[linha % 5]); break;
            default: planilha.GravarTexto(linha, coluna, "Etapa " + std::to_string(linha)); break;
            }
        }
    }
}

double LerTudo(IPlanilha& planilha)
{
    double soma = 0;
    std::size_t letras = 0;
    for (int linha = 1; linha <= Linhas; ++linha) {
        for (int coluna = 1; coluna <= Colunas; ++coluna) {
            if ((linha + coluna) % 4 < 2)
                soma += planilha.LerReal(linha, coluna);
            else
                letras += planilha.LerTexto(linha, coluna).size();
        }
    }
    return soma + static_cast<double>(letras);
}

std::unique_ptr<IMotorPlanilha> NovoMotor() { return std::unique_ptr<IMotorPlanilha>(Start()); }

void BM_IdaEVoltaMilhaoDeCelulas(benchmark::State& estado)
{
    auto motor = NovoMotor();
    const std::string caminho = CaminhoTemporario();
    for (auto _ : estado) {
        auto pasta = motor->NovaPasta(caminho);
        Preencher(*pasta->AdicionarPlanilha("Dados"));
        pasta->Fechar();
        auto aberta = motor->AbrirPasta(caminho, caminho);
        benchmark::DoNotOptimize(LerTudo(*aberta->PlanilhaPorIndice(1)));
    }
    estado.counters["bytes_arquivo"] = static_cast<double>(std::filesystem::file_size(caminho));
    std::filesystem::remove(caminho);
}
BENCHMARK(BM_IdaEVoltaMilhaoDeCelulas)->Unit(benchmark::kMillisecond)->UseRealTime();

// The round trip's stages apart: filling the cells in memory, writing the file, reading it back.
void BM_PreencherMilhaoDeCelulas(benchmark::State& estado)
{
    auto motor = NovoMotor();
    for (auto _ : estado) {
        auto pasta = motor->NovaPasta(CaminhoTemporario());
        Preencher(*pasta->AdicionarPlanilha("Dados"));
        benchmark::DoNotOptimize(pasta.get());
    }
}
BENCHMARK(BM_PreencherMilhaoDeCelulas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FecharMilhaoDeCelulas(benchmark::State& estado)
{
    auto motor = NovoMotor();
    const std::string caminho = CaminhoTemporario();
    for (auto _ : estado) {
        estado.PauseTiming();
        auto pasta = motor->NovaPasta(caminho);
        Preencher(*pasta->AdicionarPlanilha("Dados"));
        estado.ResumeTiming();
        pasta->Fechar();
    }
    std::filesystem::remove(caminho);
}
BENCHMARK(BM_FecharMilhaoDeCelulas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AbrirMilhaoDeCelulas(benchmark::State& estado)
{
    auto motor = NovoMotor();
    const std::string caminho = CaminhoTemporario();
    {
        auto pasta = motor->NovaPasta(caminho);
        Preencher(*pasta->AdicionarPlanilha("Dados"));
        pasta->Fechar();
    }
    for (auto _ : estado) {
        auto aberta = motor->AbrirPasta(caminho, caminho);
        benchmark::DoNotOptimize(aberta.get());
    }
    std::filesystem::remove(caminho);
}
BENCHMARK(BM_AbrirMilhaoDeCelulas)->Unit(benchmark::kMillisecond)->UseRealTime();

// One typed read from a sheet holding a million cells, at addresses spread over the sheet so that the cache
// does not hide the lookup.
// A sheet of the round trip's million cells, in memory only.
std::shared_ptr<IPlanilha> PlanilhaCheia(IMotorPlanilha& motor)
{
    auto planilha = motor.NovaPasta(CaminhoTemporario())->AdicionarPlanilha("Dados");
    Preencher(*planilha);
    return planilha;
}

void BM_LerRealUmaCelula(benchmark::State& estado)
{
    auto motor = NovoMotor();
    auto planilha = PlanilhaCheia(*motor);
    std::mt19937 gerador(12345);
    std::vector<std::pair<int, int>> enderecos(4096);
    for (auto& [linha, coluna] : enderecos) {
        linha = std::uniform_int_distribution<int>(1, Linhas)(gerador);
        coluna = std::uniform_int_distribution<int>(1, Colunas)(gerador);
    }
    std::size_t i = 0;
    for (auto _ : estado) {
        const auto& [linha, coluna] = enderecos[i++ & 4095];
        benchmark::DoNotOptimize(planilha->LerReal(linha, coluna));
    }
}
BENCHMARK(BM_LerRealUmaCelula);

void BM_LerInteiroMesmaCelula(benchmark::State& estado)
{
    auto motor = NovoMotor();
    auto planilha = PlanilhaCheia(*motor);
    for (auto _ : estado) benchmark::DoNotOptimize(planilha->LerInteiro(500, 3));
}
BENCHMARK(BM_LerInteiroMesmaCelula);

} // namespace
