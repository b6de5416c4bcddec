#pragma once

#include "plataforma/quadro/IShellService.h"

#include <QFileInfo>
#include <QList>
#include <QUrl>

namespace quadro {

// Test double of the shell: records the URLs it would open (files as file URLs) and opens nothing.
class RecordingShellService : public IShellService {
public:
    bool openFile(const QString& path) override
    {
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile() || !m_fileOpener) return false;
        m_opened.append(QUrl::fromLocalFile(info.absoluteFilePath()));
        return true;
    }
    bool openUrl(const QUrl& url) override
    {
        if (!isOpenableUrl(url) || !m_browser) return false;
        m_opened.append(url);
        return true;
    }
    const QList<QUrl>& opened() const { return m_opened; }
    // A desktop without a web browser: every address fails to open.
    void setBrowserAvailable(bool available) { m_browser = available; }
    // A desktop with no program for the file's type: every file fails to open.
    void setFileOpenerAvailable(bool available) { m_fileOpener = available; }

private:
    QList<QUrl> m_opened;
    bool m_browser = true;
    bool m_fileOpener = true;
};

} // namespace quadro
