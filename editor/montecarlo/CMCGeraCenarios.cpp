/*
 * Runs the scenario-generation dialog. The user sets a scenario count and presses generate, and
 * every variable described by the options is sampled in one run whose results go to the given sink
 * one variable at a time. Gerar converts the options into generator variables, opens an event-pump
 * run so the window keeps responding, and drives GerarVariaveis with a callback that updates both
 * bars and polls the pump. While Gerando holds, the generate button carries the cancel text, and
 * it and every close path cancel the run instead of acting normally. A completed run accepts the
 * dialog, a refusal shows the generator's message and stays open, and a stop returns to idle,
 * closing only when the pump reports a quit request.
 */
#include "editor/montecarlo/CMCGeraCenarios.h"

#include "editor/TextosEditor.h"
#include "editor/montecarlo/TextosMonteCarlo.h"
#include "editor/paginas/CCampoInteiro.h"
#include "editor/paginas/CEditGiro.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

CMCGeraCenarios::CMCGeraCenarios(const MCOpcoesIn& variaveis,
                                 std::function<void(int, const Arranjo<double>*)> sumidouro, int cenarios,
                                 quadro::IMessageService& mensagens, std::optional<std::uint32_t> semente,
                                 QWidget* parent)
    : QDialog(parent), m_opcoes(variaveis), m_sumidouro(std::move(sumidouro)), m_mensagens(mensagens),
      m_semente(semente)
{
    setObjectName(QStringLiteral("CMCGeraCenarios"));
    setWindowTitle(Texto(kTituloMCGeraCenarios));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("office-chart-bar")));

    m_cenarios = new CEditGiro(this);
    m_cenarios->setObjectName(QStringLiteral("editCenarios"));
    m_cenarios->setIntegerDigits(5);
    m_cenarios->setDecimals(0);
    // Typing accepts 0 to 99999, while spinning stays within kMinimoCenarios to kMaximoCenarios,
    // so a typed count can fall outside the allowed range; Gerar checks it before use.
    m_cenarios->setRange(0, 99999);
    m_cenarios->DefinirFaixaGiro(kMinimoCenarios, kMaximoCenarios);
    m_cenarios->DefinirPasso(100);
    // A count passed in outside the range starts out as the minimum.
    m_cenarios->setValue(cenarios >= kMinimoCenarios && cenarios <= kMaximoCenarios ? cenarios : kMinimoCenarios);
    m_totalVariaveis = new kit::NumericEdit(this);
    m_totalVariaveis->setObjectName(QStringLiteral("editTotalVariaveis"));
    m_totalVariaveis->setIntegerDigits(5);
    m_totalVariaveis->setDecimals(0);
    m_totalVariaveis->setReadOnly(true);
    m_totalVariaveis->setValue(std::max(0, variaveis.Quantidade));

    m_rotuloVariaveis = new QLabel(Texto(kTextoVariaveisAGerar), this);
    m_rotuloVariaveis->setObjectName(QStringLiteral("rotuloVariaveis"));
    m_barraVariaveis = new QProgressBar(this);
    m_barraVariaveis->setObjectName(QStringLiteral("barraVariaveis"));
    // The maximum is at least 1, since a range of 0 to 0 turns a QProgressBar into a busy
    // indicator.
    m_barraVariaveis->setRange(0, std::max(1, variaveis.Quantidade));
    m_barraVariaveis->setValue(0);
    m_rotuloAmostras = new QLabel(Texto(kTextoPressioneGerar), this);
    m_rotuloAmostras->setObjectName(QStringLiteral("rotuloAmostras"));
    m_barraAmostras = new QProgressBar(this);
    m_barraAmostras->setObjectName(QStringLiteral("barraAmostras"));
    m_barraAmostras->setValue(0);

    m_botaoGerar = new QPushButton(Texto(kBotaoGerar), this);
    m_botaoGerar->setObjectName(QStringLiteral("botaoGerar"));
    m_botaoGerar->setDefault(true);
    m_botaoFechar = new QPushButton(Texto(kBotaoFecharGeracao), this);
    m_botaoFechar->setObjectName(QStringLiteral("botaoFechar"));
    m_botaoFechar->setAutoDefault(false);

    auto* formulario = new QFormLayout;
    formulario->addRow(Texto(kRotuloQtdCenarios), m_cenarios);
    formulario->addRow(Texto(kRotuloTotalVariaveis), m_totalVariaveis);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_botaoGerar);
    botoes->addWidget(m_botaoFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(m_rotuloVariaveis);
    layout->addWidget(m_barraVariaveis);
    layout->addWidget(m_rotuloAmostras);
    layout->addWidget(m_barraAmostras);
    layout->addLayout(botoes);
    setMinimumWidth(420);

    connect(m_botaoGerar, &QPushButton::clicked, this, &CMCGeraCenarios::Gerar);
    connect(m_botaoFechar, &QPushButton::clicked, this, &CMCGeraCenarios::reject);
}

std::vector<geradores::VariavelMC> CMCGeraCenarios::Variaveis() const
{
    std::vector<geradores::VariavelMC> variaveis;
    // A negative Quantidade yields no variables. For the messages, each name is paired with the
    // variable's position counted from 1.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(0, m_opcoes.Quantidade)); ++i)
        variaveis.push_back({NomeNaMensagemMC(m_opcoes.Nome[i], static_cast<int>(i) + 1), m_opcoes.Distribuicao[i],
                             m_opcoes.Media[i], m_opcoes.DesvioPadrao[i], m_opcoes.LimiteInferior[i],
                             m_opcoes.LimiteSuperior[i]});
    return variaveis;
}

// Returns the dialog to its idle look, showing the given status text over empty bars.
void CMCGeraCenarios::Ocioso(const char* status)
{
    m_botaoGerar->setText(Texto(kBotaoGerar));
    m_rotuloVariaveis->setText(Texto(kTextoVariaveisAGerar));
    m_rotuloAmostras->setText(Texto(status));
    m_barraVariaveis->setValue(0);
    m_barraAmostras->setValue(0);
}

void CMCGeraCenarios::reject()
{
    // During a run, Escape, the close box and the close button cancel the run instead of closing
    // the dialog.
    if (Gerando()) {
        m_bomba.cancel();
        return;
    }
    QDialog::reject();
}

void CMCGeraCenarios::Gerar()
{
    // While a run is going, the generate button acts as cancel.
    if (Gerando()) {
        m_bomba.cancel();
        return;
    }
    // The count is checked before anything starts: a count typed outside the range is never used.
    const auto cenarios =
        CCampoInteiro::Verificar(m_cenarios->value(), Texto(kRotuloQtdCenarios).remove(QLatin1Char(':')),
                                 kMinimoCenarios, kMaximoCenarios, m_mensagens);
    // Verificar has already reported a refused count, so nothing starts.
    if (!cenarios) return;
    const int n = *cenarios;
    const std::vector<geradores::VariavelMC> variaveis = Variaveis();
    if (variaveis.empty()) {
        // With no variables there is nothing to generate, and the dialog simply accepts.
        accept();
        return;
    }

    geradores::ResultadoGeracao resultado;
    {
        quadro::EventPump::Run execucao(m_bomba, {m_cenarios});
        // When the run cannot start, the dialog is left as it was.
        if (!execucao) return;
        m_botaoGerar->setText(Texto(kBotaoCancelar));
        m_rotuloAmostras->setText(Texto(kTextoGerando));
        m_barraVariaveis->setRange(0, static_cast<int>(variaveis.size()));
        m_barraVariaveis->setValue(0);
        m_barraAmostras->setRange(0, n);
        m_barraAmostras->setValue(0);
        int mostrada = -1;
        const auto continuar = [&](int variavel, int feitos) {
            if (variavel != mostrada) {
                mostrada = variavel;
                m_rotuloVariaveis->setText(
                    Texto(kTextoGerandoVariavel).arg(QString::fromUtf8(variaveis[std::size_t(variavel)].nome)));
            }
            // Example with n = 1000: variable 2 reporting 1000 done puts the variable bar at 3,
            // while any lower count leaves it at 2.
            m_barraVariaveis->setValue(feitos >= n ? variavel + 1 : variavel);
            m_barraAmostras->setValue(feitos);
            // The run stops as soon as the pump reports anything other than Continue.
            return m_bomba.pump() == quadro::EventPump::Status::Continue;
        };
        const auto entregar = [this](int variavel, const std::vector<double>& amostra) {
            // One array is reused for every variable, so the sink sees each sample only until its
            // next call and must copy whatever it keeps.
            m_arranjo.Vetor().assign(amostra.begin(), amostra.end());
            if (m_sumidouro) m_sumidouro(variavel, &m_arranjo);
        };
        // Each Gerar creates a fresh engine, so when a seed is given every run draws the same
        // numbers.
        std::mt19937 motor = geradores::CriarMotor(m_semente);
        resultado = geradores::GerarVariaveis(motor, n, variaveis, entregar, continuar);
    }

    switch (resultado.situacao) {
    case geradores::Situacao::Gerado:
        Ocioso(kTextoGeradoComSucesso);
        // Ocioso has zeroed the bars, so the variable bar is filled again to show completion
        // before accepting.
        m_barraVariaveis->setValue(m_barraVariaveis->maximum());
        accept();
        return;
    case geradores::Situacao::Recusado:
        Ocioso(kTextoPressioneGerar);
        // Nothing reached the sink, so the stored samples are unchanged, and the dialog stays open
        // for another try.
        m_mensagens.show(QString::fromStdString(resultado.mensagem), quadro::IMessageService::Icon::Warning);
        return;
    case geradores::Situacao::Interrompido:
        Ocioso(kTextoGeracaoInterrompida);
        // The run has already ended, so QDialog::reject is called directly to close the dialog
        // when the pump asked to quit.
        if (m_bomba.quitRequested()) QDialog::reject();
        return;
    }
}
