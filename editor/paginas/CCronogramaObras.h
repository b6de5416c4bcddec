#pragma once

// The schedule-curve dialog "Cronograma de obras (Distribuição)": the stage's duration and start, Linear or the S
// curve with its inflection I and shape S, and a preview of the monthly and cumulative percentages. It only
// previews: the page stores the parameters, and the calculation builds the schedule from them with the same kernel
// this dialog calls (CalcCronogramaEntreDatas), so the preview is the schedule the cash flow will use.

#include "plataforma/kit/ResizableDialog.h"

#include <Eigen/Dense>

class CCampoInteiro;
class QCheckBox;
class QComboBox;
class QRadioButton;
namespace kit {
class ChartWidget;
}
namespace quadro {
class IMessageService;
}

class CCronogramaObras : public kit::ResizableDialog {
    Q_OBJECT
public:
    // What the duration and start accept (the works page's button opens the dialog only for a duration it takes),
    // and the narrower ranges their up-down buttons step through.
    static constexpr int kPrazoMaximo = 1000;
    static constexpr int kInicioMaximo = 240;
    static constexpr int kPrazoMaximoGiro = 500;
    static constexpr int kInicioMaximoGiro = 100;

    CCronogramaObras(quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    // Shows the values given (Prazo, Inicio, Linear, Inflexao, Forma set before).
    void Iniciar();

    int Prazo = 0;
    int Inicio = 0;
    bool Linear = true;
    double Inflexao = 0;
    double Forma = 0;
    bool RotulosPeriodo = false;
    bool RotulosAcumulado = false;

    // Monthly (column 0) and cumulative (column 1) percentages of a stage of `prazo` months, from the calculation's
    // schedule kernel; an empty matrix for a duration outside 1..1000.
    static Eigen::MatrixXd Distribuicao(bool linear, double inflexao, double forma, int prazo);

    kit::ChartWidget* Grafico() const { return m_grafico; }
    void accept() override;

private:
    void CalcularDistribuicao();
    void LerParametros();
    void AplicarRotulos();

    quadro::IMessageService& m_mensagens;
    CCampoInteiro* m_prazo;
    CCampoInteiro* m_inicio;
    QRadioButton* m_linear;
    QRadioButton* m_curvaS;
    QComboBox* m_inflexao;
    QComboBox* m_forma;
    QCheckBox* m_rotulosPeriodo;
    QCheckBox* m_rotulosAcumulado;
    kit::ChartWidget* m_grafico;
    int m_serieMensal = 0;
    int m_serieAcumulado = 0;
};
