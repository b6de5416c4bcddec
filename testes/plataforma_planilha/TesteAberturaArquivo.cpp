// Opening a workbook file: what is checked is what is read, a special file is refused at once, and the zip
// library's failures read as words.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/CMotorPlanilha.h"
#include "testes/comum/EsperaMaxima.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <cctype>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string PastaComTexto(const std::string& caminho, const std::string& texto)
{
    CMotorPlanilha motor;
    auto pasta = motor.NovaPasta(caminho);
    pasta->AdicionarPlanilha("Dados")->GravarTexto(1, 1, texto);
    pasta->Fechar();
    return LerArquivo(caminho);
}

// A FIFO, a link to one and a folder are refused as not being files, at once: an open that waited on the FIFO
// would hang the program. The open runs on a thread so that a regression fails here instead of hanging the suite;
// a writer opened on the FIFO then lets the stuck open go.
TEST(AberturaArquivo, ArquivoEspecialERecusadoSemEsperar)
{
    PastaTemporaria pasta;
    const std::string fifo = pasta.Arquivo("fila.xlsx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = pasta.Arquivo("link.xlsx");
    std::filesystem::create_symlink(fifo, link);
    const std::string diretorio = pasta.Arquivo("pasta.xlsx");
    std::filesystem::create_directory(diretorio);

    for (const std::string& caminho : {fifo, link, diretorio}) {
        SCOPED_TRACE(caminho);
        std::future<std::string> resposta = std::async(std::launch::async, [caminho] {
            try {
                CMotorPlanilha motor;
                motor.AbrirPasta(caminho, caminho);
                return std::string("aberto");
            } catch (const ErroPlanilha& erro) {
                return std::string(NomeStatusPlanilha(erro.Status())) + ": " + erro.Detalhe();
            }
        });
        if (resposta.wait_for(kEsperaMaxima) != std::future_status::ready) {
            const int escritor = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (escritor >= 0) ::close(escritor);
            ADD_FAILURE() << "a abertura ficou esperando pelo arquivo especial";
        }
        const std::string texto = resposta.get();
        EXPECT_EQ(texto, "ArquivoInacessivel: \"" + caminho + "\" não é um arquivo comum");
    }
}

// The file is read from the descriptor that was checked: another file renamed over the path in between (a save of
// another program, a planted file) is not what gets read.
TEST(AberturaArquivo, ArquivoTrocadoDepoisDaVerificacaoNaoELido)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("modelo.xlsx");
    const std::string verificado = PastaComTexto(caminho, "o verificado");
    const std::string troca = pasta.Arquivo("troca.xlsx");
    struct Caso {
        const char* nome;
        std::string bytes;
    };
    const Caso casos[] = {
        {"outra pasta de trabalho", PastaComTexto(troca, "o trocado")},
        {"um arquivo que não é zip", "isto não é zip"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        GravarArquivo(caminho, verificado);
        GravarArquivo(troca, caso.bytes);
        ArquivoZip arquivo =
            ArquivoZip::DeArquivo(caminho, [&] { ASSERT_EQ(::rename(troca.c_str(), caminho.c_str()), 0); });
        EXPECT_EQ(LerArquivo(caminho), caso.bytes); // the swap did happen
        std::string membros;
        for (const std::string& nome : arquivo.Nomes()) membros += arquivo.Ler(nome).value_or("");
        EXPECT_NE(membros.find("o verificado"), std::string::npos);
        EXPECT_EQ(membros.find("o trocado"), std::string::npos);
    }
}

// Every code the zip library reports reads as words, never as a bare number.
TEST(AberturaArquivo, ErrosDoZipEmPalavras)
{
    for (int codigo = ZIP_ER_OK; codigo <= ZIP_ER_CANCELLED; ++codigo) {
        SCOPED_TRACE(codigo);
        const std::string texto = TextoErroZip(codigo, 0);
        EXPECT_FALSE(texto.empty());
        EXPECT_EQ(texto.find("interno"), std::string::npos) << texto;
        EXPECT_TRUE(std::none_of(texto.begin(), texto.end(), [](char c) { return std::isdigit(c) != 0; })) << texto;
    }
    EXPECT_EQ(TextoErroZip(ZIP_ER_OPNOTSUPP, 0), "operação não suportada pelo arquivo");
    // A code of a newer library still says what happened; the number only tells such codes apart.
    const std::string desconhecido = TextoErroZip(999, 0);
    EXPECT_EQ(desconhecido.rfind("falha inesperada", 0), 0u) << desconhecido;
}

} // namespace
