// The field adapters of the pages: rates across periods (exact while unedited), whole numbers in a range, typed
// numbers in the user's and the C form, and combos over stored codes outside their lists.
#include "AjudaEditor.h"

#include "editor/RecusaDominio.h"

#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCampoInteiro.h"
#include "editor/paginas/CCampoTaxa.h"
#include "editor/paginas/CCamposPagina.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Periodo = CCampoTaxa::Periodo;

// The text the user sees, taken from the first QLineEdit that findChild finds under the
// NumericEdit.
QString Mostrado(kit::NumericEdit* e) { return e->findChild<QLineEdit*>()->text(); }

// The field shows an annual rate over a stored monthly one, and the reverse. An annual 12 %
// matches a monthly 0,9489 % because (1 + m)^12 = 1.12.
TEST(CampoTaxa, DozePorCentoAoAnoEMensalEquivalenteNosDoisSentidos)
{
    // Parent of the fields' widgets; it is never shown.
    QWidget pai;
    // Collects messages instead of showing them, so the test can assert that none was produced.
    quadro::RecordingMessageService mensagens;
    // 1.12^(1/12) − 1 = 0.00948879293458305... (closed form).
    const double mensal = std::pow(1.12, 1.0 / 12.0) - 1.0;

    // Arguments: object name, label, stored period, shown period, parent. This field stores
    // monthly and shows annual.
    CCampoTaxa anualSobreMensal(QStringLiteral("editA"), QStringLiteral("A"), Periodo::Mensal, Periodo::Anual, &pai);
    anualSobreMensal.Carregar(mensal);
    // Shown with four decimals and a decimal comma: the loaded monthly rate shows as exactly
    // 12,0000.
    EXPECT_EQ(Mostrado(anualSobreMensal.Edit()), QStringLiteral("12,0000"));
    // Typing the same "12" still marks the field edited, so Ler now converts from the typed text:
    // 1.12^(1/12) − 1 ≈ 0.009488792934583.
    Digitar(anualSobreMensal.Edit(), QStringLiteral("12"));
    ASSERT_TRUE(anualSobreMensal.Editado());
    EXPECT_NEAR(*anualSobreMensal.Ler(mensagens), 0.009488792934583, 1e-15);

    CCampoTaxa mensalSobreAnual(QStringLiteral("editM"), QStringLiteral("M"), Periodo::Anual, Periodo::Mensal, &pai);
    mensalSobreAnual.Carregar(0.12);
    EXPECT_EQ(Mostrado(mensalSobreAnual.Edit()), QStringLiteral("0,9489"));
    // Unedited, Ler returns the loaded 0.12 exactly, not a conversion of the shown 0,9489.
    EXPECT_EQ(*mensalSobreAnual.Ler(mensagens), 0.12);
    EXPECT_TRUE(mensagens.entries().empty());
}

TEST(CampoTaxa, ValorNaoEditadoVoltaExatoEAbaixoDeMenos100ERecusado)
{
    QWidget pai;
    quadro::RecordingMessageService mensagens;
    CCampoTaxa taxa(QStringLiteral("editJuros"), QStringLiteral("Na amortização (nominal)"), Periodo::Mensal,
                    Periodo::Anual, &pai);
    // A stored rate the display cannot hold at 4 decimals comes back bit for bit while nobody edits it.
    const double armazenado = 0.0123456789012345;
    taxa.Carregar(armazenado);
    // The display holds only four decimals, so converting it back would lose digits; unedited, Ler
    // hands back the stored double.
    EXPECT_EQ(*taxa.Ler(mensagens), armazenado);

    // A rate's kind as the field shows it: above -100 % and up to its 999,9999 %.
    DominioCampo taxas = kDominioTaxa;
    // The expected message uses kDominioTaxa with 3 integer and 4 decimal digits, the field's
    // 999,9999 display.
    taxas.digitos = {3, 4};
    const struct {
        const char* texto;
        double anual; // the fraction shown
    } recusadas[] = {{"-100", -1.0}, {"-150,5", -1.505}};
    for (const auto& c : recusadas) {
        SCOPED_TRACE(c.texto);
        mensagens.clear();
        Digitar(taxa.Edit(), QString::fromUtf8(c.texto));
        EXPECT_FALSE(taxa.Ler(mensagens).has_value());
        EXPECT_EQ(mensagens.messages(),
                  QStringList{MensagemForaDoDominio(c.anual, QString::fromUtf8("Na amortização (nominal)"), taxas)});
    }
    mensagens.clear();
    Digitar(taxa.Edit(), QStringLiteral("-99,5"));
    // −99,5 % a year is a yearly factor of 0.005; its twelfth root minus 1 is the monthly rate
    // that gets stored.
    EXPECT_NEAR(*taxa.Ler(mensagens), std::pow(0.005, 1.0 / 12.0) - 1.0, 1e-15);
    // The ends the field shows are taken.
    Digitar(taxa.Edit(), QStringLiteral("-99,9999"));
    // At the two ends, −99,9999 % is a factor of 0.000001 and 999,9999 % a factor of 10.999999;
    // both are accepted, with a 1e-9 tolerance.
    EXPECT_NEAR(*taxa.Ler(mensagens), std::pow(0.000001, 1.0 / 12.0) - 1.0, 1e-9);
    Digitar(taxa.Edit(), QStringLiteral("999,9999"));
    EXPECT_NEAR(*taxa.Ler(mensagens), std::pow(10.999999, 1.0 / 12.0) - 1.0, 1e-9);
    EXPECT_TRUE(mensagens.entries().empty()) << mensagens.lastText().toStdString();
}

// "12,5" and "12.5" both store 0.125, "abc" leaves the previous 0.125, and "7" stores 0.07, since
// the percentage is saved as a fraction. Gravar succeeds in all four cases.
TEST(CampoNumero, DigitadoNaFormaDoUsuarioOuNaFormaCETextoInvalidoMantemOUltimoValor)
{
    QWidget pai;
    p_Propriedades p = RegistroCom(1);
    constexpr DescritorCampo kCampos[] = {
        CampoPercentual("editPerc", "Perc", 3, 4, &p_Propriedades::PercentualSinalTerreno),
        CampoValor("editValor", "Valor", 10, 2, &p_Propriedades::ValorVenal),
    };
    CCamposPagina campos(kCampos, &pai);
    // Loaded once before the loop, and every case writes into the same p. So the "abc" case reads
    // 0.125 only because the cases before it stored that.
    campos.Carregar(p);
    struct Caso {
        const char* texto;
        double percentual;
    };
    const Caso casos[] = {{"12,5", 0.125}, {"12.5", 0.125}, {"abc", 0.125}, {"7", 0.07}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Digitar(campos.Edit("editPerc"), QString::fromUtf8(c.texto));
        quadro::RecordingMessageService mensagens;
        ASSERT_TRUE(campos.Gravar(p, mensagens));
        EXPECT_DOUBLE_EQ(p.PercentualSinalTerreno, c.percentual);
    }
    // Thousands dots with a decimal comma are read in the user's form: 1.234.567,89 becomes
    // 1234567.89.
    Digitar(campos.Edit("editValor"), QStringLiteral("1.234.567,89"));
    quadro::RecordingMessageService mensagens;
    ASSERT_TRUE(campos.Gravar(p, mensagens));
    EXPECT_DOUBLE_EQ(p.ValorVenal, 1234567.89);
}

// Both the month and the installment fields take whole numbers from 0 to 1200. A typed value
// outside that range makes Gravar return false with exactly one message and leaves the whole
// record untouched.
TEST(CampoInteiro, ForaDoIntervaloERecusadoComMensagemENadaEGravado)
{
    QWidget pai;
    constexpr DescritorCampo kCampos[] = {
        CampoMes("editInicio", "Início pagamento em $ (mês)", &p_Propriedades::InicioPagamentoTerreno),
        CampoParcelas("editPrazo", "Prazo de Pagamento (meses)", &p_Propriedades::PrazoPagamentoTerreno),
        CampoValor("editValor", "Valor", 10, 2, &p_Propriedades::ValorVenal),
    };
    p_Propriedades p = RegistroCom(1);
    // 5000 and 0 go through a load and a save without edits and come back unchanged, so only typed
    // values are checked against the range.
    p.InicioPagamentoTerreno = 5000; // out of range as stored: kept while nobody edits it
    p.PrazoPagamentoTerreno = 0;
    CCamposPagina campos(kCampos, &pai);
    campos.Carregar(p);
    {
        quadro::RecordingMessageService mensagens;
        p_Propriedades q = p;
        ASSERT_TRUE(campos.Gravar(q, mensagens));
        EXPECT_EQ(q, p);
    }
    // The cases below start from a stored term of 5, loaded again after each case.
    p.PrazoPagamentoTerreno = 5;
    campos.Carregar(p);
    struct Caso {
        const char* campo;
        const char* texto;
        const char* mensagem; // null: accepted
    };
    // Messages write numbers with thousands dots (1.201, 99.999, 1.200) and name the field by its
    // label. Both 0 and 1200 are accepted.
    const Caso casos[] = {
        {"editInicio", "1201",
         "1.201 está fora do intervalo do campo \"Início pagamento em $ (mês)\", que aceita números inteiros de 0 a "
         "1.200. O "
         "campo manteve o valor."},
        {"editInicio", "-1",
         "-1 está fora do intervalo do campo \"Início pagamento em $ (mês)\", que aceita números inteiros de 0 a "
         "1.200. O campo "
         "manteve o valor."},
        {"editInicio", "0", nullptr},
        {"editPrazo", "-1",
         "-1 está fora do intervalo do campo \"Prazo de Pagamento (meses)\", que aceita números inteiros de 0 a 1.200. "
         "O campo manteve o valor."},
        {"editPrazo", "99999",
         "99.999 está fora do intervalo do campo \"Prazo de Pagamento (meses)\", que aceita números inteiros de 0 a "
         "1.200. O campo manteve o valor."},
        {"editPrazo", "0", nullptr},
        {"editPrazo", "1200", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        // The value field is edited first in every case. A refusal must then drop that edit too,
        // and a success must write 77.
        Digitar(campos.Edit("editValor"), QStringLiteral("77"));
        Digitar(campos.Edit(c.campo), QString::fromUtf8(c.texto));
        quadro::RecordingMessageService mensagens;
        p_Propriedades q = p;
        const bool ok = campos.Gravar(q, mensagens);
        if (c.mensagem) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(q, p); // all or nothing: the edited value field is not written either
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(mensagens.entries().empty());
            EXPECT_EQ(q.ValorVenal, 77);
        }
        // Reloading from p makes the next case start from unedited fields rather than the values
        // typed here.
        campos.Carregar(p);
    }
}

// The combo keeps the stored code. A code inside the four items shows that item. A code outside
// them shows the mapped item if one is given, or nothing (-1). Valor returns the stored code until
// the user picks an item.
TEST(CampoCombo, CodigoForaDaListaMostraOItemDefinidoOuNenhumEVoltaIntacto)
{
    QWidget pai;
    CCampoCombo combo(QStringLiteral("comboSistema"), {"A", "B", "C", "D"}, &pai);
    struct Caso {
        int armazenado;
        int mapeado;
        int mostrado;
    };
    const Caso casos[] = {{3, -1, 3}, {7, -1, -1}, {-1, -1, -1}, {5, 2, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.armazenado);
        // The second argument is the index to show for a code outside the list; -1 shows nothing,
        // and a code inside the list shows its own item.
        combo.Carregar(c.armazenado, c.mapeado);
        EXPECT_EQ(combo.Combo()->currentIndex(), c.mostrado);
        EXPECT_EQ(combo.Valor(), c.armazenado);
    }
    // Picking item 1 makes Valor return that item's index, 1.
    Escolher(combo.Combo(), 1);
    EXPECT_EQ(combo.Valor(), 1);
    // A new load (another stage) forgets the choice and shows its own code, not the previous one.
    combo.Carregar(9);
    EXPECT_EQ(combo.Combo()->currentIndex(), -1);
    EXPECT_EQ(combo.Valor(), 9);
}

} // namespace
