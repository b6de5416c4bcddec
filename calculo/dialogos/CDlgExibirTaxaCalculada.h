#pragma once

// "Taxa de Desconto Calculada": the solved annual rate in percent, the minimiser's iterations, the final squared
// error and why it stopped.

#include "calculo/dialogos/CRotuloCor.h"

#include <QDialog>

class CDlgExibirTaxaCalculada : public QDialog {
    Q_OBJECT
public:
    CDlgExibirTaxaCalculada(double taxaPercentual, int iteracoes, double erroQuadratico, const QString& motivo,
                            QWidget* parent = nullptr);

private:
    CRotuloCor m_corTitulo;
};
