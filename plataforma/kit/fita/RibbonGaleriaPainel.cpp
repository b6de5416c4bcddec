/*
 * Lays a gallery collection out in rows and draws it as a widget, usually inside a drop-down menu.
 * dispor() flows the items left to right within m_largura and caches one rectangle per item;
 * sizeHint, itemRect, itemAt and paintEvent lay out first whenever m_disposto is false. Moving the
 * mouse sets the hot item, and a left release chooses one, which emits itemChosen and then
 * triggers the command action. sizeHint skips laying out an unfilled collection, so a size query
 * never runs a deferred fill; showEvent does that on the first show.
 */
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonStyle.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QWidgetAction>

namespace kit {

namespace {
// Header rows ignore both their own size and the collection's: they always take this height and
// span the whole width.
constexpr int kAlturaRotulo = 22;
}

RibbonGaleriaPainel::RibbonGaleriaPainel(RibbonGaleriaItens& colecao, QWidget* parent)
    : QWidget(parent), m_colecao(colecao)
{
    // Mouse tracking delivers mouseMoveEvent with no button held, so the hot item follows the
    // pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    RibbonStyle::followFont(this);
    // For example, the colour collection's panel is named "galeria_12028".
    setObjectName(QStringLiteral("galeria_%1").arg(colecao.id()));
}

RibbonGaleriaPainel* RibbonGaleriaPainel::addToMenu(QMenu* menu, RibbonGaleriaItens& colecao, QAction* comando,
                                                    int largura, int alturaMaxima)
{
    // The panel starts with no parent; the scroll area or the widget action takes it below.
    auto* painel = new RibbonGaleriaPainel(colecao);
    painel->setLargura(largura);
    auto* acao = new QWidgetAction(menu);
    // A filled collection that fits is shown whole, with no scroll bar; one still to be filled (the installed font
    // faces) is taken to be long.
    if (alturaMaxima > 0 && (!colecao.isFilled() || painel->sizeHint().height() > alturaMaxima)) {
        // An unfilled collection reports a height of 1 from sizeHint, so the height test alone
        // would never give it a scroll bar. The width adds the scroll bar's, so the panel keeps
        // its full width: largura 180 with a 17 px bar makes the area 197 wide.
        auto* rolagem = new QScrollArea;
        rolagem->setFrameShape(QFrame::NoFrame);
        rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rolagem->setWidget(painel);
        rolagem->setFixedSize(largura + rolagem->verticalScrollBar()->sizeHint().width(), alturaMaxima);
        acao->setDefaultWidget(rolagem);
    } else {
        acao->setDefaultWidget(painel);
    }
    menu->addAction(acao);
    // Only now, inside the list: the command's state shows the panel, which without a parent would open as a
    // window of its own (and, for a deferred collection, fill it at start-up).
    painel->setCommandAction(comando);
    // choose() emits itemChosen before it triggers the action, so the menu is already closing when
    // the command runs.
    connect(painel, &RibbonGaleriaPainel::itemChosen, menu, [menu] { menu->close(); });
    return painel;
}

void RibbonGaleriaPainel::setCommandAction(QAction* action)
{
    // m_action is a QPointer, so an action deleted later reads as null and choose() then triggers
    // nothing.
    m_action = action;
    if (action) RibbonActionRegistry::followState(this, action);
}

void RibbonGaleriaPainel::setLargura(int largura)
{
    m_largura = largura;
    // Clearing m_disposto makes the next size, hit or paint query lay the items out again at the
    // new width.
    m_disposto = false;
    updateGeometry();
}

// Example: at width 180 with 17x17 swatches, ten fit (x reaches 170); the eleventh would end at
// 187 > 180, so it opens a row at y 17. A header, being whole-row, first closes any open row, then
// takes width 180 and moves y past its 22 px.
void RibbonGaleriaPainel::dispor()
{
    // Reading the items fills a deferred collection: this is its first drop-down.
    const std::vector<RibbonGaleriaItem>& itens = m_colecao.itens();
    m_retangulos.clear();
    int x = 0;
    int y = 0;
    int alturaLinha = 0;
    for (const RibbonGaleriaItem& i : itens) {
        // An item's default QSize is invalid, and one with a zero width or height counts as empty,
        // so both fall back to the collection's size. The font lists' size is 0 wide, so each of
        // their items takes a whole row.
        QSize t = i.tamanho.isValid() && !i.tamanho.isEmpty() ? i.tamanho : m_colecao.itemSize();
        if (i.tipo == RibbonGaleriaItem::Tipo::Rotulo) t = QSize(0, kAlturaRotulo);
        const bool linhaInteira = t.width() <= 0;
        if (linhaInteira || x + t.width() > m_largura) {
            // y moves only past a row that holds something.
            if (x > 0) y += alturaLinha;
            x = 0;
            alturaLinha = 0;
        }
        const int largura = linhaInteira ? m_largura : t.width();
        m_retangulos.emplace_back(x, y, largura, t.height());
        alturaLinha = qMax(alturaLinha, t.height());
        x += largura;
        if (linhaInteira) {
            y += alturaLinha;
            x = 0;
            alturaLinha = 0;
        }
    }
    // The last row is still open here, so its height is added.
    m_altura = y + alturaLinha;
    m_disposto = true;
}

QSize RibbonGaleriaPainel::sizeHint() const
{
    // sizeHint is const but lays out into the cached fields. A height of at least 1 keeps the hint
    // from being zero-high before the collection is filled.
    auto* self = const_cast<RibbonGaleriaPainel*>(this);
    if (!m_disposto && m_colecao.isFilled()) self->dispor();
    return {m_largura, qMax(m_altura, 1)};
}

void RibbonGaleriaPainel::showEvent(QShowEvent* e)
{
    // On a deferred collection's first show, laying out fills it; the resize then gives the panel
    // its real height, since until now it had reported only 1 px.
    if (!m_disposto) {
        dispor();
        resize(m_largura, qMax(m_altura, 1));
        updateGeometry();
    }
    QWidget::showEvent(e);
}

QRect RibbonGaleriaPainel::itemRect(int indice)
{
    if (!m_disposto) dispor();
    // Any out-of-range index, including -1, gives an empty QRect.
    return indice >= 0 && indice < static_cast<int>(m_retangulos.size()) ? m_retangulos[indice] : QRect();
}

int RibbonGaleriaPainel::itemAt(const QPoint& p)
{
    if (!m_disposto) dispor();
    const auto& itens = m_colecao.itens();
    // The first rectangle holding p wins. Headers and the blank space at a row's end give -1.
    for (std::size_t i = 0; i < m_retangulos.size(); ++i)
        if (m_retangulos[i].contains(p) && itens[i].tipo != RibbonGaleriaItem::Tipo::Rotulo) return static_cast<int>(i);
    return -1;
}

void RibbonGaleriaPainel::setSelectedItem(int indice)
{
    // Moving within the same item neither repaints nor emits.
    if (indice == m_quente) return;
    m_quente = indice;
    update();
    emit selectionChanged(indice);
}

void RibbonGaleriaPainel::choose(int indice)
{
    // A release over a header or empty space reaches here as -1 and is dropped. A disabled panel
    // ignores every choice.
    if (indice < 0 || indice >= m_colecao.count() || !isEnabled()) return;
    if (m_colecao.itens()[indice].tipo == RibbonGaleriaItem::Tipo::Rotulo) return;
    // The choice is recorded before the signal and the trigger, so their handlers read it through
    // chosenItem().
    m_escolhido = indice;
    emit itemChosen(indice);
    if (m_action && m_action->isEnabled()) m_action->trigger();
}

bool RibbonGaleriaPainel::event(QEvent* e)
{
    // Tips are per item. The event is always consumed, so the widget's own tooltip never shows.
    // Over a header, blank space or an item with no tip, any open tip is hidden.
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int i = itemAt(h->pos());
        if (i >= 0 && !m_colecao.itens()[i].dica.isEmpty())
            QToolTip::showText(h->globalPos(), m_colecao.itens()[i].dica, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void RibbonGaleriaPainel::mouseMoveEvent(QMouseEvent* e) { setSelectedItem(itemAt(e->position().toPoint())); }

void RibbonGaleriaPainel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) choose(itemAt(e->position().toPoint()));
}

// Leaving the panel clears the hot item, which also emits selectionChanged(-1).
void RibbonGaleriaPainel::leaveEvent(QEvent*) { setSelectedItem(-1); }

void RibbonGaleriaPainel::desenharCor(QPainter& p, const RibbonGaleriaItem& item, QRect r, bool quente, bool marcado)
{
    // Example: a 17x17 cell at (0,0) with both gaps becomes left 2, right 14, top 2, bottom 14: a
    // 13x13 fill. The 2 px side insets are what separate neighbouring columns.
    r.adjust(2, 0, -2, 0);
    if (item.folgaTopo) r.setTop(r.top() + 2);
    if (item.folgaBase) r.setBottom(r.bottom() - 2);
    p.fillRect(r, item.cor);
    if (quente || marcado) {
        // Hot takes the orange outline and checked the red one; hot wins when an item is both.
        // Each has a light inner frame.
        p.setPen(quente ? QColor(242, 148, 54) : QColor(239, 72, 16));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QColor(255, 226, 148));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        return;
    }
    // Neighbouring swatches of the shaded rows share one outline: top and bottom only where the block ends.
    p.setPen(QColor(197, 197, 197));
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
    if (item.folgaTopo) p.drawLine(r.topLeft(), r.topRight());
    if (item.folgaBase) p.drawLine(r.bottomLeft(), r.bottomRight());
}

void RibbonGaleriaPainel::paintEvent(QPaintEvent*)
{
    if (!m_disposto) dispor();
    QPainter p(this);
    p.fillRect(rect(), RibbonStyle::panel());
    const auto& itens = m_colecao.itens();
    // Stops at the shorter of the items and the cached rectangles.
    for (std::size_t k = 0; k < itens.size() && k < m_retangulos.size(); ++k) {
        const RibbonGaleriaItem& i = itens[k];
        const QRect r = m_retangulos[k];
        const bool quente = static_cast<int>(k) == m_quente;
        const bool marcado = static_cast<int>(k) == m_marcado;
        switch (i.tipo) {
        case RibbonGaleriaItem::Tipo::Rotulo: {
            p.fillRect(r, RibbonStyle::tabRow());
            // Each branch restores the widget's font afterwards, so the next item starts from it.
            QFont f = font();
            f.setBold(true);
            p.setFont(f);
            // On the tab row's band, in the tab row's own text colour: the body's text is unreadable on a coloured
            // or dark band.
            p.setPen(RibbonStyle::palette().tabText);
            p.drawText(r.adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, i.legenda);
            p.setFont(font());
            break;
        }
        case RibbonGaleriaItem::Tipo::Cor: desenharCor(p, i, r, quente, marcado); break;
        case RibbonGaleriaItem::Tipo::FonteFace:
        case RibbonGaleriaItem::Tipo::Texto: {
            RibbonStyle::paintButtonFrame(p, r.adjusted(1, 1, -1, -1), quente, false, marcado);
            QFont f = font();
            if (i.tipo == RibbonGaleriaItem::Tipo::FonteFace) {
                // Font faces are previewed in their own family at 15 points, elided to the
                // rectangle less 4 px on each side.
                f = QFont(i.familia);
                f.setPointSize(15);
            }
            p.setFont(f);
            p.setPen(isEnabled() ? RibbonStyle::text() : RibbonStyle::textDisabled());
            const QRect texto = r.adjusted(4, 0, -4, 0);
            p.drawText(texto, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       QFontMetrics(f).elidedText(i.legenda, Qt::ElideRight, texto.width()));
            p.setFont(font());
            break;
        }
        }
    }
}

} // namespace kit
