// The coloured label and the loan-count dialog.

#include "calculo/dialogos/CDlgQtdEmprestimos.h"
#include "calculo/dialogos/CRotuloCor.h"
#include "testes/comum/RecordingMessageService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

TEST(CRotuloCor, ColoursOnlyKeepTheFontAndLaterCallsBuildOnTheFirst)
{
    QLabel rotulo("Taxa");
    const QFont original = rotulo.font();
    CRotuloCor cor;
    cor.Configurar(&rotulo, Qt::darkBlue, Qt::lightGray);
    EXPECT_EQ(rotulo.font(), original);
    EXPECT_EQ(rotulo.palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
    EXPECT_EQ(cor.CorFundo(), QColor(Qt::lightGray));

    cor.Configurar(&rotulo, Qt::black, Qt::white, "Verdana", 8.75, true);
    EXPECT_EQ(rotulo.font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(rotulo.font().pointSizeF(), 8.75);
    EXPECT_EQ(rotulo.font().weight(), QFont::Bold);

    // Not asking for bold again does not take it away; italic is set as asked.
    cor.Configurar(&rotulo, Qt::black, Qt::white, {}, 10.0, false, true);
    EXPECT_EQ(rotulo.font().weight(), QFont::Bold);
    EXPECT_TRUE(rotulo.font().italic());
    EXPECT_EQ(rotulo.font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(rotulo.font().pointSizeF(), 10.0);

    CRotuloCor semControle;
    semControle.Configurar(nullptr, Qt::red, Qt::green, "Verdana", 9.0, true); // nothing to style, no crash
    EXPECT_EQ(semControle.CorTexto(), QColor(Qt::red));
}

TEST(CDlgQtdEmprestimos, CountOutsideOneToTenIsRefusedWithAMessage)
{
    const struct {
        const char* texto;
        bool aceito;
    } casos[] = {{"1", true}, {"10", true}, {"4", true}, {"0", false}, {"11", false}, {"", false}, {"x", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        quadro::RecordingMessageService mensagens;
        CDlgQtdEmprestimos dlg(3, mensagens);
        auto* edicao = dlg.findChild<QSpinBox*>("edicaoQuantidade");
        ASSERT_TRUE(edicao);
        EXPECT_EQ(edicao->value(), 3);
        // What a user may have typed, bypassing the box's own filtering.
        edicao->findChild<QLineEdit*>()->setText(c.texto);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.aceito);
        EXPECT_EQ(mensagens.messages().size(), c.aceito ? 0 : 1);
        if (c.aceito)
            EXPECT_EQ(dlg.Quantidade(), QString(c.texto).toInt());
        else
            EXPECT_EQ(mensagens.lastText(), "Informe um número inteiro entre 1 e 10.");
    }
}

TEST(CDlgQtdEmprestimos, StoredCountOutsideTheRangeOpensClamped)
{
    quadro::RecordingMessageService mensagens;
    CDlgQtdEmprestimos dlg(0, mensagens);
    EXPECT_EQ(dlg.findChild<QSpinBox*>("edicaoQuantidade")->value(), 1);
    dlg.accept();
    EXPECT_EQ(dlg.Quantidade(), 1);
}

// A count past the range stays in the box as typed (the second "1" of 11 is not dropped), and OK says why it is
// refused; a stored count past the range is shown as the file holds it, never as another one.
TEST(CDlgQtdEmprestimos, ElevenTypedOrStoredIsShownAndRefusedAtOk)
{
    struct Caso {
        int armazenada;
        const char* digitado; // nullptr: OK on what the dialog showed
        const char* mostrado;
    };
    const Caso casos[] = {{3, "11", "11"}, {3, "100", "100"}, {11, nullptr, "11"}, {-2, nullptr, "-2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.armazenada) + (c.digitado ? std::string(" + ") + c.digitado : std::string()));
        quadro::RecordingMessageService mensagens;
        CDlgQtdEmprestimos dlg(c.armazenada, mensagens);
        dlg.show();
        auto* edicao = dlg.findChild<QSpinBox*>("edicaoQuantidade");
        ASSERT_TRUE(edicao);
        auto* linha = edicao->findChild<QLineEdit*>();
        if (c.digitado) {
            linha->selectAll();
            QTest::keyClicks(linha, c.digitado);
        }
        EXPECT_EQ(linha->text(), c.mostrado);
        dlg.findChild<QPushButton*>("botaoOk")->click();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(mensagens.messages().size(), 1u);
        EXPECT_EQ(mensagens.lastText(), "Informe um número inteiro entre 1 e 10.");
        // The arrows bring a count past the range back to its nearest end.
        edicao->stepBy(c.armazenada < 1 && !c.digitado ? 1 : -1);
        EXPECT_EQ(edicao->value(), c.armazenada < 1 && !c.digitado ? 1 : 10);
    }
}

// The title bar shows the whole title: the dialog is wide enough for it beside the bar's icon and buttons.
TEST(CDlgQtdEmprestimos, WideEnoughForItsWholeTitle)
{
    quadro::RecordingMessageService mensagens;
    CDlgQtdEmprestimos dlg(3, mensagens);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Definir quantidade de empréstimos");
    EXPECT_GE(dlg.width(), dlg.fontMetrics().horizontalAdvance(dlg.windowTitle()) + 120);
}
