#pragma once

// The new-model and properties call of the editor library: the two-page wizard, then (new model) the new file's
// path. It runs over the program's file-dialog and message services, and the wizard over a runner the caller may
// replace, so that it can run without a person at the screen.

#include "modelo/registros/Datas.h"
#include "modelo/registros/p_Propriedades.h"

#include <QString>
#include <functional>

class CWizardEmpImob;
class QWidget;
namespace quadro {
class IFileDialogService;
class IMessageService;
} // namespace quadro

// Runs the wizard and gives its result (QDialog::Accepted when it finished).
using ExecutarAssistente = std::function<int(CWizardEmpImob&)>;

struct AmbienteNovoModelo {
    quadro::IFileDialogService& arquivos;
    quadro::IMessageService& mensagens;
    DiaMesAno hoje;
    QString pastaBiblioteca;     // where mode 1 finds its workbook template
    ExecutarAssistente executar; // exec() when empty
    QWidget* dono = nullptr;
};

// Mode 0 (new model) and mode 1 (workbook from the template): the wizard, then the new file's path; the record gets
// the answers and the chosen path. Mode 2 (properties of the open model): the wizard over the record's texts and
// header. Mode 0 deletes or writes nothing at the chosen path: an existing file is replaced only once the new model
// has been written in full (the program's creation writes beside it and renames), so a failure loses nothing. Mode 1
// copies the template there by the engine's safe write, which does the same. A path whose file or folder cannot take
// the new model gives "Não foi possível criar o modelo!", with why where the copy says it.
// 1 when the record was filled; 0, with the record untouched, otherwise.
int NovoModeloEmpImobCom(p_Propriedades& propriedades, int modo, const AmbienteNovoModelo& ambiente);
