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
    m_paths.prepend(p);
    while (m_paths.size() > m_capacity) m_paths.removeLast();
}

void RecentFileList::remove(int index)
{
    if (index >= 0 && index < count()) m_paths.removeAt(index);
}

void RecentFileList::removePath(const QString& path) { m_paths.removeAll(normalised(path)); }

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
    m_paths.clear();
    const QString section = QString::fromLatin1(kSection);
    for (int i = 0; i < m_capacity; ++i) {
        const QString p = settings.value(section, slotKey(i)).toString();
        if (!p.isEmpty() && !m_paths.contains(normalised(p))) m_paths.append(normalised(p));
    }
}

void RecentFileList::write(ISettings& settings) const
{
    const QString section = QString::fromLatin1(kSection);
    for (int i = 0; i < m_capacity; ++i) {
        if (i < count())
            settings.setValue(section, slotKey(i), m_paths[i]);
        else
            settings.remove(section, slotKey(i));
    }
    settings.sync();
}

} // namespace quadro
