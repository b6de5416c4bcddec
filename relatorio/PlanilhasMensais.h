#pragma once

// Worksheets 6 (works schedule), 7 (sales), 8 (receivables), 9 (expenses) and 10 (taxes) of the Excel report. The
// first four end with a month table, written by the one function PreencherTabelaMensal.

#include "modelo/registros/BlocosDespesas.h"
#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/BlocosVendas.h"
#include "modelo/registros/p_Impostos.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <Eigen/Dense>

#include <vector>

class CModeloEmpImob;
class CConstrutorSeries;
struct DadosPreparados;

// One worksheet row per matrix row (month m in row primeira + m): period label in B, month in C and the matrix's
// columns from `colunaValores`, "-" for an exact zero. The template's three rows primeira .. primeira + 2 grow by
// copies of the middle one. With `totais`, the third column of every stage (its value) adds up to the month's total
// in F ("-" unless above zero), and D and E show the share of the grand total accumulated up to the month, month 0
// included, and the month's part of it ("-" while nothing has accumulated).
void PreencherTabelaMensal(IPlanilha& folha, const Eigen::MatrixXd& matriz, double dataEstudo, int primeira,
                           int colunaValores, bool totais);

struct DadosCronograma {
    p_Obras pagina{};                // the works page: pre-works months and project terms
    std::vector<p_Obras> etapas;     // each stage's schedule; its size is the stage count
    Eigen::MatrixXd cronograma;      // months x 3 per stage
    std::vector<double> obraSimilar; // the similar work's values
    std::vector<double> cronogramaExistente;
    double dataEstudo = 0.0;
};

struct DadosVendas {
    Eigen::MatrixXd vgv;                        // 5 x stages (the prepared sales value)
    std::vector<p_VendasEtapaRelatorio> etapas; // its size is the stage count
    Eigen::MatrixXd vendas;                     // months x 3 per stage
    double dataEstudo = 0.0;
};

struct DadosRecebimentos {
    std::vector<p_Recebimentos> etapas; // its size is the stage count
    Eigen::MatrixXd recebimentos;       // months x 3 per stage
    double dataEstudo = 0.0;
};

struct DadosDespesas {
    p_Despesas despesas{};
    Eigen::MatrixXd mensais; // months x 11
    double dataEstudo = 0.0;
};

// The similar work's and the existing schedule's values go beside the month table, from row 22: with one stage in
// the template's own block (K and L); with more, in the block copied to 3 x stages + 9 and the column after it.
int ColunaObraSimilar(int etapas);

// The month tables of the works schedule, receipts and expenses are the cash flow's own series
// (PedidoExportacao::SeriesDoFluxo); these read the rest of their worksheets from the model.
DadosCronograma LerDadosCronograma(CModeloEmpImob& modelo, Eigen::MatrixXd cronograma, int etapas);
DadosVendas LerDadosVendas(CModeloEmpImob& modelo, const CConstrutorSeries& series, const DadosPreparados& dados,
                           int etapas);
DadosRecebimentos LerDadosRecebimentos(CModeloEmpImob& modelo, Eigen::MatrixXd recebimentos, int etapas);
DadosDespesas LerDadosDespesas(CModeloEmpImob& modelo, Eigen::MatrixXd despesas);

void PreencherCronogramaObras(IPlanilha& folha, const DadosCronograma& dados);
void PreencherVendas(IPlanilha& folha, const DadosVendas& dados);
void PreencherRecebimentos(IPlanilha& folha, const DadosRecebimentos& dados);
void PreencherDespesas(IPlanilha& folha, const DadosDespesas& dados);
void PreencherTributos(IPlanilha& folha, const p_Impostos& impostos);
