/*
 * Shows two check boxes, one for the ribbon's key tips and one for the mini toolbar on selection,
 * and copies their values between the live settings and the boxes. `OnInitDialog` reads the
 * settings into `m_bDicasTeclado` and `m_bMiniBarra` and then into the boxes. `OnOK` runs the same
 * path in reverse. A null source is skipped, so its box starts unticked and OK leaves that source
 * alone.
 */
#include "aplicacao/fita/CCustomizePageGeneral.h"

#include "plataforma/kit/fita/RibbonKeyTips.h"
#include "plataforma/kit/fita/RibbonStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CCustomizePageGeneral::CCustomizePageGeneral(kit::RibbonKeyTips* dicas, bool* miniBarraSelecao, QWidget* parent)
    : QWidget(parent), m_dicas(dicas), m_miniBarraSelecao(miniBarraSelecao)
{
    setObjectName(QStringLiteral("paginaGeral"));
    auto* l = new QVBoxLayout(this);

    auto* linhaTitulo = new QHBoxLayout;
    auto* icone = new QLabel(this);
    // The icon is taken from the first theme name that exists out of
    // "configure;preferences-system", drawn at 24 pixels.
    icone->setPixmap(kit::RibbonStyle::pixmap(
        kit::RibbonStyle::icon(QStringLiteral("configure;preferences-system"), QStringLiteral("Geral")), 24));
    m_titulo = new QLabel(QStringLiteral("Opções Gerais"), this);
    m_titulo->setObjectName(QStringLiteral("tituloGeral"));
    QFont f = m_titulo->font();
    f.setPixelSize(17);
    m_titulo->setFont(f);
    m_titulo->setContentsMargins(3, 0, 0, 0);
    linhaTitulo->addWidget(icone);
    linhaTitulo->addWidget(m_titulo, 1);
    l->addLayout(linhaTitulo);

    // The section header stretches with the page.
    m_cabecalho = new QLabel(QStringLiteral("Opções para a interface do usuário"), this);
    m_cabecalho->setObjectName(QStringLiteral("cabecalhoGeral"));
    m_cabecalho->setStyleSheet(QStringLiteral("background: #f0f2f5; color: #3b3b3b; font-weight: bold;"
                                              " padding: 4px 5px; border-bottom: 1px solid #e2e4e7;"));
    m_cabecalho->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    l->addWidget(m_cabecalho);

    m_checkDicas = new QCheckBox(QStringLiteral("Exibir &Dicas Teclado"), this);
    m_checkDicas->setObjectName(QStringLiteral("checkDicasTeclado"));
    m_checkMini = new QCheckBox(QStringLiteral("Exibir Barra de Ferramentas &Mini  na seleção"), this);
    m_checkMini->setObjectName(QStringLiteral("checkMiniBarra"));
    l->addWidget(m_checkDicas);
    l->addWidget(m_checkMini);
    l->addStretch();
    // Called here so that the boxes show the current settings as soon as the page exists.
    OnInitDialog();
}

// `salvar` true copies the boxes into the member flags, and false copies the flags into the boxes.
// The flags stand between the boxes and the live settings.
void CCustomizePageGeneral::DoDataExchange(bool salvar)
{
    if (salvar) {
        m_bDicasTeclado = m_checkDicas->isChecked();
        m_bMiniBarra = m_checkMini->isChecked();
    } else {
        m_checkDicas->setChecked(m_bDicasTeclado);
        m_checkMini->setChecked(m_bMiniBarra);
    }
}

void CCustomizePageGeneral::OnInitDialog()
{
    if (m_miniBarraSelecao) m_bMiniBarra = *m_miniBarraSelecao;
    // `m_dicas` is a `QPointer`, so if the key tips object has been destroyed it reads as null and
    // is skipped.
    if (m_dicas) m_bDicasTeclado = m_dicas->isEnabled();
    DoDataExchange(false);
}

void CCustomizePageGeneral::OnOK()
{
    // The boxes are read first, so the values written to the settings are the ones the user
    // ticked.
    DoDataExchange(true);
    if (m_miniBarraSelecao) *m_miniBarraSelecao = m_bMiniBarra;
    if (m_dicas) m_dicas->setEnabled(m_bDicasTeclado);
}
