#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace quadro {

// Printing, print preview and printer set-up. The caller paints its pages on the printer it is given; the service
// keeps one printer for the run so that the set-up chosen once holds for the next print.
class IPrintService {
public:
    using Painter = std::function<void(QPrinter&)>;

    virtual ~IPrintService() = default;

    // Asks for the printer and prints; false when cancelled.
    virtual bool print(QWidget* parent, const Painter& paint) = 0;
    // Shows the preview window (which can print); false when it was closed without printing.
    virtual bool preview(QWidget* parent, const Painter& paint) = 0;
    // The page set-up dialog; false when cancelled.
    virtual bool setup(QWidget* parent) = 0;
};

} // namespace quadro
