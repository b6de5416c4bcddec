/*
 * Builds and drives the table editor's view. The constructor wraps a CTabelaLista in the grid
 * model CModeloGradeTabela, shows it in a CGridWnd, sizes the columns and header to the titles,
 * wires the refusal reasons, the formula warnings, the context menu and the function chooser, and
 * then registers the commands. onInitialUpdate fills the stage combo from the model's stage count
 * and loads stage 0. Loads, additions, pastes and undo change the table inside
 * m_modeloGrade.Alterar. A save writes the table into the model and then calls entradasAlteradas.
 * Messages, clipboard and printing come from the application's services, and commands go through
 * its router.
 */
#include "tabelas/CGridView.h"

#include "tabelas/CInsertFunctionDlg.h"
#include "tabelas/CItemExtentDlg.h"
#include "tabelas/IdsTabelas.h"
#include "tabelas/TextosTabelas.h"

#include "modelo/CModeloEmpImob.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/CommandRouter.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/IClipboard.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/IPrintService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <new>

namespace tabelas {

namespace {

// Runs inside the constructor's initialiser list, because m_tabela needs the study type when it is
// built. A header read that throws is ignored and the type already held in Propriedades is used. A
// missing model gives 1.
int TipoEstudoDoModelo(CModeloEmpImob* modelo)
{
    if (!modelo) return 1;
    try {
        modelo->LerCabecalho();
    } catch (const std::exception&) {
    }
    return modelo->Propriedades().TipoEstudo;
}

} // namespace

// The initialisers depend on the declaration order in the header: m_tabela reads m_ambiente
// (already moved in), and m_modeloGrade takes m_tabela. Moving those members around would use them
// before they exist.
CGridView::CGridView(quadro::Document& documento, AmbienteTabela ambiente)
    : quadro::View(documento), m_ambiente(std::move(ambiente)),
      m_tabela(m_ambiente.tipoTabela, TipoEstudoDoModelo(m_ambiente.modelo)), m_modeloGrade(m_tabela, this)
{
    setObjectName(QStringLiteral("GridView"));
    // Parented to the view, so Qt deletes the grid with it; m_grade is only a non-owning pointer.
    m_grade = new CGridWnd(m_modeloGrade, this);
    m_grade->setMessageService(documento.application().services().messages);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grade);
    const LayoutTabela& l = m_tabela.Layout();
    // A column is at least as wide as each line of its title: the header centres a longer line and cuts it on both
    // sides. Measured bold, as the header draws the current column's title, within the label the style leaves
    // inside a section: the program's style sheet pads the sections, which the style's own header margin ignores.
    QHeaderView* cabecalho = m_grade->table()->horizontalHeader();
    // Polishing first applies the style sheet's font and padding, so the measurements below match
    // what is drawn.
    cabecalho->ensurePolished();
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    const QFontMetrics titulos(negrito);
    QStyleOptionHeader secao;
    secao.initFrom(cabecalho);
    secao.orientation = Qt::Horizontal;
    // A wide probe section: the difference between its width and the label rectangle's width is
    // the padding alone. A 984-pixel label inside 1000 gives margens = 1000 - 984 + 2 = 18.
    secao.rect = QRect(0, 0, 1000, titulos.lineSpacing() * 3);
    // and a pixel either side for the rounding of the drawn glyphs
    const int margens =
        secao.rect.width() - cabecalho->style()->subElementRect(QStyle::SE_HeaderLabel, &secao, cabecalho).width() + 2;
    for (int c = 0; c < m_tabela.Colunas(); ++c) {
        int largura = l.colunas[c].largura;
        for (const QString& linha : m_modeloGrade.TituloQuebrado(c).split(QLatin1Char('\n')))
            largura = std::max(largura, titulos.horizontalAdvance(linha) + margens);
        m_grade->table()->setColumnWidth(c, largura);
    }
    // Two header rows (the letter, then the title), three lines where a title is broken in two.
    int linhas = 2;
    for (int c = 0; c < m_tabela.Colunas(); ++c)
        if (m_modeloGrade.TituloQuebrado(c).contains(QLatin1Char('\n'))) linhas = 3;
    // Ten pixels of slack beyond the text lines, and never lower than the layout's own title
    // height.
    const int altura = m_grade->table()->horizontalHeader()->fontMetrics().lineSpacing() * linhas + 10;
    m_grade->table()->horizontalHeader()->setMinimumHeight(std::max(altura, l.alturaTitulos));

    // Only a real change marks the table unsaved (the table itself knows): an edit begun and left, or a value typed
    // again, leaves nothing to save. A refused entry says why (the grid says it once the cell editor has closed).
    m_grade->setRefusalReason([this](const QModelIndex& i, const QString& digitado) {
        // Asked for each entry the user commits, with the cell's row and column and the raw typed
        // text.
        return m_tabela.MotivoRecusa(i.row(), i.column(), digitado);
    });
    // A formula refused for its length while typed or pasted: said once the edit is over (a load says it itself).
    connect(&m_modeloGrade, &QAbstractItemModel::dataChanged, this, [this] {
        // An empty warning means no formula was refused, so most data changes stop here.
        const QString aviso = m_tabela.TomarAvisoFormula();
        if (aviso.isEmpty()) return;
        // Queued, so the message box opens after the dataChanged emission and the edit in progress
        // have returned, not from inside the model's signal.
        QMetaObject::invokeMethod(
            this, [this, aviso] { document()->application().services().messages->show(aviso); }, Qt::QueuedConnection);
    });
    connect(m_grade, &kit::FormulaGrid::contextMenuRequested, this, &CGridView::ExibirMenuContexto);
    connect(m_grade, &kit::FormulaGrid::functionRequested, this, [this] { Executar(ids::FuncaoBarraFormula); });
    // Held as a member so the grid's insert-function command can call it; a cancelled dialog
    // yields the empty string.
    m_escolherFuncao = [this]() -> QString {
        CInsertFunctionDlg dlg(document()->application().services().settings, this);
        return ExecutarDialogo(dlg) == QDialog::Accepted ? dlg.TextoResultado() : QString();
    };
    // Registered last because the handlers use m_grade and m_tabela, which are ready only now.
    RegistrarComandos();
}

CGridView::~CGridView() = default;

// Tests supply executarDialogo to drive the dialog; otherwise the dialog runs modally with exec().
int CGridView::ExecutarDialogo(QDialog& dialogo)
{
    return m_ambiente.executarDialogo ? m_ambiente.executarDialogo(dialogo) : dialogo.exec();
}

quadro::CommandId CGridView::IdComboEtapa() const
{
    const int t = m_tabela.TipoTabela();
    // Relies on the table-type values of the swap tables lying contiguously from PermutaProdutos
    // to Insumos.
    return t >= PermutaProdutos && t <= Insumos ? ids::ComboEtapaPermuta : ids::ComboEtapa;
}

QComboBox* CGridView::ComboEtapa() const
{
    return m_ambiente.comboEtapa ? m_ambiente.comboEtapa(IdComboEtapa()) : nullptr;
}

void CGridView::RegistrarComandos()
{
    const int tipo = m_tabela.TipoTabela();
    const bool insumos = tipo == Insumos;
    // The inputs table has its own ids of the three row commands; each pair is enabled only for its own tables.
    const auto registrar = [&](quadro::CommandId id, bool proprio, std::function<void()> acao,
                               std::function<bool()> possivel) {
        // Both ids of each pair get a handler. On the id that does not belong to this table, the
        // action does nothing and the update handler keeps the command disabled.
        onCommand(id, [proprio, acao] {
            if (proprio) acao();
        });
        quadro::CommandTarget::onUpdate(
            id, [proprio, possivel](quadro::CommandState& s) { s.enable(proprio && possivel()); });
    };
    const auto podeIncluir = [this] { return m_tabela.PodeIncluir(); };
    // Swap tables never lose rows, and the last row cannot be deleted, so a table keeps at least
    // one row.
    const auto podeExcluir = [this] { return !m_tabela.Layout().permuta && m_tabela.Linhas() > 1; };
    registrar(
        ids::IncluirDados, !insumos, [this] { OnIncluirDados(); }, podeIncluir);
    registrar(
        ids::IncluirInsumos, insumos, [this] { OnIncluirDados(); }, podeIncluir);
    registrar(
        ids::InserirDados, !insumos, [this] { OnInserirDados(); }, podeIncluir);
    registrar(
        ids::InserirInsumos, insumos, [this] { OnInserirDados(); }, podeIncluir);
    registrar(
        ids::ExcluirDados, !insumos, [this] { OnExcluirDados(); }, podeExcluir);
    registrar(
        ids::ExcluirInsumos, insumos, [this] { OnExcluirDados(); }, podeExcluir);

    // Like the swap check, this depends on the non-swap tables lying contiguously from Produtos to
    // ItensForaCUB.
    const bool base = tipo >= Produtos && tipo <= ItensForaCUB;
    const bool permuta = tipo >= PermutaProdutos && tipo <= Insumos;
    registrar(
        ids::ComboEtapa, base, [this] { OnSelecionarEtapa(); }, [] { return true; });
    registrar(
        ids::ComboEtapaPermuta, permuta, [this] { OnSelecionarEtapa(); }, [] { return true; });

    onCommand(quadro::ids::EditCopy, [this] { OnEditCopy(); });
    onCommand(quadro::ids::EditUndo, [this] { OnEditUndo(); });
    quadro::CommandTarget::onUpdate(quadro::ids::EditUndo,
                                    [this](quadro::CommandState& s) { s.enable(m_tabela.PodeDesfazer()); });
    onCommand(quadro::ids::EditPaste, [this] { OnEditPaste(); });
    onCommand(quadro::ids::FileSave, [this] { OnFileSave(); });
    onCommand(ids::FuncaoBarraFormula, [this] { OnInserirFuncao(); });
    onCommand(quadro::ids::FilePrint, [this] { Imprimir(false); });
    onCommand(quadro::ids::FilePrintPreview, [this] { Imprimir(true); });
}

void CGridView::onInitialUpdate()
{
    // Starts the view with no unsaved edits before the first load.
    m_tabela.LimparAlteracoes();
    m_qtdEtapas = 1;
    if (m_ambiente.modelo) {
        try {
            m_ambiente.modelo->LerCabecalho();
        } catch (const std::exception&) {
        }
        // At least one stage, even when the model reports none or its header could not be read.
        m_qtdEtapas = std::max(1, m_ambiente.modelo->QtdEtapas());
    }
    if (m_tabela.Layout().porEtapa) {
        if (QComboBox* combo = ComboEtapa()) {
            // Keeps the combo from emitting signals while it is cleared and refilled.
            const QSignalBlocker bloqueio(combo);
            combo->clear();
            // Stages are labelled from 1, while the combo index is the stage number passed to
            // CarregarTabela, starting at 0.
            for (int e = 1; e <= m_qtdEtapas; ++e) combo->addItem(Texto(textos::kEtapa).arg(e));
            combo->setCurrentIndex(0);
        }
    }
    CarregarTabela(0);
}

void CGridView::CarregarTabela(int etapa)
{
    quadro::IMessageService& mensagens = *document()->application().services().messages;
    if (!m_ambiente.modelo) return;
    ResultadoCarga r;
    try {
        r = m_modeloGrade.Alterar([&] { return m_tabela.Carregar(*m_ambiente.modelo, etapa); });
    } catch (const std::bad_alloc&) {
        mensagens.show(Texto(textos::kSemMemoriaCarregar));
        return;
    } catch (const std::exception&) {
        mensagens.show(Texto(kMsgFalhaModelo));
        return;
    }
    // A load can succeed and still carry a message to the user.
    if (!r.mensagem.isEmpty()) mensagens.show(r.mensagem);
    m_grade->setCurrentCell(0, 0);
    m_grade->table()->setFocus();
}

void CGridView::OnSelecionarEtapa()
{
    QComboBox* combo = ComboEtapa();
    if (!combo || !m_tabela.Layout().porEtapa) return;
    const int nova = combo->currentIndex();
    if (nova < 0) return;
    // Answering No discards the edits: the flag is cleared and the new stage replaces them.
    if (m_tabela.AlteracoesNaoSalvas()) {
        quadro::IMessageService& mensagens = *document()->application().services().messages;
        if (mensagens.ask(Texto(textos::kPerguntaTrocarEtapa), quadro::IMessageService::Buttons::YesNo) ==
            quadro::IMessageService::Answer::Yes) {
            // A save that fails keeps the stage shown, with its edits.
            if (!OnFileSave()) {
                const QSignalBlocker bloqueio(combo);
                // Puts the selection back on the stage still shown, without the combo emitting a
                // change.
                combo->setCurrentIndex(m_tabela.Etapa());
                return;
            }
        }
        m_tabela.LimparAlteracoes();
    }
    CarregarTabela(nova);
}

void CGridView::OnIncluirDados()
{
    if (!m_tabela.PodeIncluir()) {
        document()->application().services().messages->show(m_tabela.Layout().permuta
                                                                ? Texto(textos::kPermutaSemLinhas)
                                                                : Texto(textos::kLimiteLinhas).arg(kMaxLinhasEtapa));
        return;
    }
    // The row count before the addition is the new row's index: with 5 rows the cursor goes to row
    // 5.
    const int linha = m_tabela.Linhas();
    m_modeloGrade.Alterar([&] { return m_tabela.Incluir(1); });
    m_grade->setCurrentCell(linha, 0);
}

void CGridView::OnInserirDados()
{
    quadro::IMessageService& mensagens = *document()->application().services().messages;
    if (!m_tabela.PodeIncluir()) {
        OnIncluirDados(); // says why
        return;
    }
    CItemExtentDlg dlg(mensagens, Texto(textos::kInserirTitulo), Texto(textos::kInserirPrompt), 1, 1,
                       m_tabela.MaxInserir(), this);
    if (ExecutarDialogo(dlg) != QDialog::Accepted) return;
    const int linha = m_tabela.Linhas();
    // The cursor moves only when Alterar reports that the table changed.
    if (m_modeloGrade.Alterar([&] { return m_tabela.Incluir(dlg.Valor()); })) m_grade->setCurrentCell(linha, 0);
}

void CGridView::OnExcluirDados()
{
    quadro::IMessageService& mensagens = *document()->application().services().messages;
    if (m_tabela.Layout().permuta) {
        mensagens.show(Texto(textos::kPermutaSemLinhas));
        return;
    }
    if (!m_grade->hasSelection()) {
        mensagens.show(Texto(textos::kSelecioneExcluir));
        return;
    }
    const QList<int> linhas = m_grade->selectedRows();
    // Selecting every row is refused, which keeps at least one row, as podeExcluir does for the
    // command's state.
    if (linhas.size() >= m_tabela.Linhas()) {
        mensagens.show(Texto(textos::kExcluirTodos));
        return;
    }
    if (mensagens.ask(Texto(textos::kPerguntaExcluir), quadro::IMessageService::Buttons::YesNo) !=
        quadro::IMessageService::Answer::Yes)
        return;
    // The grid itself removes the selected rows.
    m_grade->OnDeleteRows();
}

void CGridView::OnEditCopy()
{
    if (quadro::IClipboard* clipboard = document()->application().services().clipboard) m_grade->OnEditCopy(*clipboard);
}

void CGridView::OnEditPaste()
{
    quadro::IClipboard* clipboard = document()->application().services().clipboard;
    if (!clipboard || !m_grade->hasSelection()) return;
    const QMimeData* dados = clipboard->mimeData();
    if (!dados || !dados->hasText()) return;
    // The paste is anchored at the top-left cell of the first selected range, and Colar spreads
    // the text from there.
    const QRect r = m_grade->firstSelectedRange();
    const QString texto = dados->text();
    int recusadas = 0;
    QString motivo;
    m_modeloGrade.Alterar([&] { return m_tabela.Colar(r.top(), r.left(), texto, &recusadas, &motivo); });
    m_grade->setCurrentCell(r.top(), r.left());
    if (recusadas > 0) {
        // A reason, when Colar gave one, is added on its own line below the count of refused
        // cells.
        QString aviso =
            recusadas == 1 ? Texto(textos::kColagemRecusada1) : Texto(textos::kColagemRecusadaN).arg(recusadas);
        if (!motivo.isEmpty()) aviso += QLatin1Char('\n') + motivo;
        document()->application().services().messages->show(aviso);
    }
}

void CGridView::OnEditUndo()
{
    // The formula bar is refreshed only when the undo changed something.
    if (m_modeloGrade.Alterar([&] { return m_tabela.Desfazer(); })) m_grade->refreshBar();
}

bool CGridView::OnFileSave()
{
    quadro::IMessageService& mensagens = *document()->application().services().messages;
    if (!m_ambiente.modelo) return false;
    // Stays Recusada when Gravar throws, although both catch branches return before it is read.
    CTabelaLista::Gravacao g = CTabelaLista::Gravacao::Recusada;
    try {
        g = m_tabela.Gravar(*m_ambiente.modelo);
    } catch (const std::exception& erro) {
        if (quadro::isResourceExhaustion(erro)) {
            // The edits stay in the table. The study holds them only once the rows reached it, and its file only
            // if it was written with them before memory ran out; what the file held before is not the table.
            const CModeloEmpImob& modelo = *m_ambiente.modelo;
            const QString arquivo = QString::fromStdString(modelo.Caminho());
            // The file holds the edits only when the rows reached the study and the model no
            // longer reports itself altered after writing.
            const bool gravado = m_tabela.GravouNoEstudo() && !modelo.Alterado();
            mensagens.show(m_tabela.GravouNoEstudo()
                               ? quadro::outOfMemoryText(arquivo, gravado)
                               : quadro::outOfMemoryText() + QLatin1Char('\n') +
                                     Texto(textos::kSemMemoriaSoNaTabela).arg(QDir::toNativeSeparators(arquivo)),
                           quadro::IMessageService::Icon::Error);
            // The stored inputs did change on disk, so the document is told even though the save
            // reports failure.
            if (gravado && m_ambiente.entradasAlteradas) m_ambiente.entradasAlteradas();
            return false;
        }
        mensagens.show(Texto(kMsgFalhaModelo));
        return false;
    }
    // Only a refusal shows a message; any other result except Gravada returns false without one.
    if (g == CTabelaLista::Gravacao::Recusada) mensagens.show(Texto(textos::kGravacaoRecusada));
    if (g != CTabelaLista::Gravacao::Gravada) return false;
    if (m_ambiente.entradasAlteradas) m_ambiente.entradasAlteradas();
    return true;
}

void CGridView::OnInserirFuncao()
{
    // The grid reports NaoEFormula when the current cell cannot take a function; the user is told
    // here.
    const CGridWnd::Funcao f = m_grade->OnInsertFunction(m_escolherFuncao);
    if (f == CGridWnd::Funcao::NaoEFormula)
        document()->application().services().messages->show(Texto(textos::kNaoEFormula),
                                                            quadro::IMessageService::Icon::Error);
}

void CGridView::Imprimir(bool visualizar)
{
    quadro::IPrintService* impressao = document()->application().services().printing;
    if (!impressao) return;
    // The same painter serves both the preview and the real print.
    const auto pintar = [this](QPrinter& p) { paintPrintout(p); };
    if (visualizar)
        impressao->preview(this, pintar);
    else
        impressao->print(this, pintar);
}

void CGridView::paintPrintout(QPrinter& impressora) { m_grade->print(impressora); }

void CGridView::Executar(quadro::CommandId id)
{
    // Through the program's routing (the frame, the document, the application); straight to the view when the
    // route does not reach it (no main window).
    if (!document()->application().router().execute(id)) runCommand(id);
}

void CGridView::ExibirMenuContexto(const QPoint& global)
{
    const quadro::IClipboard* clipboard = document()->application().services().clipboard;
    const bool podeColar = clipboard && clipboard->mimeData() && clipboard->mimeData()->hasText();
    // The unique_ptr deletes the menu once exec returns; its actions run through Executar, just
    // like the ribbon's commands.
    std::unique_ptr<QMenu> menu(m_grade->CriarMenuContexto(
        podeColar, [this](quadro::CommandId id) { Executar(id); }, this));
    menu->exec(global);
}

void CGridView::focusInEvent(QFocusEvent* event)
{
    quadro::View::focusInEvent(event);
    // Focus given to the view moves on to the table, so typing reaches the cells.
    m_grade->table()->setFocus();
}

} // namespace tabelas
