#include "plataforma/quadro/RecentFileList.h"

#include "plataforma/quadro/ISettings.h"
#include "plataforma/quadro/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace quadro {

namespace {
QString slotKey(int i) { return QStringLiteral("File%1").arg(i + 1); }
} // namespace

QString RecentFileList::normalised(const QString& path) { return absolutePath(path); }

void RecentFileList::add(const QString& path)
{
    if (path.trimmed().isEmpty()) return;
    const QString p = normalised(path);
    m_paths.removeAll(p);
    // Opened under this name: the entry now names that file.
    m_unreadable.removeAll(p);
    m_paths.prepend(p);
    while (m_paths.size() > m_capacity) m_unreadable.removeAll(m_paths.takeLast());
}

void RecentFileList::remove(int index)
{
    if (index >= 0 && index < count()) m_unreadable.removeAll(m_paths.takeAt(index));
}

void RecentFileList::removePath(const QString& path)
{
    const QString p = m_unreadable.contains(path) ? path : normalised(path);
    m_paths.removeAll(p);
    m_unreadable.removeAll(p);
}

QString RecentFileList::shortened(const QString& path, int maxChars)
{
    if (maxChars <= 0 || path.size() <= maxChars) return path;
    const QString name = QFileInfo(path).fileName();
    if (name.size() + 4 >= maxChars)
        return name.size() <= maxChars ? name : name.left(maxChars - 3) + QStringLiteral("...");
    // Keep the start of the path and the whole file name: ".../pasta/modelo.mvlx" reads better than a cut name.
    const int head = maxChars - int(name.size()) - 4;
    return path.left(head) + QStringLiteral("...") + QDir::separator() + name;
}

QString RecentFileList::displayName(int index, int maxChars) const
{
    if (index < 0 || index >= count()) return {};
    QString shown = shortened(QDir::toNativeSeparators(m_paths[index]), maxChars);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (index < 9) return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
    return QStringLiteral("%1 %2").arg(index + 1).arg(shown);
}

void RecentFileList::read(const ISettings& settings)
{
    clear();
    const QString section = QString::fromLatin1(kSection);
    for (int i = 0; i < m_capacity; ++i) {
        const std::optional<QString> stored = settings.pathValue(section, slotKey(i));
        if (!stored) {
            // Shown as Qt reads it, and never looked up: not even made absolute.
            const QString shown = settings.value(section, slotKey(i)).toString();
            if (!m_paths.contains(shown)) {
                m_paths.append(shown);
                m_unreadable.append(shown);
            }
            continue;
        }
        if (stored->isEmpty()) continue;
        const QString p = normalised(*stored);
        // A name stored as text wins over unreadable bytes that read the same: the entry opens the file so named.
        if (m_unreadable.removeAll(p) == 0 && !m_paths.contains(p)) m_paths.append(p);
    }
}

void RecentFileList::write(ISettings& settings) const
{
    const QString section = QString::fromLatin1(kSection);
    int slot = 0;
    for (const QString& p : m_paths)
        if (!m_unreadable.contains(p)) settings.setValue(section, slotKey(slot++), p);
    for (; slot < m_capacity; ++slot) settings.remove(section, slotKey(slot));
    settings.sync();
}

} // namespace quadro
