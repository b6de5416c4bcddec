#pragma once

#include <QString>
#include <QStringList>

namespace quadro {

class ISettings;

// The list of the last opened files, newest first, kept in the settings under "Recent File List" as "File1" ..
// "File16". Entry i is opened by command FileMruFirst + i.
class RecentFileList {
public:
    static constexpr int kCapacity = 16;
    static constexpr int kShownChars = 30;
    static constexpr const char* kSection = "Recent File List";

    explicit RecentFileList(int capacity = kCapacity) : m_capacity(capacity) {}

    // Puts the path at the top (moving it there when already listed; paths are compared after making them absolute
    // and clean). Empty paths are ignored.
    void add(const QString& path);
    void remove(int index);
    void removePath(const QString& path);
    void clear()
    {
        m_paths.clear();
        m_unreadable.clear();
    }

    int count() const { return int(m_paths.size()); }
    int capacity() const { return m_capacity; }
    QString path(int index) const { return index >= 0 && index < count() ? m_paths[index] : QString(); }
    const QStringList& paths() const { return m_paths; }
    // An entry stored under a name that is not UTF-8: listed as Qt reads it (U+FFFD in place of those bytes), but
    // it names no file the program can reach, so it is never opened nor stored again under the name it shows.
    bool isUnreadable(int index) const { return m_unreadable.contains(path(index)); }
    bool hasUnreadable() const { return !m_unreadable.isEmpty(); }

    // The entry as a menu shows it: the file name, or the path shortened in the middle to at most `maxChars`
    // characters, with the entry number as access key ("&1 modelo.mvlx").
    QString displayName(int index, int maxChars = kShownChars) const;
    static QString shortened(const QString& path, int maxChars);

    void read(const ISettings& settings);
    // Writes every entry but the unreadable ones and removes the keys of the slots left empty.
    void write(ISettings& settings) const;

private:
    static QString normalised(const QString& path);
    int m_capacity;
    QStringList m_paths;
    QStringList m_unreadable;
};

} // namespace quadro
