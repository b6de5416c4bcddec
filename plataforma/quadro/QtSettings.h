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
    void sync() override;

    // Where the values are kept (a file name or a native store's description).
    QString location() const { return m_settings->fileName(); }

private:
    static QString keyOf(const QString& section, const QString& key);
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quadro
