/*
 * Declares the print service that owns the single QPrinter used by all print dialogs.
 */
#pragma once

#include "plataforma/quadro/IPrintService.h"

#include <memory>

namespace quadro {

class QtPrintService : public IPrintService {
public:
    QtPrintService();
    // Defined in the .cpp because QPrinter is incomplete here and unique_ptr needs the full type
    // to delete it.
    ~QtPrintService() override;

    bool print(QWidget* parent, const Painter& paint) override;
    bool preview(QWidget* parent, const Painter& paint) override;
    bool setup(QWidget* parent) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace quadro
