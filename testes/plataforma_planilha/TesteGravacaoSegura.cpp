// Saving: a failed write of any kind raises EscritaFalhou and leaves the old file and the folder as they were;
// the workbook stays open so that nothing in it is lost.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/SistemaArquivos.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The real calls, with one of them made to fail while the fault is armed.
class SistemaComFalha : public SistemaArquivos {
public:
    enum class Falha { Nenhuma, Criar, EscreverDepoisDe, Sincronizar, Fechar, Renomear };

    Falha falha = Falha::Nenhuma;
    std::size_t bytesAntesDaFalha = 0;
    std::size_t maximoPorEscrita = 0; // 0: no limit; otherwise writes come back short
    int erro = ENOSPC;

    int Criar(const char* caminho) override
    {
        if (falha == Falha::Criar) return Falhar();
        return SistemaArquivos::Criar(caminho);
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
        if (falha == Falha::Sincronizar) return Falhar();
        return SistemaArquivos::Sincronizar(arquivo);
    }
    int Fechar(int arquivo) override
    {
        const int r = SistemaArquivos::Fechar(arquivo);
        if (falha == Falha::Fechar) return Falhar();
        return r;
    }
    int Renomear(const char* origem, const char* destino) override
    {
        if (falha == Falha::Renomear) return Falhar();
        return SistemaArquivos::Renomear(origem, destino);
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
    };
    const Caso casos[] = {
        {"criar o temporário (pasta só de leitura)", SistemaComFalha::Falha::Criar, 0, EROFS},
        {"disco cheio logo no início", SistemaComFalha::Falha::EscreverDepoisDe, 0, ENOSPC},
        {"disco cheio no meio", SistemaComFalha::Falha::EscreverDepoisDe, 300, ENOSPC},
        {"descarga em disco", SistemaComFalha::Falha::Sincronizar, 0, EIO},
        {"fechamento", SistemaComFalha::Falha::Fechar, 0, EIO},
        {"renomeação", SistemaComFalha::Falha::Renomear, 0, EACCES},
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
            EXPECT_EQ(erro.Status(), StatusPlanilha::EscritaFalhou);
            EXPECT_EQ(erro.Interface(), "IPastaTrabalho");
            EXPECT_NE(std::string(erro.what()).find(alvo), std::string::npos) << erro.what();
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
    };
    std::filesystem::create_directory(pasta.Arquivo("uma_pasta.xlsx"));
    const Caso casos[] = {
        {"pasta que não existe", pasta.Arquivo("nao_existe/modelo.xlsx")},
        {"uma pasta no lugar do arquivo", pasta.Arquivo("uma_pasta.xlsx")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto nova = motor.NovaPasta(caso.caminho);
        nova->AdicionarPlanilha("Dados")->GravarInteiro(1, 1, 1);
        EXPECT_EQ(StatusDe([&] { nova->Fechar(); }), StatusPlanilha::EscritaFalhou);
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

} // namespace
