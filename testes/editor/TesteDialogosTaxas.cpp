// The discount-rate and tax dialogs over a record the test owns: every grid item typed into lands in its own field
// (as a fraction, unchanged, truncated or as an option index), values the field cannot hold are refused with the
// record untouched, the shown rates follow the method, codes outside their lists select nothing (or the choice the
// calculation reads them as), and "Fechar" puts the record back as it came in. The exports open the same dialogs
// from the built library.
#include "AjudaEditor.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/TextosEditor.h"
#include "editor/dialogos/CDlgTaxaDesconto.h"
#include "editor/dialogos/CDlgTributos.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/PropertyGrid.h"
#include "testes/comum/RecordingMessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <variant>

namespace {

// The test texts carry accented letters, such as "números" and "não", so every literal is read as
// UTF-8 before it is compared with the dialog's own text.
QString Utf8(const char* s) { return QString::fromUtf8(s); }

// One typed value and the field it must reach (nothing else in the record may change).
template <typename R>
struct Digitacao {
    // The grid item the text is typed into; the same numbering as PropertyGrid's contains,
    // editFromText and displayText.
    int numero;
    const char* texto;
    // The one field the typing may change: a double member for rates and amounts, an int member
    // for months, counts and option indexes.
    std::variant<double R::*, int R::*> campo;
    // Kept as a double for both kinds; the visitor below casts it to the member's type, so 1
    // becomes the int option index 1.
    double esperado;
};

// Each case gets a fresh copy of `inicial`, its own message service and its own dialog, so no edit
// or message carries over from an earlier case.
template <typename R, typename Dialogo>
void ConferirDigitacoes(const Digitacao<R>* casos, std::size_t n, R inicial)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Digitacao<R>& c = casos[i];
        SCOPED_TRACE(::testing::Message() << "item " << c.numero << " <- " << c.texto);
        R registro = inicial;
        quadro::RecordingMessageService mensagens;
        Dialogo dlg(registro, mensagens);
        // ASSERT rather than EXPECT: an item number the grid does not know ends this case before
        // editFromText can act on a wrong item.
        ASSERT_TRUE(dlg.Grade()->contains(c.numero));
        ASSERT_TRUE(dlg.Grade()->editFromText(c.numero, Utf8(c.texto)));
        R esperado = inicial;
        // The expected record is `inicial` with only the named field set, so the whole-record
        // EXPECT_EQ below also proves that every other field is untouched.
        std::visit(
            [&](auto membro) {
                // The cast follows the member's type: for CapmModoPremio (an int) 1.0 becomes 1,
                // and for a double member the value passes through unchanged.
                esperado.*membro = static_cast<std::remove_reference_t<decltype(esperado.*membro)>>(c.esperado);
            },
            c.campo);
        EXPECT_EQ(registro, esperado);
        // entries() is checked here rather than messages(), so an accepted value must leave no
        // recorded entry of any kind.
        EXPECT_TRUE(mensagens.entries().empty());
    }
}

using TD = p_TaxaDesconto;

TEST(DialogoTaxaDesconto, CadaItemDigitadoChegaAoSeuCampo)
{
    // Percent items store a fraction, the others the number typed; the premium mode its option index.
    const Digitacao<TD> casos[] = {
        {0, "10,25", &TD::TaxaJustificada, 0.1025},
        {1, "12,5", &TD::TaxaArbitrada, 0.125},
        {8, "8,25", &TD::TmaRemuneracao, 0.0825},
        {9, "9,25", &TD::TmaRisco, 0.0925},
        {10, "10,5", &TD::CapmLivreRisco, 0.105},
        {11, "11,5", &TD::CapmRetornoMercado, 0.115},
        {12, "12,75", &TD::CapmPremioInformado, 0.1275},
        {14, "Calculado", &TD::CapmModoPremio, 1},
        {15, "1,25", &TD::CapmBeta, 1.25},
        {16, "16,5", &TD::CapmRiscoPais, 0.165},
        {17, "17,5", &TD::CapmInflacao, 0.175},
        {18, "18,5", &TD::WaccCustoTerceiros, 0.185},
        {19, "19,5", &TD::WaccCustoProprio, 0.195},
        {20, "20,5", &TD::WaccPartTerceiros, 0.205},
        {21, "21,5", &TD::WaccPartProprio, 0.215},
        {22, "22,5", &TD::WaccAliquotaIR, 0.225},
        {23, "23,5", &TD::TdarLivreRisco, 0.235},
        {24, "24,5", &TD::TdarRiscosExogenos, 0.245},
        {25, "2.500,5", &TD::TdarValorEconomico, 2500.5},
        {26, "26,5", &TD::TdarDesvioPadrao, 26.5},
        {27, "2,75", &TD::TdarQtdDesvios, 2.75},
        {28, "28,5", &TD::TdarTaxa, 0.285},
        {31, "3.100,5", &TD::CapmTdarValorEconomico, 3100.5},
        {32, "32,5", &TD::CapmTdarDesvioPadrao, 32.5},
        {33, "3,25", &TD::CapmTdarQtdDesvios, 3.25},
        {34, "34,5", &TD::CapmTdarTaxa, 0.345},
        {35, "35,5", &TD::TdiLivreRisco, 0.355},
        {36, "36,5", &TD::TdiRiscosExogenos, 0.365},
        {37, "37,5", &TD::TdiTaxaCalculada, 0.375},
    };
    // Ties the table to its count, so adding or dropping a row without touching this line fails at
    // compile time.
    static_assert(std::size(casos) == 29);
    TD inicial;
    inicial.Metodo = 0; // the shown rate touches no field
    ConferirDigitacoes<TD, CDlgTaxaDesconto>(casos, std::size(casos), inicial);
}

TEST(DialogoTaxaDesconto, TaxaMostradaPeloMetodo)
{
    // One service is shared by all four dialogs in this test, so the empty check at the end covers
    // every one of them.
    quadro::RecordingMessageService mensagens;
    // CAPM with the premium calculated: 6 % + 1.2 × (14 % - 6 %) = 15.6 % a year.
    TD capm;
    capm.Metodo = 3;
    CDlgTaxaDesconto dlg(capm, mensagens);
    kit::PropertyGrid* g = dlg.Grade();
    // The premium mode is set last, after Rf, Rm and beta, and the calculated premium comes out as
    // Rm − Rf = 0.14 − 0.06 = 0.08, which is checked below.
    for (auto [item, texto] : {std::pair{10, "6"}, {11, "14"}, {15, "1,2"}, {14, "Calculado"}})
        ASSERT_TRUE(g->editFromText(item, Utf8(texto)));
    // The rate is shown as a percent with four decimals and a decimal comma: 15.6 % becomes
    // "15,6000".
    EXPECT_EQ(dlg.TextoAnual(), QStringLiteral("15,6000"));
    EXPECT_NEAR(capm.CapmPremioCalculado, 0.08, 1e-15);
    EXPECT_TRUE(dlg.GrupoVisivel(3));
    EXPECT_TRUE(dlg.Exibir(3)->isChecked());
    Fotografar(&dlg, QStringLiteral("taxa_desconto_capm"));

    // 12 % a year is (1.12^(1/12) - 1) = 0.948879 % a month.
    TD arbitrada;
    arbitrada.Metodo = 1;
    arbitrada.TaxaArbitrada = 0.12;
    CDlgTaxaDesconto dlg12(arbitrada, mensagens);
    EXPECT_EQ(dlg12.TextoAnual(), QStringLiteral("12,0000"));
    // 1.12^(1/12) − 1 = 0.0094888…, which shows as 0,9489 at four decimals.
    EXPECT_EQ(dlg12.TextoMensal(), QStringLiteral("0,9489"));
    EXPECT_EQ(dlg12.Grade()->displayText(1), QStringLiteral("12,0000"));

    // A method the list does not know: nothing selected, no group, the rate the calculation uses (none).
    TD desconhecido;
    // There are indexes 0 to kQtdMetodos − 1; 9 is outside them.
    desconhecido.Metodo = 9;
    desconhecido.TaxaJustificada = 0.2;
    CDlgTaxaDesconto dlg9(desconhecido, mensagens);
    // −1 is QComboBox's index for "no item selected"; opening the dialog does not correct the
    // stored code.
    EXPECT_EQ(dlg9.Metodo()->currentIndex(), -1);
    for (int m = 0; m < CDlgTaxaDesconto::kQtdMetodos; ++m) {
        EXPECT_FALSE(dlg9.GrupoVisivel(m)) << m;
        EXPECT_FALSE(dlg9.Exibir(m)->isChecked()) << m;
    }
    // The justified rate of 20 % is not shown, because no method reads it while the method is
    // unknown.
    EXPECT_EQ(dlg9.TextoAnual(), QStringLiteral("0,0000"));
    EXPECT_EQ(dlg9.TextoMensal(), QStringLiteral("0,0000"));
    // Picking a method stores it, ticks its box and shows its group and rate.
    Escolher(dlg9.Metodo(), 0);
    EXPECT_EQ(desconhecido.Metodo, 0);
    EXPECT_TRUE(dlg9.Exibir(0)->isChecked());
    EXPECT_TRUE(dlg9.GrupoVisivel(0));
    // Method 0 reads TaxaJustificada (item 0), so the 0.2 set above now shows as 20,0000.
    EXPECT_EQ(dlg9.TextoAnual(), QStringLiteral("20,0000"));

    // A premium mode other than 0 shows "Calculado", as the calculation reads it, and stays as stored.
    TD modo;
    modo.CapmModoPremio = 5;
    CDlgTaxaDesconto dlgModo(modo, mensagens);
    EXPECT_EQ(dlgModo.Grade()->displayText(14), QStringLiteral("Calculado"));
    // Showing the option does not rewrite the code: 5 stays in the record until the user picks a
    // mode.
    EXPECT_EQ(modo.CapmModoPremio, 5);
    EXPECT_TRUE(mensagens.entries().empty());
}

TEST(DialogoTaxaDesconto, TextoDigitadoRecusadoNaoMudaNada)
{
    // `gravado` says whether the typed value is stored; `esperado` is the field's value
    // afterwards; `mensagem` says whether exactly one message is expected.
    struct Caso {
        const char* texto;
        bool gravado;
        double esperado;
        bool mensagem;
    };
    // Both separators are read as decimal points and surrounding spaces are trimmed. −99,9 % is
    // stored because the rate only has to be above −100 %, while −100 and −250 are refused with a
    // message. Text that is not a number, "nan", the overflowing 1e400 and empty text are refused
    // without one.
    const Caso casos[] = {
        {"12,5", true, 0.125, false},   {"12.5", true, 0.125, false}, {" 7 ", true, 0.07, false},
        {"-99,9", true, -0.999, false}, {"-100", false, 0.05, true},  {"-250", false, 0.05, true},
        {"abc", false, 0.05, false},    {"nan", false, 0.05, false},  {"1e400", false, 0.05, false},
        {"", false, 0.05, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TD r;
        r.Metodo = 1;
        // The starting rate of 0.05 is the value every refused case must leave behind, shown as
        // "5,0000".
        r.TaxaArbitrada = 0.05;
        quadro::RecordingMessageService mensagens;
        CDlgTaxaDesconto dlg(r, mensagens);
        dlg.Grade()->editFromText(1, Utf8(c.texto));
        EXPECT_DOUBLE_EQ(r.TaxaArbitrada, c.esperado);
        // Only messages() is counted here: one for a value out of range, none for text that is not
        // a number.
        EXPECT_EQ(mensagens.messages().size(), c.mensagem ? 1 : 0);
        if (!c.gravado) {
            EXPECT_EQ(dlg.TextoAnual(), QStringLiteral("5,0000"));
        }
        // The item shows what the record holds.
        EXPECT_EQ(dlg.Grade()->number(1), r.TaxaArbitrada);
    }
}

TEST(DialogoTaxaDesconto, FecharDevolveORegistroEAplicarGravaOMtir)
{
    TD entrada;
    entrada.Metodo = 2;
    entrada.TmaRemuneracao = 0.1;
    entrada.MtirReinvestimento = 0.06;
    entrada.MtirFinanciamento = 0.08;

    TD r = entrada;
    quadro::RecordingMessageService mensagens;
    {
        // The inner scope destroys this dialog before `r` is compared with `entrada`, after
        // "Fechar" has run.
        CDlgTaxaDesconto dlg(r, mensagens);
        // Grid items write through at once: 11 becomes TmaRemuneracao = 0.11 before any button is
        // pressed, which is why "Fechar" has to put the record back.
        ASSERT_TRUE(dlg.Grade()->editFromText(8, QStringLiteral("11")));
        Escolher(dlg.Metodo(), 3);
        // The MTIR fields are separate NumericEdits, found by object name, and unlike the grid
        // they hold their value until "Aplicar".
        Digitar(Achar<kit::NumericEdit>(&dlg, "mtirReinvestimento"), QStringLiteral("7,5"));
        EXPECT_EQ(r.TmaRemuneracao, 0.11);
        EXPECT_EQ(r.MtirReinvestimento, 0.06); // not before "Aplicar"
        // "Fechar" rejects the dialog and undoes both the grid edit and the method picked through
        // the combo.
        Achar<QPushButton>(&dlg, "botaoFechar")->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    EXPECT_EQ(r, entrada);

    CDlgTaxaDesconto dlg(r, mensagens);
    // This is item 9 (TmaRisco): "2" is stored as 0.02, and that survives "Aplicar" below.
    ASSERT_TRUE(dlg.Grade()->editFromText(9, QStringLiteral("2")));
    Digitar(Achar<kit::NumericEdit>(&dlg, "mtirReinvestimento"), QStringLiteral("7,5"));
    Digitar(Achar<kit::NumericEdit>(&dlg, "mtirFinanciamento"), QStringLiteral("-100"));
    // A financing rate of -100 % is refused where typed: the field takes back its rate and nothing of MTIR is
    // written before "Aplicar".
    EXPECT_EQ(mensagens.messages().size(), 1);
    // The field's value is back to the record's 0.08, so "Aplicar" cannot store the refused −100.
    EXPECT_DOUBLE_EQ(Achar<kit::NumericEdit>(&dlg, "mtirFinanciamento")->value(), 0.08);
    EXPECT_EQ(r.MtirReinvestimento, 0.06);
    Digitar(Achar<kit::NumericEdit>(&dlg, "mtirFinanciamento"), QStringLiteral("9"));
    // "Aplicar" accepts the dialog and writes both MTIR fields as fractions: 7,5 becomes 0.075 and
    // 9 becomes 0.09.
    Achar<QPushButton>(&dlg, "botaoAplicar")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r.MtirReinvestimento, 0.075);
    EXPECT_DOUBLE_EQ(r.MtirFinanciamento, 0.09);
    EXPECT_EQ(r.TmaRisco, 0.02);
    // Still 0.1: the 0.11 typed in the closed dialog was undone, and this dialog did not touch
    // item 8.
    EXPECT_EQ(r.TmaRemuneracao, 0.1);
}

TEST(DialogoTaxaDesconto, CaixasMostramEOcultamOsGrupos)
{
    TD r;
    r.Metodo = 4;
    quadro::RecordingMessageService mensagens;
    CDlgTaxaDesconto dlg(r, mensagens);
    // Opening the dialog ticks the box of the stored method (here 4).
    EXPECT_TRUE(dlg.Exibir(4)->isChecked());
    // "Todas" ticks every method's box and shows every group.
    dlg.Todas()->click();
    for (int m = 0; m < CDlgTaxaDesconto::kQtdMetodos; ++m)
        EXPECT_TRUE(dlg.GrupoVisivel(m) && dlg.Exibir(m)->isChecked()) << m;
    dlg.Exibir(3)->click();
    // Unticking one method's box also clears "Todas", and only group 3 is hidden.
    EXPECT_FALSE(dlg.Todas()->isChecked());
    for (int m = 0; m < CDlgTaxaDesconto::kQtdMetodos; ++m) EXPECT_EQ(dlg.GrupoVisivel(m), m != 3) << m;
    // Clearing "Todas" hides nothing.
    dlg.Todas()->click();
    dlg.Todas()->click();
    EXPECT_TRUE(dlg.GrupoVisivel(0));
    dlg.Exibir(6)->click();
    // A single method's box still hides its group after "Todas" was cleared.
    EXPECT_FALSE(dlg.GrupoVisivel(6));
    Fotografar(&dlg, QStringLiteral("taxa_desconto_todas"));
}

using TI = p_Impostos;

TEST(DialogoTributos, CadaItemDigitadoChegaAoSeuCampo)
{
    // Percent items are stored as fractions, the month and instalment items as typed, and option
    // texts as their index in the list: "Em % do Valor Venal declarado" is 1 and "Em % do Valor de
    // Mercado" is 2.
    const Digitacao<TI> casos[] = {
        {13, "1,25", &TI::RetIrpj, 0.0125},
        {14, "0,75", &TI::RetCsll, 0.0075},
        {15, "0,5", &TI::RetPis, 0.005},
        {16, "2,5", &TI::RetCofins, 0.025},
        {0, "3,5", &TI::Cofins, 0.035},
        {2, "0,25", &TI::Pis, 0.0025},
        {6, "15,5", &TI::IrLucroReal, 0.155},
        {7, "10,5", &TI::IrAdicional, 0.105},
        {8, "9,5", &TI::CsllLucroReal, 0.095},
        {9, "20.000,5", &TI::LimiteAdicionalIr, 20000.5},
        {10, "30,5", &TI::PrejuizosCompensar, 0.305},
        {11, "11,5", &TI::IndiceCorrecao, 0.115},
        {12, "6.500.000", &TI::ReceitaLucroRealObrigatorio, 6500000},
        {4, "8,5", &TI::IrLucroPresumido, 0.085},
        {5, "12,5", &TI::CsllLucroPresumido, 0.125},
        {17, "Em % do Valor Venal declarado", &TI::ModoIptu, 1},
        {18, "1.800,5", &TI::ValorIptu, 1800.5},
        {20, "3", &TI::PercIptu, 0.03},
        {22, "2", &TI::InicioIptu, 2},
        {23, "12", &TI::ParcelasIptu, 12},
        {24, "24,5", &TI::PercIptuNaoVendidas, 0.245},
        {25, "Em % do Valor de Mercado", &TI::ModoItbi, 2},
        {26, "2.600,5", &TI::ValorItbi, 2600.5},
        {27, "2,75", &TI::PercItbi, 0.0275},
        {29, "Em % do Valor de Mercado", &TI::ModoForo, 2},
        {30, "3.000,5", &TI::ValorForo, 3000.5},
        {31, "3,125", &TI::PercForo, 0.03125},
        {33, "3", &TI::InicioForo, 3},
        {34, "4", &TI::ParcelasForo, 4},
        {35, "Em % do Valor Venal declarado", &TI::ModoLaudemio, 1},
        {36, "3.600,5", &TI::ValorLaudemio, 3600.5},
        {37, "3,75", &TI::PercLaudemio, 0.0375},
        {43, "Fora do orcamento das obras", &TI::FormaIssqn, 1},
        {44, "4,5", &TI::AliquotaIssqn, 0.045},
        {45, "45,5", &TI::PercMaoObra, 0.455},
    };
    static_assert(std::size(casos) == 35);
    // TI{} value-initialises the record, so each case starts from the same baseline.
    ConferirDigitacoes<TI, CDlgTributos>(casos, std::size(casos), TI{});
}

// A fraction typed into a whole-number item (a month, a count of instalments) is refused with the item's range and
// the record keeps its value: never cut to the whole number below.
TEST(DialogoTributos, FracaoNumItemInteiroRecusada)
{
    const struct {
        int numero;
        const char* texto;
        int TI::*campo;
        const char* mensagem;
    } casos[] = {
        {23, "12,7", &TI::ParcelasIptu, "12,7 está fora do intervalo do campo"},
        {34, "4,9", &TI::ParcelasForo, "4,9 está fora do intervalo do campo"},
        {22, "2,5", &TI::InicioIptu, "2,5 está fora do intervalo do campo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TI registro{};
        // Starting at 3 makes truncation visible: 12,7 cut down would give 12, 4,9 would give 4
        // and 2,5 would give 2, all different from the 3 that must stay.
        registro.*c.campo = 3;
        quadro::RecordingMessageService mensagens;
        CDlgTributos dlg(registro, mensagens);
        dlg.Grade()->editFromText(c.numero, Utf8(c.texto));
        EXPECT_EQ(registro.*c.campo, 3);
        ASSERT_EQ(mensagens.messages().size(), 1);
        EXPECT_TRUE(mensagens.lastText().startsWith(Utf8(c.mensagem))) << mensagens.lastText().toStdString();
        // The message names the field's range, here "números inteiros de 0 a 12" for all three
        // items.
        EXPECT_TRUE(mensagens.lastText().contains(Utf8("números inteiros de 0 a 12")))
            << mensagens.lastText().toStdString();
        // After the refusal the grid shows the record's 3 again, not the text that was typed.
        EXPECT_EQ(dlg.Grade()->integer(c.numero), 3);
    }
}

// A paste the item's editor cannot take (no number, more decimals than the item keeps) is said with the item's
// range, never dropped in silence; the record keeps its value.
TEST(DialogoTributos, ColagemQueNaoCabeNoItemEAvisada)
{
    const struct {
        int numero;
        const char* colado;
        const char* mensagem;
    } casos[] = {
        {23, "doze", "\"doze\" não é um número: o campo"},
        {0, "3,123456", "3,123456 tem mais casas decimais do que o campo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.colado);
        TI registro{};
        const TI antes = registro;
        quadro::RecordingMessageService mensagens;
        CDlgTributos dlg(registro, mensagens);
        // The dialog is shown and the item's editor opened in column 1, the value column, so the
        // paste reaches the same editor a user would see.
        dlg.show();
        kit::PropertyGrid* g = dlg.Grade();
        g->setCurrentItem(c.numero);
        QTreeWidget* arvore = g->tree();
        arvore->editItem(arvore->currentItem(), 1);
        auto* editor = arvore->findChild<kit::NumericEdit*>(QStringLiteral("editorNumero"));
        ASSERT_NE(editor, nullptr);
        auto* linha = editor->findChild<QLineEdit*>();
        // Selecting all and then inserting replaces the editor's whole text in one step, as a
        // paste does.
        linha->selectAll();
        linha->insert(Utf8(c.colado));
        // Pending events run before counting, so that a message the editor raises in response to
        // the paste is counted.
        QCoreApplication::processEvents();
        ASSERT_EQ(mensagens.messages().size(), 1);
        EXPECT_TRUE(mensagens.lastText().startsWith(Utf8(c.mensagem))) << mensagens.lastText().toStdString();
        EXPECT_TRUE(mensagens.lastText().endsWith(Utf8("O campo manteve o valor.")))
            << mensagens.lastText().toStdString();
        EXPECT_EQ(registro, antes);
    }
}

TEST(DialogoTributos, PadroesDoModeloNovoERegimeForaDaLista)
{
    quadro::RecordingMessageService mensagens;
    TI padrao = TI::Padrao();
    CDlgTributos dlg(padrao, mensagens);
    kit::PropertyGrid* g = dlg.Grade();
    // The default study selects the regime whose text is "SPE".
    EXPECT_EQ(dlg.Regime()->currentText(), QStringLiteral("SPE"));
    const QString ret[] = {g->displayText(13), g->displayText(14), g->displayText(15), g->displayText(16)};
    // The four retention rates display as "1,26", "0,66", "0,37" and "1,71"; joined they make this
    // string, and together they come to 4.00 %.
    EXPECT_EQ(ret[0] + ret[1] + ret[2] + ret[3], QStringLiteral("1,260,660,371,71"));
    EXPECT_NEAR(padrao.RetIrpj + padrao.RetCsll + padrao.RetPis + padrao.RetCofins, 0.04, 1e-15);
    // Money items are shown with group marks and two decimals.
    EXPECT_EQ(g->displayText(12), QStringLiteral("6.500.000,00"));
    EXPECT_EQ(g->displayText(17), QStringLiteral("Em moeda ($)"));
    EXPECT_EQ(g->displayText(43), QStringLiteral("No orcamento das obras"));
    for (int i = 0; i < CDlgTributos::kQtdGrupos; ++i)
        EXPECT_TRUE(dlg.GrupoVisivel(i) && dlg.Exibir(i)->isChecked()) << i;
    Fotografar(&dlg, QStringLiteral("tributos_padrao"));

    // Codes outside their lists select nothing and stay in the record until the user picks.
    TI fora;
    // 7 and 5 are both outside their lists, but the dialog keeps them as they are.
    fora.Regime = 7;
    fora.ModoForo = 5;
    CDlgTributos dlg7(fora, mensagens);
    EXPECT_EQ(dlg7.Regime()->currentIndex(), -1);
    // Item 29 (the Foro mode) shows empty text for a code it has no option for.
    EXPECT_EQ(dlg7.Grade()->displayText(29), QString());
    EXPECT_EQ(fora.Regime, 7);
    Escolher(dlg7.Regime(), 3);
    EXPECT_EQ(fora.Regime, 3);
    // Picking a regime rewrites only Regime; the unknown Foro mode is still 5.
    EXPECT_EQ(fora.ModoForo, 5);
    EXPECT_TRUE(mensagens.entries().empty());
}

TEST(DialogoTributos, InteirosForaDoIntervaloETaxasAbaixoDeMenos100SaoRecusados)
{
    struct Caso {
        int item;
        const char* texto;
        bool mensagem;
    };
    // 13 is one instalment too many, and −1 is below 0. The next two do not fit in an int:
    // 4294967297 is 2^32 + 1, which cut to 32 bits would read as 1, a valid month. −100 % is
    // refused on a share item (20) and −101 % on the ISSQN rate (44), and text that is not a
    // number is refused without a message.
    const Caso casos[] = {
        {23, "13", true},   {23, "-1", true},   {23, "99999999999", true}, {22, "4294967297", true},
        {33, "abc", false}, {20, "-100", true}, {44, "-101", true},        {18, "nan", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TI r = TI::Padrao();
        // Already 12, so a refusal on item 23 cannot be mistaken for a store of the same value.
        r.ParcelasIptu = 12;
        const TI antes = r;
        quadro::RecordingMessageService mensagens;
        CDlgTributos dlg(r, mensagens);
        dlg.Grade()->editFromText(c.item, Utf8(c.texto));
        EXPECT_EQ(r, antes);
        EXPECT_EQ(mensagens.messages().size(), c.mensagem ? 1 : 0);
    }
    TI r;
    quadro::RecordingMessageService mensagens;
    CDlgTributos dlg(r, mensagens);
    // A yearly fee is paid in at most twelve instalments.
    ASSERT_TRUE(dlg.Grade()->editFromText(23, QStringLiteral("12")));
    // 12 is the top of the month range and is taken.
    EXPECT_EQ(r.ParcelasIptu, 12);
    EXPECT_EQ(dlg.Grade()->displayText(23), QStringLiteral("12"));
}

TEST(DialogoTributos, CaixasOcultamGruposEFecharDevolveORegistro)
{
    TI entrada = TI::Padrao();
    TI r = entrada;
    quadro::RecordingMessageService mensagens;
    {
        CDlgTributos dlg(r, mensagens);
        // Unticking group 3's box hides that group, and its sub-items with it.
        dlg.Exibir(3)->click();
        EXPECT_FALSE(dlg.GrupoVisivel(3));
        // The sub-groups go with their group.
        EXPECT_FALSE(dlg.Grade()->tree()->visualItemRect(dlg.Grade()->tree()->topLevelItem(3)->child(0)).isValid());
        EXPECT_TRUE(dlg.GrupoVisivel(4));
        // Ticking the box again brings the group back.
        dlg.Exibir(3)->click();
        EXPECT_TRUE(dlg.GrupoVisivel(3));

        ASSERT_TRUE(dlg.Grade()->editFromText(0, QStringLiteral("4")));
        Escolher(dlg.Regime(), 2);
        // COFINS 4 % is stored at once as the fraction 0.04, before any button is pressed.
        EXPECT_EQ(r.Cofins, 0.04);
        EXPECT_EQ(r.Regime, 2);
        Achar<QPushButton>(&dlg, "botaoFechar")->click();
    }
    // "Fechar" brought back both the COFINS rate and the regime.
    EXPECT_EQ(r, entrada);

    CDlgTributos dlg(r, mensagens);
    ASSERT_TRUE(dlg.Grade()->editFromText(0, QStringLiteral("4")));
    Achar<QPushButton>(&dlg, "botaoAplicar")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Through "Aplicar" the grid edit stays in the record.
    EXPECT_EQ(r.Cofins, 0.04);
}

// The two exports from the built library: a null record opens nothing; "Aplicar" gives 1 with the edit kept,
// "Fechar" 0 with the record as it was.
TEST(DialogosTaxas, ExportacoesDaBiblioteca)
{
    // RTLD_NOW resolves every symbol when the library loads, so an unresolved one fails here;
    // RTLD_LOCAL keeps the library's symbols out of the global scope.
    void* h =
        dlopen(QDir(QStringLiteral(MONTIVEL_BIN)).filePath(QStringLiteral("libcorvimed.so")).toLocal8Bit().constData(),
               RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    // The exports are looked up by the names in ExportacoesCorvimed.h and cast to their declared
    // function types.
    auto taxa = reinterpret_cast<FuncaoTaxaDesconto>(dlsym(h, kExportTaxaDesconto));
    auto tributos = reinterpret_cast<FuncaoTributos>(dlsym(h, kExportTributos));
    ASSERT_TRUE(taxa && tributos);
    // A null record makes each export return 0 without opening a dialog.
    EXPECT_EQ(taxa(nullptr), 0);
    EXPECT_EQ(tributos(nullptr), 0);

    // The library has its own copy of the kit's classes: the test reaches its widgets through Qt's own classes.
    const auto fecharCom = [](const char* botao, const std::function<void(QWidget&)>& editar) {
        // Each export runs its dialog modally and returns only once the dialog is closed. The edit
        // and the button click are therefore queued with a zero timer, which fires inside the
        // modal loop, and each call must come before the export it drives. Without an active modal
        // widget the lambda does nothing.
        QTimer::singleShot(0, [=] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            editar(*w);
            // The button is found by object name through QPushButton, a Qt class both sides share.
            w->findChild<QPushButton*>(Utf8(botao))->click();
        });
    };
    const auto mtir = [](const char* texto) {
        return [=](QWidget& w) {
            QWidget* campo = w.findChild<QWidget*>(QStringLiteral("mtirReinvestimento"));
            auto* linha = campo->findChild<QLineEdit*>();
            linha->selectAll();
            QTest::keyClick(linha, Qt::Key_Backspace);
            QTest::keyClicks(linha, Utf8(texto));
            // editingFinished is raised by name through the meta-object, because the library's own
            // NumericEdit class cannot be named from here.
            QMetaObject::invokeMethod(campo, "editingFinished");
        };
    };
    // Picks option `i` in the combo whose object name is `nome`.
    const auto combo = [](const char* nome, int i) {
        return [=](QWidget& w) { Escolher(w.findChild<QComboBox*>(Utf8(nome)), i); };
    };
    p_TaxaDesconto t;
    fecharCom("botaoAplicar", mtir("9"));
    // "Aplicar" returns 1 and keeps the typed 9 as the fraction 0.09.
    EXPECT_EQ(taxa(&t), 1);
    EXPECT_DOUBLE_EQ(t.MtirReinvestimento, 0.09);
    const p_TaxaDesconto antesTaxa = t;
    fecharCom("botaoFechar", combo("comboMetodo", 5));
    // "Fechar" returns 0 and undoes the method picked in the combo.
    EXPECT_EQ(taxa(&t), 0);
    EXPECT_EQ(t, antesTaxa);

    p_Impostos i;
    fecharCom("botaoAplicar", combo("comboRegime", 3));
    EXPECT_EQ(tributos(&i), 1);
    EXPECT_EQ(i.Regime, 3);
    fecharCom("botaoFechar", combo("comboRegime", 2));
    EXPECT_EQ(tributos(&i), 0);
    // The regime picked before "Fechar" (2) is dropped, and the 3 stored through "Aplicar"
    // remains.
    EXPECT_EQ(i.Regime, 3);
    dlclose(h);
}

} // namespace
