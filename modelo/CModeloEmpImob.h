#pragma once

// The model of one open study: its workbook file (four worksheets: "Info", "MVL_DATA", "MVL_DATA_MC",
// "MVL_DATA_RESULTADOS"), the identification texts, the calculated flag and the records the editors and the
// calculation exchange with the file. Nothing reaches the disk until the workbook is closed or committed.
//
// Cells are (row, column), both from 1. Stages and loans are 0-based in every argument.

#include "modelo/IInteracaoUsuario.h"
#include "modelo/TextosDasListas.h"
#include "modelo/registros/BlocosCalculo.h"
#include "modelo/registros/ColunasFluxoCaixa.h"
#include "modelo/registros/Datas.h"
#include "modelo/registros/ResultadosModelo.h"
#include "modelo/registros/TextoEmNumero.h"
#include "modelo/registros/p_Impostos.h"
#include "modelo/registros/p_Propriedades.h"
#include "modelo/registros/p_TaxaDesconto.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/texto/TextoLargo.h"

#include <Eigen/Core>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A model file whose contents cannot be used as they stand (a count or a dimension outside its range). Open
// reports it like an engine failure.
class ErroModelo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgFalhaPlanilha = "Não foi possível acessar a planilha do Montivel.";
inline constexpr const char* kMsgFalhaModelo = "Não foi possível acessar o Modelo do Montivel.";
inline constexpr const char* kMotivoReleituraFalhou =
    "o modelo foi gravado, mas o arquivo não pôde ser lido de volta, e o estudo continua aberto com os dados "
    "gravados; motivo: ";
// A failure message as the user reads it: the message, then the reason on a line of its own.
std::string ComMotivo(std::string_view mensagem, std::string_view motivo);

inline constexpr const char* kPerguntaVersao1 =
    "Este modelo foi criado em uma versão anterior do Montivel. Os cálculos na versão atual foram ajustados para o "
    "PIS/COFINS. \nDeseja continuar a abrir o modelo? Será necessário recalcular o modelo.";

class CModeloEmpImob {
public:
    static constexpr int kVersaoFormato = 2;
    static constexpr int kColunasFluxoCaixa = QtdColunasFluxoCaixa;
    static constexpr int kColunasFinanciamento = QtdColunasFinanciamento;
    // Bound on the months of a stored result series; a file claiming more is refused rather than allocated.
    static constexpr int kMaxLinhasSerie = 100000;
    // Stage 10's S-curve shape would fall on (61,7), the CUB value of stage 1; it lives in this free row of
    // column 7 instead (files without it keep reading (61,7), as they always did).
    static constexpr int kLinhaFormaObraUltimaEtapa = 11;
    // The involutive appraisal value of the land (the land value of acquisition mode 2, "Avaliação - Involutivo")
    // was kept in the feasibility result's NPV, which every cleared result zeroes and every feasibility run
    // overwrites. It is an input: it lives in this free row of the land column (3) of "MVL_DATA", under the
    // land's valor venal (row 13). Files without it keep reading the NPV field, as they always did.
    static constexpr int kLinhaValorInvolutivoTerreno = 14;

    CModeloEmpImob(IMotorPlanilha& motor, IInteracaoUsuario& interacao, std::string caminho, std::string versaoProduto);
    ~CModeloEmpImob();
    CModeloEmpImob(const CModeloEmpImob&) = delete;
    CModeloEmpImob& operator=(const CModeloEmpImob&) = delete;

    // ---- File lifecycle ----
    int NovoModelo();
    int AbrirModelo();
    int ConverterVersao(int versao);
    int LerCabecalho();
    void LerTextos();
    void AtualizarTextosPropriedades();
    // Takes the editor's output texts: every output slot that is not null replaces the model's text (an empty one
    // clears it) and is cleared; then the record's input texts are refreshed.
    void AssumirTextosSaida();
    void GravarEstadoCalculo();
    int FecharPlanilha();
    // Commit: writes the workbook to the file and reads the file back. A failed write leaves everything as it was
    // and returns 0. Once written, the save stands (1): a file that cannot be read back is reported, and the study
    // keeps working on the workbook it holds, which is what was written.
    int GravarArquivo();
    // Save As: the workbook as it is in memory goes to the new path, which becomes the model's; the file at the old
    // path is not written. An engine failure propagates and leaves the model as it was. Out of memory, the model
    // names the new path exactly when the file there was written.
    void GravarComo(const std::string& caminho);

    const std::string& Caminho() const { return m_sCaminho; }
    const std::string& NomeArquivo() const { return m_sNomeArquivo; }
    void DefinirCaminho(std::string caminho);
    static std::string NomeArquivoDoCaminho(const std::string& caminho);
    // The clock that dates a new model's budget; the local calendar date by default.
    void DefinirRelogio(std::function<DiaMesAno()> hoje) { m_Hoje = std::move(hoje); }
    bool PlanilhaAberta() const { return m_pPasta != nullptr; }
    // Whether the open workbook holds anything its file does not (a closed one holds nothing).
    bool Alterado() const { return m_pPasta && m_pPasta->Alterada(); }

    // ---- Development data ----
    int LerPropriedades();
    int GravarPropriedades();
    // Stage count of the last header reload, 0 when it is not 1..10.
    int QtdEtapas() const;
    // S-curve shape of a stage's works schedule, from wherever the file keeps it.
    double LerFormaObraEtapa(int etapa) const;
    void GravarFormaObraEtapa(int etapa, double forma);

    // ---- Discount rate (column 2) ----
    int LerTaxaDesconto();
    int GravarTaxaDesconto();
    int GravarResultadoTDAR();
    int GravarResultadoTDARCAPM();
    double TaxaDescontoAnual(int recarregar);

    // ---- Taxes (column 13) ----
    // somenteValores != 0 reads only the four land-fee money values.
    int LerImpostos(int somenteValores = 0);
    int GravarImpostos(int somenteValores);
    int RegimeTributacao();
    int LerTaxasTerreno(p_TaxasTerreno* saida);
    int LerISSQN(p_ISSQN* saida);

    // ---- Results ("MVL_DATA_RESULTADOS") ----
    int GravarResultados();
    int LerResultados();
    // Zeroes both result records and the calculated state, in memory and at (20,1): every saved input change
    // makes every stored result stale.
    void LimparResultados();

    // ---- Blocos de cálculo, listas por etapa e Monte Carlo (início) ----
    // Stages and loans are 0-based; a stage outside 0..9 (a loan outside 0..9) is refused with 0 and nothing is
    // read or written. Readers fill a record the caller value-initialised; fields without a cell keep their value.
    // Without the data worksheet they raise the engine's invalid-pointer failure, except the report readers
    // (LerVendasEtapaRelatorio, LerObras, LerTerreno, LerAquisicaoTerreno, LerDespesas), which return 0.
    // Block writers store what the matching reader reads (for the development-data editor that is GravarPropriedades);
    // they leave the stored results alone.

    // Sales (column 8), receivables (column 9), swaps (column 6). With cenario >= 0 and both lists given, the
    // Monte Carlo samples of origins 2 and 3 replace the sales start and term (AplicarMCVendas).
    int LerVendasEtapa(int etapa, p_VendasEtapa* saida, int cenario = -1, int qtdEtapas = 0,
                       const std::vector<MCVariavel>* variaveis = nullptr, const Eigen::MatrixXd* amostras = nullptr);
    int LerVendasEtapaRelatorio(int etapa, p_VendasEtapaRelatorio* saida);
    int GravarVendasEtapa(int etapa, const p_VendasEtapaRelatorio& vendas);
    int TipoDistribuicaoVendas(int etapa);
    int InicioVendasEtapa(int etapa);
    int DuracaoVendasEtapa(int etapa);
    int PrecoVendaEtapa(int etapa); // price choice (12s + 12, 8)
    int LerRecebimentosEtapa(int etapa, p_Recebimentos* saida);
    int GravarRecebimentosEtapa(int etapa, const p_Recebimentos& recebimentos);
    int RecebimentosConformeCronograma();
    int LerPermuta(p_OpcoesPermuta* saida);
    int GravarPermuta(const p_OpcoesPermuta& opcoes);
    int LerListaPermuta(int etapa, p_PermutaEtapa* saida);
    int GravarListaPermuta(int etapa, const p_PermutaEtapa& permuta);

    // Works page, schedules and CUB (column 7). Origins 6 and 7 replace the works start and term.
    int LerCronogramaEtapa(int etapa, p_CronogramaEtapa* saida, int cenario = -1, int qtdEtapas = 0,
                           const std::vector<MCVariavel>* variaveis = nullptr,
                           const Eigen::MatrixXd* amostras = nullptr);
    static void CronogramaDeObras(const p_Obras& obras, p_CronogramaEtapa& cronograma);
    int LerPrazosObra(p_PrazosObra* saida);
    int LerObras(int etapa, p_Obras* saida); // etapa -1: the ten page fields
    int GravarObras(int etapa, const p_Obras& obras);
    int InicioObraEtapa(int etapa);
    int DuracaoObraEtapa(int etapa);
    int PrazoPreObras();
    // A CUB cell that holds a text (read as 0) is noted in `textosEmNumeros` when given.
    double ValorCUBEtapa(int etapa, std::vector<TextoEmNumero>* textosEmNumeros = nullptr);
    int LerCUBEtapas(); // CUBEtapa() := one value and description per stage of the loaded header
    // The same values and descriptions by value, the model's own record left as it is.
    CUBETAPA CUBEtapasGravadas() const;
    int GravarCUBEtapas(); // 0 when CUBEtapa()'s arrays are shorter than the stage count

    // Land (column 3), acquisition (column 4), land financing (column 5).
    int LerTerreno(p_Terreno* saida);
    int GravarTerreno(const p_Terreno& terreno);
    int LerAquisicaoTerreno(p_AquisicaoTerreno* saida);
    int GravarAquisicaoTerreno(const p_AquisicaoTerreno& aquisicao);
    int LerValoresAquisicaoTerreno(p_ParcelasTerreno* saida);
    int LerCondicoesAquisicaoTerreno(p_CondicoesAquisicaoTerreno* saida);
    int LerFinanciamentoTerreno(p_FinanciamentoTerreno* saida);
    int GravarFinanciamentoTerreno(const p_FinanciamentoTerreno& financiamento);
    int GravarFormaPagamentoTerreno(int forma);
    int GravarFormaAvaliacaoTerreno(int avaliacao);
    // The involutive appraisal value of the land, (14,3). A file that has no value in that cell gives the
    // feasibility result's NPV (where older files kept it). 0 without a data worksheet (value untouched).
    int LerValorInvolutivoTerreno(double* saida);
    int GravarValorInvolutivoTerreno(double valor);

    // Expenses (column 11), production financing (column 10), loans (column 12).
    int LerDespesas(p_Despesas* saida);
    int GravarDespesas(const p_Despesas& despesas);
    int CorretagemInclusa();
    double TaxaCorretagemIncorporador();
    int LerFinanciamentoProducao(p_FinanciamentoProducao* saida, int etapa);
    int GravarFinanciamentoProducao(const p_FinanciamentoProducao& financiamento, int etapa);
    int LerEmprestimos(p_Emprestimo* saida, int emprestimo);
    int GravarEmprestimo(const p_Emprestimo& emprestimo, int indice);
    int QtdEmprestimos();               // (1,12) limited to 0..10, also kept in m_Propriedades.NumeroEmprestimos
    void GravarQtdEmprestimos(int qtd); // outside 1..10 stores 1
    // (1,12) as the file holds it, for the checks before a calculation; a text there (read as 0) is noted in
    // `textosEmNumeros` when given.
    int QtdEmprestimosArmazenada(std::vector<TextoEmNumero>* textosEmNumeros = nullptr) const;
    // The loans block of `p` as the loans page edits it: the stored count in QtdEmprestimosArmazenada, the loans the
    // page shows for it (QtdEmprestimosEditaveis) in NumeroEmprestimos, each read from its band as stored. The
    // model's own record is left as it is.
    void LerEmprestimosParaEdicao(p_Propriedades& p) const;

    // Per-stage lists: item i (1..999) of stage s (0..9) in row 1000 s + i. Carregar... caches a stage's count
    // (0 when the stage is invalid; a stored count outside 0..999 is cached as 0 and answered with 0). Readers
    // return a copy, empty when the item is outside 1..cached count; writers and count writers refuse (0) an item
    // or a count outside 1..999 / 0..999 or above the cached count.
    int CarregarProdutosEtapa(int etapa);
    int CarregarItensCUBEtapa(int etapa);
    int CarregarItensForaCUBEtapa(int etapa);
    int CarregarInsumosEtapa(int etapa);
    // A stage's four counts (products, CUB items, items outside the CUB, inputs) as the file holds them, before the
    // loaders answer a count out of range with an empty list: the checks before a calculation name such a count
    // rather than calculate the stage without its items. Zeros for a stage outside 0..9.
    // A count cell that holds a text (read as 0) is noted in `textosEmNumeros` when given.
    std::array<int, 4> QtdListasArmazenadas(int etapa, std::vector<TextoEmNumero>* textosEmNumeros = nullptr) const;
    // The count writers cache `qtd` as the stage's count (the item writers' bound) and store it.
    int GravarQtdProdutos(int etapa, int qtd);
    int GravarQtdItensCUB(int etapa, int qtd);
    int GravarQtdItensForaCUB(int etapa, int qtd);
    int GravarQtdInsumos(int etapa, int qtd);
    int QtdEtapasListas() const { return m_nQtdEtapasListas; } // stage count cached by the list loaders
    int QtdProdutos() const { return m_nQtdProdutos; }         // counts of the stage last loaded or written
    int QtdItensCUB() const { return m_nQtdItensCUB; }
    int QtdItensForaCUB() const { return m_nQtdItensForaCUB; }
    int QtdInsumos() const { return m_nQtdInsumos; }
    int PrecoVendaListas() const { return m_nPrecoVendaEtapa; } // price choice of the stage whose products were loaded
    // The cached count alone, nothing stored (a reader of a damaged list walks the whole band with it); a count
    // outside 0..999 is ignored.
    void DefinirQtdProdutos(int qtd);
    void DefinirQtdItensCUB(int qtd);
    void DefinirQtdItensForaCUB(int qtd);
    void DefinirQtdInsumos(int qtd);
    CProdutoRecord LerProduto(int item, int etapa);
    CItemCUBRecord LerItemCUB(int item, int etapa);
    CItemForaCUBRecord LerItemForaCUB(int item, int etapa);
    CInsumoRecord LerInsumo(int item, int etapa);
    int GravarProduto(int item, int etapa, const CProdutoRecord& produto, int tipoEstudo, int tipoTabela);
    int GravarItemCUB(int item, int etapa, const CItemCUBRecord& itemCUB);
    int GravarItemForaCUB(int item, int etapa, const CItemForaCUBRecord& itemForaCUB);
    int GravarInsumo(int item, int etapa, const CInsumoRecord& insumo);
    // A whole stage list in one call (loads the count first); texts are skipped when comTextos is false. A number
    // column's cell that holds a text (read as 0) is noted in `textosEmNumeros` when given.
    std::vector<CProdutoRecord> LerProdutosEtapa(int etapa, bool comTextos = true,
                                                 std::vector<TextoEmNumero>* textosEmNumeros = nullptr);
    std::vector<CItemCUBRecord> LerItensCUBEtapa(int etapa, bool comTextos = true,
                                                 std::vector<TextoEmNumero>* textosEmNumeros = nullptr);
    std::vector<CItemForaCUBRecord> LerItensForaCUBEtapa(int etapa, bool comTextos = true,
                                                         std::vector<TextoEmNumero>* textosEmNumeros = nullptr);
    std::vector<CInsumoRecord> LerInsumosEtapa(int etapa, bool comTextos = true,
                                               std::vector<TextoEmNumero>* textosEmNumeros = nullptr);
    // A whole stage list in one call: the count, then every item (products: the columns GravarProduto writes for
    // tipoEstudo and tipoTabela). Stored whole or not at all: more than 999 items or a stage outside 0..9 is refused
    // (0) with nothing written, and a write that fails half-way (memory running out) puts every cell written back as
    // it was, and the cached count with it, before its failure goes on to the caller.
    int GravarProdutosEtapa(int etapa, const std::vector<CProdutoRecord>& produtos, int tipoEstudo, int tipoTabela);
    int GravarItensCUBEtapa(int etapa, const std::vector<CItemCUBRecord>& itens);
    int GravarItensForaCUBEtapa(int etapa, const std::vector<CItemForaCUBRecord>& itens);
    int GravarInsumosEtapa(int etapa, const std::vector<CInsumoRecord>& insumos);
    TotaisInsumosEtapa TotalInsumosEtapa(int etapa);
    TotaisOrcamentoEtapa TotalOrcamentoEtapa(int etapa, double cub);
    TotaisProdutosEtapa TotalProdutosEtapa(int etapa);
    // Item/value lists: "Obra Similar" (count (1,44), values col 45, items col 47) and "Cronograma Existente"
    // (count (2,44), values col 46, items col 48). A stored count outside 0..100000 is refused (0, vectors untouched).
    // The writers store a list whole or not at all, as the stage lists' writers do.
    int QtdItensObraSimilar();
    int QtdItensCronogramaExistente();
    // A count or value cell that holds a text (read as 0) is noted in `textosEmNumeros` when given.
    int LerObraSimilar(bool somenteValores, std::vector<double>& valores, std::vector<std::wstring>& itens,
                       std::vector<TextoEmNumero>* textosEmNumeros = nullptr);
    int LerCronogramaExistente(bool somenteValores, std::vector<double>& valores, std::vector<std::wstring>& itens,
                               std::vector<TextoEmNumero>* textosEmNumeros = nullptr);
    int GravarObraSimilar(bool somenteValores, const std::vector<double>& valores,
                          const std::vector<std::wstring>& itens);
    int GravarCronogramaExistente(bool somenteValores, const std::vector<double>& valores,
                                  const std::vector<std::wstring>& itens);

    // Monte Carlo: variables in "MVL_DATA" column 50, samples and results in "MVL_DATA_MC".
    int LerVariaveisMC(std::vector<MCVariavel>& variaveis);
    int GravarVariaveisMC(const std::vector<MCVariavel>& variaveis);
    int LerAmostrasMC(Eigen::MatrixXd& amostras, int& variaveis, int& cenarios, std::array<double, 4>& estatisticas);
    int LerEstatisticasMC(int& variaveis, int& cenarios, std::array<double, 4>& estatisticas);
    int GravarAmostrasMC(const Eigen::MatrixXd& amostras);
    int GravarColunaAmostrasMC(int variavel, const std::vector<double>& amostras);
    int GravarResultadoMC(const std::vector<double>& resultados, int somenteIndicador);
    // SemAmostras: none stored, or made stale by a change of the variables; Incompletas: some column holds another
    // number of samples than the scenario count (a stopped generation); Invalidas: dimensions out of range.
    enum class SituacaoAmostrasMC {
        SemAmostras,
        Completas,
        Incompletas,
        Invalidas
    };
    SituacaoAmostrasMC SituacaoAmostras();

    // Every block a calculation run needs, for every stage and loan, in one read (modelo/InstantaneoModelo.h).
    int LerInstantaneo(InstantaneoModelo& saida, bool comTextos = false);
    // ---- Blocos de cálculo, listas por etapa e Monte Carlo (fim) ----

    // ---- Records in memory: what the document, the editors, the results window and the report read ----
    // A record is changed by a copy given to Definir...; the matching Gravar... stores it (and clears the stored
    // results when it is an input of the calculation).
    const std::array<TextoLargo, kQtdTextosModelo>& Textos() const { return m_Textos; } // slot order of TextoModelo
    const p_Propriedades& Propriedades() const { return m_Propriedades; }
    const p_Impostos& Impostos() const { return m_Impostos; }
    const p_TaxaDesconto& TaxaDesconto() const { return m_TaxaDesconto; }
    const CUBETAPA& CUBEtapa() const { return m_CUBEtapa; }
    void DefinirPropriedades(p_Propriedades propriedades) { m_Propriedades = std::move(propriedades); }
    void DefinirImpostos(p_Impostos impostos) { m_Impostos = std::move(impostos); }
    void DefinirTaxaDesconto(p_TaxaDesconto taxa) { m_TaxaDesconto = std::move(taxa); }
    void DefinirCUBEtapa(CUBETAPA cub) { m_CUBEtapa = std::move(cub); }

    // ---- Results in memory ----
    const ResultadosModelo& Resultados() const { return m_Resultados; }
    int Calculado() const { return m_Resultados.Calculado; }
    const ResultadoInvolutivo& Involutivo() const { return m_Resultados.Involutivo; }
    const ResultadoViabilidade& Viabilidade() const { return m_Resultados.Viabilidade; }
    const Eigen::MatrixXd& FluxoCaixa() const { return m_Resultados.FluxoCaixa; }
    const Eigen::MatrixXd& Financiamento() const { return m_Resultados.Financiamento; }
    const Eigen::VectorXd& VPL() const { return m_Resultados.VPL; }
    // The one way a calculation's results enter the model: they replace the results in memory whole, except the
    // Monte Carlo results flag, which belongs to the stored scenarios (DefinirResultadoMC, and the sample stores
    // that drop it). GravarEstadoCalculo and GravarResultados then store them.
    void ArmazenarResultados(ResultadosModelo resultados);
    // The Monte Carlo results flag in memory; GravarResultadoMC stores it.
    void DefinirResultadoMC(int indicador) { m_Resultados.Involutivo.ResultadoMC = indicador; }

protected:
    // The worksheets, raising the engine's invalid-pointer failure when the workbook is not open.
    IPlanilha& Dados() const;
    IPlanilha& PlanilhaResultados() const;
    IPlanilha& PlanilhaMC() const;
    void RegistrarExtensao();
    void ValidarCabecalhoArquivo() const;
    // Tells the user, once per model, what the save just made could not keep of the file it replaced.
    void AvisarGravacao(const IPastaTrabalho& pasta);

    IMotorPlanilha& m_Motor;
    IInteracaoUsuario& m_Interacao;
    int m_nVersaoFormato = kVersaoFormato;
    std::shared_ptr<IPastaTrabalho> m_pPasta;
    std::shared_ptr<IPlanilha> m_pInfo;
    std::shared_ptr<IPlanilha> m_pDados;
    std::shared_ptr<IPlanilha> m_pMC;
    std::shared_ptr<IPlanilha> m_pResultados;
    std::string m_sCaminho;
    std::string m_sNomeArquivo;
    std::string m_sVersaoProduto;
    std::function<DiaMesAno()> m_Hoje;
    bool m_bAvisoGravacaoMostrado = false;

private:
    std::array<TextoLargo, kQtdTextosModelo> m_Textos;
    p_Propriedades m_Propriedades;
    p_Impostos m_Impostos;
    p_TaxaDesconto m_TaxaDesconto;
    CUBETAPA m_CUBEtapa;
    ResultadosModelo m_Resultados;
    int m_nQtdEtapasListas = 0;
    TextosDasListas m_textosListas;
    int m_nQtdProdutos = 0;
    int m_nQtdItensCUB = 0;
    int m_nQtdItensForaCUB = 0;
    int m_nQtdInsumos = 0;
    int m_nPrecoVendaEtapa = 0;

    void GravarPaginaPropriedades(PaginaPropriedades pagina);
    void LerPaginaPropriedades(PaginaPropriedades pagina);
    // The page's fields into `p`, its tables for `qtd` stages (loans).
    void LerCamposPagina(p_Propriedades& p, PaginaPropriedades pagina, int qtd) const;
    bool TabelasCobrem(PaginaPropriedades pagina) const;
    void GravarTextos();
    void ZerarEstadoCalculo();
    // The cell of a development-data field at element `s` (stage or loan from 0; any for a field of the whole study).
    std::pair<int, int> CelulaCampo(const CampoPropriedades& campo, int s) const;
    // The development-data fields (pages of the stored study, for its stages and loans) and the tax and
    // discount-rate fields whose cells hold a text where a number belongs.
    void LerTextosEmNumerosPropriedades(std::vector<TextoEmNumero>& saida) const;
    void LerTextosEmNumerosTaxas(std::vector<TextoEmNumero>& saida) const;
};
