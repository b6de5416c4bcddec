#include "plataforma/quadro/QtSettings.h"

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

void QtSettings::sync() { m_settings->sync(); }

} // namespace quadro
