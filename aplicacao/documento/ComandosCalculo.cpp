/*
 * Carries out Calculate and the TDAR commands. Each command passes through PrepararCalculo, which
 * runs the editing guard, reads the header and validates the inputs; it then builds the solver
 * execution and runs a dialog through m_executar. Only an accepted Calculate dialog reaches
 * GravarCalculo, which stores the calculation state, results and taxes, refreshes the views and
 * warns when the IRR did not converge. The TDAR command also needs stored Monte Carlo statistics,
 * and it refreshes the views whatever the dialog's outcome.
 */
#include "aplicacao/documento/ComandosCalculo.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/TextosComandos.h"
#include "calculo/ResultadoCalculo.h"
#include "calculo/dialogos/CDlgCalcularInvolutivo.h"
#include "calculo/dialogos/CDlgCalcularTDAR.h"
#include "calculo/dialogos/CDlgCalcularViabilidade.h"
#include "calculo/execucao/CExecucaoModelo.h"
#include "calculo/execucao/CExecucaoSolversModelo.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

namespace {

using quadro::IMessageService;

const char* NomeStatusTir(StatusTIR status)
{
    switch (status) {
    case StatusTIR::Convergiu: return "convergiu";
    case StatusTIR::SemFluxos: return "fluxo vazio";
    case StatusTIR::FluxosInvalidos: return "valores inválidos no fluxo";
    case StatusTIR::SemTrocaDeSinal: return "o fluxo não troca de sinal";
    case StatusTIR::SemIntervalo: return "nenhuma taxa zera o valor presente";
    case StatusTIR::LimiteIteracoes: return "limite de iterações";
    }
    // Reached only for a value outside the listed cases; the warning then shows an empty reason.
    return "";
}

} // namespace

ComandosCalculo::ComandosCalculo(CMontivelDoc& documento)
    : m_doc(documento), m_mensagens(*documento.application().services().messages)
{
}

QWidget* ComandosCalculo::Janela() const { return m_doc.application().mainFrame(); }

CModeloEmpImob* ComandosCalculo::PrepararCalculo()
{
    // A false guard means a window stayed open, so nothing is read or validated.
    if (!m_doc.PrepararEdicao()) return nullptr;
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return nullptr;
    modelo->LerCabecalho();
    const CExecucaoModelo verificacao(*modelo);
    const ResultadoValidacao validacao = verificacao.ValidarDados();
    if (!validacao.Valido()) {
        m_mensagens.show(QString::fromStdString(validacao.mensagem), IMessageService::Icon::Warning);
        return nullptr;
    }
    // Evaluation stops at the first failure: the rates are read only when the check object is
    // valid, and the taxes only when the rates read as 1. The data checks above show their own
    // message, while this path shows the generic one.
    if (!verificacao.Valido() || modelo->LerTaxaDesconto() != 1 || modelo->LerImpostos() != 1) {
        m_mensagens.show(Texto(kMsgFalhaLerDadosCalculo), IMessageService::Icon::Error);
        return nullptr;
    }
    return modelo;
}

void ComandosCalculo::Calcular()
{
    CModeloEmpImob* modelo = PrepararCalculo();
    if (!modelo) return;
    CExecucaoSolversModelo execucao(*modelo);
    if (!execucao.Valido()) {
        m_mensagens.show(Texto(kMsgFalhaLerDadosCalculo), IMessageService::Icon::Error);
        return;
    }

    // Study kind 1 takes the involutive dialog; any other kind takes the feasibility dialog.
    if (modelo->Propriedades().TipoEstudo == 1) {
        CDlgCalcularInvolutivo dialogo(*modelo, execucao, m_mensagens, Janela());
        if (m_executar(dialogo) != QDialog::Accepted) return;
        GravarCalculo(*modelo, dialogo.Resultado(), false);
        return;
    }

    p_Viabilidade viab = execucao.ParametrosViabilidade();
    viab.Indice = 1.0;
    CDlgCalcularViabilidade dialogo(
        *modelo, execucao, viab, [&execucao](double valor) { return execucao.ParametrosViabilidade(valor); },
        m_mensagens, Janela());
    if (m_executar(dialogo) != QDialog::Accepted) return;
    GravarCalculo(*modelo, dialogo.Resultado(), true);
}

void ComandosCalculo::GravarCalculo(CModeloEmpImob& modelo, const ResultadoCalculo& calculo, bool viabilidade)
{
    // The dialog kept the record in the model's memory (present values and IRR included); what is left is storing
    // it and saying when the IRR could not be found.

    // A new deterministic result: the scenario results of the old one no longer go with it.
    if (!viabilidade && modelo.Involutivo().ResultadoMC == 1) m_doc.MonteCarlo().DescartarResultados(modelo);
    // The three stores run in this order and their results are not checked; the views are updated
    // after them.
    modelo.GravarEstadoCalculo();
    modelo.GravarResultados();
    modelo.GravarImpostos(1);
    m_doc.updateAllViews();
    if (calculo.statusTir != StatusTIR::Convergiu)
        m_mensagens.show(Texto(kMsgTirNaoCalculada).arg(QString::fromUtf8(NomeStatusTir(calculo.statusTir))),
                         IMessageService::Icon::Warning);
}

void ComandosCalculo::CalcularTDAR(int modo)
{
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    modelo->LerCabecalho();
    // The header is read for the kind check, and the command does nothing for any study other than
    // kind 1. PrepararCalculo reads the header again after the guard.
    if (modelo->Propriedades().TipoEstudo != 1) return;
    modelo = PrepararCalculo();
    if (!modelo) return;

    int variaveis = 0;
    int cenarios = 0;
    std::array<double, 4> estatisticas{};
    // Statistics exist only with stored scenario results; zeros in their place would solve for a meaningless rate.
    if (modelo->Involutivo().ResultadoMC != 1 || modelo->LerEstatisticasMC(variaveis, cenarios, estatisticas) != 1) {
        m_mensagens.show(Texto(kMsgFalhaLerResultadosMC), IMessageService::Icon::Warning);
        return;
    }
    CExecucaoSolversModelo execucao(*modelo);
    if (!execucao.Valido()) {
        m_mensagens.show(Texto(kMsgFalhaLerDadosCalculo), IMessageService::Icon::Error);
        return;
    }
    // Any modo other than 1 takes plain TDAR.
    const auto variante = modo == 1 ? VarianteTaxaRisco::TdarCapm : VarianteTaxaRisco::Tdar;
    CDlgCalcularTDAR dialogo(*modelo, execucao, variante, Texto(modo == 1 ? kTituloTdarCapm : kTituloTdar),
                             estatisticas, m_mensagens, Janela());
    // The dialog's result is ignored: the views are updated whether it was accepted or cancelled.
    m_executar(dialogo);
    m_doc.updateAllViews();
}
