/*
 * Builds a document view around a CMergeGridCtrl that displays a summary sheet. The model is
 * fetched through the ObterModelo callback each time it is needed, so the view keeps no model
 * pointer of its own. onUpdate rebuilds the sheet from the model, and onInitialUpdate sets the
 * print title from its study kind. Copy, print, preview, page setup and the WYSIWYG toggle go to
 * the grid and the application's services, while cut and paste stay disabled. Printing gives the
 * grid the header, the footer and, in WYSIWYG mode, the user's column widths.
 */
#include "tabelas/CMontivelView.h"

#include "modelo/CModeloEmpImob.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IClipboard.h"
#include "plataforma/quadro/IPrintService.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "tabelas/IdsTabelas.h"
#include "tabelas/ResumoModelo.h"

#include <QPrinter>
#include <QVBoxLayout>

CMontivelView::CMontivelView(quadro::Document& documento, ObterModelo modelo, QWidget* parent)
    : quadro::View(documento, parent), m_modelo(std::move(modelo)), m_pGrade(new CMergeGridCtrl(this))
{
    setObjectName(QStringLiteral("vistaResumo"));
    m_pGrade->setObjectName(QStringLiteral("gradeResumo"));
    m_pGrade->MostrarCabecalhoLinhas(false);
    m_pGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrade->SeguirPaleta(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrade);
    // Focus given to the view passes to the grid, so keyboard commands reach it.
    setFocusProxy(m_pGrade);
    // The grid's own copy request uses the same Copiar as the menu command.
    connect(m_pGrade, &CMergeGridCtrl::CopiaPedida, this, [this] { Copiar(); });
    // Captions the user widened stay readable in the next window too.
    m_pGrade->DefinirEstadoColunas(documento.application().services().settings, QStringLiteral("Resumo"));
    // The title for study kind 0 stays until onInitialUpdate can read the model.
    m_tituloImpressao = TituloImpressaoResumo(0);

    onCommand(quadro::ids::EditCopy, [this] { Copiar(); });
    onCommand(quadro::ids::FilePrint, [this] { Imprimir(); });
    onCommand(quadro::ids::FilePrintPreview, [this] { VisualizarImpressao(); });
    onCommand(tabelas::ids::ModoImpressaoWysiwyg, [this] {
        // Only the flag and the grid's repaint change here; the widths are taken when the next
        // printout is prepared.
        m_bWysiwyg = !m_bWysiwyg;
        m_pGrade->viewport()->update();
    });
    // Keeps the menu item enabled and its check mark in step with the flag.
    quadro::CommandTarget::onUpdate(tabelas::ids::ModoImpressaoWysiwyg, [this](quadro::CommandState& estado) {
        estado.enable(true);
        estado.setCheck(m_bWysiwyg);
    });
    onCommand(quadro::ids::FilePrintSetup, [this] {
        // A view detached from its document has no services to call.
        if (quadro::Document* d = document()) d->application().services().printing->setup(this);
    });
    for (quadro::CommandId id : {quadro::ids::EditCut, quadro::ids::EditPaste})
        quadro::CommandTarget::onUpdate(id, [](quadro::CommandState& estado) { estado.enable(false); });
}

void CMontivelView::onInitialUpdate()
{
    quadro::View::onInitialUpdate();
    // The printed title follows the study kind the model has when the window opens.
    if (CModeloEmpImob* modelo = m_modelo ? m_modelo() : nullptr) {
        // Any std::exception while reading the header leaves the title set in the constructor.
        try {
            if (modelo->PlanilhaAberta()) modelo->LerCabecalho();
            m_tituloImpressao = TituloImpressaoResumo(modelo->Propriedades().TipoEstudo);
        } catch (const std::exception&) {
        }
    }
}

void CMontivelView::onUpdate(quadro::View*, int) { MontarResumo(); }

void CMontivelView::MontarResumo()
{
    DadosResumo dados;
    CModeloEmpImob* modelo = m_modelo ? m_modelo() : nullptr;
    // A model that cannot be read shows an empty summary; the commands report the failure.
    if (modelo && modelo->PlanilhaAberta()) {
        // Any std::exception from the reading leaves an empty summary instead of a partial one.
        try {
            dados = LerDadosResumo(*modelo);
        } catch (const std::exception&) {
            dados = {};
        }
    }
    auto folha = std::make_unique<FolhaResultado>();
    ::MontarResumo(*folha, dados);
    // A new sheet is built on every update and handed to the grid.
    m_pGrade->DefinirFolha(std::move(folha));
}

QStringList CMontivelView::CabecalhoImpressao() const
{
    return {QStringLiteral("Kembar"), m_tituloImpressao, QStringLiteral(" ")};
}

QStringList CMontivelView::RodapeImpressao() const
{
    return {QStringLiteral("Montivel"), QStringLiteral(" "), QStringLiteral(" ")};
}

void CMontivelView::Copiar()
{
    if (quadro::Document* d = document())
        d->application().services().clipboard->setMimeData(m_pGrade->CriarDadosCopia({}));
}

namespace {

OpcoesImpressao Opcoes(const QStringList& cabecalho, const QStringList& rodape)
{
    OpcoesImpressao o;
    // QStringList::value gives an empty string for a missing index, so a shorter list leaves those
    // slots empty.
    o.cabecalhoEsquerda = cabecalho.value(0);
    o.cabecalhoCentro = cabecalho.value(1);
    o.cabecalhoDireita = cabecalho.value(2);
    o.rodapeEsquerda = rodape.value(0);
    o.rodapeCentro = rodape.value(1);
    o.rodapeDireita = rodape.value(2);
    return o;
}

} // namespace

bool CMontivelView::Imprimir()
{
    quadro::Document* d = document();
    if (!d) return false;
    // The print service calls paintPrintout back with the printer it prepared, and its result is
    // returned as it is.
    return d->application().services().printing->print(this, [this](QPrinter& p) { paintPrintout(p); });
}

bool CMontivelView::VisualizarImpressao()
{
    quadro::Document* d = document();
    if (!d) return false;
    // Preview uses the same paintPrintout callback, so it shows what printing would produce.
    return d->application().services().printing->preview(this, [this](QPrinter& p) { paintPrintout(p); });
}

void CMontivelView::paintPrintout(QPrinter& impressora) { m_pGrade->Imprimir(impressora, OpcoesDaImpressao()); }

OpcoesImpressao CMontivelView::OpcoesDaImpressao() const
{
    OpcoesImpressao opcoes = Opcoes(CabecalhoImpressao(), RodapeImpressao());
    // WYSIWYG: the columns the user sized as wide as on the screen (the whole sheet still scaled to the page's
    // width); otherwise the summary's own widths. Either way the other columns fit their content on paper.
    if (m_bWysiwyg) opcoes.larguras = m_pGrade->LargurasDoUsuario();
    return opcoes;
}
