/*
 * Builds the development-data window and moves data between the record and its pages. The
 * constructor lays out the tool bar, the banner, the read-only header and one scroll area per
 * hosted page. CriarPagina fills a scroll area the first time its tab becomes current and grows
 * the window to show the page. SalvarEFechar and Descartar hold the only calls to done here;
 * reject routes Escape and the close box through Descartar, while accept is blocked. The record
 * and the message service are held by reference and must outlive the window.
 */
#include "editor/janela/CFrmEmpreendimentos.h"

#include "editor/TextosEditor.h"
#include "editor/janela/CBannerEmpreendimento.h"
#include "editor/paginas/CPaginaEditor.h"
#include "modelo/registros/Datas.h"
#include "modelo/registros/p_Propriedades.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QAction>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The study date as the header always showed it: day and month padded with a space (" 1/ 1/2024").
QString DataCabecalho(double serial)
{
    // Serials that are not finite or that fall outside 1 to 2958465 show an empty field; the
    // fractional part is dropped before conversion.
    if (!std::isfinite(serial) || serial < 1 || serial > 2958465) return QString();
    const DiaMesAno d = SerialParaDiaMesAno(static_cast<int>(serial));
    return QStringLiteral("%1/%2/%3").arg(d.Dia, 2).arg(d.Mes, 2).arg(d.Ano, 4);
}

// Takes the font by value, so the widget's own font changes only when the result is set back on
// it.
QFont Negrito(QFont fonte, bool italico)
{
    fonte.setBold(true);
    fonte.setItalic(italico);
    return fonte;
}

} // namespace

CFrmEmpreendimentos::CFrmEmpreendimentos(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai,
                                         std::span<const DescritorPagina> paginas)
    : kit::ResizableDialog(pai), m_registro(registro), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("CFrmEmpreendimentos"));
    setWindowTitle(Texto(kTituloJanelaEmpreendimento));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    auto* barra = new QToolBar(Texto(kTituloBarraFerramentas), this);
    barra->setObjectName(QStringLiteral("barraFerramentas"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(16, 16));
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_salvar = barra->addAction(QIcon::fromTheme(QStringLiteral("document-save")), Texto(kComandoSalvarFechar));
    m_salvar->setObjectName(QStringLiteral("acaoSalvarFechar"));
    m_salvar->setToolTip(Texto(kDicaSalvarFechar));
    barra->addSeparator();
    m_descartar = barra->addAction(QIcon::fromTheme(QStringLiteral("dialog-cancel")), Texto(kComandoDescartar));
    m_descartar->setObjectName(QStringLiteral("acaoDescartar"));
    m_descartar->setToolTip(Texto(kComandoDescartar));
    connect(m_salvar, &QAction::triggered, this, [this] { SalvarEFechar(); });
    connect(m_descartar, &QAction::triggered, this, [this] { Descartar(); });
    // As the layout's menu bar, the tool bar sits at the top, outside the layout's margins, above
    // the banner.
    layout->setMenuBar(barra);

    layout->addWidget(new CBannerEmpreendimento(this));
    CriarCabecalho(layout);

    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("abasPaginas"));
    layout->addWidget(m_abas, 1);
    for (const DescritorPagina& d : paginas) {
        // Only descriptors that match the record's selector and have a factory become tabs, and
        // each tab starts as an empty scroll area. Aba keeps a pointer into paginas, so the
        // descriptor table must outlive the window.
        if (d.seletor != registro.PaginaInicial || !d.fabrica) continue;
        auto* rolagem = new QScrollArea(m_abas);
        rolagem->setObjectName(QStringLiteral("aba_") + Texto(d.nome));
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        m_paginas.push_back({&d, rolagem});
        m_abas->addTab(rolagem, Texto(d.titulo));
    }
    // The signal is connected after the tabs exist, so the first page is created explicitly just
    // below.
    connect(m_abas, &QTabWidget::currentChanged, this, &CFrmEmpreendimentos::CriarPagina);
    if (!m_paginas.empty()) CriarPagina(0);
    // The window is at least 760 by 560, and larger if the created page asks for more.
    resize(sizeHint().expandedTo(QSize(760, 560)));
}

CFrmEmpreendimentos::~CFrmEmpreendimentos() = default;

void CFrmEmpreendimentos::CriarCabecalho(QVBoxLayout* layout)
{
    auto* grade = new QGridLayout;
    const struct {
        const char* rotulo;
        const char* nome;
        QString valor;
    } campos[] = {
        {kRotuloModeloEmUso, "editModeloEmUso", QString::fromStdString(m_registro.ModeloEmUso.Utf8())},
        {kRotuloDataEstudo, "editDataEstudo", DataCabecalho(m_registro.DataEstudo)},
        {kRotuloNumeroEtapas, "editNumeroEtapas", QString::number(m_registro.QtdEtapas)},
    };
    int coluna = 0;
    for (const auto& c : campos) {
        auto* rotulo = new QLabel(Texto(c.rotulo), this);
        rotulo->setObjectName(QStringLiteral("rotulo_") + Texto(c.nome));
        // Labels are bold italic; the values below them are bold upright.
        rotulo->setFont(Negrito(rotulo->font(), true));
        auto* edit = new QLineEdit(c.valor, this);
        edit->setObjectName(Texto(c.nome));
        edit->setReadOnly(true);
        // Click focus keeps the Tab key from stopping on these read-only fields.
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setFont(Negrito(edit->font(), false));
        rotulo->setBuddy(edit);
        grade->addWidget(rotulo, 0, coluna);
        grade->addWidget(edit, 1, coluna);
        // The model-name column takes three shares of the spare width; the date and stage-count
        // columns take one each.
        grade->setColumnStretch(coluna, coluna == 0 ? 3 : 1);
        ++coluna;
    }
    layout->addLayout(grade);
}

void CFrmEmpreendimentos::CriarPagina(int indice)
{
    // Ignores -1, which QTabWidget reports when it has no current tab, and any tab whose page
    // already exists, so each page is built and loaded only once.
    if (indice < 0 || indice >= static_cast<int>(m_paginas.size()) || m_paginas[indice].pagina) return;
    Aba& aba = m_paginas[indice];
    // The page is built without a parent; setWidget hands it to the scroll area, which then owns
    // it. Its data is loaded only after it is in place.
    CPaginaEditor* pagina = aba.descritor->fabrica(m_registro, m_mensagens, nullptr);
    pagina->setObjectName(Texto(aba.descritor->nome));
    aba.pagina = pagina;
    static_cast<QScrollArea*>(aba.suporte)->setWidget(pagina);
    pagina->CarregarDados();
    // The window grows to show the new page whole, as far as the screen allows; beyond that the page scrolls.
    QSize limite(1600, 1000);
    // What the window puts around the page (title, tool bar, banner, header, tabs) stays on the screen too.
    const int cromo = 220 + CBannerEmpreendimento::kAltura + 6;
    // With an available screen area of 1920 by 1040, the limit becomes 1880 by 758, since cromo is
    // 282.
    if (const QScreen* tela = screen()) limite = tela->availableGeometry().size() - QSize(40, cromo);
    const QSize minimo = (pagina->sizeHint() + QSize(8, 8)).boundedTo(limite);
    const QSize falta = minimo - aba.suporte->size();
    aba.suporte->setMinimumSize(minimo);
    // Example: a page hinting 900 by 900 gives minimo 908 by 758 on that screen. With the scroll
    // area at 700 by 400, the window grows by 208 by 358. Negative parts are clamped, so the
    // window never shrinks, and before the window is shown the minimum size alone steers the
    // layout.
    if (isVisible() && (falta.width() > 0 || falta.height() > 0)) resize(size() + falta.expandedTo(QSize(0, 0)));
}

CPaginaEditor* CFrmEmpreendimentos::Pagina(PaginaPropriedades tipo) const
{
    // Returns the page of the first tab of that kind; that page is null until its tab has been
    // shown.
    for (const Aba& a : m_paginas)
        if (a.descritor->tipo == tipo) return a.pagina;
    return nullptr;
}

bool CFrmEmpreendimentos::SalvarEFechar()
{
    const Aba* recusou = nullptr;
    for (const Aba& a : m_paginas) {
        // Pages never created are skipped. After the first refusal, unmarked pages still write and
        // marked ones are skipped. For example, with A writing, B refusing, C marked and D
        // unmarked, C is skipped and D writes.
        if (!a.pagina || (recusou && a.descritor->somenteSemRecusa)) continue;
        if (!a.pagina->GravarDados() && !recusou) recusou = &a;
    }
    if (recusou) {
        // The first page that refused is made the current tab, and the window stays open.
        m_abas->setCurrentWidget(recusou->suporte);
        return false;
    }
    done(QDialog::Accepted);
    return true;
}

bool CFrmEmpreendimentos::Descartar()
{
    // Any answer other than Yes keeps the window open with its edits.
    if (m_mensagens.ask(Texto(kMsgDescartarEdicao), quadro::IMessageService::Buttons::YesNo,
                        quadro::IMessageService::Icon::Information) != quadro::IMessageService::Answer::Yes)
        return false;
    done(QDialog::Rejected);
    return true;
}

void CFrmEmpreendimentos::accept()
{
    // Enter must not close the window past the pages' checks: only save and close ends it with OK.
}

void CFrmEmpreendimentos::reject()
{
    // Escape and the close box come here: every edit of every page would go, so the user is asked first.
    Descartar();
}
