/*
 * Builds the modal "Opções" dialog: a styled list of page names on the left and a stack of pages
 * on the right, with list row i showing stack page i. The "Geral" page is always present. The
 * ribbon page and the quick access page are added only when the context gives the ribbon, its
 * default definition and the arrangement. OK calls the `OnOK` of each page in a fixed order before
 * the dialog closes, and Cancel calls none.
 */
#include "aplicacao/fita/COpcoesDlg.h"

#include "aplicacao/fita/CCustomizePageGeneral.h"
#include "aplicacao/fita/CCustomizePageQuickAccessToolbar.h"
#include "aplicacao/fita/CCustomizePageRibbon.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/kit/fita/RibbonKeyTips.h"
#include "plataforma/kit/fita/RibbonStyle.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Maps the kit's code to one of the four list styles in `FolhaLista`, 0 to 3; any code not listed
// gets 0.
int EstiloListaOpcoes(int codigoKit)
{
    switch (codigoKit) {
    case 1: return 1;
    case 5:
    case 6:
    case 11: return 2;
    case 12: return 3;
    default: return 0;
    }
}

// Gives the page a command opens, or -1 for any other command. `definirPagina` turns -1 into page
// 0.
int PaginaOpcoesDoComando(int comando)
{
    switch (comando) {
    case ID_OPCOES:
    case ID_PERSONALIZAR: return COpcoesDlg::PaginaGeral;
    case ID_PERSONALIZAR_ACESSO_RAPIDO: return COpcoesDlg::PaginaAcessoRapido;
    default: return -1;
    }
}

namespace {

// Builds the page list's style sheet from the colours of the current ribbon palette. Style 0 and
// any value not listed only pad the items.
QString FolhaLista(int estilo)
{
    const kit::RibbonPalette& p = kit::RibbonStyle::palette();
    switch (estilo) {
    case 1:
        return QStringLiteral("QListWidget { border: 1px solid %1; } QListWidget::item { padding: 5px 8px; }")
            .arg(p.border.name());
    case 2:
        return QStringLiteral("QListWidget { background: %1; border: none; } QListWidget::item { padding: 6px 10px; }"
                              " QListWidget::item:selected { background: %2; color: %3; }")
            .arg(p.tabRow.name(), p.checked.name(), p.text.name());
    case 3:
        return QStringLiteral("QListWidget { background: %1; border: none; border-right: 1px solid %2; }"
                              " QListWidget::item { padding: 7px 12px; color: %3; }"
                              " QListWidget::item:selected { background: %4; color: %3;"
                              " border-left: 3px solid %5; }")
            .arg(p.panel.name(), p.border.name(), p.text.name(), p.hover.name(), p.accent.name());
    default: return QStringLiteral("QListWidget::item { padding: 5px 8px; }");
    }
}

} // namespace

COpcoesDlg::COpcoesDlg(const ContextoOpcoes& contexto, int paginaInicial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialogoOpcoes"));
    setWindowTitle(QStringLiteral("Opções"));
    setSizeGripEnabled(true);
    resize(760, 480);

    m_estilo = EstiloListaOpcoes(contexto.codigoKit);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("listaPaginas"));
    m_lista->setFixedWidth(250);
    m_lista->setWordWrap(true);
    m_lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lista->setStyleSheet(FolhaLista(m_estilo));
    m_paginas = new QStackedWidget(this);

    kit::RibbonBar* fita = contexto.fita;
    // Without a ribbon the page gets null key tips and leaves them alone.
    m_geral = new CCustomizePageGeneral(fita ? &fita->keyTips() : nullptr, contexto.miniBarraSelecao, this);
    m_paginas->addWidget(m_geral);
    m_lista->addItem(QStringLiteral("Geral"));
    // All three are needed by the ribbon page and the quick access page. They are added to the
    // stack and to the list in the same order, so rows and stack indexes stay matched.
    if (fita && contexto.padrao && contexto.personalizacao) {
        m_fita = new CCustomizePageRibbon(*fita, *contexto.personalizacao, *contexto.padrao, this);
        m_paginas->addWidget(m_fita);
        m_lista->addItem(QStringLiteral("Personalizar Faixa de Opções"));
        m_rapido = new CCustomizePageQuickAccessToolbar(*fita, *contexto.padrao, this);
        m_paginas->addWidget(m_rapido);
        m_lista->addItem(QStringLiteral("Barra de Ferramentas de Acesso Rápido"));
    }

    // No "Aplicar": the pages take effect on OK only.
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("botaoOK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("botaoCancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &COpcoesDlg::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &COpcoesDlg::reject);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(m_lista);
    corpo->addWidget(m_paginas, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(corpo, 1);
    raiz->addWidget(botoes);

    // Selecting a row in the list shows the stack page at the same index.
    connect(m_lista, &QListWidget::currentRowChanged, m_paginas, &QStackedWidget::setCurrentIndex);
    definirPagina(paginaInicial);
}

int COpcoesDlg::paginaAtual() const { return m_paginas->currentIndex(); }

void COpcoesDlg::definirPagina(int pagina)
{
    // Any index out of range, -1 included, falls back to "Geral", which is always page 0. For
    // example, asking for the quick access page when there is no ribbon gives page 0.
    if (pagina < 0 || pagina >= m_paginas->count()) pagina = 0;
    m_lista->setCurrentRow(pagina);
    m_paginas->setCurrentIndex(pagina);
}

void COpcoesDlg::accept()
{
    // The general page is always present; the other two pages may be null.
    m_geral->OnOK();
    if (m_fita) m_fita->OnOK();
    // After the ribbon page: rebuilding the ribbon puts back the bar as it was, then the bar's page has its say.
    if (m_rapido) m_rapido->OnOK();
    // The pages are applied first, and only then does the dialog close.
    QDialog::accept();
}

void MostrarOpcoes(const ContextoOpcoes& contexto, int paginaInicial, QWidget* parent)
{
    // The dialog lives on the stack and `exec` blocks until it is closed, so the pages' effects
    // are in place when this function returns.
    COpcoesDlg dlg(contexto, paginaInicial, parent);
    dlg.exec();
}
