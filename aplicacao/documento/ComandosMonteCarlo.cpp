/*
 * Runs the Monte Carlo commands against the document's open model. Commands that change data first
 * pass PrepararEdicao, reload the header and read the stored variable list. They then either call
 * the editor library inside a SessaoMonteCarlo or run a local dialog through m_executar. The state
 * they share lives in m_doc.MonteCarlo(): variables and samples are loaded into it, and results
 * are discarded or the cache invalidated after a change, before the views are refreshed.
 * LerVariaveisHabilitadas is the gate both the scenario run and the results display pass through.
 */
#include "aplicacao/documento/ComandosMonteCarlo.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ChamadasMonteCarlo.h"
#include "aplicacao/documento/IBibliotecaEditor.h"
#include "aplicacao/documento/TextosComandos.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "calculo/dialogos/CDlgCalcularInvolutivoMC.h"
#include "calculo/dialogos/CDlgVariaveisMC.h"
#include "calculo/execucao/CExecucaoModelo.h"
#include "calculo/execucao/CExecucaoSolversModelo.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <algorithm>

namespace {

using quadro::IMessageService;

// A variable counts only with a distribution code above zero and not marked removed; Distribuicao
// 0, or Removida 1, leaves it out.
bool Habilitada(const MCVariavel& v) { return v.Distribuicao > 0 && v.Removida == 0; }

} // namespace

ComandosMonteCarlo::ComandosMonteCarlo(CMontivelDoc& documento)
    : m_doc(documento), m_mensagens(*documento.application().services().messages)
{
}

// The main frame is the parent of the local dialogs.
QWidget* ComandosMonteCarlo::Janela() const { return m_doc.application().mainFrame(); }

void ComandosMonteCarlo::DefinirVariaveis()
{
    if (!m_doc.PrepararEdicao()) return;
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    IBibliotecaEditor* editor = m_doc.Contexto().editor;
    if (!editor) {
        m_mensagens.show(Texto(kMsgIndisponivel), IMessageService::Icon::Information);
        return;
    }
    modelo->LerCabecalho();
    std::vector<MCVariavel> lista;
    // An unreadable list starts the definition from empty instead of ending the command, so
    // variables can be defined for the first time.
    if (modelo->LerVariaveisMC(lista) != 1) lista.clear();
    MCOpcoesIn opcoes = MontarOpcoesMC(lista);
    funcMC funcoes = TabelaFuncoesMC(modelo->QtdEtapas());
    // An empty path reaches the library as a null pointer rather than as an empty text.
    const TextoLargo caminho = modelo->Caminho().empty() ? TextoLargo() : TextoLargo::DeUtf8(modelo->Caminho());

    int resultado = 0;
    std::vector<MCVariavel> recebidas;
    {
        // The received list is moved out and the shared VariaveisMCRecebidas emptied while the
        // session still lives, so nothing of this call is left for the next one.
        SessaoMonteCarlo sessao(*modelo);
        resultado = editor->DefinirVarMC(funcoes, opcoes, caminho.Nulo() ? nullptr : &caminho);
        recebidas = std::move(VariaveisMCRecebidas);
        VariaveisMCRecebidas.clear();
    }
    // Anything other than a confirmation stores nothing and keeps every result.
    if (resultado != 1) return;
    // The store marks the samples stale when the definitions differ from those they were drawn for.
    if (modelo->GravarVariaveisMC(recebidas) != 1) {
        m_mensagens.show(Texto(kMsgFalhaGravarVariaveisMC), IMessageService::Icon::Error);
        return;
    }
    // A stored definition ends the scenario results and the cached state built on the old
    // variables.
    m_doc.MonteCarlo().DescartarResultados(*modelo);
    m_doc.MonteCarlo().Invalidar();
    m_doc.updateAllViews();
}

void ComandosMonteCarlo::GerarVariaveis()
{
    if (!m_doc.PrepararEdicao()) return;
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    IBibliotecaEditor* editor = m_doc.Contexto().editor;
    modelo->LerCabecalho();
    std::vector<MCVariavel> lista;
    // An unreadable list and an empty one end with the same warning; this check comes before the
    // editor check, so a missing library is reported only when there are variables.
    if (modelo->LerVariaveisMC(lista) != 1 || lista.empty()) {
        m_mensagens.show(Texto(kMsgSemVariaveisMC), IMessageService::Icon::Warning);
        return;
    }
    if (!editor) {
        m_mensagens.show(Texto(kMsgIndisponivel), IMessageService::Icon::Information);
        return;
    }
    MCOpcoesIn opcoes = MontarOpcoesMC(lista);
    int falhas = 0;
    int resultado = 0;
    {
        SessaoMonteCarlo sessao(*modelo);
        // The library stores through MCGravarAmostras; the count of refused columns is read before
        // the session closes.
        resultado = editor->GerarVarMC(opcoes, &MCGravarAmostras);
        falhas = FalhasGravacaoAmostrasMC;
    }
    // The library hands the samples over only when every variable was generated: a generation stopped or refused
    // stored nothing, and the scenario results of the samples kept are still theirs.
    if (resultado != 1 && falhas == 0) return;
    // New samples (or a part of them, when the store refused a column): results of the old ones are not theirs.
    if (modelo->SituacaoAmostras() != CModeloEmpImob::SituacaoAmostrasMC::Completas ||
        modelo->Involutivo().ResultadoMC != 0)
        m_doc.MonteCarlo().DescartarResultados(*modelo);
    // The sample cache is invalidated whenever something may have been stored, even when the
    // scenario results are kept.
    m_doc.MonteCarlo().InvalidarAmostras();
    if (falhas > 0) m_mensagens.show(Texto(kMsgFalhaGravarAmostrasMC).arg(falhas), IMessageService::Icon::Error);
    m_doc.updateAllViews();
}

void ComandosMonteCarlo::CorrelacionarVariaveis()
{
    if (!m_doc.PrepararEdicao()) return;
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    modelo->LerCabecalho();
    std::vector<MCVariavel> lista;
    if (modelo->LerVariaveisMC(lista) != 1) {
        m_mensagens.show(Texto(kMsgFalhaLerVariaveisMC), IMessageService::Icon::Warning);
        return;
    }
    // Correlation needs at least two variables; a single one only draws a warning.
    if (lista.size() < 2) {
        m_mensagens.show(Texto(kMsgPoucasVariaveisMC), IMessageService::Icon::Warning);
        return;
    }
    CDlgVariaveisMC dialogo(*modelo, lista, m_mensagens, Janela());
    // A cancel, or an accept with unchanged samples, ends without asking anything.
    if (m_executar(dialogo) != QDialog::Accepted || !dialogo.AmostrasAlteradas()) return;
    // Answering No leaves the stored samples as they were and drops what the dialog produced.
    if (m_mensagens.ask(Texto(kPerguntaSalvarAmostrasMC), IMessageService::Buttons::YesNo) !=
        IMessageService::Answer::Yes)
        return;
    // The sample cache is invalidated and the views refreshed whether or not this store succeeded.
    if (modelo->GravarAmostrasMC(dialogo.Amostras()) != 1)
        m_mensagens.show(Texto(kMsgFalhaGravarAmostrasMC).arg(dialogo.QtdVariaveis()), IMessageService::Icon::Error);
    m_doc.MonteCarlo().InvalidarAmostras();
    m_doc.updateAllViews();
}

int ComandosMonteCarlo::LerVariaveisHabilitadas(CModeloEmpImob& modelo)
{
    EstadoMonteCarlo& estado = m_doc.MonteCarlo();
    std::vector<MCVariavel> variaveis;
    if (modelo.LerVariaveisMC(variaveis) != 1 || variaveis.empty()) {
        // The state gets an empty list, so later readers of Variaveis() see no stale variables.
        estado.CarregarVariaveis({});
        m_mensagens.show(Texto(kMsgSemVariaveisMC), IMessageService::Icon::Warning);
        return 0;
    }
    const auto habilitadas = std::count_if(variaveis.begin(), variaveis.end(), Habilitada);
    // With none enabled the state is emptied rather than loaded with disabled ones; three
    // variables all with Distribuicao 0 give a count of 0, an empty list, a warning and 0
    // returned. Otherwise the whole list, disabled entries included, is loaded.
    estado.CarregarVariaveis(habilitadas == 0 ? std::vector<MCVariavel>{} : std::move(variaveis));
    if (habilitadas == 0) m_mensagens.show(Texto(kMsgSemVariaveisHabilitadasMC), IMessageService::Icon::Warning);
    return static_cast<int>(habilitadas);
}

void ComandosMonteCarlo::CalcularCenarios()
{
    if (!m_doc.PrepararEdicao()) return;
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    modelo->LerCabecalho();
    // A zero count was already explained by LerVariaveisHabilitadas.
    const int habilitadas = LerVariaveisHabilitadas(*modelo);
    if (habilitadas == 0) return;

    EstadoMonteCarlo& estado = m_doc.MonteCarlo();
    // Why the command ended before a run: said, and what was read forgotten, once the old flag is back.
    QString aviso;
    {
        // Manter(1) is called only after the dialog is accepted, so a cancel or any early return
        // leaves the guard to put the earlier flag back when this scope closes.
        EstadoMonteCarlo::GuardaResultado guarda(*modelo);
        // The lambda returns the warning to show; an empty text means a run took place or the
        // dialog was cancelled.
        aviso = [&]() -> QString {
            int colunas = 0;
            int cenarios = 0;
            std::array<double, 4> estatisticas{};
            Eigen::MatrixXd amostras;
            // No samples, samples of other definitions (stale) or a generation stopped half-way: nothing to run on.
            const bool completas = modelo->SituacaoAmostras() == CModeloEmpImob::SituacaoAmostrasMC::Completas &&
                                   modelo->LerAmostrasMC(amostras, colunas, cenarios, estatisticas) == 1 &&
                                   cenarios > 0 && colunas == static_cast<int>(estado.Variaveis().size()) &&
                                   amostras.rows() == cenarios;
            if (!completas) return Texto(kMsgSemAmostrasMC);
            // The samples enter the state only after that check, so the run built below reads them
            // through estado.Amostras().
            estado.CarregarAmostras(std::move(amostras));

            // What "Calcular" checks, with the figures the variables replace taken from them: a file edited
            // elsewhere reaches the runs without passing "Calcular".
            CExecucaoModelo verificacao(*modelo);
            if (!verificacao.Valido()) return Texto(kMsgFalhaLerDadosCalculo);
            const ResultadoValidacao validacao = verificacao.ValidarVariaveisMC(estado.Variaveis());
            if (!validacao.Valido()) return QString::fromStdString(validacao.mensagem);
            if (modelo->LerTaxaDesconto() != 1 || modelo->LerImpostos() != 1) return Texto(kMsgFalhaLerDadosCalculo);

            CExecucaoSolversModelo execucao(*modelo, &estado.Variaveis(), &estado.Amostras());
            CDlgCalcularInvolutivoMC dialogo(*modelo, execucao, habilitadas, cenarios, m_mensagens, Janela());
            // A cancel shows no warning; the guard still restores the flag.
            if (m_executar(dialogo) != QDialog::Accepted) return {};
            guarda.Manter(1);
            // When storing fails the results are discarded, although the kept flag stays, and the
            // views are refreshed either way.
            if (modelo->GravarResultadoMC(dialogo.Resultados(), 0) != 1) {
                m_mensagens.show(Texto(kMsgFalhaGravarResultadosMC), IMessageService::Icon::Error);
                estado.DescartarResultados(*modelo);
            }
            m_doc.updateAllViews();
            return {};
        }();
    }
    if (aviso.isEmpty()) return;
    // Invalidar runs only after the guard has closed, so the forgotten state follows the restored
    // flag.
    estado.Invalidar();
    m_mensagens.show(aviso, IMessageService::Icon::Warning);
}

void ComandosMonteCarlo::ExibirResultados()
{
    // Showing results skips PrepararEdicao; reading the enabled variables also reloads the state's
    // list the results window sees.
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    if (LerVariaveisHabilitadas(*modelo) == 0) return;
    m_doc.AbrirResultados(ResultadoMonteCarlo);
}
