// The expenses page: unchanged round trip over every field, the initial tab, the derived shares, the enabling rules
// (disabled fields still saved), codes outside the lists, tabs that cannot be closed, the unit captions and the
// "Ônus" labels, and the months' four digits.
#include "AjudaEditor.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CWZDDepesas.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Fixture holding the record copy, the message recorder and the window built from both; `registro`
// and `mensagens` are declared before `janela`, so they exist when the window is built and are
// destroyed after it. The tests read `registro` back after saving, so the window writes into this
// copy.
struct Janela {
    explicit Janela(const p_Propriedades& r, int aba = 0) : registro(r)
    {
        // Page code 8 opens the window on the expenses page, and the saved record keeps 8.
        registro.PaginaInicial = 8;
        // The initial tab code is not a plain tab index: 3 opens "Corretagem", 6 to 8 open "Após
        // Conclusão das Obras", and -1, 0 and 12 all open "Estande".
        registro.AbaDespesas = aba;
        janela = std::make_unique<CFrmEmpreendimentos>(registro, mensagens);
        janela->show();
    }
    kit::NumericEdit* Numero(const char* nome) const { return Achar<kit::NumericEdit>(janela.get(), nome); }
    QComboBox* Combo(const char* nome) const { return Achar<QComboBox>(janela.get(), nome); }
    QTabWidget* Abas() const { return Achar<QTabWidget>(janela.get(), "abasDespesas"); }
    // Reads the text the field shows rather than its value, so the pt-BR format with four decimals
    // is checked, e.g. "10,0000".
    QString Texto(const char* nome) const { return Numero(nome)->findChild<QLineEdit*>()->text(); }

    p_Propriedades registro;
    quadro::RecordingMessageService mensagens;
    std::unique_ptr<CFrmEmpreendimentos> janela;
};

// Each test gets its own record, filled for two stages with every field of the expenses page set.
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
    // Every tab is visited before saving, so merely showing a tab must not change the record.
    for (int i = 0; i < j.Abas()->count(); ++i) {
        j.Abas()->setCurrentIndex(i);
        Fotografar(j.janela.get(), QStringLiteral("pagina_despesas_%1").arg(i));
    }
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    // The only expected differences: the page code, the tab stored as 0 and the "altered" flag,
    // which is set even when nothing was edited.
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
        // Seven tabs whatever the initial code, including the out-of-range -1 and 12.
        EXPECT_EQ(j.Abas()->count(), 7);
    }
}

TEST(PaginaDespesas, DemaisDerivadosRegrasDeHabilitacaoECodigosForaDasListas)
{
    // Setup: projects off so the architecture fields start disabled, "Deduzida" commission, the
    // out-of-list installment code 5, and PPM mode 0, which disables the synthetic share.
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
    // The remaining share is derived: 100 - 40 - 30 - 20 = 10, shown as "10,0000".
    EXPECT_EQ(j.Texto("editParcelaProjetosDemais"), QStringLiteral("10,0000"));
    Digitar(j.Numero("editValorArquitetura"), QStringLiteral("12.345,67"));
    // Turning projects off again disables the architecture value, but the 12.345,67 typed before
    // is still saved.
    Escolher(j.Combo("comboProjetosForaOrcamento"), 0);
    EXPECT_FALSE(j.Numero("editValorArquitetura")->isEnabled());

    EXPECT_EQ(j.Combo("comboModoCorretagem")->currentText(), QStringLiteral("Deduzida"));
    // Code 5 shows as unchecked, and the commission value is hidden, yet both the code and the
    // value are saved unchanged.
    EXPECT_FALSE(Achar<QCheckBox>(j.janela.get(), "checkCorretagemParcelada")->isChecked());
    EXPECT_FALSE(j.Numero("editValorComissaoVendas")->isVisible());

    j.Abas()->setCurrentIndex(4);
    Digitar(j.Numero("editPercLancamento"), QStringLiteral("25"));
    Digitar(j.Numero("editPercLancamento30"), QStringLiteral("25"));
    Digitar(j.Numero("editPerc30a60"), QStringLiteral("20"));
    Digitar(j.Numero("editPerc60a90"), QStringLiteral("10"));
    // 100 - 25 - 25 - 20 - 10 leaves 20 for the remaining months.
    EXPECT_EQ(j.Texto("editPercDemaisMeses"), QStringLiteral("20,0000"));
    EXPECT_FALSE(j.Numero("editPercVerbaSinteticaPPM")->isEnabled());
    Escolher(j.Combo("comboModoPPM"), 1);
    // The mode reaches the record as soon as it is picked, before any save.
    EXPECT_EQ(j.registro.ModoPPM, 1); // at once
    EXPECT_TRUE(j.Numero("editPercVerbaSinteticaPPM")->isEnabled());
    // Synthetic mode enables its own share and disables the per-period shares.
    EXPECT_FALSE(j.Numero("editPercLancamento")->isEnabled());
    Fotografar(j.janela.get(), QStringLiteral("pagina_despesas_marketing_sintetica"));

    ASSERT_TRUE(j.janela->SalvarEFechar());
    const p_Propriedades& p = j.registro;
    // Percentages are stored as fractions: "40" typed becomes 0.4, and the derived 10 becomes 0.1.
    EXPECT_EQ(p.PercParcelaProjetos[0], 0.4);
    EXPECT_EQ(p.PercParcelaProjetos[3], 0.1);
    EXPECT_EQ(p.ValorArquitetura, 12345.67); // disabled, still saved
    EXPECT_EQ(p.ProjetosForaOrcamento, 0);
    // No one picked a commission mode, so code 2 goes back unchanged.
    EXPECT_EQ(p.ModoCorretagem, 2); // nobody picked: kept
    EXPECT_EQ(p.CorretagemParcelada, 5);
    EXPECT_EQ(p.ValorComissaoVendas, original.ValorComissaoVendas);
    EXPECT_EQ(p.PercLancamento, 0.25);
    EXPECT_EQ(p.PercDemaisMeses, original.PercDemaisMeses); // shown, never stored
}

TEST(PaginaDespesas, RotulosDeUnidadeOnusEMesesDeQuatroDigitos)
{
    Janela j(Preenchido());
    const QWidget* w = j.janela.get();
    // The unit captions are fixed texts, one for a value per unit and one for a share of the VGV.
    EXPECT_EQ(Achar<QLabel>(w, "rotuloUnidadeContrato")->text(), QStringLiteral("$ por unidade"));
    EXPECT_EQ(Achar<QLabel>(w, "rotuloUnidadeInadimplencia")->text(), QStringLiteral("% do VGV"));
    // Each caption stands on the row of its field.
    for (auto [rotulo, campo] : {std::pair{"rotuloUnidadeContrato", "editValorContratoUnidade"},
                                 std::pair{"rotuloUnidadeInadimplencia", "editPercInadimplencia"}}) {
        SCOPED_TRACE(rotulo);
        // Both caption rows are on tab 6, so it is made current before their geometry is compared.
        j.Abas()->setCurrentIndex(6);
        const QWidget* r = Achar<QWidget>(w, rotulo);
        const QWidget* e = j.Numero(campo);
        EXPECT_EQ(r->parentWidget(), e->parentWidget());
        // The caption sits to the right of its field, and its centre lies within one field height
        // of the field's centre, i.e. on the same row.
        EXPECT_GT(r->geometry().left(), e->geometry().right());
        EXPECT_LT(std::abs(r->geometry().center().y() - e->geometry().center().y()), e->height());
    }
    // "Ônus" beside the commission and beside the sales management, each on its row of the group.
    j.Abas()->setCurrentIndex(3);
    for (auto [combo, campo] : {std::pair{"comboOnusComissao", "editPercComissaoVendas"},
                                std::pair{"comboOnusGerencia", "editPercGerencia"}}) {
        SCOPED_TRACE(combo);
        // Each "Ônus" label is found by the name "rotulo_" followed by its combo's name.
        const auto* r = Achar<QLabel>(w, (std::string("rotulo_") + combo).c_str());
        EXPECT_EQ(r->text(), QStringLiteral("Ônus"));
        // The label's buddy is its combo, so the label's shortcut focuses it.
        EXPECT_EQ(r->buddy(), j.Combo(combo));
        EXPECT_LT(std::abs(j.Combo(combo)->geometry().center().y() - j.Numero(campo)->geometry().center().y()),
                  j.Numero(campo)->height());
    }

    // Every month and count of the page takes four digits (its range, 0 to 1200, decides what is stored).
    for (const char* nome :
         {"editInicioDespesasEstande", "editPrazoEstande", "editInicioPagamentoProjetos", "editParcelasProjetos",
          "editInicioDespesasAdm", "editTerminoDespesasAdm", "editPrazoPagamentoCorretor", "editParcelasCorretagem",
          "editInicioDespesasPPM", "editTerminoDespesasPPM", "editPrazoPagamentoMaterial", "editInicioSeguros",
          "editParcelasSeguros", "editPrazoPagamentoLegalizacao"})
        EXPECT_EQ(j.Numero(nome)->integerDigits(), 4) << nome;
}

} // namespace
