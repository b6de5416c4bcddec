/*
 * Builds the land page from a table of numeric field descriptors plus three choices: the adopted
 * coefficient as a radio group, and the adopted price and the market-value reference as combos.
 * CarregarDados copies the record into the widgets. For a study of type 1 it also locks the
 * market-value inputs and forces the involutive reference. GravarDados writes the numeric fields
 * first and stops at the first one refused. Every user edit, through the connections made in the
 * constructor, sets the record's TerrenoAlterado flag at once. The adopted coefficient is written
 * back only after a radio was clicked since the last load.
 */
#include "editor/paginas/CWZDPropriedades.h"

#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCamposPagina.h"
#include "modelo/registros/LeituraCodigos.h"
#include "modelo/registros/LimitesCampos.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One descriptor per numeric field: object name, caption, integer and decimal digit limits, and
// the record member it reads and writes. The constructor places widgets by these object names, so
// a name changed here must change there too.
constexpr DescritorCampo kCampos[] = {
    CampoValor("editAreaTerreno", "Área do terreno (m²)", kLimiteArea.inteiros, kLimiteArea.decimais,
               &p_Propriedades::AreaTerreno),
    CampoValor("editCoefBasico", "Básico:", kLimiteCoeficiente.inteiros, kLimiteCoeficiente.decimais,
               &p_Propriedades::CoefAproveitamentoBasico),
    CampoValor("editCoefMaximo", "Máximo:", kLimiteCoeficiente.inteiros, kLimiteCoeficiente.decimais,
               &p_Propriedades::CoefAproveitamentoMaximo),
    CampoValor("editCoefOutorga", "Outorga Onerosa:", kLimiteCoeficiente.inteiros, kLimiteCoeficiente.decimais,
               &p_Propriedades::CoefOutorgaOnerosa),
    CampoValor("editValorVenal", "Valor venal para efeito de tributação (R$) :", kLimiteValor.inteiros,
               kLimiteValor.decimais, &p_Propriedades::ValorVenal),
    CampoPercentual("editPercentualVGV", "% do VGV adotado como Valor de mercado do terreno : ",
                    kLimitePercentual.inteiros, kLimitePercentual.decimais, &p_Propriedades::PercentualVGVTerreno),
    CampoValor("editPrecoMinimo", "Mínimo", kLimiteValor.inteiros, kLimiteValor.decimais, &p_Propriedades::PrecoMinimo),
    CampoValor("editPrecoMedio", "Médio", kLimiteValor.inteiros, kLimiteValor.decimais, &p_Propriedades::PrecoMedio),
    CampoValor("editPrecoMaximo", "Máximo", kLimiteValor.inteiros, kLimiteValor.decimais, &p_Propriedades::PrecoMaximo),
    CampoValor("editPrecoArbitrado", "Arbitrado", kLimiteValor.inteiros, kLimiteValor.decimais,
               &p_Propriedades::PrecoArbitrado),
};

// Index of "Avaliação - Involutivo" in the reference combo's list built in the constructor; the
// list's order and this index must move together.
constexpr int kReferenciaInvolutivo = 2;

} // namespace

CWZDPropriedades::CWZDPropriedades(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_campos = new CCamposPagina(kCampos, this, &Mensagens());
    m_precoAdotado = new CCampoCombo(QStringLiteral("comboPrecoAdotado"),
                                     {Texto("Mínimo"), Texto("Médio"), Texto("Máximo"), Texto("Arbitrado")}, this);
    m_referencia = new CCampoCombo(
        QStringLiteral("comboReferenciaValorMercado"),
        {Texto("Avaliação - Valor Unitário"), Texto("Em % do VGV"), Texto("Avaliação - Involutivo")}, this);

    auto* layout = new QVBoxLayout(this);

    auto* terreno = new QGroupBox(Texto("Informações sobre o terreno"), this);
    terreno->setObjectName(QStringLiteral("grupoTerreno"));
    auto* g = new QGridLayout(terreno);
    g->addWidget(m_campos->NovoRotulo("editAreaTerreno", terreno), 0, 0);
    g->addWidget(m_campos->Campo("editAreaTerreno"), 0, 1);
    auto* coef = new QLabel(Texto("Coef. de Aproveitamento:"), terreno);
    coef->setObjectName(QStringLiteral("rotuloCoeficientes"));
    g->addWidget(coef, 1, 0, 1, 4);
    m_coeficiente = new QButtonGroup(this);
    m_coeficiente->setObjectName(QStringLiteral("grupoCoefAdotado"));
    const char* coeficientes[] = {"editCoefBasico", "editCoefMaximo", "editCoefOutorga"};
    const char* radios[] = {"radioCoefBasico", "radioCoefMaximo", "radioCoefOutorga"};
    // Radio ids 0, 1 and 2 follow the order of the coefficient fields (basic, maximum, onerous
    // grant), and GravarDados maps these ids to the stored code.
    for (int i = 0; i < 3; ++i) {
        g->addWidget(m_campos->NovoRotulo(coeficientes[i], terreno), 2, i + 1);
        g->addWidget(m_campos->Campo(coeficientes[i]), 3, i + 1);
        auto* radio = new QRadioButton(Texto("Adotado"), terreno);
        radio->setObjectName(Texto(radios[i]));
        m_coeficiente->addButton(radio, i);
        g->addWidget(radio, 4, i + 1);
    }
    g->addWidget(m_campos->NovoRotulo("editValorVenal", terreno), 5, 0);
    g->addWidget(m_campos->Campo("editValorVenal"), 5, 1);
    g->setColumnStretch(4, 1);
    layout->addWidget(terreno);

    auto* viabilidade = new QGroupBox(Texto("Informações para estudos de viabilidade "), this);
    viabilidade->setObjectName(QStringLiteral("grupoViabilidade"));
    auto* v = new QVBoxLayout(viabilidade);
    auto* referencia = new QGridLayout;
    auto* rotuloReferencia = new QLabel(Texto("Referência de valor de mercado:"), viabilidade);
    rotuloReferencia->setObjectName(QStringLiteral("rotuloReferenciaValorMercado"));
    rotuloReferencia->setBuddy(m_referencia->Combo());
    referencia->addWidget(rotuloReferencia, 0, 0);
    referencia->addWidget(m_referencia->Combo(), 0, 1);
    referencia->addWidget(m_campos->NovoRotulo("editPercentualVGV", viabilidade), 1, 0);
    referencia->addWidget(m_campos->Campo("editPercentualVGV"), 1, 1, Qt::AlignLeft);
    referencia->setColumnStretch(2, 1);
    v->addLayout(referencia);
    // The prices in a grid of their own, so the long captions above do not widen their columns.
    auto* precos = new QGridLayout;
    auto* rotuloPrecos = new QLabel(Texto("Preço praticado (R$/m²):"), viabilidade);
    rotuloPrecos->setObjectName(QStringLiteral("rotuloPrecos"));
    precos->addWidget(rotuloPrecos, 0, 0, 1, 5);
    const char* campos[] = {"editPrecoMinimo", "editPrecoMedio", "editPrecoMaximo", "editPrecoArbitrado"};
    for (int i = 0; i < 4; ++i) {
        precos->addWidget(m_campos->NovoRotulo(campos[i], viabilidade), 1, i);
        precos->addWidget(m_campos->Campo(campos[i]), 2, i);
    }
    auto* adotado = new QLabel(Texto("Adotado"), viabilidade);
    adotado->setObjectName(QStringLiteral("rotuloPrecoAdotado"));
    adotado->setBuddy(m_precoAdotado->Combo());
    precos->addWidget(adotado, 1, 4);
    precos->addWidget(m_precoAdotado->Combo(), 2, 4);
    precos->setColumnStretch(5, 1);
    v->addLayout(precos);
    layout->addWidget(viabilidade);
    layout->addStretch(1);

    connect(m_campos, &CCamposPagina::editado, this, &CWZDPropriedades::Alterado);
    connect(m_precoAdotado, &CCampoCombo::editado, this, &CWZDPropriedades::Alterado);
    connect(m_referencia, &CCampoCombo::editado, this, &CWZDPropriedades::Alterado);
    // Only a click on a radio marks the coefficient as chosen, not the setChecked made while
    // loading, so a page never touched keeps the record's stored code.
    connect(m_coeficiente, &QButtonGroup::idClicked, this, [this] {
        m_coeficienteEscolhido = true;
        Alterado();
    });
}

// The flag is set on the record at the moment of the edit, not at save time, so the change counts
// even when a later save is refused.
void CWZDPropriedades::Alterado() { Registro().TerrenoAlterado = 1; }

void CWZDPropriedades::CarregarDados()
{
    const p_Propriedades& p = Registro();
    m_campos->Carregar(p);
    // The button id comes from CoeficienteAdotado and must be one of the three ids added in the
    // constructor.
    const int coef = CoeficienteAdotado(p.CoefAdotado);
    m_coeficiente->button(coef)->setChecked(true);
    // Reset after setChecked, which does not emit idClicked, so loading alone never counts as a
    // user choice.
    m_coeficienteEscolhido = false;
    m_precoAdotado->Carregar(p.PrecoAdotado);
    m_referencia->Carregar(p.ReferenciaValorMercado);

    if (p.TipoEstudo == 1) {
        // The involutive method computes the land's value itself: the market-value inputs do not apply.
        for (const char* nome :
             {"editPrecoMinimo", "editPrecoMedio", "editPrecoMaximo", "editPrecoArbitrado", "editPercentualVGV"})
            m_campos->Campo(nome)->setEnabled(false);
        m_precoAdotado->Combo()->setEnabled(false);
        m_referencia->Combo()->setEnabled(false);
        // The reference is forced and the change flagged only when it is not already involutive,
        // so reloading an involutive study does not mark the land changed again.
        if (m_referencia->Combo()->currentIndex() != kReferenciaInvolutivo) {
            m_referencia->Forcar(kReferenciaInvolutivo);
            Alterado();
        }
    }
}

bool CWZDPropriedades::GravarDados()
{
    p_Propriedades& p = Registro();
    // A refused field stops here and leaves the coefficient, price and reference unwritten; the
    // message comes from Gravar.
    if (!m_campos->Gravar(p, Mensagens())) return false;
    // Id 1 stores 1 and id 2 stores 2. Id 0, or the -1 of a group with nothing checked, stores 0.
    if (m_coeficienteEscolhido)
        p.CoefAdotado = m_coeficiente->checkedId() == 1 ? 1 : m_coeficiente->checkedId() == 2 ? 2 : 0;
    // The adopted price and the reference are written on every save that gets this far, touched or
    // not.
    p.PrecoAdotado = m_precoAdotado->Valor();
    p.ReferenciaValorMercado = m_referencia->Valor();
    return true;
}
