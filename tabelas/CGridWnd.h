#pragma once

// The table editor's formula grid: the kit's grid over the table model, with what the table editor adds to it: copy
// in the table's own formats, deleting the selected rows, the insert-function command and the context menu.

#include "tabelas/CModeloGradeTabela.h"

#include "plataforma/kit/FormulaGrid.h"
#include "plataforma/quadro/CommandId.h"

#include <functional>

class QMenu;

namespace quadro {
class IClipboard;
}

namespace tabelas {

class CGridWnd : public kit::FormulaGrid {
    Q_OBJECT
public:
    explicit CGridWnd(CModeloGradeTabela& modelo, QWidget* parent = nullptr);

    CModeloGradeTabela& Modelo() const { return m_modelo; }

    // Copies the selected block (plain text and HTML); false without a selection.
    bool OnEditCopy(quadro::IClipboard& clipboard) const;
    // Removes the selected rows; never all of them.
    bool PodeExcluirLinhas() const;
    bool OnDeleteRows();
    // Focused cell a formula cell: the chooser gives the start text ("=SUM(") and the cell editor opens with it.
    // Otherwise the message; returns what happened for the caller's tests.
    enum class Funcao {
        SemCelula,
        NaoEFormula,
        Cancelada,
        Iniciada
    };
    Funcao OnInsertFunction(const std::function<QString()>& escolher);

    // The context menu's entries; each runs its command through `executar`. Colar is greyed when the clipboard has
    // no text.
    QMenu* CriarMenuContexto(bool podeColar, const std::function<void(quadro::CommandId)>& executar,
                             QWidget* parent) const;

private:
    CModeloGradeTabela& m_modelo;
};

} // namespace tabelas
