#pragma once

#include <QList>
#include <QListWidget>

namespace kit {

// A list of entries with check boxes; entry i stands for whatever the caller's item i is.
//
// checksChanged is emitted when the user ticks or clears an entry; setChecked() from code does not emit it.
class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

    void setEntries(const QStringList& texts);
    void addEntry(const QString& text, bool checked = false);
    int entryCount() const { return count(); }
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    // The ticked entries, in list order.
    QList<int> checkedIndices() const;

signals:
    void checksChanged(int index);

private:
    bool m_loading = false;
};

} // namespace kit
