/*
 * Runs the Monte Carlo variable editor or the sample generation dialog through the caller's
 * executor and turns the dialog's result into 1 or 0.
 */
#include "editor/montecarlo/ExportacoesMonteCarlo.h"

#include "editor/montecarlo/CMCGeraCenarios.h"
#include "editor/montecarlo/CMCOpcoes.h"

int DefinirVarMCCom(const funcMC& funcoes, const MCOpcoesIn* variaveis, quadro::IMessageService& mensagens,
                    const ExecutarDialogoMC& executar, QWidget* dono, std::optional<std::uint32_t> semente)
{
    CVariaveisMC lista = CVariaveisMC::DeOpcoes(variaveis);
    int resposta = QDialog::Rejected;
    {
        CMCOpcoes dialogo(lista, funcoes, mensagens, semente, dono);
        dialogo.DefinirExecucaoDialogo(executar);
        resposta = executar(dialogo);
    }
    // A missing notification callback also gives 0, as does an accepted dialog with no real edit
    // or with every variable removed.
    if (resposta != QDialog::Accepted || !lista.Alterada() || lista.QtdMantidas() == 0 || !funcoes.MCNotificarVariavel)
        return 0;
    funcoes.MCNotificarVariavel(0, MCVariavel{});
    for (const MCVariavel& v : lista.Mantidas()) funcoes.MCNotificarVariavel(1, v);
    return 1;
}

int GerarVarMCCom(const MCOpcoesIn& variaveis, FuncaoAmostrasMC sumidouro, quadro::IMessageService& mensagens,
                  const ExecutarDialogoMC& executar, QWidget* dono, std::optional<std::uint32_t> semente)
{
    // Only the starting count handed to the dialog.
    constexpr int kCenariosIniciais = 1000;
    CMCGeraCenarios dialogo(variaveis, sumidouro, kCenariosIniciais, mensagens, semente, dono);
    return executar(dialogo) == QDialog::Accepted ? 1 : 0;
}
