/*
 * Runs the report export. It first checks that there is a model and an available report export,
 * then asks for a target with the save dialog until the name is acceptable. It checks the target
 * folder and file, and finally hands the document, path and mode to the report export. The loop
 * rejects ".xls" when the engine cannot write it, any path that is the model file of an open
 * document, and a name whose appended extension lands on an existing file the user declines to
 * replace. Each rejection reopens the dialog with the last name proposed. A failed export is shown
 * with the target and the reason.
 */
#include "aplicacao/documento/ComandoExportar.h"

#include "plataforma/quadro/Guarded.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/EsperaConversao.h"
#include "aplicacao/documento/IExportacaoRelatorio.h"
#include "aplicacao/documento/TextosComandos.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/MainFrame.h"
#include "plataforma/quadro/Paths.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <memory>

namespace {

using quadro::IMessageService;

QString Extensao(ComandoExportar::Formato formato)
{
    return formato == ComandoExportar::Formato::Pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx");
}

bool EhXls(const QString& caminho)
{
    return QFileInfo(caminho).suffix().compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0;
}

// The same file, however it is named: through links, "..", another spelling of the folder.
bool MesmoArquivo(const QString& a, const QString& b)
{
    // Empty paths never match. canonicalFilePath is empty for a file that does not exist, so a
    // target not yet created never matches.
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Why the export could not write the target in place, as the message to show; empty when it can: a folder that
// does not exist, a read-only file or a folder where nothing can be created.
QString Impedimento(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    // An existing target that is a folder, or a file that cannot be written, is refused before the
    // folder is looked at.
    if (arquivo.exists() && (!arquivo.isFile() || !arquivo.isWritable())) return Texto(kMsgArquivoAcessoNegado);
    // The folder as the path spells it: QFileInfo's own would drop a ".." as text, past a folder that is not there.
    const QFileInfo pasta(caminho.left(caminho.lastIndexOf(QLatin1Char('/')) + 1));
    // For "/home/u/r.pdf" the folder checked is "/home/u/".
    if (!pasta.exists()) return Texto(kMsgArquivoPastaInexistente);
    if (!pasta.isDir() || !pasta.isWritable()) return Texto(kMsgArquivoAcessoNegado);
    return {};
}

} // namespace

QString ComandoExportar::NomeProposto(const QString& titulo)
{
    // Only the first dot counts: the title "obra.v2.xlsx" proposes the prefix plus "obra"; a title
    // with no dot is used whole.
    const qsizetype ponto = titulo.indexOf(QLatin1Char('.'));
    return Texto(kPrefixoNomeExportacao) + (ponto < 0 ? titulo : titulo.left(ponto));
}

int ComandoExportar::Modo(int tipoEstudo, Formato formato)
{
    // Study kind 1 maps Excel to 0 and PDF to 1; any other kind maps to 2 and 3.
    const int base = tipoEstudo == 1 ? 0 : 2;
    return base + (formato == Formato::Pdf ? 1 : 0);
}

QString ComandoExportar::ComExtensao(const QString& caminho, Formato formato, bool comXls)
{
    const QString ext = Extensao(formato);
    // The suffix compare ignores case, so "R.PDF" stays as it is, while "r.txt" exported to PDF
    // becomes "r.txt.pdf".
    if (QFileInfo(caminho).suffix().compare(ext, Qt::CaseInsensitive) == 0) return caminho;
    if (formato == Formato::Excel && comXls && EhXls(caminho)) return caminho;
    return caminho + QLatin1Char('.') + ext;
}

bool ComandoExportar::XlsDisponivel() const
{
    IMotorPlanilha* motor = m_doc.Contexto().motor;
    // Without an engine there is no ".xls".
    return motor && motor->Opcoes().PodeGravar("xls");
}

bool ComandoExportar::ArquivoDeModelo(const QString& caminho) const
{
    if (const CModeloEmpImob* modelo = m_doc.Modelo())
        if (MesmoArquivo(caminho, QString::fromStdString(modelo->Caminho()))) return true;
    if (MesmoArquivo(caminho, m_doc.pathName())) return true;
    // For every other open document, both its document path and its model file path are compared.
    for (quadro::Document* outro : m_doc.application().documents()) {
        if (outro == &m_doc) continue;
        if (MesmoArquivo(caminho, outro->pathName())) return true;
        if (auto* doc = qobject_cast<CMontivelDoc*>(outro); doc && doc->Modelo())
            if (MesmoArquivo(caminho, QString::fromStdString(doc->Modelo()->Caminho()))) return true;
    }
    return false;
}

void ComandoExportar::Exportar(Formato formato)
{
    const quadro::Services& servicos = m_doc.application().services();
    IMessageService& mensagens = *servicos.messages;
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    IExportacaoRelatorio* exportacao = m_doc.Contexto().exportacao;
    if (!exportacao || !exportacao->Disponivel()) {
        mensagens.show(Texto(kMsgIndisponivel), IMessageService::Icon::Information);
        return;
    }

    // comXls decides both the extra filter and whether a chosen ".xls" name is accepted.
    const bool comXls = formato == Formato::Excel && XlsDisponivel();
    QString filtro = Texto(formato == Formato::Pdf ? kFiltroPdf : kFiltroExcel);
    if (comXls) filtro += QStringLiteral(";;") + Texto(kFiltroExcelXls);
    QString proposto = NomeProposto(m_doc.title());
    QString destino;
    for (;;) {
        const std::optional<QString> escolhido =
            servicos.files->saveFile(Texto(kTituloExportar), filtro, proposto, Extensao(formato), true);
        // Cancelling, or returning an empty name, ends the command with nothing written.
        if (!escolhido || escolhido->isEmpty()) return;
        if (formato == Formato::Excel && !comXls && EhXls(*escolhido)) {
            mensagens.show(Texto(kMsgXlsIndisponivel), IMessageService::Icon::Warning);
            proposto = *escolhido;
            continue;
        }
        destino = quadro::absolutePath(ComExtensao(*escolhido, formato, comXls));
        if (ArquivoDeModelo(destino)) {
            mensagens.show(Texto(kMsgMesmoNome), IMessageService::Icon::Warning);
            proposto = destino;
            continue;
        }
        // The dialog asked about the name typed; a name that got its extension here may be another existing file.
        const QString substituido =
            destino != quadro::absolutePath(*escolhido) ? quadro::replacedFile(destino) : QString();
        if (!substituido.isEmpty() && mensagens.ask(quadro::overwriteQuestion(substituido),
                                                    IMessageService::Buttons::YesNo) != IMessageService::Answer::Yes) {
            proposto = destino;
            continue;
        }
        break;
    }
    // This is checked after the loop, so a missing or read-only folder ends the command instead of
    // asking again.
    if (const QString impedimento = Impedimento(destino); !impedimento.isEmpty()) {
        mensagens.show(impedimento, IMessageService::Icon::Error);
        return;
    }

    modelo->LerCabecalho();
    const int modo = Modo(m_doc.TipoEstudo(), formato);
    QString erro;
    try {
        // ".xls" goes through LibreOffice, for tens of seconds.
        const std::unique_ptr<EsperaConversao> espera =
            EhXls(destino)
                ? std::make_unique<EsperaConversao>(m_doc.application().mainFrame(), m_doc.Contexto().motor, destino)
                : nullptr;
        exportacao->Exportar(m_doc, destino, modo);
        // Success returns here; only the catch paths reach the error message.
        return;
    } catch (const std::exception& e) {
        erro = quadro::reasonOf(e);
    } catch (...) {
    }
    mensagens.show(Texto(kMsgFalhaExportar).arg(QDir::toNativeSeparators(destino), erro), IMessageService::Icon::Error);
}
