#pragma once

// "Monte Carlo - Opções": the Monte Carlo variables of the model, each with its distribution and parameters, a
// preview histogram of a sample drawn with the library's own generators, and the binding of a variable to a model
// quantity (CMCVarModelo). "&Fechar" confirms; the window's close box does not. A limit (or the mean, or the most
// likely value) outside the domain of the figure the variable is bound to is refused where it is typed, and
// "&Fechar" refuses a variable left so (one bound after its limits were typed, or read so from a file).

#include "calculo/dialogos/CRotuloCor.h"
#include "editor/ExportacoesCorvimed.h"
#include "editor/geradores/GeradoresMC.h"
#include "editor/montecarlo/CVariaveisMC.h"
#include "modelo/registros/DominioVariavelMC.h"
#include "plataforma/kit/Histograma.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class CEditGiro;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace kit {
class ChartWidget;
class NumericEdit;
} // namespace kit
namespace quadro {
class IMessageService;
}

class CMCOpcoes : public QDialog {
    Q_OBJECT
public:
    // How a modal dialog of the editor is run (exec() by default; tests play it instead).
    using ExecutarDialogo = std::function<int(QDialog&)>;

    // `semente` fixes the preview's engine (tests); without it the engine is seeded from std::random_device.
    CMCOpcoes(CVariaveisMC& variaveis, const funcMC& funcoes, quadro::IMessageService& mensagens,
              std::optional<std::uint32_t> semente = std::nullopt, QWidget* parent = nullptr);

    void DefinirExecucaoDialogo(ExecutarDialogo executar) { m_executar = std::move(executar); }

    // The variable the selected entry stands for, or -1.
    int VariavelAtual() const;
    // The classes of the last preview (empty when the chart is empty).
    const kit::ClassesHistograma& Classes() const { return m_classes; }

    void ExibirVariavel();
    bool AtualizarHistograma();

public slots:
    void accept() override;
    void OnAtualizarGrafico();

private:
    void OnDistribuicao(int indice);
    // False when the value was refused (the field shows the variable's own again).
    bool OnParametro(CVariaveisMC::Parametro p, double valor);
    kit::NumericEdit* Campo(CVariaveisMC::Parametro p) const;
    QString MensagemLimite(const MCVariavel& v, const LimiteMCForaDoDominio& fora) const;
    // The first kept variable with a limit outside its figure's domain is said and selected.
    bool LimitesNoDominio();
    void OnNova();
    void OnExcluir();
    void OnMover(int passo);
    void OnAssociar();
    void OnRenomear(QListWidgetItem* item);
    void HabilitarCampos(int distribuicao);
    std::array<std::pair<kit::NumericEdit*, CVariaveisMC::Parametro>, 4> Campos() const;
    // The parameter fields as shown go into the variable (a button clicked without leaving a field).
    bool ArmazenarCampos();
    void LimparGrafico();
    QListWidgetItem* NovaEntrada(int variavel);

    CVariaveisMC& m_variaveis;
    const funcMC& m_funcoes;
    quadro::IMessageService& m_mensagens;
    std::mt19937 m_motor;
    ExecutarDialogo m_executar;
    bool m_exibindo = false;
    kit::ClassesHistograma m_classes;
    int m_serie = 0;

    QListWidget* m_lista;
    QToolButton* m_botaoNova;
    QToolButton* m_botaoExcluir;
    QToolButton* m_botaoSubir;
    QToolButton* m_botaoDescer;
    QToolButton* m_botaoAssociar;
    QComboBox* m_distribuicao;
    kit::NumericEdit* m_media;
    kit::NumericEdit* m_desvio;
    kit::NumericEdit* m_inferior;
    kit::NumericEdit* m_superior;
    CEditGiro* m_totalDados;
    // The last "Total de dados:" a preview was drawn with (the field's start value before any): a refused count
    // brings it back.
    int m_totalDadosAceito;
    QLabel* m_nome;
    QLabel* m_descricao;
    CRotuloCor m_corNome;
    CRotuloCor m_corDescricao;
    kit::ChartWidget* m_grafico;
    QPushButton* m_botaoAtualizar;
    QPushButton* m_botaoFechar;
};
