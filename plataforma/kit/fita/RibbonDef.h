#pragma once

// A ribbon is declared as data: tabs hold groups, groups hold controls, and every control names the command it
// sends. RibbonBar builds the widgets from these tables, so a program's ribbon is a list of entries, not widget
// code per button. Captions, screen tips and icons come from the action registry by command number; `text` is only
// for the few controls that have no number of their own (a pop-up or submenu captioned in place).

#include "plataforma/quadro/CommandId.h"

#include <QString>
#include <vector>

namespace kit {

using quadro::CommandId;

enum class RibbonControlKind {
    Button,      // runs its command
    SplitButton, // runs its command; its arrow opens `items`
    PopupButton, // opens `items`
    ComboBox,    // a drop-down list; choosing an entry runs its command (a gallery in `items` is its drop-down)
    Label,       // text only
    Gallery,     // a slot whose items the program supplies: the ribbon's collection of the same number, or later
    Separator,   // in lists only
    Submenu,     // in lists only: a captioned list of `items`
    RadioItem,   // in lists only: an item that shows the radio mark its update handler gives
};

enum class RibbonControlSize {
    Large,
    Small,
    IconOnly
};

struct RibbonControlDef {
    RibbonControlKind kind = RibbonControlKind::Button;
    CommandId id = 0;
    RibbonControlSize size = RibbonControlSize::Large;
    QString text;               // caption in place of the command's string (controls without a string of their own)
    QString keyTip;             // key tip; empty: derived from the caption
    QString icon;               // theme icon name in place of the command's own
    bool newColumn = false;     // starts a new column of small controls (a sub-group)
    bool alwaysEnabled = false; // enabled even when no one on the route handles the command
    bool editable = false;      // combo boxes: the user may type
    bool rightAligned = false;  // tab-row controls: pushed to the right end
    int width = 0;              // combo boxes and galleries, pixels at 96 dpi; 0: natural
    int height = 0;             // galleries, pixels at 96 dpi
    std::vector<RibbonControlDef> items; // lists of split buttons, pop-ups and submenus; a combo's gallery

    static RibbonControlDef button(CommandId id, RibbonControlSize size = RibbonControlSize::Large)
    {
        RibbonControlDef s;
        s.id = id;
        s.size = size;
        return s;
    }
    static RibbonControlDef split(CommandId id, std::vector<RibbonControlDef> list,
                                  RibbonControlSize size = RibbonControlSize::Large)
    {
        RibbonControlDef s = button(id, size);
        s.kind = RibbonControlKind::SplitButton;
        s.items = std::move(list);
        return s;
    }
    static RibbonControlDef popup(CommandId id, std::vector<RibbonControlDef> list,
                                  RibbonControlSize size = RibbonControlSize::Large)
    {
        RibbonControlDef s = button(id, size);
        s.kind = RibbonControlKind::PopupButton;
        s.items = std::move(list);
        return s;
    }
    static RibbonControlDef combo(CommandId id, int width)
    {
        RibbonControlDef s = button(id, RibbonControlSize::Small);
        s.kind = RibbonControlKind::ComboBox;
        s.width = width;
        return s;
    }
    static RibbonControlDef label(CommandId id, const QString& text = QString())
    {
        RibbonControlDef s = button(id, RibbonControlSize::Small);
        s.kind = RibbonControlKind::Label;
        s.text = text;
        return s;
    }
    static RibbonControlDef gallery(CommandId id, int width, int height)
    {
        RibbonControlDef s = button(id, RibbonControlSize::Large);
        s.kind = RibbonControlKind::Gallery;
        s.width = width;
        s.height = height;
        return s;
    }
    static RibbonControlDef separator()
    {
        RibbonControlDef s;
        s.kind = RibbonControlKind::Separator;
        return s;
    }
    static RibbonControlDef submenu(const QString& text, std::vector<RibbonControlDef> list)
    {
        RibbonControlDef s;
        s.kind = RibbonControlKind::Submenu;
        s.text = text;
        s.items = std::move(list);
        return s;
    }
    static RibbonControlDef radio(CommandId id)
    {
        RibbonControlDef s = button(id, RibbonControlSize::Small);
        s.kind = RibbonControlKind::RadioItem;
        return s;
    }

    // Modifiers, for tables that read as one line per control.
    RibbonControlDef withKeyTip(const QString& tip) const
    {
        RibbonControlDef s = *this;
        s.keyTip = tip;
        return s;
    }
    RibbonControlDef withText(const QString& t) const
    {
        RibbonControlDef s = *this;
        s.text = t;
        return s;
    }
    RibbonControlDef withIcon(const QString& name) const
    {
        RibbonControlDef s = *this;
        s.icon = name;
        return s;
    }
    RibbonControlDef inNewColumn() const
    {
        RibbonControlDef s = *this;
        s.newColumn = true;
        return s;
    }
    RibbonControlDef always() const
    {
        RibbonControlDef s = *this;
        s.alwaysEnabled = true;
        return s;
    }
    RibbonControlDef editableCombo() const
    {
        RibbonControlDef s = *this;
        s.editable = true;
        return s;
    }
    RibbonControlDef atRight() const
    {
        RibbonControlDef s = *this;
        s.rightAligned = true;
        return s;
    }
    // A combo box whose drop-down is a gallery (`width` x `height` pixels at 96 dpi, taller lists scroll).
    RibbonControlDef withGalleryDropDown(CommandId galleryId, int width, int height) const
    {
        RibbonControlDef s = *this;
        s.items = {gallery(galleryId, width, height)};
        return s;
    }
};

struct RibbonGroupDef {
    CommandId id = 0;       // its string gives the caption
    CommandId launcher = 0; // dialog launcher's command; 0: none
    std::vector<RibbonControlDef> controls;
};

struct RibbonTabDef {
    RibbonTabDef() = default;
    RibbonTabDef(CommandId tabId, std::vector<RibbonGroupDef> tabGroups, QString tip = QString())
        : id(tabId), groups(std::move(tabGroups)), keyTip(std::move(tip))
    {
    }

    CommandId id = 0; // its string gives the caption
    std::vector<RibbonGroupDef> groups;
    QString keyTip; // empty: the caption's access key, else its first letter
};

struct QuickAccessItemDef {
    RibbonControlDef control;
    bool visible = true; // hidden items stay in the bar's customise list until the user ticks them
};

struct RibbonDef {
    CommandId applicationButton = 0; // 0: no application button
    QString applicationButtonIcon;
    std::vector<RibbonTabDef> tabs;
    std::vector<RibbonControlDef> tabRowControls; // at the right end of the tab row
    std::vector<QuickAccessItemDef> quickAccess;  // also the bar's default set
};

} // namespace kit
