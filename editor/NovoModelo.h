#pragma once

// The new-model and properties calls of the editor library, over the program's file-dialog and message services
// so they can run without a person at the screen.

#include "modelo/Datas.h"
#include "modelo/p_Propriedades.h"

#include <QString>

namespace quadro {
class IFileDialogService;
class IMessageService;
}

// Mode 0 (new model): asks the new file's path and fills the zeroed record with a new study's header (one
// involutive stage dated today) and the chosen path. Mode 2 (properties of the open model): shows the header and
// changes nothing. 1 when the record was filled, 0 otherwise.
int NovoModeloEmpImobCom(p_Propriedades& propriedades, int modo, quadro::IFileDialogService& arquivos,
                         quadro::IMessageService& mensagens, const DiaMesAno& hoje);

// The text the About box shows.
QString TextoSobre(const QString& versao);
