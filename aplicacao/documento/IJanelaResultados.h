#pragma once

// The results window as the document uses it: one result sheet (the document's TipoResultado(), read when the
// view is created), built from the stored inputs and results; it writes nothing back.

namespace quadro {
class View;
}
class CMontivelDoc;

class IJanelaResultados {
public:
    virtual ~IJanelaResultados() = default;

    // False while this version has no results window (the document then says so).
    virtual bool Disponivel() const = 0;
    virtual quadro::View* CriarVista(CMontivelDoc& documento) = 0;
};
