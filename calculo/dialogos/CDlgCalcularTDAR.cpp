#include "calculo/dialogos/CDlgCalcularTDAR.h"

#include "calculo/dialogos/CDlgExibirTaxaCalculada.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

kit::NumericEdit* Edicao(QWidget* pai, const char* nome, int digitos, int decimais, double valor, bool leitura,
                         double minimo = 0.0)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(nome);
    e->setIntegerDigits(digitos);
    e->setDecimals(decimais);
    if (!leitura) e->setRange(minimo, std::pow(10.0, digitos) - std::pow(10.0, -decimais));
    e->setValue(valor);
    e->setReadOnly(leitura);
    return e;
}

} // namespace

CDlgCalcularTDAR::CDlgCalcularTDAR(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, VarianteTaxaRisco variante,
                                   const QString& titulo, const std::array<double, 4>& estatisticas,
                                   quadro::IMessageService& mensagens, QWidget* parent)
    : CDlgSolver(mensagens, parent),
      m_Modelo(modelo),
      m_Execucao(execucao),
      m_variante(variante),
      m_media(estatisticas[0]),
      m_desvioPadrao(estatisticas[3])
{
    setObjectName("CDlgCalcularTDAR");
    setWindowTitle(titulo);
    m_exibir = [this](double taxa, int iteracoes, double erro, const QString& motivo) {
        CDlgExibirTaxaCalculada(taxa, iteracoes, erro, motivo, this).exec();
    };

    // A stored number of deviations outside (0, 3] starts as 1, in the record as well.
    double& desvios = variante == VarianteTaxaRisco::Tdar ? modelo.m_TaxaDesconto.TdarQtdDesvios
                                                          : modelo.m_TaxaDesconto.CapmTdarQtdDesvios;
    if (ValidarDesviosTaxaRisco(desvios)) desvios = 1.0;

    auto* editMedia = Edicao(this, "editMedia", 11, 2, m_media, true);
    auto* editDesvio = Edicao(this, "editDesvioPadrao", 11, 2, m_desvioPadrao, true);
    m_editDesvios = Edicao(this, "editDesvios", 7, 4, desvios, false);
    m_editMeta = Edicao(this, "editMeta", 11, 2, 0.0, true);
    m_editTaxaInicial = Edicao(this, "editTaxaInicial", 11, 4, 10.0, false, -99.9999);
    m_editResiduo = Edicao(this, "editResiduo", 7, 4, 0.001, false);
    m_editIteracoes = Edicao(this, "editIteracoes", 4, 0, 1000, false);
    m_editIteracoes->setRange(1.0, 9999.0);
    m_editIteracoes->setSpinButtons(true);
    connect(m_editDesvios, &kit::NumericEdit::valueChanged, this, &CDlgCalcularTDAR::AtualizarMeta);

    auto* formulario = new QFormLayout;
    formulario->addRow("Valor médio Estimado", editMedia);
    formulario->addRow("Desvio Padrão calculado", editDesvio);
    formulario->addRow("Quantidade de Desvios Padrões ", m_editDesvios);
    formulario->addRow("Meta a ser alcançada", m_editMeta);
    formulario->addRow("Taxa Inicial", m_editTaxaInicial);
    formulario->addRow("Residuo:", m_editResiduo);
    formulario->addRow("Iterações:", m_editIteracoes);
    auto* botoes = new QDialogButtonBox(this);
    m_botaoCalcular = botoes->addButton("Calcular", QDialogButtonBox::AcceptRole);
    m_botaoCalcular->setObjectName("botaoCalcular");
    m_botaoCalcular->setDefault(true);
    auto* fechar = botoes->addButton("Fechar", QDialogButtonBox::RejectRole);
    fechar->setObjectName("botaoFechar");
    connect(m_botaoCalcular, &QPushButton::clicked, this, &CDlgCalcularTDAR::Calcular);
    connect(fechar, &QPushButton::clicked, this, &CDlgCalcularTDAR::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(botoes);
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
    parametros.taxaInicial = m_editTaxaInicial->value() / 100.0;
    parametros.iteracoes = static_cast<int>(std::lround(m_editIteracoes->value()));
    parametros.tolerancia = m_editResiduo->value();
    if (auto erro = ValidarDesviosTaxaRisco(parametros.desvios)) {
        m_mensagens.show(QString::fromStdString(*erro), Icone::Warning);
        return;
    }

    // A solve takes milliseconds (a few cash-flow runs per iteration); it runs without pumping, as one step.
    m_solucao = CalcularTaxaRisco(m_Modelo, m_Execucao, parametros);
    const kit::LocaleNumber numero;
    switch (m_solucao.estado) {
    case EstadoSolver::Convergiu: break;
    case EstadoSolver::Duvidoso: {
        const QString pergunta = QString::fromStdString(m_solucao.mensagem) +
                                 QString("\nTaxa obtida: %1 % a.a., com VPL de %2.\nDeseja gravar esta taxa mesmo "
                                         "assim?")
                                     .arg(numero.format(m_solucao.taxa * 100.0, 4),
                                          numero.format(0.001 - m_solucao.ajuste.residuo, 6));
        if (m_mensagens.ask(pergunta) != quadro::IMessageService::Answer::Yes) {
            m_mensagens.show("A taxa anterior foi mantida.", Icone::Information);
            return;
        }
        break;
    }
    default:
        m_mensagens.show(QString::fromStdString(m_solucao.mensagem), Icone::Warning);
        return;
    }
    if (!GravarTaxaRisco(m_Modelo, m_variante, parametros, m_solucao)) {
        m_mensagens.show("Não foi possível gravar a taxa calculada no Modelo do Montivel.", Icone::Error);
        return;
    }
    m_exibir(m_solucao.taxa * 100.0, m_solucao.ajuste.iteracoes, m_solucao.ajuste.erroQuadratico,
             QString::fromUtf8(TextoMotivoParada(m_solucao.ajuste)));
    accept();
}
