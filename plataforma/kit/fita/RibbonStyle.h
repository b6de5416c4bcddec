#pragma once

// Colours, sizes and icons shared by the ribbon, the quick access bar and the backstage, so the three read as one
// product. Sizes are at 96 dpi; Qt scales them on high-density screens.

#include "plataforma/quadro/CommandId.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QRect;
class QWidget;

class QMenu;

namespace kit {

// Tells the ribbon pieces that the ribbon's font or colours have changed.
class RibbonStyleNotifier : public QObject {
    Q_OBJECT
signals:
    void fontChanged();
    void paletteChanged();
};

// The colours every ribbon piece paints with. The program may swap the whole set (its visual themes); pieces read
// it when they paint, so a repaint shows the new set.
struct RibbonPalette {
    QColor accent{0x1f, 0x5f, 0xa9};
    QColor accentDark{0x17, 0x4a, 0x85};
    QColor accentLight{0x2f, 0x72, 0xbf};
    QColor panel{0xff, 0xff, 0xff};
    QColor tabRow{0xf4, 0xf6, 0xf9};
    QColor border{0xd9, 0xdd, 0xe3};
    QColor groupSeparator{0xe3, 0xe6, 0xea};
    QColor text{0x26, 0x2b, 0x33};
    QColor textMuted{0x6b, 0x72, 0x7c};
    QColor textDisabled{0xa9, 0xae, 0xb5};
    QColor hover{0xe6, 0xf0, 0xfb};
    QColor pressed{0xc9, 0xdf, 0xf7};
    QColor checked{0xd6, 0xe7, 0xf9};
    QColor checkedBorder{0x8f, 0xb8, 0xe6};
    QColor keyTip{0x33, 0x38, 0x40};
    QColor tabText{0x26, 0x2b, 0x33}; // captions of the tabs not chosen
    QColor tabHover{0xe8, 0xec, 0xf1};
    QColor tabChosen{0x1f, 0x5f, 0xa9}; // caption and underline of the chosen tab
    QColor applicationText{0xff, 0xff, 0xff};

    bool operator==(const RibbonPalette&) const = default;
};

struct RibbonStyle {
    // Palette: by default a sober blue accent on white, greys for structure.
    static const RibbonPalette& palette();
    static void setPalette(const RibbonPalette& palette);

    static QColor accent() { return palette().accent; }
    static QColor accentDark() { return palette().accentDark; }
    static QColor accentLight() { return palette().accentLight; }
    static QColor panel() { return palette().panel; }
    static QColor tabRow() { return palette().tabRow; }
    static QColor border() { return palette().border; }
    static QColor groupSeparator() { return palette().groupSeparator; }
    static QColor text() { return palette().text; }
    static QColor textMuted() { return palette().textMuted; }
    static QColor textDisabled() { return palette().textDisabled; }
    static QColor hover() { return palette().hover; }
    static QColor pressed() { return palette().pressed; }
    static QColor checked() { return palette().checked; }
    static QColor checkedBorder() { return palette().checkedBorder; }
    static QColor keyTip() { return palette().keyTip; }

    // Art drawn at the right end of the tab row, behind its controls; a null picture for none.
    static void setTabRowPicture(const QPixmap& picture);
    static const QPixmap& tabRowPicture();

    static constexpr int kTabRowHeight = 30;
    static constexpr int kQuickAccessHeight = 28;
    static constexpr int kRowHeight = 24; // one small control
    static constexpr int kRows = 3;       // small controls per column
    static constexpr int kContentHeight = kRowHeight * kRows;
    static constexpr int kGroupCaptionHeight = 20;
    static constexpr int kLargeIcon = 32;
    static constexpr int kSmallIcon = 16;
    static constexpr int kLargeButtonMinWidth = 46;
    // The same heights grown, where the ribbon's font needs more room than the built-in one.
    static int rowHeight();
    static int contentHeight();
    static int groupCaptionHeight();

    static QString menuStyleSheet(); // drop-down lists of the ribbon, the quick access bar and the backstage
    static QFont font();             // body text of controls
    static QFont captionFont();      // group captions, a pixel smaller than the body
    static QFont tabFont();          // a pixel larger than the body
    static QFont boldFont();         // the body's, bold (titles of tips and list headings)
    // The ribbon's body font (its pixel size sets the caption and tab fonts too); every piece that follows the
    // style takes it, relaid out and repainted. resetFont goes back to the built-in 12-pixel font.
    static void setFont(const QFont& font);
    static void resetFont();
    static RibbonStyleNotifier* notifier();
    // Sets `widget`'s font from `which` now and again whenever the ribbon's font changes.
    static void followFont(QWidget* widget, const std::function<QFont()>& which = &RibbonStyle::font);
    // Gives a ribbon list the menu style sheet of the colours in force, and again whenever they change: a list
    // built under one look is opened under another (the look applied after the ribbon is built, or changed later).
    static void followMenuStyle(QMenu* menu);

    // Draws the hover / pressed / checked background of a flat control.
    static void paintButtonFrame(QPainter& p, const QRect& r, bool hovered, bool pressed, bool checked);
    // A small down arrow centred on (x, y).
    static void paintArrow(QPainter& p, int x, int y, const QColor& color);

    // Icons come from the freedesktop theme (Breeze when the platform names none). When the theme lacks every name
    // given, a plain generated glyph stands in: a rounded tile with the caption's first letter, so a control never
    // shows a hole.
    static void ensureIconTheme();
    static QIcon icon(const QString& names, const QString& caption = QString());
    // The theme's icon of the first name it has, or a null icon (menus then show none).
    static QIcon themeIcon(const QString& names);
    static QIcon letterIcon(const QString& caption);
    // Paints a theme icon at any size, sharp: sizes the theme draws are taken as drawn, larger ones from its
    // vector drawing rather than blown up from a small one.
    static void paintIcon(QPainter& p, const QIcon& icon, const QRect& r, QIcon::Mode mode = QIcon::Normal);
    static QPixmap pixmap(const QIcon& icon, int size);
};

} // namespace kit
