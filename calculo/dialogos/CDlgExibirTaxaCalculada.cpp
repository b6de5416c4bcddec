#include "calculo/dialogos/CDlgExibirTaxaCalculada.h"

#include "calculo/dialogos/EdicaoNumerica.h"
#include "plataforma/kit/NumericEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Shows a solved discount rate: the annual rate in percent, the iteration count and the squared
// error as numeric fields, with the stop reason as a plain label under them. Its only button is
// OK, which accepts, and the dialog keeps no result for its creator to read.
CDlgExibirTaxaCalculada::CDlgExibirTaxaCalculada(double taxaPercentual, int iteracoes, double erroQuadratico,
                                                 const QString& motivo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("CDlgExibirTaxaCalculada");
    setWindowTitle("Taxa de Desconto Calculada");
    auto* titulo = new QLabel("Taxa Calculada a.a.(%):", this);
    m_corTitulo.ConfigurarValor(titulo);
    auto* rotuloMotivo = new QLabel(motivo, this);
    rotuloMotivo->setObjectName("rotuloMotivo");

    auto* formulario = new QFormLayout;
    formulario->addRow(titulo, NovaEdicaoNumerica(this, "editTaxa", 7, 4, taxaPercentual, true));
    formulario->addRow("Iterações:", NovaEdicaoNumerica(this, "editIteracoes", 4, 0, iteracoes, true));
    formulario->addRow("Erro quadrático:", NovaEdicaoNumerica(this, "editErro", 7, 4, erroQuadratico, true));
    formulario->addRow("Motivo da parada:", rotuloMotivo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(botoes);
}
