// The works page and its schedule-curve dialog: the worked distributions from the calculation's kernel, the dialog
// opened from the page (defaults written, curve parameters handed back), the page's refusals, the kinds without a
// dialog, the budget date kept exact, the unchanged round trip, one duration limit for the page and the dialog, and
// the dialog's up-down buttons in their narrower ranges.
#include "AjudaEditor.h"

#include "editor/RecusaDominio.h"
#include "editor/TextosEditor.h"
#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CCronogramaObras.h"
#include "editor/paginas/CWZDObras.h"
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The whole numbers from `minimo` to `maximo`, as the refusal of a count or a month with its own range names them.
DominioCampo Inteiros(int minimo, int maximo)
{
    return DominioCampo{{4, 0}, double(minimo), double(maximo), false, 1.0, true};
}

struct Janela {
    explicit Janela(const p_Propriedades& r) : registro(r)
    {
        registro.PaginaInicial = 4;
        janela = std::make_unique<CFrmEmpreendimentos>(registro, mensagens);
        janela->show();
    }
    CWZDObras* Pagina() const { return static_cast<CWZDObras*>(janela->Pagina(PaginaPropriedades::Obras)); }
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
    PreencherPagina(p, PaginaPropriedades::Obras);
    p.DataOrcamento = 45292.0;
    for (int s = 0; s < 3; ++s) {
        p.DistribuicoesObra[s] = s % 2;
        p.IniciosObra[s] = 2 + s;
        p.PrazosObra[s] = 12 + s;
    }
    return p;
}

TEST(CronogramaObras, DistribuicoesDoKernelDoCalculo)
{
    struct Caso {
        const char* nome;
        bool linear;
        double inflexao, forma;
        int n;
        std::vector<double> mensal, acumulado;
        double tolerancia;
    };
    const Caso casos[] = {
        {"Linear 1", true, 0, 0, 1, {100}, {100}, 1e-12},
        {"Linear 3", true, 0, 0, 3, {100 / 3.0, 100 / 3.0, 100 / 3.0}, {100 / 3.0, 200 / 3.0, 100}, 1e-12},
        {"Linear 7",
         true,
         0,
         0,
         7,
         std::vector<double>(7, 100 / 7.0),
         {100 / 7.0, 200 / 7.0, 300 / 7.0, 400 / 7.0, 500 / 7.0, 600 / 7.0, 100},
         1e-12},
        // Published with four decimals.
        {"Curva S 4", false, 30, 1.5, 4, {18.7158, 29.9888, 30.9262, 20.3693}, {18.7158, 48.7046, 79.6307, 100}, 5e-5},
        {"Curva S 6", false, 70, 3.5, 6, {12.2549, 26.7490, 29.0682, 21.3207, 9.3614, 1.2459}, {}, 5e-5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Eigen::MatrixXd d = CCronogramaObras::Distribuicao(c.linear, c.inflexao, c.forma, c.n);
        ASSERT_EQ(d.rows(), c.n);
        for (int k = 0; k < c.n; ++k) {
            EXPECT_NEAR(d(k, 0), c.mensal[k], c.tolerancia) << k;
            if (!c.acumulado.empty()) {
                EXPECT_NEAR(d(k, 1), c.acumulado[k], c.tolerancia) << k;
            }
            // Never a negative month, never past 100 % (the rounded monthly share gave both).
            EXPECT_GE(d(k, 0), 0.0);
            EXPECT_LE(d(k, 1), 100.0 + 1e-9);
        }
        EXPECT_NEAR(d(c.n - 1, 1), 100.0, 1e-9);
    }
    for (int n : {0, -3, 1001}) EXPECT_EQ(CCronogramaObras::Distribuicao(true, 0, 0, n).rows(), 0) << n;
    for (int n = 1; n <= 1000; ++n) {
        const Eigen::MatrixXd d = CCronogramaObras::Distribuicao(true, 0, 0, n);
        ASSERT_TRUE((d.col(0).array() > 0).all() && d.col(1).maxCoeff() <= 100.0 + 1e-9) << n;
    }
}

TEST(PaginaObras, DialogoRecebeOsParametrosDaEtapaEDevolveCurvaEPrazos)
{
    p_Propriedades original = Preenchido();
    original.FormasObra = {2.5, 0, 0};
    original.InflexoesObra = {45, 0, 0};
    original.DistribuicoesObra = {1, 0, 0};
    Janela j(original);
    Fotografar(j.janela.get(), QStringLiteral("pagina_obras"));

    int vezes = 0;
    j.Pagina()->DefinirExecucaoDialogo([&](CCronogramaObras& d) {
        ++vezes;
        d.show();
        auto* grafico = d.Grafico();
        if (vezes == 1) {
            EXPECT_EQ(Achar<QComboBox>(&d, "comboForma")->currentText(), QStringLiteral("2,5"));
            EXPECT_EQ(Achar<QComboBox>(&d, "comboInflexao")->currentText(), QStringLiteral("45"));
            EXPECT_TRUE(Achar<QRadioButton>(&d, "radioCurvaS")->isChecked());
            EXPECT_EQ(grafico->pointCount(0), 12);
            EXPECT_EQ(grafico->pointCount(1), 12);
            Achar<QComboBox>(&d, "comboForma")->setCurrentIndex(4);
            Achar<QComboBox>(&d, "comboInflexao")->setCurrentIndex(8);
            Achar<QAbstractButton>(&d, "checkRotulosAcumulado")->click();
            Fotografar(&d, QStringLiteral("cronograma_curva_s"));
            EXPECT_TRUE(grafico->pointLabelsVisible(1));
            // A duration out of range empties the chart; back in range, it is drawn again.
            Digitar(Achar<kit::NumericEdit>(&d, "editPrazo"), QStringLiteral("1001"));
            EXPECT_EQ(grafico->pointCount(0), 0);
            Digitar(Achar<kit::NumericEdit>(&d, "editPrazo"), QStringLiteral("24"));
            EXPECT_EQ(grafico->pointCount(1), 24);
            d.accept();
            return d.result() == QDialog::Accepted;
        }
        EXPECT_TRUE(Achar<QRadioButton>(&d, "radioLinear")->isChecked());
        EXPECT_FALSE(Achar<QComboBox>(&d, "comboForma")->isEnabled());
        Achar<QAbstractButton>(&d, "checkRotulosPeriodo")->click();
        Fotografar(&d, QStringLiteral("cronograma_linear"));
        d.accept();
        return true;
    });
    Achar<QPushButton>(j.janela.get(), "botaoCronograma")->click();
    EXPECT_EQ(j.registro.FormasObra[0], 3.5);
    EXPECT_EQ(j.registro.InflexoesObra[0], 70);
    EXPECT_EQ(j.Texto("editPrazoEtapa"), QStringLiteral("24"));
    EXPECT_EQ(j.Combo("comboDistribuicaoObras")->currentIndex(), 1);

    // Stage 2: never-set I and S get 30 and 1.5 before the dialog; "Aplicar" on Linear stores 0 and 0.
    j.Combo("comboEtapa")->setCurrentIndex(1);
    EXPECT_EQ(j.registro.PrazosObra[0], 24);
    EXPECT_EQ(j.registro.DistribuicoesObra[0], 1);
    Achar<QPushButton>(j.janela.get(), "botaoCronograma")->click();
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(j.registro.FormasObra[1], 0);
    EXPECT_EQ(j.registro.InflexoesObra[1], 0);
    EXPECT_EQ(j.Combo("comboDistribuicaoObras")->currentIndex(), 0);
    ASSERT_TRUE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.registro.ObrasAlteradas, 1);
    EXPECT_TRUE(j.mensagens.entries().empty());
}

TEST(PaginaObras, PrazoOuInicioForaDosLimitesNaoAbremODialogoETiposSemDialogo)
{
    Janela j(Preenchido());
    int vezes = 0;
    j.Pagina()->DefinirExecucaoDialogo([&](CCronogramaObras&) { return ++vezes, false; });
    // The button refuses a duration beyond what the dialog takes (1000): 1001-1200, which the field takes as any
    // works term, opened a dialog that had no chart to show.
    const auto prazoForaDaFaixa = [](double prazo) {
        return QString::fromUtf8("Prazo de obras da etapa não pode ser 0 ou superior a 100 anos.\n") +
               MensagemForaDoDominio(prazo, QStringLiteral("Prazo da etapa (meses)"), Inteiros(1, 1000));
    };
    const QString inicioForaDaFaixa =
        QString::fromUtf8("Mês de início de obras da etapa não pode ser 0 ou superior a 20 anos (240 meses).");
    const struct {
        const char* prazo;
        const char* inicio;
        QString mensagem;
    } casos[] = {
        {"0", "3", prazoForaDaFaixa(0)},
        // Refused where it is typed: the 0 shown before comes back, which the schedule then refuses.
        {"-5", "3", prazoForaDaFaixa(0)},
        {"1001", "3", prazoForaDaFaixa(1001)},
        {"1200", "3", prazoForaDaFaixa(1200)},
        // Refused where it is typed: the 1200 shown before comes back.
        {"1201", "3", prazoForaDaFaixa(1200)},
        {"12", "241", inicioForaDaFaixa},
        {"12", "0", inicioForaDaFaixa},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prazo);
        j.mensagens.clear();
        Digitar(j.Numero("editPrazoEtapa"), QString::fromLatin1(c.prazo));
        Digitar(j.Numero("editInicioEtapa"), QString::fromLatin1(c.inicio));
        j.Pagina()->EditarCronograma();
        QStringList esperadas{c.mensagem};
        // Past the field's own range the figure is refused where it is typed first, and the one shown before stays.
        if (const QString p = QString::fromLatin1(c.prazo); p == QLatin1String("-5") || p == QLatin1String("1201"))
            esperadas.prepend(QStringLiteral("%1 está fora do intervalo do campo \"Prazo da etapa (meses)\", que "
                                             "aceita números inteiros de 0 a 1.200. O campo manteve o valor.")
                                  .arg(p == QLatin1String("-5") ? p : QStringLiteral("1.201")));
        EXPECT_EQ(j.mensagens.messages(), esperadas);
    }
    EXPECT_EQ(vezes, 0);
    // The ends the dialog takes open it.
    for (const char* prazo : {"1", "1000"}) {
        SCOPED_TRACE(prazo);
        j.mensagens.clear();
        Digitar(j.Numero("editPrazoEtapa"), QString::fromLatin1(prazo));
        Digitar(j.Numero("editInicioEtapa"), QStringLiteral("3"));
        j.Pagina()->EditarCronograma();
        EXPECT_TRUE(j.mensagens.entries().empty()) << j.mensagens.lastText().toStdString();
    }
    EXPECT_EQ(vezes, 2);
    // A negative duration never reaches the record: the field takes back the number it showed.
    Digitar(j.Numero("editPrazoEtapa"), QStringLiteral("12"));
    Digitar(j.Numero("editPrazoEtapa"), QStringLiteral("-5"));
    EXPECT_EQ(j.Numero("editPrazoEtapa")->value(), 12);
    Digitar(j.Numero("editPrazoEtapa"), QStringLiteral("12"));
    Digitar(j.Numero("editInicioEtapa"), QStringLiteral("3"));

    auto* botao = Achar<QPushButton>(j.janela.get(), "botaoCronograma");
    Escolher(j.Combo("comboDistribuicaoObras"), 3);
    EXPECT_FALSE(botao->isVisible());
    EXPECT_FALSE(j.Numero("editPrazoEtapa")->isEnabled());
    Escolher(j.Combo("comboDistribuicaoObras"), 2);
    EXPECT_FALSE(botao->isVisible());
    EXPECT_TRUE(j.Numero("editPrazoEtapa")->isEnabled());
    j.Pagina()->EditarCronograma();
    EXPECT_EQ(vezes, 2);
    Escolher(j.Combo("comboDistribuicaoObras"), 0);
    EXPECT_TRUE(botao->isVisible());
}

TEST(PaginaObras, SemMudancaNadaGravaEUmaEdicaoGravaOBlocoComADataExata)
{
    {
        const p_Propriedades original = Preenchido();
        Janela j(original);
        ASSERT_TRUE(j.janela->SalvarEFechar());
        p_Propriedades esperado = original;
        esperado.PaginaInicial = 4;
        EXPECT_EQ(j.registro, esperado);
    }
    for (double data : {45292.5, 0.0, -7.0}) {
        SCOPED_TRACE(data);
        p_Propriedades original = Preenchido();
        original.DataOrcamento = data;
        Janela j(original);
        EXPECT_GE(Achar<QDateEdit>(j.janela.get(), "dataOrcamento")->date().year(), 1900);
        Digitar(j.Numero("editMesesPreObras"), QStringLiteral("4"));
        ASSERT_TRUE(j.janela->SalvarEFechar());
        p_Propriedades esperado = original;
        esperado.PaginaInicial = 4;
        esperado.MesesPreObras = 4;
        esperado.ObrasAlteradas = 1;
        // The cost-update options are not offered: reset on every write of the block.
        esperado.OrcamentoDataDiferente = 0;
        esperado.AtualizarAteDataProjeto = 0;
        esperado.CorrigirCustoObras = 0;
        esperado.IndiceCorrecaoOrcamento = 0;
        EXPECT_EQ(j.registro, esperado);
    }
}

TEST(PaginaObras, PrazoDeMilMesesDoDialogoEDeUmTermoDeObrasNaPagina)
{
    Janela j(Preenchido());
    // "Aplicar" with the dialog's largest duration: the page shows it and saves it.
    j.Pagina()->DefinirExecucaoDialogo([](CCronogramaObras& d) {
        Digitar(Achar<kit::NumericEdit>(&d, "editPrazo"), QStringLiteral("1000"));
        d.accept();
        return d.result() == QDialog::Accepted;
    });
    Achar<QPushButton>(j.janela.get(), "botaoCronograma")->click();
    EXPECT_EQ(j.Texto("editPrazoEtapa"), QStringLiteral("1.000"));
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    EXPECT_EQ(j.registro.PrazosObra[0], 1000);
    EXPECT_TRUE(j.mensagens.entries().empty());

    // Typed on the page: a works term up to 1200 is taken (a stage of similar works or an existing schedule needs no
    // curve); past it the figure is refused where it is typed, and the duration shown before is what is saved.
    const struct {
        const char* prazo;
        int gravado; // 0: the stage's duration as it was
        const char* mensagem;
    } casos[] = {
        {"1000", 1000, nullptr},
        {"1200", 1200, nullptr},
        {"1201", 0,
         "1.201 está fora do intervalo do campo \"Prazo da etapa (meses)\", que aceita números inteiros de 0 a 1.200. "
         "O campo "
         "manteve o valor."},
        {"9999", 0,
         "9.999 está fora do intervalo do campo \"Prazo da etapa (meses)\", que aceita números inteiros de 0 a 1.200. "
         "O campo "
         "manteve o valor."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prazo);
        Janela k(Preenchido());
        const int antes = k.registro.PrazosObra[0];
        Digitar(k.Numero("editPrazoEtapa"), QString::fromLatin1(c.prazo));
        EXPECT_EQ(k.mensagens.messages(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        k.mensagens.clear();
        ASSERT_TRUE(k.janela->SalvarEFechar()) << k.mensagens.lastText().toStdString();
        EXPECT_EQ(k.registro.PrazosObra[0], c.gravado ? c.gravado : antes);
    }
}

TEST(CronogramaObras, BotoesNumaFaixaMenorQueADigitadaEAplicarConfereOQueMostra)
{
    quadro::RecordingMessageService mensagens;
    const auto dialogo = [&](int prazo, int inicio) {
        auto d = std::make_unique<CCronogramaObras>(mensagens);
        d->Prazo = prazo;
        d->Inicio = inicio;
        d->Iniciar();
        d->show();
        return d;
    };
    // The buttons step through 1-500 and 1-100; from a typed value beyond, the first step comes back to the end.
    const struct {
        const char* campo;
        int inicial;
        int passos;
        int esperado;
    } giros[] = {
        {"editPrazo", 499, 3, 500},   {"editPrazo", 2, -5, 1},    {"editPrazo", 1000, -1, 500},
        {"editPrazo", 1000, 1, 1000}, {"editInicio", 99, 2, 100}, {"editInicio", 240, -1, 100},
        {"editInicio", 1, -1, 1},
    };
    for (const auto& g : giros) {
        SCOPED_TRACE(std::string(g.campo) + " " + std::to_string(g.inicial) + " " + std::to_string(g.passos));
        auto d = dialogo(12, 3);
        auto* e = Achar<kit::NumericEdit>(d.get(), g.campo);
        Digitar(e, QString::number(g.inicial));
        static_cast<QAbstractSpinBox*>(e)->stepBy(g.passos); // what the up-down buttons do
        EXPECT_EQ(e->value(), g.esperado);
    }

    // "Aplicar" takes what may be typed (durations up to 1000, starts up to 240) and refuses beyond, also a value
    // the dialog was handed.
    const QString prazo = QStringLiteral("Prazo etapa (meses)");
    const QString inicio = QString::fromUtf8("Mês inicio etapa");
    const struct {
        int prazo;
        int inicio;
        QString mensagem; // empty: applied
    } casos[] = {
        {1000, 240, {}},
        {1, 1, {}},
        {1001, 3, MensagemForaDoDominio(1001, prazo, Inteiros(1, 1000))},
        {12, 241, MensagemForaDoDominio(241, inicio, Inteiros(1, 240))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prazo);
        mensagens.clear();
        auto d = dialogo(c.prazo, c.inicio);
        d->accept();
        EXPECT_EQ(d->result() == QDialog::Accepted, c.mensagem.isEmpty());
        EXPECT_EQ(mensagens.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(d->Prazo, c.prazo);
            EXPECT_EQ(d->Inicio, c.inicio);
        }
    }
    // Typed below the ranges: 0 is refused by "Aplicar"; a negative figure where it is typed, and the number shown
    // before comes back.
    const struct {
        const char* campo;
        const char* digitado;
        QString mensagem;
        double mostrado; // what the field holds afterwards
    } digitados[] = {
        {"editPrazo", "0", MensagemForaDoDominio(0, prazo, Inteiros(1, 1000)), 0},
        {"editInicio", "0", MensagemForaDoDominio(0, inicio, Inteiros(1, 240)), 0},
        {"editPrazo", "-1", MensagemForaDoDominio(-1, prazo, Inteiros(1, 1000)), 12},
        {"editInicio", "-1", MensagemForaDoDominio(-1, inicio, Inteiros(1, 240)), 3},
    };
    for (const auto& c : digitados) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        mensagens.clear();
        auto d = dialogo(12, 3);
        auto* e = Achar<kit::NumericEdit>(d.get(), c.campo);
        Digitar(e, QString::fromLatin1(c.digitado));
        d->accept();
        EXPECT_EQ(mensagens.messages().value(0), c.mensagem);
        EXPECT_EQ(e->value(), c.mostrado);
        EXPECT_EQ(d->result() == QDialog::Accepted, c.mostrado != 0);
    }
}

} // namespace
