/*
 * Builds the wizard's second page: seven line edits for the record's consecutive text slots from
 * TextoNomeEmpreendimento, a typology list and a stage-count spin. In mode 2 they are filled from
 * the record; in the other modes they start empty, on the first typology, with one stage. Once the
 * wizard finishes it reads the answers through TextoDoSlot, Tipologia and QtdEtapas. validatePage
 * is Qt's hook before finishing, and it refuses while the name is blank or, outside mode 2, while
 * the stage count fails the shared integer check.
 */
#include "editor/assistente/CNovoEstudoEmpImob.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/TextosEditor.h"
#include "editor/paginas/CCampoInteiro.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/WheelGuard.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

namespace {

struct CampoTexto {
    const char* nome;
    const char* rotulo;
    int limite;
};
// Slots 3 to 9 of the record's texts.
constexpr CampoTexto kCampos[7] = {
    {"editNomeEmpreendimento", "Nome Empreendimento", 50},
    {"editLogradouro", "Logradouro", 50},
    {"editNumero", "Núm. / Complemento", 50},
    {"editCEP", "CEP", 11},
    {"editBairro", "Bairro", 30},
    {"editMunicipio", "Município", 50},
    {"editUF", "UF", 2},
};
// The list order is the stored typology code: item 0 is code 0, so Tipologia() returns the code
// itself.
constexpr const char* kTipologias[CNovoEstudoEmpImob::kQtdTipologias] = {
    "Involutivo horizontal - Lotes",     "Involutivo horizontal - Casas",
    "Involutivo vertical - Prédios",     "Prédios inacabados",
    "Lojas Departamento x Lojas Varejo", "Outras Tipologias"};
constexpr const char* kRotuloEtapas = "Total de etapas";

} // namespace

CNovoEstudoEmpImob::CNovoEstudoEmpImob(int modo, const p_Propriedades& p, quadro::IMessageService& mensagens,
                                       QWidget* pai)
    : QWizardPage(pai), m_modo(modo), m_mensagens(mensagens), m_tipologia(new kit::ComboBox(this)),
      m_etapas(new QSpinBox(this))
{
    setObjectName(QStringLiteral("CNovoEstudoEmpImob"));
    kit::WheelGuard::install(m_etapas);
    setTitle(Texto("Kembar"));
    setSubTitle(Texto("Dados do Empreendimento: identificação, endereço, tipologia e número de etapas."));
    const bool propriedades = modo == kModoPropriedades;

    auto* form = new QFormLayout(this);
    for (std::size_t i = 0; i < m_textos.size(); ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(kCampos[i].nome));
        e->setMaxLength(kCampos[i].limite);
        // In mode 2 edit i shows slot TextoNomeEmpreendimento + i, cut to its limit; for example,
        // a stored three-letter UF shows its first two letters.
        if (propriedades)
            e->setText(
                QString::fromStdWString(p.TextosEntrada[TextoNomeEmpreendimento + i].Texto()).left(kCampos[i].limite));
        m_textos[i] = e;
    }
    form->addRow(Texto(kCampos[0].rotulo), m_textos[0]);
    form->addRow(Texto(kCampos[1].rotulo), m_textos[1]);
    form->addRow(Texto(kCampos[2].rotulo), m_textos[2]);
    auto* cepUf = new QHBoxLayout;
    cepUf->addWidget(m_textos[3], 1);
    form->addRow(Texto(kCampos[3].rotulo), cepUf);
    form->addRow(Texto(kCampos[4].rotulo), m_textos[4]);
    auto* cidade = new QHBoxLayout;
    cidade->addWidget(m_textos[5], 1);
    cidade->addSpacing(12);
    // UF has no row of its own: its label and a 48-pixel edit share the Município row.
    cidade->addWidget(new QLabel(Texto(kCampos[6].rotulo), this));
    m_textos[6]->setMaximumWidth(48);
    cidade->addWidget(m_textos[6]);
    form->addRow(Texto(kCampos[5].rotulo), cidade);

    m_tipologia->setObjectName(QStringLiteral("comboTipologia"));
    for (const char* t : kTipologias) m_tipologia->addItem(Texto(t));
    int tipologia = 0;
    // A stored code outside 0 to 5 gives index -1, so the combo shows no item and Tipologia()
    // reports -1, which the wizard's Gravar takes as keeping the stored code.
    if (propriedades) tipologia = p.Tipologia >= 0 && p.Tipologia < kQtdTipologias ? p.Tipologia : -1;
    m_tipologia->setCurrentIndex(tipologia);
    form->addRow(Texto("Tipologia: "), m_tipologia);

    // The spin goes further than a model may (1 to 10): Finish says so rather than clamping in silence.
    m_etapas->setObjectName(QStringLiteral("spinEtapas"));
    m_etapas->setRange(1, 20);
    // Mode 2 shows the open model's count clamped to the spin's range, so a stored 0 shows as 1.
    // The spin is disabled there, and Gravar never writes its value back in that mode.
    m_etapas->setValue(propriedades ? std::clamp(p.QtdEtapas, 1, 20) : 1);
    m_etapas->setEnabled(!propriedades);
    m_etapas->setMaximumWidth(80);
    form->addRow(Texto("Total de etapas: "), m_etapas);
}

QString CNovoEstudoEmpImob::TextoDoSlot(int slot) const
{
    // Slot TextoNomeEmpreendimento maps to edit 0; a slot outside the seven makes at() throw
    // std::out_of_range.
    return m_textos.at(static_cast<std::size_t>(slot - TextoNomeEmpreendimento))->text();
}

int CNovoEstudoEmpImob::Tipologia() const { return m_tipologia->currentIndex(); }
int CNovoEstudoEmpImob::QtdEtapas() const { return m_etapas->value(); }

bool CNovoEstudoEmpImob::validatePage()
{
    // Only new models check the count, since mode 2's value is not saved. A value the spin allows
    // but kMaxEtapas does not is refused here, and focus and selection go back to the spin.
    if (m_modo != kModoPropriedades &&
        !CCampoInteiro::Verificar(m_etapas->value(), Texto(kRotuloEtapas), 1, kMaxEtapas, m_mensagens)) {
        m_etapas->setFocus();
        m_etapas->selectAll();
        return false;
    }
    // A name made only of blanks counts as empty; the other six texts may stay blank.
    if (m_textos[0]->text().trimmed().isEmpty()) {
        m_mensagens.show(Texto(kMsgNomeEmpreendimentoInvalido), quadro::IMessageService::Icon::Warning);
        m_textos[0]->setFocus();
        return false;
    }
    return true;
}
