#pragma once

// The main window's ribbon as data: the texts of every command the ribbon, the quick access bar and the backstage
// show ("description\ncaption"), the eight tabs with their groups, the controls at the right end of the tab row
// (with the "Opções" pop-up), the quick access bar's default set, the accelerators and the theme icon names.
// The main frame hands these to the ribbon kit; nothing here builds a widget.

#include "plataforma/kit/fita/RibbonDef.h"
#include "plataforma/kit/fita/RibbonShortcutManager.h"

#include <vector>

namespace kit {
class RibbonActionRegistry;
}
namespace quadro {
class StringTable;
}

namespace FitaMontivel {

// Adds the texts of the ribbon's tabs, groups and commands, the tab row, the quick access bar and the backstage.
void RegistrarTextos(quadro::StringTable& textos);
// Theme icon names (breeze first, then freedesktop names as fallbacks) for the commands that show an icon.
void RegistrarIcones(kit::RibbonActionRegistry& registro);

// The tabs, in the ribbon's order.
kit::RibbonTabDef AbaPaginaInicial();
kit::RibbonTabDef AbaEmpreendimento();
kit::RibbonTabDef AbaFinanciamentos();
kit::RibbonTabDef AbaTaxas();
kit::RibbonTabDef AbaPermutas();
kit::RibbonTabDef AbaResultados();
kit::RibbonTabDef AbaMonteCarlo();
kit::RibbonTabDef AbaRelatorios();

// Controls at the right end of the tab row: expand, minimise, the "Opções" pop-up and "Sobre".
std::vector<kit::RibbonControlDef> ControlesLinhaAbas();
// The "Opções" pop-up's list (styles, font, layout and frame options).
std::vector<kit::RibbonControlDef> MenuOpcoes();
// The quick access bar, in order; also its default set.
std::vector<kit::QuickAccessItemDef> AcessoRapido();
// Commands at the foot of the quick access bar's customise menu.
std::vector<quadro::CommandId> ComandosMenuAcessoRapido();

// The whole ribbon: application button, tabs, tab row and quick access bar.
kit::RibbonDef Fita();

// The accelerator table, in stored order (a key may repeat: the first enabled command wins).
std::vector<kit::RibbonShortcutManager::Entry> Aceleradores();

} // namespace FitaMontivel
