/*
 * Builds the backstage print page: a fixed-width left column holds the print button and the copy
 * count, and a preview beside it repaints the active view through PintarVista. The active view
 * comes from the callback given at construction. That callback is asked again on every Atualizar,
 * preview pass and print, so the page follows whichever model is active. With no view, the
 * controls are disabled and a placeholder label replaces the preview. Printing hands the print
 * service a callback that sets the copy count and paints the same view with PintarVista.
 */
#include "aplicacao/fita/CBackstagePagePrint.h"

#include "aplicacao/fita/EstiloBackstage.h"
#include "plataforma/kit/WheelGuard.h"
#include "plataforma/quadro/IPrintService.h"
#include "plataforma/quadro/IPrintableView.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

CBackstagePagePrint::CBackstagePagePrint(quadro::IPrintService& impressao, std::function<QWidget*()> vistaAtiva,
                                         QWidget* parent)
    : QWidget(parent), m_impressao(impressao), m_vistaAtiva(std::move(vistaAtiva)),
      m_impressoraVisualizacao(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    setObjectName(QStringLiteral("paginaImprimir"));
    auto* linha = new QHBoxLayout(this);
    // The left and top margins come from the shared backstage style; the right and bottom ones are
    // fixed at 16.
    linha->setContentsMargins(EstiloBackstage::kMargemEsquerda, EstiloBackstage::kMargemTopo, 16, 16);
    linha->setSpacing(16);

    auto* coluna = new QWidget(this);
    coluna->setFixedWidth(240);
    auto* c = new QVBoxLayout(coluna);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(10);
    c->addWidget(EstiloBackstage::Titulo(QStringLiteral("Imprimir"), coluna));
    c->addWidget(EstiloBackstage::Separador(Qt::Horizontal, coluna));

    auto* acoes = new QHBoxLayout;
    m_botao = new QToolButton(coluna);
    m_botao->setObjectName(QStringLiteral("botaoImprimirBackstage"));
    m_botao->setText(QStringLiteral("Imprimir"));
    m_botao->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), QIcon::fromTheme(QStringLiteral("printer"))));
    m_botao->setIconSize(QSize(32, 32));
    m_botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_botao->setFixedSize(76, 70);
    // A click goes through Imprimir, and its boolean result is ignored here.
    connect(m_botao, &QToolButton::clicked, this, [this] { Imprimir(); });
    acoes->addWidget(m_botao, 0, Qt::AlignTop);
    auto* copias = new QHBoxLayout;
    copias->addWidget(new QLabel(QStringLiteral("Cópias:"), coluna));
    m_copias = new QSpinBox(coluna);
    m_copias->setObjectName(QStringLiteral("copiasImpressao"));
    // A job can ask for 1 to 999 copies.
    m_copias->setRange(1, 999);
    kit::WheelGuard::install(m_copias);
    copias->addWidget(m_copias);
    acoes->addLayout(copias);
    acoes->addStretch();
    c->addLayout(acoes);
    c->addStretch();
    linha->addWidget(coluna);
    linha->addWidget(EstiloBackstage::Separador(Qt::Vertical, this));

    auto* area = new QWidget(this);
    auto* a = new QVBoxLayout(area);
    a->setContentsMargins(0, 0, 0, 0);
    m_visualizacao = new QPrintPreviewWidget(m_impressoraVisualizacao.get(), area);
    m_visualizacao->setObjectName(QStringLiteral("visualizacaoImpressao"));
    m_visualizacao->setZoomMode(QPrintPreviewWidget::FitInView);
    // Each preview pass asks for the active view again; with none, PintarVista gets null and
    // paints nothing.
    connect(m_visualizacao, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { PintarVista(*p, m_vistaAtiva ? m_vistaAtiva() : nullptr); });
    m_vazio = new QLabel(QStringLiteral("Nenhum modelo aberto para imprimir."), area);
    m_vazio->setObjectName(QStringLiteral("semVistaImpressao"));
    m_vazio->setAlignment(Qt::AlignCenter);
    m_vazio->setStyleSheet(QStringLiteral("color: #6b7280;"));
    // The preview and the placeholder get equal stretch, and Atualizar shows exactly one of them.
    a->addWidget(m_visualizacao, 1);
    a->addWidget(m_vazio, 1);
    linha->addWidget(area, 1);
    // Sets the initial enabled and visible state before the page is first shown.
    Atualizar();
}

CBackstagePagePrint::~CBackstagePagePrint() = default;

int CBackstagePagePrint::Copias() const { return m_copias->value(); }

void CBackstagePagePrint::DefinirCopias(int copias) { m_copias->setValue(copias); }

void CBackstagePagePrint::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The page refreshes on every show, because the active view may have changed while it was
    // hidden.
    Atualizar();
}

void CBackstagePagePrint::Atualizar()
{
    // A missing callback and a callback that returns null both count as no view.
    const bool temVista = m_vistaAtiva && m_vistaAtiva();
    m_botao->setEnabled(temVista);
    m_copias->setEnabled(temVista);
    m_visualizacao->setVisible(temVista);
    m_vazio->setVisible(!temVista);
    // The preview is regenerated only when there is a view; updatePreview emits paintRequested,
    // which reaches PintarVista.
    if (temVista) m_visualizacao->updatePreview();
}

bool CBackstagePagePrint::Imprimir()
{
    QWidget* vista = m_vistaAtiva ? m_vistaAtiva() : nullptr;
    if (!vista) return false;
    // The copy count is read at click time and captured by value, together with the view found at
    // that moment.
    const int copias = Copias();
    return m_impressao.print(window(), [copias, vista](QPrinter& p) {
        p.setCopyCount(copias);
        PintarVista(p, vista);
    });
}

void CBackstagePagePrint::PintarVista(QPrinter& impressora, QWidget* vista)
{
    // A view that prints itself comes out here as from its own print command, pages, header and footer alike.
    if (auto* imprimivel = dynamic_cast<quadro::IPrintableView*>(vista)) {
        imprimivel->paintPrintout(impressora);
        return;
    }
    QPainter pintor;
    // If the painter cannot start on the printer, nothing is drawn. For a non-printable null view
    // the painter has already begun, so the page comes out blank.
    if (!pintor.begin(&impressora)) return;
    if (!vista) return;
    // The printable area in printer pixels; all the fitting below is measured against it.
    const QRectF pagina = impressora.pageLayout().paintRectPixels(impressora.resolution());
    // The nearest titled window: the child frame's title names the model.
    QString titulo;
    for (QWidget* w = vista; w && titulo.isEmpty(); w = w->parentWidget()) titulo = w->windowTitle();
    qreal topo = 0;
    if (!titulo.isEmpty()) {
        QFont f = pintor.font();
        f.setPointSizeF(12);
        f.setBold(true);
        pintor.setFont(f);
        // The header band is 1.6 times the height of a 12 pt bold line on the printer, and the
        // content starts below it.
        const qreal altura = QFontMetricsF(f, &impressora).height() * 1.6;
        pintor.drawText(QRectF(0, 0, pagina.width(), altura), Qt::AlignLeft | Qt::AlignVCenter, titulo);
        topo = altura;
    }
    // What the view shows, not its empty margins below: its children across their whole width (what they show at
    // their right is never cut), as tall as they ask to be (a list of a few lines does not fill its view), printed
    // at screen size unless that is wider than the page.
    QRect conteudo;
    // Example: a child widget 600 px tall whose sizeHint is 200 counts as 200 px. A hint of 0
    // still counts as 1 px, and a hint above the widget's height is capped at that height.
    for (QWidget* filho : vista->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (filho->isVisible())
            conteudo |=
                QRect(filho->pos(), QSize(filho->width(), std::clamp(filho->sizeHint().height(), 1, filho->height())));
    // With no visible children the whole view is printed. Otherwise a 12 px border is added and
    // clipped so it never reaches outside the view.
    conteudo = conteudo.isEmpty() ? vista->rect() : conteudo.adjusted(-12, -12, 12, 12).intersected(vista->rect());
    // A zero-sized view leaves nothing to draw.
    if (conteudo.isEmpty()) return;
    // natural turns screen pixels into printer dots: a 600-dpi printer and a 96-dpi view give
    // 6.25. max(1, …) keeps a zero dpi from dividing by zero.
    const qreal natural = qreal(impressora.resolution()) / std::max(1, vista->logicalDpiX());
    // The smallest factor wins. Example: content 800 px wide on a page 4800 dots wide gives
    // natural 6.25 but a width fit of 6.0, so it prints at 6.0 unless the height fit is smaller
    // still.
    const qreal escala =
        std::min({natural, pagina.width() / conteudo.width(), (pagina.height() - topo) / conteudo.height()});
    // The translation comes before the scaling, so the title band's height stays in printer units
    // and is not scaled.
    pintor.translate(0, topo);
    pintor.scale(escala, escala);
    // Paper is white: under a dark theme the view would print light text on dark blocks. It is drawn in a light
    // palette, with a style sheet of its own over the theme's (whose colours would win over any palette), and
    // given back what it had afterwards, so that it follows later theme changes.
    const bool paletaPropria = vista->testAttribute(Qt::WA_SetPalette);
    const QPalette daTela = vista->palette();
    const QString folhaDaTela = vista->styleSheet();
    vista->setStyleSheet(
        QStringLiteral("QTableView, QLabel { background: white; color: black; gridline-color: #c8c8c8; }"
                       "QHeaderView::section { background: #f0f0f0; color: black; }"));
    vista->setPalette(PaletaImpressao());
    // Only the conteudo region is drawn, with the children and the window background.
    vista->render(&pintor, QPoint(), QRegion(conteudo), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    // A view that had its own palette gets that palette back. Otherwise it gets a default QPalette
    // and again follows the one it inherits.
    vista->setPalette(paletaPropria ? daTela : QPalette());
    vista->setStyleSheet(folhaDaTela);
}

// Starts from the current style's standard palette and forces white backgrounds and black text in
// all three colour groups, so inactive and disabled widgets print the same as active ones.
QPalette CBackstagePagePrint::PaletaImpressao()
{
    QPalette p = QApplication::style()->standardPalette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, Qt::white);
        p.setColor(g, QPalette::Base, Qt::white);
        // Alternate rows get a light grey, so striped tables keep visible stripes on white paper.
        p.setColor(g, QPalette::AlternateBase, QColor(245, 245, 245));
        p.setColor(g, QPalette::WindowText, Qt::black);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::ButtonText, Qt::black);
    }
    return p;
}
