// Studies that are hostile but legal: ten stages of 999 products each (9,990 items), every product of one kind
// whose name is a legal text at the cell's cap (32,767 characters), or a name that is a formula at the formula cap
// (8,192 characters), or 999 kinds of 32,000 characters each, told apart near the start (ordinary texts) or only
// where a reader sampling the start, the middle and the end would not look (texts built to look alike), or built so
// that the standard library's string hash gives all of them one value (texts built to collide, told apart after
// their first thousand characters or only near their end). Cases: the 16 result sheets built and shown in their
// grids (row heights and a first paint at 1366 x 768, all 16 kept open as the program keeps its windows), the Excel
// report exported, the table editor opened on every stage of the formula study, the study saved as another file,
// and a stage's products given 999 new long kinds then saved. The look-alike and the colliding texts should cost
// what the ordinary ones do: the table ends with their ratios.
//
// Each case runs once as a Google Benchmark (one iteration is the whole command on the study already open), then
// once more in a process of its own for its peak memory, opening the study included; the table at the end gives
// the command's time there and the process's peak. The study files are written once, before any case, by the
// parent.

#include "MedidaProcesso.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/CModeloEmpImob.h"
#include "relatorio/PedidoExportacao.h"
#include "resultados/CFonteResultadosModelo.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "tabelas/CTabelaLista.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kEtapas = 10;
constexpr int kProdutos = 999;

std::filesystem::path Pasta()
{
    static const std::filesystem::path pasta = [] {
        std::string molde = (std::filesystem::temp_directory_path() / "montivel_bench_textos_XXXXXX").string();
        return std::filesystem::path(mkdtemp(molde.data()));
    }();
    return pasta;
}

std::string Arquivo(const char* nome) { return (Pasta() / nome).string(); }

// A clause of a contract repeated up to `caracteres` characters, accents and all.
std::wstring TextoJuridico(std::size_t caracteres)
{
    const std::wstring clausula =
        L"Cláusula décima: o promitente comprador declara conhecer a convenção de condomínio, o memorial de "
        L"incorporação e o memorial descritivo da unidade autônoma, obrigando-se por si e seus sucessores. ";
    std::wstring texto;
    while (texto.size() < caracteres) texto += clausula;
    texto.resize(caracteres);
    return texto;
}

// A formula at the formula cap that joins the legal text to the product's other columns: ="..." & C1 & "...".
std::wstring FormulaLonga(std::size_t caracteres)
{
    const std::wstring ligacao = L"\"&C1&\"";
    std::wstring formula = L"=\"" + TextoJuridico(caracteres / 2) + ligacao;
    formula += TextoJuridico(caracteres - formula.size() - 1) + L"\"";
    return formula;
}

// 999 kinds of 32,000 characters, numbered in three digits at `posicao`: at the start they are ordinary texts;
// further in (neither the first nor the last 32 bytes, nor those around the middle) they agree wherever a sample
// of those pieces would look.
std::function<std::wstring(int)> TiposNumerados(std::size_t posicao)
{
    return [base = TextoJuridico(32000), posicao](int produto) {
        std::wstring tipo = base;
        const std::wstring numero = std::to_wstring(1000 + produto).substr(1);
        tipo.replace(posicao, numero.size(), numero);
        return tipo;
    };
}

// 999 kinds of about 32,000 characters that the standard library's string hash (libstdc++'s _Hash_bytes over the
// UTF-8, its seed fixed) sends to one value: any map keyed by it keeps them in one bucket, whatever its size, and
// compares each new one with all the others. The hash takes the text 8 bytes at a time, h = (h ^ f(bloco)) * M with
// f(x) = mix(x * M) * M, where mix(x) = x ^ (x >> 47) and M is odd. Two blocks a and b with f(b) = f(a) ^ 2^63 leave
// states that differ in the top bit only, since adding 2^63 and multiplying by an odd M keeps that difference where
// it is; the next block, a or b again, cancels it. So "aa" and "bb" leave the same state from any state, and ten
// places that each hold one or the other give 1,024 texts of one length in bytes with one hash. b is a plus a
// constant that flips the top bit, so the two cannot both be plain ASCII: a is drawn from accented letters until b is
// printable UTF-8 too, wherever the pairs meet. The ten places sit where the look-alike texts differ, after the
// texts' first `antes` characters, one word each between common 8-byte words, so that the texts wrap and widen
// their column as the ordinary ones do: only the hash sets them apart. With the places near the end, telling two of
// them apart reads them whole.
std::function<std::wstring(int)> TiposColidentes(std::size_t antes)
{
    constexpr std::uint64_t M = 0xc6a4a7935bd1e995ULL;
    std::uint64_t inverso = M; // Newton's iteration doubles the correct low bits each step
    for (int i = 0; i < 6; ++i) inverso *= 2 - M * inverso;
    const auto mistura = [](std::uint64_t x) { return x ^ (x >> 47); }; // its own inverse
    const auto f = [&](std::uint64_t x) { return mistura(x * M) * M; };
    const auto fInversa = [&](std::uint64_t y) { return mistura(y * inverso) * inverso; };
    const auto bytes = [](std::uint64_t x) {
        std::string bloco;
        for (int i = 0; i < 8; ++i, x >>= 8) bloco += static_cast<char>(x & 0xFF);
        return bloco;
    };
    // Valid UTF-8 of printable characters.
    const auto legivel = [](const std::string& utf8) {
        const std::wstring texto = Utf8ParaLargo(utf8);
        if (LargoParaUtf8(texto) != utf8) return false;
        for (wchar_t c : texto)
            if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
        return true;
    };
    const std::wstring letras = L"abcdefghijklmnopqrstuvwxyzáàâãéêíóôõúçÁÀÂÃÉÊÍÓÔÕÚÇ";
    std::mt19937_64 sorteio(42);
    std::string a, b;
    do {
        std::wstring palavra;
        for (int i = 0; i < 8; ++i) palavra += letras[sorteio() % letras.size()];
        a = LargoParaUtf8(palavra).substr(0, 8);
        std::uint64_t x = 0;
        for (int i = 7; i >= 0; --i) x = (x << 8) | static_cast<unsigned char>(a[static_cast<std::size_t>(i)]);
        b = bytes(fInversa(f(x) ^ (1ULL << 63)));
    } while (!legivel(" " + a + a + " ") || !legivel(" " + b + b + " "));

    // The common beginning, padded with spaces to a whole number of 8-byte blocks of UTF-8.
    std::string inicio = LargoParaUtf8(TextoJuridico(antes));
    inicio.resize((inicio.size() + 7) / 8 * 8, ' ');
    const std::string entre = " artigo ";
    const std::wstring resto = TextoJuridico(32000).substr(antes + 10 * (16 + entre.size()));
    std::vector<std::wstring> tipos;
    for (int produto = 1; produto <= kProdutos; ++produto) {
        std::string tipo = inicio;
        for (int lugar = 0; lugar < 10; ++lugar) tipo += (((produto >> lugar) & 1) != 0 ? b + b : a + a) + entre;
        tipos.push_back(Utf8ParaLargo(tipo) + resto);
    }
    // A check on the reasoning above, against the library itself.
    const std::size_t h = std::hash<std::string>{}(LargoParaUtf8(tipos.front()));
    for (const std::wstring& tipo : tipos)
        if (std::hash<std::string>{}(LargoParaUtf8(tipo)) != h) std::abort();
    return [tipos = std::move(tipos)](int produto) { return tipos[static_cast<std::size_t>(produto - 1)]; };
}

// Product i of kind `tipo`.
CProdutoRecord Produto(int i, std::wstring tipo)
{
    CProdutoRecord produto;
    produto.tipo = std::move(tipo);
    produto.subTipo = L"Apartamento";
    produto.tipologia = L"Tipo " + std::to_wstring(i % 7);
    produto.quantidade = 4, produto.area = 70 + i % 30, produto.valorMedio = 6500;
    return produto;
}

// Ten stages of 999 products, product i of kind tipo(i), with their sales, works and a feasibility header.
void GerarEstudo(IMotorPlanilha& motor, const std::string& caminho, const std::function<std::wstring(int)>& tipo)
{
    exemplo::InteracaoSilenciosa interacao;
    CModeloEmpImob m(motor, interacao, caminho, "bench");
    p_Propriedades p = m.Propriedades();
    p.QtdEtapas = kEtapas;
    p.TipoEstudo = 2;
    p.DataEstudo = 45292;
    p.TextosAlterados = 1;
    p.CabecalhoAlterado = 1;
    m.DefinirPropriedades(std::move(p));
    if (!m.NovoModelo()) std::abort();
    for (int s = 0; s < kEtapas; ++s) {
        p_VendasEtapaRelatorio v{};
        v.Inicio = s, v.Prazo = 48;
        m.GravarVendasEtapa(s, v);
        p_Obras o{};
        o.InicioObra = s, o.PrazoObra = 36, o.DistribuicaoObra = 1, o.InflexaoObra = 50, o.FormaObra = 2.5;
        m.GravarObras(s, o);
        m.GravarQtdProdutos(s, kProdutos);
        for (int i = 1; i <= kProdutos; ++i) m.GravarProduto(i, s, Produto(i, tipo(i)), 2, 0);
    }
    if (!m.FecharPlanilha()) std::abort();
}

struct Estudo {
    std::unique_ptr<IMotorPlanilha> motor{Start()};
    exemplo::InteracaoSilenciosa interacao;
    // A copy of the study: closing a model writes its file back.
    std::string caminho;
    // Where a case saves the study as another file.
    std::string copia = caminho + ".copia.mvlx";
    std::unique_ptr<CModeloEmpImob> modelo;

    explicit Estudo(const std::string& origem) : caminho(origem + ".aberto.mvlx")
    {
        std::filesystem::copy_file(origem, caminho, std::filesystem::copy_options::overwrite_existing);
        modelo = std::make_unique<CModeloEmpImob>(*motor, interacao, caminho, "bench");
        if (!modelo->AbrirModelo() || !modelo->LerPropriedades()) std::abort();
    }
    ~Estudo()
    {
        modelo.reset();
        std::filesystem::remove(caminho);
        std::filesystem::remove(copia);
    }
};

// The 16 result sheets, each from its own source as the results window builds it, shown in a grid of 1366 x 768
// (row heights, first paint); all of them stay open.
void MostrarFolhas(Estudo& estudo)
{
    std::vector<std::unique_ptr<CMergeGridCtrl>> grades;
    for (int tipo = 1; tipo <= 16; ++tipo) {
        auto folha = std::make_unique<FolhaResultado>();
        {
            CFonteResultadosModelo fonte(*estudo.modelo);
            MontarFolha(tipo, *folha, fonte);
        }
        auto grade = std::make_unique<CMergeGridCtrl>();
        grade->resize(1366, 768);
        grade->DefinirFolha(std::move(folha));
        benchmark::DoNotOptimize(grade->grab());
        grades.push_back(std::move(grade));
    }
}

void Exportar(Estudo& estudo)
{
    const std::string saida = estudo.caminho + ".relatorio.xlsx";
    PedidoExportacao pedido(*estudo.motor, MONTIVEL_FORM_DIR);
    if (pedido.Exportar(*estudo.modelo, 2, saida, 2) != 0) std::abort();
    std::filesystem::remove(saida);
}

// Save As, the whole workbook written to another file.
void SalvarComo(Estudo& estudo) { estudo.modelo->GravarComo(estudo.copia); }

// 999 long kinds of 32,000 characters, told apart only near their end, ordinary or built to collide: made before
// the case is timed.
const std::vector<std::wstring>& TiposNovos(bool colidentes)
{
    static std::map<bool, std::vector<std::wstring>> feitos;
    std::vector<std::wstring>& tipos = feitos[colidentes];
    if (tipos.empty()) {
        const auto tipo = colidentes ? TiposColidentes(31700) : TiposNumerados(31990);
        for (int i = 1; i <= kProdutos; ++i) tipos.push_back(tipo(i));
    }
    return tipos;
}

// The first stage's products given new kinds, as the table editor stores them, then Save As.
void GravarTiposNovos(Estudo& estudo, bool colidentes)
{
    const std::vector<std::wstring>& tipos = TiposNovos(colidentes);
    std::vector<CProdutoRecord> produtos;
    for (int i = 1; i <= kProdutos; ++i) produtos.push_back(Produto(i, tipos[static_cast<std::size_t>(i - 1)]));
    if (estudo.modelo->GravarProdutosEtapa(0, produtos, 2, 0) == 0) std::abort();
    SalvarComo(estudo);
}

// The products table of every stage, as the table editor opens it.
void AbrirTabelas(Estudo& estudo)
{
    std::vector<std::unique_ptr<tabelas::CTabelaLista>> tabelas;
    for (int s = 0; s < kEtapas; ++s) {
        tabelas.push_back(std::make_unique<tabelas::CTabelaLista>(tabelas::Produtos, 2));
        tabelas.back()->Carregar(*estudo.modelo, s);
    }
}

struct Caso {
    const char* nome;
    const char* arquivo;
    void (*executar)(Estudo&);
    void (*preparar)() = nullptr; // before the case is timed
};

const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        {"folhas_texto_32767", "texto.mvlx", &MostrarFolhas},
        {"exportar_texto_32767", "texto.mvlx", &Exportar},
        {"tabelas_formula_8192", "formula.mvlx", &AbrirTabelas},
        {"folhas_999_tipos_comuns", "tipos_comuns.mvlx", &MostrarFolhas},
        {"folhas_999_tipos_parecidos", "tipos_parecidos.mvlx", &MostrarFolhas},
        {"folhas_999_tipos_colidentes", "tipos_colidentes.mvlx", &MostrarFolhas},
        {"salvar_texto_32767", "texto.mvlx", &SalvarComo},
        {"salvar_999_tipos_comuns", "tipos_comuns.mvlx", &SalvarComo},
        {"salvar_999_tipos_colidentes_fim", "tipos_colidentes_fim.mvlx", &SalvarComo},
        {"gravar_999_tipos_comuns_fim", "tipos_comuns.mvlx", [](Estudo& e) { GravarTiposNovos(e, false); },
         [] { TiposNovos(false); }},
        {"gravar_999_tipos_colidentes_fim", "tipos_comuns.mvlx", [](Estudo& e) { GravarTiposNovos(e, true); },
         [] { TiposNovos(true); }},
    };
    return casos;
}

// The cases --benchmark_filter names (a regular expression, "-" before it for the others), as Google Benchmark
// reads it: only their studies are written and only they run again for their peak memory.
bool Escolhido(const Caso& caso)
{
    std::string filtro = benchmark::GetBenchmarkFilter();
    if (filtro.empty() || filtro == "all") return true;
    const bool negado = filtro.front() == '-';
    if (negado) filtro.erase(0, 1);
    return std::regex_search(std::string("BM_") + caso.nome, std::regex(filtro)) != negado;
}

void GerarEstudos()
{
    std::set<std::string_view> arquivos;
    for (const Caso& c : Casos())
        if (Escolhido(c)) arquivos.insert(c.arquivo);
    const std::vector<std::pair<const char*, std::function<std::function<std::wstring(int)>()>>> estudos = {
        {"texto.mvlx", [] { return [texto = TextoJuridico(32767)](int) { return texto; }; }},
        {"formula.mvlx", [] { return [formula = FormulaLonga(8192)](int) { return formula; }; }},
        {"tipos_comuns.mvlx", [] { return TiposNumerados(0); }},
        {"tipos_parecidos.mvlx", [] { return TiposNumerados(1000); }},
        {"tipos_colidentes.mvlx", [] { return TiposColidentes(1000); }},
        {"tipos_colidentes_fim.mvlx", [] { return TiposColidentes(31700); }},
    };
    std::unique_ptr<IMotorPlanilha> motor(Start());
    for (const auto& [arquivo, tipos] : estudos)
        if (arquivos.count(arquivo) != 0) GerarEstudo(*motor, Arquivo(arquivo), tipos());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // One case, once, for its peak memory: the parent reads it when this process ends.
    if (argc == 4 && std::string_view(argv[1]) == "--caso") {
        for (const Caso& c : Casos()) {
            if (c.nome != std::string_view(argv[2])) continue;
            if (c.preparar) c.preparar();
            Estudo estudo(argv[3]);
            const auto inicio = std::chrono::steady_clock::now();
            c.executar(estudo);
            const std::chrono::duration<double> tempo = std::chrono::steady_clock::now() - inicio;
            std::printf("%.3f %ld\n", tempo.count(), bench::PicoProprio());
        }
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    GerarEstudos();
    for (const Caso& c : Casos())
        benchmark::RegisterBenchmark((std::string("BM_") + c.nome).c_str(),
                                     [&c](benchmark::State& estado) {
                                         if (c.preparar) c.preparar();
                                         for (auto _ : estado) {
                                             estado.PauseTiming();
                                             Estudo estudo(Arquivo(c.arquivo));
                                             estado.ResumeTiming();
                                             c.executar(estudo);
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nCada caso num processo próprio (tempo e pico de memória residente)\n");
    std::printf("%-34s %10s %12s\n", "caso", "tempo (s)", "pico (MB)");
    std::map<std::string_view, double> tempos;
    for (const Caso& c : Casos()) {
        if (!Escolhido(c)) continue;
        const bench::Medida m = bench::Executar({bench::ProprioExecutavel(), "--caso", c.nome, Arquivo(c.arquivo)});
        if (m.ok) {
            std::printf("%-34s %10.3f %12.1f\n", c.nome, m.segundos, m.megabytes);
            tempos[c.nome] = m.segundos;
        } else {
            std::printf("%-34s %10s\n", c.nome, "falhou");
        }
    }
    struct Razao {
        const char *caso, *base, *nome;
    };
    std::printf("\n");
    for (const Razao& r :
         {Razao{"folhas_999_tipos_parecidos", "folhas_999_tipos_comuns", "folhas, tipos parecidos"},
          Razao{"folhas_999_tipos_colidentes", "folhas_999_tipos_comuns", "folhas, tipos colidentes"},
          Razao{"salvar_999_tipos_colidentes_fim", "salvar_999_tipos_comuns", "salvar como, tipos colidentes no fim"},
          Razao{"gravar_999_tipos_colidentes_fim", "gravar_999_tipos_comuns_fim",
                "gravar e salvar, tipos colidentes no fim"}}) {
        const auto caso = tempos.find(r.caso), base = tempos.find(r.base);
        if (caso != tempos.end() && base != tempos.end() && base->second > 0)
            std::printf("%s / tipos comuns: %.2f (meta: até 1,5)\n", r.nome, caso->second / base->second);
    }
    std::filesystem::remove_all(Pasta());
    return 0;
}
