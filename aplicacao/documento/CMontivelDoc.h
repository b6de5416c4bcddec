#pragma once

// The document of the program: one open model file. It owns the model object, which keeps the model workbook open
// for the whole life of the document; the file is written when the model is committed (Save, the table editor's
// save), saved under another name, or closed. Besides its summary frame a document keeps at most one table editor
// and one results window.

#include "aplicacao/documento/ContextoDocumento.h"
#include "aplicacao/documento/EstadoMonteCarlo.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/MCVariavel.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/IMessageService.h"

#include <Eigen/Core>
#include <QPointer>
#include <memory>
#include <vector>

namespace quadro {
class DocumentTemplate;
}
class ComandosDocumento;

// Kinds of list table a table editor shows.
enum TipoTabela {
    TabelaProdutos = 0,
    TabelaItensCUB = 1,
    TabelaItensForaCUB = 2,
    TabelaPermutaProdutos = 3,
    TabelaPermutaItensCUB = 4,
    TabelaPermutaItensForaCUB = 5,
    TabelaInsumos = 6,
    TabelaObraSimilar = 7,
    TabelaCronogramaExistente = 8,
};

// Kinds of result sheet a results window shows (1-17).
enum TipoResultado {
    ResultadoTerreno = 1,
    ResultadoFinTerreno,
    ResultadoVGV,
    ResultadoVelocidadeVendas,
    ResultadoObras,
    ResultadoCronograma,
    ResultadoPermuta,
    ResultadoDespesas,
    ResultadoFinProducao,
    ResultadoRecebimentos,
    ResultadoEmprestimos,
    ResultadoImpostos,
    ResultadoTaxasDesconto,
    ResultadoFluxoCaixa,
    ResultadoEfetivos,
    ResultadoGraficos,
    ResultadoMonteCarlo,
};

class CMontivelDoc : public quadro::Document {
    Q_OBJECT
public:
    CMontivelDoc(quadro::Application& app, const ContextoDocumento& contexto);
    ~CMontivelDoc() override;

    bool onNewDocument() override;
    bool onOpenDocument(const QString& path) override;
    // Commits the model (writes its file and reopens it); the path given is not used: the model has its own.
    bool onSaveDocument(const QString& path) override;
    void onCloseDocument() override;
    bool canCloseFrame(quadro::ChildFrame* frame) override;
    // Before the study closes: the table editor's unsaved edits, then the model file, written only when something
    // changed. A write that fails offers Save As; "Não" closes without the changes (and says so), "Cancelar" keeps
    // the study open.
    bool saveModified() override;

    // Save: commits the model; true only when the file holds the study.
    bool Salvar();
    // Writes the model file and reopens it; true when the file holds the study. A failure has been shown: the
    // model's message, or the memory that ran out and whether the file was written before it did.
    bool Commit();
    // Save As: true when the model now lives at the chosen file.
    bool OnFileSaveAs();
    // Save As to a given file (no dialog); `perguntarSobrescrever` asks before replacing an existing file.
    bool SalvarComo(const QString& destino, bool perguntarSobrescrever);
    // Sends the committed model file to the desktop's mail program.
    void EnviarPorEmail();

    // The guard of every editing command: closes the results window and the table editor; false when one stays.
    bool PrepararEdicao();
    // Opens the table editor for TipoTabela() (the kind AbrirTabela set).
    void AbrirEditorTabela();
    // Opens the results window for a kind (1-17).
    void AbrirResultados(int tipo);
    // The stored inputs changed (an editor stored a record, the table editor saved a list): an open results window
    // would show stale results, so it is closed; then every view is updated.
    void EntradasAlteradas();

    CModeloEmpImob* Modelo() const { return m_pModelo.get(); }
    quadro::ChildFrame* FrameTabela() const { return m_pFrameTabela; }
    quadro::ChildFrame* FrameResultados() const { return m_pFrameResultados; }
    const ContextoDocumento& Contexto() const { return m_contexto; }
    // The editing, export, calculation and Monte Carlo commands (kept in their own classes).
    ComandosDocumento& Comandos() const { return *m_pComandos; }
    // The table kind the table editor shows and the result sheet the results window shows: the ones the last
    // AbrirTabela and AbrirResultados opened.
    int TipoTabela() const { return m_nTipoTabela; }
    int TipoResultado() const { return m_nTipoResultado; }

    // The Monte Carlo variables and samples the last scenario run read, kept between the commands.
    EstadoMonteCarlo& MonteCarlo() { return m_monteCarlo; }

    // The open model's study kind (0 without a model): read from the model, so no command can leave it stale.
    int TipoEstudo() const;

private:
    std::unique_ptr<CModeloEmpImob> CriarModelo(const QString& caminho) const;
    void RegistrarComandos();
    // Memory ran out while the model file was being written or read back: says so and whether the file holds the
    // study, which it does once the workbook no longer differs from it. Gives that.
    bool AvisarSemMemoria(const std::string& arquivo);
    bool FecharFrame(QPointer<quadro::ChildFrame>& frame);
    // The table editor's unsaved edits before the study closes: "Sim" saves them, "Não" drops them, "Cancelar"
    // (false) keeps everything open.
    bool SalvarTabelaAntesDeFechar();
    // The unsaved-table question, with the table's window in front and the study named in the caption.
    quadro::IMessageService::Answer PerguntarSobreTabela(quadro::ChildFrame& frameTabela,
                                                         quadro::IMessageService::Buttons botoes);
    void AbrirTabelaPermuta(int tipo, int (CModeloEmpImob::*carregar)(int), int (CModeloEmpImob::*contagem)() const,
                            const char* mensagem);
    void AbrirTabela(int tipo);
    quadro::ChildFrame* CriarFrame(quadro::DocumentTemplate* modelo, QPointer<quadro::ChildFrame>& destino);
    bool ArquivoDeOutroDocumento(const QString& caminho) const;
    void AvisarSomenteLeitura(const QString& caminho);
    void MostrarIndisponivel();

    const ContextoDocumento& m_contexto; // owned by the application, shared by every document
    int m_nTipoTabela = 0;
    int m_nTipoResultado = 0;
    EstadoMonteCarlo m_monteCarlo;
    std::unique_ptr<CModeloEmpImob> m_pModelo;
    QPointer<quadro::ChildFrame> m_pFrameTabela;
    QPointer<quadro::ChildFrame> m_pFrameResultados;
    std::unique_ptr<ComandosDocumento> m_pComandos;
    // Set when the user chose to close without the changes the file could not take: the close writes nothing.
    bool m_bDescartarAoFechar = false;
    // Set when the last save ran out of memory: a close or quit that wanted it stops there, with the study open.
    bool m_bSemMemoria = false;
};
