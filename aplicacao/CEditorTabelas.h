#pragma once

// The table editor as the document uses it: grid views over the document's model in a frame that opens maximised.

#include "aplicacao/IEditorTabelas.h"

class CEditorTabelas : public IEditorTabelas {
public:
    bool Disponivel() const override { return true; }
    quadro::View* CriarVista(CMontivelDoc& documento) override;
    quadro::ChildFrame* CriarFrame() override;
    int TipoTabela(const quadro::View& vista) const override;
    bool AlteracoesNaoSalvas(const quadro::View& vista) const override;
    void LimparAlteracoes(quadro::View& vista) override;
};
