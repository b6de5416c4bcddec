// The ".xls" conversion: LibreOffice gets paths it cannot misread, whatever the temporary folder is called, and
// nothing it runs or writes outlives the conversion, not even when the program is killed in the middle of it.
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/ConversorXls.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/plataforma_planilha/AuxiliarTeste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string DecodificarUrl(const std::string& url)
{
    std::string r;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            r += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            r += url[i];
        }
    }
    return r;
}

// A process that is gone, or a zombie nobody has reaped yet: either way it runs no more.
bool Terminado(pid_t pid)
{
    std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
    if (!estado) return true;
    std::string linha;
    std::getline(estado, linha);
    const auto fim = linha.rfind(')');
    return fim == std::string::npos || fim + 2 >= linha.size() || linha[fim + 2] == 'Z';
}

// Waits for a condition another process brings about (a working conversion meets it in milliseconds), as long as
// `possivel` says it can still come.
template <class Condicao, class Possivel>
bool EsperarQue(Condicao condicao, Possivel possivel)
{
    const auto limite = std::chrono::steady_clock::now() + kEsperaMaxima;
    while (!condicao()) {
        if (!possivel() || std::chrono::steady_clock::now() > limite) return condicao();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A stand-in for LibreOffice on PATH: it records its arguments, its pid and a grandchild's pid (a member of its
// group that its own death would not take along), then either waits forever or fails.
class OfficeFalso {
public:
    explicit OfficeFalso(bool travar)
    {
        std::filesystem::create_directories(m_pasta.Caminho() / "bin");
        std::filesystem::create_directories(m_pasta.Caminho() / "marcas");
        m_programa = m_pasta.Arquivo("bin/soffice");
        std::ofstream script(m_programa);
        script << "#!/bin/sh\n"
                  "m='"
               << Marcas()
               << "'\n"
                  "printf '%s\\n' \"$@\" > \"$m/args.tmp\" && mv \"$m/args.tmp\" \"$m/args\"\n"
                  "pwd > \"$m/pwd.tmp\" && mv \"$m/pwd.tmp\" \"$m/pwd\"\n";
        if (travar)
            script << "sleep 1000 &\n"
                      "echo $! > \"$m/neto.tmp\" && mv \"$m/neto.tmp\" \"$m/neto\"\n"
                      "echo $$ > \"$m/office.tmp\" && mv \"$m/office.tmp\" \"$m/office\"\n"
                      "wait\n";
        else
            script << "exit 1\n";
        script.close();
        ::chmod(m_programa.c_str(), 0755);
    }
    std::string Bin() const { return m_pasta.Arquivo("bin"); }
    std::string Marcas() const { return m_pasta.Arquivo("marcas"); }
    std::string Marca(const std::string& nome) const { return LerArquivo(m_pasta.Arquivo("marcas/" + nome)); }
    bool Existe(const std::string& nome) const { return std::filesystem::exists(m_pasta.Arquivo("marcas/" + nome)); }

private:
    PastaTemporaria m_pasta;
    std::string m_programa;
};

// PATH and TMPDIR for one test, put back afterwards.
class Ambiente {
public:
    Ambiente(const std::string& path, const std::string& tmpdir)
    {
        for (const char* nome : {"PATH", "TMPDIR"}) {
            const char* v = std::getenv(nome);
            m_antes.emplace_back(nome, v ? std::optional<std::string>(v) : std::nullopt);
        }
        ::setenv("PATH", path.c_str(), 1);
        ::setenv("TMPDIR", tmpdir.c_str(), 1);
    }
    ~Ambiente()
    {
        for (const auto& [nome, valor] : m_antes) {
            if (valor)
                ::setenv(nome.c_str(), valor->c_str(), 1);
            else
                ::unsetenv(nome.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_antes;
};

TEST(ConversorXls, UrlDeArquivoEscapaTudoQueNaoEhSeguro)
{
    struct Caso {
        const char* caminho;
        const char* url;
    } casos[] = {
        {"/tmp/a-b_c.d~e/perfil", "file:///tmp/a-b_c.d~e/perfil"},
        {"/tmp/com espaço", "file:///tmp/com%20espa%C3%A7o"},
        {"/tmp/#x/%41/$HOME/?q", "file:///tmp/%23x/%2541/%24HOME/%3Fq"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_EQ(UrlDeArquivo(c.caminho), c.url);
        EXPECT_EQ(DecodificarUrl(UrlDeArquivo(c.caminho)), std::string("file://") + c.caminho);
    }
}

// A temporary folder whose name holds a space, "#", "%41" and "$": LibreOffice's profile goes inside the private
// folder, the report reaches it by a name relative to that folder, and a failed conversion leaves nothing behind.
TEST(ConversorXls, PastaTemporariaComNomeHostil)
{
    OfficeFalso office(false);
    PastaTemporaria base;
    const std::string tmpdir = base.Arquivo("com espaço #%41 $HOME");
    std::filesystem::create_directories(tmpdir);
    {
        Ambiente ambiente(office.Bin() + ":/usr/bin:/bin", tmpdir);
        EXPECT_EQ(StatusDe([] { ConverterParaXls(std::string(600, 'x')); }), StatusPlanilha::EscritaFalhou);
    }
    ASSERT_TRUE(office.Existe("args"));
    std::istringstream args(office.Marca("args"));
    std::vector<std::string> argumentos;
    for (std::string a; std::getline(args, a);) argumentos.push_back(a);
    ASSERT_FALSE(argumentos.empty());
    const std::string prefixo = "-env:UserInstallation=";
    ASSERT_EQ(argumentos[0].rfind(prefixo, 0), 0u) << argumentos[0];
    const std::string perfil = DecodificarUrl(argumentos[0].substr(prefixo.size()));
    EXPECT_EQ(perfil.rfind("file://" + tmpdir + "/planilha-xls-", 0), 0u) << perfil;
    EXPECT_EQ(perfil.substr(perfil.size() - 7), "/perfil") << perfil;
    EXPECT_EQ(argumentos.back(), "relatorio.xlsx");
    // It ran in the private folder, which is gone now, as is anything "%41" could have made elsewhere.
    EXPECT_EQ(office.Marca("pwd").rfind(tmpdir + "/planilha-xls-", 0), 0u) << office.Marca("pwd");
    EXPECT_TRUE(std::filesystem::is_empty(tmpdir));
    EXPECT_EQ(base.Conteudo(), std::vector<std::string>{"com espaço #%41 $HOME"});
}

// kill -9 of the program while LibreOffice runs: the office's whole group ends and the private folder, with the
// report in it, is removed.
TEST(ConversorXls, ProgramaMortoNaoDeixaOfficeNemPasta)
{
    OfficeFalso office(true);
    PastaTemporaria base;
    const std::string tmpdir = base.Arquivo("tmp");
    std::filesystem::create_directories(tmpdir);
    std::fflush(nullptr);
    const pid_t programa = ::fork();
    ASSERT_GE(programa, 0);
    if (programa == 0) {
        Ambiente ambiente(office.Bin() + ":/usr/bin:/bin", tmpdir);
        try {
            ConverterParaXls(std::string(600, 'x'));
        } catch (...) {
        }
        ::_exit(0);
    }
    // Only the program can start the office: once it has ended, nothing more is waited for.
    const bool iniciou = EsperarQue([&] { return office.Existe("office") && office.Existe("neto"); },
                                    [&] { return !Terminado(programa); });
    ::kill(programa, SIGKILL);
    int estado = 0;
    ::waitpid(programa, &estado, 0);
    ASSERT_TRUE(iniciou);
    const pid_t soffice = std::stoi(office.Marca("office"));
    const pid_t neto = std::stoi(office.Marca("neto"));
    const auto sempre = [] { return true; };
    EXPECT_TRUE(EsperarQue([&] { return Terminado(soffice) && Terminado(neto); }, sempre)) << "o LibreOffice continuou";
    EXPECT_TRUE(EsperarQue([&] { return std::filesystem::is_empty(tmpdir); }, sempre)) << "a pasta privada ficou";
    // Nothing survives the test either way.
    ::kill(soffice, SIGKILL);
    ::kill(neto, SIGKILL);
}

// The real LibreOffice, in a temporary folder with a hostile name: the conversion works and leaves nothing.
TEST(ConversorXls, LibreOfficeDeVerdadeComPastaHostil)
{
    if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice não instalado";
    PastaTemporaria base;
    const std::string tmpdir = base.Arquivo("a b#%41$x");
    std::filesystem::create_directories(tmpdir);
    const char* path = std::getenv("PATH");
    Ambiente ambiente(path ? path : "/usr/bin:/bin", tmpdir);
    CMotorPlanilha motor;
    const std::string caminho = base.Arquivo("r.xls");
    auto livro = motor.NovaPasta(caminho);
    livro->AdicionarPlanilha("Dados")->GravarReal(1, 1, 2.5);
    livro->Fechar();
    EXPECT_EQ(LerArquivo(caminho).compare(0, 4, "\xD0\xCF\x11\xE0"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(tmpdir));
    EXPECT_EQ(base.Conteudo(), (std::vector<std::string>{"a b#%41$x", "r.xls"}));
}

} // namespace
