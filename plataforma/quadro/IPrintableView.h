#pragma once

class QPrinter;

namespace quadro {

// A view that knows how it goes on paper. Whoever prints the active window (the backstage's print page) asks for
// this, so that it prints and previews exactly what the view's own print command does; a view without it is printed
// as a picture of what it shows.
class IPrintableView {
public:
    virtual ~IPrintableView() = default;

    // Paints every page on `printer`, as the view's print command does.
    virtual void paintPrintout(QPrinter& printer) = 0;
};

} // namespace quadro
