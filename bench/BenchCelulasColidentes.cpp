// A hostile but legal workbook: formula cells "=1" placed where a map keyed by the cell's position under the
// standard library's identity hash of integers keeps them all in one bucket, against the same formulas down one
// column, and against the same rows with the cells in columns drawn at random (as far apart, aimed at no bucket).
// Opening the file and saving it again should cost the same: the table at the end gives the ratios.
//
// The file is written as an attacker would write it, member by member, not through the engine (whose own maps it
// is aimed at). The position's key is (row << 16) | column; libstdc++ sends a key to key % bucket count, its bucket
// counts are primes, and the count a map ends with for n entries is known in advance (the bench reads it from a map
// filled with n entries). Keys that are multiples of that prime all land in bucket 0, and every lookup or insert
// then walks all of them.

#include "plataforma/planilha/Celula.h"
#include "plataforma/planilha/Empacotador.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

const int kQuantidades[] = {30000, 90000};

std::filesystem::path Pasta()
{
    static const std::filesystem::path pasta = [] {
        std::string molde = (std::filesystem::temp_directory_path() / "montivel_bench_celulas_XXXXXX").string();
        return std::filesystem::path(mkdtemp(molde.data()));
    }();
    return pasta;
}

std::string Colunas(std::uint32_t coluna)
{
    std::string letras;
    for (; coluna > 0; coluna = (coluna - 1) / 26)
        letras.insert(letras.begin(), static_cast<char>('A' + (coluna - 1) % 26));
    return letras;
}

// The bucket count libstdc++ gives a map of integers once it holds n entries.
std::size_t BaldesPara(std::size_t n)
{
    std::unordered_map<std::uint64_t, std::string> mapa;
    for (std::uint64_t k = 1; k <= n; ++k) mapa[k];
    return mapa.bucket_count();
}

enum class Disposicao {
    UmaColuna,  // down column A
    Colidentes, // multiples of the bucket count that fall on a legal cell
    Espalhadas, // the same rows, each cell in a column drawn at random: as far apart, with no aim at a bucket
};
const char* const kNomes[] = {"UmaColuna", "Colidentes", "Espalhadas"};

// n cell keys in row-major order, one a row.
std::vector<std::uint64_t> Chaves(std::size_t n, Disposicao disposicao)
{
    std::vector<std::uint64_t> chaves;
    if (disposicao == Disposicao::UmaColuna) {
        for (std::uint32_t linha = 1; linha <= n; ++linha) chaves.push_back(ChaveCelula(linha, 1));
        return chaves;
    }
    const std::uint64_t primo = BaldesPara(n);
    for (std::uint64_t chave = primo; chaves.size() < n; chave += primo) {
        const std::uint32_t linha = LinhaDaChave(chave), coluna = ColunaDaChave(chave);
        if (linha > static_cast<std::uint32_t>(MaxLinhasPlanilha)) std::abort(); // not enough legal multiples
        if (linha >= 1 && coluna >= 1 && coluna <= static_cast<std::uint32_t>(MaxColunasPlanilha) &&
            (chaves.empty() || LinhaDaChave(chaves.back()) != linha))
            chaves.push_back(chave);
    }
    if (disposicao == Disposicao::Espalhadas) {
        std::mt19937 sorteio(7);
        for (std::uint64_t& chave : chaves)
            chave = ChaveCelula(LinhaDaChave(chave), 1 + sorteio() % static_cast<std::uint32_t>(MaxColunasPlanilha));
    }
    return chaves;
}

std::string Arquivo(std::size_t n, Disposicao disposicao)
{
    return (Pasta() / (kNomes[static_cast<int>(disposicao)] + std::to_string(n) + ".xlsx")).string();
}

void GerarArquivo(std::size_t n, Disposicao disposicao)
{
    const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string nsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string relacoes =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::string folha =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><worksheet xmlns=\"" + ns + "\"><sheetData>";
    std::uint32_t linhaAberta = 0;
    for (std::uint64_t chave : Chaves(n, disposicao)) {
        const std::uint32_t linha = LinhaDaChave(chave);
        if (linha != linhaAberta) {
            if (linhaAberta != 0) folha += "</row>";
            folha += "<row r=\"" + std::to_string(linha) + "\">";
            linhaAberta = linha;
        }
        folha += "<c r=\"" + Colunas(ColunaDaChave(chave)) + std::to_string(linha) + "\"><f>1</f><v>1</v></c>";
    }
    folha += "</row></sheetData></worksheet>";
    const std::map<std::string, std::string> membros = {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
         "PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>"},
        {"_rels/.rels", relacoes + "<Relationship Id=\"rId1\" Type=\"" + nsR +
                            "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + nsR +
                                "\"><sheets><sheet name=\"Estudo\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", relacoes + "<Relationship Id=\"rId1\" Type=\"" + nsR +
                                           "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", folha},
    };
    Empacotador empacotador;
    for (const auto& [nome, conteudo] : membros) empacotador.Adicionar(nome, conteudo);
    const std::string bytes = empacotador.Gerar();
    std::FILE* saida = std::fopen(Arquivo(n, disposicao).c_str(), "wb");
    if (!saida || std::fwrite(bytes.data(), 1, bytes.size(), saida) != bytes.size() || std::fclose(saida) != 0)
        std::abort();
}

std::unique_ptr<IMotorPlanilha> NovoMotor() { return std::unique_ptr<IMotorPlanilha>(Start()); }

void Abrir(benchmark::State& estado, Disposicao disposicao)
{
    const auto n = static_cast<std::size_t>(estado.range(0));
    auto motor = NovoMotor();
    const std::string arquivo = Arquivo(n, disposicao);
    for (auto _ : estado) {
        auto aberta = motor->AbrirPasta(arquivo, arquivo + ".saida.xlsx");
        benchmark::DoNotOptimize(aberta->PlanilhaPorIndice(1)->Tipo(1, 1));
    }
}

// Save As of the workbook just opened: every cell written again with its formula.
void Salvar(benchmark::State& estado, Disposicao disposicao)
{
    const auto n = static_cast<std::size_t>(estado.range(0));
    auto motor = NovoMotor();
    const std::string arquivo = Arquivo(n, disposicao), copia = arquivo + ".copia.xlsx";
    for (auto _ : estado) {
        estado.PauseTiming();
        auto aberta = motor->AbrirPasta(arquivo, arquivo + ".saida.xlsx");
        estado.ResumeTiming();
        aberta->GravarComo(copia);
    }
    estado.counters["bytes_arquivo"] = static_cast<double>(std::filesystem::file_size(arquivo));
    std::filesystem::remove(copia);
}

// Keeps each case's least time over its repetitions for the ratios at the end: on a busy machine the least is the
// one the least disturbed.
class Registro : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& execucoes) override
    {
        for (const Run& r : execucoes)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")
                tempos[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(execucoes);
    }
    std::map<std::string, double> tempos;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (int n : kQuantidades) {
        for (Disposicao d : {Disposicao::UmaColuna, Disposicao::Colidentes, Disposicao::Espalhadas}) {
            GerarArquivo(static_cast<std::size_t>(n), d);
            for (const bool salvar : {false, true}) {
                const std::string nome =
                    std::string(salvar ? "BM_Salvar" : "BM_Abrir") + "Formulas" + kNomes[static_cast<int>(d)];
                benchmark::RegisterBenchmark(nome.c_str(),
                                             [d, salvar](benchmark::State& e) { salvar ? Salvar(e, d) : Abrir(e, d); })
                    ->Arg(n)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->Repetitions(5)
                    ->ComputeStatistics(
                        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
            }
        }
    }
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    benchmark::Shutdown();

    std::printf("\nO menor tempo de cada caso; colidentes / uma coluna é a meta, colidentes / espalhadas é o que cabe "
                "ao hash\n");
    for (int n : kQuantidades) {
        for (const char* operacao : {"Abrir", "Salvar"}) {
            const auto tempo = [&](const char* disposicao) {
                const auto t = registro.tempos.find(std::string("BM_") + operacao + "Formulas" + disposicao + "/" +
                                                    std::to_string(n));
                return t == registro.tempos.end() ? 0.0 : t->second;
            };
            const double colidentes = tempo("Colidentes"), coluna = tempo("UmaColuna"),
                         espalhadas = tempo("Espalhadas");
            if (colidentes > 0 && coluna > 0 && espalhadas > 0)
                std::printf(
                    "%s %d fórmulas: colidentes / uma coluna %.2f (meta: até 1,5), colidentes / espalhadas %.2f\n",
                    operacao, n, colidentes / coluna, colidentes / espalhadas);
        }
    }
    std::filesystem::remove_all(Pasta());
    return 0;
}
