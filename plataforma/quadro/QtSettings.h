#pragma once

#include "plataforma/quadro/ISettings.h"

#include <QSettings>
#include <memory>

namespace quadro {

// Settings in QSettings: by default the user's native store under organisation "Kembar", application "Montivel v2";
// or an INI file at a given path (tests use a temporary file).
class QtSettings : public ISettings {
public:
    static constexpr const char* kOrganisation = "Kembar";
    static constexpr const char* kApplication = "Montivel v2";

    QtSettings();
    explicit QtSettings(const QString& iniFile);

    QVariant value(const QString& section, const QString& key, const QVariant& fallback = {}) const override;
    void setValue(const QString& section, const QString& key, const QVariant& value) override;
    void remove(const QString& section, const QString& key) override;
    // QSettings reads a stored value's bytes that are not UTF-8 as U+FFFD; where the text holds one, the file's own
    // bytes for the value tell whether they were that character or bytes that are not UTF-8.
    std::optional<QString> pathValue(const QString& section, const QString& key) const override;
    void sync() override;

    // Where the values are kept (a file name or a native store's description).
    QString location() const { return m_settings->fileName(); }

private:
    static QString keyOf(const QString& section, const QString& key);
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quadro
