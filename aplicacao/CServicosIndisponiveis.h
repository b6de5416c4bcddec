#pragma once

// The table editor, the results window and the report export of this version: none is built yet, so each answers
// that it is not available and the document says so plainly to the user.

#include "aplicacao/IEditorTabelas.h"
#include "aplicacao/IExportacaoRelatorio.h"
#include "aplicacao/IJanelaResultados.h"

class CServicosIndisponiveis : public IEditorTabelas, public IJanelaResultados, public IExportacaoRelatorio {
public:
    bool Disponivel() const override { return false; }
    quadro::View* CriarVista(CMontivelDoc&) override { return nullptr; }
    int TipoTabela(const quadro::View&) const override { return -1; }
    bool AlteracoesNaoSalvas(const quadro::View&) const override { return false; }
    void LimparAlteracoes(quadro::View&) override {}
    int Exportar(CMontivelDoc&, const QString&, int) override { return 0; }
};
