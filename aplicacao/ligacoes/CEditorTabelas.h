#pragma once

// The table editor as the document uses it: grid views over the document's model in a frame that opens maximised.

#include "aplicacao/documento/IEditorTabelas.h"
#include "plataforma/quadro/CommandId.h"

#include <functional>

class QComboBox;

class CEditorTabelas : public IEditorTabelas {
public:
    // The stage combos live on the main frame's ribbon; the application says where to find them.
    using ComboPorComando = std::function<QComboBox*(quadro::CommandId)>;
    void DefinirCombos(ComboPorComando combos) { m_combos = std::move(combos); }

    bool Disponivel() const override { return true; }
    quadro::View* CriarVista(CMontivelDoc& documento) override;
    quadro::ChildFrame* CriarFrame() override;
    int TipoTabela(const quadro::View& vista) const override;
    bool AlteracoesNaoSalvas(const quadro::View& vista) const override;
    void LimparAlteracoes(quadro::View& vista) override;

private:
    ComboPorComando m_combos;
};
