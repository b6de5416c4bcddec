// The Excel report filled from its template and written as .xlsx (one iteration is one whole export: template
// opened, every worksheet filled, the file written): for the example study as it is, and for a large study, the
// example with 240 months of cash flow and financing in its results and 30 Monte Carlo variables over 10,000
// scenarios.

#include "relatorio/PedidoExportacao.h"

#include "exemplos/ExemploResidencial.h"
#include "modelo/CModeloEmpImob.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Builds the example study once and then swaps in larger data: the results stay as generated
// except for the matrices replaced below, and the Monte Carlo data is written through the model
// before any export runs. The member order matters: modelo is built on *motor and interacao, which
// are declared before it.
struct EstudoGrande {
    std::unique_ptr<IMotorPlanilha> motor{Start()};
    exemplo::InteracaoSilenciosa interacao;
    std::filesystem::path pasta;
    std::unique_ptr<CModeloEmpImob> modelo;

    EstudoGrande()
    {
        // mkdtemp fills in the XXXXXX of molde's buffer in place and creates the folder, so each
        // process gets a folder of its own.
        std::string molde = (std::filesystem::temp_directory_path() / "montivel_bench_relatorio_XXXXXX").string();
        pasta = mkdtemp(molde.data());
        const std::string caminho = (pasta / "grande.mvlx").string();
        // Any failed setup step aborts the process rather than timing an export of a half-built
        // study.
        if (!exemplo::GerarExemploResidencial(*motor, caminho)) std::abort();
        modelo = std::make_unique<CModeloEmpImob>(*motor, interacao, caminho, "bench");
        CModeloEmpImob& m = *modelo;
        // The model must be opened and its properties read before results are read; the result of
        // LerResultados is not checked.
        if (!m.AbrirModelo() || !m.LerPropriedades()) std::abort();
        m.LerResultados();

        constexpr int kMeses = 240, kVariaveis = 30, kCenarios = 10000;
        // The results are copied out, enlarged and stored back whole with ArmazenarResultados, and
        // both flags are set to 1 before storing.
        ResultadosModelo r = m.Resultados();
        r.Calculado = 1;
        r.Viabilidade.Presente = 1;
        r.FluxoCaixa.resize(kMeses, 27);
        r.Financiamento.resize(kMeses, 7);
        for (int i = 0; i < kMeses; ++i) {
            // Every cell whose row plus column is a multiple of five is zero, and the rest follow
            // a sine. For example, (0,5) gives 0 and (1,0) gives 1000·sin(0.1) ≈ 99.8. Financing
            // does the same with multiples of three and a cosine, so both zero and nonzero cells
            // are exported.
            for (int c = 0; c < 27; ++c) r.FluxoCaixa(i, c) = (i + c) % 5 == 0 ? 0.0 : 1000.0 * std::sin(0.1 * i + c);
            for (int c = 0; c < 7; ++c) r.Financiamento(i, c) = (i + c) % 3 == 0 ? 0.0 : 500.0 * std::cos(0.1 * i + c);
        }
        // All 34 entries are 1,000,000.
        r.VPL = Eigen::VectorXd::Constant(34, 1.0e6);
        m.ArmazenarResultados(std::move(r));

        // The 30 variables differ only in name: mean 2000, deviation 100, bounds 1700 to 2300
        // (three deviations either side). Each name is built in UTF-8 with an accented letter and
        // converted with TextoLargo::DeUtf8.
        std::vector<MCVariavel> variaveis(kVariaveis);
        for (int j = 0; j < kVariaveis; ++j) {
            MCVariavel& v = variaveis[static_cast<std::size_t>(j)];
            v.Distribuicao = 1, v.Etapa = 1, v.Origem = 4, v.Media = 2000.0, v.DesvioPadrao = 100.0;
            v.LimiteInferior = 1700.0, v.LimiteSuperior = 2300.0;
            v.Nome = TextoLargo::DeUtf8("Variável " + std::to_string(j + 1));
        }
        if (!m.GravarVariaveisMC(variaveis)) std::abort();
        // Rows are scenarios and columns are variables, 300,000 values in all; each is 2000 ± 100,
        // inside the variables' bounds.
        Eigen::MatrixXd amostras(kCenarios, kVariaveis);
        for (int s = 0; s < kCenarios; ++s)
            for (int j = 0; j < kVariaveis; ++j) amostras(s, j) = 2000.0 + 100.0 * std::sin(s * 0.37 + j);
        if (!m.GravarAmostrasMC(amostras)) std::abort();
        std::vector<double> resultados(kCenarios);
        // Each scenario's result lies between 990,000 and 1,010,000.
        for (int s = 0; s < kCenarios; ++s)
            resultados[static_cast<std::size_t>(s)] = 1.0e6 + 1.0e4 * std::cos(s * 0.11);
        m.DefinirResultadoMC(1);
        if (!m.GravarResultadoMC(resultados, 0)) std::abort();
    }
    // The spreadsheet is closed and the model released before the temporary folder is removed, so
    // no file is deleted while the model still has it open.
    ~EstudoGrande()
    {
        modelo->FecharPlanilha();
        modelo.reset();
        std::filesystem::remove_all(pasta);
    }
};

void BM_RelatorioExcelGrande(benchmark::State& estado)
{
    // A function-local static is built on the first run and kept until the program exits, so the
    // setup never falls inside the timed loop.
    static EstudoGrande estudo;
    const std::string saida = (estudo.pasta / "relatorio.xlsx").string();
    for (auto _ : estado) {
        // The previous iteration's report is removed, so each export writes a new file.
        std::filesystem::remove(saida);
        PedidoExportacao pedido(*estudo.motor, MONTIVEL_FORM_DIR);
        // A nonzero return counts as a failure and marks the run as errored.
        if (pedido.Exportar(*estudo.modelo, 2, saida, 2) != 0) estado.SkipWithError("exportação falhou");
    }
    // The counter is the size of the last report written.
    estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(saida));
}
BENCHMARK(BM_RelatorioExcelGrande)->Unit(benchmark::kMillisecond);

// The example study's own Excel report, as the program writes it: most of its package members are small, so what
// each member costs to set up in the archive weighs as much as the cells.
struct EstudoExemplo {
    std::unique_ptr<IMotorPlanilha> motor{Start()};
    exemplo::InteracaoSilenciosa interacao;
    std::filesystem::path pasta;
    std::unique_ptr<CModeloEmpImob> modelo;

    // The same setup as EstudoGrande, but the example's own results are left as read.
    EstudoExemplo()
    {
        std::string molde = (std::filesystem::temp_directory_path() / "montivel_bench_exemplo_XXXXXX").string();
        pasta = mkdtemp(molde.data());
        const std::string caminho = (pasta / "exemplo.mvlx").string();
        if (!exemplo::GerarExemploResidencial(*motor, caminho)) std::abort();
        modelo = std::make_unique<CModeloEmpImob>(*motor, interacao, caminho, "bench");
        if (!modelo->AbrirModelo() || !modelo->LerPropriedades()) std::abort();
        modelo->LerResultados();
    }
    ~EstudoExemplo()
    {
        modelo->FecharPlanilha();
        modelo.reset();
        std::filesystem::remove_all(pasta);
    }
};

void BM_RelatorioExcelExemplo(benchmark::State& estado)
{
    static EstudoExemplo estudo;
    const std::string saida = (estudo.pasta / "relatorio.xlsx").string();
    for (auto _ : estado) {
        // Unlike the large case, the previous report is not removed, so from the second iteration
        // on the export writes over an existing file.
        PedidoExportacao pedido(*estudo.motor, MONTIVEL_FORM_DIR);
        if (pedido.Exportar(*estudo.modelo, 2, saida, 2) != 0) estado.SkipWithError("exportação falhou");
    }
    estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(saida));
}
BENCHMARK(BM_RelatorioExcelExemplo)->Unit(benchmark::kMillisecond);

} // namespace
