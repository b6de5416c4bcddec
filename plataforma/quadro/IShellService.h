#pragma once

#include <QString>
#include <QUrl>

namespace quadro {

// Opens a finished file (a report) or a web/mail address with the desktop's default program. Never a command line:
// a path reaches the desktop as a file URL, so no character of it is interpreted by a shell.
class IShellService {
public:
    virtual ~IShellService() = default;

    // False when the file does not exist or the desktop could not open it.
    virtual bool openFile(const QString& path) = 0;
    // Only http, https and mailto addresses are opened; false for anything else.
    virtual bool openUrl(const QUrl& url) = 0;
};

// Whether openUrl accepts the address.
bool isOpenableUrl(const QUrl& url);

} // namespace quadro
