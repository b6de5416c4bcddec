#pragma once

// The user's arrangement of the ribbon for this run: every tab, group and control in the user's order, each shown
// or hidden, plus the commands the user added. The ribbon is rebuilt from the shown part; the hidden part stays
// here, so the customise page can offer it again. Nothing of it is stored between runs.

#include "plataforma/kit/fita/RibbonDef.h"

#include <QString>
#include <vector>

namespace kit {
class RibbonActionRegistry;
}

struct ControleFitaPersonalizado {
    kit::RibbonControlDef spec;
    bool visivel = true;
    bool doUsuario = false; // added by the user: may be removed, not only hidden
};

struct GrupoFitaPersonalizado {
    quadro::CommandId id = 0;
    quadro::CommandId lancador = 0;
    std::vector<ControleFitaPersonalizado> controles;
    bool visivel = true;
};

struct AbaFitaPersonalizada {
    quadro::CommandId id = 0;
    QString dica;
    std::vector<GrupoFitaPersonalizado> grupos;
    bool visivel = true;
};

// A place in the tree: a tab, a group of it, a control of that (-1 where the path stops).
struct CaminhoFita {
    int aba = -1;
    int grupo = -1;
    int controle = -1;

    bool operator==(const CaminhoFita&) const = default;
};

// A category of commands the user may add, and its commands in order.
struct CategoriaComandos {
    QString nome;
    std::vector<quadro::CommandId> comandos;
};

class CPersonalizacaoFita {
public:
    static CPersonalizacaoFita DaEspecificacao(const kit::RibbonDef& spec);
    // `base` with its tabs replaced by the shown tabs, groups and controls.
    kit::RibbonDef Definicao(const kit::RibbonDef& base) const;

    bool Valido(const CaminhoFita& c) const;
    void DefinirVisivel(const CaminhoFita& c, bool visivel);
    bool Visivel(const CaminhoFita& c) const;
    // Moves the item one place among its siblings (delta -1 or +1); returns where it now stands.
    CaminhoFita Mover(const CaminhoFita& c, int delta);
    // Adds a button for `id` after the control of `c` (or at the end of the group of `c`); returns its place, or
    // an invalid path when `c` names no group.
    CaminhoFita Adicionar(const CaminhoFita& c, quadro::CommandId id);
    // Removes a control the user added; the program's own can only be hidden.
    bool Remover(const CaminhoFita& c);

    std::vector<AbaFitaPersonalizada> abas;
};

// The categories to add from: one per tab of `spec` (its commands, lists included), then "Todos os Comandos".
std::vector<CategoriaComandos> CategoriasComandos(const kit::RibbonDef& spec,
                                                  const kit::RibbonActionRegistry& registro);
