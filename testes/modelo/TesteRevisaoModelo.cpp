// Faults found reviewing the model store, each pinned by the case that showed it.

#include "ApoioModelo.h"

namespace {

using namespace apoio;

// Editing the development data of a model just opened recomputes the land-fee money values from the fee settings
// the file holds (a fresh object has never loaded them): a fee given in money keeps its annual value, a fee in %
// of the valor venal follows the new valor venal.
TEST(RevisaoModelo, CaudaDoArmazenamentoUsaAsTaxasDoArquivoAposAbrir)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("taxas.mvlx");
    {
        auto m = NovoModelo(ui, caminho, 1, 1);
        p_Impostos t = m->Impostos();
        t.ModoIptu = 0;
        t.ValorIptu = 1234.5;
        t.IptuCalculado = 1234.5;
        t.ModoItbi = 1;
        t.PercItbi = 0.02;
        m->DefinirImpostos(t);
        ASSERT_EQ(m->GravarImpostos(0), 1);
        ASSERT_EQ(m->FecharPlanilha(), 1);
    }
    {
        auto m = Reabrir(ui, caminho);
        ASSERT_EQ(m->LerPropriedades(), 1);
        p_Propriedades p = m->Propriedades();
        p.DimensionarTabelas();
        p.ValorVenal = 400000;
        p.TerrenoAlterado = 1;
        m->DefinirPropriedades(p);
        ASSERT_EQ(m->GravarPropriedades(), 1);
        ASSERT_EQ(m->FecharPlanilha(), 1);
    }
    const PastaLida arq = LerComOpenpyxl(caminho);
    EXPECT_EQ(arq.Numero("MVL_DATA", 21, 13), 1234.5); // IPTU in money: its annual value
    EXPECT_EQ(arq.Numero("MVL_DATA", 28, 13), 8000.0); // ITBI: 2 % of 400000, exact in binary
    EXPECT_EQ(arq.Numero("MVL_DATA", 17, 13), 0.0);
    EXPECT_EQ(arq.Numero("MVL_DATA", 25, 13), 1.0);
    EXPECT_TRUE(ui.mensagens.empty());
}

} // namespace
