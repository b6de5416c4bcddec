#include "plataforma/quadro/QtSettings.h"

#include "plataforma/quadro/FileNames.h"

#include <QFile>

namespace quadro {

QtSettings::QtSettings()
    : m_settings(std::make_unique<QSettings>(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication)))
{
}

QtSettings::QtSettings(const QString& iniFile) : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

QString QtSettings::keyOf(const QString& section, const QString& key)
{
    return section.isEmpty() ? key : section + QLatin1Char('/') + key;
}

QVariant QtSettings::value(const QString& section, const QString& key, const QVariant& fallback) const
{
    return m_settings->value(keyOf(section, key), fallback);
}

void QtSettings::setValue(const QString& section, const QString& key, const QVariant& value)
{
    m_settings->setValue(keyOf(section, key), value);
}

void QtSettings::remove(const QString& section, const QString& key) { m_settings->remove(keyOf(section, key)); }

namespace {

// A section or key as the INI file spells it: letters, digits, "_", "-" and "." as they are, any other character
// up to U+00FF as %XX. The program's own sections and keys are ASCII.
QByteArray iniKey(const QString& key)
{
    QByteArray spelled;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' ||
            u == '.')
            spelled += char(u);
        else
            spelled += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    }
    return spelled;
}

// The bytes of the value as the file holds them; nothing when the file does not hold the key.
std::optional<QByteArray> storedBytes(const QString& file, const QString& section, const QString& key)
{
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray header = '[' + iniKey(section) + ']';
    const QByteArray name = iniKey(key);
    bool inSection = false;
    for (QByteArray line : ini.readAll().split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inSection = line == header;
            continue;
        }
        if (!inSection || !line.startsWith(name)) continue;
        const QByteArray rest = line.mid(name.size()).trimmed();
        if (rest.startsWith('=')) return rest.mid(1).trimmed();
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> QtSettings::pathValue(const QString& section, const QString& key) const
{
    const QString text = value(section, key).toString();
    if (!text.contains(QChar::ReplacementCharacter)) return text;
    // Escapes in the file are ASCII: a byte that is not UTF-8 there is one of the name's own.
    const std::optional<QByteArray> bytes = storedBytes(m_settings->fileName(), section, key);
    if (bytes && !pathFromBytes(*bytes)) return std::nullopt;
    return text;
}

void QtSettings::sync() { m_settings->sync(); }

} // namespace quadro
