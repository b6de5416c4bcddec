#include "editor/NovoModelo.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/TextosEditor.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/IMessageService.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

// The folder must take a new file: the engine writes beside the target and renames it over. An existing file is
// left in place until then (the save dialog already asked before replacing it), so a failed creation loses nothing.
bool PastaGravavel(const QString& caminho)
{
    const QFileInfo pasta(QFileInfo(caminho).absolutePath());
    return pasta.isDir() && pasta.isWritable();
}

QString DescricaoPropriedades(const p_Propriedades& p)
{
    static const char* const kTipos[] = {"não definido", "Involutivo", "Viabilidade", "Valor do terreno para permuta"};
    const int tipo = p.TipoEstudo >= 0 && p.TipoEstudo <= 3 ? p.TipoEstudo : 0;
    const DiaMesAno data = SerialParaDiaMesAno(static_cast<int>(p.DataEstudo));
    return QStringLiteral("Modelo: %1\nTipo de estudo: %2\nTipologia: %3\nEtapas: %4\nData de referência do Estudo: "
                          "%5/%6/%7")
        .arg(QString::fromStdString(p.ModeloEmUso.Utf8()), Texto(kTipos[tipo]))
        .arg(p.Tipologia)
        .arg(p.QtdEtapas)
        .arg(data.Dia, 2, 10, QLatin1Char('0'))
        .arg(data.Mes, 2, 10, QLatin1Char('0'))
        .arg(data.Ano);
}

}  // namespace

int NovoModeloEmpImobCom(p_Propriedades& p, int modo, quadro::IFileDialogService& arquivos,
                         quadro::IMessageService& mensagens, const DiaMesAno& hoje)
{
    if (modo == kModoPropriedades) {
        mensagens.show(DescricaoPropriedades(p), quadro::IMessageService::Icon::Information);
        return 0;
    }
    if (modo != kModoNovoModelo)
        return 0;

    const auto escolhido = arquivos.saveFile(Texto(kTituloNovoModelo), Texto(kFiltroModelos),
                                             Texto(kNomePropostoNovoModelo), Texto(kExtensaoModelo), true);
    if (!escolhido || escolhido->trimmed().isEmpty())
        return 0;
    const QString caminho = QDir::cleanPath(QFileInfo(*escolhido).absoluteFilePath());
    if (!PastaGravavel(caminho)) {
        mensagens.show(Texto(kMsgNaoFoiPossivelCriar), quadro::IMessageService::Icon::Error);
        return 0;
    }

    const double serialHoje = DataParaSerial(hoje.Dia, hoje.Mes, hoje.Ano);
    p.DataEstudo = serialHoje;
    p.DataReferenciaObra = serialHoje;
    p.TipoEstudo = 1;
    p.Tipologia = 0;
    p.QtdEtapas = 1;
    TextoLargo& nome = p.TextosSaida[TextoNomeModelo];
    if (nome.Vazio())
        nome = TextoLargo(QFileInfo(caminho).completeBaseName().toStdWString());
    if (p.CaminhoEscolhido.Vazio())
        p.CaminhoEscolhido = TextoLargo(caminho.toStdWString());
    p.TextosAlterados = 1;
    p.CabecalhoAlterado = 1;
    return 1;
}

QString TextoSobre(const QString& versao)
{
    return QStringLiteral("Montivel v2\nEditor de modelos Corvimed\nVersão %1").arg(versao);
}
