#pragma once

// "Geração de Amostra Aleatória": one sample of the chosen number of scenarios per Monte Carlo variable, handed to
// the program's sink. All or nothing: the sink is called only after every variable was generated, so a refusal or
// a stop leaves the samples the model holds as they were. During a run the user-interface events are pumped, the
// scenario count is locked and "&Gerar" reads "Cancelar"; a refusal or a stop returns the dialog to idle.

#include "editor/ExportacoesCorvimed.h"
#include "editor/geradores/GeradoresMC.h"
#include "plataforma/quadro/EventPump.h"

#include <QDialog>
#include <functional>
#include <optional>

class CEditGiro;
class QLabel;
class QProgressBar;
class QPushButton;
namespace kit {
class NumericEdit;
}
namespace quadro {
class IMessageService;
}

class CMCGeraCenarios : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinimoCenarios = 500;
    static constexpr int kMaximoCenarios = 10000;

    // `cenarios` is the count shown at first (500 when outside 500-10,000). `semente` fixes the engine of every
    // run (tests); without it each run seeds its engine from std::random_device.
    CMCGeraCenarios(const MCOpcoesIn& variaveis, std::function<void(int, const Arranjo<double>*)> sumidouro,
                    int cenarios, quadro::IMessageService& mensagens,
                    std::optional<std::uint32_t> semente = std::nullopt, QWidget* parent = nullptr);

    bool Gerando() const { return m_bomba.running(); }
    quadro::EventPump& Bomba() { return m_bomba; }

public slots:
    // "&Gerar": a run; during a run the same button stops it.
    void Gerar();
    // The close button and the close box stop a run instead of closing under it.
    void reject() override;

private:
    std::vector<geradores::VariavelMC> Variaveis() const;
    void Ocioso(const char* status);

    const MCOpcoesIn& m_opcoes;
    std::function<void(int, const Arranjo<double>*)> m_sumidouro;
    quadro::IMessageService& m_mensagens;
    std::optional<std::uint32_t> m_semente;
    quadro::EventPump m_bomba;
    Arranjo<double> m_arranjo; // the library's one array, refilled for every variable

    CEditGiro* m_cenarios;
    kit::NumericEdit* m_totalVariaveis;
    QLabel* m_rotuloVariaveis;
    QLabel* m_rotuloAmostras;
    QProgressBar* m_barraVariaveis;
    QProgressBar* m_barraAmostras;
    QPushButton* m_botaoGerar;
    QPushButton* m_botaoFechar;
};
