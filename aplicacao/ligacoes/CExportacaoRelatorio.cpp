#include "aplicacao/ligacoes/CExportacaoRelatorio.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IShellService.h"
#include "relatorio/PedidoExportacao.h"
#include "relatorio/TextosRelatorio.h"

int CExportacaoRelatorio::Exportar(CMontivelDoc& documento, const QString& saida, int modo)
{
    CModeloEmpImob* modelo = documento.Modelo();
    IMotorPlanilha* motor = documento.Contexto().motor;
    if (!modelo || !motor) throw ErroRelatorio(kMsgDadosRelatorio);
    PedidoExportacao pedido(*motor, m_pastaModelos.toStdString());
    quadro::IShellService* shell = documento.application().services().shell;
    pedido.abrirArquivo = [shell](const std::string& caminho) {
        if (shell) shell->openFile(QString::fromStdString(caminho));
    };
    return pedido.Exportar(*modelo, documento.m_nTipoEstudo, saida.toStdString(), modo);
}
