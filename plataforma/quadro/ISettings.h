#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace quadro {

// The program's stored preferences (what the registry profile held): values by section and key.
class ISettings {
public:
    virtual ~ISettings() = default;

    virtual QVariant value(const QString& section, const QString& key, const QVariant& fallback = {}) const = 0;
    virtual void setValue(const QString& section, const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& section, const QString& key) = 0;
    // Writes pending changes to storage.
    virtual void sync() = 0;

    // A stored text that names a file, read by the rule for names (FileNames.h): nothing when the stored bytes are
    // not UTF-8, since value() reads them as another name. A store that keeps texts, not bytes, has only the text.
    virtual std::optional<QString> pathValue(const QString& section, const QString& key) const
    {
        return value(section, key).toString();
    }

    int integer(const QString& section, const QString& key, int fallback) const
    {
        bool ok = false;
        const int v = value(section, key, fallback).toInt(&ok);
        return ok ? v : fallback;
    }
};

} // namespace quadro
