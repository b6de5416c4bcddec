// The coloured label and the loan-count dialog.

#include "calculo/dialogos/CDlgQtdEmprestimos.h"
#include "calculo/dialogos/CRotuloCor.h"
#include "testes/comum/RecordingMessageService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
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
