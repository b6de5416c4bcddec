/*
 * Exports a document's report. It first checks that a model and a spreadsheet engine exist, then
 * builds a PedidoExportacao over the engine and the template folder. It gives the request
 * callbacks for opening the finished file and for warnings, and returns the request's result for
 * the study type, output path and mode.
 */
#include "aplicacao/ligacoes/CExportacaoRelatorio.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/IShellService.h"
#include "relatorio/PedidoExportacao.h"
#include "relatorio/TextosRelatorio.h"

#include <QDir>

int CExportacaoRelatorio::Exportar(CMontivelDoc& documento, const QString& saida, int modo)
{
    CModeloEmpImob* modelo = documento.Modelo();
    IMotorPlanilha* motor = documento.Contexto().motor;
    // Both are needed before any request is built; if either is missing, the report data error is
    // raised.
    if (!modelo || !motor) throw ErroRelatorio(kMsgDadosRelatorio);
    PedidoExportacao pedido(*motor, m_pastaModelos.toStdString());
    // The callbacks take a copy of the services struct, so they do not depend on this method's
    // frame.
    const quadro::Services& servicos = documento.application().services();
    pedido.abrirArquivo = [servicos](const std::string& caminho) {
        const QString arquivo = QString::fromStdString(caminho);
        // The report is written either way; without a program to show it, the user must at least learn where.
        if (!servicos.shell || !servicos.shell->openFile(arquivo))
            servicos.messages->show(QString::fromUtf8(kMsgRelatorioNaoAberto).arg(QDir::toNativeSeparators(arquivo)),
                                    quadro::IMessageService::Icon::Information);
    };
    // Warnings arrive as UTF-8 bytes; the explicit size converts the whole string, not only up to
    // a zero byte.
    pedido.avisar = [servicos](const std::string& aviso) {
        servicos.messages->show(QString::fromUtf8(aviso.data(), qsizetype(aviso.size())),
                                quadro::IMessageService::Icon::Warning);
    };
    return pedido.Exportar(*modelo, documento.TipoEstudo(), saida.toStdString(), modo);
}
