#pragma once

// The table editor as the document uses it (its grid view reads the document's table kind when it is created and
// keeps it; it saves its table on the save command, FileSave, and then tells the document that the stored inputs
// changed).

namespace quadro {
class ChildFrame;
class View;
} // namespace quadro
class CMontivelDoc;

class IEditorTabelas {
public:
    virtual ~IEditorTabelas() = default;

    // False while this version has no table editor (the document then says so).
    virtual bool Disponivel() const = 0;
    // A new grid view over the document for its current table kind (TipoTabela()).
    virtual quadro::View* CriarVista(CMontivelDoc& documento) = 0;
    // The frame the view goes in; null for the framework's plain child frame.
    virtual quadro::ChildFrame* CriarFrame() { return nullptr; }
    // The kind the view was created with; -1 when the view is not a grid view.
    virtual int TipoTabela(const quadro::View& vista) const = 0;
    virtual bool AlteracoesNaoSalvas(const quadro::View& vista) const = 0;
    virtual void LimparAlteracoes(quadro::View& vista) = 0;
};
