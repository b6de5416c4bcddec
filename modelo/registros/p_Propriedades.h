#pragma once

// The development data as the editor library edits it: texts, header, and one block per editor page, each page
// stored in its own column of "MVL_DATA" (the cell maps are in CamposPropriedades.cpp). Per-stage fields hold one
// element per stage (per loan in the loans page); the model sizes them to the count before handing the record out
// and refuses to store a page whose vectors are shorter than the count. Dates are serial days, rates and shares
// fractions, money in reais; yes/no fields hold 0 "Não" or 1 "Sim".

#include "plataforma/texto/TextoLargo.h"

#include <array>
#include <vector>

inline constexpr int kQtdTextosModelo = 10;
inline constexpr int kMaxEtapas = 10;
inline constexpr int kMaxEmprestimos = 10;

// Slots of the ten identification texts (TextosEntrada, TextosSaida and the model's own texts).
enum TextoModelo {
    TextoAutor = 0,
    TextoNomeModelo,
    TextoInfoComplementar,
    TextoNomeEmpreendimento,
    TextoLogradouro,
    TextoNumeroComplemento,
    TextoCEP,
    TextoBairro,
    TextoCidade,
    TextoUF,
};

// Editor pages in the order the store writes them.
enum class PaginaPropriedades {
    Textos = 0,
    Cabecalho,
    Terreno,
    Aquisicao,
    FinTerreno,
    Permuta,
    Obras,
    Vendas,
    Recebimentos,
    Financiamento,
    Despesas,
    Emprestimos,
};
inline constexpr int kQtdPaginasPropriedades = 12;

// How many loans the loans page shows for a count the file holds: that count where it lies in 1..10, else the
// nearest of the two (the page always has a loan to show, and the file holds no more than ten).
inline int QtdEmprestimosEditaveis(int armazenada)
{
    return armazenada < 1 ? 1 : armazenada > kMaxEmprestimos ? kMaxEmprestimos : armazenada;
}

struct p_Propriedades {
    // Texts: the model's current texts on entry; the editor fills an output slot only when it is null and the new
    // text is not empty.
    std::array<TextoLargo, kQtdTextosModelo> TextosEntrada;
    std::array<TextoLargo, kQtdTextosModelo> TextosSaida;

    // Header, column 1.
    double DataEstudo = 0;         // (8,1) "Data de referência do Estudo"
    double DataReferenciaObra = 0; // (9,1) "Data de referência do Trabalho"
    int TipoEstudo = 0;            // (10,1) 1 involutive, 2 feasibility, 3 land value for a swap; 0 not chosen
    int Tipologia = 0;             // (11,1) 0-5
    int QtdEtapas = 0;             // (12,1) 1-10
    TextoLargo ModeloEmUso;        // shown by the editor, not stored
    TextoLargo CaminhoEscolhido;   // path chosen in the new-model dialog, not stored

    // Land, column 3.
    double AreaTerreno = 0;
    double CoefAproveitamentoBasico = 0;
    double CoefAproveitamentoMaximo = 0;
    double CoefOutorgaOnerosa = 0;
    int CoefAdotado = 0; // 0 basic, 1 maximum, 2 onerous grant
    double PrecoMinimo = 0;
    double PrecoMedio = 0;
    double PrecoMaximo = 0;
    double PrecoArbitrado = 0;
    int PrecoAdotado = 0;           // 0 minimum, 1 average, 2 maximum, 3 arbitrated
    int ReferenciaValorMercado = 0; // 0 unit value, 1 share of the VGV, 2 involutive
    double PercentualVGVTerreno = 0;
    double ValorVenal = 0;

    // Land acquisition, column 4.
    int FormaPagamentoTerreno = 0; // 0 all money, 1 all swap, 2 part money, part swap
    int InicioPagamentoTerreno = 0;
    int PrazoPagamentoTerreno = 0;
    int JurosParcelasTerreno = 0;
    double ReservadoAquisicao = 0;
    double PercentualSinalTerreno = 0;
    double TaxaJurosTerreno = 0; // annual
    double DespesasCartoriais = 0;
    double ValorOutorgaOnerosa = 0;
    double DespesasJuridicas = 0, PercDespesasJuridicas = 0;
    double Licencas = 0, PercLicencas = 0;
    double Comissao = 0, PercComissao = 0;
    double ObrasTerreno = 0, PercObrasTerreno = 0;
    double TaxasTerreno = 0, PercTaxasTerreno = 0;
    double OutrasDespesasTerreno = 0, PercOutrasDespesasTerreno = 0;

    // Land financing, column 5.
    int FinanciaTerreno = 0;
    double MontanteEmprestimoTerreno = 0;
    int InicioLiberacaoTerreno = 0;
    int ParcelasLiberacaoTerreno = 0;
    int InicioAmortizacaoTerreno = 0;
    int PrazoAmortizacaoTerreno = 0;
    int SistemaAmortizacaoTerreno = 0;
    double PercParcela1 = 0, PercParcela2 = 0, PercParcela3 = 0;
    double PercDemaisParcelas = 0;
    double JurosCarenciaTerreno = 0;    // monthly
    double JurosAmortizacaoTerreno = 0; // monthly
    double TacTerreno = 0, PercTacTerreno = 0;
    double TaoTerreno = 0, PercTaoTerreno = 0;
    double EvtTerreno = 0, PercEvtTerreno = 0;
    double AjurTerreno = 0, PercAjurTerreno = 0;
    double AoperTerreno = 0, PercAoperTerreno = 0;
    double OutrasDespesasFinTerreno = 0, PercOutrasDespesasFinTerreno = 0;

    // Land swap, column 6.
    int PermutaAreaComercializavel = 0;
    int PermutaItensOrcamento = 0;
    int PermutaItensInsumos = 0;
    double Torna = 0;
    double PercPermutaTerreno = 0;
    double ValorTerrenoReferencia = 0; // placed by the program before the editor opens; not stored
    std::vector<int> TiposPermutaTerreno;
    std::vector<int> TiposPermutaOrcamento;
    std::vector<int> TiposPermutaInsumos;
    std::vector<double> PercPermutaEtapa;

    // Works, column 7.
    int MesesPreObras = 0;
    int InicioProjetos = 0;
    int PrazoProjetos = 0;
    int DemaisPrazos = 0;
    int OrcamentoDataDiferente = 0;
    int AtualizarAteDataProjeto = 0;
    int CorrigirCustoObras = 0;
    double DataOrcamento = 0;
    int IndiceCorrecaoOrcamento = 0;
    int CarenciaCorrecao = 0;
    std::vector<int> IniciosObra;
    std::vector<int> PrazosObra;
    std::vector<int> DistribuicoesObra;
    std::vector<double> InflexoesObra;
    std::vector<double> FormasObra;

    // Sales, column 8 (12 rows per stage).
    std::vector<int> InicioVendas;
    std::vector<int> PrazoVendas;
    std::vector<int> DistribuicaoVendas;
    std::vector<int> PrecoVendas;
    std::vector<int> PrazoPeriodo1;
    std::vector<double> PercentualPeriodo1;
    std::vector<int> PrazoPeriodo2;
    std::vector<double> PercentualPeriodo2;
    std::vector<int> PrazoPeriodo3;
    std::vector<double> PercentualPeriodo3;
    std::vector<int> PrazoPeriodo4;
    std::vector<double> PercentualPeriodo4;

    // Receivables, column 9 (70 rows per stage; band rows in brackets).
    std::vector<int> ModoRecebimento;                       // [1]
    std::array<std::vector<double>, 12> PercentualCondicao; // [2-13]
    std::vector<double> ReservadoRecebimentos14;            // [14]
    std::vector<int> ParcelasMensais;                       // [15]
    std::vector<int> ParcelasSemestrais;                    // [16]
    std::vector<int> ParcelasAnuais;                        // [17]
    std::vector<int> ParcelasFinanciamento;                 // [18]
    std::vector<int> MesExtra1, MesExtra2, MesExtra3;       // [19-21]
    std::vector<int> ReservadoRecebimentos22;               // [22]
    std::vector<int> RepasseAVista;                         // [23]
    std::vector<int> ReservadoRecebimentos24;               // [24]
    std::vector<int> ReservadoRecebimentos25;               // [25]
    std::vector<int> RepassePagamento;                      // [26]
    std::vector<int> RecebimentoRepasse;                    // [27]
    std::array<std::vector<int>, 12> JurosCondicao;         // [28-39]
    std::vector<int> ReservadoRecebimentos40;               // [40]
    std::vector<int> AmortizacaoMensais;                    // [41]
    std::vector<int> AmortizacaoFinanciamento;              // [42]
    std::vector<double> TaxaValorizacaoMensal;              // [43]
    std::vector<double> CorrecaoMensalAteChaves;            // [44]
    std::vector<double> CorrecaoMensalAposChaves;           // [45]
    std::vector<double> JurosMensalAteChaves;               // [46]
    std::vector<double> JurosMensalAposChaves;              // [47]
    std::vector<double> TaxaMensalAteChaves;                // [48]
    std::vector<double> TaxaMensalAposChaves;               // [49]
    std::vector<int> UsarValorizacao;                       // [50]
    std::vector<int> FonteIndiceAteChaves;                  // [51]
    std::vector<int> FonteIndiceAposChaves;                 // [52]
    std::vector<double> TaxaValorizacaoAnual;               // [53]
    std::vector<double> CorrecaoAnualAteChaves;             // [54]
    std::vector<double> CorrecaoAnualAposChaves;            // [55]
    std::vector<int> CarenciaJuros;                         // [56]
    std::vector<double> JurosAnualAteChaves;                // [57]
    std::vector<double> JurosAnualAposChaves;               // [58]
    std::vector<double> ReservadoRecebimentos59;            // [59]
    std::vector<double> ReservadoRecebimentos60;            // [60]
    std::vector<int> Securitizacao;                         // [61]
    std::vector<double> PercentualSecuritizado;             // [62]
    std::vector<double> TaxaDescontoSecuritizacao;          // [63]
    std::vector<int> InicioSecuritizacao;                   // [64]
    std::vector<int> PrazoSecuritizacao;                    // [65]
    std::vector<int> IndiceAnualAteChaves;                  // [66]
    std::vector<int> IndiceAnualAposChaves;                 // [67]

    // Expenses, column 11 (row in brackets).
    int InicioDespesasEstande = 0;                                // [1]
    int PrazoEstande = 0;                                         // [2]
    double PercManutencaoEstande = 0, ValorManutencaoEstande = 0; // [3, 4]
    double PercRegistros = 0, ValorRegistros = 0;                 // [5, 6]
    double PercAlvaras = 0, ValorAlvaras = 0;                     // [7, 8]
    double PercLicencasEstande = 0, ValorLicencasEstande = 0;     // [9, 10]
    double PercTaxaIncorporacao = 0, ValorTaxaIncorporacao = 0;   // [11, 12]
    double PercRegularizacoes = 0, ValorRegularizacoes = 0;       // [13, 14]
    double PercOutrosEstande = 0, ValorOutrosEstande = 0;         // [15, 16]
    int ProjetosForaOrcamento = 0;                                // [17]
    int InicioPagamentoProjetos = 0;                              // [18]
    int ParcelasProjetos = 0;                                     // [19]
    std::array<double, 4> PercParcelaProjetos{};                  // [20-23]
    double PercArquitetura = 0, ValorArquitetura = 0;             // [24, 25]
    double PercEstrutura = 0, ValorEstrutura = 0;                 // [26, 27]
    double PercInstalacoes = 0, ValorInstalacoes = 0;             // [28, 29]
    double PercPaisagismo = 0, ValorPaisagismo = 0;               // [30, 31]
    double PercEspeciais = 0, ValorEspeciais = 0;                 // [32, 33]
    double PercArCondicionado = 0, ValorArCondicionado = 0;       // [34, 35]
    double PercOutrosProjetos = 0, ValorOutrosProjetos = 0;       // [36, 37]
    int InicioDespesasAdm = 0;                                    // [38]
    int TerminoDespesasAdm = 0;                                   // [39]
    double PercAdmIncorporacao = 0, ValorAdmIncorporacao = 0;     // [40, 41]
    double PercAdmConstrucao = 0, ValorAdmConstrucao = 0;         // [42, 43]
    double PercAdmCentral = 0, ValorAdmCentral = 0;               // [44, 45]
    double PercOutrosAdm = 0, ValorOutrosAdm = 0;                 // [46, 47]
    int ModoCorretagem = 0;                                       // [48] 0 "Deduzida", 1 "Inclusa"
    int OnusComissao = 0;                                         // [49]
    int OnusGerencia = 0;                                         // [50]
    double PercComissaoVendas = 0, ValorComissaoVendas = 0;       // [51, 52]
    double PercGerencia = 0, ValorGerencia = 0;                   // [53, 54]
    double PercPremios = 0, ValorPremios = 0;                     // [55, 56]
    int PrazoPagamentoCorretor = 0;                               // [57]
    int CorretagemParcelada = 0;                                  // [100]
    int ParcelasCorretagem = 0;                                   // [101]
    int ModoPPM = 0;                                              // [58] 0 "Analítica", 1 "Sintética"
    int InicioDespesasPPM = 0;                                    // [59]
    int TerminoDespesasPPM = 0;                                   // [60]
    double PercVerbaTotalPPM = 0, ValorVerbaTotalPPM = 0;         // [81, 82]
    double PercLancamento = 0;                                    // [63]
    double PercDemaisMeses = 0;                                   // [64]
    double PercLancamento30 = 0;                                  // [65]
    double Perc30a60 = 0;                                         // [66]
    double Perc60a90 = 0;                                         // [67]
    double PercMaterialEstande = 0, ValorMaterialEstande = 0;     // [68, 69]
    double ValorEventos = 0, PercEventos = 0;                     // [71, 70]
    double ValorMaquetes = 0, PercMaquetes = 0;                   // [73, 72]
    double ValorFolders = 0, PercFolders = 0;                     // [75, 74]
    double ValorBrindes = 0, PercBrindes = 0;                     // [77, 76]
    double ValorOutrosMaterial = 0, PercOutrosMaterial = 0;       // [79, 78]
    int PrazoPagamentoMaterial = 0;                               // [80]
    double PercVerbaSinteticaPPM = 0, ValorVerbaSinteticaPPM = 0; // [61, 62]
    int InicioSeguros = 0;                                        // [83]
    int ParcelasSeguros = 0;                                      // [84]
    double PercRiscoEngenharia = 0;                               // [85]
    double PercConclusaoObra = 0;                                 // [86]
    double PercResponsabilidadeCivil = 0;                         // [87]
    double PercGOC = 0;                                           // [88]
    double PercPTTS = 0;                                          // [89]
    double PercOutrosSeguros = 0;                                 // [90]
    double ValorContratoUnidade = 0;                              // [91]
    double ValorIndividualizacaoUnidade = 0;                      // [92]
    double ValorConvencaoCondominio = 0;                          // [93]
    double ValorHabiteSe = 0;                                     // [94]
    double ValorOutrosLegalizacao = 0;                            // [95]
    int PrazoPagamentoLegalizacao = 0;                            // [96]
    double CondominioUnidade = 0;                                 // [97]
    double PercCondominioNaoVendidas = 0;                         // [98]
    double PercInadimplencia = 0;                                 // [99]

    // Production financing, column 10 (30 rows per stage).
    std::vector<int> EtapaFinanciada;                                  // [1]
    std::vector<double> PercentualFinanciamento;                       // [2]
    std::vector<int> MesFormalizacao;                                  // [3]
    std::vector<int> LiberacaoRecursos;                                // [4]
    std::vector<int> SistemaAmortizacaoFinanciamento;                  // [5]
    std::vector<int> PrazoAmortizacaoFinanciamento;                    // [6]
    std::array<std::vector<double>, 4> PercentualParcelaFinanciamento; // [7-10]
    std::vector<double> JurosAmortizacaoFinanciamento;                 // [11] monthly
    std::vector<int> CarenciaFinanciamento;                            // [12]
    std::vector<double> JurosCarenciaFinanciamento;                    // [13] monthly
    std::array<std::vector<double>, 6> PercentualDespesaFinanciamento; // [14-19]
    std::array<std::vector<double>, 6> ValorDespesaFinanciamento;      // [20-25]

    // Loans: the count at (1,12), then column 12 (30 rows per loan, from row 2).
    int NumeroEmprestimos = 0;
    // (1,12) as the file holds it, set where the loans are handed to the editor: a count outside 0..10 there is shown
    // as the loans the file holds (NumeroEmprestimos of them) and keeps the page from storing any. Not stored.
    int QtdEmprestimosArmazenada = 0;
    std::array<std::vector<double>, 4> PercentualParcelaEmprestimo; // [2-5]
    std::vector<double> JurosCarenciaEmprestimo;                    // [6] monthly
    std::vector<double> JurosAmortizacaoEmprestimo;                 // [7] monthly
    std::array<std::vector<double>, 6> PercentualDespesaEmprestimo; // [8-13]
    std::array<std::vector<double>, 6> ValorDespesaEmprestimo;      // [14-19]
    std::vector<int> ConsiderarEmprestimo;                          // [20]
    std::vector<double> MontanteEmprestimo;                         // [21]
    std::vector<int> MesLiberacaoEmprestimo;                        // [22]
    std::vector<int> ParcelasEmprestimo;                            // [23]
    std::vector<int> SistemaAmortizacaoEmprestimo;                  // [24]
    std::vector<int> MesInicioAmortizacaoEmprestimo;                // [25]
    std::vector<int> PrazoAmortizacaoEmprestimo;                    // [26]

    // Modified flags: exactly 1 = the page is written by the next store, which clears it. Never stored.
    int TextosAlterados = 0;
    int CabecalhoAlterado = 0;
    int TerrenoAlterado = 0;
    int AquisicaoAlterada = 0;
    int FinTerrenoAlterado = 0;
    int PermutaAlterada = 0;
    int ObrasAlteradas = 0;
    int VendasAlteradas = 0;
    int RecebimentosAlterados = 0;
    int DespesasAlteradas = 0;
    int FinanciamentoAlterado = 0;
    int EmprestimosAlterados = 0;

    int PaginaInicial = 0; // page the editor opens on; not stored
    int AbaDespesas = 0;   // initial tab of the expenses page; not stored

    int& FlagAlterada(PaginaPropriedades pagina);
    int FlagAlterada(PaginaPropriedades pagina) const
    {
        return const_cast<p_Propriedades*>(this)->FlagAlterada(pagina);
    }
    // Sizes every per-stage vector to the stage count and every per-loan vector to the loan count (counts outside
    // their ranges count as 0); kept elements keep their values.
    void DimensionarTabelas();
    // Whether every per-stage (per-loan) vector of the page holds at least `quantidade` elements.
    bool TabelasCobrem(PaginaPropriedades pagina, int quantidade) const;
    // Whether the record can be edited as it is: 1 to 10 stages, 0 to 10 loans, and every vector at least as long
    // as its count.
    bool ContagensCobertas() const;

    bool operator==(const p_Propriedades&) const = default;
};
