// Two studies open in the running program, as a user has them: every command goes to the study in front (the one
// just opened or created, the one whose window is active), a table edit not yet saved is asked about before its
// study or the program closes, and a paste into the product grid writes only what each cell takes.

#include "RoteiroJanelas.h"
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/CommandId.h"
#include "tabelas/CGridView.h"
#include "tabelas/TextosTabelas.h"
#include "testes/comum/EsperaMaxima.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Answer = quadro::IMessageService::Answer;

struct Programa {
    explicit Programa(QStringList arquivos = {})
        : app(s.servicos(), OpcoesInicio{QStringLiteral(MONTIVEL_BIN), std::move(arquivos), false, {}})
    {
        app.DefinirDialogoInicial([](CMontivelApp&) {});
    }
    ~Programa() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Started with its window the active one, as on a desktop.
    bool Iniciar()
    {
        if (!app.InitInstance()) return false;
        app.mainFrame()->activateWindow();
        return QTest::qWaitForWindowActive(app.mainFrame(), kEsperaMaximaMs);
    }
    CMontivelDoc* Ativo() const { return static_cast<CMontivelDoc*>(app.activeDocument()); }
    CMontivelDoc* Estudo(const QString& arquivo) const
    {
        for (quadro::Document* d : app.documents())
            if (d->pathName() == arquivo) return static_cast<CMontivelDoc*>(d);
        return nullptr;
    }
    QStringList Abertos() const
    {
        QStringList nomes;
        for (quadro::Document* d : app.documents()) nomes << d->title();
        return nomes;
    }
    // A command of the backstage column, clicked as a user does: the application button, then the command.
    void Bastidor(int comando)
    {
        auto* botao = app.mainFrame()->findChild<QAbstractButton*>(QStringLiteral("ribbonApplicationButton"));
        ASSERT_NE(botao, nullptr);
        botao->click();
        auto* janela = dynamic_cast<CMainFrame*>(app.mainFrame());
        ASSERT_NE(janela, nullptr);
        auto* vista = app.mainFrame()->findChild<kit::BackstageView*>();
        ASSERT_TRUE(vista && vista->isVisible());
        auto* item = vista->findChild<QAbstractButton*>(QStringLiteral("backstageCommand_%1").arg(comando));
        ASSERT_NE(item, nullptr);
        item->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ServicosGravados s;
    CMontivelApp app;
};

QString Copia(QTemporaryDir& tmp, const char* nome, const char* exemplo = "Exemplo.mvlx")
{
    const QString destino = QDir::cleanPath(tmp.filePath(QString::fromUtf8(nome)));
    QFile::remove(destino);
    const QString origem = QFileInfo(QStringLiteral(MONTIVEL_EXEMPLO)).dir().filePath(QString::fromUtf8(exemplo));
    return QFile::copy(origem, destino) ? destino : QString();
}

tabelas::CGridView* Tabela(CMontivelDoc& doc)
{
    quadro::ChildFrame* frame = doc.FrameTabela();
    return frame ? dynamic_cast<tabelas::CGridView*>(frame->activeView()) : nullptr;
}

quadro::ChildFrame* JanelaDoModelo(CMontivelDoc& doc) { return doc.frames().empty() ? nullptr : doc.frames().front(); }

TEST(VariosEstudos, ComandoDoBastidorAgeNoEstudoDaFrente)
{
    QTemporaryDir tmp;
    const QString a = Copia(tmp, "a.mvlx");
    const QString b = Copia(tmp, "b.mvlx", "ExemploInvolutivo.mvlx");
    Programa p({a});
    ASSERT_TRUE(p.Iniciar());
    ASSERT_EQ(p.Abertos(), QStringList{QStringLiteral("a.mvlx")});

    // "Abrir" from the backstage: the study opened is the one in front, and "Fechar" closes it.
    p.s.arquivos.scriptAnswers({b});
    p.Bastidor(quadro::ids::FileOpen);
    ASSERT_EQ(p.Abertos(), (QStringList{QStringLiteral("a.mvlx"), QStringLiteral("b.mvlx")}));
    ASSERT_NE(p.Ativo(), nullptr);
    EXPECT_EQ(p.Ativo()->pathName(), b);
    EXPECT_TRUE(p.app.mainFrame()->windowTitle().endsWith(QStringLiteral("b.mvlx")));
    p.Bastidor(quadro::ids::FileClose);
    EXPECT_EQ(p.Abertos(), QStringList{QStringLiteral("a.mvlx")});

    // "Novo" from the backstage with the editor library's wizard: the new study is in front, and "Fechar" closes it.
    const QString c = QDir::cleanPath(tmp.filePath(QStringLiteral("c.mvlx")));
    RoteiroJanelas r;
    r.Arquivo(c);
    r.Em(QStringLiteral("CWizardEmpImob"), [](QWidget* w) {
        jogo::Digitar(w, "editNomeModelo", QStringLiteral("Novo estudo"));
        jogo::Clicar(w, "botaoAvancar");
        jogo::Digitar(w, "editNomeEmpreendimento", QStringLiteral("Novo"));
        jogo::Clicar(w, "botaoConcluir");
    });
    p.Bastidor(quadro::ids::FileNew);
    ASSERT_EQ(p.Abertos(), (QStringList{QStringLiteral("a.mvlx"), QStringLiteral("c.mvlx")}));
    ASSERT_NE(p.Ativo(), nullptr);
    EXPECT_EQ(p.Ativo()->pathName(), c);
    p.Bastidor(quadro::ids::FileClose);
    EXPECT_EQ(p.Abertos(), QStringList{QStringLiteral("a.mvlx")});
    EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();
}

TEST(VariosEstudos, ComandoDeUmEstudoNuncaTrazOutroParaAFrente)
{
    QTemporaryDir tmp;
    const QString a = Copia(tmp, "a.mvlx");
    const QString b = Copia(tmp, "b.mvlx", "ExemploInvolutivo.mvlx");
    Programa p({a});
    ASSERT_TRUE(p.Iniciar());
    ASSERT_TRUE(p.app.openDocumentFile(b));
    CMontivelDoc* estudoB = p.Estudo(b);
    ASSERT_NE(estudoB, nullptr);

    // B's product grid, then its results window: each names its study.
    ASSERT_TRUE(p.app.router().execute(ID_TABELA_PRODUTOS));
    ASSERT_NE(Tabela(*estudoB), nullptr);
    EXPECT_EQ(estudoB->FrameTabela()->windowTitle(), QStringLiteral("b.mvlx"));
    EXPECT_EQ(p.app.activeChildFrame(), estudoB->FrameTabela());

    // "Calcular o Fluxo de Caixa" from B's grid: B's grid closes, B's window comes to the front and B's dialog
    // shows over it; the other study stays behind.
    RoteiroJanelas r;
    QString emFrente;
    quadro::ChildFrame* janelaAtiva = nullptr;
    r.Em(QStringLiteral("CDlgCalcularInvolutivo"), [&](QWidget* w) {
        emFrente = p.app.activeDocument() ? p.app.activeDocument()->title() : QString();
        janelaAtiva = p.app.activeChildFrame();
        static_cast<QDialog*>(w)->reject();
    });
    ASSERT_TRUE(p.app.router().execute(ID_CALCULAR));
    EXPECT_EQ(r.janelas, QStringList{QStringLiteral("CDlgCalcularInvolutivo")});
    EXPECT_EQ(estudoB->FrameTabela(), nullptr);
    EXPECT_EQ(emFrente, QStringLiteral("b.mvlx"));
    EXPECT_EQ(janelaAtiva, JanelaDoModelo(*estudoB));
    EXPECT_EQ(p.Ativo(), estudoB);

    // A results window of B, closed by B's next table: B stays in front throughout.
    ASSERT_TRUE(p.app.router().execute(ID_RES_TERRENO));
    ASSERT_NE(estudoB->FrameResultados(), nullptr);
    EXPECT_EQ(estudoB->FrameResultados()->windowTitle(), QStringLiteral("b.mvlx"));
    ASSERT_TRUE(estudoB->FrameResultados()->close());
    EXPECT_EQ(p.Ativo(), estudoB);
    EXPECT_EQ(p.app.activeChildFrame(), JanelaDoModelo(*estudoB));
}

} // namespace

namespace {

int Quantidade(CModeloEmpImob& modelo)
{
    const std::vector<CProdutoRecord> produtos = modelo.LerProdutosEtapa(0);
    return produtos.empty() ? -1 : produtos.front().quantidade;
}

// Types into a cell of the grid as a user does (editor, text, Enter); a message the entry raises comes after.
void Digitar(tabelas::CGridView& v, int linha, int coluna, const QString& texto)
{
    QTableView* t = v.Grade().table();
    EXPECT_TRUE(jogo::DigitarItem(t, t->model()->index(linha, coluna), texto));
    QCoreApplication::processEvents();
}

TEST(VariosEstudos, EdicaoDeTabelaNaoSalvaEPerguntadaAntesDeFechar)
{
    QTemporaryDir tmp;
    const QString a = Copia(tmp, "a.mvlx");
    const QString pergunta = Utf8(kPerguntaAlteracoesTabela);
    int original = 0;
    {
        Programa p({a});
        ASSERT_TRUE(p.Iniciar());
        original = Quantidade(*p.Ativo()->Modelo());
        ASSERT_GT(original, 0);

        // A table opened and left as it was asks nothing, also when the next command closes it.
        RoteiroJanelas r;
        r.Em(QStringLiteral("CDlgCUBEtapa"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        ASSERT_TRUE(p.app.router().execute(ID_TABELA_ITENS_FORA_CUB));
        ASSERT_TRUE(p.app.router().execute(ID_CUB_ETAPA));
        EXPECT_EQ(r.janelas, QStringList{QStringLiteral("CDlgCUBEtapa")});
        EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();

        ASSERT_TRUE(p.app.router().execute(ID_TABELA_PRODUTOS));
        tabelas::CGridView* v = Tabela(*p.Ativo());
        ASSERT_NE(v, nullptr);
        Digitar(*v, 0, 3, QString::number(original + 1));
        ASSERT_TRUE(v->AlteracoesNaoSalvas());

        // "Cancelar", from "Fechar" and from closing the program: everything stays open, the edit too.
        p.s.mensagens.scriptAnswers({Answer::Cancel});
        p.Bastidor(quadro::ids::FileClose);
        p.s.mensagens.scriptAnswers({Answer::Cancel});
        EXPECT_FALSE(p.app.mainFrame()->close());
        EXPECT_EQ(p.s.mensagens.questions(), (QStringList{pergunta, pergunta}));
        for (const auto& e : p.s.mensagens.entries())
            EXPECT_EQ(e.buttons, quadro::IMessageService::Buttons::YesNoCancel);
        ASSERT_EQ(p.Abertos(), QStringList{QStringLiteral("a.mvlx")});
        ASSERT_EQ(Tabela(*p.Ativo()), v);
        EXPECT_TRUE(v->AlteracoesNaoSalvas());
        EXPECT_EQ(v->Tabela().Celula(0, 3).numero, original + 1);

        // "Não": the study closes and the file keeps what it had.
        p.s.mensagens.scriptAnswers({Answer::No});
        p.Bastidor(quadro::ids::FileClose);
        EXPECT_TRUE(p.Abertos().isEmpty());
    }
    {
        Programa p({a});
        ASSERT_TRUE(p.Iniciar());
        EXPECT_EQ(Quantidade(*p.Ativo()->Modelo()), original);
        ASSERT_TRUE(p.app.router().execute(ID_TABELA_PRODUTOS));
        tabelas::CGridView* v = Tabela(*p.Ativo());
        ASSERT_NE(v, nullptr);
        Digitar(*v, 0, 3, QString::number(original + 1));

        // "Sim" when the program closes: the edit reaches the file.
        p.s.mensagens.scriptAnswers({Answer::Yes});
        EXPECT_TRUE(p.app.mainFrame()->close());
        EXPECT_EQ(p.s.mensagens.questions(), QStringList{pergunta});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(p.Abertos().isEmpty());
    }
    Programa p({a});
    ASSERT_TRUE(p.Iniciar());
    EXPECT_EQ(Quantidade(*p.Ativo()->Modelo()), original + 1);
}

TEST(VariosEstudos, ColarEscreveSoOQueCadaCelulaAceitaEPodeSerDesfeito)
{
    QTemporaryDir tmp;
    Programa p({Copia(tmp, "a.mvlx")});
    ASSERT_TRUE(p.Iniciar());
    ASSERT_TRUE(p.app.router().execute(ID_TABELA_PRODUTOS));
    tabelas::CGridView* v = Tabela(*p.Ativo());
    ASSERT_NE(v, nullptr);
    const auto linha = [v] {
        QStringList t;
        for (int c = 0; c < v->Tabela().Colunas(); ++c) t << v->Tabela().TextoExibido(0, c);
        return t;
    };
    const QStringList antes = linha();

    // Words into "Quantidade", "Área" and "Vr. Mínimo": nothing changes, and the paste says so, naming each cell.
    v->Grade().setCurrentCell(0, 3);
    p.s.clipboard.setText(QStringLiteral("lixo\t@@@\tabc"));
    ASSERT_TRUE(p.app.router().execute(quadro::ids::EditPaste));
    EXPECT_EQ(linha(), antes);
    EXPECT_EQ(p.s.mensagens.messages(),
              QStringList{Utf8(tabelas::textos::kColagemRecusadaN).arg(3) +
                          QStringLiteral("\nLinha 1: \"lixo\" não é um número: a coluna \"Quantidade\" aceita apenas "
                                         "números.\nLinha 1: \"@@@\" não é um número: a coluna \"Área\" aceita apenas "
                                         "números.\nLinha 1: \"abc\" não é um número: a coluna \"Vr. Mínimo\" aceita "
                                         "apenas números.")});
    EXPECT_FALSE(v->AlteracoesNaoSalvas());
    EXPECT_FALSE(p.app.router().query(quadro::ids::EditUndo).enabled());

    // A number, a word, a number: two cells take theirs, one refuses; Undo puts the row back as it was.
    p.s.mensagens.clear();
    v->Grade().setCurrentCell(0, 3);
    p.s.clipboard.setText(QStringLiteral("7\tabc\t8000"));
    ASSERT_TRUE(p.app.router().execute(quadro::ids::EditPaste));
    QStringList esperado = antes;
    esperado[3] = QStringLiteral("7");
    esperado[5] = QStringLiteral("8.000,00");
    EXPECT_EQ(linha(), esperado);
    EXPECT_EQ(
        p.s.mensagens.messages(),
        QStringList{Utf8(tabelas::textos::kColagemRecusada1) +
                    QStringLiteral("\nLinha 1: \"abc\" não é um número: a coluna \"Área\" aceita apenas números.")});
    EXPECT_TRUE(v->AlteracoesNaoSalvas());
    ASSERT_TRUE(p.app.router().query(quadro::ids::EditUndo).enabled());
    ASSERT_TRUE(p.app.router().execute(quadro::ids::EditUndo));
    EXPECT_EQ(linha(), antes);
    EXPECT_FALSE(v->AlteracoesNaoSalvas());

    // A formula typed into a number column is refused, and the user is told why.
    p.s.mensagens.clear();
    Digitar(*v, 0, 3, QStringLiteral("=2*3"));
    EXPECT_EQ(linha(), antes);
    EXPECT_EQ(p.s.mensagens.messages(),
              QStringList{Utf8(tabelas::textos::kFormulaEmColunaNumerica).arg(QStringLiteral("Quantidade"))});
    EXPECT_FALSE(v->AlteracoesNaoSalvas());
}

} // namespace

TEST(VariosEstudos, PerguntaDaTabelaNaoSalvaTrazSeuEstudoENomeiaONoTitulo)
{
    // Closing the program with another study in front: the question about B's unsaved table comes with B's table
    // in front and names B in its caption, so the user knows which study "Sim" saves.
    QTemporaryDir tmp;
    const QString a = Copia(tmp, "a.mvlx");
    const QString b = Copia(tmp, "b.mvlx");
    Programa p({a});
    ASSERT_TRUE(p.Iniciar());
    CMontivelDoc* estudoA = p.Estudo(a);
    ASSERT_TRUE(p.app.openDocumentFile(b));
    CMontivelDoc* estudoB = p.Estudo(b);
    ASSERT_TRUE(estudoA && estudoB);
    ASSERT_TRUE(p.app.router().execute(ID_TABELA_PRODUTOS));
    tabelas::CGridView* v = Tabela(*estudoB);
    ASSERT_NE(v, nullptr);
    Digitar(*v, 0, 3, QString::number(Quantidade(*estudoB->Modelo()) + 1));
    ASSERT_TRUE(v->AlteracoesNaoSalvas());
    JanelaDoModelo(*estudoA)->activateFrame();
    ASSERT_EQ(p.Ativo(), estudoA);

    quadro::ChildFrame* emFrente = nullptr;
    p.s.mensagens.onQuestion = [&](const quadro::RecordingMessageService::Entry&) {
        emFrente = p.app.activeChildFrame();
    };
    p.s.mensagens.scriptAnswers({Answer::Cancel});
    EXPECT_FALSE(p.app.mainFrame()->close());
    ASSERT_EQ(p.s.mensagens.questions(), QStringList{Utf8(kPerguntaAlteracoesTabela)});
    EXPECT_EQ(p.s.mensagens.entries().back().subject, QStringLiteral("b.mvlx"));
    EXPECT_EQ(emFrente, estudoB->FrameTabela());

    // Closing the table itself from A's side asks the same way.
    JanelaDoModelo(*estudoA)->activateFrame();
    emFrente = nullptr;
    p.s.mensagens.clear();
    p.s.mensagens.scriptAnswers({Answer::No});
    quadro::ChildFrame* tabelaB = estudoB->FrameTabela();
    EXPECT_TRUE(tabelaB->close());
    ASSERT_EQ(p.s.mensagens.questions(), QStringList{Utf8(kPerguntaAlteracoesTabela)});
    EXPECT_EQ(p.s.mensagens.entries().back().subject, QStringLiteral("b.mvlx"));
    EXPECT_EQ(emFrente, tabelaB);
    p.s.mensagens.onQuestion = nullptr;
}
