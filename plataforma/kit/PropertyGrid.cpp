/*
 * Keeps each property's state as item data on the value column of a QTreeWidget: kind, stored
 * value, decimals, percent flag, options, and the modified and read-only flags. Items are found by
 * the caller's id through m_items, groups by handle through m_groups. Every value change goes
 * through store, which writes the value and has refresh rebuild the shown text and bold font; user
 * edits, from the delegate's editors or editFromText, pass first through applyUserValue, the only
 * place that marks an item modified and emits propertyChanged. fitColumns resizes the name column
 * whenever the grid or the tree's viewport changes width.
 */
#include "plataforma/kit/PropertyGrid.h"

#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <cmath>

namespace kit {

namespace {
// Roles start past Qt::UserRole and are all stored on the value column, beside its display text.
enum Role {
    RoleId = Qt::UserRole + 1,
    RoleKind,
    RoleValue,
    RoleDecimals,
    RolePercent,
    RoleOptions,
    RoleDescription,
    RoleModified,
    RoleReadOnly,
    RoleGroup,
};
// The value column; the item's name is in column 0.
constexpr int kColumnValue = 1;
} // namespace

// The in-place editors of the value column.
class PropertyGridDelegate : public QStyledItemDelegate {
public:
    explicit PropertyGridDelegate(PropertyGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        QTreeWidgetItem* it = itemOf(index);
        // Editors open only in the value column and never for read-only items; returning null
        // leaves the cell uneditable.
        if (!it || index.column() != kColumnValue || it->data(kColumnValue, RoleReadOnly).toBool()) return nullptr;
        switch (PropertyGrid::Kind(it->data(kColumnValue, RoleKind).toInt())) {
        case PropertyGrid::Kind::Text: {
            auto* e = new QLineEdit(parent);
            e->setObjectName(QStringLiteral("editorTexto"));
            return e;
        }
        case PropertyGrid::Kind::Integer:
        case PropertyGrid::Kind::Number: {
            auto* e = new NumericEdit(parent);
            e->setObjectName(QStringLiteral("editorNumero"));
            e->setNumberLocale(m_grid->numbers().locale());
            // Integer digits plus decimals come to 15 for up to 9 decimals: 4 decimals allow 11
            // integer digits, 12 decimals still allow 6.
            e->setIntegerDigits(15 - std::min(9, it->data(kColumnValue, RoleDecimals).toInt()));
            e->setDecimals(it->data(kColumnValue, RoleDecimals).toInt());
            e->setPercent(it->data(kColumnValue, RolePercent).toBool());
            // The id is captured so pasteRefused names the property whose editor refused the text.
            const int id = index.data(RoleId).toInt();
            connect(e, &NumericEdit::pasteRefused, m_grid,
                    [grid = m_grid, id](const QString& text) { emit grid->pasteRefused(id, text); });
            return e;
        }
        case PropertyGrid::Kind::Combo: {
            auto* e = new ComboBox(parent);
            e->setObjectName(QStringLiteral("editorOpcoes"));
            e->addItems(it->data(kColumnValue, RoleOptions).toStringList());
            // createEditor is const, but commitData and closeEditor are signals emitted on the
            // delegate itself.
            auto* self = const_cast<PropertyGridDelegate*>(this);
            // Picking an option commits and closes the editor at once, so the choice takes effect
            // without leaving the cell.
            connect(e, &QComboBox::activated, self, [self, e] {
                emit self->commitData(e);
                emit self->closeEditor(e);
            });
            return e;
        }
        }
        return nullptr;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        QTreeWidgetItem* it = itemOf(index);
        if (!it) return;
        // The editor starts from the stored value, not the formatted text in the cell.
        const QVariant v = it->data(kColumnValue, RoleValue);
        if (auto* e = qobject_cast<NumericEdit*>(editor))
            e->setValue(v.toDouble());
        else if (auto* c = qobject_cast<QComboBox*>(editor))
            c->setCurrentIndex(v.toInt());
        else if (auto* l = qobject_cast<QLineEdit*>(editor))
            l->setText(v.toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        QTreeWidgetItem* it = itemOf(index);
        if (!it) return;
        const auto kind = PropertyGrid::Kind(it->data(kColumnValue, RoleKind).toInt());
        QVariant v;
        if (auto* e = qobject_cast<NumericEdit*>(editor)) {
            // A whole number in an Integer item is stored as qint64 and a fraction stays a double,
            // so refresh shows it and the owner can refuse it: 3.0 becomes qint64 3, 3.5 stays
            // 3.5.
            if (kind == PropertyGrid::Kind::Integer && e->value() == std::trunc(e->value()))
                v = qint64(e->value());
            else
                v = e->value();
        } else if (auto* c = qobject_cast<QComboBox*>(editor)) {
            v = c->currentIndex();
        } else if (auto* l = qobject_cast<QLineEdit*>(editor)) {
            v = l->text();
        }
        // Writing through applyUserValue rather than the model marks the item and emits
        // propertyChanged only when the value really differs.
        m_grid->applyUserValue(it, v);
    }

private:
    // Items are found by the id in RoleId, not by model row, so the lookup goes through m_items.
    QTreeWidgetItem* itemOf(const QModelIndex& index) const { return m_grid->item(index.data(RoleId).toInt()); }
    PropertyGrid* m_grid;
};

PropertyGrid::PropertyGrid(QWidget* parent) : QWidget(parent), m_tree(new QTreeWidget), m_description(new QLabel)
{
    setObjectName(QStringLiteral("gradePropriedades"));
    m_tree->setObjectName(QStringLiteral("arvorePropriedades"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({QStringLiteral("Propriedade"), QStringLiteral("Valor")});
    m_tree->setRootIsDecorated(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->setUniformRowHeights(true);
    // CurrentChanged and AnyKeyPressed open the editor as soon as a value cell becomes current or
    // a key is typed over it.
    m_tree->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_tree->setItemDelegate(new PropertyGridDelegate(this));
    m_tree->header()->setStretchLastSection(true);
    // Viewport resizes are watched so the columns refit when a scroll bar narrows it (see
    // eventFilter).
    m_tree->viewport()->installEventFilter(this);
    m_tree->header()->setSectionsMovable(false);

    m_description->setObjectName(QStringLiteral("descricaoPropriedade"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_description->setFrameShape(QFrame::StyledPanel);
    m_description->setMinimumHeight(48);
    // Rich text lets showDescription bold the name; both parts are HTML-escaped there.
    m_description->setTextFormat(Qt::RichText);

    auto* split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("divisorPropriedades"));
    split->addWidget(m_tree);
    split->addWidget(m_description);
    // Extra height goes four parts to the tree and one to the description, and neither pane can
    // collapse to nothing.
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    // The pane follows the current item and is cleared when there is none.
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { showDescription(current); });
}

int PropertyGrid::addGroup(const QString& name, const QString& description, int parentGroup)
{
    // An unknown handle, 0 included, finds no group and puts the new group at the top level.
    QTreeWidgetItem* parent = m_groups.value(parentGroup, nullptr);
    auto* g = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    // Handles count up from 1 and are not reset by clear(), so 0 never names a group.
    const int handle = m_nextGroup++;
    g->setText(0, name);
    g->setData(kColumnValue, RoleDescription, description);
    g->setData(kColumnValue, RoleGroup, handle);
    g->setData(kColumnValue, RoleId, 0);
    QFont f = g->font(0);
    f.setBold(true);
    g->setFont(0, f);
    // Groups lack ItemIsEditable, so no editor opens on them.
    g->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The name spans both columns; a group's value column holds only its description and handle.
    g->setFirstColumnSpanned(true);
    g->setExpanded(true);
    m_groups.insert(handle, g);
    return handle;
}

QTreeWidgetItem* PropertyGrid::addItem(int group, int id, Kind kind, const QString& label, const QVariant& value,
                                       const QString& description)
{
    // An item already under this id is deleted first (a deleted QTreeWidgetItem leaves its tree),
    // so re-adding replaces it, now at the end of its group.
    delete m_items.take(id);
    QTreeWidgetItem* parent = m_groups.value(group, nullptr);
    auto* it = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    it->setText(0, label);
    it->setData(kColumnValue, RoleId, id);
    it->setData(kColumnValue, RoleKind, int(kind));
    it->setData(kColumnValue, RoleValue, value);
    it->setData(kColumnValue, RoleDescription, description);
    // Decimals default to 0 and only addNumber sets others, so an Integer editor gets 15 integer
    // digits and no decimals.
    it->setData(kColumnValue, RoleDecimals, 0);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    if (parent) parent->setExpanded(true);
    m_items.insert(id, it);
    return it;
}

void PropertyGrid::addText(int group, int id, const QString& label, const QString& value, const QString& description)
{
    refresh(addItem(group, id, Kind::Text, label, value, description));
}

void PropertyGrid::addInteger(int group, int id, const QString& label, qint64 value, const QString& description)
{
    refresh(addItem(group, id, Kind::Integer, label, value, description));
}

void PropertyGrid::addNumber(int group, int id, const QString& label, double value, int decimals,
                             const QString& description, bool percent)
{
    QTreeWidgetItem* it = addItem(group, id, Kind::Number, label, value, description);
    // Decimals and percent are set before refresh, which formats with them.
    it->setData(kColumnValue, RoleDecimals, decimals);
    it->setData(kColumnValue, RolePercent, percent);
    refresh(it);
}

void PropertyGrid::addCombo(int group, int id, const QString& label, const QStringList& options, int index,
                            const QString& description)
{
    QTreeWidgetItem* it = addItem(group, id, Kind::Combo, label, index, description);
    it->setData(kColumnValue, RoleOptions, options);
    refresh(it);
}

void PropertyGrid::clear()
{
    // The tree deletes all its items, so both hashes are emptied too, leaving no dangling
    // pointers.
    m_tree->clear();
    m_items.clear();
    m_groups.clear();
    m_description->clear();
}

// An unknown id gives null, which every getter and setter below checks.
QTreeWidgetItem* PropertyGrid::item(int id) const { return m_items.value(id, nullptr); }

QString PropertyGrid::text(int id) const
{
    QTreeWidgetItem* it = item(id);
    return it ? it->data(kColumnValue, RoleValue).toString() : QString();
}

qint64 PropertyGrid::integer(int id) const
{
    QTreeWidgetItem* it = item(id);
    // A missing item reads as 0 here, 0.0 in number(), empty text in text() and -1 in
    // comboIndex().
    return it ? it->data(kColumnValue, RoleValue).toLongLong() : 0;
}

double PropertyGrid::number(int id) const
{
    QTreeWidgetItem* it = item(id);
    return it ? it->data(kColumnValue, RoleValue).toDouble() : 0.0;
}

int PropertyGrid::comboIndex(int id) const
{
    QTreeWidgetItem* it = item(id);
    return it ? it->data(kColumnValue, RoleValue).toInt() : -1;
}

QString PropertyGrid::displayText(int id) const
{
    QTreeWidgetItem* it = item(id);
    return it ? it->text(kColumnValue) : QString();
}

// Neither RoleModified nor any signal is touched here, so the set*() calls keep the bold state and
// stay silent.
void PropertyGrid::store(QTreeWidgetItem* it, const QVariant& value)
{
    it->setData(kColumnValue, RoleValue, value);
    refresh(it);
}

void PropertyGrid::setInteger(int id, qint64 value)
{
    // An unknown id is ignored.
    if (QTreeWidgetItem* it = item(id)) store(it, value);
}

void PropertyGrid::setNumber(int id, double value)
{
    if (QTreeWidgetItem* it = item(id)) store(it, value);
}

void PropertyGrid::setComboIndex(int id, int index)
{
    if (QTreeWidgetItem* it = item(id)) store(it, index);
}

// Turns typed text into the value the item would store, or nullopt when the text is not a value of
// its kind.
std::optional<QVariant> PropertyGrid::valueFromText(QTreeWidgetItem* it, const QString& typed) const
{
    switch (Kind(it->data(kColumnValue, RoleKind).toInt())) {
    case Kind::Text: return QVariant(typed);
    case Kind::Integer: {
        const auto v = m_number.parse(typed);
        // Magnitudes above 9e15 are refused; a parsed 12 is stored as qint64 12, a parsed 2.5
        // stays the double 2.5.
        if (!v || std::fabs(*v) > 9.0e15) return std::nullopt;
        return *v == std::trunc(*v) ? QVariant(qint64(*v)) : QVariant(*v);
    }
    case Kind::Number: {
        const auto v = m_number.parse(typed);
        if (!v) return std::nullopt;
        // A percent item reads the figure as percent and stores a fraction: 6 is stored as 0.06.
        return QVariant(it->data(kColumnValue, RolePercent).toBool() ? *v / 100.0 : *v);
    }
    case Kind::Combo: {
        // Only an option's exact text, after trimming, is accepted and stored as its index: "
        // Calculado " in {"Informado", "Calculado"} gives 1.
        const int i = int(it->data(kColumnValue, RoleOptions).toStringList().indexOf(typed.trimmed()));
        if (i < 0) return std::nullopt;
        return QVariant(i);
    }
    }
    return std::nullopt;
}

bool PropertyGrid::editFromText(int id, const QString& typed)
{
    QTreeWidgetItem* it = item(id);
    // Read-only, disabled and unknown items refuse alike, without emitting anything.
    if (!it || it->data(kColumnValue, RoleReadOnly).toBool() || it->isDisabled()) return false;
    const auto v = valueFromText(it, typed);
    if (!v) return false;
    applyUserValue(it, *v);
    return true;
}

void PropertyGrid::applyUserValue(QTreeWidgetItem* it, const QVariant& value)
{
    const QVariant old = it->data(kColumnValue, RoleValue);
    // Numbers compare as numbers: a NaN stays "changed" only when the user really typed something else.
    const bool same = (old.typeId() == QMetaType::Double || value.typeId() == QMetaType::Double)
                          ? old.toDouble() == value.toDouble()
                          : old == value;
    // A stored qint64 5 and an incoming double 5.0 count as the same, so nothing is marked or
    // emitted.
    if (same) return;
    // Modified is set before store so refresh already draws the item in bold; the signal comes
    // last, after the value and display are updated.
    it->setData(kColumnValue, RoleModified, true);
    store(it, value);
    emit propertyChanged(it->data(kColumnValue, RoleId).toInt());
}

void PropertyGrid::refresh(QTreeWidgetItem* it)
{
    const QVariant v = it->data(kColumnValue, RoleValue);
    QString shown;
    switch (Kind(it->data(kColumnValue, RoleKind).toInt())) {
    case Kind::Text: shown = v.toString(); break;
    case Kind::Integer: {
        // A fraction typed into it shows as typed until its owner refuses it.
        const double d = v.toDouble();
        // A whole value shows with no decimals; a fraction is formatted with 4 decimals and its
        // trailing zeros chopped, so 2.5 loses three zeros.
        shown = d == std::trunc(d) ? m_number.format(double(v.toLongLong()), 0) : m_number.formatProperty(d, 4);
        while (d != std::trunc(d) && shown.endsWith(QLatin1Char('0'))) shown.chop(1);
        break;
    }
    case Kind::Number: {
        // A percent item shows the stored fraction × 100: 0.06 shows as 6 with the item's
        // decimals.
        const double scale = it->data(kColumnValue, RolePercent).toBool() ? 100.0 : 1.0;
        shown = m_number.formatProperty(v.toDouble() * scale, it->data(kColumnValue, RoleDecimals).toInt());
        break;
    }
    case Kind::Combo: {
        const QStringList options = it->data(kColumnValue, RoleOptions).toStringList();
        const int i = v.toInt();
        // An index outside the options shows an empty cell.
        shown = i >= 0 && i < options.size() ? options[i] : QString();
        break;
    }
    }
    it->setText(kColumnValue, shown);
    QFont f = it->font(kColumnValue);
    // Bold follows RoleModified on every refresh.
    f.setBold(it->data(kColumnValue, RoleModified).toBool());
    it->setFont(kColumnValue, f);
    it->setTextAlignment(kColumnValue, Qt::AlignLeft | Qt::AlignVCenter);
}

void PropertyGrid::setItemReadOnly(int id, bool readOnly)
{
    if (QTreeWidgetItem* it = item(id)) {
        it->setData(kColumnValue, RoleReadOnly, readOnly);
        Qt::ItemFlags fl = it->flags();
        // ItemIsEditable follows the flag; createEditor also checks RoleReadOnly itself.
        it->setFlags(readOnly ? fl & ~Qt::ItemIsEditable : fl | Qt::ItemIsEditable);
    }
}

bool PropertyGrid::isModified(int id) const
{
    QTreeWidgetItem* it = item(id);
    return it && it->data(kColumnValue, RoleModified).toBool();
}

void PropertyGrid::setGroupVisible(int group, bool visible)
{
    // Hiding a group hides its items and sub-groups with it.
    if (QTreeWidgetItem* g = m_groups.value(group, nullptr)) g->setHidden(!visible);
}

bool PropertyGrid::isGroupVisible(int group) const
{
    QTreeWidgetItem* g = m_groups.value(group, nullptr);
    return g && !g->isHidden();
}

void PropertyGrid::scrollToGroup(int group)
{
    // Hidden or unknown groups are not scrolled to.
    if (QTreeWidgetItem* g = m_groups.value(group, nullptr); g && !g->isHidden())
        m_tree->scrollToItem(g, QAbstractItemView::PositionAtTop);
}

void PropertyGrid::setNameColumnFraction(double fraction)
{
    // A fraction outside 0.1 to 0.9 is pulled in, so 0.95 becomes 0.9, and the columns refit at
    // once.
    m_nameFraction = std::clamp(fraction, 0.1, 0.9);
    fitColumns();
}

void PropertyGrid::setDescriptionVisible(bool visible) { m_description->setVisible(visible); }

QString PropertyGrid::descriptionText() const { return m_description->text(); }

void PropertyGrid::setCurrentItem(int id)
{
    if (QTreeWidgetItem* it = item(id)) m_tree->setCurrentItem(it, 0);
}

void PropertyGrid::showDescription(QTreeWidgetItem* it)
{
    if (!it) {
        m_description->clear();
        return;
    }
    // Both parts are escaped, so a "<" or "&" in a name or description shows as typed in the
    // rich-text pane.
    m_description->setText(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(it->text(0).toHtmlEscaped(), it->data(kColumnValue, RoleDescription).toString().toHtmlEscaped()));
}

void PropertyGrid::fitColumns()
{
    const int w = m_tree->viewport()->width();
    // Before the viewport has a width nothing is fitted; the first resize does it.
    if (w <= 0) return;
    // The names take their share of the width, but never the room the widest value needs (in bold, as a changed
    // value shows, with an editor's frame): a value is read whole, without a horizontal scroll bar.
    QFont negrito = m_tree->font();
    negrito.setBold(true);
    const QFontMetrics metricas(negrito);
    int valor = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        valor = std::max(valor, metricas.horizontalAdvance((*it)->text(kColumnValue)));
    // With w = 600 the share is 400; a widest value of 200 pixels and 7-pixel characters leave 600
    // − 200 − 21 − 8 = 371, so names get 371.
    const int nomes = std::min(int(w * m_nameFraction), w - valor - 3 * metricas.averageCharWidth() - 8);
    // The floor is the smaller of w/3 and 60: 60 at w = 600, 40 at w = 120, so a crowded grid
    // keeps a name column.
    m_tree->setColumnWidth(0, std::max(std::min(w / 3, 60), nomes));
}

void PropertyGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

bool PropertyGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The tree's viewport narrows when its vertical scroll bar appears, without the grid being resized.
    if (watched == m_tree->viewport() && event->type() == QEvent::Resize) fitColumns();
    // The event goes on to the base filter; nothing is consumed here.
    return QWidget::eventFilter(watched, event);
}

} // namespace kit
