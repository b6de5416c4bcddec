#pragma once

// What every document of a run shares: the one engine object, the editor library, the neighbouring windows and
// the product version stamped into new files. The application owns all of it; tests fill it with doubles.

#include "modelo/registros/Datas.h"

#include <QString>
#include <functional>
#include <string>

class IMotorPlanilha;
class IBibliotecaEditor;
class IEditorTabelas;
class IJanelaResultados;
class IExportacaoRelatorio;
class IInteracaoUsuario;
namespace quadro {
class DocumentTemplate;
}

struct ContextoDocumento {
    IMotorPlanilha* motor = nullptr;
    IBibliotecaEditor* editor = nullptr;
    IInteracaoUsuario* interacao = nullptr;
    IEditorTabelas* tabelas = nullptr;
    IJanelaResultados* resultados = nullptr;
    IExportacaoRelatorio* exportacao = nullptr;
    // The templates the table editor and the results window are created from.
    quadro::DocumentTemplate* modeloTabelas = nullptr;
    quadro::DocumentTemplate* modeloResultados = nullptr;
    std::string versaoProduto;
    // The date a new model's budget is dated with; the local date when empty.
    std::function<DiaMesAno()> hoje;
    // Starts the desktop's mail program with the file attached.
    enum class ResultadoEmail {
        Iniciado,
        SemCliente,
        Falhou
    };
    std::function<ResultadoEmail(const QString& anexo)> enviarEmail;
};
