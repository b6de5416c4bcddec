// The sales page: unchanged round trip, the fourth period as the rest of the term and of the sales, periods hidden
// for "Linear" but kept, first periods that pass the term or 100 % refused, and the switch between stages.
#include "AjudaEditor.h"

#include "editor/TextosEditor.h"
#include "editor/janela/CFrmEmpreendimentos.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/comum/RecordingMessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <clocale>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Janela {
    explicit Janela(const p_Propriedades& r) : registro(r)
    {
        registro.PaginaInicial = 5;
        janela = std::make_unique<CFrmEmpreendimentos>(registro, mensagens);
        janela->show();
    }
    kit::NumericEdit* Numero(const char* nome) const { return Achar<kit::NumericEdit>(janela.get(), nome); }
    QComboBox* Combo(const char* nome) const { return Achar<QComboBox>(janela.get(), nome); }
    QString Texto(const char* nome) const { return Numero(nome)->findChild<QLineEdit*>()->text(); }

    p_Propriedades registro;
    quadro::RecordingMessageService mensagens;
    std::unique_ptr<CFrmEmpreendimentos> janela;
};

p_Propriedades Preenchido()
{
    p_Propriedades p = RegistroCom(3);
    PreencherPagina(p, PaginaPropriedades::Vendas);
    for (int s = 0; s < 3; ++s) p.DistribuicaoVendas[s] = 1;
    return p;
}

TEST(PaginaVendas, AbertaESalvaSemMudancaDevolveORegistroIgual)
{
    const p_Propriedades original = Preenchido();
    Janela j(original);
    Fotografar(j.janela.get(), QStringLiteral("pagina_vendas"));
    for (int e : {1, 2, 0}) j.Combo("comboEtapa")->setCurrentIndex(e);
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    p_Propriedades esperado = original;
    esperado.PaginaInicial = 5;
    esperado.VendasAlteradas = 1;
    EXPECT_EQ(j.registro, esperado);
}

TEST(PaginaVendas, QuartoPeriodoERestoELinearEscondeMasGuardaOsPeriodos)
{
    Janela j(Preenchido());
    struct Caso {
        const char* prazo;
        const char* periodos[3];
        const char* quarto;
    };
    for (const Caso& c : {Caso{"24", {"6", "6", "6"}, "6"}, Caso{"20", {"6", "6", "6"}, "2"}}) {
        Digitar(j.Numero("editPrazoVendas"), QString::fromLatin1(c.prazo));
        Digitar(j.Numero("editPrazoPeriodo1"), QString::fromLatin1(c.periodos[0]));
        Digitar(j.Numero("editPrazoPeriodo2"), QString::fromLatin1(c.periodos[1]));
        Digitar(j.Numero("editPrazoPeriodo3"), QString::fromLatin1(c.periodos[2]));
        EXPECT_EQ(j.Texto("editPrazoPeriodo4"), QString::fromLatin1(c.quarto));
    }
    Digitar(j.Numero("editPercPeriodo1"), QStringLiteral("30"));
    Digitar(j.Numero("editPercPeriodo2"), QStringLiteral("30"));
    Digitar(j.Numero("editPercPeriodo3"), QStringLiteral("12,3456"));
    EXPECT_EQ(j.Texto("editPercPeriodo4"), QStringLiteral("27,6544"));

    Escolher(j.Combo("comboDistribuicaoVendas"), 0);
    EXPECT_FALSE(Achar<QWidget>(j.janela.get(), "grupoPeriodos")->isVisible());
    Escolher(j.Combo("comboDistribuicaoVendas"), 1);
    EXPECT_TRUE(Achar<QWidget>(j.janela.get(), "grupoPeriodos")->isVisible());
    EXPECT_EQ(j.Texto("editPercPeriodo3"), QStringLiteral("12,3456"));
    Escolher(j.Combo("comboDistribuicaoVendas"), 0);
    Escolher(j.Combo("comboPrecoVendas"), 3);

    ASSERT_TRUE(j.janela->SalvarEFechar());
    const p_Propriedades& p = j.registro;
    EXPECT_EQ(p.PrazoVendas[0], 20);
    EXPECT_EQ(p.PrazoPeriodo4[0], 2);
    EXPECT_EQ(p.PercentualPeriodo3[0], 0.123456);
    EXPECT_NEAR(p.PercentualPeriodo4[0], 0.276544, 1e-15);
    EXPECT_EQ(p.DistribuicaoVendas[0], 0);
    EXPECT_EQ(p.PrecoVendas[0], 3);
}

TEST(PaginaVendas, PeriodosAlemDoPrazoOuDe100PorCentoSaoRecusados)
{
    Janela j(Preenchido());
    Digitar(j.Numero("editPrazoVendas"), QStringLiteral("12"));
    Digitar(j.Numero("editPrazoPeriodo1"), QStringLiteral("6"));
    Digitar(j.Numero("editPrazoPeriodo2"), QStringLiteral("6"));
    Digitar(j.Numero("editPrazoPeriodo3"), QStringLiteral("6"));
    EXPECT_EQ(j.Texto("editPrazoPeriodo4"), QStringLiteral("-6"));
    const p_Propriedades antes = j.registro;
    j.Combo("comboEtapa")->setCurrentIndex(1);
    EXPECT_EQ(j.Combo("comboEtapa")->currentIndex(), 0);
    EXPECT_FALSE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.registro, antes);
    Digitar(j.Numero("editPrazoPeriodo3"), QStringLiteral("0"));
    Digitar(j.Numero("editPercPeriodo1"), QStringLiteral("70"));
    Digitar(j.Numero("editPercPeriodo2"), QStringLiteral("40"));
    EXPECT_FALSE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.mensagens.messages(),
              (QStringList{
                  QStringLiteral("A soma dos prazos dos períodos 1, 2 e 3 não pode passar do prazo de vendas."),
                  QStringLiteral("A soma dos prazos dos períodos 1, 2 e 3 não pode passar do prazo de vendas."),
                  QStringLiteral("A soma dos percentuais de vendas dos períodos 1, 2 e 3 não pode passar de 100%.")}));
    Digitar(j.Numero("editPercPeriodo2"), QStringLiteral("30"));
    Digitar(j.Numero("editPercPeriodo3"), QStringLiteral("0"));
    // Stage 1 written at the switch, stage 2 by the save.
    j.Combo("comboEtapa")->setCurrentIndex(1);
    EXPECT_EQ(j.registro.PrazoPeriodo4[0], 0);
    EXPECT_EQ(j.registro.PercentualPeriodo1[0], 0.7);
    Digitar(j.Numero("editInicioVendas"), QStringLiteral("9"));
    ASSERT_TRUE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.registro.InicioVendas[1], 9);
}

} // namespace

namespace {

// A negative month or term is refused where it is typed, with its own message: the field and the fourth period
// keep what they showed, and the page still saves.
TEST(PaginaVendas, PrazoOuMesNegativoRecusadoOndeEDigitado)
{
    Janela j(Preenchido());
    Digitar(j.Numero("editPrazoVendas"), QStringLiteral("24"));
    for (const char* periodo : {"editPrazoPeriodo1", "editPrazoPeriodo2", "editPrazoPeriodo3"})
        Digitar(j.Numero(periodo), QStringLiteral("6"));
    ASSERT_EQ(j.Texto("editPrazoPeriodo4"), QStringLiteral("6"));
    j.mensagens.clear();

    Digitar(j.Numero("editPrazoVendas"), QStringLiteral("-5"));
    Digitar(j.Numero("editInicioVendas"), QStringLiteral("-1"));
    const QString negativo = QStringLiteral(
        "%1 está fora do intervalo do campo \"%2\", que aceita números inteiros de 0 a 999. O campo manteve o valor.");
    EXPECT_EQ(j.mensagens.messages(),
              (QStringList{negativo.arg(QStringLiteral("-5"), QStringLiteral("Prazo de vendas (meses)")),
                           negativo.arg(QStringLiteral("-1"), QString::fromUtf8("Mês Início das vendas"))}));
    EXPECT_EQ(j.Texto("editPrazoVendas"), QStringLiteral("24"));
    EXPECT_EQ(j.Texto("editPrazoPeriodo4"), QStringLiteral("6"));
    EXPECT_FALSE(j.Texto("editInicioVendas").startsWith(QLatin1Char('-')));

    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    EXPECT_EQ(j.registro.PrazoVendas[0], 24);
    EXPECT_EQ(j.registro.PrazoPeriodo4[0], 6);
    EXPECT_GE(j.registro.InicioVendas[0], 0);
}

// A whole number the engine could only read as the end of the int range is shown as the bound it is, and saving
// the untouched page hands it back unchanged (the model then leaves the file's own number in place).
TEST(PaginaVendas, NumeroGuardadoAlemDoIntMostradoComoLimiteEDevolvidoIgual)
{
    p_Propriedades original = Preenchido();
    original.InicioVendas[0] = std::numeric_limits<int>::max();
    original.PrazoVendas[0] = std::numeric_limits<int>::max();
    Janela j(original);
    Fotografar(j.janela.get(), QStringLiteral("pagina_vendas_limite"));
    for (const char* nome : {"editInicioVendas", "editPrazoVendas"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(j.Texto(nome), QStringLiteral("2.147.483.647 ou mais"));
        // Wide enough to show it whole: the first digits are never scrolled out of sight.
        const auto* campo = j.Numero(nome);
        EXPECT_GE(campo->findChild<QLineEdit*>()->width(), campo->fontMetrics().horizontalAdvance(j.Texto(nome)));
    }
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    EXPECT_TRUE(j.mensagens.messages().isEmpty());
    EXPECT_EQ(j.registro.InicioVendas[0], std::numeric_limits<int>::max());
    EXPECT_EQ(j.registro.PrazoVendas[0], std::numeric_limits<int>::max());
}

// A fraction typed into a whole-number field is refused with the field's range, as a negative is, never rounded;
// a paste the field cannot take at all is said too, not dropped in silence. The field keeps what it showed.
TEST(PaginaVendas, FracaoEColagemQueNaoCabeSaoRecusadasComAviso)
{
    struct Caso {
        const char* campo;
        const char* texto;
        bool colar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"editPrazoVendas", "12,5", false,
         "12,5 está fora do intervalo do campo \"Prazo de vendas (meses)\", que aceita números inteiros de 0 a 999."},
        {"editPrazoPeriodo1", "12,7", true,
         "12,7 está fora do intervalo do campo \"1. Período de Vendas\", que aceita números inteiros de 0 a 999."},
        {"editInicioVendas", "1500", true,
         "1.500 está fora do intervalo do campo \"Mês Início das vendas\", que aceita números inteiros de 0 a 999."},
        {"editInicioVendas", "doze", true,
         "\"doze\" não é um número: o campo \"Mês Início das vendas\" aceita números inteiros de 0 a 999."},
        {"editPercPeriodo1", "12,345678", true,
         "12,345678 tem mais casas decimais do que o campo \"1. Período de Vendas\" mostra; o campo aceita valores "
         "de 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        Janela j(Preenchido());
        kit::NumericEdit* campo = j.Numero(c.campo);
        const QString antes = j.Texto(c.campo);
        auto* linha = campo->findChild<QLineEdit*>();
        if (c.colar) {
            linha->selectAll();
            linha->insert(QString::fromUtf8(c.texto));
            QCoreApplication::processEvents();
            QMetaObject::invokeMethod(campo, "editingFinished");
        } else {
            Digitar(campo, QString::fromUtf8(c.texto));
        }
        ASSERT_EQ(j.mensagens.messages().size(), 1);
        EXPECT_TRUE(j.mensagens.lastText().startsWith(QString::fromUtf8(c.mensagem)))
            << j.mensagens.lastText().toStdString();
        EXPECT_EQ(j.Texto(c.campo), antes);
    }
}

// A fourth period worked out of a term an old file holds past its range is no figure anyone typed: the save refuses
// it as typing it would, and the record keeps what it had.
TEST(PaginaVendas, QuartoPeriodoForaDoIntervaloRecusadoAoSalvar)
{
    p_Propriedades original = Preenchido();
    original.PrazoVendas[0] = std::numeric_limits<int>::max();
    Janela j(original);
    Digitar(j.Numero("editPrazoPeriodo1"), QStringLiteral("6"));
    j.mensagens.clear();
    EXPECT_FALSE(j.janela->SalvarEFechar());
    ASSERT_EQ(j.mensagens.messages().size(), 1);
    EXPECT_TRUE(j.mensagens.lastText().contains(QString::fromUtf8(
        "está fora do intervalo do campo \"4. Período de Vendas\", que aceita números inteiros de 0 a 999.")))
        << j.mensagens.lastText().toStdString();
    EXPECT_EQ(j.registro.PrazoPeriodo4[0], original.PrazoPeriodo4[0]);
}

} // namespace

namespace {

// The page opened on a sales term the engine could only read as the end of the int range, under the Brazilian and
// the C locale: the program's own text for it ("2.147.483.647 ou mais") is never taken for typing, at the opening,
// nor when the user clicks into the field and leaves it; saved untouched, the stored term comes back. A sound term
// typed is taken; an impossible one is refused as typed.
TEST(PaginaVendas, PrazoNoLimiteNuncaELidoDeVoltaDoQueOCampoMostra)
{
    const QLocale antes;
    const struct {
        const char* nome;
        const char* processo;
        QLocale qt;
    } locais[] = {{"pt_BR", "pt_BR.UTF-8", QLocale(QLocale::Portuguese, QLocale::Brazil)}, {"C", "C", QLocale::c()}};
    for (const auto& l : locais) {
        SCOPED_TRACE(l.nome);
        std::setlocale(LC_ALL, l.processo);
        QLocale::setDefault(l.qt);
        p_Propriedades original = Preenchido();
        original.PrazoVendas[0] = std::numeric_limits<int>::max();
        for (int abertura = 0; abertura < 2; ++abertura) {
            Janela j(original);
            QApplication::setActiveWindow(j.janela.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get(), kEsperaMaximaMs));
            QCoreApplication::processEvents();
            EXPECT_EQ(j.Texto("editPrazoVendas"), QStringLiteral("2.147.483.647 ou mais"));
            j.janela->resize(1366, 768);
            Fotografar(j.janela.get(),
                       QStringLiteral("pagina_vendas_prazo_no_limite_%1").arg(QString::fromLatin1(l.nome)));
            // Into the field and out of it, twice, as a user clicks around.
            for (int vez = 0; vez < 2; ++vez) {
                j.Numero("editPrazoVendas")->findChild<QLineEdit*>()->setFocus();
                QCoreApplication::processEvents();
                EXPECT_EQ(j.Texto("editPrazoVendas"), QStringLiteral("2.147.483.647"));
                j.Numero("editInicioVendas")->findChild<QLineEdit*>()->setFocus();
                QCoreApplication::processEvents();
                EXPECT_EQ(j.Texto("editPrazoVendas"), QStringLiteral("2.147.483.647 ou mais"));
            }
            EXPECT_TRUE(j.mensagens.messages().isEmpty()) << j.mensagens.lastText().toStdString();
            ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
            QCoreApplication::processEvents();
            EXPECT_TRUE(j.mensagens.messages().isEmpty()) << j.mensagens.lastText().toStdString();
            EXPECT_EQ(j.registro.PrazoVendas[0], std::numeric_limits<int>::max());
        }
        {
            Janela j(original);
            Digitar(j.Numero("editPrazoVendas"), QStringLiteral("240"));
            QCoreApplication::processEvents();
            EXPECT_TRUE(j.mensagens.messages().isEmpty()) << j.mensagens.lastText().toStdString();
            ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
            EXPECT_EQ(j.registro.PrazoVendas[0], 240);
        }
        {
            Janela j(original);
            Digitar(j.Numero("editPrazoVendas"), QStringLiteral("12,5"));
            QCoreApplication::processEvents();
            EXPECT_EQ(j.mensagens.messages(), QStringList{QString::fromUtf8(
                                                  "12,5 está fora do intervalo do campo \"Prazo de vendas (meses)\", "
                                                  "que aceita números inteiros de 0 a 999. O campo manteve o valor.")});
            // The stored term comes back, still named as the bound it is once the user is elsewhere.
            EXPECT_TRUE(j.Texto("editPrazoVendas").startsWith(QStringLiteral("2.147.483.647")));
            QApplication::setActiveWindow(j.janela.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get(), kEsperaMaximaMs));
            j.Numero("editInicioVendas")->findChild<QLineEdit*>()->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(j.Texto("editPrazoVendas"), QStringLiteral("2.147.483.647 ou mais"));
            EXPECT_EQ(j.mensagens.messages().size(), 1);
            ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
            EXPECT_EQ(j.registro.PrazoVendas[0], std::numeric_limits<int>::max());
        }
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(antes);
}

} // namespace
