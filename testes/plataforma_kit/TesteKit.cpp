// The kit's widgets: numbers as Brazilian users read and type them, the property grid, the grids, the check list,
// the progress window and the chart. Every test runs under a process locale that is not Brazilian.
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/CheckList.h"
#include "plataforma/kit/FormulaGrid.h"
#include "plataforma/kit/GridHeader.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/NumericGrid.h"
#include "plataforma/kit/ProgressWindow.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/kit/ReadOnlyGrid.h"
#include "plataforma/quadro/EventPump.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/comum/RecordingMessageService.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <climits>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using kit::LocaleNumber;

namespace {

// The process runs in the C locale (or in American English), as a server or a test machine may: the kit must
// still read and show Brazilian numbers.
class LocalidadeAlheia : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override
    {
        m_antes = QLocale();
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(GetParam() == QLocale::C ? QLocale::c() : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_antes); }
    QLocale m_antes;
};

// Types into the widget's line edit as a user would (select all, then keys).
void digitar(QWidget* w, const QString& texto)
{
    QLineEdit* le = w->findChild<QLineEdit*>();
    ASSERT_NE(le, nullptr);
    le->setFocus();
    le->selectAll();
    QTest::keyClick(le, Qt::Key_Backspace);
    QTest::keyClicks(le, texto);
}

// The number editor the grid has open (the editors of cells already left wait for their deletion, hidden).
QLineEdit* editorAberto(const kit::NumericGrid& g)
{
    QLineEdit* editor = nullptr;
    for (auto* e : g.findChildren<QLineEdit*>(QStringLiteral("editorNumero")))
        if (e->isVisible()) editor = e;
    return editor;
}

// Opens the cell's editor and types into it, as a user would.
void editarCelula(kit::NumericGrid& g, int linha, int coluna, const QString& texto)
{
    g.setCurrentCell(linha, coluna);
    g.editItem(g.item(linha, coluna));
    QLineEdit* editor = editorAberto(g);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST_P(LocalidadeAlheia, FormataNumerosBrasileiros)
{
    struct Caso {
        double valor;
        int decimais;
        const char* esperado;
    };
    const Caso casos[] = {
        {1234.56, 2, "1.234,56"}, {-1234.56, 2, "-1.234,56"},
        {1e6, 0, "1.000.000"},    {0.001, 4, "0,0010"},
        {-0.001, 2, "0,00"},      {15.6, 4, "15,6000"},
        {kNaN, 2, "Erro"},        {kInf, 2, "Erro"},
        {-kInf, 0, "Erro"},       {1234567.891, 3, "1.234.567,891"},
    };
    const LocaleNumber n;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(n.format(c.valor, c.decimais), QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(n.format(1234.5, 1, false), QStringLiteral("1234,5"));

    // Property grids: six decimals first, then the item's, half-up on the text (0.12345 is stored a hair below).
    const Caso grade[] = {
        {0.12345, 4, "0,1235"},      {12.344999999, 2, "12,35"},     {-0.12345, 4, "-0,1235"}, {9.99995, 4, "10,0000"},
        {1234567.5, 0, "1.234.568"}, {0.9488792934583, 4, "0,9489"}, {15.6, 4, "15,6000"},     {1e-9, 2, "0,00"},
        {kNaN, 4, "Erro"},           {2.0 / 3.0, 8, "0,66666667"},
    };
    for (const Caso& c : grade) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(n.formatProperty(c.valor, c.decimais), QString::fromLatin1(c.esperado));
    }
}

TEST_P(LocalidadeAlheia, LeNumerosDigitados)
{
    struct Caso {
        const char* texto;
        bool valido;
        double valor;
    };
    // "1.234" groups thousands (one thousand...); "12.5" cannot be a group, so it reads as a decimal point.
    const Caso casos[] = {
        {"1.234,56", true, 1234.56},
        {"1234,56", true, 1234.56},
        {" -12,5 ", true, -12.5},
        {"1.234", true, 1234.0},
        {"1.234.567", true, 1234567.0},
        {"12.5", true, 12.5},
        {"0,0010", true, 0.001},
        {"+3", true, 3.0},
        {"", false, 0},
        {"abc", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"1e5", false, 0},
        {"1,2,3", false, 0},
        {"1,234.56", false, 0},
        {"-", false, 0},
    };
    const LocaleNumber n;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto v = n.parse(QString::fromLatin1(c.texto));
        ASSERT_EQ(v.has_value(), c.valido);
        if (c.valido) {
            EXPECT_DOUBLE_EQ(*v, c.valor);
        }
    }
}

TEST_P(LocalidadeAlheia, EditNumericoMostraELeEDistingueCargaDeEdicao)
{
    kit::NumericEdit e;
    e.setIntegerDigits(11);
    e.setDecimals(2);
    e.show();
    QSignalSpy editado(&e, &kit::NumericEdit::valueEdited);
    QSignalSpy mudou(&e, &kit::NumericEdit::valueChanged);

    e.setValue(1234.56);
    EXPECT_EQ(e.text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(editado.count(), 0);
    EXPECT_EQ(mudou.count(), 1);

    digitar(&e, QStringLiteral("9.876,54"));
    EXPECT_DOUBLE_EQ(e.value(), 9876.54);
    ASSERT_GE(editado.count(), 1);
    EXPECT_DOUBLE_EQ(editado.last().at(0).toDouble(), 9876.54);

    // A load keeps full precision; only the display is rounded.
    e.setValue(0.123456789);
    EXPECT_EQ(e.text(), QStringLiteral("0,12"));
    EXPECT_DOUBLE_EQ(e.value(), 0.123456789);
}

TEST_P(LocalidadeAlheia, EditNumericoEmPercentual)
{
    kit::NumericEdit e;
    e.setDecimals(4);
    e.setPercent(true);
    e.show();
    e.setValue(0.156);
    EXPECT_EQ(e.text(), QStringLiteral("15,6000"));
    digitar(&e, QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(e.value(), 0.125);
    QTest::keyClick(e.findChild<QLineEdit*>(), Qt::Key_Return);
    EXPECT_EQ(e.text(), QStringLiteral("12,5000"));
}

INSTANTIATE_TEST_SUITE_P(Kit, LocalidadeAlheia, ::testing::Values(QLocale::C, QLocale::English));

TEST(EditNumerico, LimitesDeDigitosEIntervalo)
{
    kit::NumericEdit e;
    e.setIntegerDigits(3);
    e.setDecimals(0);
    e.show();
    QSignalSpy editado(&e, &kit::NumericEdit::valueEdited);
    digitar(&e, QStringLiteral("12345")); // the fourth and fifth digits are refused
    EXPECT_DOUBLE_EQ(e.value(), 123.0);
    // No decimals: a fraction is kept as typed, for the field's owner to refuse, never rounded (nor its comma
    // dropped, which would make 7,5 into 75).
    digitar(&e, QStringLiteral("7,5"));
    EXPECT_DOUBLE_EQ(e.value(), 7.5);
    // A point that cannot group thousands reads as a decimal point.
    digitar(&e, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(e.value(), 12.5);

    kit::NumericEdit qtd;
    qtd.setDecimals(0);
    qtd.setIntegerDigits(2);
    qtd.setRange(1, 10);
    qtd.setSpinButtons(true);
    qtd.show();
    qtd.setValue(10);
    digitar(&qtd, QStringLiteral("11"));
    QTest::keyClick(qtd.findChild<QLineEdit*>(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(qtd.value(), 10.0);
    // The range also refuses a minus sign when it has no negative numbers.
    digitar(&qtd, QStringLiteral("-3"));
    EXPECT_GE(qtd.value(), 1.0);
    qtd.setValue(5);
    QSignalSpy passo(&qtd, &kit::NumericEdit::valueEdited);
    qtd.stepUp();
    EXPECT_DOUBLE_EQ(qtd.value(), 6.0);
    EXPECT_EQ(passo.count(), 1);
    EXPECT_EQ(qtd.text(), QStringLiteral("6"));
}

// Focus moves only inside the active window.
bool Ativar(QWidget& janela)
{
    QApplication::setActiveWindow(&janela);
    return QTest::qWaitForWindowActive(&janela, kEsperaMaximaMs);
}

// A number field and a neighbour to take the focus from it, in a shown window (made active by the test).
struct CampoComVizinho {
    QWidget janela;
    kit::NumericEdit* e = new kit::NumericEdit(&janela);
    QLineEdit* outro = new QLineEdit(&janela);

    CampoComVizinho(int digitos, int decimais)
    {
        e->setIntegerDigits(digitos);
        e->setDecimals(decimais);
        outro->move(0, 40);
        janela.show();
    }
};

// A whole-number field never makes a typed or pasted fraction into another number: it shows and keeps it as typed
// until its owner refuses it. Decimal fields still keep the decimals they show.
TEST(EditNumerico, FracaoNumCampoInteiroFicaComoDigitada)
{
    struct Caso {
        int decimais;
        const char* digitado;
        bool colar;
        double valor;
        const char* mostrado; // after leaving the field
    };
    const Caso casos[] = {
        {0, "12,5", false, 12.5, "12,5"}, {0, "12,7", true, 12.7, "12,7"},      {0, "32,5", false, 32.5, "32,5"},
        {0, "12.5", false, 12.5, "12,5"}, {0, "12", false, 12.0, "12"},         {2, "12,5", false, 12.5, "12,50"},
        {2, "1,25", true, 1.25, "1,25"},  {0, "1.234", false, 1234.0, "1.234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.colar ? " colado" : " digitado"));
        CampoComVizinho f(5, c.decimais);
        auto* e = f.e;
        auto* outro = f.outro;
        ASSERT_TRUE(Ativar(f.janela));
        e->setFocus();
        auto* linha = e->findChild<QLineEdit*>();
        linha->selectAll();
        if (c.colar) {
            linha->insert(QString::fromUtf8(c.digitado));
        } else {
            QTest::keyClicks(linha, QString::fromUtf8(c.digitado));
        }
        EXPECT_DOUBLE_EQ(e->value(), c.valor);
        outro->setFocus();
        EXPECT_EQ(linha->text(), QString::fromUtf8(c.mostrado));
    }
}

// A paste or a drop the field cannot take is reported (pasteRefused) with what was pasted, and the field keeps what
// it showed; a single key it cannot take is simply not taken, as ever.
TEST(EditNumerico, ColagemQueNaoCabeEAvisada)
{
    struct Caso {
        const char* colado;
        bool avisada;
    };
    const Caso casos[] = {{"1500", true}, {"1.500", true}, {"abc", true}, {"-5", true},
                          {"150", false}, {"9", false},    {"x", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colado);
        kit::NumericEdit e;
        e.setIntegerDigits(3);
        e.setDecimals(0);
        e.setRange(0, 999);
        e.setValue(12);
        e.show();
        QSignalSpy recusa(&e, &kit::NumericEdit::pasteRefused);
        auto* linha = e.findChild<QLineEdit*>();
        linha->selectAll();
        linha->insert(QString::fromUtf8(c.colado));
        QCoreApplication::processEvents();
        ASSERT_EQ(recusa.count(), c.avisada ? 1 : 0);
        if (c.avisada) {
            EXPECT_EQ(recusa.front().front().toString(), QString::fromUtf8(c.colado));
            EXPECT_EQ(linha->text(), "12");
            EXPECT_DOUBLE_EQ(e.value(), 12.0);
        }
    }
}

// A read-only field shows a figure worked out for the user: Tab and clicks pass it by and it reads on the window's
// background; made editable again, it is a field like any other.
TEST(EditNumerico, SomenteLeituraPareceSomenteLeitura)
{
    QWidget janela;
    auto* antes = new QLineEdit(&janela);
    auto* e = new kit::NumericEdit(&janela);
    auto* depois = new QLineEdit(&janela);
    e->move(0, 30);
    depois->move(0, 60);
    e->setReadOnly(true);
    janela.show();
    ASSERT_TRUE(Ativar(janela));
    antes->setFocus();
    QTest::keyClick(antes, Qt::Key_Tab);
    EXPECT_TRUE(depois->hasFocus());
    QTest::mouseClick(e->findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_FALSE(e->hasFocus());
    EXPECT_EQ(e->palette().color(QPalette::Base), e->palette().color(QPalette::Window));
    e->setReadOnly(false);
    EXPECT_NE(e->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(e->palette().color(QPalette::Base), janela.palette().color(QPalette::Base));
}

// A note after a value that is only a bound of what a file holds: shown while the value stays, not while the user
// edits, gone once they change it; the field is wide enough for the whole text.
TEST(EditNumerico, NotaDoValorArmazenado)
{
    CampoComVizinho f(3, 0);
    auto* e = f.e;
    auto* outro = f.outro;
    ASSERT_TRUE(Ativar(f.janela));
    outro->setFocus();
    e->setValue(2147483647.0);
    e->setValueNote(QStringLiteral(" ou mais"));
    auto* linha = e->findChild<QLineEdit*>();
    EXPECT_EQ(linha->text(), "2.147.483.647 ou mais");
    EXPECT_GE(e->sizeHint().width(), e->fontMetrics().horizontalAdvance(linha->text()));
    e->setFocus();
    EXPECT_EQ(linha->text(), "2.147.483.647");
    outro->setFocus();
    EXPECT_EQ(linha->text(), "2.147.483.647 ou mais");
    e->setFocus();
    linha->selectAll();
    QTest::keyClicks(linha, "7");
    outro->setFocus();
    EXPECT_EQ(linha->text(), "7");
}

// The field's own text for a value past its digits, with the note after it, is the program's: shown and shown again
// when the user clicks in and out, it is never taken for typing (no paste refused, no value changed), under the
// Brazilian and the C locale. What the user types is still read, and refused as typed when it does not fit.
TEST(EditNumerico, TextoDoProprioCampoNuncaLidoComoDigitado)
{
    const QLocale antes;
    const struct {
        const char* processo;
        QLocale qt;
    } locais[] = {{"pt_BR.UTF-8", QLocale(QLocale::Portuguese, QLocale::Brazil)}, {"C", QLocale::c()}};
    for (const auto& l : locais) {
        SCOPED_TRACE(l.processo);
        std::setlocale(LC_ALL, l.processo);
        QLocale::setDefault(l.qt);
        CampoComVizinho f(3, 0);
        auto* e = f.e;
        auto* outro = f.outro;
        ASSERT_TRUE(Ativar(f.janela));
        QSignalSpy recusa(e, &kit::NumericEdit::pasteRefused);
        QSignalSpy editado(e, &kit::NumericEdit::valueEdited);
        e->setValue(2147483647.0);
        e->setValueNote(QStringLiteral(" ou mais"));
        auto* linha = e->findChild<QLineEdit*>();
        for (int vez = 0; vez < 2; ++vez) {
            e->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(linha->text(), "2.147.483.647");
            outro->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(linha->text(), "2.147.483.647 ou mais");
        }
        EXPECT_EQ(recusa.count(), 0) << (recusa.isEmpty() ? "" : recusa.front().front().toString().toStdString());
        EXPECT_EQ(editado.count(), 0);
        EXPECT_EQ(e->value(), 2147483647.0);

        e->setFocus();
        linha->selectAll();
        linha->insert(QStringLiteral("1500"));
        QCoreApplication::processEvents();
        ASSERT_EQ(recusa.count(), 1);
        EXPECT_EQ(recusa.front().front().toString(), "1500");
        linha->selectAll();
        QTest::keyClicks(linha, "24");
        outro->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(e->value(), 24.0);
        EXPECT_EQ(linha->text(), "24");
        EXPECT_EQ(recusa.count(), 1);
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(antes);
}

TEST(GradePropriedades, MostraLeEAvisaComOId)
{
    std::setlocale(LC_ALL, "C");
    const QLocale antes;
    QLocale::setDefault(QLocale::c());
    kit::PropertyGrid g;
    const int capm = g.addGroup(QStringLiteral("CAPM"), QStringLiteral("Capital Asset Pricing Model"));
    const int sub = g.addGroup(QStringLiteral("IPTU"), {}, capm);
    g.addNumber(capm, 11, QStringLiteral("Valor"), 1234.56, 2, QStringLiteral("Informe o valor"));
    g.addNumber(capm, 12, QStringLiteral("Taxa"), 0.156, 4, QStringLiteral("Taxa anual"), true);
    g.addNumber(sub, 13, QStringLiteral("Falha"), kNaN, 2);
    g.addNumber(sub, 14, QStringLiteral("Infinito"), kInf, 2);
    g.addInteger(0, 15, QStringLiteral("Prazo"), 36);
    g.addCombo(capm, 16, QStringLiteral("Prêmio"), {QStringLiteral("Informado"), QStringLiteral("Calculado")}, 0);
    g.addText(0, 17, QStringLiteral("Nome"), QStringLiteral("x1"));
    g.resize(400, 300);
    g.show();

    EXPECT_EQ(g.displayText(11), QStringLiteral("1.234,56"));
    EXPECT_EQ(g.displayText(12), QStringLiteral("15,6000"));
    EXPECT_EQ(g.displayText(13), QStringLiteral("Erro"));
    EXPECT_EQ(g.displayText(14), QStringLiteral("Erro"));
    EXPECT_EQ(g.displayText(15), QStringLiteral("36"));
    EXPECT_EQ(g.displayText(16), QStringLiteral("Informado"));

    QSignalSpy mudou(&g, &kit::PropertyGrid::propertyChanged);
    g.setNumber(11, 10.0); // from code: no signal
    EXPECT_EQ(mudou.count(), 0);
    EXPECT_FALSE(g.isModified(11));

    struct Edicao {
        int id;
        const char* texto;
        bool aceito;
        const char* mostrado;
    };
    const Edicao edicoes[] = {
        {11, "2.345,67", true, "2.345,67"},   {12, "12,5", true, "12,5000"}, {15, "12,7", true, "12,7"},
        {16, "Calculado", true, "Calculado"}, {17, "x2", true, "x2"},        {11, "abc", false, "2.345,67"},
        {16, "Outro", false, "Calculado"},    {13, "3", true, "3,00"},
    };
    for (const Edicao& e : edicoes) {
        SCOPED_TRACE(e.texto);
        const int antesSinal = int(mudou.count());
        EXPECT_EQ(g.editFromText(e.id, QString::fromUtf8(e.texto)), e.aceito);
        EXPECT_EQ(g.displayText(e.id), QString::fromUtf8(e.mostrado));
        if (e.aceito) {
            ASSERT_EQ(mudou.count(), antesSinal + 1);
            EXPECT_EQ(mudou.last().at(0).toInt(), e.id);
            EXPECT_TRUE(g.isModified(e.id));
        } else {
            EXPECT_EQ(mudou.count(), antesSinal);
        }
    }
    EXPECT_DOUBLE_EQ(g.number(11), 2345.67);
    EXPECT_DOUBLE_EQ(g.number(12), 0.125);
    // An integer item keeps a typed fraction as typed, for its owner to refuse: never cut to 12 (nor rounded).
    EXPECT_DOUBLE_EQ(g.number(15), 12.7);
    EXPECT_EQ(g.comboIndex(16), 1);

    // The description pane follows the current item.
    g.setCurrentItem(12);
    EXPECT_TRUE(g.descriptionText().contains(QStringLiteral("Taxa anual")));
    // Groups hide and show.
    g.setGroupVisible(capm, false);
    EXPECT_FALSE(g.isGroupVisible(capm));
    g.setGroupVisible(capm, true);
    EXPECT_TRUE(g.isGroupVisible(capm));
    QLocale::setDefault(antes);
}

TEST(GradePropriedades, EditorNoLugarGravaOValorDigitado)
{
    kit::PropertyGrid g;
    const int grupo = g.addGroup(QStringLiteral("Juros"));
    g.addNumber(grupo, 9, QStringLiteral("Até as chaves"), 0.12, 4, {}, true);
    g.resize(400, 300);
    g.show();
    QSignalSpy mudou(&g, &kit::PropertyGrid::propertyChanged);
    QTreeWidget* tree = g.tree();
    QTreeWidgetItem* it = tree->topLevelItem(0)->child(0);
    tree->setCurrentItem(it, 1);
    tree->editItem(it, 1);
    auto* editor = tree->findChild<kit::NumericEdit*>(QStringLiteral("editorNumero"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("12,0000"));
    digitar(editor, QStringLiteral("9,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the view commits the editor's data on its next turn
    ASSERT_EQ(mudou.count(), 1);
    EXPECT_EQ(mudou.at(0).at(0).toInt(), 9);
    EXPECT_DOUBLE_EQ(g.number(9), 0.095);
    EXPECT_EQ(g.displayText(9), QStringLiteral("9,5000"));
}

TEST(GradeNumerica, CelulasTravadasOcultasEColunaDeOpcoes)
{
    kit::NumericGrid g;
    g.setColumns({kit::NumericGrid::Column::text(QStringLiteral("Condições"), 200),
                  kit::NumericGrid::Column::number(QStringLiteral("%"), 100, 4),
                  kit::NumericGrid::Column::number(QStringLiteral("Parcelas"), 100, 0),
                  kit::NumericGrid::Column::choice(QStringLiteral("Juros/Correção"), 100,
                                                   {QStringLiteral("Sim"), QStringLiteral("Não")})});
    g.setRows(3);
    g.setText(0, 0, QStringLiteral("À vista"));
    g.setNumber(0, 1, 1234.5);
    g.setChoice(0, 3, 1);
    g.setCellLocked(0, 2, true);
    g.setCellHidden(1, 1, true);
    g.setNumber(1, 1, 7);
    g.show();

    EXPECT_EQ(g.item(0, 1)->text(), QStringLiteral("1.234,5000"));
    EXPECT_EQ(g.item(0, 3)->text(), QStringLiteral("Não"));
    EXPECT_EQ(g.item(1, 1)->text(), QString()); // hidden: value kept, nothing shown
    EXPECT_DOUBLE_EQ(g.number(1, 1), 7.0);

    QSignalSpy editado(&g, &kit::NumericGrid::valueEdited);
    EXPECT_FALSE(g.editFromText(0, 0, QStringLiteral("x")));     // caption
    EXPECT_FALSE(g.editFromText(0, 2, QStringLiteral("3")));     // locked
    EXPECT_FALSE(g.editFromText(1, 1, QStringLiteral("3")));     // hidden
    EXPECT_FALSE(g.editFromText(0, 1, QStringLiteral("muito"))); // not a number
    EXPECT_EQ(editado.count(), 0);
    EXPECT_TRUE(g.editFromText(0, 1, QStringLiteral("50,25")));
    EXPECT_TRUE(g.editFromText(2, 3, QStringLiteral("Não")));
    ASSERT_EQ(editado.count(), 2);
    EXPECT_EQ(editado.at(0).at(0).toInt(), 0);
    EXPECT_EQ(editado.at(0).at(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(g.number(0, 1), 50.25);
    EXPECT_EQ(g.choice(2, 3), 1);
    EXPECT_FALSE(g.item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.item(0, 1)->flags() & Qt::ItemIsEditable);

    // Through the cell's editor, as a user would.
    editarCelula(g, 2, 1, QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(g.number(2, 1), 0.5);
    EXPECT_EQ(editado.count(), 3);

    kit::ReadOnlyGrid ro;
    ro.setColumns({kit::NumericGrid::Column::text(QStringLiteral("Variável"), 100),
                   kit::NumericGrid::Column::number(QStringLiteral("x1"), 80, 4)});
    ro.setRows(1);
    ro.setNumber(0, 1, 1.0);
    EXPECT_FALSE(ro.editFromText(0, 1, QStringLiteral("2")));
    EXPECT_EQ(ro.item(0, 1)->text(), QStringLiteral("1,0000"));
}

// Columns set again on a grid that has rows: the added columns get cells that can be set and edited, cells of a
// column that keeps its kind keep their value, lock and new format, a column that changes kind starts afresh.
TEST(GradeNumerica, ColunasRedefinidasComLinhas)
{
    using Col = kit::NumericGrid::Column;
    kit::NumericGrid g;
    g.setColumns({Col::text(QStringLiteral("Variável"), 100), Col::number(QStringLiteral("x1"), 80, 4)});
    g.setRows(2);
    g.setText(0, 0, QStringLiteral("x1"));
    g.setNumber(0, 1, 0.5);
    g.setCellLocked(1, 1, true);

    g.setColumns({Col::text(QStringLiteral("Variável"), 100), Col::number(QStringLiteral("x1"), 80, 2),
                  Col::number(QStringLiteral("x2"), 80, 2),
                  Col::choice(QStringLiteral("Juros"), 80, {QStringLiteral("Sim"), QStringLiteral("Não")})});
    g.show();
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.text(0, 0), QStringLiteral("x1"));
    EXPECT_DOUBLE_EQ(g.number(0, 1), 0.5);
    EXPECT_EQ(g.item(0, 1)->text(), QStringLiteral("0,50")); // shown with the column's new decimals
    EXPECT_TRUE(g.isCellLocked(1, 1));
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        ASSERT_NE(g.item(r, 2), nullptr);
        ASSERT_NE(g.item(r, 3), nullptr);
        EXPECT_EQ(g.item(r, 2)->text(), QStringLiteral("0,00"));
        EXPECT_EQ(g.item(r, 3)->text(), QStringLiteral("Sim"));
        EXPECT_TRUE(g.isCellEditable(r, 2));
        EXPECT_TRUE(g.item(r, 2)->flags() & Qt::ItemIsEditable);
    }
    QSignalSpy editado(&g, &kit::NumericGrid::valueEdited);
    EXPECT_TRUE(g.editFromText(1, 2, QStringLiteral("3,25")));
    EXPECT_TRUE(g.editFromText(0, 3, QStringLiteral("Não")));
    EXPECT_EQ(editado.count(), 2);
    EXPECT_DOUBLE_EQ(g.number(1, 2), 3.25);
    EXPECT_EQ(g.choice(0, 3), 1);

    // Through the new cell's editor, as a user would.
    editarCelula(g, 0, 2, QStringLiteral("7,5"));
    EXPECT_DOUBLE_EQ(g.number(0, 2), 7.5);

    // A column that becomes a choice forgets the number and the lock; columns dropped and added again start at 0.
    g.setColumns({Col::text(QStringLiteral("Variável"), 100),
                  Col::choice(QStringLiteral("x1"), 80, {QStringLiteral("Sim"), QStringLiteral("Não")})});
    EXPECT_EQ(g.choice(0, 1), 0);
    EXPECT_FALSE(g.isCellLocked(1, 1));
    g.setColumns({Col::text(QStringLiteral("Variável"), 100),
                  Col::choice(QStringLiteral("x1"), 80, {QStringLiteral("Sim"), QStringLiteral("Não")}),
                  Col::number(QStringLiteral("x2"), 80, 2)});
    EXPECT_DOUBLE_EQ(g.number(1, 2), 0.0);
    EXPECT_TRUE(g.editFromText(1, 2, QStringLiteral("1")));

    // A read-only grid takes values in its new columns and still lets nobody edit them.
    kit::ReadOnlyGrid ro;
    ro.setColumns({Col::text(QStringLiteral("Variável"), 100)});
    ro.setRows(2);
    ro.setColumns({Col::text(QStringLiteral("Variável"), 100), Col::number(QStringLiteral("x1"), 80, 4)});
    ro.setNumber(1, 1, 0.25);
    EXPECT_EQ(ro.item(1, 1)->text(), QStringLiteral("0,2500"));
    EXPECT_FALSE(ro.editFromText(1, 1, QStringLiteral("2")));
    EXPECT_FALSE(ro.item(1, 1)->flags() & Qt::ItemIsEditable);
}

TEST(ListaMarcavel, MarcasDoUsuarioEDoCodigo)
{
    kit::CheckList l;
    l.setEntries({QStringLiteral("x1 (preço)"), QStringLiteral("x2 (prazo)"), QStringLiteral("x3 (CUB)")});
    QSignalSpy mudou(&l, &kit::CheckList::checksChanged);
    l.setChecked(0, true);
    l.setChecked(2, true);
    EXPECT_EQ(mudou.count(), 0);
    EXPECT_EQ(l.checkedIndices(), QList<int>({0, 2}));
    l.item(1)->setCheckState(Qt::Checked); // what a click on the box does
    ASSERT_EQ(mudou.count(), 1);
    EXPECT_EQ(mudou.at(0).at(0).toInt(), 1);
    EXPECT_EQ(l.checkedIndices(), QList<int>({0, 1, 2}));
}

TEST(JanelaProgresso, CancelarParaOLacoPelaBomba)
{
    kit::ProgressWindow prog(QStringLiteral("Involutivo"));
    prog.setLines(3);
    prog.setRange(0, 100);
    prog.show();
    quadro::EventPump bomba;
    QObject::connect(&prog, &kit::ProgressWindow::cancelled, &bomba, &quadro::EventPump::cancel);
    QTimer::singleShot(0, prog.cancelButton(), &QPushButton::click);
    int n = 0;
    {
        quadro::EventPump::Run run(bomba);
        for (; n < 100000; ++n) {
            prog.setValue(n % 100);
            prog.setLine(1, QStringLiteral("Iterações restantes: %1").arg(n));
            if (bomba.pump() != quadro::EventPump::Status::Continue) break;
        }
    }
    EXPECT_LT(n, 100000);
    EXPECT_TRUE(prog.isCancelled());
    EXPECT_FALSE(prog.isVisible());
    EXPECT_TRUE(prog.line(1).startsWith(QStringLiteral("Iterações restantes")));
}

TEST(Grafico, TiposEEixoSecundario)
{
    kit::ChartWidget c;
    const int disp = c.addSeries(kit::ChartWidget::Kind::Scatter, QStringLiteral("Dispersão"));
    c.setMarkerSize(disp, 8);
    c.setPoints(disp, {{1, 2}, {2, 3}, {3, 5}});
    EXPECT_EQ(c.pointCount(disp), 3);
    c.setPoints(disp, {{1, 2}}); // replaced, not appended
    EXPECT_EQ(c.pointCount(disp), 1);
    EXPECT_EQ(c.chart()->axes().size(), 2);

    kit::ChartWidget misto;
    misto.setCategories({QStringLiteral("jan-2024"), QStringLiteral("fev-2024"), QStringLiteral("mar-2024")});
    const int receitas = misto.addSeries(kit::ChartWidget::Kind::Bar, QStringLiteral("Receitas"));
    const int saldo =
        misto.addSeries(kit::ChartWidget::Kind::Line, QStringLiteral("Saldo"), kit::ChartWidget::Axis::Secondary);
    misto.setValues(receitas, {10, 20, 15});
    misto.setValues(saldo, {-5, 3, 12});
    EXPECT_EQ(misto.pointCount(receitas), 3);
    EXPECT_EQ(misto.chart()->axes(Qt::Vertical).size(), 2);
    EXPECT_EQ(misto.chart()->axes(Qt::Horizontal).size(), 1);

    kit::ChartWidget pizza;
    pizza.setCategories({QStringLiteral("Terreno"), QStringLiteral("Obras")});
    const int p = pizza.addSeries(kit::ChartWidget::Kind::Pie, QStringLiteral("Custos"));
    pizza.setValues(p, {30, 70});
    EXPECT_EQ(pizza.pointCount(p), 2);
    EXPECT_TRUE(pizza.chart()->axes().isEmpty());
}

// Cell after cell, as a user types down a column: each value lands in its own cell (the editors of cells already left
// wait for the event loop to delete them, so the one typed into is the visible one).
TEST(GradeNumerica, EdicoesSeguidasGuardamCadaCelula)
{
    using Col = kit::NumericGrid::Column;
    kit::NumericGrid g;
    g.setColumns({Col::text(QStringLiteral("Variável"), 100), Col::number(QStringLiteral("x1"), 80, 4)});
    g.setRows(3);
    g.show();
    editarCelula(g, 0, 1, QStringLiteral("10"));
    editarCelula(g, 1, 1, QStringLiteral("20,5"));
    editarCelula(g, 2, 1, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(g.number(0, 1), 10.0);
    EXPECT_DOUBLE_EQ(g.number(1, 1), 20.5);
    EXPECT_DOUBLE_EQ(g.number(2, 1), 30.0);
}

// Keys typed over a selected cell replace its value, as in a spreadsheet ("24" over 18 is 24, not 1824); nothing
// typed is dropped: a sign reaches the owner as a number to judge, a word is refused whole and reported; a cell
// confirmed as it was shown keeps every digit it held.
TEST(GradeNumerica, DigitarSobreACelulaSubstituiSemDescartarCaracteres)
{
    using Col = kit::NumericGrid::Column;
    kit::NumericGrid g;
    g.setColumns({Col::text(QStringLiteral("Condições"), 100), Col::number(QStringLiteral("Parcelas"), 80, 0),
                  Col::number(QStringLiteral("%"), 80, 4)});
    g.setRows(1);
    g.setNumber(0, 1, 18);
    g.setNumber(0, 2, 0.123456789);
    g.show();
    QSignalSpy editado(&g, &kit::NumericGrid::valueEdited);
    QSignalSpy recusado(&g, &kit::NumericGrid::entryRefused);
    const auto digitarSobre = [&g](int coluna, const QString& texto) {
        g.setCurrentCell(0, coluna);
        QTest::keyClicks(&g, texto.left(1));
        QLineEdit* editor = editorAberto(g);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };
    const struct {
        const char* digitado;
        double fica;
        bool recusado;
    } casos[] = {{"24", 24, false}, {"-5", -5, false}, {"abc", -5, true}, {"1.234,6", 1234.6, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        editado.clear();
        recusado.clear();
        digitarSobre(1, QString::fromUtf8(c.digitado));
        EXPECT_EQ(g.number(0, 1), c.fica);
        EXPECT_EQ(editado.count(), c.recusado ? 0 : 1);
        ASSERT_EQ(recusado.count(), c.recusado ? 1 : 0);
        if (c.recusado) {
            EXPECT_EQ(recusado.at(0).at(2).toString(), QString::fromUtf8(c.digitado));
        }
    }
    // Opened and confirmed without a key: the value keeps the digits the cell does not show.
    g.setCurrentCell(0, 2);
    g.editItem(g.item(0, 2));
    QLineEdit* aberto = editorAberto(g);
    ASSERT_NE(aberto, nullptr);
    EXPECT_EQ(aberto->text(), QStringLiteral("0,1235"));
    QTest::keyClick(aberto, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g.number(0, 2), 0.123456789);
}

// The works schedule's chart at its dialog's size: thirty months are named without an ellipsis, every few months
// when the names do not fit side by side, and all of them again when the chart is wide enough.
TEST(Grafico, RotulosDosMesesNuncaCortados)
{
    kit::ChartWidget c;
    c.setLegendVisible(false);
    QStringList meses;
    QList<double> mensal, acumulado;
    for (int k = 1; k <= 30; ++k) {
        meses << QString::number(k);
        mensal << 100.0 / 30;
        acumulado << 100.0 * k / 30;
    }
    const int barras = c.addSeries(kit::ChartWidget::Kind::Bar, QStringLiteral("% Mensal"));
    const int linha =
        c.addSeries(kit::ChartWidget::Kind::Spline, QStringLiteral("% Acumulado"), kit::ChartWidget::Axis::Secondary);
    c.setCategories(meses);
    c.setValues(barras, mensal);
    c.setValues(linha, acumulado);
    c.resize(520, 300);
    c.show();
    EXPECT_EQ(c.truncatedTexts(), QStringList());
    EXPECT_GT(c.categoryLabelStep(), 1);
    c.resize(1300, 300);
    EXPECT_EQ(c.truncatedTexts(), QStringList());
    EXPECT_EQ(c.categoryLabelStep(), 1);
}

// A property grid narrower than its names: the value column keeps the room its widest value needs (the
// discount-rate dialog's "Valor" read "12,000" for 12,0000).
TEST(GradePropriedades, ColunaDeValoresMostraOValorInteiro)
{
    kit::PropertyGrid g;
    const int grupo = g.addGroup(QStringLiteral("CAPM"), QStringLiteral("Taxa de Desconto Anual - CAPM"));
    g.addNumber(grupo, 1, QStringLiteral("Inflação - se os indices forem nominais"), 12.0, 4, {}, false);
    g.addNumber(grupo, 2, QStringLiteral("Prêmio de Risco de Mercado (Rm-Rf)"), 1234567.5, 4, {}, false);
    g.resize(300, 200);
    g.show();
    auto* arvore = g.findChild<QTreeWidget*>();
    ASSERT_NE(arvore, nullptr);
    QFont negrito = arvore->font();
    negrito.setBold(true);
    const int valor = QFontMetrics(negrito).horizontalAdvance(g.displayText(2));
    EXPECT_GE(arvore->viewport()->width() - arvore->columnWidth(0), valor);
    EXPECT_LE(arvore->columnWidth(0) + arvore->columnWidth(1), arvore->viewport()->width() + 1);
}

namespace {

// A model whose second column takes numbers only, as the table editor's number cells do.
class ModeloSoNumeros : public QStandardItemModel {
public:
    ModeloSoNumeros() : QStandardItemModel(2, 2) { setData(index(0, 1), QStringLiteral("12,5")); }
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override
    {
        if (indice.column() == 1 && !kit::LocaleNumber().parse(valor.toString())) return false;
        return QStandardItemModel::setData(indice, valor, papel);
    }
};

// The cell editor commits on a queued call and the refusal is said on another, queued from inside the first.
void Entregar()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

// An entry the model refuses, typed in the cell or in the formula bar: the cell keeps its value, the bar shows that
// value again (not the refused text), and the refusal is said.
TEST(GradeFormulas, EntradaRecusadaVoltaOValorNaBarraEDizPorQue)
{
    quadro::RecordingMessageService mensagens;
    ModeloSoNumeros modelo;
    kit::FormulaGrid g;
    g.setMessageService(&mensagens);
    g.setModel(&modelo);
    g.resize(500, 300);
    g.show();
    g.setCurrentCell(0, 1);

    ASSERT_TRUE(g.beginEdit());
    auto* editor = g.table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "abc");
    EXPECT_EQ(g.formulaEdit()->text(), "abc"); // the bar mirrors the typing
    QTest::keyClick(editor, Qt::Key_Return);
    Entregar();
    EXPECT_EQ(modelo.index(0, 1).data().toString(), "12,5");
    EXPECT_EQ(g.formulaEdit()->text(), "12,5");
    ASSERT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.messages().front().contains(QStringLiteral("\"abc\""))) << mensagens.lastText().toStdString();

    g.formulaEdit()->setFocus();
    g.formulaEdit()->selectAll();
    QTest::keyClicks(g.formulaEdit(), "x1");
    QTest::keyClick(g.formulaEdit(), Qt::Key_Return);
    Entregar();
    EXPECT_EQ(g.formulaEdit()->text(), "12,5");
    EXPECT_EQ(mensagens.messages().size(), 2);

    // An accepted entry says nothing.
    g.formulaEdit()->selectAll();
    QTest::keyClicks(g.formulaEdit(), "7");
    QTest::keyClick(g.formulaEdit(), Qt::Key_Return);
    Entregar();
    EXPECT_EQ(modelo.index(0, 1).data().toString(), "7");
    EXPECT_EQ(mensagens.messages().size(), 2);
}

// A grid asks for the width of all its columns: a page laid out to its hint shows every column (the receivables
// page opened with three of its seven columns off the window).
TEST(GradeNumerica, PedeLarguraDeTodasAsColunas)
{
    using Col = kit::NumericGrid::Column;
    kit::NumericGrid g;
    g.setColumns({Col::text(QStringLiteral("Condições"), 280), Col::number(QStringLiteral("%"), 140, 4),
                  Col::number(QStringLiteral("Parcelas"), 140, 0), Col::number(QStringLiteral("Mês Início"), 140, 0),
                  Col::number(QStringLiteral("Repasse"), 140, 0), Col::number(QStringLiteral("Recebimento"), 140, 0),
                  Col::choice(QStringLiteral("Juros/Correção"), 140, {QStringLiteral("Sim"), QStringLiteral("Não")})});
    g.setRows(12);
    EXPECT_GE(g.sizeHint().width(), 280 + 6 * 140);
}

namespace {

// Bands of consecutive rows with dark pixels inside `area`: one per line of text.
int LinhasDeTexto(const QImage& imagem, const QRect& area, int* esquerda = nullptr, int* direita = nullptr)
{
    int faixas = 0;
    bool anterior = false;
    int e = INT_MAX, d = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool tinta = false;
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(imagem.pixel(x, y)) < 128) {
                tinta = true;
                e = std::min(e, x);
                d = std::max(d, x);
            }
        faixas += tinta && !anterior;
        anterior = tinta;
    }
    if (esquerda) *esquerda = e;
    if (direita) *direita = d;
    return faixas;
}

} // namespace

// A caption wider than its column breaks at its spaces onto a second line, which the header grows to hold; what still
// does not fit ends in an ellipsis. It is never centred and clipped at both ends (the receivables page read
// "epasse Pag. e Repass" in a column of 140 pixels).
TEST(GradeNumerica, TituloLongoEmDuasLinhasOuComReticencias)
{
    const QFontMetrics fm(QApplication::font());
    const auto largura = [&fm](const char* texto) { return fm.horizontalAdvance(QString::fromUtf8(texto)) + 1; };
    const QString reticencias(QChar(0x2026));
    const struct {
        const char* titulo;
        int largura;
        QStringList linhas;
    } casos[] = {
        {"Mês Início", largura("Mês Início"), {"Mês Início"}},
        {"Recebimento Repasse", largura("Recebimento"), {"Recebimento", "Repasse"}},
        {"Repasse Pag. e Repasse", largura("Repasse Pag. e"), {"Repasse Pag. e", "Repasse"}},
        // Three lines' worth in two: the second line is cut.
        {"Juros Correção Monetária",
         largura("Monetária"),
         {"Juros", fm.elidedText(QStringLiteral("Correção Monetária"), Qt::ElideRight, largura("Monetária"))}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(kit::GridHeader::captionLines(QString::fromUtf8(c.titulo), fm, c.largura), c.linhas);
    }
    // One word wider than its column: its beginning and an ellipsis.
    const QStringList umaPalavra =
        kit::GridHeader::captionLines(QStringLiteral("Juros/Correção"), fm, largura("Juros"));
    ASSERT_EQ(umaPalavra.size(), 1);
    EXPECT_TRUE(umaPalavra[0].startsWith(QStringLiteral("J")) && umaPalavra[0].endsWith(reticencias))
        << umaPalavra[0].toStdString();

    // The receivables page's grid, in columns where each word fits and no caption does: the long captions on two
    // lines inside their columns, under a style sheet as the program's looks give one.
    const int estreita = std::max(largura("Recebimento"), largura("Repasse Pag. e")) + 24;
    ASSERT_LT(estreita, largura("Recebimento Repasse"));
    using Col = kit::NumericGrid::Column;
    kit::NumericGrid g;
    g.setStyleSheet(QStringLiteral("QHeaderView::section { background: #f0f0f0; color: black; }"));
    g.setColumns({Col::text(QStringLiteral("Condições"), 280), Col::number(QStringLiteral("Mês Início"), 140, 0),
                  Col::number(QStringLiteral("Repasse Pag. e Repasse"), estreita, 0),
                  Col::number(QStringLiteral("Recebimento Repasse"), estreita, 0)});
    g.setRows(3);
    g.resize(g.sizeHint().width(), 200);
    g.show();
    QHeaderView* h = g.horizontalHeader();
    EXPECT_GE(h->height(), 2 * fm.lineSpacing());
    const QImage imagem = h->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int coluna = 1; coluna < 4; ++coluna) {
        SCOPED_TRACE(coluna);
        const QRect secao(h->sectionViewportPosition(coluna) + 2, 1, h->sectionSize(coluna) - 4, h->height() - 2);
        int esquerda = 0, direita = 0;
        EXPECT_EQ(LinhasDeTexto(imagem, secao, &esquerda, &direita), coluna == 1 ? 1 : 2);
        // Margins on both sides: nothing runs into the column's edges.
        EXPECT_GT(esquerda, secao.left() + 1);
        EXPECT_LT(direita, secao.right() - 1);
    }
}
