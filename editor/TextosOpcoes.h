#pragma once

// The option texts the pages and dialogs share as the choices of their yes-or-no and monthly-or-annual fields,
// loaded once at the library's start-up from its string table. A text missing from the table is its literal.

#include <QString>

namespace quadro {
class StringTable;
}

inline constexpr int kIdTextoSim = 1087;
inline constexpr int kIdTextoNao = 1088;
inline constexpr int kIdTextoAnual = 1090;
inline constexpr int kIdTextoMensal = 1091;

// The library's own string table.
const quadro::StringTable& TabelaTextosEditor();

void CarregarTextosOpcoes();
void CarregarTextosOpcoes(const quadro::StringTable& tabela);

const QString& TextoSim();
const QString& TextoNao();
const QString& TextoMensal();
const QString& TextoAnual();
