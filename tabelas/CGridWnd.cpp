/*
 * Adds the table editor's commands to the kit's formula grid, all working through the one
 * CModeloGradeTabela it is built over and the CTabelaLista that model exposes. Copy reads the
 * first selected range and asks the table for text and HTML. Row deletion runs the table's Excluir
 * inside a model reset, then moves the focus. Insert-function checks the current cell before
 * asking a caller-supplied chooser for the start text. The context menu maps its entries to
 * command ids that the caller's callback runs.
 */
#include "tabelas/CGridWnd.h"

#include "tabelas/IdsTabelas.h"
#include "tabelas/TextosTabelas.h"

#include "plataforma/quadro/IClipboard.h"

#include <QMenu>
#include <QMimeData>

namespace tabelas {

CGridWnd::CGridWnd(CModeloGradeTabela& modelo, QWidget* parent) : kit::FormulaGrid(parent), m_modelo(modelo)
{
    // The model is held by reference, so it has to outlive the grid.
    setModel(&modelo);
}

bool CGridWnd::OnEditCopy(quadro::IClipboard& clipboard) const
{
    const QRect r = firstSelectedRange();
    // Copying does nothing only when there is neither a range nor any selection.
    if (r.isNull() && !hasSelection()) return false;
    // Copiar clamps the corners to the table, so a range past its ends yields only the part inside
    // it, and nothing if no part is inside.
    const CTabelaLista::Copia copia = m_modelo.Tabela().Copiar(r.top(), r.left(), r.bottom(), r.right());
    auto* dados = new QMimeData;
    dados->setText(copia.texto);
    dados->setHtml(copia.html);
    clipboard.setMimeData(dados);
    return true;
}

bool CGridWnd::PodeExcluirLinhas() const
{
    const QList<int> linhas = selectedRows();
    // PodeExcluir drops out-of-range indices and duplicates. It refuses when every row would go,
    // and it refuses on swap tables.
    return m_modelo.Tabela().PodeExcluir(std::vector<int>(linhas.begin(), linhas.end()));
}

bool CGridWnd::OnDeleteRows()
{
    const QList<int> linhas = selectedRows();
    if (linhas.isEmpty()) return false;
    // The first entry of the selection list is kept before the delete. Example: with 10 rows and
    // rows 8 and 9 deleted, 8 rows remain, and the focus goes to min(8, 7) = 7, the new last row.
    const int foco = linhas.front();
    // Alterar brackets the deletion in a model reset, so views drop their indices before the rows
    // vanish. It returns Excluir's own result.
    const bool ok =
        m_modelo.Alterar([&] { return m_modelo.Tabela().Excluir(std::vector<int>(linhas.begin(), linhas.end())); });
    if (ok) setCurrentCell(std::min(foco, m_modelo.rowCount() - 1), 0);
    return ok;
}

CGridWnd::Funcao CGridWnd::OnInsertFunction(const std::function<QString()>& escolher)
{
    const QModelIndex celula = currentIndex();
    if (!celula.isValid()) return Funcao::SemCelula;
    // Only text columns report FormulaCellRole, and locked cells lack the editable flag, so both
    // cases end here.
    if (!celula.data(kit::FormulaGrid::FormulaCellRole).toBool() || !(celula.flags() & Qt::ItemIsEditable))
        return Funcao::NaoEFormula;
    // An empty chooser, or an empty answer from it, counts as cancelled.
    const QString inicio = escolher ? escolher() : QString();
    if (inicio.isEmpty()) return Funcao::Cancelada;
    // The grid may still refuse to open its editor; that is reported as Cancelada too.
    return beginEdit(inicio) ? Funcao::Iniciada : Funcao::Cancelada;
}

QMenu* CGridWnd::CriarMenuContexto(bool podeColar, const std::function<void(quadro::CommandId)>& executar,
                                   QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("menuContextoTabela"));
    // The command id is stored in the action's data and passed to executar when the action
    // triggers. executar is captured by value, so the slot keeps working after this function
    // returns.
    auto item = [&](const char* texto, quadro::CommandId id, bool habilitado = true) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        a->setData(id);
        a->setEnabled(habilitado);
        QObject::connect(a, &QAction::triggered, menu, [executar, id] { executar(id); });
    };
    item(textos::kCopiar, quadro::ids::EditCopy);
    item(textos::kColar, quadro::ids::EditPaste, podeColar);
    menu->addSeparator();
    // Both add entries are greyed when the table cannot take more rows.
    const bool podeIncluir = m_modelo.Tabela().PodeIncluir();
    // The inputs table answers its own pair of add commands.
    const bool insumos = m_modelo.Tabela().TipoTabela() == Insumos;
    item(textos::kAdicionar, insumos ? ids::IncluirInsumos : ids::IncluirDados, podeIncluir);
    item(textos::kAdicionarDados, insumos ? ids::InserirInsumos : ids::InserirDados, podeIncluir);
    menu->addSeparator();
    item(textos::kSalvar, quadro::ids::FileSave);
    item(textos::kSalvarComo, quadro::ids::FileSaveAs);
    return menu;
}

} // namespace tabelas
