/*
 * Keeps the recent-file list in m_entries, always with the pinned entries first, and shows it in a
 * QListWidget. After every change, refill rebuilds the widget's items from m_entries. The delegate
 * then paints each row from the item's path and two data roles. A click is split between pinning
 * and opening by comparing the cursor with the pin strip that areaPino gives, which is the same
 * strip the delegate draws in. setPinned and removeEntry emit entriesChanged after the rebuild.
 * openEntry only emits entryOpened with the path.
 */
#include "plataforma/kit/fita/BackstagePageRecent.h"

#include "plataforma/kit/fita/RibbonStyle.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int kRowHeight = 56;
constexpr int kPinWidth = 40;
// The custom roles that refill sets and the delegate reads are whether the entry is pinned and
// whether a line is drawn above the row.
constexpr int kRolePinned = Qt::UserRole + 1;
constexpr int kRoleSeparatorAbove = Qt::UserRole + 2;

// The pin strip is the rightmost 40 pixels of a row; the click handler and the painter both use
// it, so the clickable area matches the drawn pin.
QRect areaPino(const QRect& linha) { return QRect(linha.right() - kPinWidth, linha.top(), kPinWidth, linha.height()); }

// A file row: document icon, name over folder, and a pin that shows on pinned rows and on the row under the mouse.
class DelegateRecente : public QStyledItemDelegate {
public:
    explicit DelegateRecente(QObject* parent) : QStyledItemDelegate(parent)
    {
        m_documento = RibbonStyle::icon(QStringLiteral("x-office-spreadsheet;application-vnd.ms-excel;text-x-generic"),
                                        QStringLiteral("M"));
        m_pino = RibbonStyle::icon(QStringLiteral("window-pin;pin"), QStringLiteral("P"));
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = opt.rect;
        // Hover state depends on the mouse tracking and WA_Hover that the constructor sets on the
        // list.
        const bool sobre = opt.state & QStyle::State_MouseOver;
        const bool fixado = index.data(kRolePinned).toBool();
        if (sobre) p->fillRect(r, RibbonStyle::hover());
        // Only the first unpinned row under a pinned one carries this flag, so a single line
        // divides the two parts.
        if (index.data(kRoleSeparatorAbove).toBool()) {
            p->setPen(RibbonStyle::groupSeparator());
            p->drawLine(r.left() + 8, r.top(), r.right() - 8, r.top());
        }
        // The 32 pixel icon is centred vertically: in a 56 pixel row its top is 12 pixels down.
        RibbonStyle::paintIcon(*p, m_documento, QRect(r.left() + 10, r.top() + (r.height() - 32) / 2, 32, 32));

        const QString caminho = index.data(Qt::DisplayRole).toString();
        const QFileInfo info(caminho);
        QFont nome = QApplication::font();
        nome.setPixelSize(14);
        QFont pasta = QApplication::font();
        pasta.setPixelSize(11);
        // The text area starts past the icon and stops 6 pixels before the pin strip; in a 400
        // pixel row it is 400 - 54 - 46 = 300 pixels wide, with the name at its top and the folder
        // at its bottom.
        const QRect texto = r.adjusted(54, 8, -kPinWidth - 6, -8);
        p->setFont(nome);
        p->setPen(RibbonStyle::text());
        p->drawText(texto, Qt::AlignLeft | Qt::AlignTop,
                    QFontMetrics(nome).elidedText(info.fileName(), Qt::ElideMiddle, texto.width()));
        p->setFont(pasta);
        p->setPen(RibbonStyle::textMuted());
        p->drawText(texto, Qt::AlignLeft | Qt::AlignBottom,
                    QFontMetrics(pasta).elidedText(QDir::toNativeSeparators(info.absolutePath()), Qt::ElideMiddle,
                                                   texto.width()));
        // The pin is drawn only on pinned rows and on the row under the mouse. On a hovered
        // unpinned row it uses the disabled look. On a pinned row it sits on a filled circle.
        if (fixado || sobre) {
            const QRect pino = areaPino(r);
            const QRect icone(pino.center().x() - 8, pino.center().y() - 8, 16, 16);
            if (fixado) {
                p->setPen(Qt::NoPen);
                p->setBrush(RibbonStyle::checked());
                p->drawEllipse(icone.adjusted(-5, -5, 5, 5));
            }
            RibbonStyle::paintIcon(*p, m_pino, icone, fixado ? QIcon::Normal : QIcon::Disabled);
        }
        p->restore();
    }

    // The width is nominal; the row height is what fixes the layout.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {400, kRowHeight}; }

private:
    QIcon m_documento;
    QIcon m_pino;
};

} // namespace

BackstagePageRecent::BackstagePageRecent(const Texts& texts, QWidget* parent) : QWidget(parent), m_texts(texts)
{
    setObjectName(QStringLiteral("backstagePageRecent"));
    m_title = new QLabel(texts.title, this);
    m_title->setObjectName(QStringLiteral("backstageRecentTitle"));
    QFont ft = QApplication::font();
    ft.setPixelSize(26);
    ft.setWeight(QFont::Light);
    m_title->setFont(ft);
    m_title->setStyleSheet(QStringLiteral("color: #262b33;"));

    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: #e3e6ea;"));

    m_empty = new QLabel(texts.empty, this);
    m_empty->setStyleSheet(QStringLiteral("color: #6b727c;"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("backstageRecentList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Rows act as buttons, so they are never selected or focused.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setItemDelegate(new DelegateRecente(m_list));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: #ffffff; }"));
    m_list->viewport()->setAttribute(Qt::WA_Hover);

    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = m_list->row(item);
        // itemClicked carries no position, so the cursor is read at handling time and mapped into
        // the viewport to test it against the pin strip.
        const QPoint cursor = m_list->viewport()->mapFromGlobal(QCursor::pos());
        if (areaPino(m_list->visualItemRect(item)).contains(cursor))
            setPinned(row, !m_entries.value(row).pinned);
        else
            openEntry(row);
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QListWidgetItem* item = m_list->itemAt(pos);
        if (!item) return;
        QMenu* menu = createContextMenu(m_list->row(item), this);
        // popup returns at once, so the menu deletes itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_list->viewport()->mapToGlobal(pos));
    });

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(40, 28, 40, 20);
    l->setSpacing(10);
    l->addWidget(m_title);
    l->addWidget(linha);
    l->addWidget(m_empty);
    l->addWidget(m_list, 1);
    // The first refill runs on an empty list, so the page starts by showing the empty-list label.
    refill();
}

void BackstagePageRecent::setEntries(const QList<Entry>& entries)
{
    // Pinned first, each part in the order given.
    m_entries.clear();
    // Two passes give a stable split: [A, B*, C, D*] becomes [B*, D*, A, C].
    for (const Entry& e : entries)
        if (e.pinned) m_entries.push_back(e);
    for (const Entry& e : entries)
        if (!e.pinned) m_entries.push_back(e);
    refill();
}

void BackstagePageRecent::refill()
{
    m_list->clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        auto* item = new QListWidgetItem(m_entries[i].path, m_list);
        item->setData(kRolePinned, m_entries[i].pinned);
        // The flag is set only where the previous entry is pinned and this one is not.
        item->setData(kRoleSeparatorAbove, i > 0 && m_entries[i - 1].pinned && !m_entries[i].pinned);
        item->setToolTip(QDir::toNativeSeparators(m_entries[i].path));
    }
    // The label and the list take turns: exactly one of them is visible.
    m_empty->setVisible(m_entries.isEmpty());
    m_list->setVisible(!m_entries.isEmpty());
}

void BackstagePageRecent::setPinned(int row, bool pinned)
{
    // An out-of-range row or an unchanged state returns without a rebuild or a signal.
    if (row < 0 || row >= m_entries.size() || m_entries[row].pinned == pinned) return;
    QList<Entry> lista = m_entries;
    Entry e = lista.takeAt(row);
    e.pinned = pinned;
    // A newly pinned file joins the end of the pinned ones; an unpinned one heads the rest.
    int fixados = 0;
    while (fixados < lista.size() && lista[fixados].pinned) ++fixados;
    lista.insert(fixados, e);
    m_entries = lista;
    refill();
    // The signal comes after refill, so listeners that read entries() or the list see the new
    // state.
    emit entriesChanged();
}

void BackstagePageRecent::removeEntry(int row)
{
    // Out-of-range rows are ignored, with no signal.
    if (row < 0 || row >= m_entries.size()) return;
    m_entries.removeAt(row);
    refill();
    emit entriesChanged();
}

void BackstagePageRecent::openEntry(int row)
{
    if (row < 0 || row >= m_entries.size()) return;
    // Opening the file is left to whoever listens for entryOpened.
    emit entryOpened(m_entries[row].path);
}

QMenu* BackstagePageRecent::createContextMenu(int row, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("backstageRecentMenu"));
    menu->setStyleSheet(RibbonStyle::menuStyleSheet());
    // For an out-of-range row the styled menu comes back with no actions.
    if (row < 0 || row >= m_entries.size()) return menu;
    const QString caminho = m_entries[row].path;
    const bool fixado = m_entries[row].pinned;
    // Acts on the file, not the row number: the list may have moved by the time the menu is answered.
    auto linhaAtual = [this, caminho] {
        for (int i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].path == caminho) return i;
        return -1;
    };
    QAction* pino = menu->addAction(fixado ? m_texts.unpin : m_texts.pin);
    pino->setObjectName(fixado ? QStringLiteral("recentUnpin") : QStringLiteral("recentPin"));
    // fixado is the state when the menu was built, so the action sets the opposite of that state
    // rather than toggling whatever state the entry has later.
    connect(pino, &QAction::triggered, this, [this, linhaAtual, fixado] { setPinned(linhaAtual(), !fixado); });
    QAction* remover = menu->addAction(m_texts.remove);
    remover->setObjectName(QStringLiteral("recentRemove"));
    connect(remover, &QAction::triggered, this, [this, linhaAtual] { removeEntry(linhaAtual()); });
    return menu;
}

} // namespace kit
