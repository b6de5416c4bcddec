/*
 * Builds the discount-rate method and tax-regime combos and the annual and monthly rate labels,
 * all parented to the dialog widget, and ties them to the model's discount-rate and tax records.
 * The constructor sets both combos from the records before connecting their signals. Each later
 * change copies a record, changes one field, stores the record in the model and saves it.
 * AtualizarTaxas reads the rate from the record and shows it in the user's number format.
 */
#include "calculo/dialogos/CSeletorTaxaRegime.h"

#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/TaxasEquivalentes.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/LocaleNumber.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

CSeletorTaxaRegime::CSeletorTaxaRegime(CModeloEmpImob& modelo, const QStringList& regimes, QWidget* pai)
    : QObject(pai), m_Modelo(modelo)
{
    m_comboTaxa = new kit::ComboBox(pai);
    m_comboTaxa->setObjectName("comboTaxa");
    m_comboTaxa->addItems(Metodos());
    m_comboRegime = new kit::ComboBox(pai);
    m_comboRegime->setObjectName("comboRegime");
    m_comboRegime->addItems(regimes);
    m_rotuloAnual = new QLabel(pai);
    m_rotuloAnual->setObjectName("rotuloTaxaAnual");
    m_rotuloAnual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rotuloMensal = new QLabel(pai);
    m_rotuloMensal->setObjectName("rotuloTaxaMensal");
    m_rotuloMensal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_corAnual.ConfigurarValor(m_rotuloAnual);
    m_corMensal.ConfigurarValor(m_rotuloMensal);

    // A method outside the list is shown as the first; a regime outside it becomes the first in the record too.
    const p_TaxaDesconto& taxa = m_Modelo.TaxaDesconto();
    // An out-of-range method only selects the first entry. The record keeps its value until the
    // user picks one: Metodo 9 with eight entries shows "Justificada" while the record still holds
    // 9.
    m_metodo = taxa.Metodo >= 0 && taxa.Metodo < m_comboTaxa->count() ? taxa.Metodo : 0;
    m_comboTaxa->setCurrentIndex(m_metodo);
    // Unlike the method, an out-of-range regime is rewritten as 0 in the model's memory, though it
    // is not saved here.
    if (m_Modelo.Impostos().Regime < 0 || m_Modelo.Impostos().Regime >= m_comboRegime->count()) {
        p_Impostos impostos = m_Modelo.Impostos();
        impostos.Regime = 0;
        m_Modelo.DefinirImpostos(std::move(impostos));
    }
    m_regime = m_Modelo.Impostos().Regime;
    m_comboRegime->setCurrentIndex(m_regime);

    // Connected only after the initial setCurrentIndex calls, so those calls fire no handler and
    // write nothing.
    connect(m_comboTaxa, &QComboBox::currentIndexChanged, this, &CSeletorTaxaRegime::AoMudarMetodo);
    connect(m_comboRegime, &QComboBox::currentIndexChanged, this, &CSeletorTaxaRegime::AoMudarRegime);
    AtualizarTaxas();
}

QStringList CSeletorTaxaRegime::Metodos()
{
    return {"Justificada", "Arbitrada", "TMA", "CAPM", "CAPM/WACC", "TDAR", "TDAR/CAPM", "TDI"};
}

void CSeletorTaxaRegime::AdicionarAo(QFormLayout* formulario)
{
    formulario->addRow("Taxa de desconto", m_comboTaxa);
    formulario->addRow("Regime de Tributação", m_comboRegime);
    formulario->addRow("Taxa anual", m_rotuloAnual);
    formulario->addRow("Taxa mensal", m_rotuloMensal);
}

void CSeletorTaxaRegime::AtualizarTaxas()
{
    // The rate of some methods also works out a figure of the record (the CAPM premium), which is stored with it.
    p_TaxaDesconto taxa = m_Modelo.TaxaDesconto();
    const double anual = taxa.TaxaUtilizada(-1);
    m_Modelo.DefinirTaxaDesconto(std::move(taxa));
    // The monthly figure is derived from the annual one, never read separately from the record.
    const double mensal = TaxaMensalDeAnual(anual);
    const kit::LocaleNumber numero;
    // The rates are fractions, so an annual 0.12 shows as 12 % with two decimals. The monthly rate
    // is shown with four decimals.
    m_rotuloAnual->setText(numero.format(anual * 100.0, 2) + " %");
    m_rotuloMensal->setText(numero.format(mensal * 100.0, 4) + " %");
}

void CSeletorTaxaRegime::AoMudarMetodo(int indice)
{
    // An index of −1 comes when the combo has no selection. The same index as before means nothing
    // changed.
    if (indice < 0 || indice == m_metodo) return;
    m_metodo = indice;
    p_TaxaDesconto taxa = m_Modelo.TaxaDesconto();
    taxa.Metodo = indice;
    m_Modelo.DefinirTaxaDesconto(std::move(taxa));
    // The labels are refreshed before the record is saved, so the saved record includes whatever
    // TaxaUtilizada worked out for the new method.
    AtualizarTaxas();
    m_Modelo.GravarTaxaDesconto();
}

void CSeletorTaxaRegime::AoMudarRegime(int indice)
{
    if (indice < 0 || indice == m_regime) return;
    m_regime = indice;
    p_Impostos impostos = m_Modelo.Impostos();
    impostos.Regime = indice;
    m_Modelo.DefinirImpostos(std::move(impostos));
    // A regime change leaves the rate labels as they are.
    m_Modelo.GravarImpostos(0);
}
