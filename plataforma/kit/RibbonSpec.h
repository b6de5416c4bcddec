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
    ComboBox,    // a drop-down list; choosing an entry runs its command
    Label,       // text only
    Gallery,     // a slot whose items the program supplies later
    Separator,   // in lists only
    Submenu,     // in lists only: a captioned list of `items`
    RadioItem,   // in lists only: an item that shows the radio mark its update handler gives
};

enum class RibbonControlSize { Large, Small, IconOnly };

struct RibbonControlSpec {
    RibbonControlKind kind = RibbonControlKind::Button;
    CommandId id = 0;
    RibbonControlSize size = RibbonControlSize::Large;
    QString text;          // caption in place of the command's string (controls without a string of their own)
    QString keyTip;        // key tip; empty: derived from the caption
    QString icon;          // theme icon name in place of the command's own
    bool newColumn = false;     // starts a new column of small controls (a sub-group)
    bool alwaysEnabled = false; // enabled even when no one on the route handles the command
    bool editable = false;      // combo boxes: the user may type
    bool rightAligned = false;  // tab-row controls: pushed to the right end
    int width = 0;              // combo boxes and galleries, pixels at 96 dpi; 0: natural
    int height = 0;             // galleries, pixels at 96 dpi
    std::vector<RibbonControlSpec> items; // lists of split buttons, pop-ups and submenus

    static RibbonControlSpec button(CommandId id, RibbonControlSize size = RibbonControlSize::Large)
    {
        RibbonControlSpec s;
        s.id = id;
        s.size = size;
        return s;
    }
    static RibbonControlSpec split(CommandId id, std::vector<RibbonControlSpec> list,
                                   RibbonControlSize size = RibbonControlSize::Large)
    {
        RibbonControlSpec s = button(id, size);
        s.kind = RibbonControlKind::SplitButton;
        s.items = std::move(list);
        return s;
    }
    static RibbonControlSpec popup(CommandId id, std::vector<RibbonControlSpec> list,
                                   RibbonControlSize size = RibbonControlSize::Large)
    {
        RibbonControlSpec s = button(id, size);
        s.kind = RibbonControlKind::PopupButton;
        s.items = std::move(list);
        return s;
    }
    static RibbonControlSpec combo(CommandId id, int width)
    {
        RibbonControlSpec s = button(id, RibbonControlSize::Small);
        s.kind = RibbonControlKind::ComboBox;
        s.width = width;
        return s;
    }
    static RibbonControlSpec label(CommandId id, const QString& text = QString())
    {
        RibbonControlSpec s = button(id, RibbonControlSize::Small);
        s.kind = RibbonControlKind::Label;
        s.text = text;
        return s;
    }
    static RibbonControlSpec gallery(CommandId id, int width, int height)
    {
        RibbonControlSpec s = button(id, RibbonControlSize::Large);
        s.kind = RibbonControlKind::Gallery;
        s.width = width;
        s.height = height;
        return s;
    }
    static RibbonControlSpec separator()
    {
        RibbonControlSpec s;
        s.kind = RibbonControlKind::Separator;
        return s;
    }
    static RibbonControlSpec submenu(const QString& text, std::vector<RibbonControlSpec> list)
    {
        RibbonControlSpec s;
        s.kind = RibbonControlKind::Submenu;
        s.text = text;
        s.items = std::move(list);
        return s;
    }
    static RibbonControlSpec radio(CommandId id)
    {
        RibbonControlSpec s = button(id, RibbonControlSize::Small);
        s.kind = RibbonControlKind::RadioItem;
        return s;
    }

    // Modifiers, for tables that read as one line per control.
    RibbonControlSpec withKeyTip(const QString& tip) const { RibbonControlSpec s = *this; s.keyTip = tip; return s; }
    RibbonControlSpec withText(const QString& t) const { RibbonControlSpec s = *this; s.text = t; return s; }
    RibbonControlSpec withIcon(const QString& name) const { RibbonControlSpec s = *this; s.icon = name; return s; }
    RibbonControlSpec inNewColumn() const { RibbonControlSpec s = *this; s.newColumn = true; return s; }
    RibbonControlSpec always() const { RibbonControlSpec s = *this; s.alwaysEnabled = true; return s; }
    RibbonControlSpec editableCombo() const { RibbonControlSpec s = *this; s.editable = true; return s; }
    RibbonControlSpec atRight() const { RibbonControlSpec s = *this; s.rightAligned = true; return s; }
};

struct RibbonGroupSpec {
    CommandId id = 0;       // its string gives the caption
    CommandId launcher = 0; // dialog launcher's command; 0: none
    std::vector<RibbonControlSpec> controls;
};

struct RibbonTabSpec {
    RibbonTabSpec() = default;
    RibbonTabSpec(CommandId tabId, std::vector<RibbonGroupSpec> tabGroups, QString tip = QString())
        : id(tabId), groups(std::move(tabGroups)), keyTip(std::move(tip))
    {
    }

    CommandId id = 0; // its string gives the caption
    std::vector<RibbonGroupSpec> groups;
    QString keyTip;   // empty: the caption's access key, else its first letter
};

struct QuickAccessItemSpec {
    RibbonControlSpec control;
    bool visible = true; // hidden items stay in the bar's customise list until the user ticks them
};

struct RibbonSpec {
    CommandId applicationButton = 0; // 0: no application button
    QString applicationButtonIcon;
    std::vector<RibbonTabSpec> tabs;
    std::vector<RibbonControlSpec> tabRowControls; // at the right end of the tab row
    std::vector<QuickAccessItemSpec> quickAccess;  // also the bar's default set
};

}  // namespace kit
