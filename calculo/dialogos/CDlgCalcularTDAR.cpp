/*
 * Finds the risk-adjusted discount rate, the TDAR or its CAPM variant as chosen by
 * VarianteTaxaRisco, that meets a target derived from the scenarios' mean and standard deviation.
 * The constructor takes the mean and deviation from the statistics array, repairs a stored
 * deviation count that fails validation, and keeps the target field in step with the typed count.
 * Calcular solves synchronously and asks before storing a doubtful rate. It then writes the rate
 * with GravarTaxaRisco, shows it through m_exibir and accepts; every other path leaves the dialog
 * open.
 */
#include "calculo/dialogos/CDlgCalcularTDAR.h"

#include "calculo/dialogos/CDlgExibirTaxaCalculada.h"
#include "calculo/dialogos/EdicaoNumerica.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CDlgCalcularTDAR::CDlgCalcularTDAR(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, VarianteTaxaRisco variante,
                                   const QString& titulo, const std::array<double, 4>& estatisticas,
                                   quadro::IMessageService& mensagens, QWidget* parent)
    : CDlgSolver(mensagens, parent), m_Modelo(modelo), m_Execucao(execucao), m_variante(variante),
      m_media(estatisticas[0]), m_desvioPadrao(estatisticas[3])
{
    setObjectName("CDlgCalcularTDAR");
    setWindowTitle(titulo);
    // The result display is kept as a callable, so Calcular only passes it numbers. As set here it
    // opens CDlgExibirTaxaCalculada modally over this dialog.
    m_exibir = [this](double taxa, int iteracoes, double erro, const QString& motivo) {
        CDlgExibirTaxaCalculada(taxa, iteracoes, erro, motivo, this).exec();
    };

    // A stored number of deviations outside (0, 3] starts as 1, in the record as well.
    p_TaxaDesconto taxa = modelo.TaxaDesconto();
    // The reference points into the local copy and picks the chosen variant's field. The repair
    // below therefore touches only that variant's count and is written back as one record.
    double& desvios = variante == VarianteTaxaRisco::Tdar ? taxa.TdarQtdDesvios : taxa.CapmTdarQtdDesvios;
    if (ValidarDesviosTaxaRisco(desvios)) {
        desvios = 1.0;
        modelo.DefinirTaxaDesconto(taxa);
    }

    auto* editMedia = NovaEdicaoNumerica(this, "editMedia", 11, 2, m_media, true);
    auto* editDesvio = NovaEdicaoNumerica(this, "editDesvioPadrao", 11, 2, m_desvioPadrao, true);
    // The count editor starts from the stored value, or from 1 after the repair, so it never opens
    // with a count that failed validation.
    m_editDesvios = NovaEdicaoNumerica(this, "editDesvios", 7, 4, desvios);
    m_editMeta = NovaEdicaoNumerica(this, "editMeta", 11, 2, 0.0, true);
    m_editTaxaInicial = NovaEdicaoNumerica(this, "editTaxaInicial", 11, 4, 10.0);
    m_editTaxaInicial->setRange(-99.9999, 99'999'999'999.9999); // a rate above -100 % a year
    m_editResiduo = NovaEdicaoNumerica(this, "editResiduo", 7, 4, 0.001);
    m_editIteracoes = NovaEdicaoNumerica(this, "editIteracoes", 4, 0, 1000);
    // At least one iteration is required and at most 9999; the editor starts at 1000.
    m_editIteracoes->setRange(1.0, 9999.0);
    m_editIteracoes->setSpinButtons(true);
    // The target follows the count as it is edited. The call at the end of the constructor fills
    // it for the starting count.
    connect(m_editDesvios, &kit::NumericEdit::valueChanged, this, &CDlgCalcularTDAR::AtualizarMeta);

    auto* formulario = new QFormLayout;
    formulario->addRow("Valor médio Estimado", editMedia);
    formulario->addRow("Desvio Padrão calculado", editDesvio);
    formulario->addRow("Quantidade de Desvios Padrões ", m_editDesvios);
    formulario->addRow("Meta a ser alcançada", m_editMeta);
    formulario->addRow("Taxa Inicial", m_editTaxaInicial);
    formulario->addRow("Residuo:", m_editResiduo);
    formulario->addRow("Iterações:", m_editIteracoes);
    DizerColagensRecusadas(formulario);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(CriarBotoes());
    AtualizarMeta();
}

void CDlgCalcularTDAR::AtualizarMeta()
{
    m_editMeta->setValue(MetaTaxaRisco(m_media, m_desvioPadrao, m_editDesvios->value()));
}

void CDlgCalcularTDAR::Calcular()
{
    using Icone = quadro::IMessageService::Icon;
    ParametrosTaxaRisco parametros;
    parametros.media = m_media;
    parametros.desvioPadrao = m_desvioPadrao;
    parametros.desvios = m_editDesvios->value();
    // The rate is typed in percent and solved as a fraction, so 10 becomes 0.10.
    parametros.taxaInicial = m_editTaxaInicial->value() / 100.0;
    parametros.iteracoes = static_cast<int>(std::lround(m_editIteracoes->value()));
    parametros.tolerancia = m_editResiduo->value();
    // The count is checked again because it may have been edited since the constructor's repair.
    // An invalid count stops here, before any solve.
    if (auto erro = ValidarDesviosTaxaRisco(parametros.desvios)) {
        m_mensagens.show(QString::fromStdString(*erro), Icone::Warning);
        return;
    }

    // A solve takes milliseconds (a few cash-flow runs per iteration); it runs without pumping, as one step.
    m_solucao = CalcularTaxaRisco(m_Modelo, m_Execucao, m_variante, parametros);
    const kit::LocaleNumber numero;
    switch (m_solucao.estado) {
    case EstadoSolver::Convergiu: break;
    // A doubtful solution is stored only if the user agrees. The rate is shown in percent, so
    // 0.1234 reads as 12,3400 % a.a. in the locale's format.
    case EstadoSolver::Duvidoso: {
        const QString pergunta =
            QString::fromStdString(m_solucao.mensagem) +
            QString("\nTaxa obtida: %1 % a.a., com VPL de %2.\nDeseja gravar esta taxa mesmo "
                    "assim?")
                .arg(numero.format(m_solucao.taxa * 100.0, 4), numero.format(0.001 - m_solucao.ajuste.residuo, 6));
        if (m_mensagens.ask(pergunta) != quadro::IMessageService::Answer::Yes) {
            m_mensagens.show("A taxa anterior foi mantida.", Icone::Information);
            return;
        }
        break;
    }
    // Any other state shows the solver's message, and nothing is written.
    default: m_mensagens.show(QString::fromStdString(m_solucao.mensagem), Icone::Warning); return;
    }
    // A solution the user accepted can still fail to be written. In that case the dialog stays
    // open and the result display is not shown.
    if (!GravarTaxaRisco(m_Modelo, m_variante, parametros, m_solucao)) {
        m_mensagens.show("Não foi possível gravar a taxa calculada no Modelo do Montivel.", Icone::Error);
        return;
    }
    // The rate is shown back in percent, with the iterations, the squared error and the text of
    // why the solver stopped, before the dialog closes Accepted.
    m_exibir(m_solucao.taxa * 100.0, m_solucao.ajuste.iteracoes, m_solucao.ajuste.erroQuadratico,
             QString::fromUtf8(TextoMotivoParada(m_solucao.ajuste)));
    accept();
}
