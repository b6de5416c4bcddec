#pragma once

// What the Monte Carlo exports do, apart from the export frame: run the dialog over the caller's records and hand
// the result back through the caller's callbacks. Tests call these with a recording message service and a
// function that plays the dialog instead of exec().

#include "editor/ExportacoesCorvimed.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

namespace quadro {
class IMessageService;
}

using ExecutarDialogoMC = std::function<int(QDialog&)>;

// The variable editor. 1 when it was closed with "&Fechar" after a real edit and keeps a variable: the
// notification callback then gets (0, an all-zero variable) and (1, variable) for each kept variable in list
// order. 0 otherwise, with no callback called.
int DefinirVarMCCom(const funcMC& funcoes, const MCOpcoesIn* variaveis, quadro::IMessageService& mensagens,
                    const ExecutarDialogoMC& executar, QWidget* dono = nullptr,
                    std::optional<std::uint32_t> semente = std::nullopt);

// The sample generation, with 1,000 scenarios at first. 1 when every variable was generated and handed to
// `sumidouro`, in order; 0 otherwise, with `sumidouro` never called.
int GerarVarMCCom(const MCOpcoesIn& variaveis, FuncaoAmostrasMC sumidouro, quadro::IMessageService& mensagens,
                  const ExecutarDialogoMC& executar, QWidget* dono = nullptr,
                  std::optional<std::uint32_t> semente = std::nullopt);
