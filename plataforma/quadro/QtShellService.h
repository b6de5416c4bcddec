#pragma once

#include "plataforma/quadro/IShellService.h"

namespace quadro {

// QDesktopServices::openUrl over a file URL.
class QtShellService : public IShellService {
public:
    bool openFile(const QString& path) override;
    bool openUrl(const QUrl& url) override;
};

} // namespace quadro
