// A result sheet of 400,000 cells: building it through the sheet conventions, showing it in the result grid (first
// paint included), and scrolling it, which must repaint from the charts' cached pictures without rendering them.

#include "resultados/ConvencoesFolha.h"
#include "resultados/GraficosResultado.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/LargurasFolha.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

constexpr int kColunas = 40;
constexpr int kLinhas = 10000; // 400,000 cells

std::unique_ptr<FolhaResultado> MontarGrande()
{
    auto f = std::make_unique<FolhaResultado>();
    folha::CriarColunas(*f, kColunas, 12, 90);
    f->AdicionarLinhas(kLinhas);
    folha::EscreverTitulo(*f, QStringLiteral("FLUXO DE CAIXA - VIABILIDADE"), kColunas - 1);
    for (int c = 1; c < kColunas; ++c) folha::EscreverCabecalho(*f, 3, c, QStringLiteral("Coluna %1").arg(c));
    Eigen::MatrixXd etapa(kLinhas, 2);
    for (int l = 4; l < kLinhas; ++l) {
        const int mes = l - 4;
        folha::EscreverRotuloMes(*f, l, 1, 45231, mes);
        for (int c = 3; c < kColunas; ++c)
            folha::EscreverNumero(*f, l, c, (mes % 7 == 0) ? 0.0 : mes * 1000.5 + c, 2, c % 3, folha::kTraco);
        etapa(mes, 0) = double(mes) / kLinhas;
        etapa(mes, 1) = 1.0 / kLinhas;
    }
    if (DescricaoGrafico* g = f->InserirGrafico({3, 5, 10, 20}, 0)) GraficosResultado::MontarGraficoEtapa(*g, 0, etapa);
    if (DescricaoGrafico* g = f->InserirGrafico({12, 5, 19, 20}, 1))
        GraficosResultado::MontarGraficosReceitasDespesas(*g, Eigen::MatrixXd(), 4, Eigen::MatrixXd(),
                                                          Eigen::VectorXd::LinSpaced(27, 1, 27));
    return f;
}

void MontarFolha400k(benchmark::State& state)
{
    for (auto _ : state) {
        auto f = MontarGrande();
        benchmark::DoNotOptimize(f.get());
    }
    state.counters["celulas"] = kLinhas * kColunas;
}
BENCHMARK(MontarFolha400k)->Unit(benchmark::kMillisecond);

// The longest study: 9,990 monthly rows, each with a label of the longest text a cell takes (32,767 characters; one
// text shared by every row, so the sheet stays small) and a row of money. Opening it measures every column for the
// widths it opens with: only a text's beginning is measured.
std::unique_ptr<FolhaResultado> MontarTextosLongos()
{
    constexpr int kMeses = 9990;
    auto f = std::make_unique<FolhaResultado>();
    folha::CriarColunas(*f, 12, 20, 100);
    f->AdicionarLinhas(kMeses + 4);
    const QString longo = QString(32767, QLatin1Char('m'));
    for (int l = 4; l < kMeses + 4; ++l) {
        folha::EscreverRotuloMes(*f, l, 1, 45231, l - 4);
        folha::EscreverCorpo(*f, l, 3, longo, AlinharEsquerda);
        for (int c = 4; c < 12; ++c) folha::EscreverNumero(*f, l, c, (l - 4) * 12345.678 * c, 2, 2, folha::kTraco);
    }
    return f;
}

// Build, hand to the grid and paint the first screen: what the user waits for when the window opens.
void MontarEMostrar(benchmark::State& state, std::unique_ptr<FolhaResultado> (*montar)())
{
    for (auto _ : state) {
        CMergeGridCtrl grade;
        grade.resize(1200, 800);
        grade.DefinirFolha(montar());
        grade.show();
        benchmark::DoNotOptimize(grade.grab());
    }
}

void MontarEMostrarFolha400k(benchmark::State& state) { MontarEMostrar(state, &MontarGrande); }
BENCHMARK(MontarEMostrarFolha400k)->Unit(benchmark::kMillisecond);

// A page down and back up, repainted each time; the charts are not rendered again.
void RolarFolha400k(benchmark::State& state)
{
    CMergeGridCtrl grade;
    grade.resize(1200, 800);
    grade.DefinirFolha(MontarGrande());
    grade.show();
    grade.grab();
    const int renderizacoes = grade.Renderizacoes();
    int passo = 0;
    for (auto _ : state) {
        grade.verticalScrollBar()->setValue((passo++ % 50) * 400);
        benchmark::DoNotOptimize(grade.grab());
    }
    state.counters["renderizacoes_ao_rolar"] = grade.Renderizacoes() - renderizacoes;
}
BENCHMARK(RolarFolha400k)->Unit(benchmark::kMillisecond);

void MontarEMostrarTextosLongos(benchmark::State& state) { MontarEMostrar(state, &MontarTextosLongos); }
BENCHMARK(MontarEMostrarTextosLongos)->Unit(benchmark::kMillisecond);

// The column widths alone: what opening a sheet adds to building and painting it.
void MedirLarguras(benchmark::State& state, std::unique_ptr<FolhaResultado> (*montar)())
{
    const auto f = montar();
    const QFont fonte = QApplication::font();
    for (auto _ : state) benchmark::DoNotOptimize(LargurasAbertura(*f, fonte, 3));
}

void LargurasFolha400k(benchmark::State& state) { MedirLarguras(state, &MontarGrande); }
BENCHMARK(LargurasFolha400k)->Unit(benchmark::kMillisecond);

void LargurasTextosLongos(benchmark::State& state) { MedirLarguras(state, &MontarTextosLongos); }
BENCHMARK(LargurasTextosLongos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
