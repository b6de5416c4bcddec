#include "resultados/CResultadosView.h"

#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IClipboard.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/IPrintService.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ImagensCopia.h"

#include <QMimeData>
#include <QPrinter>
#include <QVBoxLayout>

#include <new>

CResultadosView::CResultadosView(quadro::Document& documento, int tipoResultado, CriadorFonte criarFonte,
                                 QWidget* parent)
    : quadro::View(documento, parent), m_nTipoResultado(tipoResultado), m_criarFonte(std::move(criarFonte)),
      m_pGrade(new CMergeGridCtrl(this))
{
    setObjectName(QStringLiteral("vistaResultados"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrade);
    setFocusProxy(m_pGrade);
    connect(m_pGrade, &CMergeGridCtrl::CopiaPedida, this, [this] { Copiar(); });
    // The widths the user gives the columns come back with the next sheet of the same kind.
    m_pGrade->DefinirEstadoColunas(documento.application().services().settings,
                                   QStringLiteral("Folha%1").arg(tipoResultado));

    onCommand(quadro::ids::EditCopy, [this] { Copiar(); });
    onCommand(quadro::ids::FilePrint, [this] { Imprimir(); });
    onCommand(quadro::ids::FilePrintPreview, [this] { VisualizarImpressao(); });
    onCommand(quadro::ids::FilePrintSetup, [this] {
        if (quadro::Document* d = document()) d->application().services().printing->setup(this);
    });
    // The sheet is read-only.
    for (quadro::CommandId id : {quadro::ids::EditCut, quadro::ids::EditPaste})
        quadro::CommandTarget::onUpdate(id, [](quadro::CommandState& estado) { estado.enable(false); });
}

CResultadosView::~CResultadosView() = default;

void CResultadosView::onInitialUpdate()
{
    if (m_bMontada) return;
    m_bMontada = true;
    auto folha = std::make_unique<FolhaResultado>();
    const auto avisar = [this](const char* mensagem) {
        if (quadro::Document* d = document())
            d->application().services().messages->show(QString::fromUtf8(mensagem),
                                                       quadro::IMessageService::Icon::Warning);
    };
    bool semMemoria = false;
    try {
        std::unique_ptr<IFonteResultados> fonte = m_criarFonte ? m_criarFonte() : nullptr;
        if (fonte && m_construtor)
            m_construtor(*folha, *fonte);
        else if (fonte)
            MontarFolha(m_nTipoResultado, *folha, *fonte);
    } catch (const std::bad_alloc&) {
        semMemoria = true;
    } catch (const std::exception&) {
        // What was built stays; the model was only read.
        avisar(kMsgFalhaMontagem);
    }
    if (!semMemoria) {
        try {
            m_pGrade->DefinirFolha(std::move(folha));
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    // Out of memory: what was built goes, to give the memory back, and the grid stays empty. The study was only read.
    folha.reset();
    try {
        m_pGrade->DefinirFolha(nullptr); // what the grid took before it failed goes too
        m_pGrade->DefinirFolha(std::make_unique<FolhaResultado>());
    } catch (const std::bad_alloc&) {
        // Short even of an empty sheet: the grid shows none.
    }
    avisar(kMsgSemMemoria);
}

void CResultadosView::onUpdate(quadro::View*, int)
{
    // Built once: a later update of the document's views does not rebuild the sheet.
}

void CResultadosView::Copiar()
{
    quadro::Document* d = document();
    if (!d || !m_pGrade->Folha()) return;
    const QString pasta = m_pastaImagens.isEmpty() ? PastaImagensCopia() : m_pastaImagens;
    const FolhaResultado* folha = m_pGrade->Folha();
    QMimeData* dados = m_pGrade->CriarDadosCopia([&pasta, folha](int grafico, const QImage& imagem) {
        return GravarImagemCopia(pasta, folha->Graficos()[std::size_t(grafico)].numero, imagem);
    });
    d->application().services().clipboard->setMimeData(dados);
}

bool CResultadosView::Imprimir()
{
    quadro::Document* d = document();
    if (!d) return false;
    // On paper the columns are as wide as the user made them on the screen.
    return d->application().services().printing->print(this, [this](QPrinter& p) { paintPrintout(p); });
}

bool CResultadosView::VisualizarImpressao()
{
    quadro::Document* d = document();
    if (!d) return false;
    return d->application().services().printing->preview(this, [this](QPrinter& p) { paintPrintout(p); });
}

void CResultadosView::paintPrintout(QPrinter& impressora) { m_pGrade->Imprimir(impressora, ComoNaTela()); }

OpcoesImpressao CResultadosView::ComoNaTela() const
{
    OpcoesImpressao opcoes;
    opcoes.larguras = m_pGrade->LargurasDoUsuario();
    return opcoes;
}
