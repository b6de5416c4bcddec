// The mouse wheel over the kit's fields: it turns a field only while the user works in it, and never a number field
// without up-down buttons; otherwise it scrolls the page that holds the field, as it does over a label.
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/WheelGuard.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/comum/RodaDoMouse.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A long page in a scroll area: a line at the top to hold the focus elsewhere, and the field below it.
struct PaginaLonga {
    QWidget janela;
    QScrollArea* rolagem = new QScrollArea(&janela);
    QWidget* conteudo = new QWidget;
    QLineEdit* outro = new QLineEdit(conteudo);

    PaginaLonga()
    {
        conteudo->setFixedSize(360, 2000);
        outro->setGeometry(10, 10, 150, 26);
        rolagem->setWidget(conteudo);
        rolagem->setGeometry(0, 0, 400, 300);
        janela.resize(400, 300);
    }

    // Shown and made active: the focus moves only inside the active window.
    bool Mostrar()
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
        return QTest::qWaitForWindowActive(&janela, kEsperaMaximaMs);
    }

    int Rolado() const { return rolagem->verticalScrollBar()->value(); }
};

struct Campo {
    QWidget* widget;
    std::function<std::string()> valor; // what the field holds, as a failure shows it
};

Campo NumeroComSetas(QWidget* pai)
{
    auto* e = new kit::NumericEdit(pai);
    e->setDecimals(0);
    e->setSpinButtons(true);
    e->setValue(4);
    return {e, [e] { return QString::number(e->value()).toStdString(); }};
}

// Read-only for a while (it then takes no focus at all) and editable again.
Campo NumeroComSetasDeNovoEditavel(QWidget* pai)
{
    Campo c = NumeroComSetas(pai);
    auto* e = static_cast<kit::NumericEdit*>(c.widget);
    e->setReadOnly(true);
    e->setReadOnly(false);
    return c;
}

Campo NumeroSemSetas(QWidget* pai)
{
    auto* e = new kit::NumericEdit(pai);
    e->setValue(4);
    return {e, [e] { return QString::number(e->value()).toStdString(); }};
}

Campo Lista(QWidget* pai)
{
    auto* c = new kit::ComboBox(pai);
    c->addItems({QStringLiteral("Americano"), QStringLiteral("Price"), QStringLiteral("Montante")});
    c->setCurrentIndex(1);
    return {c, [c] { return c->currentText().toStdString(); }};
}

// A plain Qt spin field given the kit's rule, as the program's date and copy-count fields are.
Campo DataComRegra(QWidget* pai)
{
    auto* d = new QDateEdit(QDate(2024, 5, 10), pai);
    kit::WheelGuard::install(d);
    return {d, [d] { return d->date().toString(Qt::ISODate).toStdString(); }};
}

} // namespace

TEST(RodaDoMouse, SoMudaOCampoEmQueOUsuarioTrabalhaSenaoRolaAPagina)
{
    enum class Gesto {
        Roda,
        SetaAcima,
        SetaAbaixo,
        PaginaAcima,
        PaginaAbaixo
    };
    struct Caso {
        const char* nome;
        Campo (*criar)(QWidget*);
        bool focado;
        Gesto gesto;
        bool muda;
        bool rola;
    };
    const Caso casos[] = {
        // Only passing over: the page scrolls, the field stays (and the wheel gives it no focus to step it next).
        {"número com setas sem foco", NumeroComSetas, false, Gesto::Roda, false, true},
        {"número com setas de novo editável sem foco", NumeroComSetasDeNovoEditavel, false, Gesto::Roda, false, true},
        {"lista sem foco", Lista, false, Gesto::Roda, false, true},
        {"data sem foco", DataComRegra, false, Gesto::Roda, false, true},
        {"número sem setas sem foco", NumeroSemSetas, false, Gesto::Roda, false, true},
        // An edit box never steps, not even while the user types in it.
        {"número sem setas com foco", NumeroSemSetas, true, Gesto::Roda, false, true},
        {"número sem setas, seta acima", NumeroSemSetas, true, Gesto::SetaAcima, false, false},
        {"número sem setas, seta abaixo", NumeroSemSetas, true, Gesto::SetaAbaixo, false, false},
        {"número sem setas, página acima", NumeroSemSetas, true, Gesto::PaginaAcima, false, false},
        {"número sem setas, página abaixo", NumeroSemSetas, true, Gesto::PaginaAbaixo, false, false},
        // The field the user clicked or tabbed into turns as ever.
        {"número com setas com foco", NumeroComSetas, true, Gesto::Roda, true, false},
        {"número com setas, seta abaixo", NumeroComSetas, true, Gesto::SetaAbaixo, true, false},
        {"lista com foco", Lista, true, Gesto::Roda, true, false},
        {"data com foco", DataComRegra, true, Gesto::Roda, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PaginaLonga pagina;
        const Campo campo = c.criar(pagina.conteudo);
        campo.widget->setGeometry(10, 100, 150, 26);
        ASSERT_TRUE(pagina.Mostrar());
        if (c.focado)
            campo.widget->setFocus(Qt::TabFocusReason);
        else
            pagina.outro->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(campo.widget->hasFocus(), c.focado);
        const std::string antes = campo.valor();
        switch (c.gesto) {
        case Gesto::Roda: Rodar(campo.widget); break;
        case Gesto::SetaAcima: QTest::keyClick(campo.widget, Qt::Key_Up); break;
        case Gesto::SetaAbaixo: QTest::keyClick(campo.widget, Qt::Key_Down); break;
        case Gesto::PaginaAcima: QTest::keyClick(campo.widget, Qt::Key_PageUp); break;
        case Gesto::PaginaAbaixo: QTest::keyClick(campo.widget, Qt::Key_PageDown); break;
        }
        if (c.muda)
            EXPECT_NE(campo.valor(), antes);
        else
            EXPECT_EQ(campo.valor(), antes);
        EXPECT_EQ(pagina.Rolado() > 0, c.rola);
        EXPECT_EQ(campo.widget->hasFocus(), c.focado);
    }
}
