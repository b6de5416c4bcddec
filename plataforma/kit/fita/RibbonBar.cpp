/*
 * Builds the ribbon from a RibbonDef: an optional application button, a scrolling row of tabs, one
 * stacked page per tab whose groups collapse from the right to fit, the tab-row controls, and the
 * quick access bar above or below the ribbon. build() clears everything, then creates the widgets.
 * buildControl and fillMenu bind each control to the registry's shared action and record (id,
 * widget) pairs for lookup, plus key tip targets per tab. When minimised, the page stack is
 * hidden; clicking a tab moves it into a popup frame, and hiding that frame puts it back. Any
 * command triggered through the registry closes group popups and the popped-up page, and a font
 * change re-measures tabs and groups.
 */
#include "plataforma/kit/fita/RibbonBar.h"

#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/kit/fita/BarraAcessoRapido.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonButton.h"
#include "plataforma/kit/fita/RibbonComboBox.h"
#include "plataforma/kit/fita/RibbonGaleriaDesfazer.h"
#include "plataforma/kit/fita/RibbonGaleriaItens.h"
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"
#include "plataforma/kit/fita/RibbonGallery.h"
#include "plataforma/kit/fita/RibbonGroup.h"
#include "plataforma/kit/fita/RibbonKeyTips.h"
#include "plataforma/kit/fita/RibbonScrollStrip.h"
#include "plataforma/kit/fita/RibbonShortcutManager.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/kit/fita/RibbonTooltip.h"
#include "plataforma/quadro/StringTable.h"
#include "plataforma/quadro/UpdatePass.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace kit {

namespace {

using quadro::StringTable;

// A tab of the tab row: its caption, an accent bar under the chosen one.
class TabButton : public QAbstractButton {
public:
    explicit TabButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
    {
        setText(caption);
        setCheckable(true);
        RibbonStyle::followFont(this, &RibbonStyle::tabFont);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    std::function<void()> onDoubleClick;

    QSize sizeHint() const override
    {
        // The preferred width is the caption without its "&" marker plus kFolga, for example 60 px
        // of text giving 86 px.
        return {fontMetrics().horizontalAdvance(StringTable::withoutAccessKey(text())) + kFolga,
                RibbonStyle::kTabRowHeight};
    }
    // Given less than its preferred width, the tab elides its caption and names it whole in its tool tip.
    void setAssignedWidth(int w)
    {
        setFixedWidth(w);
        // The tool tip is set only while the tab is narrower than its preferred width and is
        // cleared otherwise.
        setToolTip(w < sizeHint().width() ? StringTable::withoutAccessKey(text()) : QString());
    }
    static constexpr int kFolga = 26;  // room either side of the caption
    static constexpr int kMinimo = 52; // narrowest a tab gets before the row scrolls

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        if (underMouse() && !isChecked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(RibbonStyle::palette().tabHover);
            p.drawRoundedRect(QRectF(r.adjusted(2, 4, -2, -3)), 3, 3);
        }
        const QString t =
            fontMetrics().elidedText(StringTable::withoutAccessKey(text()), Qt::ElideRight, qMax(0, r.width() - 12));
        QFont f = font();
        p.setFont(f);
        p.setPen(isChecked() ? RibbonStyle::palette().tabChosen : RibbonStyle::palette().tabText);
        p.drawText(r.adjusted(0, 0, 0, -3), Qt::AlignCenter, t);
        if (isChecked()) {
            const int tw = fontMetrics().horizontalAdvance(t);
            p.setPen(Qt::NoPen);
            p.setBrush(RibbonStyle::palette().tabChosen);
            p.drawRoundedRect(QRectF((r.width() - tw) / 2.0, r.height() - 4, tw, 3), 1.5, 1.5);
        }
    }
};

// The application button: a filled accent tab at the left of the tab row.
class ApplicationButton : public QToolButton {
public:
    explicit ApplicationButton(QWidget* parent) : QToolButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        RibbonStyle::followFont(this, [] {
            QFont f = RibbonStyle::tabFont();
            f.setBold(true);
            return f;
        });
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(StringTable::withoutAccessKey(text())) + 32,
                RibbonStyle::kTabRowHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Pressed wins over hover, and hover over the plain accent fill.
        p.fillRect(rect(), isDown()       ? RibbonStyle::accentDark()
                           : underMouse() ? RibbonStyle::accentLight()
                                          : RibbonStyle::accent());
        p.setPen(RibbonStyle::palette().applicationText);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, StringTable::withoutAccessKey(text()));
    }
};

// A group's dialog launcher: the small corner arrow at the right of its caption.
class Lancador : public QToolButton {
public:
    explicit Lancador(QWidget* parent) : QToolButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isEnabled()) RibbonStyle::paintButtonFrame(p, rect(), underMouse(), isDown(), false);
        const QColor cor = isEnabled() ? RibbonStyle::textMuted() : RibbonStyle::textDisabled();
        p.setPen(QPen(cor, 1.2));
        const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
        // The glyph is an L-shaped corner along the left and bottom edges, with a diagonal line
        // ending in a two-stroke arrowhead at the bottom-right.
        p.drawLine(r.topLeft(), QPointF(r.left(), r.bottom()));
        p.drawLine(QPointF(r.left(), r.bottom()), r.bottomRight());
        p.drawLine(r.topLeft() + QPointF(2, 2), r.bottomRight());
        p.drawLine(r.bottomRight(), r.bottomRight() - QPointF(3.5, 0));
        p.drawLine(r.bottomRight(), r.bottomRight() - QPointF(0, 3.5));
    }
};

// The tab row and the page panel paint their own backgrounds so the ribbon reads as one surface.
class Surface : public QWidget {
public:
    // The fill is read at each paint, so a new palette shows at the next repaint.
    Surface(QColor (*fill)(), bool bottomBorder, QWidget* parent, bool picture = false)
        : QWidget(parent), m_fill(fill), m_border(bottomBorder), m_picture(picture)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_fill());
        if (m_picture && !RibbonStyle::tabRowPicture().isNull()) {
            const QPixmap& art = RibbonStyle::tabRowPicture();
            const QSize t = art.deviceIndependentSize().toSize();
            // The picture is drawn right-aligned and vertically centred, and only on a surface
            // built with `picture` set and when the style has a picture.
            p.drawPixmap(width() - t.width(), (height() - t.height()) / 2, art);
        }
        if (m_border) {
            p.setPen(RibbonStyle::border());
            p.drawLine(0, height() - 1, width(), height() - 1);
        }
    }

private:
    QColor (*m_fill)();
    bool m_border;
    bool m_picture;
};

// A page holds its groups whole: their controls, the group's top margin and caption, the page's margins and line.
int AlturaPaginas() { return RibbonStyle::contentHeight() + RibbonStyle::groupCaptionHeight() + 3 + 7 + 1; }

QString nomeControle(const QString& prefixo, CommandId id, int posicao)
{
    // A control with no command is named by its position instead, e.g. prefix
    // "ribbonControl_10_20", position 3 gives "ribbonControl_10_20_n3", while id 42 gives
    // "ribbonControl_10_20_42".
    return id != 0 ? QStringLiteral("%1_%2").arg(prefixo).arg(id) : QStringLiteral("%1_n%2").arg(prefixo).arg(posicao);
}

// Unique key tips within one level: the given tip, else the caption's access key, else its first free letter.
void atribuirDicas(std::vector<RibbonBar::KeyTipTarget>& alvos, QSet<QString> usadas = {})
{
    for (std::size_t i = 0; i < alvos.size(); ++i) {
        QString& dica = alvos[i].tip;
        // A given tip is kept, uppercased, only if that level does not already use it. A clash
        // falls back to the caption, just as if no tip were given.
        if (!dica.isEmpty() && !usadas.contains(dica.toUpper())) {
            dica = dica.toUpper();
            usadas.insert(dica);
            continue;
        }
        dica.clear();
        const QString& legenda = alvos[i].caption;
        QString candidatos;
        const QChar acesso = StringTable::accessKey(legenda);
        if (!acesso.isNull()) candidatos += acesso;
        candidatos += StringTable::withoutAccessKey(legenda);
        // The access key is tried first, then each letter or digit of the caption in order.
        // Example: "&Início" takes "I", and then "Inserir" skips the taken "I" and takes "N".
        for (const QChar c : candidatos) {
            if (!c.isLetterOrNumber()) continue;
            const QString s = QString(c).toUpper();
            if (!usadas.contains(s)) {
                dica = s;
                break;
            }
        }
        if (dica.isEmpty()) {
            // Two characters when every single one is taken: the caption's first letter and a digit.
            const QString base = candidatos.isEmpty() ? QStringLiteral("Y") : QString(candidatos[0]).toUpper();
            for (int n = 1; n < 100 && dica.isEmpty(); ++n) {
                const QString s = base + QString::number(n);
                if (!usadas.contains(s)) dica = s;
            }
        }
        usadas.insert(dica);
    }
}

} // namespace

RibbonBar::RibbonBar(RibbonActionRegistry& registry, QWidget* parent) : QWidget(parent), m_registry(registry)
{
    setObjectName(QStringLiteral("ribbonBar"));
    RibbonStyle::ensureIconTheme();
    m_tooltips = new RibbonTooltipManager(this);
    // The key tip handler is handed the bar itself, so it can ask for topKeyTips and tabKeyTips.
    m_keyTips = new RibbonKeyTips(*this);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    // Both quick access rows exist all the time; placeQuickAccess puts the bar in one and hides
    // the other.
    m_quickAccessRowAbove = new Surface(&RibbonStyle::tabRow, false, this);
    m_quickAccessRowAbove->setObjectName(QStringLiteral("ribbonQuickAccessAbove"));
    auto* acima = new QHBoxLayout(m_quickAccessRowAbove);
    acima->setContentsMargins(4, 2, 4, 0);
    m_quickAccessRowAbove->setFixedHeight(RibbonStyle::kQuickAccessHeight);
    m_quickAccessRowBelow = new Surface(&RibbonStyle::tabRow, true, this);
    m_quickAccessRowBelow->setFixedHeight(RibbonStyle::kQuickAccessHeight);
    m_quickAccessRowBelow->setObjectName(QStringLiteral("ribbonQuickAccessBelow"));
    auto* abaixo = new QHBoxLayout(m_quickAccessRowBelow);
    abaixo->setContentsMargins(4, 1, 4, 1);

    m_tabRow = new Surface(&RibbonStyle::tabRow, false, this, true);
    m_tabRow->setObjectName(QStringLiteral("ribbonTabRow"));
    m_tabRow->setFixedHeight(RibbonStyle::kTabRowHeight);
    m_tabLayout = new QHBoxLayout(m_tabRow);
    m_tabLayout->setContentsMargins(0, 0, 6, 0);
    m_tabLayout->setSpacing(2);
    m_tabRowControls = new QHBoxLayout;
    m_tabRowControls->setSpacing(2);
    auto* abas = new QWidget;
    abas->setObjectName(QStringLiteral("ribbonTabs"));
    m_tabStripLayout = new QHBoxLayout(abas);
    m_tabStripLayout->setContentsMargins(0, 0, 0, 0);
    m_tabStripLayout->setSpacing(2);
    m_tabStripLayout->setSizeConstraint(QLayout::SetNoConstraint);
    // The strip gets two callbacks: the unclamped width of all tabs (fit to an unlimited width,
    // not applied), and fitting to a given width, which also sets the tab widths.
    m_tabStrip = new RibbonScrollStrip(
        abas, [this] { return fitTabs(QWIDGETSIZE_MAX, false); }, [this](int w) { return fitTabs(w, true); }, m_tabRow);
    m_tabStrip->setObjectName(QStringLiteral("ribbonTabStrip"));
    m_tabStrip->setFixedHeight(RibbonStyle::kTabRowHeight);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("ribbonPages"));
    m_stack->setFixedHeight(AlturaPaginas());

    // Being a Qt::Popup, the frame closes on a click outside it. The event filter then sees its
    // Hide and returns the page stack.
    m_popup = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
    m_popup->setObjectName(QStringLiteral("ribbonPagePopup"));
    m_popup->setStyleSheet(QStringLiteral("#ribbonPagePopup { background: #ffffff; border: 1px solid #c5cad2; }"));
    auto* lp = new QVBoxLayout(m_popup);
    lp->setContentsMargins(1, 0, 1, 1);
    m_popup->installEventFilter(this);

    // The group keeps one tab checked. setMinimised turns exclusivity off so that no tab looks
    // chosen.
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);

    m_quickAccess = new BarraAcessoRapido(m_registry, this);
    m_quickAccess->setObjectName(QStringLiteral("quickAccessBar"));
    // Split and pop-up items on the quick access bar get their menus from the same builder as the
    // ribbon's own controls.
    m_quickAccess->setMenuFiller([this](QMenu* m, const std::vector<RibbonControlDef>& items, const QString& nome) {
        fillMenu(m, items, nome);
    });
    connect(m_quickAccess, &BarraAcessoRapido::placementToggleRequested, this,
            [this] { setQuickAccessBelow(!m_quickAccessBelow); });

    m_layout->addWidget(m_quickAccessRowAbove);
    m_layout->addWidget(m_tabRow);
    m_layout->addWidget(m_stack);
    m_layout->addWidget(m_quickAccessRowBelow);
    placeQuickAccess();

    // A command run from a popped-up page closes the page, as the menus close after a choice.
    connect(&m_registry, &RibbonActionRegistry::commandTriggered, this, [this] {
        // Open group popups close too, not only the popped-up page.
        closeGroupPopups();
        if (isPagePoppedUp()) closePoppedUpPage();
    });
    // A new ribbon font changes every width the tabs and groups are fitted to.
    // Queued: the pieces take the new font first.
    connect(
        RibbonStyle::notifier(), &RibbonStyleNotifier::fontChanged, this,
        [this] {
            // The page height depends on the font's content and caption heights, so it is set
            // again before the strips are re-measured.
            m_stack->setFixedHeight(AlturaPaginas());
            m_tabStrip->relayout();
            for (TabEntry& t : m_tabs) {
                for (RibbonGroup* g : t.groups) g->refreshLayout();
                t.strip->relayout();
            }
        },
        Qt::QueuedConnection);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

RibbonBar::~RibbonBar() = default;

void RibbonBar::clear()
{
    // The stack is first put back into this widget's layout, so it is not left inside the popup
    // while its pages are deleted.
    closePoppedUpPage();
    for (TabEntry& t : m_tabs) {
        m_tabGroup->removeButton(t.button);
        delete t.button;
        delete t.page;
    }
    m_tabs.clear();
    m_controls.clear();
    // Tab-row controls are deleted here; their layout items are dropped further down.
    for (auto& [id, w] : m_tabRowWidgets) delete w;
    m_tabRowWidgets.clear();
    delete m_appButton;
    m_appButton = nullptr;
    // Only the layout items are deleted, not their widgets, so m_tabStrip survives to be re-added
    // by build(). The m_tabRowControls layout is taken out of m_tabLayout and kept.
    while (QLayoutItem* it = m_tabLayout->takeAt(0)) {
        if (it->layout() == m_tabRowControls) continue; // kept, refilled below
        delete it;
    }
    while (QLayoutItem* it = m_tabRowControls->takeAt(0)) delete it; // its widgets are gone already
    // -1 means no current tab, so the first setCurrentTab after a rebuild always emits
    // currentTabChanged.
    m_current = -1;
}

void RibbonBar::build(const RibbonDef& spec)
{
    clear();
    m_spec = spec;

    // An application button exists only when the spec names a command for it. Its click shows the
    // backstage over the window, if one was set, before emitting the signal.
    if (spec.applicationButton != 0) {
        auto* b = new ApplicationButton(m_tabRow);
        b->setObjectName(QStringLiteral("ribbonApplicationButton"));
        b->setText(m_registry.caption(spec.applicationButton));
        m_appButton = b;
        attachTooltip(b, spec.applicationButton, QString());
        connect(b, &QToolButton::clicked, this, [this] {
            m_tooltips->hideTip();
            if (m_backstage) m_backstage->showOver(window());
            emit applicationButtonClicked();
        });
        m_tabLayout->addWidget(b);
        m_tabLayout->addSpacing(6);
    }
    m_tabLayout->addWidget(m_tabStrip, 0);

    for (std::size_t i = 0; i < spec.tabs.size(); ++i) {
        const RibbonTabDef& aba = spec.tabs[i];
        TabEntry t;
        t.spec = aba;
        const int indice = static_cast<int>(i);
        auto* botao = new TabButton(m_registry.caption(aba.id), m_tabRow);
        botao->setObjectName(QStringLiteral("ribbonTab_%1").arg(aba.id));
        // Double-clicking any tab toggles the minimised ribbon.
        botao->onDoubleClick = [this] { setMinimised(!m_minimised); };
        connect(botao, &QAbstractButton::clicked, this, [this, indice] { onTabClicked(indice); });
        // The tab's index is its id in the button group and the page's index in the stack, so all
        // three stay aligned.
        m_tabGroup->addButton(botao, indice);
        m_tabStripLayout->addWidget(botao);
        t.button = botao;

        // The page is created without a parent; m_stack takes it when it is added below.
        auto* pagina = new Surface(&RibbonStyle::panel, true, nullptr);
        pagina->setObjectName(QStringLiteral("ribbonPage_%1").arg(aba.id));
        auto* moldura = new QHBoxLayout(pagina);
        moldura->setContentsMargins(0, 0, 0, 1);
        auto* conteudo = new QWidget;
        conteudo->setObjectName(QStringLiteral("ribbonGroups_%1").arg(aba.id));
        auto* linha = new QHBoxLayout(conteudo);
        linha->setContentsMargins(4, 4, 4, 3);
        linha->setSpacing(0);
        linha->setSizeConstraint(QLayout::SetNoConstraint);
        for (const RibbonGroupDef& g : aba.groups) {
            auto* grupo = new RibbonGroup(StringTable::withoutAccessKey(m_registry.caption(g.id)), conteudo);
            const QString prefixo = QStringLiteral("%1_%2").arg(aba.id).arg(g.id);
            grupo->setObjectName(QStringLiteral("ribbonGroup_") + prefixo);
            for (std::size_t k = 0; k < g.controls.size(); ++k) {
                const RibbonControlDef& c = g.controls[k];
                QWidget* w =
                    buildControl(c, grupo, nomeControle(QStringLiteral("ribbonControl_") + prefixo, c.id, int(k)),
                                 &t.keyTips, indice);
                if (!w) continue;
                // Combo boxes and labels always go in the small rows, even when the spec asks for
                // Large.
                const bool grande = c.size == RibbonControlSize::Large && c.kind != RibbonControlKind::ComboBox &&
                                    c.kind != RibbonControlKind::Label;
                if (grande)
                    grupo->addLarge(w);
                else
                    grupo->addSmall(w, c.newColumn);
            }
            if (g.launcher != 0) {
                auto* lanc = new Lancador(grupo);
                lanc->setObjectName(QStringLiteral("ribbonLauncher_") + prefixo);
                QAction* a = m_registry.action(g.launcher);
                RibbonActionRegistry::followState(lanc, a);
                // The launcher mirrors its action's state through followState, and a click
                // triggers the action only while it is enabled.
                connect(lanc, &QToolButton::clicked, a, [a] {
                    if (a->isEnabled()) a->trigger();
                });
                attachTooltip(lanc, g.launcher, QString());
                grupo->setLauncher(lanc);
            }
            linha->addWidget(grupo);
            t.groups.push_back(grupo);
        }
        linha->addStretch();
        // n is this tab's index before it is pushed. The callbacks capture the index and check it
        // against m_tabs, because the vector may reallocate and a rebuild may shrink it.
        const std::size_t n = m_tabs.size();
        t.strip = new RibbonScrollStrip(
            conteudo, [this, n] { return n < m_tabs.size() ? fitGroups(m_tabs[n], QWIDGETSIZE_MAX, false) : 0; },
            [this, n](int w) { return n < m_tabs.size() ? fitGroups(m_tabs[n], w, true) : 0; }, pagina);
        t.strip->setObjectName(QStringLiteral("ribbonPageStrip_%1").arg(aba.id));
        moldura->addWidget(t.strip);
        m_stack->addWidget(pagina);
        t.page = pagina;
        // Key tips are made unique within each tab separately, since only one tab's tips show at a
        // time.
        atribuirDicas(t.keyTips);
        m_tabs.push_back(std::move(t));
    }

    // The controls layout, taken out by clear(), goes back after the tab strip.
    m_tabLayout->addLayout(m_tabRowControls);
    // Tab-row controls: those not pushed right follow the tabs; the rest sit at the right end.
    int posicao = 0;
    bool esticou = false;
    for (const RibbonControlDef& c : spec.tabRowControls) {
        // A single stretch goes in before the first right-aligned control, so it and every control
        // after it sit at the right end. With none right-aligned, the trailing stretch keeps all
        // of them beside the tabs.
        if (c.rightAligned && !esticou) {
            m_tabRowControls->addStretch();
            esticou = true;
        }
        QWidget* w =
            buildControl(c, m_tabRow, nomeControle(QStringLiteral("ribbonTabRow"), c.id, posicao++), nullptr, -1);
        if (!w) continue;
        m_tabRowControls->addWidget(w, 0, Qt::AlignVCenter);
        m_tabRowWidgets.emplace_back(c.id, w);
    }
    if (!esticou) m_tabRowControls->addStretch();

    m_quickAccess->setItems(spec.quickAccess);
    // The strips were measured as they were filled: measured again whole.
    m_tabStrip->relayout();
    for (TabEntry& t : m_tabs) t.strip->relayout();

    // A fresh ribbon starts on its first tab.
    if (!m_tabs.empty()) setCurrentTab(0);
    // The new actions start disabled until a pass runs, so a pass is requested at once.
    m_registry.updatePass().requestUpdate();
}

QWidget* RibbonBar::buildControl(const RibbonControlDef& c, QWidget* parent, const QString& name,
                                 std::vector<KeyTipTarget>* tips, int tab)
{
    QWidget* w = nullptr;
    std::function<void()> ativar;
    // The spec's own text takes precedence over the string table caption for the tool tip and key
    // tip.
    const QString legenda = c.text.isEmpty() ? m_registry.caption(c.id) : c.text;

    switch (c.kind) {
    case RibbonControlKind::Button:
    case RibbonControlKind::SplitButton:
    case RibbonControlKind::PopupButton:
    case RibbonControlKind::RadioItem: {
        // A radio item outside a menu becomes a plain button, while a split or pop-up button keeps
        // its kind.
        const RibbonControlKind tipo = c.kind == RibbonControlKind::RadioItem ? RibbonControlKind::Button : c.kind;
        auto* b = new RibbonButton(tipo, c.size, parent);
        if (c.id != 0) {
            b->setCommandAction(m_registry.action(c.id, c.alwaysEnabled));
        }
        if (!c.text.isEmpty()) b->setCaption(c.text);
        if (!c.icon.isEmpty()) b->setIconOverride(m_registry.icon(c.id, c.icon));
        // A pop-up button without a command has no action to enable it, so it is enabled by hand.
        if (c.id == 0 && c.kind == RibbonControlKind::PopupButton) b->setEnabled(true);
        // Only split and pop-up buttons get a menu; a plain button ignores its items.
        if (!c.items.empty() && c.kind != RibbonControlKind::Button) {
            auto* menu = new QMenu(b);
            menu->setObjectName(name + QStringLiteral("_menu"));
            fillMenu(menu, c.items, name);
            b->setMenu(menu);
        }
        attachTooltip(b, c.id, legenda);
        // This is what its key tip does: a pop-up opens its menu, any other kind clicks, and
        // nothing happens while the button is disabled.
        ativar = [b] {
            if (!b->isEnabled()) return;
            if (b->kind() == RibbonControlKind::PopupButton)
                b->showMenu();
            else
                b->click();
        };
        w = b;
        break;
    }
    case RibbonControlKind::ComboBox: {
        auto* cb = new RibbonComboBox(parent);
        cb->setObjectName(name);
        if (c.id != 0) cb->setCommandAction(m_registry.action(c.id, c.alwaysEnabled));
        cb->setEditable(c.editable);
        if (c.width > 0) cb->setFixedWidth(c.width);
        for (const RibbonControlDef& g : c.items) {
            // Only gallery items whose collection is known through m_galerias give the combo a
            // drop-down gallery. The panel is recorded under the gallery's id so control() can
            // find it.
            RibbonGaleriaItens* colecao =
                g.kind == RibbonControlKind::Gallery && m_galerias ? m_galerias->porId(g.id) : nullptr;
            if (!colecao) continue;
            cb->setDropDownGallery(*colecao, g.width > 0 ? g.width : c.width, g.height);
            m_controls.emplace_back(g.id, cb->galleryPanel());
        }
        attachTooltip(cb, c.id, legenda);
        ativar = [cb] {
            if (cb->isEnabled()) {
                cb->setFocus();
                cb->showPopup();
            }
        };
        w = cb;
        break;
    }
    case RibbonControlKind::Label: {
        auto* l = new QLabel(StringTable::withoutAccessKey(legenda), parent);
        RibbonStyle::followFont(l);
        l->setStyleSheet(QStringLiteral("color: #4a515c; padding-left: 4px;"));
        w = l;
        break;
    }
    case RibbonControlKind::Gallery: {
        auto* g = new RibbonGallery(parent);
        if (c.id != 0) g->setCommandAction(m_registry.action(c.id, c.alwaysEnabled));
        g->setFixedSize(c.width > 0 ? c.width : 120, c.height > 0 ? c.height : RibbonStyle::kContentHeight);
        w = g;
        break;
    }
    case RibbonControlKind::Separator:
    // Separators and submenus exist only inside menus; the caller skips the null result.
    case RibbonControlKind::Submenu: return nullptr; // lists only
    }

    w->setObjectName(name);
    m_controls.emplace_back(c.id, w);
    // Only buttons and combo boxes have an activation, so labels and galleries never get key tips.
    if (tips && ativar) {
        KeyTipTarget alvo;
        alvo.tip = c.keyTip;
        alvo.caption = legenda;
        alvo.widget = w;
        alvo.activate = ativar;
        alvo.tab = tab;
        tips->push_back(alvo);
    }
    return w;
}

void RibbonBar::attachTooltip(QWidget* w, CommandId id, const QString& fallbackCaption)
{
    // The content is built each time the tip is shown, so it picks up text that a pass set on the
    // action. Without an action yet, the string table caption is used.
    m_tooltips->attach(w, [this, w, id, fallbackCaption] {
        RibbonTooltipManager::Content c;
        QString titulo = fallbackCaption;
        if (id != 0) {
            if (const QAction* a = m_registry.find(id))
                titulo = a->text();
            else
                titulo = m_registry.caption(id);
            c.description = m_registry.description(id);
            c.icon = m_registry.icon(id);
        }
        titulo = StringTable::withoutAccessKey(titulo);
        if (m_shortcuts && id != 0) {
            const QKeySequence k = m_shortcuts->shortcutFor(id);
            // A known shortcut is appended in the platform's notation, for example "Save
            // (Ctrl+S)".
            if (!k.isEmpty()) titulo += QStringLiteral(" (%1)").arg(k.toString(QKeySequence::NativeText));
        }
        c.title = titulo;
        if (!w->isEnabled() && c.description.isEmpty()) c.description.clear();
        return c;
    });
}

void RibbonBar::fillMenu(QMenu* menu, const std::vector<RibbonControlDef>& items, const QString& namePrefix)
{
    RibbonStyle::followMenuStyle(menu);
    RibbonStyle::followFont(menu);
    QActionGroup* radios = nullptr;
    int posicao = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const RibbonControlDef& c = items[k];
        const QString nome = nomeControle(namePrefix + QStringLiteral("_item"), c.id, posicao++);
        if (c.kind == RibbonControlKind::Gallery && m_galerias && m_galerias->porId(c.id)) {
            RibbonGaleriaItens& colecao = *m_galerias->porId(c.id);
            QAction* comando = m_registry.action(c.id, c.alwaysEnabled);
            RibbonGaleriaPainel* painel = nullptr;
            const bool comRotulo =
                k + 1 < items.size() && items[k + 1].kind == RibbonControlKind::Label && items[k + 1].id == c.id;
            if (comRotulo) {
                const RibbonControlDef& r = items[++k];
                QLabel* rotulo = nullptr;
                painel = RibbonGaleriaDesfazer::addToMenu(
                    menu, colecao, comando,
                    StringTable::withoutAccessKey(r.text.isEmpty() ? m_registry.caption(r.id) : r.text), &rotulo);
                rotulo->setObjectName(nome + QStringLiteral("_rotulo"));
                ++posicao;
                RibbonStyle::followFont(rotulo);
            } else {
                // A gallery without a caption label is 180 px wide unless the spec gives a width.
                painel = RibbonGaleriaPainel::addToMenu(menu, colecao, comando, c.width > 0 ? c.width : 180, c.height);
            }
            painel->setObjectName(nome);
            m_controls.emplace_back(c.id, painel);
            continue;
        }
        switch (c.kind) {
        case RibbonControlKind::Separator: menu->addSeparator(); break;
        case RibbonControlKind::Submenu:
        case RibbonControlKind::PopupButton: {
            const QString legenda = c.text.isEmpty() ? m_registry.caption(c.id) : c.text;
            QMenu* sub = menu->addMenu(legenda);
            sub->setObjectName(nome);
            if (c.id != 0) sub->setIcon(m_registry.icon(c.id, c.icon));
            // Submenus and pop-up items are filled recursively, each with its own name prefix and
            // its own radio group.
            fillMenu(sub, c.items, nome);
            break;
        }
        case RibbonControlKind::Label: {
            auto* wa = new QWidgetAction(menu);
            auto* l = new QLabel(StringTable::withoutAccessKey(c.text.isEmpty() ? m_registry.caption(c.id) : c.text));
            l->setObjectName(nome);
            RibbonStyle::followFont(l, &RibbonStyle::boldFont);
            l->setStyleSheet(QStringLiteral("background: #f1f3f6; color: #262b33; padding: 6px 10px;"));
            wa->setDefaultWidget(l);
            menu->addAction(wa);
            break;
        }
        case RibbonControlKind::Gallery: {
            auto* wa = new QWidgetAction(menu);
            auto* g = new RibbonGallery;
            g->setObjectName(nome);
            g->setFixedSize(c.width > 0 ? c.width : 120, c.height > 0 ? c.height : 80);
            // Choosing an item closes the list that contains the gallery.
            connect(g, &RibbonGallery::itemChosen, menu, [menu] { menu->close(); });
            wa->setDefaultWidget(g);
            menu->addAction(wa);
            // Inside the list first: the command's state shows the gallery, which would otherwise open as a window.
            if (c.id != 0) g->setCommandAction(m_registry.action(c.id, c.alwaysEnabled));
            m_controls.emplace_back(c.id, g);
            break;
        }
        case RibbonControlKind::RadioItem:
        case RibbonControlKind::Button:
        case RibbonControlKind::SplitButton:
        case RibbonControlKind::ComboBox: {
            QAction* a = m_registry.action(c.id, c.alwaysEnabled);
            if (c.kind == RibbonControlKind::RadioItem) {
                // One exclusive action group is created on demand for each menu level, and every
                // radio item at that level joins it.
                if (!radios) {
                    radios = new QActionGroup(menu);
                    radios->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
                }
                a->setCheckable(true);
                radios->addAction(a);
            }
            // Buttons, split buttons and combo boxes all appear in a menu as the command's shared
            // action.
            menu->addAction(a);
            break;
        }
        }
    }
}

// Each index accessor answers 0, null or an empty list for an index outside the tabs.
CommandId RibbonBar::tabId(int index) const { return index >= 0 && index < tabCount() ? m_tabs[index].spec.id : 0; }

QAbstractButton* RibbonBar::tabButton(int index) const
{
    return index >= 0 && index < tabCount() ? m_tabs[index].button : nullptr;
}

QWidget* RibbonBar::page(int index) const { return index >= 0 && index < tabCount() ? m_tabs[index].page : nullptr; }

RibbonScrollStrip* RibbonBar::pageStrip(int index) const
{
    return index >= 0 && index < tabCount() ? m_tabs[index].strip : nullptr;
}

std::vector<RibbonGroup*> RibbonBar::groups(int index) const
{
    return index >= 0 && index < tabCount() ? m_tabs[index].groups : std::vector<RibbonGroup*>{};
}

int RibbonBar::fitTabs(int width, bool apply)
{
    std::vector<TabButton*> botoes;
    int espacos = 0;
    for (const TabEntry& t : m_tabs)
        // Only a tab hidden on purpose is left out: a tab built into a shown row waits to be shown.
        if (!t.button->isHidden() || !t.button->testAttribute(Qt::WA_WState_ExplicitShowHide))
            botoes.push_back(static_cast<TabButton*>(t.button));
    // With no tabs to show the row needs no width, and no widths are assigned.
    if (botoes.empty()) return 0;
    // n tabs have n-1 gaps between them.
    espacos = m_tabStripLayout->spacing() * int(botoes.size() - 1);
    // The widest tabs give up width first, down to a common cap; below the narrowest cap the row scrolls.
    auto larguraCom = [&](int teto) {
        int soma = espacos;
        for (TabButton* b : botoes) soma += qMin(b->sizeHint().width(), qMax(teto, TabButton::kMinimo));
        return soma;
    };
    int teto = 0;
    for (TabButton* b : botoes) teto = qMax(teto, b->sizeHint().width());
    if (larguraCom(teto) > width) {
        int baixo = TabButton::kMinimo;
        int alto = teto;
        // This binary search rounds its midpoint up so that baixo always advances. Example: tabs
        // of 100, 80 and 60 px with 2 px spacing need 244 px; fitted into 200 px, a cap of 68
        // gives 68+68+60+4 = 200, so the cap is 68.
        while (baixo < alto) { // the largest cap that fits
            const int meio = (baixo + alto + 1) / 2;
            if (larguraCom(meio) <= width)
                baixo = meio;
            else
                alto = meio - 1;
        }
        // If even kMinimo does not fit, the cap stays kMinimo and the width returned is larger
        // than asked, which is when the row scrolls.
        teto = baixo;
    }
    if (apply)
        for (TabButton* b : botoes) b->setAssignedWidth(qMin(b->sizeHint().width(), qMax(teto, TabButton::kMinimo)));
    return larguraCom(teto);
}

int RibbonBar::fitGroups(const TabEntry& tab, int width, bool apply)
{
    const QMargins m = tab.strip->content()->layout()->contentsMargins();
    int total = m.left() + m.right();
    // The total starts with every group expanded, plus the page's left and right margins.
    for (RibbonGroup* g : tab.groups) total += g->expandedWidth();
    // Groups collapse from the right end of the page until the rest fits.
    std::size_t recolhidos = 0;
    for (auto it = tab.groups.rbegin(); it != tab.groups.rend() && total > width; ++it, ++recolhidos)
        total -= (*it)->expandedWidth() - qMin((*it)->expandedWidth(), (*it)->collapsedWidth());
    if (apply)
        for (std::size_t i = 0; i < tab.groups.size(); ++i)
            tab.groups[i]->setCollapsed(i + recolhidos >= tab.groups.size());
    return total;
}

void RibbonBar::closeGroupPopups()
{
    for (const TabEntry& t : m_tabs)
        for (RibbonGroup* g : t.groups) g->closePopup();
}

void RibbonBar::setCurrentTab(int index)
{
    // An index outside the tabs is ignored.
    if (index < 0 || index >= tabCount()) return;
    m_tabs[index].button->setChecked(true);
    m_stack->setCurrentIndex(index);
    // The tab strip scrolls so the chosen tab is in view.
    m_tabStrip->ensureVisible(m_tabs[index].button);
    // Choosing the current tab again re-checks its button but emits nothing.
    if (index != m_current) {
        m_current = index;
        emit currentTabChanged(index);
    }
}

void RibbonBar::onTabClicked(int index)
{
    m_tooltips->hideTip();
    // The comparison is made before setCurrentTab changes m_current.
    const bool mesma = index == m_current;
    setCurrentTab(index);
    if (!m_minimised) return;
    // Minimised: clicking the tab of the open popup closes it, and any other click opens the popup
    // or switches its page.
    if (isPagePoppedUp() && mesma)
        closePoppedUpPage();
    else
        showPagePopup();
}

QWidget* RibbonBar::control(CommandId id) const
{
    // Controls on pages and in menus are searched before tab-row controls. The first entry with a
    // live widget wins.
    for (const auto& [cid, w] : m_controls)
        if (cid == id && w) return w;
    for (const auto& [cid, w] : m_tabRowWidgets)
        if (cid == id && w) return w;
    return nullptr;
}

QComboBox* RibbonBar::comboBox(CommandId id) const
{
    for (const auto& [cid, w] : m_controls)
        if (cid == id)
            if (auto* cb = qobject_cast<QComboBox*>(w.data())) return cb;
    return nullptr;
}

void RibbonBar::setMinimised(bool minimised)
{
    if (minimised == m_minimised) return;
    // The popped-up page is closed first, so the stack is back in the layout before its visibility
    // is set.
    closePoppedUpPage();
    m_minimised = minimised;
    m_stack->setVisible(!minimised);
    // Minimised, no tab looks chosen until one is clicked.
    m_tabGroup->setExclusive(!minimised);
    if (m_current >= 0) m_tabs[m_current].button->setChecked(!minimised);
    updateGeometry();
    emit minimisedChanged(minimised);
    // A pass is requested because controls such as the minimise command may show this state.
    m_registry.updatePass().requestUpdate();
}

bool RibbonBar::isPagePoppedUp() const { return m_popup->isVisible(); }

void RibbonBar::showPagePopup()
{
    // The stack moves into the popup only once; later calls only reposition the popup.
    if (m_stack->parentWidget() != m_popup) {
        m_layout->removeWidget(m_stack);
        m_popup->layout()->addWidget(m_stack);
    }
    m_stack->setVisible(true);
    const QPoint origem = m_tabRow->mapToGlobal(QPoint(0, m_tabRow->height()));
    // The popup sits under the tab row, as wide as the ribbon, and one pixel taller than the stack
    // to leave room for its bottom margin.
    m_popup->setGeometry(origem.x(), origem.y(), width(), m_stack->height() + 1);
    m_popup->show();
    // While popped up, the current tab looks chosen even though the ribbon is minimised.
    if (m_current >= 0) m_tabs[m_current].button->setChecked(true);
}

void RibbonBar::closePoppedUpPage()
{
    if (m_popup->isVisible()) m_popup->hide();
    returnPageFromPopup();
}

void RibbonBar::returnPageFromPopup()
{
    // This is reached both from closePoppedUpPage and from the popup's own Hide event, so it does
    // nothing once the stack is back.
    if (m_stack->parentWidget() != m_popup) return;
    m_popup->layout()->removeWidget(m_stack);
    m_stack->setParent(this);
    // The stack goes back directly under the tab row, where the constructor placed it.
    m_layout->insertWidget(m_layout->indexOf(m_tabRow) + 1, m_stack);
    m_stack->setVisible(!m_minimised);
    // When still minimised, the current tab loses its checked look again.
    if (m_minimised && m_current >= 0) m_tabs[m_current].button->setChecked(false);
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    // A popup closed by a click outside it is hidden without closePoppedUpPage, so the page is
    // returned here.
    if (watched == m_popup && event->type() == QEvent::Hide) returnPageFromPopup();
    return QWidget::eventFilter(watched, event);
}

void RibbonBar::setQuickAccessBelow(bool below)
{
    if (below == m_quickAccessBelow) return;
    m_quickAccessBelow = below;
    placeQuickAccess();
    emit quickAccessPlacementChanged(below);
}

void RibbonBar::placeQuickAccess()
{
    QWidget* destino = m_quickAccessBelow ? m_quickAccessRowBelow : m_quickAccessRowAbove;
    QWidget* outro = m_quickAccessBelow ? m_quickAccessRowAbove : m_quickAccessRowBelow;
    // Reparenting hides the bar, so it is shown again after it is added to the target row.
    m_quickAccess->setParent(destino);
    auto* l = static_cast<QHBoxLayout*>(destino->layout());
    l->addWidget(m_quickAccess);
    // The stretch keeps the bar at the left of its row.
    l->addStretch();
    while (outro->layout()->count() > 0) delete outro->layout()->takeAt(0);
    m_quickAccess->show();
    destino->show();
    outro->hide();
    // The bar learns its placement so its customise menu offers the opposite one.
    m_quickAccess->setBelowRibbon(m_quickAccessBelow);
    updateGeometry();
}

void RibbonBar::setBackstage(BackstageView* backstage) { m_backstage = backstage; }

BackstageView* RibbonBar::backstage() const { return m_backstage; }

std::vector<RibbonBar::KeyTipTarget> RibbonBar::topKeyTips() const
{
    std::vector<KeyTipTarget> alvos;
    if (m_appButton) {
        KeyTipTarget a;
        a.widget = m_appButton;
        QToolButton* b = m_appButton;
        // The application button has no preset tip; it gets one from its caption below.
        a.activate = [b] { b->click(); };
        a.caption = m_appButton->text();
        alvos.push_back(a);
    }
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        KeyTipTarget a;
        a.tip = m_tabs[i].spec.keyTip;
        a.widget = m_tabs[i].button;
        a.opensTab = true;
        a.tab = static_cast<int>(i);
        auto* self = const_cast<RibbonBar*>(this);
        const int indice = static_cast<int>(i);
        // Activating a tab tip behaves like a click, so a minimised ribbon pops the page up.
        a.activate = [self, indice] { self->onTabClicked(indice); };
        a.caption = m_tabs[i].button->text();
        alvos.push_back(a);
    }
    // Quick access items are numbered, as they have no captions on screen.
    QSet<QString> usadas;
    int n = 1;
    std::vector<KeyTipTarget> rapidos;
    for (QWidget* w : m_quickAccess->visibleButtons()) {
        KeyTipTarget a;
        // Quick access buttons are numbered 1, 2, … in visible order. The numbers are reserved
        // before the letters are assigned and are added only afterwards, so they are never
        // reassigned.
        a.tip = QString::number(n++);
        a.widget = w;
        auto* b = qobject_cast<QAbstractButton*>(w);
        a.activate = [b] {
            if (b && b->isEnabled()) b->click();
        };
        usadas.insert(a.tip);
        rapidos.push_back(a);
    }
    atribuirDicas(alvos, usadas);
    alvos.insert(alvos.end(), rapidos.begin(), rapidos.end());
    return alvos;
}

std::vector<RibbonBar::KeyTipTarget> RibbonBar::tabKeyTips(int index) const
{
    if (index < 0 || index >= tabCount()) return {};
    // The tab's stored tips were already made unique at build time and are reserved here.
    std::vector<KeyTipTarget> alvos = m_tabs[index].keyTips;
    // A collapsed group's controls are out of sight: its button takes a tip of its own and opens the group.
    QSet<QString> usadas;
    for (const KeyTipTarget& a : alvos) usadas.insert(a.tip);
    std::vector<KeyTipTarget> recolhidos;
    for (RibbonGroup* g : m_tabs[index].groups) {
        // Expanded groups are skipped; only collapsed groups get a tip for their button.
        if (!g->isCollapsed()) continue;
        KeyTipTarget a;
        a.caption = g->caption();
        a.widget = g->collapsedButton();
        a.activate = [g] { g->showPopup(); };
        a.tab = index;
        recolhidos.push_back(a);
    }
    atribuirDicas(recolhidos, usadas);
    alvos.insert(alvos.end(), recolhidos.begin(), recolhidos.end());
    return alvos;
}

} // namespace kit
