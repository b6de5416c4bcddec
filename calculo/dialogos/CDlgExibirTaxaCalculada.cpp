#include "calculo/dialogos/CDlgExibirTaxaCalculada.h"

#include "plataforma/kit/NumericEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

kit::NumericEdit* Mostrador(QWidget* pai, const char* nome, int digitos, int decimais, double valor)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(nome);
    e->setIntegerDigits(digitos);
    e->setDecimals(decimais);
    e->setValue(valor);
    e->setReadOnly(true);
    return e;
}

} // namespace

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
    formulario->addRow(titulo, Mostrador(this, "editTaxa", 7, 4, taxaPercentual));
    formulario->addRow("Iterações:", Mostrador(this, "editIteracoes", 4, 0, iteracoes));
    formulario->addRow("Erro quadrático:", Mostrador(this, "editErro", 7, 4, erroQuadratico));
    formulario->addRow("Motivo da parada:", rotuloMotivo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(botoes);
}
