#include "editor/NovoModelo.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/TextosEditor.h"
#include "editor/assistente/CWizardEmpImob.h"
#include "editor/assistente/DatasAssistente.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/Paths.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

inline constexpr int kModoPastaTrabalho = 1;

// Whether the new model can be put at the path: an existing entry must be a file we may replace, and the folder
// must take the temporary file that is renamed over it.
bool CaminhoGravavel(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    if (arquivo.exists() && (!arquivo.isFile() || !arquivo.isWritable())) return false;
    const QFileInfo pasta(arquivo.absolutePath());
    return pasta.isDir() && pasta.isWritable();
}

// The template copied in full beside the target and renamed over it: a failed copy leaves what was there.
bool CopiarModeloPastaTrabalho(const QString& origem, const QString& destino)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    while (!entrada.atEnd()) {
        const QByteArray bloco = entrada.read(1 << 20);
        if (entrada.error() != QFileDevice::NoError || saida.write(bloco) != bloco.size()) {
            saida.cancelWriting();
            return false;
        }
    }
    return saida.commit();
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
        if (!CaminhoGravavel(caminho) ||
            (pastaTrabalho &&
             !CopiarModeloPastaTrabalho(QDir(a.pastaBiblioteca).filePath(Texto(kModeloPastaTrabalho)), caminho))) {
            a.mensagens.show(Texto(kMsgNaoFoiPossivelCriar), quadro::IMessageService::Icon::Error);
            return 0;
        }
    }

    assistente.Gravar(p);
    if (!caminho.isEmpty() && p.CaminhoEscolhido.Nulo()) p.CaminhoEscolhido = TextoLargo(caminho.toStdWString());
    return 1;
}
