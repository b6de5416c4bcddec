/*
 * Builds the table editor's grid views and frames for a document and answers questions about a
 * given view. Each view gets an environment with the document's model and table type and two
 * callbacks: one tells the document that entries changed, the other finds a stage combo on the
 * ribbon. The view queries take any quadro::View and give a neutral answer when it is not a grid
 * view: -1, false, or nothing done.
 */
#include "aplicacao/ligacoes/CEditorTabelas.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/quadro/Application.h"
#include "tabelas/CGridFrame.h"
#include "tabelas/CGridView.h"
#include "tabelas/IdsTabelas.h"

// The grid's command ids must equal the program's ribbon ids; the build fails if either side
// changes one of them.
static_assert(tabelas::ids::IncluirDados == ID_INCLUIR_DADOS && tabelas::ids::InserirDados == ID_INCLUIR_MULTIPLOS &&
              tabelas::ids::IncluirInsumos == ID_INCLUIR_DADOS_PERMUTA &&
              tabelas::ids::InserirInsumos == ID_INCLUIR_MULTIPLOS_PERMUTA &&
              tabelas::ids::ExcluirDados == ID_EXCLUIR_DADOS &&
              tabelas::ids::ExcluirInsumos == ID_EXCLUIR_DADOS_PERMUTA && tabelas::ids::ComboEtapa == ID_COMBO_ETAPA &&
              tabelas::ids::ComboEtapaPermuta == ID_COMBO_ETAPA_PERMUTA);

quadro::View* CEditorTabelas::CriarVista(CMontivelDoc& documento)
{
    tabelas::AmbienteTabela ambiente;
    ambiente.modelo = documento.Modelo();
    ambiente.tipoTabela = documento.TipoTabela();
    // The document is captured by reference, so the view must not outlive it.
    ambiente.entradasAlteradas = [&documento] { documento.EntradasAlteradas(); };
    // This copies the lookup as it is now, so a later DefinirCombos does not reach views already
    // made; with no lookup set, every combo is null.
    ambiente.comboEtapa = [combos = m_combos](quadro::CommandId id) -> QComboBox* {
        return combos ? combos(id) : nullptr;
    };
    return new tabelas::CGridView(documento, std::move(ambiente));
}

quadro::ChildFrame* CEditorTabelas::CriarFrame() { return new tabelas::CGridFrame; }

int CEditorTabelas::TipoTabela(const quadro::View& vista) const
{
    const auto* v = dynamic_cast<const tabelas::CGridView*>(&vista);
    return v ? v->TipoTabela() : -1;
}

bool CEditorTabelas::AlteracoesNaoSalvas(const quadro::View& vista) const
{
    const auto* v = dynamic_cast<const tabelas::CGridView*>(&vista);
    return v && v->AlteracoesNaoSalvas();
}

void CEditorTabelas::LimparAlteracoes(quadro::View& vista)
{
    if (auto* v = dynamic_cast<tabelas::CGridView*>(&vista)) v->LimparAlteracoes();
}
