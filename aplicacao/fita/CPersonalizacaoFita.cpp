/*
 * Keeps an editable copy of the ribbon tree and turns it back into a ribbon definition.
 * DaEspecificacao copies a definition into tabs, groups and controls, all of them shown. Items are
 * then addressed by CaminhoFita paths, and every editing method first checks its path with Valido.
 * Definicao rebuilds a definition from the shown items only. CategoriasComandos separately lists
 * the commands that can be added, tab by tab.
 */
#include "aplicacao/fita/CPersonalizacaoFita.h"

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/quadro/StringTable.h"

#include <algorithm>
#include <set>

CPersonalizacaoFita CPersonalizacaoFita::DaEspecificacao(const kit::RibbonDef& spec)
{
    CPersonalizacaoFita p;
    for (const kit::RibbonTabDef& t : spec.tabs) {
        AbaFitaPersonalizada aba;
        aba.id = t.id;
        aba.dica = t.keyTip;
        for (const kit::RibbonGroupDef& g : t.groups) {
            GrupoFitaPersonalizado grupo;
            grupo.id = g.id;
            grupo.lancador = g.launcher;
            // Controls from the definition start shown and marked as the program's own, so Remover
            // refuses them.
            for (const kit::RibbonControlDef& c : g.controls) grupo.controles.push_back({c, true, false});
            aba.grupos.push_back(std::move(grupo));
        }
        p.abas.push_back(std::move(aba));
    }
    return p;
}

kit::RibbonDef CPersonalizacaoFita::Definicao(const kit::RibbonDef& base) const
{
    kit::RibbonDef r = base;
    r.tabs.clear();
    for (const AbaFitaPersonalizada& a : abas) {
        if (!a.visivel) continue;
        std::vector<kit::RibbonGroupDef> grupos;
        for (const GrupoFitaPersonalizado& g : a.grupos) {
            // A hidden group is dropped entirely, but a shown group whose controls are all hidden
            // is still emitted, empty; a shown tab with every group hidden likewise stays, with no
            // groups.
            if (!g.visivel) continue;
            kit::RibbonGroupDef gs;
            gs.id = g.id;
            gs.launcher = g.lancador;
            for (const ControleFitaPersonalizado& c : g.controles)
                if (c.visivel) gs.controls.push_back(c.spec);
            grupos.push_back(std::move(gs));
        }
        r.tabs.emplace_back(a.id, std::move(grupos), a.dica);
    }
    return r;
}

bool CPersonalizacaoFita::Valido(const CaminhoFita& c) const
{
    if (c.aba < 0 || c.aba >= static_cast<int>(abas.size())) return false;
    const auto& grupos = abas[c.aba].grupos;
    // A path that stops at the tab must also stop at the control: with tab 0 present, {0, -1, 2}
    // is rejected and {0, -1, -1} is accepted.
    if (c.grupo == -1) return c.controle == -1;
    if (c.grupo < 0 || c.grupo >= static_cast<int>(grupos.size())) return false;
    if (c.controle == -1) return true;
    return c.controle >= 0 && c.controle < static_cast<int>(grupos[c.grupo].controles.size());
}

void CPersonalizacaoFita::DefinirVisivel(const CaminhoFita& c, bool visivel)
{
    // The depth of the path picks the level: no group means the tab itself, and no control means
    // the group.
    if (!Valido(c)) return;
    AbaFitaPersonalizada& a = abas[c.aba];
    if (c.grupo < 0)
        a.visivel = visivel;
    else if (c.controle < 0)
        a.grupos[c.grupo].visivel = visivel;
    else
        a.grupos[c.grupo].controles[c.controle].visivel = visivel;
}

bool CPersonalizacaoFita::Visivel(const CaminhoFita& c) const
{
    if (!Valido(c)) return false;
    const AbaFitaPersonalizada& a = abas[c.aba];
    if (c.grupo < 0) return a.visivel;
    if (c.controle < 0) return a.grupos[c.grupo].visivel;
    return a.grupos[c.grupo].controles[c.controle].visivel;
}

namespace {
template <typename V>
int Trocar(V& v, int i, int delta)
{
    // At either end the item stays where it is: with three tabs, moving tab 2 by +1 gives j = 3,
    // so 2 is returned and nothing is swapped.
    const int j = i + delta;
    if (j < 0 || j >= static_cast<int>(v.size())) return i;
    std::swap(v[i], v[j]);
    return j;
}
} // namespace

CaminhoFita CPersonalizacaoFita::Mover(const CaminhoFita& c, int delta)
{
    if (!Valido(c)) return c;
    CaminhoFita r = c;
    if (c.grupo < 0)
        r.aba = Trocar(abas, c.aba, delta);
    else if (c.controle < 0)
        r.grupo = Trocar(abas[c.aba].grupos, c.grupo, delta);
    else
        r.controle = Trocar(abas[c.aba].grupos[c.grupo].controles, c.controle, delta);
    return r;
}

CaminhoFita CPersonalizacaoFita::Adicionar(const CaminhoFita& c, quadro::CommandId id)
{
    // Fails with the default path, which Valido rejects, when c stops at a tab or id is 0.
    if (!Valido(c) || c.grupo < 0 || id == 0) return {};
    auto& controles = abas[c.aba].grupos[c.grupo].controles;
    // A path at a group appends; a path at a control inserts right after it, so control 1 of a
    // group of four puts the new button at 2. The new button is small, shown and marked as the
    // user's.
    const int pos = c.controle < 0 ? static_cast<int>(controles.size()) : c.controle + 1;
    controles.insert(controles.begin() + pos,
                     {kit::RibbonControlDef::button(id, kit::RibbonControlSize::Small), true, true});
    return {c.aba, c.grupo, pos};
}

bool CPersonalizacaoFita::Remover(const CaminhoFita& c)
{
    if (!Valido(c) || c.controle < 0) return false;
    auto& controles = abas[c.aba].grupos[c.grupo].controles;
    // A control that came from the definition makes this return false with the list untouched.
    if (!controles[c.controle].doUsuario) return false;
    controles.erase(controles.begin() + c.controle);
    return true;
}

namespace {
void ColetarComandos(const std::vector<kit::RibbonControlDef>& controles, std::vector<quadro::CommandId>& ids,
                     std::set<quadro::CommandId>& vistos)
{
    for (const kit::RibbonControlDef& c : controles) {
        // Only kinds that run a command are collected, but the nested items of every control are
        // searched, whatever its kind.
        const bool executa = c.kind == kit::RibbonControlKind::Button ||
                             c.kind == kit::RibbonControlKind::SplitButton ||
                             c.kind == kit::RibbonControlKind::RadioItem;
        // vistos keeps only the first occurrence, so a command met twice keeps its first position.
        if (executa && c.id != 0 && vistos.insert(c.id).second) ids.push_back(c.id);
        ColetarComandos(c.items, ids, vistos);
    }
}
} // namespace

std::vector<CategoriaComandos> CategoriasComandos(const kit::RibbonDef& spec, const kit::RibbonActionRegistry& registro)
{
    std::vector<CategoriaComandos> categorias;
    std::vector<quadro::CommandId> todos;
    std::set<quadro::CommandId> vistosTodos;
    for (const kit::RibbonTabDef& t : spec.tabs) {
        CategoriaComandos cat;
        cat.nome = quadro::StringTable::withoutAccessKey(registro.caption(t.id));
        // Duplicates are removed within each tab only, so a command on two tabs appears in both
        // categories but only once in the final list.
        std::set<quadro::CommandId> vistos;
        for (const kit::RibbonGroupDef& g : t.groups) ColetarComandos(g.controls, cat.comandos, vistos);
        for (quadro::CommandId id : cat.comandos)
            if (vistosTodos.insert(id).second) todos.push_back(id);
        categorias.push_back(std::move(cat));
    }
    // Quick access commands found on no tab are appended to the final category after the tab
    // commands, which keep their order of first appearance.
    std::vector<kit::RibbonControlDef> rapidos;
    for (const kit::QuickAccessItemDef& q : spec.quickAccess) rapidos.push_back(q.control);
    std::set<quadro::CommandId> vistos;
    std::vector<quadro::CommandId> extra;
    ColetarComandos(rapidos, extra, vistos);
    for (quadro::CommandId id : extra)
        if (vistosTodos.insert(id).second) todos.push_back(id);
    categorias.push_back({QStringLiteral("Todos os Comandos"), todos});
    return categorias;
}
