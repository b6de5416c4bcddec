#pragma once

// The model of one open study: its workbook file (four worksheets: "Info", "MVL_DATA", "MVL_DATA_MC",
// "MVL_DATA_RESULTADOS"), the identification texts, the calculated flag and the records the editors and the
// calculation exchange with the file. Nothing reaches the disk until the workbook is closed or committed.
//
// Cells are (row, column), both from 1. Stages and loans are 0-based in every argument.

#include "modelo/Datas.h"
#include "modelo/IInteracaoUsuario.h"
#include "modelo/ResultadosEstudo.h"
#include "modelo/p_Impostos.h"
#include "modelo/p_Propriedades.h"
#include "modelo/p_TaxaDesconto.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/texto/TextoLargo.h"

#include <Eigen/Dense>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// A model file whose contents cannot be used as they stand (a count or a dimension outside its range). Open
// reports it like an engine failure.
class ErroModelo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgFalhaPlanilha = "Não foi possível acessar a planilha do Montivel.";
inline constexpr const char* kMsgFalhaModelo = "Não foi possível acessar o Modelo do Montivel.";
inline constexpr const char* kPerguntaVersao1 =
    "Este modelo foi criado em uma versão anterior do Montivel. Os cálculos na versão atual foram ajustados para o "
    "PIS/COFINS. \nDeseja continuar a abrir o modelo? Será necessário recalcular o modelo.";

class CModeloEmpImob {
public:
    static constexpr int kVersaoFormato = 2;
    static constexpr int kColunasFluxoCaixa = 27;
    static constexpr int kColunasFinanciamento = 7;
    // Bound on the months of a stored result series; a file claiming more is refused rather than allocated.
    static constexpr int kMaxLinhasSerie = 100000;
    // Stage 10's S-curve shape would fall on (61,7), the CUB value of stage 1; it lives in this free row of
    // column 7 instead (files without it keep reading (61,7), as they always did).
    static constexpr int kLinhaFormaObraUltimaEtapa = 11;

    CModeloEmpImob(IMotorPlanilha& motor, IInteracaoUsuario& interacao, std::string caminho,
                   std::string versaoProduto);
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
    void GravarEstadoCalculo();
    int FecharPlanilha();
    int GravarArquivo();

    const std::string& Caminho() const { return m_sCaminho; }
    const std::string& NomeArquivo() const { return m_sNomeArquivo; }
    void DefinirCaminho(std::string caminho); // Save As: close, copy, set the new path, open
    static std::string NomeArquivoDoCaminho(const std::string& caminho);
    // The clock that dates a new model's budget; the local calendar date by default.
    void DefinirRelogio(std::function<DiaMesAno()> hoje) { m_Hoje = std::move(hoje); }
    bool PlanilhaAberta() const { return m_pPasta != nullptr; }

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
    // ---- Blocos de cálculo, listas por etapa e Monte Carlo (fim) ----

public:

    // ---- Data read directly by the document, the editors, the results window and the report ----
    std::array<TextoLargo, kQtdTextosModelo> m_Textos; // slot order of TextoModelo
    int m_nCalculado = 0;
    double m_ValorA = 0;
    double m_ValorB = 0;
    double m_ValorVenal = 0;     // copy of the land's declared value kept with the results
    double m_ValorNaoGravado = 0; // zeroed with the carried values, never stored
    ResultadoInvolutivo m_ResultadoInvolutivo;
    ResultadoViabilidade m_ResultadoViabilidade;
    p_Propriedades m_Propriedades;
    p_Impostos m_Impostos;
    p_TaxaDesconto m_TaxaDesconto;
    Eigen::MatrixXd m_FluxoCaixa;     // months x 27 (ColunaFluxoCaixa)
    Eigen::MatrixXd m_Financiamento;  // months x 7 (ColunaFinanciamento), study kinds 2 and 3
    Eigen::VectorXd m_VPL;            // one present value per cash-flow column, then per financing column

protected:
    // The worksheets, raising the engine's invalid-pointer failure when the workbook is not open.
    IPlanilha& Dados() const;
    IPlanilha& Resultados() const;
    IPlanilha& PlanilhaMC() const;
    void RegistrarExtensao();
    void ValidarCabecalhoArquivo() const;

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

private:
    void GravarPaginaPropriedades(PaginaPropriedades pagina);
    void LerPaginaPropriedades(PaginaPropriedades pagina);
    bool TabelasCobrem(PaginaPropriedades pagina) const;
    void GravarTextos();
    void ZerarEstadoCalculo();
};
