/*
 * Turns a QTableWidget into a grid whose cells each hold a value in a custom role (text, a number
 * or a choice index) plus locked and hidden flags; refresh works out each cell's shown text,
 * alignment, item flags and background from those roles and the column list. Values set from code
 * go through storeValue, which refreshes the cell and emits nothing. The delegate's editors send
 * what the user does through editFromText or applyUserValue, which store the value and emit
 * valueEdited. Numbers are shown and parsed through the grid's LocaleNumber, so a cell and a
 * number field show a figure alike.
 */
#include "plataforma/kit/NumericGrid.h"

#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/GridHeader.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>

#include <cmath>
#include <utility>

namespace kit {

namespace {
// Roles above Qt::UserRole. RoleValue holds the cell's real value apart from its display text, so
// a number keeps every digit while the cell shows it cut to the column's decimals.
enum Role {
    RoleValue = Qt::UserRole + 1,
    RoleLocked,
    RoleHidden
};
// The text the number editor opened with.
constexpr const char* kTextoInicial = "textoInicial";
} // namespace

// Picks each cell's editor by its column's kind and hands the finished edit back to the grid,
// never writing to the model directly.
class NumericGridDelegate : public QStyledItemDelegate {
public:
    explicit NumericGridDelegate(NumericGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int r = index.row(), c = index.column();
        // Returning no editor keeps locked, hidden, text and read-only cells shut even when an
        // edit trigger fires on them.
        if (!m_grid->isCellEditable(r, c)) return nullptr;
        const NumericGrid::Column& col = m_grid->columns()[std::size_t(c)];
        if (col.kind == NumericGrid::ColumnKind::Choice) {
            auto* e = new ComboBox(parent);
            e->setObjectName(QStringLiteral("editorOpcoes"));
            e->addItems(col.options);
            auto* self = const_cast<NumericGridDelegate*>(this);
            // Choosing an option commits and closes at once, so one click changes the cell without
            // a further Enter.
            connect(e, &QComboBox::activated, self, [self, e] {
                emit self->commitData(e);
                emit self->closeEditor(e);
            });
            return e;
        }
        // A plain line: whatever the user types stays on screen until the cell takes it or refuses it with a word,
        // as in the table editor; a number field would drop a sign or a letter unseen.
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("editorNumero"));
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            const NumericGrid::Column& col = m_grid->columns()[std::size_t(index.column())];
            // Shown without grouping, so the user has no thousands separators to delete; the same
            // text is kept as a property so setModelData can tell whether the user changed it.
            const QString texto =
                m_grid->numbers().format(m_grid->number(index.row(), index.column()), col.decimals, false);
            e->setText(texto);
            e->setProperty(kTextoInicial, texto);
            // Typing over a selected cell replaces its value, as in a spreadsheet, never appends to it.
            e->selectAll();
        } else if (auto* c = qobject_cast<QComboBox*>(editor)) {
            c->setCurrentIndex(m_grid->choice(index.row(), index.column()));
        }
    }

    // Every commit ends in applyUserValue, so valueEdited fires even when the user only opened and
    // closed the editor.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const int r = index.row(), c = index.column();
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            // Left as it was shown: the cell keeps every digit it holds, not only the ones shown.
            if (e->text() == e->property(kTextoInicial).toString())
                m_grid->applyUserValue(r, c, m_grid->number(r, c));
            else
                m_grid->editFromText(r, c, e->text());
        } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
            m_grid->applyUserValue(r, c, cb->currentIndex());
        }
    }

private:
    NumericGrid* m_grid;
};

// AnyKeyPressed opens the editor on the first key typed; with setEditorData selecting everything,
// that key replaces the old value.
NumericGrid::NumericGrid(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("gradeNumerica"));
    setItemDelegate(new NumericGridDelegate(this));
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

void NumericGrid::setColumns(const std::vector<Column>& columns)
{
    // The old list is kept only to compare each column's kind in the loop below.
    const std::vector<Column> old = std::exchange(m_columns, columns);
    setColumnCount(int(columns.size()));
    QStringList captions;
    for (const Column& c : columns) captions << c.caption;
    setHorizontalHeaderLabels(captions);
    for (int c = 0; c < int(columns.size()); ++c) setColumnWidth(c, columns[std::size_t(c)].width);
    // Rows already there need cells in the added columns (without one a cell can be neither set nor edited), and
    // fresh ones where a column changed kind, whose old value would mean nothing; the other cells keep their value
    // and show it as their column now says.
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            // A column past the old count had no kind before, so its cells are always made fresh.
            const bool sameKind = c < int(old.size()) && old[std::size_t(c)].kind == columns[std::size_t(c)].kind;
            if (it && sameKind)
                refresh(it, c);
            else
                newCell(r, c);
        }
    }
}

void NumericGrid::setRows(int count)
{
    // Only rows past the old count get new cells; shrinking drops rows, and rows kept keep their
    // values. With no columns set yet no cells are made, and setColumns fills them in later.
    const int old = rowCount();
    setRowCount(count);
    for (int r = old; r < count; ++r)
        for (int c = 0; c < columnCount(); ++c) newCell(r, c);
}

void NumericGrid::newCell(int row, int column)
{
    auto* it = new QTableWidgetItem;
    const ColumnKind kind = m_columns[std::size_t(column)].kind;
    // Defaults by kind: empty text, choice index 0 (the first option), the number 0.
    it->setData(RoleValue, kind == ColumnKind::Text     ? QVariant(QString())
                           : kind == ColumnKind::Choice ? QVariant(0)
                                                        : QVariant(0.0));
    setItem(row, column, it);
    refresh(it, column);
}

QTableWidgetItem* NumericGrid::cell(int row, int column) const
{
    // Out-of-range coordinates give null, so setters do nothing and getters fall back to empty
    // text, 0.0 or choice -1.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return item(row, column);
}

void NumericGrid::storeValue(int row, int column, const QVariant& value)
{
    if (QTableWidgetItem* it = cell(row, column)) {
        it->setData(RoleValue, value);
        refresh(it, column);
    }
}

void NumericGrid::storeFlag(int row, int column, int role, bool on)
{
    if (QTableWidgetItem* it = cell(row, column)) {
        it->setData(role, on);
        refresh(it, column);
    }
}

void NumericGrid::setText(int row, int column, const QString& text) { storeValue(row, column, text); }

void NumericGrid::setNumber(int row, int column, double value) { storeValue(row, column, value); }

void NumericGrid::setChoice(int row, int column, int index) { storeValue(row, column, index); }

QString NumericGrid::text(int row, int column) const
{
    QTableWidgetItem* it = cell(row, column);
    return it ? it->data(RoleValue).toString() : QString();
}

double NumericGrid::number(int row, int column) const
{
    QTableWidgetItem* it = cell(row, column);
    return it ? it->data(RoleValue).toDouble() : 0.0;
}

int NumericGrid::choice(int row, int column) const
{
    QTableWidgetItem* it = cell(row, column);
    return it ? it->data(RoleValue).toInt() : -1;
}

void NumericGrid::setCellLocked(int row, int column, bool locked) { storeFlag(row, column, RoleLocked, locked); }

bool NumericGrid::isCellLocked(int row, int column) const
{
    QTableWidgetItem* it = cell(row, column);
    return it && it->data(RoleLocked).toBool();
}

void NumericGrid::setCellHidden(int row, int column, bool hidden) { storeFlag(row, column, RoleHidden, hidden); }

bool NumericGrid::isCellHidden(int row, int column) const
{
    QTableWidgetItem* it = cell(row, column);
    return it && it->data(RoleHidden).toBool();
}

void NumericGrid::setEditable(bool editable)
{
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
    // Item flags and background both depend on m_editable, so every cell is refreshed, not only
    // new ones.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = cell(r, c)) refresh(it, c);
}

bool NumericGrid::isCellEditable(int row, int column) const
{
    QTableWidgetItem* it = cell(row, column);
    // A column beyond the column list has no description to check, so it is never editable.
    if (!it || !m_editable || column >= int(m_columns.size())) return false;
    const Column& col = m_columns[std::size_t(column)];
    // Text columns are never edited; locked and hidden cells are shut even in editable columns.
    return col.kind != ColumnKind::Text && col.editable && !it->data(RoleLocked).toBool() &&
           !it->data(RoleHidden).toBool();
}

bool NumericGrid::editFromText(int row, int column, const QString& typed)
{
    if (!isCellEditable(row, column)) return false;
    const Column& col = m_columns[std::size_t(column)];
    if (col.kind == ColumnKind::Choice) {
        // The typed text must equal an option once trimmed; a miss returns false without
        // entryRefused and leaves the cell as it was.
        const int i = int(col.options.indexOf(typed.trimmed()));
        if (i < 0) return false;
        applyUserValue(row, column, i);
        return true;
    }
    // Text that is not a finite number is refused with the trimmed text, and nothing is stored.
    const auto v = m_number.parse(typed);
    if (!v) {
        emit entryRefused(row, column, typed.trimmed());
        return false;
    }
    // No more decimals than the column shows: what is stored is what the cell then says. A whole-number column keeps
    // a fraction as typed, for its owner to refuse: rounded, 12,5 would become 12 or 13 without a word.
    const double escala = std::pow(10.0, col.decimals);
    // With two decimals, "3,14159" becomes 314.159, rounds to 314 and is stored as 3.14; with no
    // decimals 12.5 is stored as 12.5.
    const double arredondado = col.decimals == 0 ? *v : std::round(*v * escala) / escala;
    // A huge value times 10^decimals can overflow to infinity, and then the unrounded value is
    // stored instead.
    applyUserValue(row, column, std::isfinite(arredondado) ? arredondado : *v);
    return true;
}

void NumericGrid::applyUserValue(int row, int column, const QVariant& value)
{
    if (!cell(row, column)) return;
    storeValue(row, column, value);
    // Always reported, even with the same value: the user confirmed the cell (dialogs check it again).
    emit valueEdited(row, column);
}

void NumericGrid::refresh(QTableWidgetItem* it, int column)
{
    // A cell in a column beyond the column list is left as it was, text and flags alike.
    if (column >= int(m_columns.size())) return;
    const Column& col = m_columns[std::size_t(column)];
    const QVariant v = it->data(RoleValue);
    QString shown;
    // A hidden cell shows nothing but keeps its value, so number() and text() still return it.
    if (!it->data(RoleHidden).toBool()) {
        switch (col.kind) {
        case ColumnKind::Text: shown = v.toString(); break;
        case ColumnKind::Number: shown = m_number.format(v.toDouble(), col.decimals); break;
        case ColumnKind::Choice: {
            const int i = v.toInt();
            // An index with no option, such as -1 or one past the list, shows as blank.
            shown = i >= 0 && i < col.options.size() ? col.options[i] : QString();
            break;
        }
        }
    }
    it->setText(shown);
    it->setTextAlignment(col.kind == ColumnKind::Number ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // refresh is given only the item, so the row is read from it; the flags follow isCellEditable,
    // keeping the view's edit triggers and the delegate in step.
    if (isCellEditable(it->row(), column)) fl |= Qt::ItemIsEditable;
    it->setFlags(fl);
    const bool locked = it->data(RoleLocked).toBool() || it->data(RoleHidden).toBool();
    // Locked or hidden cells of non-text columns take the window background only while the grid is
    // editable; in a read-only grid all cells look alike.
    it->setBackground(locked && m_editable && col.kind != ColumnKind::Text ? palette().brush(QPalette::Window)
                                                                           : QBrush());
}

QSize NumericGrid::sizeHint() const
{
    // Frame and a vertical scroll bar's room are counted, so all visible columns fit side by side.
    int largura = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (verticalHeader()->isVisible()) largura += verticalHeader()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c)) largura += columnWidth(c);
    // The width is the sum of the visible columns plus that room; the height is left as
    // QTableWidget proposes.
    return QSize(largura, QTableWidget::sizeHint().height());
}

} // namespace kit
