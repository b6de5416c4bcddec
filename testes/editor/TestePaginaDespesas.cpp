// The expenses page: unchanged round trip over every field, the initial tab, the derived shares, the enabling rules
// (disabled fields still saved), codes outside the lists, and tabs that cannot be closed.
#include "AjudaEditor.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CWZDDepesas.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

struct Janela {
    explicit Janela(const p_Propriedades& r, int aba = 0) : registro(r)
    {
        registro.PaginaInicial = 8;
        registro.AbaDespesas = aba;
        janela = std::make_unique<CFrmEmpreendimentos>(registro, mensagens);
        janela->show();
    }
    kit::NumericEdit* Numero(const char* nome) const { return Achar<kit::NumericEdit>(janela.get(), nome); }
    QComboBox* Combo(const char* nome) const { return Achar<QComboBox>(janela.get(), nome); }
    QTabWidget* Abas() const { return Achar<QTabWidget>(janela.get(), "abasDespesas"); }
    QString Texto(const char* nome) const { return Numero(nome)->findChild<QLineEdit*>()->text(); }

    p_Propriedades registro;
    quadro::RecordingMessageService mensagens;
    std::unique_ptr<CFrmEmpreendimentos> janela;
};

p_Propriedades Preenchido()
{
    p_Propriedades p = RegistroCom(2);
    PreencherPagina(p, PaginaPropriedades::Despesas);
    return p;
}

TEST(PaginaDespesas, AbertaESalvaSemMudancaDevolveORegistroIgual)
{
    const p_Propriedades original = Preenchido();
    Janela j(original);
    for (int i = 0; i < j.Abas()->count(); ++i) {
        j.Abas()->setCurrentIndex(i);
        Fotografar(j.janela.get(), QStringLiteral("pagina_despesas_%1").arg(i));
    }
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    p_Propriedades esperado = original;
    esperado.PaginaInicial = 8;
    esperado.AbaDespesas = 0;
    esperado.DespesasAlteradas = 1;
    EXPECT_EQ(j.registro, esperado);
}

TEST(PaginaDespesas, AbaInicialEAbasQueNaoFecham)
{
    const struct {
        int aba;
        const char* titulo;
    } casos[] = {{3, "Corretagem"},
                 {8, "Após Conclusão das Obras"},
                 {12, "Estande"},
                 {-1, "Estande"},
                 {0, "Estande"},
                 {6, "Após Conclusão das Obras"},
                 {7, "Após Conclusão das Obras"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aba);
        Janela j(Preenchido(), c.aba);
        EXPECT_EQ(j.Abas()->tabText(j.Abas()->currentIndex()), QString::fromUtf8(c.titulo));
        EXPECT_FALSE(j.Abas()->tabsClosable());
        EXPECT_EQ(j.Abas()->count(), 7);
    }
}

TEST(PaginaDespesas, DemaisDerivadosRegrasDeHabilitacaoECodigosForaDasListas)
{
    p_Propriedades original = Preenchido();
    original.ProjetosForaOrcamento = 0;
    original.ModoCorretagem = 2;
    original.CorretagemParcelada = 5;
    original.ModoPPM = 0;
    Janela j(original, 1);
    EXPECT_FALSE(j.Numero("editPercArquitetura")->isEnabled());
    Escolher(j.Combo("comboProjetosForaOrcamento"), 1);
    EXPECT_TRUE(j.Numero("editPercArquitetura")->isEnabled());
    Digitar(j.Numero("editParcelaProjetos1"), QStringLiteral("40"));
    Digitar(j.Numero("editParcelaProjetos2"), QStringLiteral("30"));
    Digitar(j.Numero("editParcelaProjetos3"), QStringLiteral("20"));
    EXPECT_EQ(j.Texto("editParcelaProjetosDemais"), QStringLiteral("10,0000"));
    Digitar(j.Numero("editValorArquitetura"), QStringLiteral("12.345,67"));
    Escolher(j.Combo("comboProjetosForaOrcamento"), 0);
    EXPECT_FALSE(j.Numero("editValorArquitetura")->isEnabled());

    EXPECT_EQ(j.Combo("comboModoCorretagem")->currentText(), QStringLiteral("Deduzida"));
    EXPECT_FALSE(Achar<QCheckBox>(j.janela.get(), "checkCorretagemParcelada")->isChecked());
    EXPECT_FALSE(j.Numero("editValorComissaoVendas")->isVisible());

    j.Abas()->setCurrentIndex(4);
    Digitar(j.Numero("editPercLancamento"), QStringLiteral("25"));
    Digitar(j.Numero("editPercLancamento30"), QStringLiteral("25"));
    Digitar(j.Numero("editPerc30a60"), QStringLiteral("20"));
    Digitar(j.Numero("editPerc60a90"), QStringLiteral("10"));
    EXPECT_EQ(j.Texto("editPercDemaisMeses"), QStringLiteral("20,0000"));
    EXPECT_FALSE(j.Numero("editPercVerbaSinteticaPPM")->isEnabled());
    Escolher(j.Combo("comboModoPPM"), 1);
    EXPECT_EQ(j.registro.ModoPPM, 1); // at once
    EXPECT_TRUE(j.Numero("editPercVerbaSinteticaPPM")->isEnabled());
    EXPECT_FALSE(j.Numero("editPercLancamento")->isEnabled());
    Fotografar(j.janela.get(), QStringLiteral("pagina_despesas_marketing_sintetica"));

    ASSERT_TRUE(j.janela->SalvarEFechar());
    const p_Propriedades& p = j.registro;
    EXPECT_EQ(p.PercParcelaProjetos[0], 0.4);
    EXPECT_EQ(p.PercParcelaProjetos[3], 0.1);
    EXPECT_EQ(p.ValorArquitetura, 12345.67); // disabled, still saved
    EXPECT_EQ(p.ProjetosForaOrcamento, 0);
    EXPECT_EQ(p.ModoCorretagem, 2); // nobody picked: kept
    EXPECT_EQ(p.CorretagemParcelada, 5);
    EXPECT_EQ(p.ValorComissaoVendas, original.ValorComissaoVendas);
    EXPECT_EQ(p.PercLancamento, 0.25);
    EXPECT_EQ(p.PercDemaisMeses, original.PercDemaisMeses); // shown, never stored
}

} // namespace
