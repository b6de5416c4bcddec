/*
 * Keeps settings in a map in memory, keyed by section and key joined with a slash, so a test can
 * read back what was written and count the syncs asked for.
 */
#pragma once

#include "plataforma/quadro/ISettings.h"

#include <QMap>

namespace quadro {

// Test double of the settings: values in memory only.
class MemorySettings : public ISettings {
public:
    QVariant value(const QString& section, const QString& key, const QVariant& fallback = {}) const override
    {
        // A key never set, or removed, gives the fallback.
        return m_values.value(section + QLatin1Char('/') + key, fallback);
    }
    void setValue(const QString& section, const QString& key, const QVariant& value) override
    {
        m_values.insert(section + QLatin1Char('/') + key, value);
    }
    void remove(const QString& section, const QString& key) override
    {
        m_values.remove(section + QLatin1Char('/') + key);
    }
    // Nothing is written anywhere; the count only shows how often sync was called.
    void sync() override { ++m_syncs; }

    int syncCount() const { return m_syncs; }
    const QMap<QString, QVariant>& values() const { return m_values; }

private:
    QMap<QString, QVariant> m_values;
    int m_syncs = 0;
};

} // namespace quadro
