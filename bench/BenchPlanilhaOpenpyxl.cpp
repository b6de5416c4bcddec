// The workbook engine against openpyxl on the same cases: a million numbers (100,000 rows of 10) and a million
// distinct short texts, written and saved, and read back with every value touched. The engine's cases run as
// Google Benchmark benchmarks; then each case runs once more in a process of its own for its peak memory, and the
// script beside this file runs the same cases with openpyxl (default mode, and its streaming modes for memory) on
// the same files. The table at the end gives the engine's time as a fraction of openpyxl's.
//
// The figures are only comparable when taken back to back on the same machine: on a shared machine run it when
// it is quiet, and compare ratios, not times.

#include "MedidaProcesso.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Linhas = 100000;
constexpr int Colunas = 10;

double Numero(int linha, int coluna) { return linha * 0.1 + coluna / 7.0; }

// "Texto 12-3", as the script spells it.
std::string_view Texto(char* buffer, int linha, int coluna)
{
    char* p = buffer;
    for (const char c : std::string_view("Texto ")) *p++ = c;
    p = std::to_chars(p, p + 12, linha).ptr;
    *p++ = '-';
    p = std::to_chars(p, p + 12, coluna).ptr;
    return {buffer, static_cast<std::size_t>(p - buffer)};
}

std::filesystem::path Pasta()
{
    static const std::filesystem::path pasta = [] {
        std::string molde = (std::filesystem::temp_directory_path() / "montivel_bench_openpyxl_XXXXXX").string();
        return std::filesystem::path(mkdtemp(molde.data()));
    }();
    return pasta;
}

std::string Arquivo(const std::string& nome) { return (Pasta() / nome).string(); }

void EscreverNumeros(IMotorPlanilha& motor, const std::string& caminho)
{
    auto pasta = motor.NovaPasta(caminho);
    auto planilha = pasta->AdicionarPlanilha("Dados");
    for (int l = 1; l <= Linhas; ++l)
        for (int c = 1; c <= Colunas; ++c) planilha->GravarReal(l, c, Numero(l, c));
    pasta->Fechar();
}

void EscreverTextos(IMotorPlanilha& motor, const std::string& caminho)
{
    auto pasta = motor.NovaPasta(caminho);
    auto planilha = pasta->AdicionarPlanilha("Dados");
    char buffer[32];
    for (int l = 1; l <= Linhas; ++l)
        for (int c = 1; c <= Colunas; ++c) planilha->GravarTexto(l, c, Texto(buffer, l, c));
    pasta->Fechar();
}

double LerNumeros(IMotorPlanilha& motor, const std::string& caminho)
{
    auto pasta = motor.AbrirPasta(caminho, caminho);
    auto planilha = pasta->PlanilhaPorIndice(1);
    double soma = 0;
    for (int l = 1; l <= Linhas; ++l)
        for (int c = 1; c <= Colunas; ++c) soma += planilha->LerReal(l, c);
    return soma;
}

double LerTextos(IMotorPlanilha& motor, const std::string& caminho)
{
    auto pasta = motor.AbrirPasta(caminho, caminho);
    auto planilha = pasta->PlanilhaPorIndice(1);
    std::size_t letras = 0;
    for (int l = 1; l <= Linhas; ++l)
        for (int c = 1; c <= Colunas; ++c) letras += planilha->LerTexto(l, c).size();
    return static_cast<double>(letras);
}

struct Caso {
    const char* nome;      // the script's case
    const char* streaming; // the script's streaming counterpart
    std::string arquivo;   // read from, or written to
    void (*executar)(IMotorPlanilha&, const std::string&);
};

const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        {"escrever_numeros", "escrever_numeros_streaming", Arquivo("escrito_numeros.xlsx"), &EscreverNumeros},
        {"ler_numeros", "ler_numeros_streaming", Arquivo("numeros.xlsx"),
         [](IMotorPlanilha& m, const std::string& a) { benchmark::DoNotOptimize(LerNumeros(m, a)); }},
        {"escrever_textos", "escrever_textos_streaming", Arquivo("escrito_textos.xlsx"), &EscreverTextos},
        {"ler_textos", "ler_textos_streaming", Arquivo("textos.xlsx"),
         [](IMotorPlanilha& m, const std::string& a) { benchmark::DoNotOptimize(LerTextos(m, a)); }},
    };
    return casos;
}

// Seconds per iteration of each benchmark, as Google Benchmark reports them.
class Coletor : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> segundos;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                segundos[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

using bench::Executar;
using bench::Medida;
using bench::ProprioExecutavel;

void Comparar(const std::map<std::string, double>& motor)
{
    std::printf("\nMotor de planilhas x openpyxl (mesmos casos, mesmos arquivos, um após o outro)\n");
    std::printf("%-18s %10s %12s %8s %10s %12s %14s\n", "caso", "motor (s)", "openpyxl (s)", "razão", "motor MB",
                "openpyxl MB", "streaming MB");
    for (const Caso& c : Casos()) {
        const auto tempo = motor.find(std::string("BM_") + c.nome);
        if (tempo == motor.end()) continue;
        const Medida memoria = Executar({ProprioExecutavel(), "--caso", c.nome, c.arquivo});
        // openpyxl writes files of its own; it reads the ones the engine wrote.
        const bool escrita = std::string_view(c.nome).starts_with("escrever");
        const std::string arquivo = escrita ? Arquivo(std::string("openpyxl_") + c.nome + ".xlsx") : c.arquivo;
        const Medida py = Executar({MONTIVEL_PYTHON, MONTIVEL_SCRIPT_OPENPYXL, c.nome, arquivo, "1"});
        const Medida pyStreaming = Executar({MONTIVEL_PYTHON, MONTIVEL_SCRIPT_OPENPYXL, c.streaming, arquivo, "1"});
        if (!py.ok) {
            std::printf("%-18s %10.3f   (openpyxl não rodou)\n", c.nome, tempo->second);
            continue;
        }
        std::printf("%-18s %10.3f %12.3f %8.4f %10.1f %12.1f %14.1f\n", c.nome, tempo->second, py.segundos,
                    tempo->second / py.segundos, memoria.megabytes, py.megabytes, pyStreaming.megabytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<IMotorPlanilha> motor(Start());
    // One case, once, for its peak memory: the parent reads it from the kernel when this process ends.
    if (argc == 4 && std::string_view(argv[1]) == "--caso") {
        for (const Caso& c : Casos())
            if (c.nome == std::string_view(argv[2])) c.executar(*motor, argv[3]);
        std::filesystem::remove_all(Pasta()); // this process's own, unused
        std::printf("0 %ld\n", bench::PicoProprio());
        return 0;
    }

    EscreverNumeros(*motor, Casos()[1].arquivo);
    EscreverTextos(*motor, Casos()[3].arquivo);
    for (const Caso& c : Casos())
        benchmark::RegisterBenchmark((std::string("BM_") + c.nome).c_str(),
                                     [&c, &motor](benchmark::State& estado) {
                                         for (auto _ : estado) c.executar(*motor, c.arquivo);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();

    benchmark::Initialize(&argc, argv);
    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    benchmark::Shutdown();
    if (!std::getenv("MONTIVEL_SEM_OPENPYXL")) Comparar(coletor.segundos);
    std::filesystem::remove_all(Pasta());
    return 0;
}
