// The land page over the real model store: the four land prices typed as 1, 2, 3 and 4 are stored in rows 6 to 9
// of the land column (minimum, average, maximum, arbitrated), as an independent reader finds them in the file.
#include "AjudaEditor.h"
#include "testes/modelo/ApoioModelo.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <gtest/gtest.h>

namespace {

TEST(PaginaTerrenoModelo, PrecosDigitadosFicamNasLinhas6a9DaColunaDoTerreno)
{
    apoio::PastaTemporaria pasta;
    apoio::InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("Terreno.mvlx");
    {
        auto modelo = apoio::NovoModelo(ui, caminho, 2, 1);
        ASSERT_EQ(modelo->LerPropriedades(), 1);
        p_Propriedades p = modelo->Propriedades();
        p.NumeroEmprestimos = 1;
        p.DimensionarTabelas();
        p.PaginaInicial = 0;

        quadro::RecordingMessageService mensagens;
        CFrmEmpreendimentos janela(p, mensagens);
        janela.show();
        const char* campos[] = {"editPrecoMinimo", "editPrecoMedio", "editPrecoMaximo", "editPrecoArbitrado"};
        for (int i = 0; i < 4; ++i) Digitar(Achar<kit::NumericEdit>(&janela, campos[i]), QString::number(i + 1));
        ASSERT_TRUE(janela.SalvarEFechar());
        ASSERT_EQ(p.TerrenoAlterado, 1);
        modelo->DefinirPropriedades(p);
        ASSERT_EQ(modelo->GravarPropriedades(), 1);
        ASSERT_EQ(modelo->GravarArquivo(), 1);
    }
    const apoio::PastaLida lida = apoio::LerComOpenpyxl(caminho);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lida.Numero("MVL_DATA", 6 + i, 3), i + 1.0);
    }
}

} // namespace
