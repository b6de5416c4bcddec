#pragma once

// A small ribbon declared the way a program declares its own: a string table and a data table of tabs, groups,
// controls, tab-row controls and quick access items, plus a command target standing in for the program.

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonDef.h"
#include "plataforma/quadro/CommandTarget.h"
#include "plataforma/quadro/StringTable.h"

#include <QSet>
#include <vector>

namespace demo {

quadro::StringTable Textos();
kit::RibbonDef Fita();
// Theme icon names for the demo's commands.
void Icones(kit::RibbonActionRegistry& registro);

// Records the commands it runs; handles a chosen set and can be told to stop handling any of them.
class Alvo : public quadro::CommandTarget {
public:
    std::vector<quadro::CommandId> executados;
    QSet<quadro::CommandId> tratados;

    bool hasCommandHandler(quadro::CommandId id) const override
    {
        return tratados.contains(id) || quadro::CommandTarget::hasCommandHandler(id);
    }
    bool runCommand(quadro::CommandId id) override
    {
        if (quadro::CommandTarget::runCommand(id)) {
            executados.push_back(id);
            return true;
        }
        if (!tratados.contains(id)) return false;
        executados.push_back(id);
        return true;
    }
    QString commandTargetName() const override { return QStringLiteral("demo"); }
};

} // namespace demo
