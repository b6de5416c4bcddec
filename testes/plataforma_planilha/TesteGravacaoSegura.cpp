// Saving: a failed write of any kind raises EscritaFalhou and leaves the old file and the folder as they were;
// the workbook stays open so that nothing in it is lost.

#include "AuxiliarTeste.h"
#include "UsuarioComum.h"
#include "testes/comum/AlocacaoRecusada.h"
#include "testes/comum/ProcessosFilhos.h"

#include "plataforma/caminho/DestinoCaminho.h"
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/GravacaoSegura.h"
#include "plataforma/planilha/SistemaArquivos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// The real calls, with one of them made to fail while the fault is armed.
class SistemaComFalha : public SistemaArquivos {
public:
    enum class Falha {
        Nenhuma,
        Criar,
        EscreverDepoisDe,
        Sincronizar,
        Fechar,
        Renomear
    };

    // Runs when the written file is flushed: a save killed or held up there, between its temporary file and the
    // rename.
    std::function<void()> aoSincronizar;
    // Runs right after the temporary file is created (its name in the target's folder and its descriptor), before
    // anything else of the save.
    std::function<void(const char*, int)> aoCriar;
    // Runs before each attempt to lock the folder for its turn.
    std::function<void()> aoTravarPasta;

    Falha falha = Falha::Nenhuma;
    std::size_t bytesAntesDaFalha = 0;
    std::size_t maximoPorEscrita = 0; // 0: no limit; otherwise writes come back short
    int erro = ENOSPC;

    int Criar(int pasta, const char* nome, mode_t modo) override
    {
        if (falha == Falha::Criar) return Falhar();
        const int arquivo = SistemaArquivos::Criar(pasta, nome, modo);
        if (arquivo >= 0 && aoCriar) aoCriar(nome, arquivo);
        return arquivo;
    }
    int Travar(int arquivo, int operacao) override
    {
        struct stat info {};
        if (aoTravarPasta && (operacao & LOCK_EX) && ::fstat(arquivo, &info) == 0 && S_ISDIR(info.st_mode))
            aoTravarPasta();
        return SistemaArquivos::Travar(arquivo, operacao);
    }
    ssize_t Escrever(int arquivo, const void* dados, std::size_t tamanho) override
    {
        if (maximoPorEscrita) tamanho = std::min(tamanho, maximoPorEscrita);
        if (falha == Falha::EscreverDepoisDe) {
            if (m_escritos >= bytesAntesDaFalha) return Falhar();
            tamanho = std::min(tamanho, bytesAntesDaFalha - m_escritos);
        }
        const ssize_t n = SistemaArquivos::Escrever(arquivo, dados, tamanho);
        if (n > 0) m_escritos += static_cast<std::size_t>(n);
        return n;
    }
    int Sincronizar(int arquivo) override
    {
        if (aoSincronizar) aoSincronizar();
        if (falha == Falha::Sincronizar) return Falhar();
        return SistemaArquivos::Sincronizar(arquivo);
    }
    int Fechar(int arquivo) override
    {
        const int r = SistemaArquivos::Fechar(arquivo);
        if (falha == Falha::Fechar) return Falhar();
        return r;
    }
    int Renomear(int pasta, const char* origem, const char* destino) override
    {
        if (falha == Falha::Renomear) return Falhar();
        return SistemaArquivos::Renomear(pasta, origem, destino);
    }

private:
    int Falhar()
    {
        errno = erro;
        return -1;
    }
    std::size_t m_escritos = 0;
};

class GravacaoSeguraTeste : public ::testing::Test {
protected:
    std::shared_ptr<SistemaComFalha> sistema = std::make_shared<SistemaComFalha>();
    CMotorPlanilha motor{sistema};
    PastaTemporaria pasta;
    std::string alvo = pasta.Arquivo("modelo.xlsx");
    pid_t m_outra = -1;

    // The target holds an earlier generation of the workbook.
    std::string GravarGeracaoAntiga()
    {
        auto antiga = motor.NovaPasta(alvo);
        antiga->AdicionarPlanilha("Dados")->GravarTexto(1, 1, "geração antiga");
        antiga->Fechar();
        return LerArquivo(alvo);
    }
};

TEST_F(GravacaoSeguraTeste, FalhaEmQualquerEtapaDeixaOArquivoAntigo)
{
    struct Caso {
        const char* nome;
        SistemaComFalha::Falha falha;
        std::size_t bytesAntes;
        int erro;
        StatusPlanilha status;
    };
    const Caso casos[] = {
        {"criar o temporário (disco só de leitura)", SistemaComFalha::Falha::Criar, 0, EROFS,
         StatusPlanilha::EscritaFalhou},
        {"criar o temporário (pasta protegida)", SistemaComFalha::Falha::Criar, 0, EACCES,
         StatusPlanilha::AcessoNegado},
        {"disco cheio logo no início", SistemaComFalha::Falha::EscreverDepoisDe, 0, ENOSPC,
         StatusPlanilha::EscritaFalhou},
        {"disco cheio no meio", SistemaComFalha::Falha::EscreverDepoisDe, 300, ENOSPC, StatusPlanilha::EscritaFalhou},
        {"descarga em disco", SistemaComFalha::Falha::Sincronizar, 0, EIO, StatusPlanilha::EscritaFalhou},
        {"fechamento", SistemaComFalha::Falha::Fechar, 0, EIO, StatusPlanilha::EscritaFalhou},
        {"renomeação", SistemaComFalha::Falha::Renomear, 0, EACCES, StatusPlanilha::AcessoNegado},
    };
    const std::string antigo = GravarGeracaoAntiga();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto aberta = motor.AbrirPasta(alvo, alvo);
        auto planilha = aberta->PlanilhaPorIndice(1);
        planilha->GravarTexto(1, 1, "geração nova");
        planilha->GravarReal(5000, 20, 1.25);

        sistema->falha = caso.falha;
        sistema->bytesAntesDaFalha = caso.bytesAntes;
        sistema->erro = caso.erro;
        try {
            aberta->Fechar();
            ADD_FAILURE() << "Fechar não falhou";
        } catch (const ErroPlanilha& erro) {
            EXPECT_EQ(erro.Status(), caso.status);
            EXPECT_EQ(erro.Interface(), "IPastaTrabalho");
            // The reason the user reads names the file and says why, in words.
            EXPECT_NE(erro.Detalhe().find(alvo), std::string::npos) << erro.Detalhe();
            EXPECT_NE(erro.Detalhe().find(TextoErroSistema(caso.erro)), std::string::npos) << erro.Detalhe();
        }
        EXPECT_EQ(LerArquivo(alvo), antigo);
        EXPECT_EQ(pasta.Conteudo(), std::vector<std::string>{"modelo.xlsx"}); // no temporary left behind

        // The workbook is still open with its cells; once the fault is gone the same save goes through.
        sistema->falha = SistemaComFalha::Falha::Nenhuma;
        EXPECT_EQ(planilha->LerTexto(1, 1), "geração nova");
        aberta->Fechar();
        auto relida = motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1);
        EXPECT_EQ(relida->LerTexto(1, 1), "geração nova");
        EXPECT_EQ(relida->LerReal(5000, 20), 1.25);

        // Back to the old generation for the next case.
        GravarArquivo(alvo, antigo);
    }
}

TEST_F(GravacaoSeguraTeste, EscritasCurtasSaoCompletadas)
{
    sistema->maximoPorEscrita = 7;
    auto nova = motor.NovaPasta(alvo);
    nova->AdicionarPlanilha("Dados")->GravarTexto(3, 3, std::string(5000, 'z'));
    nova->Fechar();
    EXPECT_EQ(motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1)->LerTexto(3, 3), std::string(5000, 'z'));
}

TEST_F(GravacaoSeguraTeste, FalhasReaisDoSistemaDeArquivos)
{
    // Tests may run as root, for whom a read-only folder is no obstacle: these failures hold for root too.
    struct Caso {
        const char* nome;
        std::string caminho;
        std::string motivo; // the end of what the user reads
    };
    std::filesystem::create_directory(pasta.Arquivo("uma_pasta.xlsx"));
    const Caso casos[] = {
        {"pasta que não existe", pasta.Arquivo("nao_existe/modelo.xlsx"),
         ": a pasta \"" + pasta.Arquivo("nao_existe") + "\" não existe"},
        {"pasta que não existe antes de ..", pasta.Arquivo("nao_existe/../modelo.xlsx"),
         ": a pasta \"" + pasta.Arquivo("nao_existe") + "\" não existe"},
        {"uma pasta no lugar do arquivo", pasta.Arquivo("uma_pasta.xlsx"), ": é uma pasta, não um arquivo"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto nova = motor.NovaPasta(caso.caminho);
        nova->AdicionarPlanilha("Dados")->GravarInteiro(1, 1, 1);
        try {
            nova->Fechar();
            ADD_FAILURE() << "gravou";
        } catch (const ErroPlanilha& erro) {
            EXPECT_EQ(erro.Status(), StatusPlanilha::EscritaFalhou);
            const std::string& detalhe = erro.Detalhe();
            EXPECT_TRUE(detalhe.size() >= caso.motivo.size() &&
                        detalhe.compare(detalhe.size() - caso.motivo.size(), caso.motivo.size(), caso.motivo) == 0)
                << detalhe;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(pasta.Arquivo("uma_pasta.xlsx")));
    EXPECT_TRUE(std::filesystem::is_empty(pasta.Arquivo("uma_pasta.xlsx")));
    EXPECT_EQ(pasta.Conteudo(), std::vector<std::string>{"uma_pasta.xlsx"});
}

TEST_F(GravacaoSeguraTeste, PermissoesDoArquivoAntigoSaoMantidas)
{
    GravarGeracaoAntiga();
    ASSERT_EQ(::chmod(alvo.c_str(), 0640), 0);
    auto aberta = motor.AbrirPasta(alvo, alvo);
    aberta->Fechar();
    struct stat info {};
    ASSERT_EQ(::stat(alvo.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A new file gets the usual permissions (the umask applied), not a temporary file's private ones.
    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    const std::string novo = pasta.Arquivo("novo.xlsx");
    motor.NovaPasta(novo)->Fechar();
    ASSERT_EQ(::stat(novo.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~mascara);
}

// The status and reason of a save made in a child process as an ordinary user; "Ok" when it went through.
std::string ComoUsuarioComum(const std::function<void()>& gravar)
{
    return usuario_comum::Executar([&] {
        try {
            gravar();
            return std::string("Ok");
        } catch (const ErroPlanilha& erro) {
            return std::string(NomeStatusPlanilha(erro.Status())) + ": " + erro.Detalhe();
        }
    });
}

// A write-protected file, or a file in a write-protected folder, is refused with the reason and left byte for byte;
// the same workbook can still be written to another folder, and the protected file stays untouched by that too.
TEST_F(GravacaoSeguraTeste, ProtecoesDoUsuarioSaoRespeitadas)
{
    const std::string antigo = GravarGeracaoAntiga();
    std::filesystem::create_directory(pasta.Arquivo("fechada"));
    const std::string naPastaFechada = pasta.Arquivo("fechada/modelo.xlsx");
    GravarArquivo(naPastaFechada, antigo);
    usuario_comum::EntregarPasta(pasta.Caminho());
    ASSERT_EQ(::chmod(alvo.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(pasta.Arquivo("fechada").c_str(), 0555), 0);

    struct Caso {
        const char* nome;
        std::string caminho;
    };
    const Caso casos[] = {
        {"arquivo protegido numa pasta gravável", alvo},
        {"arquivo numa pasta protegida", naPastaFechada},
    };
    const std::string copia = pasta.Arquivo("copia.xlsx");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string resposta = ComoUsuarioComum([&] {
            auto aberta = motor.AbrirPasta(caso.caminho, caso.caminho);
            aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "geração nova");
            aberta->Fechar();
        });
        EXPECT_EQ(resposta.rfind("AcessoNegado: ", 0), 0u) << resposta;
        EXPECT_NE(resposta.find(caso.caminho), std::string::npos) << resposta;
        EXPECT_NE(resposta.find("acesso negado"), std::string::npos) << resposta;
        EXPECT_EQ(LerArquivo(caso.caminho), antigo);

        EXPECT_EQ(ComoUsuarioComum([&] {
                      auto aberta = motor.AbrirPasta(caso.caminho, caso.caminho);
                      aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "geração nova");
                      aberta->GravarComo(copia);
                  }),
                  "Ok");
        EXPECT_EQ(LerArquivo(caso.caminho), antigo);
        EXPECT_EQ(motor.AbrirPasta(copia, copia)->PlanilhaPorIndice(1)->LerTexto(1, 1), "geração nova");
        std::filesystem::remove(copia);
    }
    EXPECT_EQ(pasta.Conteudo(), (std::vector<std::string>{"fechada", "modelo.xlsx"}));
    ::chmod(pasta.Arquivo("fechada").c_str(), 0755);
}

TEST_F(GravacaoSeguraTeste, GravarComoLevaAPastaParaOutroArquivoSemGravarOOriginal)
{
    const std::string antigo = GravarGeracaoAntiga();
    auto aberta = motor.AbrirPasta(alvo, alvo);
    aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "geração nova");

    // A failed Save As leaves the workbook open and bound where it was.
    EXPECT_EQ(StatusDe([&] { aberta->GravarComo(pasta.Arquivo("nao_existe/copia.xlsx")); }),
              StatusPlanilha::EscritaFalhou);
    const std::string copia = pasta.Arquivo("copia.xlsx");
    aberta->GravarComo(copia);
    EXPECT_EQ(LerArquivo(alvo), antigo);
    EXPECT_EQ(motor.AbrirPasta(copia, copia)->PlanilhaPorIndice(1)->LerTexto(1, 1), "geração nova");

    // Still open, and from now on bound to the new file.
    aberta->PlanilhaPorIndice(1)->GravarTexto(2, 1, "depois");
    aberta->Fechar();
    EXPECT_EQ(LerArquivo(alvo), antigo);
    EXPECT_EQ(motor.AbrirPasta(copia, copia)->PlanilhaPorIndice(1)->LerTexto(2, 1), "depois");
    EXPECT_EQ(pasta.Conteudo(), (std::vector<std::string>{"copia.xlsx", "modelo.xlsx"}));
}

// A save through a symbolic link writes the file it names: the link stays a link, whether relative or absolute.
TEST_F(GravacaoSeguraTeste, GravarPorUmLinkAtualizaOArquivoEMantemOLink)
{
    GravarGeracaoAntiga();
    std::filesystem::create_directory(pasta.Arquivo("outra"));
    const std::string relativo = pasta.Arquivo("atalho.xlsx");
    const std::string absoluto = pasta.Arquivo("outra/atalho.xlsx");
    std::filesystem::create_symlink("modelo.xlsx", relativo);
    std::filesystem::create_symlink(alvo, absoluto);
    for (const std::string& link : {relativo, absoluto}) {
        SCOPED_TRACE(link);
        auto aberta = motor.AbrirPasta(link, link);
        aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "pelo " + link);
        aberta->Fechar();
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1)->LerTexto(1, 1), "pelo " + link);
    }
    EXPECT_EQ(pasta.Conteudo(), (std::vector<std::string>{"atalho.xlsx", "modelo.xlsx", "outra"}));
}

// Any name the folder accepts can be saved, also near the limit of 255 bytes, new or replaced.
TEST_F(GravacaoSeguraTeste, NomeDe250BytesEGravado)
{
    const std::string nome = std::string(245, 'n') + ".xlsx";
    ASSERT_EQ(nome.size(), 250u);
    const std::string longo = pasta.Arquivo(nome);
    auto nova = motor.NovaPasta(longo);
    nova->AdicionarPlanilha("Dados")->GravarInteiro(1, 1, 1);
    nova->Fechar();
    auto aberta = motor.AbrirPasta(longo, longo);
    aberta->PlanilhaPorIndice(1)->GravarInteiro(1, 1, 2);
    aberta->Fechar();
    EXPECT_EQ(motor.AbrirPasta(longo, longo)->PlanilhaPorIndice(1)->LerInteiro(1, 1), 2);
    EXPECT_EQ(pasta.Conteudo(), std::vector<std::string>{nome});
}

// A save killed between its temporary file and the rename leaves that file behind; the next save into the folder
// removes it. The temporary file of a save still running in another process is not touched.
TEST_F(GravacaoSeguraTeste, TemporarioDeUmaGravacaoInterrompidaSaiNaGravacaoSeguinte)
{
    const std::string antigo = GravarGeracaoAntiga();
    const auto salvarEm = [&](std::function<void()> aoSincronizar) {
        sistema->aoSincronizar = std::move(aoSincronizar);
        auto aberta = motor.AbrirPasta(alvo, alvo);
        aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "geração nova");
        aberta->Fechar();
    };

    // kill -9 in the middle of a save.
    const pid_t morto = ::fork();
    ASSERT_GE(morto, 0);
    if (morto == 0) {
        try {
            salvarEm([] { ::_exit(9); });
        } catch (...) {
        }
        ::_exit(3);
    }
    int estado = 0;
    ::waitpid(morto, &estado, 0);
    const std::vector<std::string> depoisDoKill = pasta.Conteudo();
    ASSERT_EQ(depoisDoKill.size(), 2u) << "a gravação interrompida não deixou o temporário";
    EXPECT_EQ(LerArquivo(alvo), antigo);

    // The next save, held up just before its rename until this process has saved too.
    int segura[2];
    int pronto[2];
    ASSERT_EQ(::pipe(segura), 0);
    ASSERT_EQ(::pipe(pronto), 0);
    const pid_t outro = ::fork();
    ASSERT_GE(outro, 0);
    if (outro == 0) {
        ::close(segura[1]);
        ::close(pronto[0]);
        try {
            salvarEm([&] {
                char c = 0;
                if (::write(pronto[1], "p", 1) != 1 || ::read(segura[0], &c, 1) != 1) ::_exit(2);
            });
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(segura[0]);
    ::close(pronto[1]);
    char c = 0;
    const bool esperando = ::read(pronto[0], &c, 1) == 1;
    const std::vector<std::string> comOutro = pasta.Conteudo();
    // This save runs while the other one is between its temporary file and its rename.
    if (esperando) salvarEm(nullptr);
    const std::vector<std::string> depoisDestaGravacao = pasta.Conteudo();
    const bool liberado = ::write(segura[1], "s", 1) == 1;
    ::close(segura[1]);
    ::close(pronto[0]);
    ::waitpid(outro, &estado, 0);

    ASSERT_TRUE(esperando && liberado);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "a outra gravação não terminou";
    ASSERT_EQ(comOutro.size(), 2u);
    EXPECT_EQ(std::count(comOutro.begin(), comOutro.end(), "modelo.xlsx"), 1);
    for (const std::string& nome : depoisDoKill) {
        if (nome != "modelo.xlsx") {
            EXPECT_EQ(std::count(comOutro.begin(), comOutro.end(), nome), 0) << nome;
        }
    }
    EXPECT_EQ(depoisDestaGravacao, comOutro);
    EXPECT_EQ(pasta.Conteudo(), std::vector<std::string>{"modelo.xlsx"});
    EXPECT_EQ(motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1)->LerTexto(1, 1), "geração nova");
}

// A private model stays private while it is saved: its temporary file never has wider permissions than the file
// it replaces, not even for the moment between its creation and a later chmod. The other user's attempt to open
// it is made right at the creation, the moment such a window would be open.
TEST_F(GravacaoSeguraTeste, TemporarioDeUmModeloPrivadoNasceFechado)
{
    GravarGeracaoAntiga();
    ASSERT_EQ(::chmod(alvo.c_str(), 0600), 0);
    const mode_t mascara = ::umask(022);
    mode_t modoAoCriar = 0;
    std::string outroUsuario;
    sistema->aoCriar = [&](const char* nome, int arquivo) {
        struct stat info {};
        if (::fstat(arquivo, &info) == 0) modoAoCriar = info.st_mode & 07777;
        const std::string temporario = pasta.Arquivo(nome);
        outroUsuario = usuario_comum::Executar([&] {
            const int lido = ::open(temporario.c_str(), O_RDONLY | O_CLOEXEC);
            if (lido >= 0) {
                ::close(lido);
                return std::string("aberto");
            }
            return std::string(errno == EACCES ? "negado" : "outro erro");
        });
    };
    auto aberta = motor.AbrirPasta(alvo, alvo);
    aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "segredo");
    aberta->Fechar();
    ::umask(mascara);
    sistema->aoCriar = nullptr;

    EXPECT_EQ(modoAoCriar, 0600u);
    if (usuario_comum::SouRoot()) {
        EXPECT_EQ(outroUsuario, "negado");
    }
    struct stat info {};
    ASSERT_EQ(::stat(alvo.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1)->LerTexto(1, 1), "segredo");
}

// Another process saves into the same folder while this save's temporary file has just been created: its
// clearing of abandoned temporary files must leave this one alone, and both saves go through.
TEST_F(GravacaoSeguraTeste, GravacaoConcorrenteNaoApagaOTemporarioDaOutra)
{
    GravarGeracaoAntiga();
    int estadoOutra = -1;
    bool outraTentouOTurno = false;
    bool jaCriou = false;
    sistema->aoCriar = [&](const char*, int) {
        if (std::exchange(jaCriou, true)) return;
        int aviso[2];
        if (::pipe(aviso) != 0) return;
        std::fflush(nullptr);
        const pid_t outra = ::fork();
        if (outra == 0) {
            ::close(aviso[0]);
            auto proprio = std::make_shared<SistemaComFalha>();
            // Tells the first save that this one waits for the folder's turn; a save that never asks for a turn
            // clears the folder at once and the first save's wait ends when this process does.
            proprio->aoTravarPasta = [&] {
                if (aviso[1] >= 0 && ::write(aviso[1], "t", 1) == 1) {
                    ::close(aviso[1]);
                    aviso[1] = -1;
                }
            };
            int codigo = 0;
            try {
                CMotorPlanilha outroMotor{proprio};
                auto nova = outroMotor.NovaPasta(pasta.Arquivo("outro.xlsx"));
                nova->AdicionarPlanilha("Dados")->GravarTexto(1, 1, "outra");
                nova->Fechar();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "outra gravação: %s\n", e.what());
                codigo = 3;
            }
            ::_exit(codigo);
        }
        ::close(aviso[1]);
        char c = 0;
        outraTentouOTurno = outra > 0 && ::read(aviso[0], &c, 1) == 1;
        ::close(aviso[0]);
        if (outra > 0 && !outraTentouOTurno) ::waitpid(outra, &estadoOutra, 0);
        if (outra > 0 && outraTentouOTurno) m_outra = outra;
    };
    std::string status = "Ok";
    try {
        auto aberta = motor.AbrirPasta(alvo, alvo);
        aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "geração nova");
        aberta->Fechar();
    } catch (const ErroPlanilha& erro) {
        status = erro.Detalhe();
    }
    if (m_outra > 0) ::waitpid(m_outra, &estadoOutra, 0);

    EXPECT_EQ(status, "Ok");
    EXPECT_TRUE(WIFEXITED(estadoOutra) && WEXITSTATUS(estadoOutra) == 0) << estadoOutra;
    EXPECT_EQ(motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1)->LerTexto(1, 1), "geração nova");
    EXPECT_EQ(
        motor.AbrirPasta(pasta.Arquivo("outro.xlsx"), pasta.Arquivo("x.xlsx"))->PlanilhaPorIndice(1)->LerTexto(1, 1),
        "outra");
    EXPECT_EQ(pasta.Conteudo(), (std::vector<std::string>{"modelo.xlsx", "outro.xlsx"}));
}

// Four processes saving in a loop into one folder: every save goes through and no temporary file is left.
TEST_F(GravacaoSeguraTeste, QuatroProcessosGravandoNaMesmaPasta)
{
    constexpr int kProcessos = 4;
    constexpr int kGravacoes = 40;
    const std::vector<int> resultados = processos_filhos::Executar(kProcessos, [&](int p) {
        int falhas = 0;
        CMotorPlanilha proprio;
        const std::string arquivo = pasta.Arquivo("modelo" + std::to_string(p) + ".xlsx");
        for (int g = 0; g < kGravacoes; ++g) {
            try {
                auto nova = proprio.NovaPasta(arquivo);
                nova->AdicionarPlanilha("Dados")->GravarInteiro(1, 1, g);
                nova->Fechar();
            } catch (...) {
                ++falhas;
            }
        }
        return falhas > 0 ? 1 : 0;
    });
    EXPECT_EQ(resultados, std::vector<int>(kProcessos, 0));
    EXPECT_EQ(pasta.Conteudo().size(), static_cast<std::size_t>(kProcessos));
}

// The kernel's rule for links in a shared folder: in a sticky folder writable by all, only a link of the user's or
// of the folder's owner is followed; anywhere else every link is.
TEST(LinkEmPastaCompartilhada, RegraDoDonoDoLink)
{
    constexpr uid_t kUsuario = 1000, kDonoPasta = 0, kOutro = 2000;
    struct Caso {
        const char* nome;
        mode_t modoPasta;
        uid_t donoLink;
        bool segue;
    };
    const Caso casos[] = {
        {"pasta comum, link de outro", S_IFDIR | 0755, kOutro, true},
        {"pasta só com sticky", S_IFDIR | 01755, kOutro, true},
        {"pasta gravável por todos sem sticky", S_IFDIR | 0777, kOutro, true},
        {"pasta compartilhada, link do usuário", S_IFDIR | 01777, kUsuario, true},
        {"pasta compartilhada, link do dono da pasta", S_IFDIR | 01777, kDonoPasta, true},
        {"pasta compartilhada, link de outro", S_IFDIR | 01777, kOutro, false},
        {"pasta compartilhada só de escrita para outros", S_IFDIR | 01703, kOutro, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        struct stat pasta {};
        pasta.st_mode = caso.modoPasta;
        pasta.st_uid = kDonoPasta;
        struct stat link {};
        link.st_mode = S_IFLNK | 0777;
        link.st_uid = caso.donoLink;
        EXPECT_EQ(PodeSeguirLink(pasta, link, kUsuario), caso.segue);
    }
}

// A link planted by another user in a shared folder, naming a file of the user's elsewhere: neither a save nor a
// Save As through it replaces that file, and the refusal says why. Needs root to give the link another owner.
TEST_F(GravacaoSeguraTeste, LinkDeOutroUsuarioNaPastaCompartilhadaNaoESeguido)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode dar o link a outro usuário";
    const std::string antigo = GravarGeracaoAntiga();
    const std::string compartilhada = pasta.Arquivo("compartilhada");
    std::filesystem::create_directory(compartilhada);
    ASSERT_EQ(::chmod(compartilhada.c_str(), 01777), 0);
    const std::string plantado = compartilhada + "/relatorio.xlsx";
    std::filesystem::create_symlink(alvo, plantado);
    ASSERT_EQ(::lchown(plantado.c_str(), usuario_comum::kId, usuario_comum::kId), 0);

    auto aberta = motor.AbrirPasta(alvo, alvo);
    aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "geração nova");
    std::string motivo;
    try {
        aberta->GravarComo(plantado);
        ADD_FAILURE() << "gravou pelo link plantado";
    } catch (const ErroPlanilha& erro) {
        EXPECT_EQ(erro.Status(), StatusPlanilha::AcessoNegado);
        motivo = erro.Detalhe();
    }
    EXPECT_NE(motivo.find("é de outro usuário"), std::string::npos) << motivo;
    EXPECT_EQ(LerArquivo(alvo), antigo);
    EXPECT_TRUE(std::filesystem::is_symlink(plantado));

    // The same link, once it is the user's own, is followed as anywhere else.
    ASSERT_EQ(::lchown(plantado.c_str(), ::geteuid(), ::getegid()), 0);
    aberta->GravarComo(plantado);
    EXPECT_TRUE(std::filesystem::is_symlink(plantado));
    EXPECT_EQ(motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1)->LerTexto(1, 1), "geração nova");
}

// The same rule for a link that stands for a folder on the way: another user's link "d" in a shared folder, naming
// a folder of the victim's, must not carry a report or a Save As into it. The victim is the ordinary user, so that
// the link's owner, the shared folder's owner and the victim are three users. Needs root to set them up.
TEST_F(GravacaoSeguraTeste, LinkDeOutroUsuarioParaUmaPastaNaoESeguido)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode montar arquivos de três usuários";
    constexpr uid_t kOutro = 1; // daemon
    const std::string vitima = pasta.Arquivo("vitima");
    std::filesystem::create_directory(vitima);
    const std::string relatorio = vitima + "/relatorio.xlsx";
    GravarArquivo(relatorio, "relatório da vítima");
    usuario_comum::EntregarPasta(pasta.Caminho());
    const std::string compartilhada = pasta.Arquivo("compartilhada");
    std::filesystem::create_directory(compartilhada);
    ASSERT_EQ(::chmod(compartilhada.c_str(), 01777), 0);
    const std::string plantado = compartilhada + "/d";
    std::filesystem::create_symlink(vitima, plantado);
    ASSERT_EQ(::lchown(plantado.c_str(), kOutro, kOutro), 0);
    const std::string meu = compartilhada + "/meu"; // the victim's own link to the planted one
    std::filesystem::create_symlink("d/sub/..", meu);
    ASSERT_EQ(::lchown(meu.c_str(), usuario_comum::kId, usuario_comum::kId), 0);

    struct Caso {
        const char* nome;
        std::string caminho;
        bool gravarComo; // Save As; otherwise a new workbook closed there, as the report export does
    };
    const Caso casos[] = {
        {"exportação pelo link", plantado + "/relatorio.xlsx", false},
        {"Salvar Como pelo link", plantado + "/relatorio.xlsx", true},
        {"link seguido de ..", plantado + "/../d/./relatorio.xlsx", true},
        {"link do usuário para o link plantado", meu + "/relatorio.xlsx", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string resposta = usuario_comum::Executar([&]() -> std::string {
            try {
                auto nova = motor.NovaPasta(caso.gravarComo ? pasta.Arquivo("vitima/estudo.xlsx") : caso.caminho);
                nova->AdicionarPlanilha("Dados")->GravarTexto(1, 1, "de outro");
                if (caso.gravarComo)
                    nova->GravarComo(caso.caminho);
                else
                    nova->Fechar();
                return "gravou";
            } catch (const ErroPlanilha& erro) {
                return std::string(NomeStatusPlanilha(erro.Status())) + ": " + erro.Detalhe();
            }
        });
        EXPECT_NE(resposta.find("é de outro usuário"), std::string::npos) << resposta;
        EXPECT_NE(resposta.find(plantado), std::string::npos) << resposta;
        EXPECT_EQ(LerArquivo(relatorio), "relatório da vítima");
        EXPECT_TRUE(std::filesystem::is_symlink(plantado));
    }

    // The victim's own link to the folder is followed as anywhere else.
    ASSERT_EQ(::lchown(plantado.c_str(), usuario_comum::kId, usuario_comum::kId), 0);
    const std::string resposta = usuario_comum::Executar([&]() -> std::string {
        auto nova = motor.NovaPasta(plantado + "/relatorio.xlsx");
        nova->AdicionarPlanilha("Dados")->GravarTexto(1, 1, "do próprio usuário");
        nova->Fechar();
        return "gravou";
    });
    EXPECT_EQ(resposta, "gravou");
    EXPECT_EQ(motor.AbrirPasta(relatorio, relatorio)->PlanilhaPorIndice(1)->LerTexto(1, 1), "do próprio usuário");
}

// Another user's trick in a shared folder: it keeps there a folder "p" of its own, open to all, and a link "lnk"
// to the victim's folder, which it may not write, and swaps the two entries while the victim saves into "p". The
// save goes where "p" led when it asked, or is refused; the victim's own file in its own folder is never replaced,
// while the user's own links and the shared folder owner's still lead where they point. Needs root for the users.
TEST_F(GravacaoSeguraTeste, TrocarPastaPorLinkDuranteAGravacaoNaoSubstituiArquivoDaVitima)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode montar arquivos de três usuários";
    constexpr uid_t kAtacante = 1; // daemon
    const std::string vitima = pasta.Arquivo("vitima");
    const std::string estudo = vitima + "/estudo.xlsx";
    std::filesystem::create_directory(vitima);
    GravarArquivo(estudo, "estudo da vítima");
    usuario_comum::EntregarPasta(pasta.Caminho());
    ASSERT_EQ(::lchown(pasta.Caminho().c_str(), 0, 0), 0);

    const std::string compartilhada = pasta.Arquivo("comp");
    const std::string real = compartilhada + "/p";
    const std::string link = compartilhada + "/lnk";
    const auto montar = [&] {
        std::filesystem::remove_all(compartilhada);
        std::filesystem::create_directory(compartilhada);
        std::filesystem::create_directory(real);
        std::filesystem::create_symlink(vitima, link);
        return ::chmod(compartilhada.c_str(), 01777) == 0 && ::chmod(real.c_str(), 0777) == 0 &&
               ::lchown(real.c_str(), kAtacante, kAtacante) == 0 && ::lchown(link.c_str(), kAtacante, kAtacante) == 0;
    };
    const auto trocar = [&] { return ::renameat2(AT_FDCWD, real.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE); };
    ASSERT_TRUE(montar());
    if (trocar() != 0) GTEST_SKIP() << "o sistema de arquivos não troca entradas: " << std::strerror(errno);
    ASSERT_EQ(trocar(), 0);
    const std::string destino = real + "/estudo.xlsx";
    // Whether the victim's folder still holds its file as it was, and nothing more; put back as it was for the
    // next attempt.
    const auto vitimaIntacta = [&] {
        bool intacta = LerArquivo(estudo) == "estudo da vítima";
        if (!intacta) GravarArquivo(estudo, "estudo da vítima");
        for (const auto& entrada : std::filesystem::directory_iterator(vitima)) {
            if (entrada.path().filename() == "estudo.xlsx") continue;
            intacta = false;
            std::filesystem::remove(entrada.path());
        }
        return intacta;
    };
    // An export closes a new workbook at the path; a Save As writes it there and keeps it open.
    const auto gravarComoVitima = [](IMotorPlanilha& motorVitima, const std::string& caminho, bool gravarComo) {
        try {
            auto nova = motorVitima.NovaPasta(caminho);
            nova->AdicionarPlanilha("Dados")->GravarTexto(1, 1, "da vítima");
            if (gravarComo)
                nova->GravarComo(caminho);
            else
                nova->Fechar();
            return std::string("gravou");
        } catch (const ErroPlanilha& erro) {
            return std::string(NomeStatusPlanilha(erro.Status())) + ": " + erro.Detalhe();
        }
    };

    // The swap made at the moments a save used to walk the path again: while it waits for its folder's turn, once
    // its temporary file exists, as it flushes it. The attacker swaps when the save gets there, as one that holds
    // the folder's lock can; the save then goes on into the folder it opened, whatever that folder is called now.
    enum class Momento {
        Turno,
        Criacao,
        Descarga
    };
    struct Caso {
        const char* nome;
        Momento momento;
        bool gravarComo;
    };
    const Caso casos[] = {
        {"exportação, troca na vez da pasta", Momento::Turno, false},
        {"Salvar Como, troca na vez da pasta", Momento::Turno, true},
        {"exportação, troca depois do temporário", Momento::Criacao, false},
        {"Salvar Como, troca na descarga", Momento::Descarga, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(montar());
        int pedido[2];
        int feito[2];
        ASSERT_EQ(::pipe(pedido), 0);
        ASSERT_EQ(::pipe(feito), 0);
        std::fflush(nullptr);
        const pid_t atacante = ::fork();
        ASSERT_GE(atacante, 0);
        if (atacante == 0) {
            char c = 0;
            if (!processos_filhos::TornarSe(kAtacante)) ::_exit(2);
            if (::read(pedido[0], &c, 1) != 1) ::_exit(0);
            c = trocar() == 0 ? 't' : 'e';
            ::_exit(::write(feito[1], &c, 1) == 1 ? 0 : 3);
        }
        const std::string resposta = usuario_comum::Executar([&] {
            bool pedida = false;
            const auto pedirTroca = [&] {
                char c = 0;
                if (!std::exchange(pedida, true) && ::write(pedido[1], "s", 1) == 1 && ::read(feito[0], &c, 1) != 1)
                    std::fprintf(stderr, "o atacante não respondeu\n");
            };
            switch (caso.momento) {
            case Momento::Turno: sistema->aoTravarPasta = pedirTroca; break;
            case Momento::Criacao: sistema->aoCriar = [&](const char*, int) { pedirTroca(); }; break;
            case Momento::Descarga: sistema->aoSincronizar = pedirTroca; break;
            }
            return gravarComoVitima(motor, destino, caso.gravarComo);
        });
        ::close(pedido[0]);
        ::close(pedido[1]);
        ::close(feito[0]);
        ::close(feito[1]);
        int estado = 0;
        ::waitpid(atacante, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
        ASSERT_TRUE(std::filesystem::is_symlink(real)) << "a troca não aconteceu";

        EXPECT_TRUE(vitimaIntacta()) << "o arquivo da vítima foi substituído";
        EXPECT_EQ(resposta, "gravou");
        // The attacker's folder, now under the other name, holds the victim's save.
        const std::string gravado = link + "/estudo.xlsx";
        EXPECT_TRUE(std::filesystem::exists(gravado));
        if (std::filesystem::exists(gravado)) {
            EXPECT_EQ(motor.AbrirPasta(gravado, gravado)->PlanilhaPorIndice(1)->LerTexto(1, 1), "da vítima");
        }
    }

    // The attacker swapping as fast as it can while the victim saves again and again. The attacker stops when the
    // victim is done, or by itself after a bounded number of swaps.
    {
        constexpr int kGravacoes = 200;
        constexpr long kMaximoTrocas = 20'000'000;
        ASSERT_TRUE(montar());
        processos_filhos::Repeticao atacante(kAtacante, kMaximoTrocas, [&] { return trocar() == 0; });
        ASSERT_TRUE(atacante.Iniciada());
        const std::string resposta = usuario_comum::Executar([&] {
            CMotorPlanilha proprio;
            int gravadas = 0;
            int substituidos = 0;
            for (int g = 0; g < kGravacoes; ++g) {
                if (gravarComoVitima(proprio, destino, g % 2 == 1) == "gravou") ++gravadas;
                if (!vitimaIntacta()) ++substituidos;
            }
            return std::to_string(substituidos) + " substituídos em " + std::to_string(kGravacoes) + " tentativas (" +
                   std::to_string(gravadas) + " gravadas)";
        });
        EXPECT_EQ(atacante.Parar(), 0);
        EXPECT_EQ(resposta.rfind("0 substituídos", 0), 0u) << resposta;
        EXPECT_TRUE(vitimaIntacta());
    }

    // Links the rule allows in the shared folder: the victim's own, and its owner's (here root's, as a system's).
    struct Permitido {
        const char* nome;
        uid_t dono;
    };
    const Permitido permitidos[] = {{"link do próprio usuário", usuario_comum::kId}, {"link do dono da pasta", 0}};
    for (const Permitido& permitido : permitidos) {
        SCOPED_TRACE(permitido.nome);
        ASSERT_TRUE(montar());
        const std::string proprio = compartilhada + "/meu";
        std::filesystem::create_symlink(vitima, proprio);
        ASSERT_EQ(::lchown(proprio.c_str(), permitido.dono, permitido.dono), 0);
        EXPECT_EQ(usuario_comum::Executar([&] { return gravarComoVitima(motor, proprio + "/estudo.xlsx", false); }),
                  "gravou");
        EXPECT_TRUE(std::filesystem::is_symlink(proprio));
        EXPECT_EQ(motor.AbrirPasta(estudo, estudo)->PlanilhaPorIndice(1)->LerTexto(1, 1), "da vítima");
        GravarArquivo(estudo, "estudo da vítima");
    }
}

// A save through a link that loses the group of the file it replaces names that file, not the link.
TEST_F(GravacaoSeguraTeste, AvisoDoGrupoNomeiaOArquivoPeloLink)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode montar arquivos de outro usuário e grupo";
    GravarGeracaoAntiga();
    const std::string atalho = pasta.Arquivo("atalho.xlsx");
    std::filesystem::create_symlink(alvo, atalho);
    usuario_comum::EntregarPasta(pasta.Caminho());
    ASSERT_EQ(::chown(alvo.c_str(), 0, 1), 0);
    ASSERT_EQ(::chmod(alvo.c_str(), 0666), 0);
    const std::string aviso = usuario_comum::Executar([&] {
        auto aberta = motor.AbrirPasta(atalho, atalho);
        aberta->Fechar();
        return aberta->AvisoGravacao();
    });
    EXPECT_NE(aviso.find("não pôde ser mantido"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("\"" + alvo + "\""), std::string::npos) << aviso;
    EXPECT_EQ(aviso.find(atalho), std::string::npos) << aviso;
    EXPECT_TRUE(std::filesystem::is_symlink(atalho));
}

// A study in a folder shared by a group keeps its group when a member saves it; a user outside the group cannot
// keep it, is told so, and the group's rights do not pass to the user's own group. Needs root to set up the users.
TEST_F(GravacaoSeguraTeste, GrupoDoArquivoEMantidoOuAvisado)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode montar arquivos de outro usuário e grupo";
    constexpr gid_t kGrupo = 1; // daemon: on every Debian system, and not the ordinary user's own group
    GravarGeracaoAntiga();
    usuario_comum::EntregarPasta(pasta.Caminho());
    struct Caso {
        const char* nome;
        std::vector<gid_t> grupos;
        mode_t modo;
        gid_t grupoDepois;
        mode_t modoDepois;
        bool avisa;
    };
    const Caso casos[] = {
        {"membro do grupo", {kGrupo}, 0660, kGrupo, 0660, false},
        {"fora do grupo", {}, 0666, usuario_comum::kId, 0606, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_EQ(::chown(alvo.c_str(), 0, kGrupo), 0);
        ASSERT_EQ(::chmod(alvo.c_str(), caso.modo), 0);
        const std::string aviso = usuario_comum::Executar(
            [&] {
                auto aberta = motor.AbrirPasta(alvo, alvo);
                aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, caso.nome);
                aberta->Fechar();
                return "Ok:" + aberta->AvisoGravacao();
            },
            caso.grupos);
        ASSERT_EQ(aviso.rfind("Ok:", 0), 0u) << aviso;
        struct stat info {};
        ASSERT_EQ(::stat(alvo.c_str(), &info), 0);
        EXPECT_EQ(info.st_gid, caso.grupoDepois);
        EXPECT_EQ(info.st_mode & 07777, caso.modoDepois);
        EXPECT_EQ(motor.AbrirPasta(alvo, alvo)->PlanilhaPorIndice(1)->LerTexto(1, 1), caso.nome);
        if (caso.avisa) {
            EXPECT_NE(aviso.find("\"daemon\""), std::string::npos) << aviso;
            EXPECT_NE(aviso.find("não pôde ser mantido"), std::string::npos) << aviso;
        } else {
            EXPECT_EQ(aviso, "Ok:");
        }
    }
    // Root's save keeps the owner and the group of a user's file.
    ASSERT_EQ(::chown(alvo.c_str(), usuario_comum::kId, kGrupo), 0);
    ASSERT_EQ(::chmod(alvo.c_str(), 0640), 0);
    auto aberta = motor.AbrirPasta(alvo, alvo);
    aberta->Fechar();
    EXPECT_EQ(aberta->AvisoGravacao(), "");
    struct stat info {};
    ASSERT_EQ(::stat(alvo.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, usuario_comum::kId);
    EXPECT_EQ(info.st_gid, kGrupo);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Memory running out at any allocation of a save that goes through a link and "..", and cannot keep the file's group,
// and so makes a warning of it: the descriptors of the walk, the temporary file, its descriptor and its lock's
// duplicate all go with the failure, and the old file stays. The user is the ordinary one, outside the file's
// group, in a child (see UsuarioComum.h). Needs root to set it up.
TEST_F(GravacaoSeguraTeste, SemMemoriaEmQualquerPontoNadaDaGravacaoFica)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode montar arquivos de outro usuário e grupo";
    constexpr gid_t kGrupo = 1; // daemon
    GravarGeracaoAntiga();
    std::filesystem::create_directory(pasta.Arquivo("sub"));
    std::filesystem::create_symlink(pasta.Arquivo("sub"), pasta.Arquivo("atalho"));
    const std::string caminho = pasta.Arquivo("atalho/../modelo.xlsx");
    usuario_comum::EntregarPasta(pasta.Caminho());
    ASSERT_EQ(::chown(alvo.c_str(), 0, kGrupo), 0);
    ASSERT_EQ(::chmod(alvo.c_str(), 0666), 0);
    const std::string resposta = usuario_comum::Executar([&] {
        const auto descritores = [] {
            std::size_t n = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
            return n;
        };
        const std::size_t antes = descritores();
        std::string falhas;
        for (std::size_t n = 1;; ++n) {
            const std::string atual = LerArquivo(alvo);
            std::string aviso;
            bool gravou = false;
            RecusarAlocacaoNumero(n);
            try {
                aviso = GravarBytesSeguro(caminho, "geração nova");
                gravou = true;
            } catch (const std::exception&) {
            }
            const bool recusada = !RecusaPendente();
            RecusarAlocacaoNumero(0);
            const std::string onde = "recusa " + std::to_string(n) + ": ";
            if (descritores() != antes) falhas += onde + "descritor aberto; ";
            for (const std::string& nome : pasta.Conteudo())
                if (nome.rfind(".planilha-tmp-", 0) == 0) falhas += onde + "temporário " + nome + "; ";
            if (!gravou && LerArquivo(alvo) != atual) falhas += onde + "arquivo mudou; ";
            if (gravou && !recusada) {
                // Past the last allocation: the save went through, and made its warning.
                if (aviso.find("não pôde ser mantido") == std::string::npos) falhas += "sem aviso do grupo; ";
                return falhas.empty() ? "ok: " + std::to_string(n - 1) + " recusas" : falhas;
            }
        }
    });
    EXPECT_EQ(resposta.rfind("ok: ", 0), 0u) << resposta;
    EXPECT_EQ(LerArquivo(alvo), "geração nova");
    EXPECT_TRUE(std::filesystem::is_symlink(pasta.Arquivo("atalho")));
}

} // namespace
