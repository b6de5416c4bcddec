#pragma once

// The document's commands that edit the model's inputs in the editor library's dialogs: the development-data
// pages, properties, discount rate, taxes, CUB per stage and the number of loans. Each loads the record its dialog
// edits from the model, calls the library, and only on a confirmation writes the record back through the model
// store, clears the results the change makes stale and updates the views; a cancelled dialog writes nothing and
// leaves the model's record as stored.

#include "aplicacao/documento/ExecucaoDialogo.h"

#include <functional>
#include <span>

class CModeloEmpImob;
class CMontivelDoc;
class IBibliotecaEditor;
namespace quadro {
class IMessageService;
}

class ComandosEditor {
public:
    // A development-data command and the page (and expenses tab) it opens.
    struct PaginaComando {
        int comando;
        int pagina;
        int aba;
    };
    static std::span<const PaginaComando> Paginas();

    explicit ComandosEditor(CMontivelDoc& documento);

    // The number-of-loans dialog is run through this (exec() by default).
    void DefinirExecucaoDialogo(ExecutarDialogo executar) { m_executar = std::move(executar); }

    void AbrirAssistente(int pagina, int aba);
    void Propriedades();
    void TaxaDesconto();
    void TaxasImpostos();
    void CUBEtapa();
    void QtdEmprestimos();

private:
    // The model with its header reloaded, when its stage count is 1 to 10; otherwise null (with a message).
    CModeloEmpImob* ModeloComEtapas();
    // The editor library, or null after saying that it is not available.
    IBibliotecaEditor* Biblioteca();
    // A record the library edits in place: loaded, edited, loaded again after a cancel, stored after a
    // confirmation (which makes the results of both study kinds stale).
    void EditarRegistro(const std::function<void(CModeloEmpImob&)>& ler,
                        const std::function<int(IBibliotecaEditor&, CModeloEmpImob&)>& editar,
                        const std::function<int(CModeloEmpImob&)>& gravar);
    // Results of both study kinds are stale after a change of the inputs they were computed from.
    void LimparResultados(CModeloEmpImob& modelo);
    void Gravado(bool ok);

    CMontivelDoc& m_doc;
    quadro::IMessageService& m_mensagens;
    ExecutarDialogo m_executar = &ExecutarModal;
};
