// The table editor's view, grid, frame and dialogs offscreen, with the recording message, clipboard, print and
// settings services: the unsaved flag of every kind of change, the delete rule, the row cap and the swap tables,
// the name box, insert function, the number dialog, stage switching, copy, the context menu and printing.

#include "tabelas/CGridFrame.h"
#include "tabelas/CGridView.h"
#include "tabelas/CInsertFunctionDlg.h"
#include "tabelas/CItemExtentDlg.h"
#include "tabelas/IdsTabelas.h"
#include "tabelas/TextosTabelas.h"

#include "plataforma/formulas/CatalogoFuncoes.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/Guarded.h"
#include "testes/comum/AlocacaoRecusada.h"
#include "testes/comum/FixedClock.h"
#include "testes/comum/MemoryClipboard.h"
#include "testes/comum/MemorySettings.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"
#include "testes/modelo/ApoioBlocos.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

// Lets gtest print a QString as quoted text in failure messages instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using tabelas::CGridView;
using Answer = quadro::IMessageService::Answer;

// The cell editor the grid has open, if any.
QLineEdit* EditorAberto(kit::FormulaGrid& g)
{
    // Any open cell editor is a QLineEdit child of the table's viewport; the most recent one is
    // taken.
    const QList<QLineEdit*> editores = g.table()->viewport()->findChildren<QLineEdit*>();
    return editores.isEmpty() ? nullptr : editores.last();
}

// The fixture builds an application over recording and in-memory services, so messages, files,
// clipboard, printing and the clock stay inside the test.
class GradeTeste : public testing::Test {
protected:
    void SetUp() override
    {
        // The services are members declared ahead of `app`, so they outlive the application that
        // points at them.
        servicos.messages = &mensagens;
        servicos.files = &arquivos;
        servicos.shell = &shell;
        servicos.settings = &configuracoes;
        servicos.clipboard = &area;
        servicos.printing = &impressao;
        servicos.clock = &relogio;
        app = std::make_unique<quadro::Application>(servicos);
        documento = std::make_unique<quadro::Document>(*app);
    }
    // Resets in order: the view first, then the document it was built on, then the model whose
    // study it edits, and the application last.
    void TearDown() override
    {
        vista.reset();
        documento.reset();
        modelo.reset();
        app.reset();
    }

    // A model of `etapas` stages with `linhas` CUB items in stage 0 (descriptions "Item 1"...), and the view of
    // `tipo` over it.
    CGridView& Abrir(int tipo, int linhas = 3, int etapas = 2, int tipoEstudo = 2,
                     const std::function<void(CModeloEmpImob&)>& semear = {})
    {
        // Builds the new model first, while any earlier view still exists; tests that reopen call
        // `vista.reset()` beforehand.
        modelo = std::make_unique<apoio::ModeloNovo>(etapas, tipoEstudo);
        CModeloEmpImob& m = *modelo->modelo;
        // The model's write calls return 1 on success, which each step asserts.
        EXPECT_EQ(m.GravarQtdItensCUB(0, linhas), 1);
        for (int i = 1; i <= linhas; ++i)
            EXPECT_EQ(m.GravarItemCUB(i, 0, {L"Item " + std::to_wstring(i), 10.0 * i, 1, 1, 0.1, i / 100.0}), 1);
        if (semear) semear(m);
        tabelas::AmbienteTabela a;
        a.modelo = &m;
        a.tipoTabela = tipo;
        // Counts each time the view reports that the study's entries changed; the tests compare it
        // with successful saves.
        a.entradasAlteradas = [this] { ++alteracoes; };
        // Records which combo command the view asked for and gives it the fixture's single combo
        // box.
        a.comboEtapa = [this](quadro::CommandId id) {
            comboPedido = id;
            return &combo;
        };
        // Dialogs run through `dialogo` when a test sets it; otherwise they count as rejected, so
        // no modal dialog blocks the offscreen run.
        a.executarDialogo = [this](QDialog& d) { return dialogo ? dialogo(d) : int(QDialog::Rejected); };
        vista = std::make_unique<CGridView>(*documento, std::move(a));
        vista->resize(900, 400);
        vista->onInitialUpdate();
        // Clears whatever opening the view reported, so each test sees only its own messages.
        mensagens.clear();
        return *vista;
    }

    // Asks the view's update handler for the command's state, the same way a menu or toolbar
    // would.
    bool Habilitado(quadro::CommandId id)
    {
        quadro::CommandState s(id);
        vista->runUpdate(s);
        return s.enabled();
    }

    void Selecionar(int l0, int c0, int l1, int c1)
    {
        // The new rectangle replaces any earlier selection.
        QTableView* t = vista->Grade().table();
        t->selectionModel()->select(QItemSelection(t->model()->index(l0, c0), t->model()->index(l1, c1)),
                                    QItemSelectionModel::ClearAndSelect);
    }

    quadro::RecordingMessageService mensagens;
    quadro::RecordingFileDialogService arquivos{&mensagens};
    quadro::RecordingShellService shell;
    quadro::MemorySettings configuracoes;
    quadro::MemoryClipboard area;
    quadro::RecordingPrintService impressao;
    quadro::FixedClock relogio;
    quadro::Services servicos;
    std::unique_ptr<quadro::Application> app;
    std::unique_ptr<quadro::Document> documento;
    std::unique_ptr<apoio::ModeloNovo> modelo;
    std::unique_ptr<CGridView> vista;
    QComboBox combo;
    quadro::CommandId comboPedido = 0;
    int alteracoes = 0;
    // A test's dialog script: it receives the dialog and returns its result code.
    std::function<int(QDialog&)> dialogo;
};

TEST_F(GradeTeste, ModeloDaGradePassaNoTesterEmCadaOperacao)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 6);
    // Fatal mode makes any inconsistency the tester finds in the model's signals or indexes abort
    // the test during the operations below.
    QAbstractItemModelTester tester(&v.ModeloGrade(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(v.ModeloGrade().rowCount(), 6);
    EXPECT_EQ(v.ModeloGrade().columnCount(), 5);
    EXPECT_EQ(v.ModeloGrade().headerData(1, Qt::Horizontal).toString(), "B\nÁrea Construída");
    v.OnIncluirDados();
    Selecionar(1, 0, 1, 1);
    // Two tab-separated rows pasted at row 1 fill rows 1 and 2, so row 2, column 0 becomes "Y".
    area.setText("X\t1\nY\t2");
    v.OnEditPaste();
    EXPECT_EQ(v.ModeloGrade().index(2, 0).data().toString(), "Y");
    mensagens.scriptAnswers({Answer::Yes});
    Selecionar(1, 0, 1, 0);
    v.OnExcluirDados();
    // The included row added one and the deletion removed one, which brings the count back to 6.
    EXPECT_EQ(v.ModeloGrade().rowCount(), 6);
    // "12,5" is read as a Brazilian decimal and shown with two decimals.
    EXPECT_TRUE(v.ModeloGrade().setData(v.ModeloGrade().index(0, 1), "12,5"));
    EXPECT_EQ(v.ModeloGrade().index(0, 1).data().toString(), "12,50");
    // A yes/no column offers its choices through the grid's choices role.
    EXPECT_EQ(v.ModeloGrade().index(0, 2).data(kit::FormulaGrid::ChoicesRole).toStringList(),
              (QStringList{"Não", "Sim"}));
}

TEST_F(GradeTeste, CadaAlteracaoMarcaAVistaComoNaoSalva)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 6);
    // The view asks for the stage combo and fills it with one entry per stage; the model has two.
    EXPECT_EQ(comboPedido, tabelas::ids::ComboEtapa);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "Etapa 2");
    EXPECT_FALSE(v.AlteracoesNaoSalvas());
    kit::FormulaGrid& g = v.Grade();
    // What changes nothing leaves the table saved: an edit begun and left with Escape, the same value typed again.
    v.show();
    g.setCurrentCell(0, 0);
    ASSERT_TRUE(g.beginEdit());
    QLineEdit* aberto = EditorAberto(g);
    ASSERT_NE(aberto, nullptr);
    QTest::keyClick(aberto, Qt::Key_Escape);
    // Writing back the text a cell already holds counts as no change, so the flag stays clear and
    // undo stays disabled.
    EXPECT_TRUE(v.ModeloGrade().setData(v.ModeloGrade().index(0, 0), v.Tabela().TextoEdicao(0, 0)));
    EXPECT_TRUE(v.ModeloGrade().setData(v.ModeloGrade().index(0, 1), v.Tabela().TextoEdicao(0, 1)));
    EXPECT_FALSE(v.AlteracoesNaoSalvas());
    EXPECT_FALSE(Habilitado(quadro::ids::EditUndo));

    // Each case changes the table by a different route; the loop clears the flag before each one,
    // so each case must raise the flag by itself.
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"formula bar",
         [&] {
             g.setCurrentCell(1, 0);
             g.formulaEdit()->selectAll();
             QTest::keyClicks(g.formulaEdit(), "Novo");
             QTest::keyClick(g.formulaEdit(), Qt::Key_Return);
             EXPECT_EQ(v.Tabela().TextoExibido(1, 0), "Novo");
         }},
        {"setData", [&] { v.ModeloGrade().setData(v.ModeloGrade().index(0, 1), "7"); }},
        {"colar",
         [&] {
             Selecionar(0, 0, 0, 0);
             area.setText("A");
             v.OnEditPaste();
         }},
        {"incluir", [&] { v.OnIncluirDados(); }},
        {"inserir",
         [&] {
             // The dialog is accepted with the value it opened with.
             dialogo = [](QDialog& d) {
                 d.accept();
                 return int(d.result());
             };
             v.OnInserirDados();
         }},
        {"excluir",
         [&] {
             mensagens.scriptAnswers({Answer::Yes});
             Selecionar(0, 0, 0, 0);
             v.OnExcluirDados();
         }},
    };
    for (const auto& [nome, alterar] : casos) {
        SCOPED_TRACE(nome);
        v.LimparAlteracoes();
        alterar();
        EXPECT_TRUE(v.AlteracoesNaoSalvas());
    }
    // The table started with 6 rows; include added one, the accepted insert dialog added one and
    // the delete removed one, leaving 7.
    EXPECT_EQ(v.Tabela().Linhas(), 7);
    EXPECT_TRUE(v.OnFileSave());
    EXPECT_FALSE(v.AlteracoesNaoSalvas());
    // Only the save reached the study, so the change callback ran exactly once.
    EXPECT_EQ(alteracoes, 1);
}

// Memory runs out at one allocation or another of a table's save, and the message says where the edits are: only
// in the table while its rows had not reached the study, only in memory when the study has them but its file was
// not written, in the file when it was written before memory ran out (while it was read back). The table counts as
// saved exactly when the file holds it.
TEST_F(GradeTeste, SemMemoriaAoGravarAMensagemDizOndeEstaoAsAlteracoes)
{
    const auto editar = [](CGridView& v) {
        ASSERT_TRUE(v.ModeloGrade().setData(v.ModeloGrade().index(0, 0), "Alterado"));
    };
    // Reads the study file's bytes, or an empty array if it cannot be opened, so the file before
    // and after a save can be compared.
    const auto bytes = [](const std::string& caminho) {
        QFile f(QString::fromStdString(caminho));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The allocations of a whole save, counted on one that goes through.
    std::size_t total = 0;
    {
        CGridView& v = Abrir(tabelas::ItensCUB);
        editar(v);
        // `AlocacoesFeitas` counts allocations made so far; the difference around one successful
        // save gives the number a whole save needs.
        const std::size_t antes = AlocacoesFeitas();
        ASSERT_TRUE(v.OnFileSave());
        total = AlocacoesFeitas() - antes;
    }
    // A stride through the whole save, and the last allocations one by one: the file read back after it was written.
    std::vector<std::size_t> recusas;
    // About 40 evenly spaced refusal points across the whole save; for example, with total 1000
    // the stride is 25, giving 1, 26, ..., 976.
    for (std::size_t n = 1; n < total; n += std::max<std::size_t>(1, total / 40)) recusas.push_back(n);
    // Then every point among the last 60, plus two beyond the total. Those two points refuse
    // nothing, so they also exercise the plain successful save.
    for (std::size_t n = total > 60 ? total - 60 : 1; n <= total + 2; ++n) recusas.push_back(n);
    std::map<std::string, int> vistos;
    for (const std::size_t n : recusas) {
        SCOPED_TRACE("alocação " + std::to_string(n) + " de " + std::to_string(total));
        // The old view is destroyed before `Abrir` replaces the model it refers to.
        vista.reset();
        CGridView& v = Abrir(tabelas::ItensCUB);
        editar(v);
        CModeloEmpImob& m = *modelo->modelo;
        const QByteArray antes = bytes(m.Caminho());
        alteracoes = 0;
        // Makes the n-th allocation from now on fail; `RecusaPendente` later tells whether that
        // allocation was ever reached.
        RecusarAlocacaoNumero(n);
        const bool salvo = v.OnFileSave();
        const bool recusou = !RecusaPendente();
        // Zero turns refusal off, so the checks below allocate normally.
        RecusarAlocacaoNumero(0);
        // Whatever happened, the edit is still shown in the grid.
        EXPECT_EQ(v.Tabela().TextoExibido(0, 0), "Alterado");
        const QString arquivo = QDir::toNativeSeparators(QString::fromStdString(m.Caminho()));
        // The file counts as written when its bytes differ from those read before the save.
        const bool noArquivo = bytes(m.Caminho()) != antes;
        // A save that succeeded, or a refusal never reached, must look like a plain save: file
        // written, flag clear and no message.
        if (salvo || !recusou) {
            // Memory to spare, or it ran out where the save could do without (a thread that did not start).
            EXPECT_TRUE(salvo);
            EXPECT_TRUE(noArquivo);
            EXPECT_FALSE(v.AlteracoesNaoSalvas());
            EXPECT_EQ(mensagens.messages(), QStringList());
            ++vistos["gravada"];
            continue;
        }
        // The failure is said, and where the edit is.
        const bool noEstudo = m.LerItensCUBEtapa(0).front().descricao.Texto() == L"Alterado";
        QString esperada;
        // The three failure outcomes are tested from the furthest one back: the edit in the file,
        // then only in the study's memory, then only in the table.
        if (noArquivo) {
            ++vistos["no arquivo"];
            esperada = quadro::outOfMemoryText(arquivo, true);
            EXPECT_FALSE(v.AlteracoesNaoSalvas());
            EXPECT_EQ(alteracoes, 1);
        } else if (noEstudo) {
            ++vistos["só na memória"];
            esperada = quadro::outOfMemoryText(arquivo, false);
            EXPECT_TRUE(v.AlteracoesNaoSalvas());
        } else {
            ++vistos["só na tabela"];
            // The table-only case adds a second line naming the study file to the general
            // out-of-memory text.
            esperada = quadro::outOfMemoryText() + QLatin1Char('\n') +
                       QString::fromUtf8(tabelas::textos::kSemMemoriaSoNaTabela).arg(arquivo);
            EXPECT_TRUE(v.AlteracoesNaoSalvas());
        }
        EXPECT_EQ(mensagens.messages(), QStringList{esperada});
        mensagens.clear();
    }
    // Each of the four ends was reached.
    EXPECT_EQ(vistos.size(), 4u) << "gravada " << vistos["gravada"] << ", no arquivo " << vistos["no arquivo"]
                                 << ", só na memória " << vistos["só na memória"] << ", só na tabela "
                                 << vistos["só na tabela"];
}

// Every number column of every list table holds its figure to the figure's domain: typed into the grid, a value
// just below the least or just above the greatest is refused with the column, the value and the range, and the cell
// and the table stay as they were; each end itself is taken. The ranges are spelled out here, apart from the code.
TEST_F(GradeTeste, CadaColunaNumericaRecusaOQueFicaForaDoDominioDaFigura)
{
    // The range texts are written out by hand so that any change in the code's domains shows up
    // here.
    const char* contagem = "números inteiros de 0 a 99.999";
    const char* area = "valores de 0 a 9.999.999.999,99";
    const char* parte = "valores de 0 % a 100 %";
    const std::map<std::pair<int, std::string>, const char*> faixas = {
        {{tabelas::Produtos, "Quantidade"}, contagem},
        {{tabelas::Produtos, "Área"}, area},
        {{tabelas::Produtos, "Vr. Mínimo"}, area},
        {{tabelas::Produtos, "Vr. Médio"}, area},
        {{tabelas::Produtos, "Vr. Máximo"}, area},
        {{tabelas::Produtos, "Vr. Arbitrado"}, area},
        {{tabelas::PermutaProdutos, "Und permutadas Terreno"}, contagem},
        {{tabelas::PermutaProdutos, "Und permutadas Itens Orçamento"}, contagem},
        {{tabelas::PermutaProdutos, "Und permutadas Itens Insumos"}, contagem},
        {{tabelas::ItensCUB, "Área Construída"}, area},
        {{tabelas::ItensCUB, "Fator Área Equivalente"}, "valores de 0 a 999,9999"},
        {{tabelas::ItensCUB, "BDI (%)"}, parte},
        {{tabelas::PermutaItensCUB, "% do Orcamento Permutado"}, parte},
        {{tabelas::ItensForaCUB, "Área Construída"}, area},
        {{tabelas::ItensForaCUB, "Unitário"}, area},
        {{tabelas::ItensForaCUB, "% do CUB"}, parte},
        {{tabelas::ItensForaCUB, "Valores absolutos"}, area},
        {{tabelas::ItensForaCUB, "BDI (%)"}, parte},
        {{tabelas::PermutaItensForaCUB, "% do Orcamento Permutado"}, parte},
        {{tabelas::Insumos, "Quantidade"}, "números inteiros de 0 a 999.999.999"},
        {{tabelas::Insumos, "Custo Unitário"}, area},
        {{tabelas::ObraSimilar, "Valor"}, area},
        {{tabelas::CronogramaExistente, "Valor"}, area},
    };
    const auto semear = [](CModeloEmpImob& m) {
        CProdutoRecord p;
        p.tipo = L"Apto";
        p.quantidade = 99999; // room for every swap column to reach its end alone
        p.area = 70;
        ASSERT_EQ(m.GravarQtdProdutos(0, 1), 1);
        ASSERT_EQ(m.GravarProduto(1, 0, p, 2, tabelas::PermutaProdutos), 1);
        ASSERT_EQ(m.GravarQtdItensForaCUB(0, 1), 1);
        ASSERT_EQ(m.GravarItemForaCUB(1, 0, {L"Muro", 10, 200, 1, 0.05, 300, 0.1, 0}), 1);
        ASSERT_EQ(m.GravarQtdInsumos(0, 1), 1);
        ASSERT_EQ(m.GravarInsumo(1, 0, {L"Cimento", L"saco", 100, 30}), 1);
        ASSERT_EQ(m.GravarObraSimilar(false, {10}, {L"Mês 1"}), 1);
        ASSERT_EQ(m.GravarCronogramaExistente(false, {10}, {L"Mês 1"}), 1);
    };
    // Values are typed and messages compared in Brazilian number format.
    const kit::LocaleNumber numeros(kit::LocaleNumber::brazil());
    int vistas = 0;
    // Runs every table type over the same seeded model, so every list table has one row to edit.
    for (int tipo = 0; tipo < tabelas::kQtdTiposTabela; ++tipo) {
        CGridView& v = Abrir(tipo, 1, 2, 2, semear);
        // A snapshot of the stage's records before any typing; the end of the loop compares
        // against it.
        tabelas::CTabelaLista gravada(tipo, 2);
        gravada.Carregar(*modelo->modelo, 0);
        v.show();
        kit::FormulaGrid& g = v.Grade();
        ASSERT_EQ(v.Tabela().Linhas(), 1) << tipo;
        for (int c = 0; c < v.Tabela().Colunas(); ++c) {
            const tabelas::ColunaTabela& col = v.Tabela().Coluna(c);
            // Text, yes/no and locked columns take no number, so they are skipped.
            if (col.tipo == tabelas::TipoCelula::Texto || col.tipo == tabelas::TipoCelula::SimNao || col.bloqueada)
                continue;
            SCOPED_TRACE(std::to_string(tipo) + " " + col.titulo);
            const auto faixa = faixas.find({tipo, col.titulo});
            ASSERT_NE(faixa, faixas.end()) << "a number column without its range in this test";
            ASSERT_TRUE(col.dominio.has_value());
            ++vistas;
            const DominioCampo& d = *col.dominio;
            // Integer domains type with no decimals, so the step is 1; with two decimals the step
            // is 0.01.
            const int decimais = d.inteiro ? 0 : d.digitos.decimais;
            const double passo = std::pow(10.0, -decimais);
            const double maximo = std::round(d.MaximoExibido() / passo) * passo;
            const struct {
                double valor;
                bool aceito;
            } casos[] = {
                {d.MinimoExibido() - passo, false}, {maximo, true}, {maximo + passo, false}, {d.MinimoExibido(), true}};
            for (const auto& caso : casos) {
                const QString digitado = numeros.format(caso.valor, decimais, false);
                SCOPED_TRACE(digitado.toStdString());
                const double antes = v.Tabela().Celula(0, c).numero;
                const bool naoSalvo = v.AlteracoesNaoSalvas();
                mensagens.clear();
                g.setCurrentCell(0, c);
                // The first character typed on the table opens the editor, and the rest goes into
                // that editor.
                QTest::keyClicks(g.table(), digitado.left(1));
                QLineEdit* editor = EditorAberto(g);
                ASSERT_NE(editor, nullptr);
                QTest::keyClicks(editor, digitado.mid(1));
                QTest::keyClick(editor, Qt::Key_Return);
                // The grid says a refusal once its editor has closed, on a later turn of the event loop.
                for (int i = 0; i < 3; ++i) QApplication::processEvents();
                if (caso.aceito) {
                    EXPECT_EQ(mensagens.messages(), QStringList());
                    EXPECT_DOUBLE_EQ(v.Tabela().Celula(0, c).numero, caso.valor);
                    continue;
                }
                // The value without the decimals that are all zero, a share with its sign.
                QString valor = numeros.format(caso.valor, decimais);
                if (valor.contains(QLatin1Char(','))) {
                    while (valor.endsWith(QLatin1Char('0'))) valor.chop(1);
                    if (valor.endsWith(QLatin1Char(','))) valor.chop(1);
                }
                if (col.percentual) valor += QStringLiteral(" %");
                EXPECT_EQ(
                    mensagens.messages(),
                    QStringList{QStringLiteral("%1 está fora do intervalo da coluna \"%2\", que aceita %3. A "
                                               "célula manteve o valor.")
                                    .arg(valor, QString::fromStdString(col.titulo), QString::fromUtf8(faixa->second))});
                // A refused value leaves the cell's number and the unsaved flag exactly as they
                // were before the typing.
                EXPECT_EQ(v.Tabela().Celula(0, c).numero, antes);
                EXPECT_EQ(v.AlteracoesNaoSalvas(), naoSalvo);
            }
        }
        // Nothing typed reached the study: the table was never saved.
        tabelas::CTabelaLista lida(tipo, 2);
        lida.Carregar(*modelo->modelo, 0);
        EXPECT_TRUE(lida.Registros() == gravada.Registros()) << tipo;
    }
    EXPECT_EQ(vistas, static_cast<int>(faixas.size()));
}

TEST_F(GradeTeste, GravacaoQueFalhaMantemAsAlteracoesEAEtapa)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 3);
    ASSERT_TRUE(v.ModeloGrade().setData(v.ModeloGrade().index(0, 0), "Alterado"));
    // Replaces the study file with a directory holding a file, so writing the study to that path
    // fails.
    std::filesystem::remove(modelo->Caminho());
    std::filesystem::create_directory(modelo->Caminho());
    std::ofstream(modelo->Caminho() + "/ocupado") << "x";
    // Switching the stage asks; Yes saves, the save fails: the stage and its edits stay.
    mensagens.scriptAnswers({Answer::Yes});
    // Stage switching reads the combo's new index inside `OnSelecionarEtapa`.
    combo.setCurrentIndex(1);
    v.OnSelecionarEtapa();
    EXPECT_EQ(mensagens.questions(), QStringList{"Existem alterações não salvas nesta etapa. Deseja salvar a etapa?"});
    // A failed save keeps the current stage and moves the combo back to it.
    EXPECT_EQ(v.EtapaAtual(), 0);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(v.AlteracoesNaoSalvas());
    EXPECT_EQ(v.Tabela().TextoExibido(0, 0), "Alterado");
    // The failed save reported no change to the study's entries.
    EXPECT_EQ(alteracoes, 0);
    // Removes the directory so the path is free again before the second attempt.
    std::filesystem::remove_all(modelo->Caminho());
    // No: the edits are dropped and the other stage shown.
    mensagens.scriptAnswers({Answer::No});
    combo.setCurrentIndex(1);
    v.OnSelecionarEtapa();
    EXPECT_EQ(v.EtapaAtual(), 1);
    EXPECT_FALSE(v.AlteracoesNaoSalvas());
    // Stage 1 was never seeded with items and shows a single row.
    EXPECT_EQ(v.Tabela().Linhas(), 1);
}

TEST_F(GradeTeste, RegraDeExclusao)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 6);
    v.Grade().table()->selectAll();
    // Selecting every row disables deletion; calling delete anyway only warns.
    EXPECT_FALSE(v.Grade().PodeExcluirLinhas());
    v.OnExcluirDados();
    EXPECT_EQ(mensagens.lastText(), "Você não pode excluir todos os dados. Exclua a etapa.");
    EXPECT_EQ(v.Tabela().Linhas(), 6);
    // Rows 2 and 4: four rows left, labelled 1 to 4.
    QTableView* t = v.Grade().table();
    // A selection covering any part of a row counts as that whole row: rows 1 and 3 are deleted
    // here.
    t->selectionModel()->select(QItemSelection(t->model()->index(1, 0), t->model()->index(1, 2)),
                                QItemSelectionModel::ClearAndSelect);
    t->selectionModel()->select(QItemSelection(t->model()->index(3, 1), t->model()->index(3, 1)),
                                QItemSelectionModel::Select);
    mensagens.scriptAnswers({Answer::Yes});
    v.OnExcluirDados();
    EXPECT_EQ(mensagens.questions().last(), "Deseja excluir os dados selecionados?");
    ASSERT_EQ(v.Tabela().Linhas(), 4);
    // Items 1, 3, 5 and 6 remain, in their original order.
    EXPECT_EQ(v.Tabela().TextoExibido(1, 0), "Item 3");
    EXPECT_EQ(v.Tabela().TextoExibido(2, 0), "Item 5");
    // The vertical header numbers the remaining rows again from 1.
    EXPECT_EQ(t->model()->headerData(3, Qt::Vertical).toInt(), 4);
    t->clearSelection();
    mensagens.clear();
    v.OnExcluirDados();
    EXPECT_EQ(mensagens.lastText(), "Selecione os dados a serem excluidos.");
}

TEST_F(GradeTeste, LimiteDeLinhasETabelasDePermuta)
{
    // The row limit is 999: one include from 998 reaches it and disables both include and insert.
    CGridView& v = Abrir(tabelas::ItensCUB, 998);
    EXPECT_TRUE(Habilitado(tabelas::ids::IncluirDados));
    EXPECT_FALSE(Habilitado(tabelas::ids::IncluirInsumos));
    v.OnIncluirDados();
    EXPECT_EQ(v.Tabela().Linhas(), 999);
    EXPECT_FALSE(Habilitado(tabelas::ids::IncluirDados));
    EXPECT_FALSE(Habilitado(tabelas::ids::InserirDados));
    v.OnIncluirDados();
    v.OnInserirDados();
    EXPECT_EQ(v.Tabela().Linhas(), 999);
    // Each blocked call, include and then insert, shows its own message naming the limit.
    EXPECT_EQ(mensagens.messages().size(), 2);
    EXPECT_TRUE(mensagens.lastText().contains("999"));

    // Swap tables use their own stage combo, disable the row commands, and ignore include.
    CGridView& p = Abrir(tabelas::PermutaItensCUB, 3);
    EXPECT_EQ(comboPedido, tabelas::ids::ComboEtapaPermuta);
    for (quadro::CommandId id : {tabelas::ids::IncluirDados, tabelas::ids::InserirDados, tabelas::ids::ExcluirDados})
        EXPECT_FALSE(Habilitado(id)) << id;
    EXPECT_TRUE(Habilitado(tabelas::ids::ComboEtapaPermuta));
    EXPECT_FALSE(Habilitado(tabelas::ids::ComboEtapa));
    p.OnIncluirDados();
    EXPECT_EQ(p.Tabela().Linhas(), 3);
    // A locked column shows as locked and cannot be edited.
    EXPECT_TRUE(p.ModeloGrade().index(0, 1).data(kit::FormulaGrid::LockedRole).toBool());
    EXPECT_FALSE(p.ModeloGrade().flags(p.ModeloGrade().index(0, 1)) & Qt::ItemIsEditable);

    CGridView& vazia = Abrir(tabelas::PermutaProdutos, 0);
    (void)vazia;
    // Opening an empty swap table again over the first still shows no rows.
    Abrir(tabelas::PermutaProdutos, 0);
    EXPECT_EQ(vista->Tabela().Linhas(), 0);
}

TEST_F(GradeTeste, CaixaDeNomes)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 6);
    kit::FormulaGrid& g = v.Grade();
    struct Caso {
        const char* texto;
        bool aceito;
        const char* mensagem;
    };
    // Covers a lower-case cell, a range, an incomplete range, a leading digit, an invalid
    // character, a plain name and a blank text; blank text is refused without any message.
    const Caso casos[] = {
        {"b3", true, nullptr},
        {"A1:C4", true, nullptr},
        {"A1:C", false, "Incorrect range name."},
        {"1ABC", false, "Nome deve iniciar com um caracter alfa (A..Z)."},
        {"A-B", false, "Nome contem caracteres invalidos."},
        {"TOTAL_2", true, nullptr},
        {"  ", false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        mensagens.clear();
        EXPECT_EQ(g.enterName(c.texto), c.aceito);
        EXPECT_EQ(mensagens.lastText(), c.mensagem ? QString(c.mensagem) : QString());
    }
    g.enterName("b3");
    // "b3" selects row index 2, column index 1, and the box shows the name in upper case.
    EXPECT_EQ(g.currentIndex().row(), 2);
    EXPECT_EQ(g.currentIndex().column(), 1);
    EXPECT_EQ(g.nameBox()->text(), "B3");
    g.enterName("A1:C4");
    // The rectangle's x is the column and y the row, so A1:C4 spans columns 0 to 2 and rows 0 to
    // 3.
    EXPECT_EQ(g.firstSelectedRange(), QRect(QPoint(0, 0), QPoint(2, 3)));
    EXPECT_EQ(g.currentIndex().row(), 0);
    // After an accepted plain name the box keeps that name and the selection stays unchanged.
    g.enterName("TOTAL");
    EXPECT_EQ(g.nameBox()->text(), "TOTAL");
    EXPECT_EQ(g.firstSelectedRange(), QRect(QPoint(0, 0), QPoint(2, 3)));
    g.setCurrentCell(4, 1);
    // Moving the current cell rewrites the box with that cell's name.
    EXPECT_EQ(g.nameBox()->text(), "B5");
    // Typing in the box turns the text to upper case; Enter runs it.
    g.nameBox()->clear();
    QTest::keyClicks(g.nameBox(), "c2");
    EXPECT_EQ(g.nameBox()->text(), "C2");
    QTest::keyClick(g.nameBox(), Qt::Key_Return);
    EXPECT_EQ(g.currentIndex().column(), 2);
}

TEST_F(GradeTeste, InserirFuncao)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 3);
    v.show();
    v.Grade().setCurrentCell(0, 1);
    // Column 1 holds a number and is not a formula cell, so the dialog is never opened.
    v.OnInserirFuncao();
    EXPECT_EQ(mensagens.lastText(), "A célula selecionada não é uma célula de fórmula.");
    int abertos = 0;
    dialogo = [&](QDialog& d) {
        ++abertos;
        auto& f = dynamic_cast<tabelas::CInsertFunctionDlg&>(d);
        // The search ignores the surrounding spaces and letter case, which leaves SUM selected.
        f.Pesquisa()->setText("  sum ");
        EXPECT_EQ(f.Funcoes()->currentItem()->text(), "SUM");
        f.BotaoInserir()->click();
        return f.result();
    };
    v.Grade().setCurrentCell(0, 0);
    v.OnInserirFuncao();
    EXPECT_EQ(abertos, 1);
    QLineEdit* editor = EditorAberto(v.Grade());
    ASSERT_NE(editor, nullptr);
    // Inserting opens the cell's editor with the function's name and an open parenthesis.
    EXPECT_EQ(editor->text(), "=SUM(");
    // Only the committed formula marks the table unsaved: an edit begun changes nothing yet.
    EXPECT_FALSE(v.AlteracoesNaoSalvas());
    QTest::keyClicks(editor, "B1:B3)");
    EXPECT_EQ(editor->text(), "=SUM(B1:B3)");
    EXPECT_EQ(v.Grade().formulaEdit()->text(), "=SUM(B1:B3)"); // the bar mirrors the typing
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the view commits an editor's data on its next turn
    EXPECT_EQ(v.Tabela().TextoEdicao(0, 0), "=SUM(B1:B3)");
    // B1:B3 holds 10, 20 and 30, giving 60.
    EXPECT_EQ(v.Tabela().TextoExibido(0, 0), "60");
    EXPECT_TRUE(v.AlteracoesNaoSalvas());
}

TEST_F(GradeTeste, DialogoInserirFuncaoListaAsFuncoesDoMotor)
{
    quadro::MemorySettings cfg;
    tabelas::CInsertFunctionDlg d(&cfg);
    QComboBox* cat = d.Categorias();
    // "All" comes first with data -1 and lists every function the formula engine knows.
    ASSERT_EQ(cat->count(), 8);
    EXPECT_EQ(cat->itemText(0), "All");
    EXPECT_EQ(cat->itemData(0).toInt(), -1);
    EXPECT_EQ(cat->itemText(2), "Math & Trig");
    EXPECT_EQ(d.Funcoes()->count(), static_cast<int>(FuncoesFormula().size()));
    // Each category lists its functions; each function shows its signature numbered from 1.
    for (int i = 1; i < cat->count(); ++i) {
        cat->setCurrentIndex(i);
        const auto esperadas = FuncoesDaCategoria(cat->itemData(i).toInt());
        ASSERT_EQ(d.Funcoes()->count(), static_cast<int>(esperadas.size())) << cat->itemText(i).toStdString();
        for (int r = 0; r < d.Funcoes()->count(); ++r) {
            d.Funcoes()->setCurrentRow(r);
            const FuncaoFormula* f = ProcurarFuncao(d.Funcoes()->item(r)->text().toStdString());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(static_cast<int>(f->categoria), cat->itemData(i).toInt());
            EXPECT_EQ(d.Assinatura()->text().toStdString(), AssinaturaFuncao(*f));
            // Signatures number their arguments from 1, as in "number1", so no "0," may appear.
            EXPECT_FALSE(d.Assinatura()->text().contains("0,")) << d.Assinatura()->text().toStdString();
            EXPECT_EQ(d.TextoResultado(), "=" + d.Funcoes()->item(r)->text() + "(");
        }
    }
    cat->setCurrentIndex(2);
    d.Pesquisa()->setText("sum");
    d.Funcoes()->setCurrentRow(0);
    EXPECT_EQ(d.Funcoes()->currentItem()->text(), "SUM");
    EXPECT_EQ(d.Assinatura()->text(), "SUM( number1, [number2], ... )");
    d.Pesquisa()->setText("nada assim");
    EXPECT_EQ(d.Funcoes()->count(), 0);
    EXPECT_FALSE(d.BotaoInserir()->isEnabled());
    // With the list empty, insert is disabled and accepting does not end the dialog with Accepted.
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.Pesquisa()->clear();
    // The category at index 2 still holds, so clearing the search lists its functions again.
    EXPECT_EQ(d.Funcoes()->count(), static_cast<int>(FuncoesDaCategoria(1).size()));
    EXPECT_TRUE(d.BotaoInserir()->isEnabled());
    // The size and position are kept for the next opening.
    d.setGeometry(50, 60, 500, 520);
    d.reject();
    tabelas::CInsertFunctionDlg outro(&cfg);
    EXPECT_EQ(outro.geometry().size(), QSize(500, 520));
}

TEST_F(GradeTeste, DialogoDeQuantidade)
{
    for (int minimo : {1}) {
        tabelas::CItemExtentDlg d(mensagens, "Inserir dados", "Informe o número de dados a inserir: ", 1, minimo, 5);
        EXPECT_EQ(d.windowTitle(), "Inserir dados");
        // Values outside 1 to 5, and an empty text, are refused with the same range message.
        for (const char* t : {"0", "6", ""}) {
            mensagens.clear();
            d.Edit()->setText(t);
            d.accept();
            EXPECT_NE(d.result(), QDialog::Accepted) << t;
            EXPECT_EQ(mensagens.lastText(), "O valor deve estar entre [1..5].");
        }
        for (int v : {1, 5}) {
            // Resets the result so that each accept is judged on its own.
            d.setResult(0);
            d.Edit()->setText(QString::number(v));
            d.accept();
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.Valor(), v);
        }
        d.Edit()->setText("5");
        // The arrow keys step the value but never past the maximum.
        QTest::keyClick(d.Edit(), Qt::Key_Up);
        EXPECT_EQ(d.Edit()->text(), "5");
        QTest::keyClick(d.Edit(), Qt::Key_Down);
        EXPECT_EQ(d.Edit()->text(), "4");
    }
}

TEST_F(GradeTeste, CopiarMenuDeContextoEImpressao)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 3);
    Selecionar(0, 0, 1, 1);
    v.OnEditCopy();
    ASSERT_NE(area.mimeData(), nullptr);
    // Copy writes tab-separated cells with CRLF row ends, and also an HTML version.
    EXPECT_EQ(area.text(), "Item 1\t10\r\nItem 2\t20\r\n");
    EXPECT_TRUE(area.mimeData()->html().contains("<td>Item 2</td>"));

    std::vector<quadro::CommandId> executados;
    std::unique_ptr<QMenu> menu(v.Grade().CriarMenuContexto(
        false, [&](quadro::CommandId id) { executados.push_back(id); }, nullptr));
    QStringList textos;
    for (QAction* a : menu->actions()) textos << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(textos, (QStringList{"Copiar", "Colar", "-", "Adicionar", "Adicionar dados ...", "-", "Salvar",
                                   "Salvar Como ..."}));
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    // Triggering "Adicionar" sends the include command to the handler.
    menu->actions()[3]->trigger();
    EXPECT_EQ(executados, std::vector<quadro::CommandId>{tabelas::ids::IncluirDados});

    const QString pdf = QDir::temp().filePath("montivel_tabela_impressa.pdf");
    // The recording print service writes to this PDF, so a non-empty file shows that printing
    // produced output.
    impressao.setOutputFile(pdf);
    v.Imprimir(false);
    EXPECT_EQ(impressao.prints(), 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    QFile::remove(pdf);
}

TEST_F(GradeTeste, QuadroAbreMaximizado)
{
    CGridView& v = Abrir(tabelas::ItensCUB, 2);
    tabelas::CGridFrame* frame = new tabelas::CGridFrame;
    (void)v;
    // The frame maximizes itself when activated.
    frame->activateFrame();
    EXPECT_TRUE(frame->isMaximized());
    delete frame;

    // Pictures of the editor, when asked for (looked at by hand, never compared).
    if (const QByteArray pasta = qgetenv("MONTIVEL_IMAGENS_TABELAS"); !pasta.isEmpty()) {
        for (int tipo : {tabelas::Produtos, tabelas::PermutaItensCUB}) {
            CGridView& w = Abrir(tipo, 4);
            w.Tabela().Incluir(0);
            if (tipo == tabelas::Produtos) {
                w.Tabela().Incluir(2);
                w.ModeloGrade().setData(w.ModeloGrade().index(0, 0), "Apartamento");
                w.ModeloGrade().setData(w.ModeloGrade().index(0, 4), "72,5");
                w.ModeloGrade().setData(w.ModeloGrade().index(1, 0), "=\"Cobertura \"&E1*2");
                // Passes the model a change that returns 0.
                w.ModeloGrade().Alterar([] { return 0; });
            }
            w.resize(1000, 360);
            w.show();
            w.Grade().setCurrentCell(1, 0);
            QApplication::processEvents();
            w.grab().save(QString::fromUtf8(pasta) + QStringLiteral("/tabela_%1.png").arg(tipo));
        }
        tabelas::CInsertFunctionDlg d(nullptr);
        d.Pesquisa()->setText("s");
        d.show();
        QApplication::processEvents();
        d.grab().save(QString::fromUtf8(pasta) + QStringLiteral("/inserir_funcao.png"));
    }
}

// Every line of every column's title fits its column as the header draws it (centred, bold on the current column):
// "Área no Coef. Aproveitamento" of the items outside the CUB used to be cut on both sides.
// Every line of a title fits, bold (as the header draws the selected column's), in the label the style leaves inside
// its section: with the style's own margins, and with the padded sections of the program's themes' style sheet.
TEST_F(GradeTeste, TitulosDasColunasCabemInteiros)
{
    struct FolhaDoApp {
        // Clears the application's style sheet when the test leaves, even after a failed check, so
        // later tests see the default style.
        ~FolhaDoApp() { qApp->setStyleSheet({}); }
    } restaurar;
    const struct {
        const char* nome;
        const char* folha;
    } estilos[] = {
        {"estilo puro", ""},
        {"secoes com margem interna", "QHeaderView::section { border: none; border-right: 1px solid #a0a0a0;"
                                      " border-bottom: 1px solid #a0a0a0; padding: 3px 6px; }"},
    };
    for (const auto& e : estilos) {
        qApp->setStyleSheet(QString::fromUtf8(e.folha));
        for (int tipo = 0; tipo < tabelas::kQtdTiposTabela; ++tipo) {
            SCOPED_TRACE(std::string(e.nome) + ", tabela " + std::to_string(tipo));
            CGridView& v = Abrir(tipo);
            QHeaderView* cabecalho = v.Grade().table()->horizontalHeader();
            // Polishing applies the current style sheet before the header is measured.
            cabecalho->ensurePolished();
            QFont negrito = cabecalho->font();
            negrito.setBold(true);
            const QFontMetrics metricas(negrito);
            for (int c = 0; c < v.ModeloGrade().columnCount(); ++c) {
                QStyleOptionHeader secao;
                secao.initFrom(cabecalho);
                secao.orientation = Qt::Horizontal;
                // Each section is measured at its actual width and the header's minimum height.
                secao.rect = QRect(0, 0, cabecalho->sectionSize(c), cabecalho->minimumHeight());
                // The label width is what the style leaves inside the section after its margins.
                const int rotulo =
                    cabecalho->style()->subElementRect(QStyle::SE_HeaderLabel, &secao, cabecalho).width();
                const QString titulo = v.ModeloGrade().headerData(c, Qt::Horizontal).toString();
                for (const QString& linha : titulo.split(QLatin1Char('\n')))
                    EXPECT_LE(metricas.horizontalAdvance(linha), rotulo) << c << ": " << linha.toStdString();
            }
            // A picture for a look by hand, when asked for, with the last column selected.
            if (const QByteArray pasta = qgetenv("MONTIVEL_IMAGENS_TABELAS"); !pasta.isEmpty()) {
                v.resize(1366, 768);
                v.show();
                // Selecting the last column makes its title bold in the picture.
                v.Grade().table()->selectColumn(v.ModeloGrade().columnCount() - 1);
                QApplication::processEvents();
                v.grab().save(QString::fromUtf8(pasta) +
                              QStringLiteral("/titulos_%1_%2.png").arg(*e.folha ? 1 : 0).arg(tipo));
            }
        }
    }
}

} // namespace
