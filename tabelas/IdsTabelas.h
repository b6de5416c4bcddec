#pragma once

// The command ids the table editor and the summary view answer (the ribbon's own, which the application declares with
// the same numbers).

#include "plataforma/quadro/CommandId.h"

namespace tabelas::ids {

inline constexpr quadro::CommandId IncluirDados = 25054;
inline constexpr quadro::CommandId InserirDados = 25055;
inline constexpr quadro::CommandId IncluirInsumos = 25056;
inline constexpr quadro::CommandId InserirInsumos = 25057;
inline constexpr quadro::CommandId ExcluirDados = 25059;
inline constexpr quadro::CommandId ExcluirInsumos = 25060;
inline constexpr quadro::CommandId ComboEtapa = 12571;
inline constexpr quadro::CommandId ComboEtapaPermuta = 12572;
inline constexpr quadro::CommandId FuncaoBarraFormula = 25068;
inline constexpr quadro::CommandId InserirFuncao = 25069;
// The summary view's "WYSIWYG Print Mode".
inline constexpr quadro::CommandId ModoImpressaoWysiwyg = 33070;

} // namespace tabelas::ids
