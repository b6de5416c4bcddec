/*
 * Presents CTabelaLista as a QAbstractTableModel. Counts, roles and flags are read straight from
 * the table on each call, with no cached copy, so views see changes only after a reset or a
 * dataChanged. Edits go through the table's Editar, and an accepted edit refreshes every cell. Row
 * changes go through the header's Alterar. The horizontal header combines a column letter with a
 * title broken near its middle.
 */
#include "tabelas/CModeloGradeTabela.h"

#include "plataforma/kit/FormulaGrid.h"

#include <QBrush>
#include <QColor>

#include <cstdlib>

namespace tabelas {

CModeloGradeTabela::CModeloGradeTabela(CTabelaLista& tabela, QObject* parent)
    : QAbstractTableModel(parent), m_tabela(tabela)
{
}

// The table is flat: a valid parent has no children.
int CModeloGradeTabela::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_tabela.Linhas(); }

int CModeloGradeTabela::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_tabela.Colunas();
}

QVariant CModeloGradeTabela::data(const QModelIndex& index, int role) const
{
    // This check guards the table's unchecked indexing in Celula and Coluna.
    if (!index.isValid() || !m_tabela.CelulaValida(index.row(), index.column())) return {};
    const int l = index.row(), c = index.column();
    const ColunaTabela& coluna = m_tabela.Coluna(c);
    switch (role) {
    case Qt::DisplayRole: return m_tabela.TextoExibido(l, c);
    case Qt::EditRole: return m_tabela.TextoEdicao(l, c);
    case Qt::TextAlignmentRole:
        switch (coluna.tipo) {
        case TipoCelula::Texto: return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case TipoCelula::SimNao: return QVariant(Qt::AlignCenter);
        default: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
    case Qt::BackgroundRole:
        if (coluna.bloqueada) return QBrush(QColor(242, 242, 242));
        return {};
    case kit::FormulaGrid::LockedRole: return coluna.bloqueada;
    case kit::FormulaGrid::ChoicesRole:
        if (coluna.tipo == TipoCelula::SimNao) return QStringList{QStringLiteral("Não"), QStringLiteral("Sim")};
        return {};
    // Only text columns can hold a formula; CGridWnd::OnInsertFunction relies on this role.
    case kit::FormulaGrid::FormulaCellRole: return coluna.tipo == TipoCelula::Texto;
    default: return {};
    }
}

bool CModeloGradeTabela::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid()) return false;
    // A refusal (a locked cell, bad number, value outside the domain or text that is too long)
    // leaves the model untouched.
    if (!m_tabela.Editar(index.row(), index.column(), value.toString())) return false;
    // Editar also returns true when the value did not change, so the refresh runs then too.
    AtualizarTudo();
    return true;
}

void CModeloGradeTabela::AtualizarTudo()
{
    // An empty table emits nothing, because index(0, 0) would be invalid.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
}

Qt::ItemFlags CModeloGradeTabela::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!m_tabela.Bloqueada(index.row(), index.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant CModeloGradeTabela::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= m_tabela.Colunas()) return {};
    // Two header rows: the column's letter, then its title, broken in two where it is wider than its column.
    return kit::FormulaGrid::cellAddress(0, section).chopped(1) + QLatin1Char('\n') + TituloQuebrado(section);
}

QString CModeloGradeTabela::TituloQuebrado(int coluna) const
{
    const ColunaTabela& c = m_tabela.Coluna(coluna);
    QString titulo = QString::fromStdString(c.titulo);
    constexpr int kLarguraLetra = 7; // pixels per character of the header's font, near enough for a break
    // There is an 8-pixel margin. Example: a 20-character title needs 140 px; in a column 150 px
    // wide it fits the 142 px left, while in a 130 px column it is broken.
    if (titulo.size() * kLarguraLetra <= c.largura - 8) return titulo;
    qsizetype melhor = -1;
    // Picks the space nearest the middle, keeping the earlier one on a tie. Example: "Valor Medio
    // Total" has 17 characters and middle 8; the spaces at 5 and 11 are both 3 away, so 5 wins.
    for (qsizetype i = 0; i < titulo.size(); ++i)
        if (titulo[i] == QLatin1Char(' ') &&
            (melhor < 0 || std::abs(i - titulo.size() / 2) < std::abs(melhor - titulo.size() / 2)))
            melhor = i;
    // Requiring melhor > 0 leaves a title with no space, or only a leading one, on one line.
    if (melhor > 0) titulo[melhor] = QLatin1Char('\n');
    return titulo;
}

} // namespace tabelas
