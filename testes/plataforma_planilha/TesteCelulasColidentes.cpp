// Cell positions a file chooses so that a map keyed by position under the standard hash of integers (the integer
// itself) would hold them all in one bucket, each insert and lookup then walking all the others: a file of a few
// hundred kilobytes took minutes to open and longer to save. The maps spread them, the workbook keeps every formula,
// a save writes the same bytes in any process, and memory running out while such a file is opened or saved ends in
// an error, never in a crash or a half-changed sheet.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/LeitorXlsx.h"
#include "testes/comum/AlocacaoRecusada.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <spawn.h>
#include <sys/wait.h>
#include <unordered_map>

extern char** environ;

namespace {

// The bucket count libstdc++ gives a map of integers once it holds n entries: a file can know it in advance.
std::size_t BaldesPara(std::size_t n)
{
    std::unordered_map<std::uint64_t, std::string> mapa;
    for (std::uint64_t k = 1; k <= n; ++k) mapa[k];
    return mapa.bucket_count();
}

// n keys of legal cells, in row-major order, that are all multiples of that count.
std::vector<std::uint64_t> ChavesColidentes(std::size_t n)
{
    const std::uint64_t primo = BaldesPara(n);
    std::vector<std::uint64_t> chaves;
    for (std::uint64_t chave = primo; chaves.size() < n; chave += primo)
        if (LinhaDaChave(chave) >= 1 && ColunaDaChave(chave) >= 1 &&
            ColunaDaChave(chave) <= static_cast<std::uint32_t>(MaxColunasPlanilha - 1))
            chaves.push_back(chave);
    return chaves;
}

std::string Referencia(std::uint64_t chave)
{
    std::string letras;
    for (std::uint32_t c = ColunaDaChave(chave); c > 0; c = (c - 1) / 26)
        letras.insert(letras.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letras + std::to_string(LinhaDaChave(chave));
}

// A formula "=1" with its result in each of the cells. Where given, the last cells are a shared formula's group,
// and a long text ends the first cell's row, in the sheet's last column.
std::string Pacote(const std::vector<std::uint64_t>& chaves, bool comGrupoEtexto)
{
    std::string dados;
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        const std::uint32_t linha = LinhaDaChave(chaves[i]);
        if (i == 0 || LinhaDaChave(chaves[i - 1]) != linha) dados += "<row r=\"" + std::to_string(linha) + "\">";
        const std::string r = Referencia(chaves[i]);
        dados += "<c r=\"" + r + "\">";
        if (comGrupoEtexto && i + 4 >= chaves.size())
            dados += i + 4 == chaves.size() ? "<f t=\"shared\" si=\"7\" ref=\"" + r + "\">1+0</f><v>1</v></c>"
                                            : "<f t=\"shared\" si=\"7\"/><v>1</v></c>";
        else
            dados += "<f>1</f><v>1</v></c>";
        if (i + 1 < chaves.size() && LinhaDaChave(chaves[i + 1]) == linha) continue;
        if (comGrupoEtexto && linha == LinhaDaChave(chaves.front()))
            dados += "<c r=\"XFD" + std::to_string(linha) + "\" t=\"inlineStr\"><is><t>" + std::string(300, 'x') +
                     "</t></is></c>";
        dados += "</row>";
    }
    auto membros = MembrosUmaFolha("<worksheet xmlns=\"" + Ns + "\"><sheetData>" + dados + "</sheetData></worksheet>");
    membros["[Content_Types].xml"] = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    return ::Pacote(membros);
}

// The formulas of the cells, as the worksheet reads them back.
std::vector<std::string> Formulas(IPlanilha& planilha, const std::vector<std::uint64_t>& chaves)
{
    std::vector<std::string> formulas;
    for (std::uint64_t chave : chaves)
        formulas.push_back(
            planilha.LerFormula(static_cast<int>(LinhaDaChave(chave)), static_cast<int>(ColunaDaChave(chave))));
    return formulas;
}

const char* const kVariavelSaida = "MONTIVEL_TESTE_SAIDA_FORMULAS";

} // namespace

TEST(CelulasColidentes, FormulasEmPosicoesEscolhidasSeEspalhamPelosBaldes)
{
    constexpr std::size_t n = 3000;
    const std::vector<std::uint64_t> chaves = ChavesColidentes(n);
    std::unordered_map<std::uint64_t, std::string> padrao;
    for (std::uint64_t chave : chaves) padrao[chave];
    ASSERT_EQ(padrao.bucket_size(padrao.bucket(chaves.front())), n) << "the keys should share one standard bucket";

    const std::string bytes = Pacote(chaves, false);
    ArquivoZip arquivo = ArquivoZip::DeMemoria(bytes.data(), bytes.size());
    const ConteudoPasta lido = LerXlsx(arquivo);
    ASSERT_EQ(lido.planilhas.size(), 1u);
    const auto& formulas = lido.planilhas.front().formulas;
    ASSERT_EQ(formulas.size(), n);
    std::size_t maior = 0;
    for (std::uint64_t chave : chaves) maior = std::max(maior, formulas.bucket_size(formulas.bucket(chave)));
    // Spread at random, about one a bucket: dozens in one would take a chance of less than one in 10^30.
    EXPECT_LE(maior, 24u);

    // The worksheet holds every one, and writes them all.
    CMotorPlanilha motor;
    PastaTemporaria pasta;
    auto aberta = motor.AbrirPastaMemoria(bytes.data(), bytes.size(), pasta.Arquivo("saida.xlsx"));
    const std::vector<std::string> esperadas(n, "=1");
    EXPECT_EQ(Formulas(*aberta->PlanilhaPorIndice(1), chaves), esperadas);
    aberta->Fechar();
    auto relida = motor.AbrirPasta(pasta.Arquivo("saida.xlsx"), pasta.Arquivo("outra.xlsx"));
    EXPECT_EQ(Formulas(*relida->PlanilhaPorIndice(1), chaves), esperadas);
}

// The keyed hash's key is drawn anew in each process: what a save writes must not depend on it. Two processes of
// their own open the same file, change it through every path that moves formulas, and save.
TEST(CelulasColidentes, GravarEmDoisProcessosDaOsMesmosBytes)
{
    PastaTemporaria pasta;
    const std::string entrada = pasta.Arquivo("entrada.xlsx");
    GravarArquivo(entrada, Pacote(ChavesColidentes(500), true));
    std::vector<std::string> saidas;
    for (int p = 0; p < 2; ++p) {
        const std::string saida = pasta.Arquivo("saida" + std::to_string(p) + ".xlsx");
        const std::string variavel = std::string(kVariavelSaida) + "=" + entrada + "|" + saida;
        std::vector<std::string> ambiente = {variavel};
        for (char** v = environ; *v; ++v) ambiente.emplace_back(*v);
        std::vector<char*> env;
        for (std::string& v : ambiente) env.push_back(v.data());
        env.push_back(nullptr);
        std::string programa = "/proc/self/exe", filtro = "--gtest_filter=CelulasColidentes.GravarNoProcessoProprio";
        char* argumentos[] = {programa.data(), filtro.data(), nullptr};
        pid_t filho = 0;
        ASSERT_EQ(::posix_spawn(&filho, "/proc/self/exe", nullptr, nullptr, argumentos, env.data()), 0);
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        saidas.push_back(LerArquivo(saida));
        ASSERT_FALSE(saidas.back().empty());
    }
    EXPECT_TRUE(saidas[0] == saidas[1]) << "two processes wrote different bytes";
}

TEST(CelulasColidentes, GravarNoProcessoProprio)
{
    const char* caminhos = std::getenv(kVariavelSaida);
    if (!caminhos) GTEST_SKIP() << "part of GravarEmDoisProcessosDaOsMesmosBytes";
    const std::string texto = caminhos;
    const auto barra = texto.find('|');
    CMotorPlanilha motor;
    auto aberta = motor.AbrirPasta(texto.substr(0, barra), texto.substr(barra + 1));
    auto planilha = aberta->PlanilhaPorIndice(1);
    planilha->GravarFormula(2, 3, "=A1+1");
    planilha->GravarTexto(2, 4, std::string(400, 'y'));
    planilha->Linhas("1:1")->Inserir(3); // every formula's references moved, the map built anew
    aberta->Fechar();
}

// Memory running out at any allocation while a file with formulas is opened or saved, or a formula written over a
// text: an error, and the workbook that was open is as it was.
TEST(CelulasColidentes, MemoriaEsgotadaAoAbrirGravarOuEscreverNaoDerrubaNemEstraga)
{
    const std::vector<std::uint64_t> chaves = ChavesColidentes(40);
    const std::string bytes = Pacote(chaves, true);
    const int linhaTexto = static_cast<int>(LinhaDaChave(chaves.front())), colunaTexto = MaxColunasPlanilha;
    // Every formula, and the long text's cell: its text and its formula.
    const auto estado = [&](IPlanilha& planilha) {
        std::vector<std::string> tudo = Formulas(planilha, chaves);
        tudo.push_back(planilha.LerTexto(linhaTexto, colunaTexto));
        tudo.push_back(planilha.LerFormula(linhaTexto, colunaTexto));
        return tudo;
    };
    PastaTemporaria pasta;
    CMotorPlanilha motor;
    const auto abrir = [&] { return motor.AbrirPastaMemoria(bytes.data(), bytes.size(), pasta.Arquivo("x.xlsx")); };
    const std::vector<std::string> lido = estado(*abrir()->PlanilhaPorIndice(1));
    ASSERT_EQ(lido[chaves.size()], std::string(300, 'x'));
    ASSERT_EQ(lido[chaves.size() - 1], "=1+0");

    for (std::size_t n = 1;; ++n) {
        SCOPED_TRACE("abrir, alocação " + std::to_string(n));
        RecusarAlocacaoNumero(n);
        std::shared_ptr<IPastaTrabalho> aberta;
        try {
            aberta = abrir();
        } catch (const std::bad_alloc&) {
        } catch (const ErroPlanilha&) {
        }
        const bool recusada = !RecusaPendente();
        RecusarAlocacaoNumero(0);
        if (aberta) {
            EXPECT_EQ(estado(*aberta->PlanilhaPorIndice(1)), lido);
        }
        if (!recusada) {
            EXPECT_TRUE(aberta);
            break;
        }
    }

    const std::string destino = pasta.Arquivo("copia.xlsx");
    for (const bool formula : {false, true}) {
        for (std::size_t n = 1;; ++n) {
            SCOPED_TRACE(std::string(formula ? "fórmula sobre o texto" : "gravar como") + ", alocação " +
                         std::to_string(n));
            auto aberta = abrir();
            auto planilha = aberta->PlanilhaPorIndice(1);
            RecusarAlocacaoNumero(n);
            bool falhou = false;
            try {
                if (formula)
                    planilha->GravarFormula(linhaTexto, colunaTexto, "=2");
                else
                    aberta->GravarComo(destino);
            } catch (const std::bad_alloc&) {
                falhou = true;
            } catch (const ErroPlanilha&) {
                falhou = true;
            }
            const bool recusada = !RecusaPendente();
            RecusarAlocacaoNumero(0);
            std::vector<std::string> esperado = lido;
            if (formula && !falhou) esperado[chaves.size()] = "", esperado[chaves.size() + 1] = "=2";
            EXPECT_EQ(estado(*planilha), esperado);
            // With memory back the workbook saves whole and opens again as it is.
            aberta->GravarComo(destino);
            auto relida = motor.AbrirPasta(destino, pasta.Arquivo("y.xlsx"));
            EXPECT_EQ(estado(*relida->PlanilhaPorIndice(1)), esperado);
            if (!recusada) break;
        }
    }
}
