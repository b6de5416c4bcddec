/*
 * Connects the document's command numbers to handlers on the four member command objects, and adds
 * an enable-state updater for each document command in the model-command range. Each handler only
 * forwards to its member, so the members are all built before the constructor body registers
 * anything. Estado gathers what the enable rules read, taken from the model's in-memory records.
 * DefinirExecucaoDialogo hands one dialog runner to the editor, calculation and Monte Carlo
 * members; the exporter gets none.
 */
#include "aplicacao/documento/ComandosDocumento.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/fita/IdsComando.h"

EstadoHabilitacao ComandosDocumento::Estado(const CModeloEmpImob* modelo)
{
    EstadoHabilitacao e;
    // With no model open, the default-constructed state is returned unchanged.
    if (!modelo) return e;
    e.tipoEstudo = modelo->Propriedades().TipoEstudo;
    e.involutivoPresente = modelo->Involutivo().Presente != 0;
    e.viabilidadePresente = modelo->Viabilidade().Presente != 0;
    e.resultadosMonteCarlo = modelo->Involutivo().ResultadoMC;
    return e;
}

ComandosDocumento::ComandosDocumento(CMontivelDoc& documento)
    : m_doc(documento), m_editor(documento), m_exportar(documento), m_calculo(documento), m_monteCarlo(documento)
{
    CMontivelDoc& d = m_doc;
    // Each entry is captured by value, so the handler keeps its page and tab after the loop ends.
    for (const ComandosEditor::PaginaComando& p : ComandosEditor::Paginas())
        d.onCommand(p.comando, [this, p] { m_editor.AbrirAssistente(p.pagina, p.aba); });
    d.onCommand(ID_PROPRIEDADES, [this] { m_editor.Propriedades(); });
    d.onCommand(ID_TAXA_DESCONTO, [this] { m_editor.TaxaDesconto(); });
    d.onCommand(ID_IMPOSTOS, [this] { m_editor.TaxasImpostos(); });
    d.onCommand(ID_CUB_ETAPA, [this] { m_editor.CUBEtapa(); });
    d.onCommand(ID_QTDE_EMPRESTIMOS, [this] { m_editor.QtdEmprestimos(); });
    d.onCommand(ID_EXPORTAR_EXCEL, [this] { m_exportar.Exportar(ComandoExportar::Formato::Excel); });
    d.onCommand(ID_EXPORTAR_PDF, [this] { m_exportar.Exportar(ComandoExportar::Formato::Pdf); });
    d.onCommand(ID_CALCULAR, [this] { m_calculo.Calcular(); });
    d.onCommand(ID_TDAR, [this] { m_calculo.CalcularTDAR(0); });
    d.onCommand(ID_TDAR_CAPM, [this] { m_calculo.CalcularTDAR(1); });
    d.onCommand(ID_MC_DEFINIR, [this] { m_monteCarlo.DefinirVariaveis(); });
    d.onCommand(ID_MC_GERAR, [this] { m_monteCarlo.GerarVariaveis(); });
    d.onCommand(ID_MC_CORRELACIONAR, [this] { m_monteCarlo.CorrelacionarVariaveis(); });
    d.onCommand(ID_MC_CALCULAR, [this] { m_monteCarlo.CalcularCenarios(); });
    d.onCommand(ID_MC_RESULTADOS, [this] { m_monteCarlo.ExibirResultados(); });

    // Every model command of the document lies in this span of numbers (save and save as have no rule).
    for (int id = ID_DADOS_TERRENO; id <= ID_DESPESA_UNIDADES_NAO_VENDIDAS; ++id) {
        // Numbers in the span that are not document commands get no update handler here.
        if (!ComandoDoDocumento(id)) continue;
        d.onUpdate(id, [this, id](quadro::CommandState& estado) {
            // The state is rebuilt on every update pass, so a change to the model shows at the
            // next idle pass.
            const EstadoHabilitacao e = Estado(m_doc.Modelo());
            // Without a model the command is disabled, whatever the rules would say.
            estado.enable(m_doc.Modelo() != nullptr && ComandoHabilitado(e, id));
        });
    }
}

void ComandosDocumento::DefinirExecucaoDialogo(const ExecutarDialogo& executar)
{
    m_editor.DefinirExecucaoDialogo(executar);
    m_calculo.DefinirExecucaoDialogo(executar);
    m_monteCarlo.DefinirExecucaoDialogo(executar);
}
