/*
 * Builds the feasibility options dialog on CDlgSolver. It holds the tax selector's rows, the
 * land-acquisition and land-payment combos and the involutive value field, each read from the
 * model and written back when it is out of range. Changing the acquisition or payment mode stores
 * the choice in the model and refills the caller's p_Viabilidade through the fill function.
 * Calcular checks the involutive value and runs CalcularViabilidadeModelo with the inputs
 * disabled. For a converged or doubtful solution it stores the results with GravarViabilidade and
 * ends Accepted; any other state is shown and the dialog stays open.
 */
#include "calculo/dialogos/CDlgCalcularViabilidade.h"

#include "calculo/dialogos/CSeletorTaxaRegime.h"
#include "calculo/dialogos/EdicaoNumerica.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDlgCalcularViabilidade::CDlgCalcularViabilidade(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                                 p_Viabilidade& viab, PreenchimentoViabilidade preencher,
                                                 quadro::IMessageService& mensagens, QWidget* parent)
    : CDlgSolver(mensagens, parent), m_Modelo(modelo), m_Execucao(execucao), m_viab(viab),
      m_preencher(std::move(preencher))
{
    setObjectName("CDlgCalcularViabilidade");
    setWindowTitle("Opções de Cálculo - Estudos de Viabilidade");
    m_seletor = new CSeletorTaxaRegime(
        modelo, {"Menor Imposto: IRPJ, CSLL, PIS e COFINS", "RET", "Lucro Presumido", "Lucro Real"}, this);

    m_comboAquisicao = new kit::ComboBox(this);
    m_comboAquisicao->setObjectName("comboAquisicao");
    m_comboAquisicao->addItems({"Avaliação - Valor Unitário", "Em % do VGV", "Avaliação - Involutivo"});
    p_Terreno terreno{};
    modelo.LerTerreno(&terreno);
    m_aquisicao = terreno.ReferenciaValorMercado;
    // An acquisition mode outside the three combo entries is reset to 0 and written back, so the
    // model and the combo agree.
    if (m_aquisicao < 0 || m_aquisicao > 2) {
        m_aquisicao = 0;
        modelo.GravarFormaAvaliacaoTerreno(0);
    }
    m_comboAquisicao->setCurrentIndex(m_aquisicao);

    // The involutive appraisal value is kept with the land; a negative one is no value at all.
    double valorInvolutivo = 0.0;
    modelo.LerValorInvolutivoTerreno(&valorInvolutivo);
    // The negated test also catches NaN, which fails every comparison; a NaN or a negative value
    // is stored back as 0.
    if (!(valorInvolutivo >= 0.0)) {
        valorInvolutivo = 0.0;
        modelo.GravarValorInvolutivoTerreno(0.0);
    }
    m_editValorInvolutivo = NovaEdicaoNumerica(this, "editValorInvolutivo", 13, 2, valorInvolutivo);
    m_editValorInvolutivo->setEnabled(m_aquisicao == kAquisicaoInvolutivo);

    m_comboPagamento = new kit::ComboBox(this);
    m_comboPagamento->setObjectName("comboPagamento");
    m_comboPagamento->addItems({"Pagamento 100% em $", "Permuta 100%", "Parte em $ e parte em Permuta"});
    // A payment mode outside 0 to 2 leaves m_pagamento at -1, which leaves the combo with no entry
    // chosen.
    if (viab.FormaPagamento >= 0 && viab.FormaPagamento <= 2) m_pagamento = viab.FormaPagamento;
    m_comboPagamento->setCurrentIndex(m_pagamento);

    // Connected only after both combos have their initial index, so setting them above neither
    // writes to the model nor refills the record.
    connect(m_comboAquisicao, &QComboBox::currentIndexChanged, this, &CDlgCalcularViabilidade::AoMudarAquisicao);
    connect(m_comboPagamento, &QComboBox::currentIndexChanged, this, &CDlgCalcularViabilidade::AoMudarPagamento);

    auto* formulario = new QFormLayout;
    m_seletor->AdicionarAo(formulario);
    formulario->addRow("Aquisição do terreno (imóvel)", m_comboAquisicao);
    formulario->addRow("Valor de avaliação Involutivo", m_editValorInvolutivo);
    formulario->addRow("Pagamento do terreno", m_comboPagamento);
    // Called after every row is in, since it walks the form's rows, and only number fields with a
    // label are covered.
    DizerColagensRecusadas(formulario);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(CriarBotoes());
}

void CDlgCalcularViabilidade::Preencher()
{
    // Replaces the whole caller-owned record; with no fill function the record is left as it is.
    if (m_preencher) m_viab = m_preencher(m_editValorInvolutivo->value());
}

void CDlgCalcularViabilidade::AoMudarAquisicao(int indice)
{
    if (indice >= 0 && indice != m_aquisicao) {
        m_aquisicao = indice;
        m_Modelo.GravarFormaAvaliacaoTerreno(indice);
        // The land value depends on the acquisition mode: the record follows it.
        Preencher();
    }
    // Outside the if, so the field's enabled state follows m_aquisicao even when the index did not
    // change.
    m_editValorInvolutivo->setEnabled(m_aquisicao == kAquisicaoInvolutivo);
}

void CDlgCalcularViabilidade::AoMudarPagamento(int indice)
{
    if (indice < 0 || indice == m_pagamento) return;
    m_pagamento = indice;
    // Set on the record directly as well, so the record holds the new mode even when no fill
    // function was given.
    m_viab.FormaPagamento = indice;
    m_Modelo.GravarFormaPagamentoTerreno(indice);
    Preencher();
}

void CDlgCalcularViabilidade::Calcular()
{
    using Icone = quadro::IMessageService::Icon;
    // A call during a run is ignored rather than starting a second solve.
    if (Calculando()) return;
    const bool involutivo = m_aquisicao == kAquisicaoInvolutivo;
    const double valorInvolutivo = m_editValorInvolutivo->value();
    if (involutivo) {
        // Acquisition by the involutive value with no value would price the land at 0 without a word.
        if (!(valorInvolutivo > 0.0)) {
            m_mensagens.show("O valor de avaliação pelo método involutivo deve ser maior que zero.\n"
                             "Favor informar o valor do terreno.",
                             Icone::Warning);
            m_editValorInvolutivo->setFocus();
            return;
        }
        Preencher(); // the record takes the value as typed
    }

    {
        const QList<QWidget*> entradas = {m_seletor->ComboTaxa(), m_seletor->ComboRegime(), m_comboAquisicao,
                                          m_comboPagamento,       m_editValorInvolutivo,    m_botaoCalcular,
                                          m_botaoFechar};
        // Disables the listed inputs for as long as this block lasts; when the run object converts
        // to false the solve is skipped.
        quadro::EventPump::Run execucao(m_bomba, entradas);
        if (!execucao) return;
        m_solucao = CalcularViabilidadeModelo(m_Modelo, m_Execucao, m_viab);
    }

    switch (m_solucao.estado) {
    case EstadoSolver::Convergiu: break;
    case EstadoSolver::Duvidoso:
        // A finite index is kept, with the warning that it is not the fixed point.
        m_mensagens.show(QString::fromStdString(m_solucao.mensagem), Icone::Warning);
        break;
    // Any other state, failure or cancel alike, shows the solver's message and returns without
    // storing, leaving the dialog open.
    default: m_mensagens.show(QString::fromStdString(m_solucao.mensagem), Icone::Warning); return;
    }
    m_resultado = GravarViabilidade(m_Modelo, m_Execucao, m_viab, m_solucao);
    // Its own cell, not the result's NPV: clearing the results must not leave the land worth 0.
    if (involutivo) m_Modelo.GravarValorInvolutivoTerreno(valorInvolutivo);
    accept();
}
