// The land, land-acquisition, land-financing and swap pages inside the development-data window: a record with every
// field distinct opened and saved unchanged comes back identical but for what each page documents (flags, the
// involutive study's forcing), the worked numbers, the refusals, and stored codes outside the combos' lists.
#include "AjudaEditor.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CWZDPermuta.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Janela = JanelaPaginas;

p_Propriedades Preenchido(int tipoEstudo, int etapas = 3)
{
    p_Propriedades p = RegistroCom(etapas, 2, tipoEstudo);
    PreencherBlocosTerreno(p);
    p.ModeloEmUso = TextoLargo(L"Loteamento Jardim das Flores.mvlx");
    p.DataEstudo = 45292; // 1 Jan 2024
    p.ValorTerrenoReferencia = 1000000;
    p.Torna = 250000;
    p.PercPermutaTerreno = 0.75;
    return p;
}

TEST(PaginasTerreno, AbertasESalvasSemMudancaDevolvemORegistroIgual)
{
    for (int seletor : {0, 2, 3}) {
        SCOPED_TRACE(seletor);
        const p_Propriedades original = Preenchido(2);
        Janela j(original, seletor);
        Fotografar(j.janela.get(), QStringLiteral("janela_seletor_%1").arg(seletor));
        ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
        EXPECT_TRUE(j.mensagens.entries().empty());

        // Only the land-financing page writes (and flags) its block without a change; every value is exact.
        p_Propriedades esperado = original;
        esperado.PaginaInicial = seletor;
        if (seletor == 2) esperado.FinTerrenoAlterado = 1;
        EXPECT_EQ(j.registro, esperado);
    }
}

TEST(PaginasTerreno, EstudoInvolutivoForcaReferenciaEPagamentoUnicoEmDinheiroNoMesZero)
{
    p_Propriedades original = Preenchido(1);
    original.ReferenciaValorMercado = 0;
    original.InicioPagamentoTerreno = 6;
    original.PrazoPagamentoTerreno = 24;
    Janela j(original, 0);
    EXPECT_EQ(j.Combo("comboReferenciaValorMercado")->currentText(), QStringLiteral("Avaliação - Involutivo"));
    EXPECT_FALSE(j.Combo("comboReferenciaValorMercado")->isEnabled());
    EXPECT_FALSE(j.Numero("editPrecoMinimo")->isEnabled());
    EXPECT_EQ(j.Texto("editInicioPagamento"), QStringLiteral("0"));
    EXPECT_EQ(j.Texto("editPrazoPagamento"), QStringLiteral("1"));
    EXPECT_FALSE(j.Numero("editPrazoPagamento")->isEnabled());
    EXPECT_EQ(j.Combo("comboFormaPagamento")->count(), 1);
    Fotografar(j.janela.get(), QStringLiteral("janela_involutivo_terreno"));
    j.janela->Abas()->setCurrentIndex(1);
    Fotografar(j.janela.get(), QStringLiteral("janela_involutivo_aquisicao"));

    ASSERT_TRUE(j.janela->SalvarEFechar());
    p_Propriedades esperado = original;
    esperado.PaginaInicial = 0;
    esperado.ReferenciaValorMercado = 2;
    esperado.TerrenoAlterado = 1;
    esperado.FormaPagamentoTerreno = 0;
    esperado.InicioPagamentoTerreno = 0;
    esperado.PrazoPagamentoTerreno = 1;
    esperado.PercentualSinalTerreno = 0;
    esperado.AquisicaoAlterada = 1;
    EXPECT_EQ(j.registro, esperado);
}

TEST(PaginasTerreno, UmaEdicaoMarcaAPaginaEGravaSoOQueMudou)
{
    const p_Propriedades original = Preenchido(2);
    Janela j(original, 0);
    // The land page flags its block at the change itself; the acquisition page only on save.
    Digitar(j.Numero("editPrecoMedio"), QStringLiteral("2"));
    EXPECT_EQ(j.registro.TerrenoAlterado, 1);
    Digitar(j.Numero("editPercComissao"), QStringLiteral("12,5"));
    EXPECT_EQ(j.registro.AquisicaoAlterada, 0);
    EXPECT_EQ(j.registro.PercComissao, original.PercComissao);
    ASSERT_TRUE(j.janela->SalvarEFechar());

    p_Propriedades esperado = original;
    esperado.PaginaInicial = 0;
    esperado.PrecoMedio = 2;
    esperado.TerrenoAlterado = 1;
    esperado.PercComissao = 0.125;
    esperado.AquisicaoAlterada = 1;
    EXPECT_EQ(j.registro, esperado);
}

TEST(PaginasTerreno, CodigosForaDasListasAparecemDefinidosOuVaziosEVoltamIntactos)
{
    p_Propriedades original = Preenchido(2);
    original.FormaPagamentoTerreno = 5;
    original.JurosParcelasTerreno = 7;
    original.PrecoAdotado = 9;
    original.CoefAdotado = 4;
    original.FinanciaTerreno = -1;
    original.SistemaAmortizacaoTerreno = 3;
    {
        Janela j(original, 0);
        // a form outside the list is none of them; the interest is charged only for 1, so 7 shows "Não"
        EXPECT_EQ(j.Combo("comboFormaPagamento")->currentIndex(), -1);
        EXPECT_EQ(j.Combo("comboJurosParcelas")->currentText(), QStringLiteral("Não"));
        EXPECT_EQ(j.Combo("comboPrecoAdotado")->currentIndex(), -1);
        EXPECT_TRUE(Achar<QWidget>(j.janela.get(), "radioCoefBasico")->property("checked").toBool());
        // Another field changes: both pages write, and the codes nobody picked stay as stored.
        Digitar(j.Numero("editAreaTerreno"), QStringLiteral("1000"));
        Digitar(j.Numero("editDespesasCartoriais"), QStringLiteral("10"));
        ASSERT_TRUE(j.janela->SalvarEFechar());
        EXPECT_EQ(j.registro.FormaPagamentoTerreno, 5);
        EXPECT_EQ(j.registro.JurosParcelasTerreno, 7);
        EXPECT_EQ(j.registro.PrecoAdotado, 9);
        EXPECT_EQ(j.registro.CoefAdotado, 4);
        EXPECT_EQ(j.registro.AquisicaoAlterada, 1);
    }
    {
        Janela j(original, 2);
        // any value but 0 finances the land
        EXPECT_EQ(j.Combo("comboFinanciaTerreno")->currentText(), QStringLiteral("Sim"));
        EXPECT_EQ(j.Combo("comboSistemaAmortizacao")->currentText(), QStringLiteral("Montante"));
        Escolher(j.Combo("comboSistemaAmortizacao"), 1);
        ASSERT_TRUE(j.janela->SalvarEFechar());
        EXPECT_EQ(j.registro.FinanciaTerreno, -1);
        EXPECT_EQ(j.registro.SistemaAmortizacaoTerreno, 1);
    }
}

TEST(PaginaFinTerreno, DemaisTaxaAnualERecusaAcimaDe100PorCento)
{
    Janela j(Preenchido(2), 2);
    Digitar(j.Numero("editParcela1"), QStringLiteral("30"));
    Digitar(j.Numero("editParcela2"), QStringLiteral("20"));
    Digitar(j.Numero("editParcela3"), QStringLiteral("10"));
    EXPECT_EQ(j.Texto("editParcelaDemais"), QStringLiteral("40,0000"));
    Digitar(j.Numero("editJurosAmortizacao"), QStringLiteral("12"));
    Fotografar(j.janela.get(), QStringLiteral("janela_fin_terreno"));

    // The shares pass 100 %: refused, the window stays, nothing of the block is written.
    const p_Propriedades antes = j.registro;
    Digitar(j.Numero("editParcela3"), QStringLiteral("60"));
    EXPECT_EQ(j.Texto("editParcelaDemais"), QStringLiteral("-10,0000"));
    EXPECT_FALSE(j.janela->SalvarEFechar());
    EXPECT_TRUE(j.janela->isVisible());
    EXPECT_EQ(j.mensagens.messages(),
              QStringList{QStringLiteral(
                  "A soma dos percentuais de pagamento das parcelas 1º, 2º e 3º não pode passar de 100%.")});
    EXPECT_EQ(j.registro, antes);

    Digitar(j.Numero("editParcela3"), QStringLiteral("10"));
    ASSERT_TRUE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.registro.PercParcela1, 0.3);
    EXPECT_EQ(j.registro.PercDemaisParcelas, 0.4);
    EXPECT_NEAR(j.registro.JurosAmortizacaoTerreno, 0.009488792934583, 1e-15);
    EXPECT_EQ(j.registro.JurosCarenciaTerreno, antes.JurosCarenciaTerreno); // unedited: exact
    EXPECT_EQ(j.registro.FinTerrenoAlterado, 1);
}

TEST(PaginaPermuta, TornaDaOPercentualDePermutaELimitaSeAoValorDoTerreno)
{
    EXPECT_EQ(CWZDPermuta::PercentualPermuta(250000, 1000000), 0.75);
    EXPECT_EQ(CWZDPermuta::PercentualPermuta(5e9, 0), 1.0);

    p_Propriedades original = Preenchido(2);
    original.Torna = 0;
    Janela j(original, 3);
    Digitar(j.Numero("editTorna"), QStringLiteral("250.000"));
    EXPECT_EQ(j.Texto("editPercPermutaTerreno"), QStringLiteral("75,0000"));
    Fotografar(j.janela.get(), QStringLiteral("janela_permuta"));

    const p_Propriedades antes = j.registro;
    Digitar(j.Numero("editTorna"), QStringLiteral("1.000.001"));
    EXPECT_FALSE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.mensagens.messages(),
              QStringList{QStringLiteral("A torna não pode ser maior que o valor do terreno (R$ 1.000.000,00).")});
    EXPECT_EQ(j.registro, antes);
    // A sign is refused where it is typed, naming what the torna takes, and the torna shown before comes back.
    Digitar(j.Numero("editTorna"), QStringLiteral("250.000"));
    j.mensagens.clear();
    Digitar(j.Numero("editTorna"), QStringLiteral("-250000"));
    EXPECT_EQ(
        j.mensagens.messages(),
        QStringList{QStringLiteral("-250.000 está fora do intervalo do campo \"Torna (pagamento em $ na aquisição "
                                   "do terreno)\", que aceita valores de 0 a 999.999.999,99. O campo manteve "
                                   "o valor.")});
    EXPECT_EQ(j.Numero("editTorna")->value(), 250000);
    ASSERT_TRUE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.registro.Torna, 250000);
    EXPECT_EQ(j.registro.PercPermutaTerreno, 0.75);
    EXPECT_EQ(j.registro.PermutaAlterada, 1);

    // Without a land value the whole land is swapped, whatever the torna.
    original.ValorTerrenoReferencia = 0;
    Janela k(original, 3);
    Digitar(k.Numero("editTorna"), QStringLiteral("5000000"));
    ASSERT_TRUE(k.janela->SalvarEFechar());
    EXPECT_EQ(k.registro.PercPermutaTerreno, 1.0);
}

// The land's total swapped share is worked out from the cash part, not typed: it reads as a shown figure (the
// window's background) and the keyboard and the mouse pass it by, on to the next field.
TEST(PaginaPermuta, PercentualTotalDoTerrenoPareceSomenteLeitura)
{
    Janela j(Preenchido(2), 3);
    kit::NumericEdit* total = j.Numero("editPercPermutaTerreno");
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_EQ(total->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(total->findChild<QLineEdit*>()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(total->palette().color(QPalette::Base), total->palette().color(QPalette::Window));
    EXPECT_NE(j.Numero("editTorna")->focusPolicy(), Qt::NoFocus);
}

TEST(PaginaPermuta, SemEtapasAPaginaFicaVaziaEDesabilitadaENadaGrava)
{
    // A record without stages has no element 0 to show or write: the page must not index one.
    p_Propriedades original = Preenchido(2, 0);
    Janela j(original, 3);
    EXPECT_FALSE(j.janela->Pagina(PaginaPropriedades::Permuta)->isEnabled());
    ASSERT_TRUE(j.janela->SalvarEFechar());
    original.PaginaInicial = 3;
    EXPECT_EQ(j.registro, original);
}

TEST(PaginaPermuta, TrocaDeEtapaGravaAEtapaDeixadaEMostraSoOsCodigosDaNova)
{
    p_Propriedades original = Preenchido(2);
    original.TiposPermutaTerreno = {2, 9, 4};
    Janela j(original, 3);
    EXPECT_EQ(j.Combo("comboEtapa")->count(), 3);
    EXPECT_EQ(j.Combo("comboEtapa")->itemText(2), QStringLiteral("Etapa  3"));
    EXPECT_EQ(j.Combo("comboTipoPermutaTerreno")->currentIndex(), 2);

    Digitar(j.Numero("editPercPermutaEtapa"), QStringLiteral("33"));
    j.Combo("comboEtapa")->setCurrentIndex(1);
    // Stage 1 written at the switch; stage 2's code 9 shows no selection, not stage 1's choice.
    EXPECT_EQ(j.registro.PercPermutaEtapa[0], 0.33);
    EXPECT_EQ(j.Combo("comboTipoPermutaTerreno")->currentIndex(), -1);
    Digitar(j.Numero("editPercPermutaEtapa"), QStringLiteral("44"));
    j.Combo("comboEtapa")->setCurrentIndex(2);
    EXPECT_EQ(j.registro.TiposPermutaTerreno[1], 9);
    EXPECT_EQ(j.registro.PercPermutaEtapa[1], 0.44);
    EXPECT_EQ(j.Combo("comboTipoPermutaTerreno")->currentIndex(), 4);

    // Discarded afterwards: what the switches wrote stays in the record (the caller discards the record).
    j.mensagens.scriptAnswers({quadro::IMessageService::Answer::Yes});
    EXPECT_TRUE(j.janela->Descartar());
    EXPECT_EQ(j.registro.PercPermutaEtapa[0], 0.33);
    EXPECT_EQ(j.registro.PermutaAlterada, 0);
}

TEST(PaginaPermuta, ValorDoTerrenoParaPermutaEscondeAsObrasMasGravaSeusCampos)
{
    p_Propriedades original = Preenchido(3);
    Janela j(original, 3);
    EXPECT_FALSE(j.Combo("comboItensOrcamento")->isVisible());
    EXPECT_FALSE(j.Combo("comboTipoPermutaInsumos")->isVisible());
    EXPECT_TRUE(j.Combo("comboTipoPermutaTerreno")->isVisible());
    Fotografar(j.janela.get(), QStringLiteral("janela_permuta_tipo3"));
    Escolher(j.Combo("comboTipoPermutaTerreno"), 1);
    ASSERT_TRUE(j.janela->SalvarEFechar());
    p_Propriedades esperado = original;
    esperado.PaginaInicial = 3;
    esperado.TiposPermutaTerreno[0] = 1;
    esperado.PermutaAlterada = 1;
    EXPECT_EQ(j.registro, esperado);
}

} // namespace
