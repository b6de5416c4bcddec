#include "aplicacao/documento/CMontivelDoc.h"

#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/documento/IBibliotecaEditor.h"
#include "aplicacao/documento/IEditorTabelas.h"
#include "aplicacao/documento/IJanelaResultados.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/DocumentTemplate.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/Paths.h"
#include "plataforma/quadro/TextoUtf8.h"
#include "plataforma/quadro/View.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

using quadro::IMessageService;

// Command number -> table kind, for the tables opened without a check.
constexpr std::pair<int, int> kComandosTabela[] = {
    {ID_TABELA_PRODUTOS, TabelaProdutos},           {ID_TABELA_ITENS_CUB, TabelaItensCUB},
    {ID_TABELA_ITENS_FORA_CUB, TabelaItensForaCUB}, {ID_TABELA_PERMUTA_INSUMOS, TabelaInsumos},
    {ID_TABELA_OBRA_SIMILAR, TabelaObraSimilar},    {ID_TABELA_CRONOGRAMA_EXISTENTE, TabelaCronogramaExistente},
};

// Command number -> result kind.
constexpr std::pair<int, int> kComandosResultado[] = {
    {ID_RES_TERRENO, ResultadoTerreno},
    {ID_RES_FIN_TERRENO, ResultadoFinTerreno},
    {ID_RES_VGV, ResultadoVGV},
    {ID_RES_VELOCIDADE_VENDAS, ResultadoVelocidadeVendas},
    {ID_RES_OBRAS, ResultadoObras},
    {ID_RES_CRONOGRAMA, ResultadoCronograma},
    {ID_RES_PERMUTAS, ResultadoPermuta},
    {ID_RES_DESPESAS, ResultadoDespesas},
    {ID_RES_FIN_PRODUCAO, ResultadoFinProducao},
    {ID_RES_RECEBIMENTOS, ResultadoRecebimentos},
    {ID_RES_EMPRESTIMOS, ResultadoEmprestimos},
    {ID_RES_IMPOSTOS, ResultadoImpostos},
    {ID_RES_TAXAS_DESCONTO, ResultadoTaxasDesconto},
    {ID_RES_FLUXO_CAIXA, ResultadoFluxoCaixa},
    {ID_RES_EFETIVOS, ResultadoEfetivos},
    {ID_RES_GRAFICOS, ResultadoGraficos},
};

} // namespace

CMontivelDoc::CMontivelDoc(quadro::Application& app, const ContextoDocumento& contexto)
    : quadro::Document(app), m_contexto(contexto)
{
    RegistrarComandos();
    m_pComandos = std::make_unique<ComandosDocumento>(*this);
}

// The model is already gone when the document closed; a document dropped without a close (a failed open, the end
// of the run) never writes its file from here.
CMontivelDoc::~CMontivelDoc() = default;

void CMontivelDoc::RegistrarComandos()
{
    // The framework's Save would name an untitled document after a file it never writes: here Save always commits
    // the model file, which is the document's file.
    onCommand(quadro::ids::FileSave, [this] { Salvar(); });
    onCommand(ID_BACKSTAGE_SALVAR, [this] { Salvar(); });
    onCommand(quadro::ids::FileSaveAs, [this] { OnFileSaveAs(); });
    onCommand(ID_BACKSTAGE_SALVAR_COMO, [this] { OnFileSaveAs(); });
    onCommand(quadro::ids::FileSendMail, [this] { EnviarPorEmail(); });
    onUpdate(quadro::ids::FileSendMail,
             [this](quadro::CommandState& st) { st.enable(m_pModelo != nullptr && !pathName().isEmpty()); });

    for (const auto& [comando, tipo] : kComandosTabela) onCommand(comando, [this, tipo = tipo] { AbrirTabela(tipo); });
    onCommand(ID_TABELA_PERMUTA_PRODUTOS, [this] {
        AbrirTabelaPermuta(TabelaPermutaProdutos, &CModeloEmpImob::CarregarProdutosEtapa, &CModeloEmpImob::QtdProdutos,
                           kMsgSemProdutosPermuta);
    });
    onCommand(ID_TABELA_PERMUTA_ITENS_CUB, [this] {
        AbrirTabelaPermuta(TabelaPermutaItensCUB, &CModeloEmpImob::CarregarItensCUBEtapa, &CModeloEmpImob::QtdItensCUB,
                           kMsgSemItensCUBPermuta);
    });
    onCommand(ID_TABELA_PERMUTA_ITENS_FORA_CUB, [this] {
        AbrirTabelaPermuta(TabelaPermutaItensForaCUB, &CModeloEmpImob::CarregarItensForaCUBEtapa,
                           &CModeloEmpImob::QtdItensForaCUB, kMsgSemItensForaCUBPermuta);
    });
    for (const auto& [comando, tipo] : kComandosResultado)
        onCommand(comando, [this, tipo = tipo] { AbrirResultados(tipo); });
}

std::unique_ptr<CModeloEmpImob> CMontivelDoc::CriarModelo(const QString& caminho) const
{
    auto modelo = std::make_unique<CModeloEmpImob>(*m_contexto.motor, *m_contexto.interacao, caminho.toStdString(),
                                                   m_contexto.versaoProduto);
    if (m_contexto.hoje) modelo->DefinirRelogio(m_contexto.hoje);
    return modelo;
}

bool CMontivelDoc::ArquivoDeOutroDocumento(const QString& caminho) const
{
    const QString limpo = quadro::absolutePath(caminho);
    // Through a link the same file has another name: the files themselves are compared when they exist.
    const QString canonico = QFileInfo(limpo).canonicalFilePath();
    for (quadro::Document* d : application().documents()) {
        if (d == this || d->pathName().isEmpty()) continue;
        if (d->pathName() == limpo || (!canonico.isEmpty() && QFileInfo(d->pathName()).canonicalFilePath() == canonico))
            return true;
    }
    return false;
}

void CMontivelDoc::MostrarIndisponivel()
{
    application().services().messages->show(Texto(kMsgIndisponivel), IMessageService::Icon::Information);
}

void CMontivelDoc::AvisarSomenteLeitura(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    const QFileInfo pasta(arquivo.absolutePath());
    if (arquivo.isWritable() && pasta.isWritable()) return;
    application().services().messages->show(Texto(kMsgSomenteLeitura).arg(QDir::toNativeSeparators(caminho)),
                                            IMessageService::Icon::Warning);
}

// ---- Life of the document ----

bool CMontivelDoc::onNewDocument()
{
    IMessageService& mensagens = *application().services().messages;
    if (!m_contexto.editor) return false;
    p_Propriedades propriedades{};
    if (m_contexto.editor->NovoModeloEmpImob(propriedades, kModoNovoModelo) != 1) return false;

    const QString caminho = quadro::absolutePath(QString::fromStdWString(propriedades.CaminhoEscolhido.Texto()));
    propriedades.CaminhoEscolhido.Limpar();
    if (caminho.isEmpty()) {
        mensagens.show(Texto(kMsgFalhaCriar), IMessageService::Icon::Error);
        return false;
    }
    if (ArquivoDeOutroDocumento(caminho)) {
        mensagens.show(Texto(kMsgModeloDeOutroDocumento), IMessageService::Icon::Error);
        return false;
    }

    std::unique_ptr<CModeloEmpImob> modelo = CriarModelo(caminho);
    propriedades.TextosAlterados = 1;
    modelo->DefinirPropriedades(std::move(propriedades));
    modelo->AssumirTextosSaida();
    // Each step is checked: a model that was not created, written and opened again is no document.
    bool criado = false;
    const bool semExcecao = quadro::guarded(mensagens, [&] {
        criado = modelo->NovoModelo() == 1 && modelo->FecharPlanilha() == 1 && modelo->AbrirModelo() == 1;
    });
    if (!criado) {
        if (semExcecao) mensagens.show(Texto(kMsgFalhaCriar), IMessageService::Icon::Error);
        return false;
    }

    m_pModelo = std::move(modelo);
    m_pFrameTabela = nullptr;
    setModified(false);
    // The document is its model file from the start: title, Save, Save As and the exports all see the real file.
    setPathName(caminho, true);
    return true;
}

bool CMontivelDoc::onOpenDocument(const QString& path)
{
    if (!quadro::Document::onOpenDocument(path)) return false;
    const QString caminho = quadro::absolutePath(path);
    // A second model on a file another document has open: whichever closed last would overwrite the other.
    if (ArquivoDeOutroDocumento(caminho)) {
        application().services().messages->show(Texto(kMsgModeloDeOutroDocumento), IMessageService::Icon::Error);
        return false;
    }
    m_pModelo.reset();
    std::unique_ptr<CModeloEmpImob> modelo = CriarModelo(caminho);
    int aberto = 0;
    quadro::guarded(*application().services().messages, [&] { aberto = modelo->AbrirModelo(); });
    if (aberto != 1) {
        m_pFrameTabela = nullptr;
        setModified(false);
        return false;
    }
    m_pModelo = std::move(modelo);
    setModified(false);
    AvisarSomenteLeitura(caminho);
    return true;
}

bool CMontivelDoc::Commit()
{
    if (!m_pModelo) return false;
    m_bSemMemoria = false;
    if (!m_pModelo->PlanilhaAberta()) {
        // The workbook was closed: nothing is in memory to write.
        application().services().messages->show(Texto(kMsgFalhaSalvar), IMessageService::Icon::Error);
        return false;
    }
    // Written and read back; a file that could not be read back has been reported by the model, which keeps
    // the study open on what it wrote.
    try {
        if (!m_pModelo->GravarArquivo()) return false;
        m_pModelo->LerCabecalho();
    } catch (const std::exception& erro) {
        if (!quadro::isResourceExhaustion(erro)) throw;
        return AvisarSemMemoria(m_pModelo->Caminho());
    }
    return true;
}

bool CMontivelDoc::AvisarSemMemoria(const std::string& arquivo)
{
    m_bSemMemoria = true;
    const bool gravado = m_pModelo && !m_pModelo->Alterado();
    application().services().messages->show(quadro::outOfMemoryText(QString::fromStdString(arquivo), gravado),
                                            IMessageService::Icon::Error);
    return gravado;
}

bool CMontivelDoc::onSaveDocument(const QString&) { return Salvar(); }

bool CMontivelDoc::Salvar()
{
    if (!Commit()) return false;
    setModified(false);
    updateAllViews();
    return true;
}

bool CMontivelDoc::OnFileSaveAs()
{
    const quadro::Services& servicos = application().services();
    const quadro::DocumentStrings textos =
        documentTemplate() ? documentTemplate()->strings() : quadro::DocumentStrings::parse(Texto(kModeloDocumento));
    const auto escolhido =
        servicos.files->saveFile(QStringLiteral("Salvar Como"), textos.fileFilter(), pathName(), textos.suffix(), true);
    if (!escolhido || escolhido->isEmpty()) {
        servicos.messages->show(Texto(kMsgFalhaSalvar));
        return false;
    }
    // The dialog has already asked before replacing an existing file.
    return SalvarComo(*escolhido, false);
}

bool CMontivelDoc::SalvarComo(const QString& destinoEscolhido, bool perguntarSobrescrever)
{
    IMessageService& mensagens = *application().services().messages;
    if (!m_pModelo) return false;
    const QString destino = quadro::absolutePath(destinoEscolhido);
    const QString original = quadro::absolutePath(QString::fromStdString(m_pModelo->Caminho()));
    if (destino == original) return Salvar();
    if (ArquivoDeOutroDocumento(destino)) {
        mensagens.show(Texto(kMsgModeloDeOutroDocumento), IMessageService::Icon::Error);
        return false;
    }
    const bool existia = QFileInfo::exists(destino);
    // Asked about the file the save would replace, by its own name; a path the save would refuse asks nothing.
    if (const QString substituido = perguntarSobrescrever ? quadro::replacedFile(destino) : QString();
        !substituido.isEmpty() && mensagens.ask(quadro::overwriteQuestion(substituido),
                                                IMessageService::Buttons::YesNo) != IMessageService::Answer::Yes)
        return false;
    if (existia && !QFileInfo(destino).isFile()) {
        mensagens.show(Texto(kMsgFalhaSalvarAcesso), IMessageService::Icon::Error);
        return false;
    }

    if (!m_pModelo->PlanilhaAberta()) {
        mensagens.show(Texto(kMsgFalhaSalvar), IMessageService::Icon::Error);
        return false;
    }
    // What is in memory goes straight to the new file, and the model follows only once it is there. The current
    // file is not written: it may be out of reach (a protected folder, a file that became a folder), which is
    // when Save As is the way out, and it is the user's to keep as it was.
    const std::string arquivo = destino.toStdString();
    m_bSemMemoria = false;
    try {
        m_pModelo->GravarComo(arquivo);
    } catch (const ErroPlanilha& erro) {
        const char* mensagem = erro.Status() == StatusPlanilha::AcessoNegado ? kMsgFalhaSalvarAcesso : kMsgFalhaSalvar;
        mensagens.show(QString::fromStdString(ComMotivo(mensagem, erro.Detalhe())), IMessageService::Icon::Error);
        return false;
    } catch (const std::exception& erro) {
        if (!quadro::isResourceExhaustion(erro)) throw;
        // The model moves to the new file only once it is written there.
        m_bSemMemoria = true;
        const bool gravado = m_pModelo->Caminho() == arquivo;
        mensagens.show(quadro::outOfMemoryText(destino, gravado), IMessageService::Icon::Error);
        if (!gravado) return false;
    }
    setPathName(destino, true);
    setModified(false);
    updateAllViews();
    return true;
}

void CMontivelDoc::EnviarPorEmail()
{
    IMessageService& mensagens = *application().services().messages;
    // The attachment is the file as it is now, not as it was at the last commit.
    if (!Salvar()) return;
    const auto resultado =
        m_contexto.enviarEmail ? m_contexto.enviarEmail(pathName()) : ContextoDocumento::ResultadoEmail::SemCliente;
    if (resultado == ContextoDocumento::ResultadoEmail::SemCliente)
        mensagens.show(Texto(kMsgSemClienteEmail), IMessageService::Icon::Information);
    else if (resultado == ContextoDocumento::ResultadoEmail::Falhou)
        mensagens.show(Texto(kMsgFalhaEmail), IMessageService::Icon::Error);
}

bool CMontivelDoc::SalvarTabelaAntesDeFechar()
{
    quadro::View* vista = m_pFrameTabela ? m_pFrameTabela->activeView() : nullptr;
    IEditorTabelas* tabelas = m_contexto.tabelas;
    if (!vista || !tabelas || !tabelas->AlteracoesNaoSalvas(*vista)) return true;
    // The edits live only in the table editor: the model file never holds them unless the table saves them now.
    switch (PerguntarSobreTabela(*m_pFrameTabela, IMessageService::Buttons::YesNoCancel)) {
    case IMessageService::Answer::Yes:
        vista->runCommand(quadro::ids::FileSave);
        // A save that failed has said why; the study stays open with the edits.
        return !tabelas->AlteracoesNaoSalvas(*vista);
    case IMessageService::Answer::No: tabelas->LimparAlteracoes(*vista); return true;
    default: return false;
    }
}

IMessageService::Answer CMontivelDoc::PerguntarSobreTabela(quadro::ChildFrame& frameTabela,
                                                           IMessageService::Buttons botoes)
{
    // With several studies open the question may come while another study's window is in front (closing the
    // program asks each in turn): the table it is about comes forward, and the caption names its study.
    frameTabela.activateFrame();
    const QString estudo = pathName().isEmpty() ? title() : QFileInfo(pathName()).fileName();
    return application().services().messages->askAbout(estudo, Texto(kPerguntaAlteracoesTabela), botoes);
}

bool CMontivelDoc::saveModified()
{
    m_bDescartarAoFechar = false;
    m_bSemMemoria = false;
    // A save that ran out of memory keeps the study open, written or not: the user has been told, and closing on
    // would need memory too.
    if (!quadro::Document::saveModified() || m_bSemMemoria || !SalvarTabelaAntesDeFechar()) return false;
    // A study nobody changed is not written: its file may well be out of reach (a protected file or folder).
    if (!m_pModelo || !m_pModelo->PlanilhaAberta() || !m_pModelo->Alterado()) return true;
    const bool gravado = Commit();
    if (m_bSemMemoria) return false;
    if (gravado) return true;
    IMessageService& mensagens = *application().services().messages;
    const QString caminho = QDir::toNativeSeparators(pathName());
    switch (mensagens.ask(Texto(kPerguntaFalhaFechar).arg(caminho), IMessageService::Buttons::YesNoCancel,
                          IMessageService::Icon::Warning)) {
    case IMessageService::Answer::Yes:
        // Save As leaves the workbook bound to the new file with nothing left to write; cancelled, nothing closes.
        return OnFileSaveAs();
    case IMessageService::Answer::No:
        mensagens.show(Texto(kMsgFechadoSemGravar).arg(caminho), IMessageService::Icon::Information);
        m_bDescartarAoFechar = true;
        return true;
    default: return false;
    }
}

void CMontivelDoc::onCloseDocument()
{
    if (isClosing()) return;
    if (m_pModelo) {
        const bool gravar = !m_bDescartarAoFechar && m_pModelo->PlanilhaAberta() && m_pModelo->Alterado();
        if (gravar && !m_pModelo->FecharPlanilha()) return; // the model said why; the document stays open with its data
        m_pModelo.reset();
    }
    setModified(false);
    m_pFrameTabela = nullptr;
    quadro::Document::onCloseDocument();
}

bool CMontivelDoc::canCloseFrame(quadro::ChildFrame* frame)
{
    quadro::View* vista = frame ? frame->activeView() : nullptr;
    IEditorTabelas* tabelas = m_contexto.tabelas;
    if (vista && tabelas && tabelas->TipoTabela(*vista) >= 0 && tabelas->AlteracoesNaoSalvas(*vista)) {
        if (PerguntarSobreTabela(*frame, IMessageService::Buttons::YesNo) == IMessageService::Answer::Yes) {
            vista->runCommand(quadro::ids::FileSave);
            // A save that failed keeps the table open with its edits.
            if (tabelas->AlteracoesNaoSalvas(*vista)) return false;
        }
        tabelas->LimparAlteracoes(*vista);
    }
    return quadro::Document::canCloseFrame(frame);
}

// ---- Editing guard and the extra frames ----

bool CMontivelDoc::FecharFrame(QPointer<quadro::ChildFrame>& frame)
{
    if (frame && frame->close()) frame = nullptr;
    return frame.isNull();
}

quadro::ChildFrame* CMontivelDoc::CriarFrame(quadro::DocumentTemplate* modelo, QPointer<quadro::ChildFrame>& destino)
{
    if (!modelo) return nullptr;
    quadro::ChildFrame* frame = modelo->createFrame(*this, true);
    destino = frame;
    // The reference goes as soon as the view does (the frame itself is deleted later, by the event loop). A frame
    // being destroyed deletes its views too, and by then it is no longer a ChildFrame: it is neither cast nor
    // compared (Qt clears the reference itself a moment later).
    if (quadro::View* vista = frame->activeView())
        connect(vista, &QObject::destroyed, this, [&destino, marca = QPointer<QObject>(frame)] {
            auto* vivo = qobject_cast<quadro::ChildFrame*>(marca.data());
            if (vivo && destino == vivo) destino = nullptr;
        });
    return frame;
}

bool CMontivelDoc::PrepararEdicao()
{
    FecharFrame(m_pFrameResultados);
    if (!FecharFrame(m_pFrameTabela)) return false;
    if (isModified() && (!quadro::Document::saveModified() || isModified())) return false;
    return true;
}

void CMontivelDoc::AbrirTabela(int tipo)
{
    m_nTipoTabela = tipo;
    AbrirEditorTabela();
}

void CMontivelDoc::AbrirTabelaPermuta(int tipo, int (CModeloEmpImob::*carregar)(int),
                                      int (CModeloEmpImob::*contagem)() const, const char* mensagem)
{
    if (!m_pModelo) return;
    m_pModelo->LerCabecalho();
    const int etapas = m_pModelo->QtdEtapas();
    int itens = 0;
    for (int etapa = 0; etapa < etapas; ++etapa)
        if (((*m_pModelo).*carregar)(etapa)) itens += ((*m_pModelo).*contagem)();
    if (itens == 0) {
        application().services().messages->show(Texto(mensagem));
        return;
    }
    AbrirTabela(tipo);
}

void CMontivelDoc::AbrirEditorTabela()
{
    IEditorTabelas* tabelas = m_contexto.tabelas;
    if (!tabelas || !tabelas->Disponivel()) {
        MostrarIndisponivel();
        return;
    }
    FecharFrame(m_pFrameResultados);
    if (m_pFrameTabela) {
        quadro::View* vista = m_pFrameTabela->activeView();
        if (vista && tabelas->TipoTabela(*vista) == m_nTipoTabela) {
            m_pFrameTabela->activateFrame();
            return;
        }
        if (!FecharFrame(m_pFrameTabela)) return;
    }
    if (isModified() && (!quadro::Document::saveModified() || isModified())) return;
    CriarFrame(m_contexto.modeloTabelas, m_pFrameTabela);
}

void CMontivelDoc::AbrirResultados(int tipo)
{
    IJanelaResultados* resultados = m_contexto.resultados;
    if (!resultados || !resultados->Disponivel()) {
        MostrarIndisponivel();
        return;
    }
    if (m_pFrameResultados) {
        if (m_nTipoResultado == tipo) {
            m_pFrameResultados->activateFrame();
            return;
        }
        if (!FecharFrame(m_pFrameResultados)) return;
    }
    m_nTipoResultado = tipo;
    CriarFrame(m_contexto.modeloResultados, m_pFrameResultados);
}

void CMontivelDoc::EntradasAlteradas()
{
    FecharFrame(m_pFrameResultados);
    updateAllViews();
}

int CMontivelDoc::TipoEstudo() const { return m_pModelo ? m_pModelo->Propriedades().TipoEstudo : 0; }
