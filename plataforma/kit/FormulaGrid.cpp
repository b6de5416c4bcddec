/*
 * A spreadsheet-style editor over a caller's model: a name box and a formula edit, split by a
 * QSplitter, above a QTableView whose cells edit through FormulaGridDelegate. refreshBar makes the
 * bar follow the current cell. m_formulaEditing keeps it from overwriting what the user is typing
 * in the formula edit. A failed setData from either editor goes to refuseEntry, which restores the
 * bar and shows the message after the editor closes. The name box moves to or selects cells by
 * address, event filters handle Escape and context menus, and print draws the model page by page.
 */
#include "plataforma/kit/FormulaGrid.h"

#include "plataforma/kit/ComboBox.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/texto/Colunas.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace kit {

namespace {

// The padlock of a locked cell: 7 x 8 pixels, 2 right of and 1 below the cell's top-left corner.
void PaintPadlock(QPainter* p, const QPoint& at)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    QPen shackle(QColor(90, 90, 90), 1.2);
    p->setPen(shackle);
    p->setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the shackle.
    // The two short lines below are its legs, running down to the body.
    p->drawArc(QRectF(at.x() + 1.5, at.y() + 0.5, 4, 6), 0, 180 * 16);
    p->drawLine(QPointF(at.x() + 1.5, at.y() + 3.5), QPointF(at.x() + 1.5, at.y() + 4));
    p->drawLine(QPointF(at.x() + 5.5, at.y() + 3.5), QPointF(at.x() + 5.5, at.y() + 4));
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(204, 153, 0));
    p->drawRect(QRectF(at.x(), at.y() + 4, 7, 4));
    p->restore();
}

} // namespace

class FormulaGridDelegate : public QStyledItemDelegate {
public:
    explicit FormulaGridDelegate(FormulaGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        // Drawn over the normal painting, so a locked cell still shows its value.
        if (index.data(FormulaGrid::LockedRole).toBool()) PaintPadlock(p, option.rect.topLeft() + QPoint(2, 1));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        emit m_grid->editStarted();
        const QStringList choices = index.data(FormulaGrid::ChoicesRole).toStringList();
        // A cell with choices edits through a list of them and is not mirrored into the formula
        // edit.
        if (!choices.isEmpty()) {
            auto* combo = new ComboBox(parent);
            combo->addItems(choices);
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // Kept so beginEdit can move the cursor of the editor it just opened. QPointer becomes
        // null once the view deletes the editor.
        m_lastEditor = edit;
        // The formula edit mirrors the typing.
        QObject::connect(edit, &QLineEdit::textEdited, m_grid->m_formulaEdit, &QLineEdit::setText);
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A value not among the choices selects the first one.
            combo->setCurrentIndex(std::max(0, combo->findText(index.data(Qt::DisplayRole).toString())));
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // A start text from beginEdit is used once and then cleared, which is how beginEdit
            // tells whether it was taken.
            if (!m_startText.isEmpty()) {
                edit->setText(m_startText);
                m_startText.clear();
            } else if (edit->text().isEmpty()) {
                edit->setText(index.data(Qt::EditRole).toString());
            }
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            if (!model->setData(index, edit->text(), Qt::EditRole)) m_grid->refuseEntry(index, edit->text());
    }

    mutable QString m_startText;
    mutable QPointer<QLineEdit> m_lastEditor;

private:
    FormulaGrid* m_grid;
};

FormulaGrid::FormulaGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formulaGrid"));
    m_nameBox = new QLineEdit;
    m_nameBox->setObjectName(QStringLiteral("nameBox"));
    m_nameBox->setAlignment(Qt::AlignCenter);
    m_nameBox->setMinimumWidth(0);
    m_functionButton = new QToolButton;
    m_functionButton->setObjectName(QStringLiteral("functionButton"));
    m_functionButton->setText(QStringLiteral("fx"));
    QFont italic = m_functionButton->font();
    italic.setItalic(true);
    m_functionButton->setFont(italic);
    m_functionButton->setAutoRaise(true);
    m_formulaEdit = new QLineEdit;
    m_formulaEdit->setObjectName(QStringLiteral("formulaEdit"));
    m_formulaEdit->setMinimumWidth(0);

    auto* right = new QWidget;
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(2);
    rightLayout->addWidget(m_functionButton);
    rightLayout->addWidget(m_formulaEdit, 1);
    right->setMinimumWidth(0);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("formulaBarSplitter"));
    m_splitter->addWidget(m_nameBox);
    m_splitter->addWidget(right);
    m_splitter->setChildrenCollapsible(true);
    m_splitter->setStretchFactor(1, 1);
    // These are starting sizes only. The formula side takes all extra width, and either side can
    // be dragged shut.
    m_splitter->setSizes({200, 600});

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("formulaGridTable"));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key typed on a cell starts editing it.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_delegate = new FormulaGridDelegate(this);
    m_table->setItemDelegate(m_delegate);
    // Both the table and its viewport are filtered: key releases reach the table, and mouse
    // context menus reach the viewport.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_splitter);
    layout->addWidget(m_table, 1);

    connect(m_nameBox, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Uppercases while the user types and puts the cursor back, since setText moves it to the
        // end.
        const int pos = m_nameBox->cursorPosition();
        m_nameBox->setText(t.toUpper());
        m_nameBox->setCursorPosition(pos);
    });
    connect(m_nameBox, &QLineEdit::returnPressed, this, [this] {
        // A rejected entry brings back the last name shown, and focus returns to the table either
        // way.
        if (!enterName(m_nameBox->text())) m_nameBox->setText(m_shownName);
        m_table->setFocus();
    });
    connect(m_formulaEdit, &QLineEdit::textEdited, this, [this] {
        // Emits editStarted once per typing session, which lasts until the formula is committed or
        // cancelled, or the current cell changes.
        if (!m_formulaEditing) {
            m_formulaEditing = true;
            emit editStarted();
        }
    });
    connect(m_formulaEdit, &QLineEdit::returnPressed, this, [this] {
        commitFormulaEdit();
        m_table->setFocus();
    });
    m_formulaEdit->installEventFilter(this);
    connect(m_functionButton, &QToolButton::clicked, this, &FormulaGrid::functionRequested);
}

FormulaGrid::~FormulaGrid() = default;

void FormulaGrid::setModel(QAbstractItemModel* model)
{
    // The table makes a new selection model for each model, so the connections below go to that
    // one.
    m_model = model;
    m_table->setModel(model);
    if (!model) return;
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // Moving to another cell drops any uncommitted typing in the formula edit.
        m_formulaEditing = false;
        refreshBar();
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { refreshBar(); });
    // Changed data updates only the formula part and leaves the name box alone.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { refreshBar(false, true); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { refreshBar(); });
    refreshBar();
}

QString FormulaGrid::cellAddress(int row, int column)
{
    if (row < 0 || column < 0) return {};
    // Converts zero-based to one-based: row 0 gives the text "1", and column 0 is passed to
    // NumeroParaColuna as 1.
    return QString::fromStdString(NumeroParaColuna(column + 1)) + QString::number(row + 1);
}

bool FormulaGrid::parseAddress(const QString& text, int* row, int* column)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t[i].isLetter() && t[i].unicode() < 128) ++i;
    // Needs at least one ASCII letter and at least one character after the letters, so "AB" and
    // "12" fail here.
    if (i == 0 || i == t.size()) return false;
    bool ok = false;
    const QString digits = t.mid(i);
    for (QChar c : digits)
        if (!c.isDigit()) return false;
    const int r = digits.toInt(&ok);
    const int c = ColunaParaNumero(t.left(i).toStdString());
    // A row or column below 1 fails, including any column ColunaParaNumero rejects. The outputs
    // are zero-based, and either pointer may be null.
    if (!ok || r < 1 || c < 1) return false;
    if (row) *row = r - 1;
    if (column) *column = c - 1;
    return true;
}

void FormulaGrid::showError(const QString& text) const
{
    // Without a message service, the error is not shown.
    if (m_messages) m_messages->show(text, quadro::IMessageService::Icon::Error);
}

void FormulaGrid::refuseEntry(const QModelIndex& index, const QString& text)
{
    // The bar shows the cell's value again, not what was refused; the message comes once the editor has closed.
    m_formulaEditing = false;
    refreshBar(false, true);
    if (m_messages)
        QMetaObject::invokeMethod(
            this,
            [this, motivo = m_refusalReason ? m_refusalReason(index, text) : QString(), text] {
                showError(motivo.isEmpty() ? QString::fromUtf8(kMsgEntradaRecusada).arg(text) : motivo);
            },
            Qt::QueuedConnection);
}

bool FormulaGrid::enterName(const QString& entered)
{
    QString text = entered;
    // Line breaks and tabs are dropped and the text is uppercased, so " b2\n" becomes "B2".
    text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    text = text.trimmed().toUpper();
    // An empty entry is refused without a message.
    if (text.isEmpty()) return false;
    const int rows = m_model ? m_model->rowCount() : 0;
    const int columns = m_model ? m_model->columnCount() : 0;
    auto inside = [&](int r, int c) { return r >= 0 && r < rows && c >= 0 && c < columns; };
    if (text.contains(QLatin1Char(':'))) {
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        int r0 = 0, c0 = 0, r1 = 0, c1 = 0;
        if (!parseAddress(text.left(colon), &r0, &c0) || !parseAddress(text.mid(colon + 1), &r1, &c1)) {
            showError(QStringLiteral("Incorrect range name."));
            return false;
        }
        // Cells are selected only when the first corner lies in the grid. The far corner is
        // clamped to the last row and column, so on 10 rows a range ending in row 999 stops at row
        // index 9.
        if (inside(r0, c0)) {
            const int top = std::min(r0, r1), bottom = std::min(std::max(r0, r1), rows - 1);
            const int left = std::min(c0, c1), right = std::min(std::max(c0, c1), columns - 1);
            // The first corner becomes current without changing the selection, which the next call
            // then replaces.
            m_table->selectionModel()->setCurrentIndex(m_model->index(r0, c0), QItemSelectionModel::NoUpdate);
            m_table->selectionModel()->select(QItemSelection(m_model->index(top, left), m_model->index(bottom, right)),
                                              QItemSelectionModel::ClearAndSelect);
            m_table->scrollTo(m_model->index(r0, c0));
        }
        // The range is shown as typed even when nothing was selected.
        m_shownName = text;
        m_nameBox->setText(text);
        return true;
    }
    int r = 0, c = 0;
    if (parseAddress(text, &r, &c)) {
        // An address outside the grid is accepted and shown, but the current cell does not move.
        if (inside(r, c)) setCurrentCell(r, c);
        m_shownName = text;
        m_nameBox->setText(text);
        return true;
    }
    // Reached for text that is not an address, such as "TOTAL" or "1A".
    if (!text.front().isLetter() || text.front().unicode() >= 128) {
        showError(QStringLiteral("Nome deve iniciar com um caracter alfa (A..Z)."));
        return false;
    }
    for (QChar ch : text) {
        if (!((ch.isLetterOrNumber() && ch.unicode() < 128) || ch == QLatin1Char('_'))) {
            showError(QStringLiteral("Nome contem caracteres invalidos."));
            return false;
        }
    }
    // A valid name: the grid has no named ranges, so it is only shown.
    m_shownName = text;
    m_nameBox->setText(text);
    return true;
}

QModelIndex FormulaGrid::currentIndex() const { return m_table->currentIndex(); }

void FormulaGrid::setCurrentCell(int row, int column)
{
    if (!m_model || row < 0 || column < 0 || row >= m_model->rowCount() || column >= m_model->columnCount()) return;
    const QModelIndex index = m_model->index(row, column);
    // The cell becomes current and is the only cell selected.
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_table->scrollTo(index);
}

bool FormulaGrid::hasSelection() const
{
    return m_table->selectionModel() && m_table->selectionModel()->hasSelection();
}

QList<int> FormulaGrid::selectedRows() const
{
    // The set drops duplicate rows and sorts them, so cells in rows 4, 2 and 4 give 2 and 4.
    std::set<int> rows;
    if (m_table->selectionModel())
        for (const QModelIndex& i : m_table->selectionModel()->selectedIndexes()) rows.insert(i.row());
    return QList<int>(rows.begin(), rows.end());
}

QRect FormulaGrid::firstSelectedRange() const
{
    if (!hasSelection()) return {};
    const QItemSelectionRange r = m_table->selectionModel()->selection().first();
    // x is the column and y the row. A rectangle built from two corners includes both, so a single
    // cell gives width and height 1.
    return QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom()));
}

bool FormulaGrid::beginEdit(const QString& startText)
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable)) return false;
    m_table->scrollTo(index);
    m_delegate->m_startText = startText;
    m_table->setFocus();
    m_table->edit(index);
    // If the start text is still set, no line editor took it: either no editor opened or the cell
    // edits through a list.
    if (!m_delegate->m_startText.isEmpty()) {
        m_delegate->m_startText.clear();
        return false;
    }
    // The view selects the editor's text; a start text is to be typed on from its end.
    if (!startText.isEmpty() && m_delegate->m_lastEditor) {
        m_delegate->m_lastEditor->deselect();
        m_delegate->m_lastEditor->end(false);
        // The formula edit shows the start text at once, because the editor's textEdited mirrors
        // only later typing.
        m_formulaEdit->setText(startText);
    }
    return true;
}

void FormulaGrid::refreshBar(bool name, bool formula)
{
    const QModelIndex index = currentIndex();
    // The name box is not touched while the user is typing in it.
    if (name && !m_nameBox->hasFocus() && index.isValid()) {
        m_shownName = cellAddress(index.row(), index.column());
        if (m_nameBox->text() != m_shownName) m_nameBox->setText(m_shownName);
    }
    // Skipped while the formula is being typed, so model changes do not erase it.
    if (formula && !m_formulaEditing) {
        QString text;
        if (index.isValid()) {
            const QVariant edit = index.data(Qt::EditRole);
            // The edit text, which may be a formula, is preferred over the shown value.
            text = edit.isValid() ? edit.toString() : index.data(Qt::DisplayRole).toString();
        }
        m_formulaEdit->setText(text);
        m_formulaEdit->setReadOnly(!index.isValid() || !(index.flags() & Qt::ItemIsEditable));
    }
}

void FormulaGrid::commitFormulaEdit()
{
    const QModelIndex index = currentIndex();
    const bool editing = m_formulaEditing;
    // Cleared first, so that refreshBar here or in refuseEntry shows the model's value.
    m_formulaEditing = false;
    // Only typed text is written; pressing Return without typing just refreshes the bar.
    if (editing && index.isValid() && (index.flags() & Qt::ItemIsEditable) &&
        !m_model->setData(index, m_formulaEdit->text(), Qt::EditRole)) {
        refuseEntry(index, m_formulaEdit->text());
        return;
    }
    refreshBar(false, true);
}

bool FormulaGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_formulaEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape drops the typed formula and shows the cell's value again.
        m_formulaEditing = false;
        refreshBar(false, true);
        m_table->setFocus();
        return true;
    }
    if (watched == m_table || watched == m_table->viewport()) {
        if (event->type() == QEvent::ContextMenu) {
            auto* e = static_cast<QContextMenuEvent*>(event);
            // The keyboard's menu key opens the menu on its release (below), not here.
            if (e->reason() != QContextMenuEvent::Mouse || watched != m_table->viewport()) return true;
            const QModelIndex index = m_table->indexAt(e->pos());
            // No menu appears over empty space or when nothing is selected.
            if (!index.isValid() || !hasSelection()) return true;
            // A right-click outside the selection moves the selection to that cell. A right-click
            // inside it keeps the selection.
            if (!m_table->selectionModel()->isSelected(index)) setCurrentCell(index.row(), index.column());
            emit contextMenuRequested(e->globalPos());
            return true;
        }
        if (watched == m_table && event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu) {
            const QModelIndex index = currentIndex();
            if (index.isValid() && hasSelection()) {
                m_table->scrollTo(index);
                // The menu opens at the centre of the current cell, which is first scrolled into
                // view.
                emit contextMenuRequested(m_table->viewport()->mapToGlobal(m_table->visualRect(index).center()));
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormulaGrid::print(QPrinter& printer) const
{
    if (!m_model) return;
    QPainter p;
    if (!p.begin(&printer)) return;
    const int columns = m_model->columnCount();
    const int rows = m_model->rowCount();
    int total = m_table->verticalHeader()->width();
    for (int c = 0; c < columns; ++c) total += m_table->columnWidth(c);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Scales the table to the page width, but never above its size at 96 dots per inch. A
    // 1000-pixel table on a 4800-pixel page at 600 dpi gives min(4.8, 6.25) = 4.8.
    const double scale = std::min(1.0 * page.width() / std::max(total, 1), printer.resolution() / 96.0);
    p.scale(scale, scale);
    // The page height in unscaled table pixels, the units rows are laid out in.
    const double pageHeight = page.height() / scale;
    // Every row prints at the default height, whatever its height on screen.
    const int rowHeight = m_table->verticalHeader()->defaultSectionSize();
    const int headerHeight = std::max(m_table->horizontalHeader()->height(), rowHeight);
    const int rowHeaderWidth = m_table->verticalHeader()->width();

    auto drawCell = [&](const QRect& r, const QString& text, Qt::Alignment align, bool header) {
        if (header) p.fillRect(r, QColor(235, 235, 235));
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(3, 1, -3, -1), static_cast<int>(align) | Qt::TextWordWrap, text);
    };
    auto drawHeader = [&](int y) {
        int x = rowHeaderWidth;
        for (int c = 0; c < columns; ++c) {
            const QRect r(x, y, m_table->columnWidth(c), headerHeight);
            drawCell(r, m_model->headerData(c, Qt::Horizontal).toString(), Qt::AlignCenter, true);
            x += m_table->columnWidth(c);
        }
        return y + headerHeight;
    };
    int y = drawHeader(0);
    for (int r = 0; r < rows; ++r) {
        // A row that would pass the bottom of the page starts a new page, headed again by the
        // column titles.
        if (y + rowHeight > pageHeight) {
            printer.newPage();
            y = drawHeader(0);
        }
        drawCell(QRect(0, y, rowHeaderWidth, rowHeight), m_model->headerData(r, Qt::Vertical).toString(),
                 Qt::AlignCenter, true);
        int x = rowHeaderWidth;
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = m_model->index(r, c);
            const QVariant align = index.data(Qt::TextAlignmentRole);
            drawCell(QRect(x, y, m_table->columnWidth(c), rowHeight), index.data(Qt::DisplayRole).toString(),
                     align.isValid() ? Qt::Alignment(align.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter), false);
            x += m_table->columnWidth(c);
        }
        y += rowHeight;
    }
    p.end();
}

} // namespace kit
