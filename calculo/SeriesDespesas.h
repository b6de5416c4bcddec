#pragma once

// Kernels of the expense series: the expense parameters computed from the expense pages, and one distribution
// kernel per category. Free functions; a refusal gives the 1 x 1 zero column (1 x 3 for the unsold stock).

#include "modelo/registros/BlocosDespesas.h"
#include "modelo/registros/p_Impostos.h"

#include <Eigen/Core>

// Columns of the expense matrix (months x 11).
struct ColunaDespesa {
    static constexpr int Estande = 0;
    static constexpr int Projetos = 1;
    static constexpr int Administracao = 2;
    static constexpr int Corretagem = 3;
    static constexpr int Marketing = 4;
    static constexpr int Seguros = 5;
    static constexpr int IptuForoEstoque = 6;
    static constexpr int CondominioEstoque = 7;
    static constexpr int Legalizacao = 8;
    static constexpr int Inadimplencia = 9;
    static constexpr int Issqn = 10;
    static constexpr int Quantidade = 11;
};

// Expense amounts and month windows (months are month indexes from the study start).
struct p_ParametrosDespesas {
    int InicioVendas = 0;           // s0
    int DeslocamentoEstande = 0;    // R1
    int MesesManutencaoEstande = 0; // R2
    double CustoEstande = 0.0;
    double ManutencaoEstandeMensal = 0.0;
    int ProjetosEmUso = 0;    // R17
    int InicioProjetos = 0;   // R18
    int ParcelasProjetos = 0; // R19
    double PercProjetos[3] = {0.0, 0.0, 0.0};
    double PercProjetosRestante = 0.0;
    double CustoProjetos = 0.0;
    int InicioAdministracao = 0;
    int FimAdministracao = 0;
    double AdministracaoMensal = 0.0;
    int CorretagemInclusa = 0;                   // R48 (1 = "Inclusa")
    double TaxasCorretagem[3] = {0.0, 0.0, 0.0}; // D51 commission, D53 management, D55 prizes
    int UsaTaxaCorretagem[2] = {0, 0};           // R49 adds D51, R50 adds D53
    int DeslocamentoCorretagem = 0;              // R57
    int CorretagemParcelada = 0;                 // R100
    int ParcelasCorretagem = 0;                  // R101
    int PlanoMarketing = 0;                      // R58 (1 = single plan)
    int InicioMarketing = 0;
    int FimMarketing = 0;
    double TotalPlanoUnico = 0.0;
    int MesesItensMarketing = 0; // R80
    double TotalItensMarketing = 0.0;
    double MidiaPartes[4] = {0.0, 0.0, 0.0, 0.0};
    double MidiaRestante = 0.0;
    int MesesSeguro = 0; // R84
    int InicioSeguro = 0;
    int FimSeguro = 0;
    double TotalSeguro = 0.0;
    double TaxaIptuNaoVendidas = 0.0;
    double TaxaCondominio = 0.0;
    double LegalizacaoPorValor[2] = {0.0, 0.0};
    double ValoresAposObras[3] = {0.0, 0.0, 0.0};
    int DeslocamentoAposObras = 0; // R96
    double TaxaInadimplencia = 0.0;
};

struct p_ParametrosLegalizacao {
    int InicioVendas = 0; // s0
    int FimVendas = 0;    // s1
    double LegalizacaoPorValor[2] = {0.0, 0.0};
    int DeslocamentoAposObras = 0;          // R96: months from the end of a stage's works to its after-works costs
    double Vgv = 0.0;                       // V
    double VgvLiquido[3] = {0.0, 0.0, 0.0}; // V - S
    double ValoresAposObras[3] = {0.0, 0.0, 0.0};
};

// Figures of the sales and works series the parameters depend on.
struct EntradaParametrosDespesas {
    double Vgv = 0.0;                 // V: total VGV, before swap netting
    double VgvPermutado = 0.0;        // S
    double PrecoMedioUnidade = 0.0;   // P
    int InicioVendas = 0;             // s0
    int FimVendas = 0;                // s1
    double CustoObras = 0.0;          // C
    int InicioObras = 0;              // w0
    int FimObras = 0;                 // w1
    double ValorVenal = 0.0;          // the land's declared value
    double TaxaIptuNaoVendidas = 0.0; // the tax record's unsold IPTU rate
};

void CalcularParametrosDespesas(const p_Despesas& d, const EntradaParametrosDespesas& e, p_ParametrosDespesas& pd,
                                p_ParametrosLegalizacao& pl);

// Months the expense matrix needs before the category kernels run (it grows when a kernel's column is longer).
int LinhasDespesas(const p_ParametrosDespesas& p, int linhasVendas);

// Categories 1..6 (stand, projects, administration, brokerage, marketing, insurance) as a column. `vendas` is the
// monthly sales total (one column), used by the brokerage. Unknown kind, or a brokerage with a sales argument of
// more than one column: the 1 x 1 zero column. The spread brokerage charges every sale whole: month i sums sales k
// from max(0, i - R + 1) to min(i, rows - 1). A marketing campaign shorter than its media plan charges the parts that
// would fall after its end in its last month. An amount whose month falls before month 0 is charged in month 0.
Eigen::MatrixXd CalcDistribuicaoPorTipo(int tipo, p_ParametrosDespesas p,
                                        const Eigen::Ref<const Eigen::MatrixXd>& vendas);

// Unsold-stock charges of one stage.
struct p_EncargosEstoque {
    double DataEstudo = 0.0; // serial day
    int InicioIptu = 0;      // calendar month of the first IPTU payment
    int ParcelasIptu = 0;
    double ValorForo = 0.0; // FORO money value
    int InicioForo = 0;
    int ParcelasForo = 0;
    int UltimoMesObra = 0; // E
    int FimVendas = 0;     // the stage's last sales month
    double TaxaIptuNaoVendidas = 0.0;
    double CustoObrasTotal = 0.0; // C
    double CustoObraEtapa = 0.0;  // c_s
    double TaxaCondominio = 0.0;
    double VgvEtapa = 0.0; // Vn
    double BaseIptu = 0.0; // w = Vn - r x c_s
};

// (sales rows + 1) x 3: IPTU, FORO and condominium of the stage's unsold units. `vendas` is the stage's monthly
// sales (one column); more than one column gives the 1 x 3 zero matrix. A term whose divisor is 0 is 0.
Eigen::MatrixXd CalcEncargosMensaisEstoque(p_EncargosEstoque p, const Eigen::Ref<const Eigen::MatrixXd>& vendas);
// The same added into the caller's columns, which hold at least the sales rows + 1: IPTU + FORO into `iptuForo`,
// the condominium into `condominio`; nothing allocated. False (nothing added) for more than one sales column or
// columns too short.
bool SomarEncargosMensaisEstoque(const p_EncargosEstoque& p, const Eigen::Ref<const Eigen::MatrixXd>& vendas,
                                 Eigen::Ref<Eigen::VectorXd> iptuForo, Eigen::Ref<Eigen::VectorXd> condominio);

// Legalisation: the per-value costs on the sales of months s0..s1, and the after-works amounts of every stage in
// month R96 + its last works month (the column grows to reach them). `vendas` is one non-empty column and
// `eventos` one column of fewer than 20 months, else the 1 x 1 zero column.
Eigen::MatrixXd CalcCustoMensalComEventos(p_ParametrosLegalizacao p, const Eigen::Ref<const Eigen::MatrixXd>& vendas,
                                          const Eigen::Ref<const Eigen::MatrixXd>& eventos);

// rate x vector[m] for months first..rows-1, in a column one row longer than the vector; refused for a vector that
// is empty or not one column.
Eigen::MatrixXd CalcPercentualNoIntervalo(double taxa, int primeiroMes, const Eigen::Ref<const Eigen::MatrixXd>& vetor);

// ISS-QN: with the form as passed (stored form + 1) equal to 2 ("Fora do orcamento das obras"), rate x labour share
// x vector[m]; any other form gives zeros. Refused unless the vector is one non-empty column.
Eigen::MatrixXd CalcPercentualSobreVetor(p_ISSQN p, const Eigen::Ref<const Eigen::MatrixXd>& vetor);
