// The XML parser running out of memory while a workbook is read or written: the failure is std::bad_alloc, which
// the program tells the user as memory running out, never a fault blamed on the file ("XML inválido", "a pasta de
// trabalho lida não relê"); the file on disk is left as it was.
#include "AuxiliarTeste.h"

#include "plataforma/planilha/CMotorPlanilha.h"
#include "testes/comum/AnalisadorXmlSemMemoria.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>

namespace {

TEST(XmlSemMemoria, FaltaDeMemoriaDoAnalisadorNaoEAtribuidaAoArquivo)
{
    PastaTemporaria pasta;
    CMotorPlanilha motor;
    const std::string arquivo = pasta.Arquivo("modelo.xlsx");
    const std::string copia = pasta.Arquivo("copia.xlsx");
    {
        auto nova = motor.NovaPasta(arquivo);
        nova->AdicionarPlanilha("Dados")->GravarTexto(1, 1, "gravado");
        nova->Fechar();
    }
    const std::string antes = LerArquivo(arquivo);

    struct Caso {
        const char* nome;
        std::function<void(IPastaTrabalho&)> sobPressao;
    };
    const Caso casos[] = {
        {"abrir", [&](IPastaTrabalho&) { motor.AbrirPasta(arquivo, arquivo); }},
        {"salvar a pasta aberta", [](IPastaTrabalho& aberta) { aberta.Fechar(); }},
        {"salvar como", [&](IPastaTrabalho& aberta) { aberta.GravarComo(copia); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto aberta = motor.AbrirPasta(arquivo, arquivo);
        aberta->PlanilhaPorIndice(1)->GravarTexto(1, 1, "alterado");
        std::string resultado = "sem erro";
        try {
            AnalisadorXmlSemMemoria semMemoria;
            caso.sobPressao(*aberta);
        } catch (const std::bad_alloc&) {
            resultado = "bad_alloc";
        } catch (const ErroPlanilha& erro) {
            resultado = std::string(NomeStatusPlanilha(erro.Status())) + ": " + erro.Detalhe();
        }
        EXPECT_EQ(resultado, "bad_alloc");
        EXPECT_EQ(LerArquivo(arquivo), antes);
        EXPECT_FALSE(std::filesystem::exists(copia));
        EXPECT_EQ(pasta.Conteudo(), std::vector<std::string>{"modelo.xlsx"});

        // With memory back the same workbook, still open, is saved.
        aberta->Fechar();
        EXPECT_EQ(motor.AbrirPasta(arquivo, arquivo)->PlanilhaPorIndice(1)->LerTexto(1, 1), "alterado");
        GravarArquivo(arquivo, antes);
    }
}

} // namespace
