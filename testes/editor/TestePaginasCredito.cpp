// The production-financing and loans pages: a record with every field distinct opened and saved unchanged comes back
// identical (rates exact), typed values reach their element, the remaining instalment share, the switch between
// elements, codes outside the lists, rates at or below -100 % and a count of 0, and the months' four digits.
#include "AjudaEditor.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CPaginaEditor.h"
#include "modelo/registros/CamposPropriedades.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RodaDoMouse.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Janela = JanelaPaginas;

struct Pagina {
    int seletor;
    PaginaPropriedades tipo;
    int p_Propriedades::*flag;
    const char* nome;
};
constexpr Pagina kPaginas[] = {
    {7, PaginaPropriedades::Financiamento, &p_Propriedades::FinanciamentoAlterado, "financiamento"},
    {9, PaginaPropriedades::Emprestimos, &p_Propriedades::EmprestimosAlterados, "emprestimos"},
};

p_Propriedades Preenchido(PaginaPropriedades tipo)
{
    p_Propriedades p = RegistroCom(3, 3);
    PreencherPagina(p, tipo);
    return p;
}

TEST(PaginasCredito, AbertasESalvasSemMudancaDevolvemORegistroIgual)
{
    for (const Pagina& pg : kPaginas) {
        SCOPED_TRACE(pg.nome);
        const p_Propriedades original = Preenchido(pg.tipo);
        Janela j(original, pg.seletor);
        Fotografar(j.janela.get(), QStringLiteral("pagina_%1").arg(QString::fromLatin1(pg.nome)));
        // Through every element and back: each switch writes the element left, unchanged.
        for (int e : {1, 2, 0}) j.Combo("comboSeletor")->setCurrentIndex(e);
        ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
        EXPECT_TRUE(j.mensagens.entries().empty());
        p_Propriedades esperado = original;
        esperado.PaginaInicial = pg.seletor;
        esperado.*pg.flag = 1;
        EXPECT_EQ(j.registro, esperado);
    }
}

TEST(PaginasCredito, ValoresDigitadosDemaisETaxasChegamAoElemento)
{
    for (const Pagina& pg : kPaginas) {
        SCOPED_TRACE(pg.nome);
        const p_Propriedades original = Preenchido(pg.tipo);
        Janela j(original, pg.seletor);
        const QString prefixo =
            pg.tipo == PaginaPropriedades::Emprestimos ? QStringLiteral("Empréstimo  ") : QStringLiteral("Etapa  ");
        ASSERT_EQ(j.Combo("comboSeletor")->count(), 3);
        EXPECT_EQ(j.Combo("comboSeletor")->itemText(0), prefixo + QStringLiteral("1"));
        EXPECT_EQ(j.Combo("comboSeletor")->itemText(2), prefixo + QStringLiteral("3"));

        j.Combo("comboSeletor")->setCurrentIndex(1);
        Digitar(j.Numero("editParcela1"), QStringLiteral("30"));
        Digitar(j.Numero("editParcela2"), QStringLiteral("30"));
        Digitar(j.Numero("editParcela3"), QStringLiteral("20"));
        EXPECT_EQ(j.Texto("editParcelaDemais"), QStringLiteral("20,0000"));
        Digitar(j.Numero("editJurosAmortizacao"), QStringLiteral("12,6825"));
        Digitar(j.Numero("editPercTao"), QStringLiteral("1,25"));
        Digitar(j.Numero("editTac"), QStringLiteral("1.500,5"));
        Escolher(j.Combo("comboSistemaAmortizacao"), 3);
        // Left for element 2: written at the switch.
        j.Combo("comboSeletor")->setCurrentIndex(2);
        p_Propriedades& p = j.registro;
        const bool emprestimo = pg.tipo == PaginaPropriedades::Emprestimos;
        const auto& parcelas = emprestimo ? p.PercentualParcelaEmprestimo : p.PercentualParcelaFinanciamento;
        EXPECT_EQ(parcelas[0][1], 0.3);
        EXPECT_EQ(parcelas[1][1], 0.3);
        EXPECT_EQ(parcelas[2][1], 0.2);
        EXPECT_EQ(parcelas[3][1], 0.2);
        const double juros = emprestimo ? p.JurosAmortizacaoEmprestimo[1] : p.JurosAmortizacaoFinanciamento[1];
        EXPECT_NEAR(juros, 0.00999999775, 1e-11);
        const double carencia = emprestimo ? p.JurosCarenciaEmprestimo[1] : p.JurosCarenciaFinanciamento[1];
        EXPECT_EQ(carencia, emprestimo ? original.JurosCarenciaEmprestimo[1] : original.JurosCarenciaFinanciamento[1]);
        EXPECT_EQ((emprestimo ? p.PercentualDespesaEmprestimo : p.PercentualDespesaFinanciamento)[1][1], 0.0125);
        EXPECT_EQ((emprestimo ? p.ValorDespesaEmprestimo : p.ValorDespesaFinanciamento)[0][1], 1500.5);
        EXPECT_EQ((emprestimo ? p.SistemaAmortizacaoEmprestimo : p.SistemaAmortizacaoFinanciamento)[1], 3);

        // The element shown is written by the save.
        Digitar(j.Numero("editParcela1"), QStringLiteral("50"));
        Digitar(j.Numero("editParcela2"), QStringLiteral("25"));
        Digitar(j.Numero("editParcela3"), QStringLiteral("25"));
        EXPECT_EQ(j.Texto("editParcelaDemais"), QStringLiteral("0,0000"));
        ASSERT_TRUE(j.janela->SalvarEFechar());
        EXPECT_EQ(parcelas[0][2], 0.5);
        EXPECT_EQ(parcelas[3][2], 0.0);
        const auto& antes = emprestimo ? original.PercentualParcelaEmprestimo : original.PercentualParcelaFinanciamento;
        EXPECT_EQ(parcelas[0][0], antes[0][0]);
    }
}

TEST(PaginasCredito, ParcelasAcimaDe100TaxaAbaixoDeMenos100ECodigosForaDasListas)
{
    for (const Pagina& pg : kPaginas) {
        SCOPED_TRACE(pg.nome);
        p_Propriedades original = Preenchido(pg.tipo);
        const bool emprestimo = pg.tipo == PaginaPropriedades::Emprestimos;
        (emprestimo ? original.SistemaAmortizacaoEmprestimo : original.SistemaAmortizacaoFinanciamento)[0] = 7;
        (emprestimo ? original.ConsiderarEmprestimo : original.EtapaFinanciada)[0] = 1;
        Janela j(original, pg.seletor);
        // a system outside the four is none of them (the check before a calculation names it)
        EXPECT_EQ(j.Combo("comboSistemaAmortizacao")->currentIndex(), -1);

        // The first three shares pass 100 %: neither the switch nor the save goes through, nothing is written.
        Digitar(j.Numero("editParcela1"), QStringLiteral("60"));
        Digitar(j.Numero("editParcela2"), QStringLiteral("50"));
        EXPECT_EQ(j.Texto("editParcelaDemais").left(1), QStringLiteral("-"));
        const p_Propriedades antes = j.registro;
        j.Combo("comboSeletor")->setCurrentIndex(1);
        EXPECT_EQ(j.Combo("comboSeletor")->currentIndex(), 0);
        EXPECT_FALSE(j.janela->SalvarEFechar());
        EXPECT_EQ(j.registro, antes);
        Digitar(j.Numero("editParcela2"), QStringLiteral("10"));

        // A nominal rate of -100 % a year has no monthly rate: refused where it is typed, the rate shown before stays.
        j.mensagens.clear();
        const QString taxaAntes = j.Texto("editJurosCarencia");
        Digitar(j.Numero("editJurosCarencia"), QStringLiteral("-100"));
        EXPECT_EQ(j.mensagens.messages().size(), 1);
        EXPECT_TRUE(j.mensagens.lastText().contains(QStringLiteral("acima de -100 %")))
            << j.mensagens.lastText().toStdString();
        EXPECT_EQ(j.Texto("editJurosCarencia"), taxaAntes);
        EXPECT_EQ(j.registro, antes);
        Digitar(j.Numero("editJurosCarencia"), QStringLiteral("-99,5"));

        ASSERT_TRUE(j.janela->SalvarEFechar());
        // The code nobody picked stays as stored.
        EXPECT_EQ(
            (emprestimo ? j.registro.SistemaAmortizacaoEmprestimo : j.registro.SistemaAmortizacaoFinanciamento)[0], 7);
        const double carencia =
            emprestimo ? j.registro.JurosCarenciaEmprestimo[0] : j.registro.JurosCarenciaFinanciamento[0];
        EXPECT_NEAR(carencia, std::pow(0.005, 1.0 / 12.0) - 1.0, 1e-15);
    }
}

TEST(PaginasCredito, SemElementosAPaginaFicaVaziaEDesabilitadaENadaGrava)
{
    for (const Pagina& pg : kPaginas) {
        SCOPED_TRACE(pg.nome);
        p_Propriedades original = pg.tipo == PaginaPropriedades::Emprestimos ? RegistroCom(2, 0) : RegistroCom(0, 1);
        Janela j(original, pg.seletor);
        EXPECT_EQ(j.Combo("comboSeletor")->count(), 0);
        EXPECT_FALSE(j.janela->Pagina(pg.tipo)->isEnabled());
        Fotografar(j.janela.get(), QStringLiteral("pagina_%1_vazia").arg(QString::fromLatin1(pg.nome)));
        ASSERT_TRUE(j.janela->SalvarEFechar());
        original.PaginaInicial = pg.seletor;
        EXPECT_EQ(j.registro, original);
    }
}

TEST(PaginasCredito, MesesEPrazosDeQuatroDigitos)
{
    const struct {
        int seletor;
        PaginaPropriedades tipo;
        std::vector<const char*> campos;
    } casos[] = {
        {7, PaginaPropriedades::Financiamento, {"editMesFormalizacao", "editPrazoAmortizacao", "editCarencia"}},
        {9,
         PaginaPropriedades::Emprestimos,
         {"editMesLiberacao", "editParcelas", "editInicioAmortizacao", "editPrazoAmortizacao"}},
    };
    for (const auto& c : casos) {
        Janela j(Preenchido(c.tipo), c.seletor);
        for (const char* nome : c.campos) EXPECT_EQ(j.Numero(nome)->integerDigits(), 4) << nome;
    }
}

} // namespace

namespace {

// Loans the file holds under a count outside 0..10 (11, or one past the int range the engine reads as its end):
// the page shows the loans of the file's bands as they are, saving it untouched hands them back unchanged and says
// nothing, and an edited loan is refused, naming the count as the file holds it; a count in range takes the edit.
TEST(PaginasCredito, EmprestimosSobContagemForaDoIntervaloMostradosComoGuardadosERecusadosAoEditar)
{
    const QString frase = QString::fromUtf8(
        "Empréstimos: %1 está fora do intervalo do campo \"Quantidade de empréstimos\", que aceita números inteiros "
        "de 0 a 10. Corrija a quantidade de empréstimos antes de gravá-los.");
    const struct {
        int armazenada;
        const char* nomeada; // empty: a count in range, the edit is stored
    } casos[] = {
        {11, "11"}, {std::numeric_limits<int>::max(), "2.147.483.647 ou mais"},
        {-1, "-1"}, {std::numeric_limits<int>::min(), "-2.147.483.648 ou menos"},
        {3, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.armazenada);
        p_Propriedades original = RegistroCom(2, QtdEmprestimosEditaveis(c.armazenada));
        PreencherPagina(original, PaginaPropriedades::Emprestimos);
        original.QtdEmprestimosArmazenada = c.armazenada;
        original.MontanteEmprestimo[0] = 2000000.0;
        original.MesLiberacaoEmprestimo[0] = 2;
        original.ParcelasEmprestimo[0] = 4;
        {
            Janela j(original, 9);
            EXPECT_EQ(j.Combo("comboSeletor")->count(), QtdEmprestimosEditaveis(c.armazenada));
            EXPECT_EQ(j.Texto("editMontante"), QStringLiteral("2.000.000,00"));
            EXPECT_EQ(j.Texto("editMesLiberacao"), QStringLiteral("2"));
            EXPECT_EQ(j.Texto("editParcelas"), QStringLiteral("4"));
            j.janela->resize(1366, 768);
            Fotografar(j.janela.get(), QStringLiteral("pagina_emprestimos_contagem_%1").arg(c.armazenada));
            for (int e = j.Combo("comboSeletor")->count() - 1; e >= 0; --e) j.Combo("comboSeletor")->setCurrentIndex(e);
            ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
            EXPECT_TRUE(j.mensagens.entries().empty());
            EXPECT_TRUE(BlocosIguais(j.registro, original, PaginaPropriedades::Emprestimos));
        }
        Janela j(original, 9);
        j.Combo("comboSeletor")->setCurrentIndex(0);
        Digitar(j.Numero("editMontante"), QStringLiteral("1500000"));
        const bool gravou = j.janela->SalvarEFechar();
        if (*c.nomeada == '\0') {
            EXPECT_TRUE(gravou) << j.mensagens.lastText().toStdString();
            EXPECT_EQ(j.registro.MontanteEmprestimo[0], 1500000.0);
            EXPECT_EQ(j.registro.EmprestimosAlterados, 1);
        } else {
            EXPECT_FALSE(gravou);
            EXPECT_EQ(j.mensagens.messages(), QStringList{frase.arg(QString::fromUtf8(c.nomeada))});
        }
    }
}

// The wheel turned over the loans page scrolls it, whatever field the pointer passes on the way: the figures and
// choices the user only passes over stay as loaded, and are saved as they were.
TEST(PaginasCredito, RodaSobreOsCamposRolaAPaginaSemMudarNada)
{
    const p_Propriedades original = Preenchido(PaginaPropriedades::Emprestimos);
    Janela j(original, 9);
    j.janela->resize(1366, 768);
    Fotografar(j.janela.get(), QStringLiteral("pagina_emprestimos_1366x768"));
    // Short enough that the page scrolls.
    auto* rolagem = Achar<QScrollArea>(j.janela.get(), "aba_paginaEmprestimos");
    ASSERT_NE(rolagem, nullptr);
    rolagem->setMinimumSize(0, 0);
    j.janela->resize(900, 480);
    QApplication::setActiveWindow(j.janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get(), kEsperaMaximaMs));
    Achar<QLineEdit>(j.janela.get(), "editModeloEmUso")->setFocus();
    QScrollBar* barra = rolagem->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);

    for (const char* nome : {"editParcelas", "editTac", "editPercTac", "editMesLiberacao", "comboSistemaAmortizacao",
                             "comboConsiderar", "comboSeletor"}) {
        SCOPED_TRACE(nome);
        auto* campo = Achar<QWidget>(j.janela.get(), nome);
        ASSERT_NE(campo, nullptr);
        rolagem->ensureWidgetVisible(campo);
        const int antes = barra->value();
        Rodar(campo, antes < barra->maximum() ? -1 : 1);
        EXPECT_NE(barra->value(), antes);
        EXPECT_FALSE(campo->hasFocus());
    }
    EXPECT_EQ(j.Texto("editParcelas"), QStringLiteral("%1").arg(original.ParcelasEmprestimo[0]));
    EXPECT_EQ(j.Combo("comboSeletor")->currentIndex(), 0);
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    EXPECT_TRUE(j.mensagens.entries().empty());
    // Written back unchanged (a write marks the block as written).
    p_Propriedades esperado = original;
    esperado.PaginaInicial = 9;
    esperado.EmprestimosAlterados = 1;
    EXPECT_EQ(j.registro, esperado);
}

} // namespace
