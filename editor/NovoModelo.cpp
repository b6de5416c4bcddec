#include "editor/NovoModelo.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/TextosEditor.h"
#include "editor/assistente/CWizardEmpImob.h"
#include "editor/assistente/DatasAssistente.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/planilha/GravacaoSegura.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/Paths.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <string>
#include <string_view>

namespace {

inline constexpr int kModoPastaTrabalho = 1;

// Whether the new model can be put at the path: an existing entry must be a file we may replace, and the folder
// must take the temporary file that is renamed over it.
bool CaminhoGravavel(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    if (arquivo.exists() && (!arquivo.isFile() || !arquivo.isWritable())) return false;
    // The folder as the path spells it: QFileInfo's own would drop a ".." as text, where the path keeps one after a
    // link for the copy's walk to judge.
    const QFileInfo pasta(caminho.left(caminho.lastIndexOf(QLatin1Char('/')) + 1));
    return pasta.isDir() && pasta.isWritable();
}

// The template copied as it is by the engine's safe write: in full beside the target and renamed over it, in the
// folder one walk of the path opened, through no link another user planted in a shared folder. A failed copy leaves
// what was there.
struct CopiaModelo {
    bool feita = false;
    QString texto; // not made: why, when there is more to say; made: what of the replaced file could not be kept
};

CopiaModelo CopiarModeloPastaTrabalho(const QString& origem, const QString& destino)
{
    try {
        QFile entrada(origem);
        if (!entrada.open(QIODevice::ReadOnly)) return {};
        const QByteArray modelo = entrada.readAll();
        if (entrada.error() != QFileDevice::NoError) return {};
        const std::string aviso = GravarBytesSeguro(QFile::encodeName(destino).toStdString(),
                                                    std::string_view(modelo.constData(), modelo.size()));
        return {true, QString::fromStdString(aviso)};
    } catch (const std::exception& erro) {
        return {false, quadro::reasonOf(erro)};
    }
}

} // namespace

int NovoModeloEmpImobCom(p_Propriedades& p, int modo, const AmbienteNovoModelo& a)
{
    if (modo != kModoNovoModelo && modo != kModoPastaTrabalho && modo != kModoPropriedades) return 0;

    CWizardEmpImob assistente(modo, p, DataDe(a.hoje), a.mensagens, a.dono);
    const int resposta = a.executar ? a.executar(assistente) : assistente.exec();
    if (resposta != QDialog::Accepted) return 0;

    QString caminho;
    if (modo != kModoPropriedades) {
        const bool pastaTrabalho = modo == kModoPastaTrabalho;
        const auto escolhido = a.arquivos.saveFile(
            Texto(kTituloNovoModelo), Texto(pastaTrabalho ? kFiltroPastaTrabalho : kFiltroModelos),
            Texto(kNomePropostoNovoModelo), Texto(pastaTrabalho ? kExtensaoPastaTrabalho : kExtensaoModelo), true);
        if (!escolhido || escolhido->trimmed().isEmpty()) return 0;
        caminho = quadro::absolutePath(*escolhido);
        const CopiaModelo copia =
            !CaminhoGravavel(caminho) ? CopiaModelo{}
            : pastaTrabalho
                ? CopiarModeloPastaTrabalho(QDir(a.pastaBiblioteca).filePath(Texto(kModeloPastaTrabalho)), caminho)
                : CopiaModelo{true, {}};
        if (!copia.feita) {
            a.mensagens.show(QString::fromStdString(ComMotivo(kMsgNaoFoiPossivelCriar, copia.texto.toStdString())),
                             quadro::IMessageService::Icon::Error);
            return 0;
        }
        if (!copia.texto.isEmpty()) a.mensagens.show(copia.texto, quadro::IMessageService::Icon::Warning);
    }

    assistente.Gravar(p);
    if (!caminho.isEmpty() && p.CaminhoEscolhido.Nulo()) p.CaminhoEscolhido = TextoLargo(caminho.toStdWString());
    return 1;
}
