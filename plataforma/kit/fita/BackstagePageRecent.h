#pragma once

// The backstage page of recently used files: a heading, then one row per file (name, folder, pin). Pinned files
// come first and stay; a click on a row opens its file, a click on its pin pins or unpins it, and the row's
// context menu pins, unpins or removes it. The page keeps the list; the program gives it the recent-file list and
// listens for changes and for files to open.

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace kit {

class BackstagePageRecent : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString title = QStringLiteral("Documentos Recentes");
        QString pin = QStringLiteral("&Fixar");
        QString unpin = QStringLiteral("&Desafixar");
        QString remove = QStringLiteral("&Remover");
        QString empty = QStringLiteral("Nenhum documento aberto recentemente.");
    };
    struct Entry {
        QString path;
        bool pinned = false;
        bool operator==(const Entry&) const = default;
    };

    explicit BackstagePageRecent(const Texts& texts, QWidget* parent = nullptr);

    void setEntries(const QList<Entry>& entries);
    QList<Entry> entries() const { return m_entries; }

    void setPinned(int row, bool pinned);
    void removeEntry(int row);
    void openEntry(int row);

    // The row's context menu: first pin or unpin (as the row stands), then remove. Choosing an item acts on the
    // row; the menu is the caller's to show and delete.
    QMenu* createContextMenu(int row, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }

signals:
    void entriesChanged();
    void entryOpened(const QString& path);

private:
    void refill();

    Texts m_texts;
    QList<Entry> m_entries;
    QLabel* m_title;
    QLabel* m_empty;
    QListWidget* m_list;
};

} // namespace kit
