// The receivables page: unchanged round trip, shares entered in the grid (pt-BR commas) and their sum within the
// cells' resolution, shares and counts out of range refused with nothing lost, the months of the property grid
// refused out of range down to the saved file, the rates of the property grid and their period switch,
// securitisation kept per stage, and the cells in column 9 of the file.
#include "AjudaEditor.h"
#include "testes/modelo/ApoioModelo.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CWZDRecebimentos.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/NumericGrid.h"
#include "plataforma/kit/PropertyGrid.h"
#include "testes/comum/RecordingMessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Janela {
    explicit Janela(const p_Propriedades& r) : registro(r)
    {
        registro.PaginaInicial = 6;
        janela = std::make_unique<CFrmEmpreendimentos>(registro, mensagens);
        janela->show();
    }
    CWZDRecebimentos* Pagina() const
    {
        return static_cast<CWZDRecebimentos*>(janela->Pagina(PaginaPropriedades::Recebimentos));
    }
    kit::NumericGrid* Grade() const { return Pagina()->Grade(); }
    kit::PropertyGrid* Props() const { return Pagina()->Propriedades(); }
    QComboBox* Etapa() const { return Achar<QComboBox>(janela.get(), "comboEtapa"); }
    // What the grid's in-place editor does with the text typed (the editor itself is the kit's, tested there).
    void Celula(int linha, int coluna, const QString& texto) const
    {
        EXPECT_TRUE(Grade()->editFromText(linha, coluna, texto)) << linha << " " << coluna;
    }

    // Types into the grid as a user does: the first key over the selected cell opens its editor, the rest go to
    // the editor, Enter confirms.
    void Digitar(int linha, int coluna, const QString& texto) const
    {
        kit::NumericGrid* g = Grade();
        g->setCurrentCell(linha, coluna);
        QTest::keyClicks(g, texto.left(1));
        QLineEdit* editor = nullptr;
        for (auto* e : g->findChildren<QLineEdit*>(QStringLiteral("editorNumero")))
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr) << linha << " " << coluna;
        QTest::keyClicks(editor, texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    p_Propriedades registro;
    quadro::RecordingMessageService mensagens;
    std::unique_ptr<CFrmEmpreendimentos> janela;
};

p_Propriedades Preenchido(int tipoEstudo = 2)
{
    p_Propriedades p = RegistroCom(3, 1, tipoEstudo);
    PreencherPagina(p, PaginaPropriedades::Recebimentos);
    for (std::size_t s = 0; s < 3; ++s) {
        for (auto& v : p.PercentualCondicao) v[s] = 0;
        // Shares an exact double compare refused: 11.87 + 75.93 + 12.2 is not 100 in binary.
        p.PercentualCondicao[0][s] = 0.1187;
        p.PercentualCondicao[4][s] = 0.7593;
        p.PercentualCondicao[7][s] = 0.122;
        p.ModoRecebimento[s] = 1;
    }
    return p;
}

TEST(PaginaRecebimentos, AbertaESalvaSemMudancaDevolveORegistroIgual)
{
    const p_Propriedades original = Preenchido();
    Janela j(original);
    Fotografar(j.janela.get(), QStringLiteral("pagina_recebimentos"));
    for (int e : {1, 2, 0}) j.Etapa()->setCurrentIndex(e);
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    p_Propriedades esperado = original;
    esperado.PaginaInicial = 6;
    esperado.RecebimentosAlterados = 1;
    EXPECT_EQ(j.registro, esperado);
}

TEST(PaginaRecebimentos, SomaDosPercentuaisFechaEm100NaResolucaoDasCelulas)
{
    const struct {
        const char* a;
        const char* b;
        const char* c;
        bool aceita;
    } casos[] = {
        {"40", "30", "30", true},       {"11,87", "75,93", "12,2", true}, {"33,3333", "33,3333", "33,3334", true},
        {"40", "30", "29,9999", false}, {"40", "30", "30,0001", false},   {"0", "0", "0", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        Janela j(Preenchido());
        j.Celula(0, 1, QString::fromUtf8(c.a));
        j.Celula(4, 1, QString::fromUtf8(c.b));
        j.Celula(7, 1, QString::fromUtf8(c.c));
        const p_Propriedades antes = j.registro;
        j.Etapa()->setCurrentIndex(1);
        EXPECT_EQ(j.Etapa()->currentIndex(), c.aceita ? 1 : 0);
        if (c.aceita) {
            EXPECT_TRUE(j.mensagens.entries().empty()) << j.mensagens.lastText().toStdString();
            continue;
        }
        EXPECT_EQ(j.mensagens.messages(),
                  QStringList{QStringLiteral("A soma dos percentuais precisa ser igual a 100%.")});
        EXPECT_FALSE(j.janela->SalvarEFechar());
        EXPECT_TRUE(j.janela->isVisible());
        EXPECT_EQ(j.registro, antes);
    }
    EXPECT_TRUE(CWZDRecebimentos::SomaFechaEm100(100.00004));
    EXPECT_FALSE(CWZDRecebimentos::SomaFechaEm100(100.0001));

    // Saved as typed; also checked by schedule.
    Janela j(Preenchido());
    j.Celula(0, 1, QStringLiteral("40"));
    j.Celula(4, 1, QStringLiteral("30"));
    j.Celula(7, 1, QStringLiteral("30"));
    ASSERT_TRUE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.registro.PercentualCondicao[0][0], 0.4);
    EXPECT_EQ(j.registro.PercentualCondicao[4][0], 0.3);
    EXPECT_EQ(j.registro.PercentualCondicao[7][0], 0.3);
    Janela k(Preenchido());
    Achar<QRadioButton>(k.janela.get(), "radioConformeCronograma")->click();
    EXPECT_FALSE(k.Grade()->isEnabled());
    k.Grade()->setEnabled(true);
    k.Celula(7, 1, QStringLiteral("12,1999"));
    k.Grade()->setEnabled(false);
    EXPECT_FALSE(k.janela->SalvarEFechar());
}

TEST(PaginaRecebimentos, PercentualOuPrazoForaDoIntervaloRecusadosSemPerderNada)
{
    Janela j(Preenchido());
    // A refused share does not stay on screen: the cell shows its stored share again.
    j.Celula(0, 1, QStringLiteral("-10"));
    EXPECT_EQ(j.mensagens.messages(),
              QStringList{QStringLiteral("Valor deve estar entre 0 % e 100 %\n-10 % está fora do intervalo do "
                                         "campo \"A Vista (%)\". O campo manteve o valor.")});
    EXPECT_DOUBLE_EQ(j.Grade()->number(0, 1), 11.87);
    j.Celula(4, 1, QStringLiteral("97,93"));
    const p_Propriedades antes = j.registro;
    EXPECT_FALSE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.registro, antes);
    j.Celula(0, 1, QStringLiteral("0"));
    j.Celula(4, 1, QStringLiteral("87,8"));
    // Counts: "Mensais" takes one; a locked cell takes none.
    EXPECT_TRUE(j.Grade()->isCellEditable(4, 2));
    EXPECT_FALSE(j.Grade()->isCellEditable(1, 2));
    EXPECT_TRUE(j.Grade()->isCellHidden(1, 2));

    // A count or a month out of 0-1000: the message (with the range) and the cell shows what it held before, also
    // after an edit the page took but has not stored yet.
    j.Celula(9, 3, QStringLiteral("14"));
    const struct {
        int linha, coluna;
        const char* digitado;
        double mostrado;
        const char* rotulo;
        const char* condicao;
        const char* valor;
    } casos[] = {
        {4, 2, "1001", double(antes.ParcelasMensais[0]), "Parcelas", "Mensais", "1.001"},
        {9, 3, "3000000000", 14, "Mês Início", "Extra 1", "3.000.000.000"},
        {9, 3, "-5", 14, "Mês Início", "Extra 1", "-5"},
        {9, 3, "1300", 14, "Mês Início", "Extra 1", "1.300"},
        {7, 5, "1300", double(antes.RecebimentoRepasse[0]), "Recebimento Repasse", "Repasse", "1.300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        j.mensagens.clear();
        j.Celula(c.linha, c.coluna, QString::fromLatin1(c.digitado));
        EXPECT_EQ(
            j.mensagens.messages(),
            QStringList{
                QStringLiteral("Prazo Inconsistente !\n%1 está fora do intervalo do campo \"%3 (%2)\", que aceita "
                               "números inteiros de 0 a 1.000. O campo manteve o valor.")
                    .arg(QString::fromUtf8(c.valor), QString::fromUtf8(c.rotulo), QString::fromUtf8(c.condicao))});
        EXPECT_EQ(j.Grade()->number(c.linha, c.coluna), c.mostrado);
    }
    j.mensagens.clear();
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    EXPECT_TRUE(j.mensagens.entries().empty());
    EXPECT_EQ(j.registro.ParcelasMensais[0], antes.ParcelasMensais[0]);
    EXPECT_EQ(j.registro.MesExtra1[0], 14);
    EXPECT_EQ(j.registro.RecebimentoRepasse[0], antes.RecebimentoRepasse[0]);

    EXPECT_EQ(j.registro.PercentualCondicao[4][0], 0.878);
    EXPECT_EQ(j.registro.PercentualCondicao[0][0], 0.0);

    Janela k(Preenchido());
    k.Celula(0, 1, QStringLiteral("0"));
    k.Celula(4, 1, QStringLiteral("87,8"));
    k.Celula(4, 2, QStringLiteral("36"));
    ASSERT_TRUE(k.janela->SalvarEFechar());
    EXPECT_EQ(k.registro.ParcelasMensais[0], 36);
}

TEST(PaginaRecebimentos, TaxasDaGradeDePropriedadesESecuritizacao)
{
    p_Propriedades original = Preenchido();
    original.IndiceAnualAteChaves = {1, 1, 1};
    Janela j(original);
    kit::PropertyGrid* g = j.Props();
    ASSERT_TRUE(g->editFromText(3, QStringLiteral("12")));
    EXPECT_EQ(j.registro.CorrecaoAnualAteChaves[0], 0.12);
    EXPECT_NEAR(j.registro.CorrecaoMensalAteChaves[0], 0.0094887929, 1e-10);
    ASSERT_TRUE(g->editFromText(4, QStringLiteral("Mensal")));
    EXPECT_EQ(j.registro.IndiceAnualAteChaves[0], 0);
    EXPECT_EQ(j.registro.CorrecaoMensalAteChaves[0], 0.12);
    EXPECT_NEAR(j.registro.CorrecaoAnualAteChaves[0], 2.8959759925, 1e-9);
    EXPECT_EQ(g->displayText(3), QStringLiteral("12,0000"));

    // -100 % a year has no monthly rate: refused, the stored rate stays and is shown again.
    const p_Propriedades antes = j.registro;
    ASSERT_TRUE(g->editFromText(9, QStringLiteral("-100")));
    EXPECT_EQ(j.mensagens.messages().size(), 1);
    EXPECT_EQ(j.registro, antes);
    EXPECT_EQ(g->number(9), antes.JurosAnualAteChaves[0]);
    ASSERT_TRUE(g->editFromText(9, QStringLiteral("6")));
    EXPECT_NEAR(j.registro.JurosMensalAteChaves[0], std::pow(1.06, 1.0 / 12.0) - 1.0, 1e-15);

    ASSERT_TRUE(g->editFromText(11, QStringLiteral("Sim")));
    EXPECT_EQ(j.registro.Securitizacao[0], 1);
    j.Etapa()->setCurrentIndex(1);
    j.Etapa()->setCurrentIndex(0);
    EXPECT_EQ(g->displayText(11), QStringLiteral("Sim"));
    ASSERT_TRUE(j.janela->SalvarEFechar());
    // The combined monthly rate follows the edited rates.
    EXPECT_NEAR(j.registro.TaxaMensalAteChaves[0], (1 + j.registro.JurosMensalAteChaves[0]) * (1.12) - 1, 1e-15);
    // Codes outside the lists were shown as no option and are kept.
    EXPECT_EQ(j.registro.AmortizacaoMensais[1], original.AmortizacaoMensais[1]);

    Janela involutivo(Preenchido(1));
    EXPECT_FALSE(involutivo.Props()->contains(11));
    EXPECT_TRUE(involutivo.Props()->contains(16));
}

TEST(PaginaRecebimentos, ValoresDaGradeChegamAColuna9NaFaixaDaEtapa)
{
    apoio::PastaTemporaria pasta;
    apoio::InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("Recebimentos.mvlx");
    {
        auto modelo = apoio::NovoModelo(ui, caminho, 2, 2);
        ASSERT_EQ(modelo->LerPropriedades(), 1);
        p_Propriedades p = modelo->Propriedades();
        p.NumeroEmprestimos = 1;
        p.DimensionarTabelas();
        p.PercentualCondicao[0] = {1.0, 1.0};
        quadro::RecordingMessageService mensagens;
        p.PaginaInicial = 6;
        CFrmEmpreendimentos janela(p, mensagens);
        janela.show();
        auto* pagina = static_cast<CWZDRecebimentos*>(janela.Pagina(PaginaPropriedades::Recebimentos));
        Achar<QComboBox>(&janela, "comboEtapa")->setCurrentIndex(1);
        Achar<QRadioButton>(&janela, "radioParcelado")->click();
        kit::NumericGrid* g = pagina->Grade();
        const auto celula = [g](int r, int c, const QString& t) { EXPECT_TRUE(g->editFromText(r, c, t)); };
        celula(0, 1, QStringLiteral("12,5"));
        celula(4, 1, QStringLiteral("87,5"));
        celula(4, 2, QStringLiteral("48"));
        ASSERT_TRUE(janela.SalvarEFechar()) << mensagens.lastText().toStdString();
        modelo->DefinirPropriedades(p);
        ASSERT_EQ(modelo->GravarPropriedades(), 1);
        ASSERT_EQ(modelo->GravarArquivo(), 1);
    }
    const apoio::PastaLida lida = apoio::LerComOpenpyxl(caminho);
    EXPECT_EQ(lida.Numero("MVL_DATA", 1 + 70, 9), 1.0);
    EXPECT_EQ(lida.Numero("MVL_DATA", 2 + 70, 9), 0.125);
    EXPECT_EQ(lida.Numero("MVL_DATA", 6 + 70, 9), 0.875);
    EXPECT_EQ(lida.Numero("MVL_DATA", 15 + 70, 9), 48.0);
    EXPECT_EQ(lida.Numero("MVL_DATA", 2, 9), 1.0);
}

TEST(PaginaRecebimentos, MesesForaDoIntervaloNaGradeDePropriedadesNaoChegamAoArquivo)
{
    // Each whole-number property takes a valid month, then entries its int must not hold; the file keeps the month.
    const struct {
        int id;
        const char* rotulo;
        int linha;
        const char* valido;
        int esperado;
    } campos[] = {
        {2, "Prazo de carência", 56, "1.200", 1200},
        {14, "Mês Início", 64, "0", 0},
        {15, "Prazo em meses", 65, "36", 36},
    };
    const struct {
        const char* texto;
        bool numero; // a number out of range gets the range message; a text that is no number changes nothing
        const char* mostrado;
    } recusados[] = {
        {"3000000000", true, "3.000.000.000"},
        {"4294967296", true, "4.294.967.296"},
        {"-5", true, "-5"},
        {"1201", true, "1.201"},
        {"12,5", true, "12,5"},
        {"0,7", true, "0,7"},
        {"abc", false, ""},
        {"12a", false, ""},
    };
    apoio::PastaTemporaria pasta;
    apoio::InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("Meses.mvlx");
    {
        auto modelo = apoio::NovoModelo(ui, caminho, 2, 1);
        ASSERT_EQ(modelo->LerPropriedades(), 1);
        p_Propriedades p = modelo->Propriedades();
        p.NumeroEmprestimos = 1;
        p.DimensionarTabelas();
        p.PercentualCondicao[0] = {1.0};
        p.ModoRecebimento = {1};
        Janela j(p);
        kit::PropertyGrid* g = j.Props();
        for (const auto& c : campos) {
            SCOPED_TRACE(c.rotulo);
            ASSERT_TRUE(g->editFromText(c.id, QString::fromUtf8(c.valido)));
            for (const auto& r : recusados) {
                SCOPED_TRACE(r.texto);
                j.mensagens.clear();
                const p_Propriedades antes = j.registro;
                EXPECT_EQ(g->editFromText(c.id, QString::fromUtf8(r.texto)), r.numero);
                EXPECT_EQ(j.registro, antes);
                EXPECT_EQ(g->integer(c.id), c.esperado);
                const QStringList mensagem{
                    QStringLiteral("%1 está fora do intervalo do campo \"%2\", que aceita números "
                                   "inteiros de 0 a 1.200. O campo manteve o valor.")
                        .arg(QString::fromUtf8(r.mostrado), QString::fromUtf8(c.rotulo))};
                EXPECT_EQ(j.mensagens.messages(), r.numero ? mensagem : QStringList());
            }
        }
        ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
        modelo->DefinirPropriedades(j.registro);
        ASSERT_EQ(modelo->GravarPropriedades(), 1);
        ASSERT_EQ(modelo->GravarArquivo(), 1);
    }
    const apoio::PastaLida lida = apoio::LerComOpenpyxl(caminho);
    for (const auto& c : campos) EXPECT_EQ(lida.Numero("MVL_DATA", c.linha, 9), c.esperado) << c.rotulo;
}

} // namespace

// Typed over a selected cell, a value replaces the one shown (not appended to it); what a cell cannot take (a
// sign where the figure has none, a word, a number beyond either end of its domain) is said, naming the cell, the
// value and the range, and the cell keeps its value; the ends themselves are taken.
TEST(PaginaRecebimentos, DigitadoSubstituiOValorEOQueACelulaNaoAceitaEDito)
{
    Janela j(Preenchido());
    // The range once: a share's own words give it, a count's are followed by it.
    const auto recusa = [](const char* propria, const char* valor, const char* coluna, const char* condicao,
                           const char* faixa) {
        return QStringLiteral("%1\n%2 está fora do intervalo do campo \"%4 (%3)\"%5. O campo manteve o valor.")
            .arg(QString::fromUtf8(propria), QString::fromUtf8(valor), QString::fromUtf8(coluna),
                 QString::fromUtf8(condicao),
                 *faixa ? QStringLiteral(", que aceita ") + QString::fromUtf8(faixa) : QString());
    };
    const char* prazo = "Prazo Inconsistente !";
    const char* parte = "Valor deve estar entre 0 % e 100 %";
    const struct {
        int linha, coluna;
        const char* digitado;
        double fica; // what the cell holds afterwards
        QString mensagem;
    } casos[] = {
        {4, 2, "24", 24, {}},
        {4, 2, "18", 18, {}},
        {4, 2, "24", 24, {}},
        {4, 2, "-5", 24, recusa(prazo, "-5", "Parcelas", "Mensais", "números inteiros de 0 a 1.000")},
        {4, 2, "abc", 24,
         QStringLiteral("\"abc\" não é um número: a coluna \"Parcelas\" em \"Mensais\" aceita apenas números. A "
                        "célula manteve o valor.")},
        {9, 3, "0", 0, {}},
        {9, 3, "-1", 0, recusa(prazo, "-1", "Mês Início", "Extra 1", "números inteiros de 0 a 1.000")},
        {9, 3, "1000", 1000, {}},
        {9, 3, "1001", 1000, recusa(prazo, "1.001", "Mês Início", "Extra 1", "números inteiros de 0 a 1.000")},
        {9, 3, "0", 0, {}},
        {7, 4, "7", 7, {}},
        {0, 1, "-0,0001", 11.87, recusa(parte, "-0,0001 %", "%", "A Vista", "")},
        {0, 1, "100", 100, {}},
        {0, 1, "100,0001", 100, recusa(parte, "100,0001 %", "%", "A Vista", "")},
        {0, 1, "0", 0, {}},
        {0, 1, "12,2", 12.2, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.linha) + " " + std::to_string(c.coluna) + " " + c.digitado);
        j.mensagens.clear();
        j.Digitar(c.linha, c.coluna, QString::fromUtf8(c.digitado));
        EXPECT_EQ(j.Grade()->number(c.linha, c.coluna), c.fica);
        EXPECT_EQ(j.mensagens.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << j.mensagens.messages().join(QLatin1Char('|')).toStdString();
    }
    // A picture of the editor open over a cell, the sign typed over its value (MONTIVEL_IMAGENS names the folder).
    j.janela->resize(1366, 768);
    j.Grade()->setCurrentCell(4, 2);
    QTest::keyClicks(j.Grade(), QStringLiteral("-"));
    for (auto* e : j.Grade()->findChildren<QLineEdit*>(QStringLiteral("editorNumero")))
        if (e->isVisible()) {
            QTest::keyClicks(e, QStringLiteral("5"));
            EXPECT_EQ(e->text(), QStringLiteral("-5"));
            Fotografar(j.janela.get(), QStringLiteral("recebimentos_sinal_digitado"));
            QTest::keyClick(e, Qt::Key_Escape);
        }
    QApplication::processEvents();
    EXPECT_EQ(j.Grade()->number(4, 2), 24);
    // The shares now add up to 100 again (12,2 + 75,93 + 12,2 would not: the "Repasse" share is set to 11,87).
    j.Digitar(7, 1, QStringLiteral("11,87"));
    j.mensagens.clear();
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    EXPECT_EQ(j.registro.ParcelasMensais[0], 24);
    EXPECT_EQ(j.registro.MesExtra1[0], 0);
    EXPECT_EQ(j.registro.RepassePagamento[0], 7);
    EXPECT_DOUBLE_EQ(j.registro.PercentualCondicao[0][0], 0.122);
    EXPECT_DOUBLE_EQ(j.registro.PercentualCondicao[7][0], 0.1187);
}

// The correction typed by the month is stored with its annual equivalent, which must stay a rate (above -100 % and
// up to 999,9999 % a year): the monthly figure takes -95,5 % to 22,1188 %, refused beyond them where typed, naming
// the field typed; a switch of the index that would make the figure shown such a monthly rate is refused too, the
// period and the rate kept.
TEST(PaginaRecebimentos, CorrecaoMensalSoAteOndeAAnualEquivalenteEUmaTaxa)
{
    const QString recusa = QStringLiteral("%1 está fora do intervalo do campo \"%2\", que aceita valores de -95,5 % a "
                                          "22,1188 %. O campo manteve o valor.");
    const struct {
        const char* nome;
        int indiceAnual; // the index's period as stored: 0 monthly, 1 annual
        int id;          // the property edited: 3 and 4 the correction until the keys and its index, 6 and 7 after
        const char* texto;
        const char* recusado; // the figure as the refusal says it; none when taken
    } casos[] = {
        {"mensal de 25 %", 0, 3, "25", "25 %"},
        {"mensal no maior", 0, 3, "22,1188", nullptr},
        {"mensal acima do maior", 0, 6, "22,1189", "22,1189 %"},
        {"anual no maior", 1, 6, "999,9999", nullptr},
        {"mensal no menor", 0, 3, "-95,5", nullptr},
        {"mensal de quase -100 %", 0, 6, "-99,9999", "-99,9999 %"},
        {"anual de quase -100 %", 1, 3, "-99,9999", nullptr},
        {"anual de 25 % passa a mensal", 1, 4, "Mensal", "25 %"},
        {"anual de 25 % passa a mensal, após as chaves", 1, 7, "Mensal", "25 %"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        p_Propriedades original = Preenchido();
        original.IndiceAnualAteChaves = original.IndiceAnualAposChaves = {c.indiceAnual, c.indiceAnual, c.indiceAnual};
        original.CorrecaoAnualAteChaves = original.CorrecaoAnualAposChaves = {0.25, 0.25, 0.25};
        original.CorrecaoMensalAteChaves = original.CorrecaoMensalAposChaves = {0.1, 0.1, 0.1};
        Janela j(original);
        kit::PropertyGrid* g = j.Props();
        const p_Propriedades antes = j.registro;
        ASSERT_TRUE(g->editFromText(c.id, QString::fromUtf8(c.texto)));
        const bool apos = c.id >= 6;
        const QString rotulo = apos ? QStringLiteral("Correção Monetária após as Chaves")
                                    : QStringLiteral("Correção Monetária até as Chaves");
        if (c.recusado) {
            EXPECT_EQ(j.mensagens.messages(), QStringList{recusa.arg(QString::fromUtf8(c.recusado), rotulo)});
            EXPECT_EQ(j.registro, antes);
            EXPECT_EQ(g->comboIndex(apos ? 7 : 4), c.indiceAnual);
            EXPECT_EQ(g->number(apos ? 6 : 3), c.indiceAnual ? 0.25 : 0.1);
            j.janela->resize(1366, 768);
            Fotografar(j.janela.get(), QStringLiteral("recebimentos_correcao_recusada"));
            continue;
        }
        EXPECT_TRUE(j.mensagens.messages().isEmpty()) << j.mensagens.lastText().toStdString();
        const double anual = (apos ? j.registro.CorrecaoAnualAposChaves : j.registro.CorrecaoAnualAteChaves)[0];
        const double mensal = (apos ? j.registro.CorrecaoMensalAposChaves : j.registro.CorrecaoMensalAteChaves)[0];
        EXPECT_TRUE(kDominioTaxa.Contem(anual)) << anual;
        EXPECT_TRUE(kDominioTaxa.Contem(mensal)) << mensal;
        EXPECT_NEAR(std::pow(1 + mensal, 12) - 1, anual, 1e-9);
    }
}
