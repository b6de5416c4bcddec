/*
 * Runs the CUB-per-stage and About dialogs through a caller-supplied runner instead of exec().
 * CUBEtapaCom returns 1 only when the runner reports Accepted, and it hands out the changed
 * descriptions only when the dialog reports a change.
 */
#include "editor/dialogos/ExportacoesCUBSobre.h"

#include "editor/dialogos/CDlgCUBEtapa.h"
#include "editor/dialogos/CDlgSobre.h"

int CUBEtapaCom(int etapas, CUBETAPA& cub, std::unique_ptr<Arranjo<TextoLargo>>* descricoesSaida,
                const ExecutarDialogoCUB& executar, quadro::IMessageService& mensagens, QWidget* dono)
{
    CDlgCUBEtapa dialogo(etapas, cub, mensagens, dono);
    if (executar(dialogo) != QDialog::Accepted) return 0;
    if (dialogo.Alterado() && descricoesSaida) *descricoesSaida = dialogo.DescricoesAlteradas();
    return 1;
}

void AboutDlgCom(const QString& versao, const ExecutarDialogoCUB& executar, QWidget* dono)
{
    CDlgSobre dialogo(versao, dono);
    executar(dialogo);
}
