// The involutive example shipped beside the feasibility one: as a user opens it, "Calcular" finds the land value
// that zeroes the net present value, and the study's own market price of the land sits near it, as a sensible
// example should (a land worth nothing or ten times the market would teach the user nothing).

#include "aplicacao/documento/ComandosCalculo.h"
#include "exemplos/ExemploInvolutivo.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"

namespace {

using namespace apoio;

class ExemploInvolutivoTeste : public DocumentoExemplo {};

TEST_F(ExemploInvolutivoTeste, CalculatesALandValueNearTheMarketPrice)
{
    ASSERT_TRUE(exemplo::GerarExemploInvolutivo(Motor(), caminho));
    Abrir();
    EXPECT_EQ(doc->Modelo()->Propriedades().TipoEstudo, 1);
    ASSERT_EQ(doc->Modelo()->Propriedades().QtdEtapas, 1);

    ComandosCalculo comandos(*doc);
    int dialogos = 0;
    comandos.DefinirExecucaoDialogo([&](QDialog& d) {
        ++dialogos;
        return ClicarCalcular(d);
    });
    comandos.Calcular();
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});

    auto lido = Releitura();
    const ResultadoInvolutivo& r = lido->Involutivo();
    ASSERT_EQ(r.Presente, 1);
    EXPECT_EQ(lido->Calculado(), 1);
    // 1,200 m² at the market's 2,600 a square metre.
    const double mercado = 1200.0 * 2600.0;
    EXPECT_GT(r.ValorTerreno, 0.5 * mercado);
    EXPECT_LT(r.ValorTerreno, 2.0 * mercado);
    // At the involutive value the study earns exactly its discount rate.
    EXPECT_NEAR(r.TIR, r.TaxaMensal, 1e-6);
    EXPECT_EQ(lido->FluxoCaixa().cols(), 27);
}

} // namespace
