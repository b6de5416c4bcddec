#pragma once

// What the CUB-per-stage and About exports do, apart from the export frame. Tests call these with a function that
// plays the dialog instead of exec().

#include "modelo/registros/BlocosObras.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace quadro {
class IMessageService;
}

using ExecutarDialogoCUB = std::function<int(QDialog&)>;

// 1 when the dialog ended with "Aplicar". A confirmed change (a value or a description that differs) also places
// a new array of exactly `etapas` descriptions in *descricoesSaida; without a change, or after "Fechar", the
// pointer is left as it was, and after "Fechar" the record's values are those it came with.
int CUBEtapaCom(int etapas, CUBETAPA& cub, std::unique_ptr<Arranjo<TextoLargo>>* descricoesSaida,
                const ExecutarDialogoCUB& executar, quadro::IMessageService& mensagens, QWidget* dono = nullptr);

void AboutDlgCom(const QString& versao, const ExecutarDialogoCUB& executar, QWidget* dono = nullptr);
