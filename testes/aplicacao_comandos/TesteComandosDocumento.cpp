// The commands on the document's route: each command number reaches its command, and the update handlers follow
// the enable rules as results come and go (calculate enables the result sheets, a stored input change disables
// them again).

#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"
#include "testes/comum/AnalisadorXmlSemMemoria.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace apoio;

class ComandosDocumentoTeste : public DocumentoExemplo {
protected:
    void AbrirComo(int tipo)
    {
        Abrir([tipo](CModeloEmpImob& m) {
            {
                p_Propriedades propriedades = m.Propriedades();
                propriedades.TipoEstudo = tipo;
                propriedades.CabecalhoAlterado = 1;
                m.DefinirPropriedades(std::move(propriedades));
            }
            ASSERT_EQ(m.GravarPropriedades(), 1);
        });
        doc->Comandos().DefinirExecucaoDialogo(&ClicarCalcular);
    }
    bool Habilitado(int id)
    {
        quadro::CommandState estado(id);
        EXPECT_TRUE(doc->runUpdate(estado)) << id;
        return estado.enabled();
    }
};

TEST_F(ComandosDocumentoTeste, ResultSheetsFollowTheStoredResults)
{
    AbrirComo(1);
    for (int id : {ID_RES_FLUXO_CAIXA, ID_RES_EFETIVOS, ID_RES_GRAFICOS, ID_MC_CALCULAR, ID_TDAR})
        EXPECT_FALSE(Habilitado(id)) << id;
    EXPECT_EQ(doc->TipoEstudo(), 1); // the open model's kind
    EXPECT_TRUE(Habilitado(ID_CALCULAR));
    EXPECT_FALSE(Habilitado(ID_DADOS_EMPRESTIMOS));

    ASSERT_TRUE(doc->runCommand(ID_CALCULAR));
    for (int id : {ID_RES_FLUXO_CAIXA, ID_RES_EFETIVOS, ID_RES_GRAFICOS, ID_MC_CALCULAR})
        EXPECT_TRUE(Habilitado(id)) << id;
    EXPECT_FALSE(Habilitado(ID_TDAR)); // no scenario results yet

    // A confirmed discount rate makes the results stale: the sheets go dark again.
    editor.taxa = [](p_TaxaDesconto&) { return 1; };
    ASSERT_TRUE(doc->runCommand(ID_TAXA_DESCONTO));
    EXPECT_EQ(editor.chamadas, 1);
    for (int id : {ID_RES_FLUXO_CAIXA, ID_RES_EFETIVOS, ID_RES_GRAFICOS, ID_MC_CALCULAR})
        EXPECT_FALSE(Habilitado(id)) << id;
}

TEST_F(ComandosDocumentoTeste, EveryEditorCommandReachesTheLibrary)
{
    AbrirComo(2);
    std::vector<std::pair<int, int>> paginas;
    editor.wizard = [&](p_Propriedades& p) {
        paginas.emplace_back(p.PaginaInicial, p.AbaDespesas);
        return 0;
    };
    for (int id : {ID_DADOS_TERRENO, ID_DADOS_EMPRESTIMOS, ID_DESPESA_MARKETING, ID_PROPRIEDADES, ID_TAXA_DESCONTO,
                   ID_IMPOSTOS, ID_CUB_ETAPA, ID_MC_DEFINIR})
        EXPECT_TRUE(doc->runCommand(id)) << id;
    EXPECT_EQ(editor.chamadas, 8);
    EXPECT_EQ(paginas, (std::vector<std::pair<int, int>>{{0, 0}, {9, 0}, {8, 4}}));

    arquivos.scriptAnswers({QString::fromStdString(pasta.Arquivo("r.xlsx"))});
    EXPECT_TRUE(doc->runCommand(ID_EXPORTAR_EXCEL));
    ASSERT_EQ(exportacao.chamadas.size(), 1u);
    EXPECT_EQ(exportacao.chamadas[0].modo, 2);
}

// A save whose own file cannot be read back has still saved: the user is told, the study stays open on what was
// written, and the next save writes it whole again.
TEST_F(ComandosDocumentoTeste, SalvarQueNaoReleOArquivoMantemOEstudoAberto)
{
    MotorComTroca motor;
    contexto.motor = &motor;
    Abrir();
    const double taxa = doc->Modelo()->TaxaDescontoAnual(1);
    motor.falhaReleitura = "isto não é uma pasta de trabalho";
    EXPECT_TRUE(doc->Salvar());
    motor.falhaReleitura.clear();
    ASSERT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.messages()[0].contains("não pôde ser lido de volta"))
        << mensagens.messages()[0].toStdString();
    ASSERT_TRUE(doc->Modelo()->PlanilhaAberta());
    EXPECT_EQ(doc->Modelo()->TaxaDescontoAnual(1), taxa);

    mensagens.clear();
    EXPECT_TRUE(doc->Salvar());
    EXPECT_TRUE(mensagens.messages().isEmpty()) << mensagens.messages().join(QLatin1Char('|')).toStdString();
    CModeloEmpImob relido(Motor(), releitura, caminho, kVersaoProduto);
    ASSERT_EQ(relido.AbrirModelo(), 1);
    EXPECT_EQ(relido.TaxaDescontoAnual(1), taxa);
    doc.reset(); // before the engine it holds goes
}

// Save As to a path through a link and "..": the replace question and the file written are both the one the file
// dialog and the kernel name (up from where the link leads), not the one the text would name with ".." struck out.
TEST_F(ComandosDocumentoTeste, SalvarComoPorLinkEPontoPontoPerguntaEGravaOMesmoArquivo)
{
    Abrir();
    std::filesystem::create_directories(pasta.Arquivo("dados/estudos"));
    std::filesystem::create_symlink(pasta.Arquivo("dados/estudos"), pasta.Arquivo("atalho"));
    const QString nomeado =
        QFileInfo(QString::fromStdString(pasta.Arquivo("dados"))).canonicalFilePath() + "/novo.mvlx";
    const std::string comoTexto = pasta.Arquivo("novo.mvlx");
    std::ofstream(nomeado.toStdString()) << "antigo";
    std::ofstream(comoTexto) << "de outro";
    mensagens.setDefaultAnswer(quadro::IMessageService::Answer::Yes);

    EXPECT_TRUE(doc->SalvarComo(QString::fromStdString(pasta.Arquivo("atalho")) + "/../novo.mvlx", true));
    EXPECT_EQ(mensagens.questions(), QStringList{quadro::overwriteQuestion(nomeado)});
    EXPECT_EQ(doc->pathName(), nomeado);
    EXPECT_EQ(ConteudoArquivo(comoTexto), "de outro");
    CModeloEmpImob relido(Motor(), releitura, nomeado.toStdString(), kVersaoProduto);
    EXPECT_EQ(relido.AbrirModelo(), 1);
}

// The engine's XML parser running out of memory inside a save: the user reads the one text for memory running out,
// with what became of the file, never that the model could not be reached; the file is as it was and the study stays
// open with its change, which a save with memory back writes.
TEST_F(ComandosDocumentoTeste, SalvarSemMemoriaNoAnalisadorDizMemoriaInsuficiente)
{
    Abrir();
    const std::string antes = ConteudoArquivo(caminho);
    const int emprestimos = doc->Modelo()->QtdEmprestimos() == 7 ? 6 : 7;
    doc->Modelo()->GravarQtdEmprestimos(emprestimos);
    {
        AnalisadorXmlSemMemoria semMemoria;
        EXPECT_FALSE(doc->Salvar());
    }
    EXPECT_EQ(mensagens.messages(), QStringList{quadro::outOfMemoryText(QString::fromStdString(caminho), false)});
    EXPECT_EQ(ConteudoArquivo(caminho), antes);
    ASSERT_TRUE(doc->Modelo()->PlanilhaAberta());
    EXPECT_EQ(doc->Modelo()->QtdEmprestimos(), emprestimos);

    mensagens.clear();
    EXPECT_TRUE(doc->Salvar());
    EXPECT_TRUE(mensagens.messages().isEmpty()) << mensagens.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Releitura()->QtdEmprestimos(), emprestimos);
}

} // namespace
