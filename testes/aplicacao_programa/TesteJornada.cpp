// A study from nothing to its reports and back, through the running program: "Novo" with the real editor library,
// the development-data window, the table editors, the discount-rate and tax dialogs, "Calcular", every result sheet,
// Monte Carlo, the Excel and PDF exports, and a reopen that reads everything back. A failure names its step.

#include "AmbientePrograma.h"
#include "RoteiroJanelas.h"

#include "aplicacao/CMainFrame.h"
#include "aplicacao/CMontivelApp.h"
#include "aplicacao/CMontivelDoc.h"
#include "aplicacao/IdsComando.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/quadro/CommandId.h"
#include "resultados/CMergeGridCtrl.h"
#include "tabelas/CGridView.h"
#include "tabelas/CMontivelView.h"

#include <QAction>
#include <QTabWidget>

#include <QDateEdit>
#include <cmath>
#include <limits>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

using jogo::Clicar;
using jogo::Digitar;
using jogo::DigitarCelula;
using jogo::DigitarPropriedade;
using jogo::Escolher;

struct Programa {
    explicit Programa(QStringList arquivos = {})
        : app(s.servicos(), OpcoesInicio{QStringLiteral(MONTIVEL_BIN), std::move(arquivos), false, {}})
    {
        app.DefinirDialogoInicial([](CMontivelApp&) {});
    }
    ~Programa() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    CMontivelDoc* Documento() const
    {
        return app.documents().empty() ? nullptr : static_cast<CMontivelDoc*>(app.documents().back());
    }
    ServicosGravados s;
    CMontivelApp app;
};

QString Mensagens(const Programa& p, const RoteiroJanelas& r)
{
    return (p.s.mensagens.messages() + r.mensagens + r.semAcao).join(QStringLiteral(" | "));
}

// The rows of one stage's table, typed cell by cell; a row given as one tab-separated line is pasted instead.
struct LinhasEtapa {
    QList<QStringList> digitadas;
    QString colada;
};

tabelas::CGridView* Tabela(CMontivelDoc& doc)
{
    quadro::ChildFrame* frame = doc.FrameTabela();
    return frame ? dynamic_cast<tabelas::CGridView*>(frame->activeView()) : nullptr;
}

// Opens the table of `comando`, fills each stage (rows typed, then a pasted one) and saves each stage.
void PreencherTabela(Programa& p, CMontivelDoc& doc, int comando, const std::vector<LinhasEtapa>& etapas)
{
    p.app.router().execute(comando);
    tabelas::CGridView* v = Tabela(doc);
    ASSERT_NE(v, nullptr);
    for (std::size_t e = 0; e < etapas.size(); ++e) {
        SCOPED_TRACE(QStringLiteral("etapa %1").arg(e + 1).toStdString());
        if (e > 0) {
            auto* frame = dynamic_cast<CMainFrame*>(p.app.mainFrame());
            ASSERT_NE(frame, nullptr);
            frame->ComboEtapa()->setCurrentIndex(int(e));
            v->runCommand(ID_COMBO_ETAPA);
            ASSERT_EQ(v->EtapaAtual(), int(e));
        }
        const LinhasEtapa& linhas = etapas[e];
        // An empty stage shows one blank row, typed into first.
        bool vazia = v->Tabela().Linhas() == 1 && v->Tabela().Celula(0, 0).texto.isEmpty();
        for (const QStringList& celulas : linhas.digitadas) {
            const int linha = vazia ? 0 : v->Tabela().Linhas();
            if (!vazia)
                v->runCommand(ID_INCLUIR_DADOS);
            vazia = false;
            ASSERT_EQ(v->Tabela().Linhas(), linha + 1);
            for (int c = 0; c < celulas.size(); ++c) {
                if (!celulas[c].isEmpty()) {
                    EXPECT_TRUE(v->ModeloGrade().setData(v->ModeloGrade().index(linha, c), celulas[c]))
                        << linha << ',' << c;
                }
            }
        }
        if (!linhas.colada.isEmpty()) {
            const int linha = v->Tabela().Linhas();
            v->runCommand(ID_INCLUIR_DADOS);
            v->Grade().setCurrentCell(linha, 0);
            p.s.clipboard.setText(linhas.colada);
            v->runCommand(quadro::ids::EditPaste);
        }
        v->runCommand(quadro::ids::FileSave);
        EXPECT_FALSE(v->AlteracoesNaoSalvas());
    }
}

// Runs a data command whose window is the development-data editor, plays `preencher` on it and saves and closes
// it; the window must close (every page accepted what was typed).
void EditarDados(Programa& p, int comando, const std::function<void(QWidget*)>& preencher)
{
    RoteiroJanelas r;
    bool viu = false;
    r.Em(QStringLiteral("CFrmEmpreendimentos"), [&](QWidget* w) {
        viu = true;
        preencher(w);
        w->findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger();
        if (w->isVisible()) {
            // Refused: the discard question is answered by the recorder.
            w->findChild<QAction*>(QStringLiteral("acaoDescartar"))->trigger();
            ADD_FAILURE() << "janela recusou a gravação";
        }
    });
    p.app.router().execute(comando);
    EXPECT_TRUE(viu);
    EXPECT_EQ(Mensagens(p, r), QString());
    p.s.mensagens.clear();
}

// The tab of that page, shown (its page is created when first shown).
QWidget* Aba(QWidget* janela, const char* pagina)
{
    auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("abasPaginas"));
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i)->objectName() == QStringLiteral("aba_") + QString::fromUtf8(pagina)) {
            abas->setCurrentIndex(i);
            return abas->widget(i);
        }
    ADD_FAILURE() << "sem a aba " << pagina;
    return janela;
}

void Etapa(QWidget* pagina, int etapa, const char* seletor = "comboEtapa")
{
    auto* c = pagina->findChild<QComboBox*>(QString::fromUtf8(seletor));
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(etapa);
}

// Types into each named field; a field the page lacks fails the step.
void Campos(QWidget* w, std::initializer_list<std::pair<const char*, const char*>> campos)
{
    for (const auto& [nome, texto] : campos)
        EXPECT_TRUE(Digitar(w, nome, QString::fromUtf8(texto))) << nome;
}

// A number a result sheet holds at that cell (sheets count from 0); NaN when the cell holds none.
double Numero(const FolhaResultado& folha, int linha, int coluna)
{
    const CelulaFolha* c = folha.Celula(linha, coluna);
    const double* v = c ? std::get_if<double>(&c->valor) : nullptr;
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

// A picture of a window for a look at it, outside the repository (MONTIVEL_FOTOS names the folder; none without).
void Foto(QWidget* janela, const char* nome)
{
    const QByteArray pasta = qgetenv("MONTIVEL_FOTOS");
    if (!pasta.isEmpty() && janela)
        janela->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QString::fromUtf8(nome) + ".png"));
}

void Combo(QWidget* w, const char* nome, int indice) { EXPECT_TRUE(Escolher(w, nome, indice)) << nome; }

TEST(Jornada, DoNovoAoRelatorioEDeVoltaPeloPrograma)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Estudo Aurora.mvlx")));
    Programa p;
    ASSERT_TRUE(p.app.InitInstance());
    ASSERT_TRUE(p.app.documents().empty());

    {
        SCOPED_TRACE("passo 1: Novo");
        RoteiroJanelas r;
        r.Arquivo(arquivo);
        r.Em(QStringLiteral("CWizardEmpImob"), [](QWidget* w) {
            Digitar(w, "editAutor", QStringLiteral("Ana Souza"));
            Digitar(w, "editNomeModelo", QStringLiteral("Estudo Aurora"));
            w->findChild<QRadioButton*>(QStringLiteral("radioViabilidade"))->click();
            w->findChild<QDateEdit*>(QStringLiteral("dataEstudo"))->setDate(QDate(2025, 3, 1));
            w->findChild<QDateEdit*>(QStringLiteral("dataTrabalho"))->setDate(QDate(2025, 1, 1));
            Clicar(w, "botaoAvancar");
            Digitar(w, "editNomeEmpreendimento", QStringLiteral("Residencial Aurora"));
            Digitar(w, "editMunicipio", QStringLiteral("São José"));
            w->findChild<QSpinBox*>(QStringLiteral("spinEtapas"))->setValue(2);
            Clicar(w, "botaoConcluir");
        });
        p.app.router().execute(quadro::ids::FileNew);
        ASSERT_EQ(p.app.documents().size(), 1u) << Mensagens(p, r).toStdString();
        EXPECT_EQ(r.janelas, (QStringList{QStringLiteral("CWizardEmpImob"), QStringLiteral("dialogoSalvarArquivo")}));
        EXPECT_EQ(Mensagens(p, r), QString());
        EXPECT_EQ(p.Documento()->pathName(), arquivo);
    }
    CMontivelDoc& doc = *p.Documento();
    CModeloEmpImob& modelo = *doc.Modelo();
    ASSERT_EQ(modelo.QtdEtapas(), 2);

    {
        SCOPED_TRACE("passo 2: Dados do Empreendimento");
        EditarDados(p, ID_DADOS_TERRENO, [](QWidget* w) {
            QWidget* terreno = Aba(w, "paginaTerreno");
            Campos(terreno, {{"editAreaTerreno", "4800"}, {"editValorVenal", "3500000"}});
            QWidget* aquisicao = Aba(w, "paginaAquisicao");
            Combo(aquisicao, "comboFormaPagamento", 1);
            Campos(aquisicao, {{"editInicioPagamento", "0"}, {"editPrazoPagamento", "12"},
                               {"editPercentualSinal", "20"}, {"editDespesasCartoriais", "85000"}});
        });
        EditarDados(p, ID_DADOS_CRONOGRAMA, [](QWidget* w) {
            QWidget* obras = Aba(w, "paginaObras");
            Campos(obras, {{"editMesesPreObras", "2"}, {"editPrazoProjetos", "4"}});
            for (int e = 0; e < 2; ++e) {
                Etapa(obras, e);
                Campos(obras, {{"editInicioEtapa", e == 0 ? "4" : "16"}, {"editPrazoEtapa", "30"}});
                Combo(obras, "comboDistribuicaoObras", 1); // "Curva S"
            }
        });
        EditarDados(p, ID_DADOS_VENDAS, [](QWidget* w) {
            QWidget* vendas = Aba(w, "paginaVendas");
            for (int e = 0; e < 2; ++e) {
                Etapa(vendas, e);
                Campos(vendas, {{"editInicioVendas", e == 0 ? "3" : "15"}, {"editPrazoVendas", "24"}});
                Combo(vendas, "comboDistribuicaoVendas", 1); // "2 a 4 períodos"
                Campos(vendas, {{"editPrazoPeriodo1", "6"}, {"editPercPeriodo1", "35"},
                                {"editPrazoPeriodo2", "6"}, {"editPercPeriodo2", "25"},
                                {"editPrazoPeriodo3", "6"}, {"editPercPeriodo3", "20"}});
            }
        });
        EditarDados(p, ID_DADOS_RECEBIMENTOS, [](QWidget* w) {
            QWidget* recebimentos = Aba(w, "paginaRecebimentos");
            for (int e = 0; e < 2; ++e) {
                Etapa(recebimentos, e);
                recebimentos->findChild<QRadioButton*>(QStringLiteral("radioParcelado"))->click();
                // The grid's class lives in the library too: found by its Qt base class.
                auto* grade = recebimentos->findChild<QTableWidget*>(QStringLiteral("gradeCondicoes"));
                ASSERT_NE(grade, nullptr);
                EXPECT_TRUE(DigitarCelula(grade, 0, 1, QStringLiteral("20")));  // "A Vista"
                EXPECT_TRUE(DigitarCelula(grade, 4, 1, QStringLiteral("80")));  // "Mensais"
                EXPECT_TRUE(DigitarCelula(grade, 4, 2, QStringLiteral("36")));
            }
        });
        EditarDados(p, ID_DADOS_FIN_PRODUCAO, [](QWidget* w) {
            QWidget* financiamento = Aba(w, "paginaFinanciamento");
            Etapa(financiamento, 0, "comboSeletor");
            Combo(financiamento, "comboEtapaFinanciada", 1);
            Campos(financiamento, {{"editPercentualFinanciamento", "60"}, {"editMesFormalizacao", "6"},
                                   {"editPrazoAmortizacao", "24"}});
        });
        {
            RoteiroJanelas r;
            r.Em(QStringLiteral("CDlgQtdEmprestimos"), [](QWidget* w) {
                Digitar(w, "edicaoQuantidade", QStringLiteral("1"));
                Clicar(w, "botaoOk");
            });
            p.app.router().execute(ID_QTDE_EMPRESTIMOS);
            EXPECT_EQ(r.janelas, QStringList{QStringLiteral("CDlgQtdEmprestimos")});
            ASSERT_EQ(modelo.QtdEmprestimos(), 1) << Mensagens(p, r).toStdString();
        }
        EditarDados(p, ID_DADOS_EMPRESTIMOS, [](QWidget* w) {
            QWidget* emprestimos = Aba(w, "paginaEmprestimos");
            Combo(emprestimos, "comboConsiderar", 1);
            Campos(emprestimos, {{"editMontante", "2000000"}, {"editMesLiberacao", "6"}, {"editParcelas", "1"},
                                 {"editInicioAmortizacao", "24"}, {"editPrazoAmortizacao", "12"}});
        });
        EditarDados(p, ID_DESPESA_CORRETAGEM, [](QWidget* w) {
            Campos(Aba(w, "paginaDespesas"), {{"editPercComissaoVendas", "4"}});
        });
        EditarDados(p, ID_DESPESA_MARKETING, [](QWidget* w) {
            Campos(Aba(w, "paginaDespesas"), {{"editPercVerbaTotalPPM", "2,5"}});
        });
    }

    {
        SCOPED_TRACE("passo 3: tabelas");
        PreencherTabela(p, doc, ID_TABELA_PRODUTOS,
                        {{{{"Residencial", "Apartamento", "2 dormitórios", "48", "58", "7200", "7800", "8400", "7900"},
                           {"Residencial", "Apartamento", "=3&\" dormitórios\"", "32", "78", "7000", "7600", "8200", "7700"}},
                          QStringLiteral("Comercial\tLoja\tTérrea\t4\t45\t9000\t9500\t10000\t9600")},
                         {{{"Residencial", "Apartamento", "2 dormitórios", "40", "60", "7400", "8000", "8600", "8100"}},
                          QStringLiteral("Residencial\tCobertura\t4 dormitórios\t8\t140\t8200\t9000\t9800\t9100")}});
        PreencherTabela(p, doc, ID_TABELA_ITENS_CUB,
                        {{{{"Torre A - pavimentos tipo", "5600", "Sim", "1", "10"}},
                          QStringLiteral("Garagem e subsolo\t1800\tSim\t0,5\t10")},
                         {{{"Torre B - pavimentos tipo", "4400", "Sim", "1", "10"}},
                          QStringLiteral("Garagem\t1300\tSim\t0,5\t10")}});
        PreencherTabela(p, doc, ID_TABELA_ITENS_FORA_CUB,
                        {{{{"Fundações especiais", "0", "0", "Não", "0", "850000", "8"}}, {}},
                         {{{"Paisagismo e lazer", "2000", "180", "Não", "0", "0", "8"}}, {}}});
        EXPECT_EQ(Mensagens(p, {}), QString());
    }

    {
        SCOPED_TRACE("passo 4: taxa de desconto e tributos");
        RoteiroJanelas r;
        r.Em(QStringLiteral("dlgTaxaDesconto"), [](QWidget* w) {
            Combo(w, "comboMetodo", 3); // "CAPM"
            auto* grade = w->findChild<QWidget*>(QStringLiteral("gradeTaxas"));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("Taxa Livre de Risco (Rf)"), QStringLiteral("6")));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("Retorno de Mercado (Rm)"), QStringLiteral("13")));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("Beta do Mercado"), QStringLiteral("1,2")));
            Clicar(w, "botaoAplicar");
        });
        r.Em(QStringLiteral("dlgTributos"), [](QWidget* w) {
            Combo(w, "comboRegime", 2); // "Lucro Presumido"
            auto* grade = w->findChild<QWidget*>(QStringLiteral("gradeTributos"));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("IR - Lucro Pressumido"), QStringLiteral("1,2")));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("CSLL - Lucro Pressumido"), QStringLiteral("1,08")));
            Clicar(w, "botaoAplicar");
        });
        p.app.router().execute(ID_TAXA_DESCONTO);
        p.app.router().execute(ID_IMPOSTOS);
        EXPECT_EQ(r.janelas, (QStringList{QStringLiteral("dlgTaxaDesconto"), QStringLiteral("dlgTributos")}));
        EXPECT_EQ(Mensagens(p, r), QString());
        EXPECT_EQ(modelo.TaxaDesconto().Metodo, 3);
        EXPECT_NEAR(modelo.TaxaDesconto().CapmBeta, 1.2, 1e-12);
        EXPECT_EQ(modelo.Impostos().Regime, 2);
        EXPECT_NEAR(modelo.Impostos().IrLucroPresumido, 0.012, 1e-12);
    }

    {
        SCOPED_TRACE("passo 5: Calcular");
        RoteiroJanelas r;
        r.Em(QStringLiteral("CDlgCalcularViabilidade"), [](QWidget* w) { Clicar(w, "botaoCalcular"); });
        p.app.router().execute(ID_CALCULAR);
        EXPECT_EQ(Mensagens(p, r), QString());
        EXPECT_EQ(r.janelas, QStringList{QStringLiteral("CDlgCalcularViabilidade")});
        ASSERT_EQ(modelo.Viabilidade().Presente, 1);
        ASSERT_GT(modelo.Viabilidade().TIR, 0.0);
        ASSERT_TRUE(p.Documento()->Salvar());

        // The summary view: the monthly and annual IRR, then the present value of every cash-flow line.
        CMontivelView* resumo = nullptr;
        for (quadro::View* v : doc.views())
            if (auto* m = dynamic_cast<CMontivelView*>(v))
                resumo = m;
        ASSERT_NE(resumo, nullptr);
        const FolhaResultado* folha = resumo->Grade().Folha();
        ASSERT_NE(folha, nullptr);
        const double tir = modelo.Viabilidade().TIR;
        EXPECT_NEAR(Numero(*folha, 8, 2), tir * 100, 1e-9);
        EXPECT_NEAR(Numero(*folha, 8, 3), (std::pow(1 + tir, 12) - 1) * 100, 1e-9);
        ASSERT_GE(modelo.VPL().size(), 27);
        for (int i = 0; i < 27; ++i)
            EXPECT_EQ(Numero(*folha, 10 + i, 3), modelo.VPL()(i)) << "linha " << i;
        EXPECT_GT(modelo.VPL()(0), 0.0);
        Foto(p.app.mainFrame(), "passo5_resumo");
    }
}

} // namespace
