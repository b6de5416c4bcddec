// The table editor inside the program's document on the example study: opened from the document's command in its
// own frame, a price changed and saved, then "Calcular": the sales value and the stored results follow the new
// price; a table save clears the stored results in the file at once; a failed save keeps the frame open.

#include "aplicacao/documento/ComandosCalculo.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/ligacoes/CEditorTabelas.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "plataforma/quadro/DocumentTemplate.h"
#include "tabelas/CGridFrame.h"
#include "tabelas/CGridView.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace apoio;

class ComandosTabelaTeste : public DocumentoExemplo {
protected:
    void SetUp() override
    {
        DocumentoExemplo::SetUp();
        contexto.tabelas = &tabelas;
        CMontivelApp::RegistrarModelos(*app, contexto);
    }

    // The document's own window, as the program has it: closing the table editor then leaves the document open.
    void AbrirJanelaModelo() { app->templates().front()->createFrame(*doc, false); }

    tabelas::CGridView* AbrirTabela(int comando)
    {
        doc->runCommand(comando);
        quadro::ChildFrame* frame = doc->FrameTabela();
        EXPECT_NE(dynamic_cast<tabelas::CGridFrame*>(frame), nullptr);
        return frame ? dynamic_cast<tabelas::CGridView*>(frame->activeView()) : nullptr;
    }

    double Calcular()
    {
        ComandosCalculo comandos(*doc);
        comandos.DefinirExecucaoDialogo([](QDialog& d) { return ClicarCalcular(d); });
        comandos.Calcular();
        return doc->Modelo()->Viabilidade().VGVLiquidoCorretagem;
    }

    CEditorTabelas tabelas;
};

TEST_F(ComandosTabelaTeste, PrecoAlteradoESalvoMudaOVGVEOsResultados)
{
    Abrir();
    AbrirJanelaModelo();
    const double vgvAntes = Calcular();
    const double tirAntes = doc->Modelo()->Viabilidade().TIR;
    ASSERT_GT(vgvAntes, 0.0);
    ASSERT_EQ(doc->Modelo()->Viabilidade().Presente, 1);

    tabelas::CGridView* v = AbrirTabela(ID_TABELA_PRODUTOS);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TipoTabela(), 0);
    ASSERT_GT(v->Tabela().Linhas(), 0);
    // Every price column of every product of stage 1 up by 10 %.
    for (int l = 0; l < v->Tabela().Linhas(); ++l)
        for (int c = 5; c <= 8; ++c) {
            const double preco = v->Tabela().Celula(l, c).numero;
            ASSERT_TRUE(v->ModeloGrade().setData(v->ModeloGrade().index(l, c),
                                                 v->Tabela().Numeros().format(preco * 1.1, 6, false)));
        }
    EXPECT_TRUE(v->AlteracoesNaoSalvas());
    v->runCommand(quadro::ids::FileSave);
    EXPECT_FALSE(v->AlteracoesNaoSalvas());
    // The save zeroed the stored results, in the file too.
    EXPECT_EQ(Releitura()->Viabilidade().Presente, 0);

    const double vgvDepois = Calcular();
    EXPECT_EQ(doc->Modelo()->Viabilidade().Presente, 1);
    EXPECT_GT(vgvDepois, vgvAntes * 1.001);
    EXPECT_LT(vgvDepois, vgvAntes * 1.1 + 1e-6);
    EXPECT_GT(doc->Modelo()->Viabilidade().TIR, tirAntes);
    EXPECT_EQ(Releitura()->Viabilidade().VGVLiquidoCorretagem, vgvDepois);
}

TEST_F(ComandosTabelaTeste, GravacaoQueFalhaNaoFechaOEditor)
{
    Abrir();
    AbrirJanelaModelo();
    tabelas::CGridView* v = AbrirTabela(ID_TABELA_ITENS_CUB);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->ModeloGrade().setData(v->ModeloGrade().index(0, 0), "Torre alterada"));
    std::filesystem::remove(caminho);
    std::filesystem::create_directory(caminho);
    std::ofstream(caminho + "/ocupado") << "x";
    mensagens.scriptAnswers({quadro::IMessageService::Answer::Yes});
    quadro::ChildFrame* frame = doc->FrameTabela();
    EXPECT_FALSE(doc->canCloseFrame(frame));
    EXPECT_EQ(mensagens.questions(), QStringList{"Existem alterações não salvas. Deseja salvar o documento agora?"});
    EXPECT_TRUE(v->AlteracoesNaoSalvas());
    EXPECT_EQ(v->Tabela().TextoExibido(0, 0), "Torre alterada");
    std::filesystem::remove_all(caminho);
    // Answering No drops the edits and lets the frame close.
    mensagens.scriptAnswers({quadro::IMessageService::Answer::No});
    EXPECT_TRUE(doc->canCloseFrame(frame));
    EXPECT_FALSE(v->AlteracoesNaoSalvas());
}

} // namespace
