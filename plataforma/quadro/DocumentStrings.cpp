/*
 * Unpacks a template's line-feed-separated texts into named fields and derives the dialog's suffix
 * and filter from them.
 */
#include "plataforma/quadro/DocumentStrings.h"

#include <QStringList>

namespace quadro {

DocumentStrings DocumentStrings::parse(const QString& packed)
{
    const QStringList f = packed.split(QLatin1Char('\n'));
    // Missing fields come out empty and extra ones are ignored, so "a\nb" fills only windowTitle
    // and docName.
    auto at = [&f](int i) { return i < f.size() ? f[i] : QString(); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}

QString DocumentStrings::suffix() const
{
    QString s = filterExtension.trimmed();
    if (s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
    return s;
}

QString DocumentStrings::fileFilter() const
{
    if (filterName.isEmpty()) return {};
    // A filter name that already has a pattern is used as it stands.
    if (filterName.contains(QLatin1Char('(')) || suffix().isEmpty()) return filterName;
    return QStringLiteral("%1 (*.%2)").arg(filterName, suffix());
}

} // namespace quadro
