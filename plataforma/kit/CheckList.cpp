/*
 * A QListWidget whose items all carry check boxes. m_loading is set around every change made from
 * code, so checksChanged reports only the user's ticks, with the row of the entry that changed.
 */
#include "plataforma/kit/CheckList.h"

namespace kit {

CheckList::CheckList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("listaMarcavel"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (!m_loading) emit checksChanged(row(it));
    });
}

void CheckList::setEntries(const QStringList& texts)
{
    clear();
    // clear() removes the old entries along with their check states.
    for (const QString& t : texts) addEntry(t);
}

void CheckList::addEntry(const QString& text, bool checked)
{
    // setCheckState emits itemChanged, so the flag must be up before the item gets its state.
    m_loading = true;
    auto* it = new QListWidgetItem(text, this);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_loading = false;
}

bool CheckList::isChecked(int index) const
{
    const QListWidgetItem* it = item(index);
    // An index with no item counts as unchecked.
    return it && it->checkState() == Qt::Checked;
}

void CheckList::setChecked(int index, bool checked)
{
    if (QListWidgetItem* it = item(index)) {
        m_loading = true;
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        m_loading = false;
    }
}

QList<int> CheckList::checkedIndices() const
{
    QList<int> out;
    for (int i = 0; i < count(); ++i)
        if (isChecked(i)) out << i;
    return out;
}

} // namespace kit
