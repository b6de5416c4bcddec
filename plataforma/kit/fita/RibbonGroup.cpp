/*
 * Builds one ribbon group around a Body widget, which holds the column layout and paints the
 * caption and launcher. Body is the single piece that moves: it sits in the group's own layout
 * while expanded and in the pop-up frame while collapsed, where the collapsed button takes its
 * place. addLarge and addSmall append columns. Small controls stack in the current column up to
 * kRows, each in a fixed-height cell kept in m_cells so that refreshLayout can apply a new row
 * height. expandedWidth and collapsedWidth report the two widths a caller compares.
 */
#include "plataforma/kit/fita/RibbonGroup.h"

#include "plataforma/kit/fita/RibbonButton.h"
#include "plataforma/kit/fita/RibbonStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace kit {

// The group's controls with its caption and launcher: inside the group, or in its pop-up while collapsed.
class RibbonGroup::Body : public QWidget {
public:
    Body(RibbonGroup& group) : QWidget(&group), m_group(group) {}

    QSize sizeHint() const override
    {
        const QSize s = QWidget::sizeHint();
        // The layout's own hint may be narrower than the caption; the wider of the two is used.
        return {qMax(s.width(), minimumCaptionWidth()), s.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (m_group.m_launcher)
            m_group.m_launcher->move(width() - 20, height() - RibbonStyle::groupCaptionHeight() + 2);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int legenda = RibbonStyle::groupCaptionHeight();
        const int capTop = height() - legenda;
        p.setFont(RibbonStyle::captionFont());
        p.setPen(RibbonStyle::textMuted());
        // When a launcher sits at the caption band's right, the text area loses 18 px so the
        // centred caption stays clear of it.
        const int margemLancador = m_group.m_launcher ? 18 : 0;
        p.drawText(QRect(4, capTop, width() - 8 - margemLancador, legenda - 3), Qt::AlignHCenter | Qt::AlignVCenter,
                   m_group.m_caption);
    }

private:
    // A group is never narrower than its caption (and its launcher).
    int minimumCaptionWidth() const
    {
        // Example: a caption 60 px wide with a launcher needs 60 + 20 + 18 = 98 px.
        return QFontMetrics(RibbonStyle::captionFont()).horizontalAdvance(m_group.m_caption) + 20 +
               (m_group.m_launcher ? 18 : 0);
    }

    RibbonGroup& m_group;
};

namespace {

// The pop-up of a collapsed group: the page's colour with a thin border.
class PainelGrupo : public QFrame {
public:
    // As a Qt::Popup the frame closes itself on a click outside it.
    explicit PainelGrupo(QWidget* parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), RibbonStyle::panel());
        p.setPen(RibbonStyle::border().darker(110));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    m_body = new Body(*this);
    m_columns = new QHBoxLayout(m_body);
    // The bottom margin equal to the caption height reserves the band where Body paints the
    // caption.
    m_columns->setContentsMargins(6, 3, 7, RibbonStyle::groupCaptionHeight());
    m_columns->setSpacing(2);

    m_collapsedButton = new RibbonButton(RibbonControlKind::PopupButton, RibbonControlSize::Large, this);
    m_collapsedButton->setCaption(caption);
    m_collapsedButton->setFixedHeight(RibbonStyle::contentHeight() + RibbonStyle::groupCaptionHeight() - 6);
    m_collapsedButton->hide();
    connect(m_collapsedButton, &QToolButton::clicked, this, &RibbonGroup::showPopup);

    m_popup = new PainelGrupo(this);
    auto* lp = new QVBoxLayout(m_popup);
    lp->setContentsMargins(1, 1, 1, 1);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_body);
    // A fixed horizontal policy keeps the group at its hinted width.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void RibbonGroup::addLarge(QWidget* control)
{
    // A large control ends the current small column, so the next addSmall starts a new one.
    m_smallColumn = nullptr;
    m_columns->addWidget(control, 0, Qt::AlignTop);
}

void RibbonGroup::addSmall(QWidget* control, bool newColumn)
{
    // A new column opens when there is none, when asked, or when the current one already holds
    // kRows controls. With kRows of 3, the fourth small control in a row of calls opens a second
    // column.
    if (!m_smallColumn || newColumn || m_smallCount == RibbonStyle::kRows) {
        m_smallColumn = new QVBoxLayout;
        m_smallColumn->setSpacing(0);
        m_smallColumn->setContentsMargins(0, 0, 0, 0);
        m_smallColumn->setAlignment(Qt::AlignTop);
        m_columns->addLayout(m_smallColumn);
        m_smallCount = 0;
    }
    // Each control sits left-aligned in a cell with a trailing stretch, so it keeps its own width.
    // The fixed cell height lines rows up across columns.
    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(control, 0, Qt::AlignLeft | Qt::AlignVCenter);
    linha->addStretch();
    auto* celula = new QWidget;
    celula->setLayout(linha);
    celula->setFixedHeight(RibbonStyle::rowHeight());
    m_smallColumn->addWidget(celula);
    m_cells.push_back(celula);
    ++m_smallCount;
}

void RibbonGroup::setLauncher(QToolButton* launcher)
{
    m_launcher = launcher;
    // As a child of Body, the launcher goes into the pop-up with it. updateGeometry is needed
    // because the minimum caption width now counts 18 px for it.
    launcher->setParent(m_body);
    launcher->setFixedSize(16, 16);
    launcher->raise();
    m_body->updateGeometry();
}

int RibbonGroup::expandedWidth() const { return m_body->sizeHint().width(); }

// The 6 px match the 3 px side margins the layout takes while collapsed.
int RibbonGroup::collapsedWidth() const { return m_collapsedButton->sizeHint().width() + 6; }

void RibbonGroup::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed) return;
    m_collapsed = collapsed;
    // Any open pop-up is closed before Body changes parent.
    closePopup();
    if (collapsed) {
        // The button shows the icon of the group's first control that has one.
        QIcon icone;
        // The first icon found, in findChildren order, wins; with none, the override is a null
        // icon.
        for (RibbonButton* b : m_body->findChildren<RibbonButton*>())
            if (!b->icon().isNull()) {
                icone = b->icon();
                break;
            }
        m_collapsedButton->setIconOverride(icone);
        m_layout->removeWidget(m_body);
        // Adding Body to the pop-up's layout reparents it, and a reparented widget is hidden,
        // hence the show().
        m_popup->layout()->addWidget(m_body);
        m_body->show();
        m_layout->addWidget(m_collapsedButton, 0, Qt::AlignTop | Qt::AlignHCenter);
        m_layout->setContentsMargins(3, 3, 3, 0);
        m_collapsedButton->show();
    } else {
        m_layout->removeWidget(m_collapsedButton);
        m_collapsedButton->hide();
        m_popup->layout()->removeWidget(m_body);
        // Body is taken back as the group's child before it rejoins the group's layout.
        m_body->setParent(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->addWidget(m_body);
        m_body->show();
    }
    updateGeometry();
    update();
}

void RibbonGroup::refreshLayout()
{
    m_columns->setContentsMargins(6, 3, 7, RibbonStyle::groupCaptionHeight());
    for (QWidget* c : m_cells) c->setFixedHeight(RibbonStyle::rowHeight());
    m_collapsedButton->setFixedHeight(RibbonStyle::contentHeight() + RibbonStyle::groupCaptionHeight() - 6);
    // Size hints are cached a layout at a time: every level is told, so the group's widths are current now.
    for (QWidget* w : m_body->findChildren<QWidget*>()) {
        if (w->layout()) w->layout()->invalidate();
        w->updateGeometry();
    }
    m_columns->invalidate();
    m_body->updateGeometry();
    m_body->update();
    updateGeometry();
}

void RibbonGroup::showPopup()
{
    if (!m_collapsed) return;
    m_popup->adjustSize();
    // The 2 px cover the pop-up layout's 1 px margin on each side.
    const QSize s = m_body->sizeHint() + QSize(2, 2);
    QRect r(mapToGlobal(QPoint(0, height())), s);
    // Near the screen's right edge the pop-up opens leftwards, whole.
    if (const QScreen* tela = screen()) {
        const QRect livre = tela->availableGeometry();
        // Example: with the screen's right at 1919, a 300 px pop-up starting at 1800 would end at
        // 2099, so it is moved to span 1620..1919. One wider than the screen is pinned at its left
        // edge.
        if (r.right() > livre.right()) r.moveRight(qMax(livre.left() + r.width() - 1, livre.right()));
    }
    m_popup->setGeometry(r);
    m_popup->show();
}

void RibbonGroup::closePopup()
{
    if (m_popup->isVisible()) m_popup->hide();
}

void RibbonGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(RibbonStyle::groupSeparator());
    // The separator is drawn at the right edge, inset 6 px top and bottom.
    p.drawLine(width() - 1, 6, width() - 1, height() - 6);
}

} // namespace kit
