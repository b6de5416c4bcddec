#pragma once

// Worksheets 4 (products and sales value) and 5 (works budget) of the Excel report. Each holds one 13-row block per
// stage, copied from the template's first block, whose tables grow by copies of their second pattern row; so every
// row of a block moves down by what the tables above it inserted. That running offset is worked out in one place,
// LeiauteBlocosEtapa, for both worksheets.

#include "modelo/registros/CItemCUBRecord.h"
#include "modelo/registros/CItemForaCUBRecord.h"
#include "modelo/registros/CProdutoRecord.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <Eigen/Dense>

#include <string>
#include <vector>

class CModeloEmpImob;
class CConstrutorSeries;
struct DadosPreparados;

// Where a stage's block lies once the tables of the blocks before it (and its own earlier tables) have grown.
struct LeiauteEtapa {
    // Rows from the template's first block to this stage's block: 13 per earlier block plus the rows their tables
    // inserted.
    int deslocamento = 0;
    // Rows each table of the block inserts (a table of c items inserts c - 2 copies of its second pattern row).
    std::vector<int> insercoes;
    // Rows inserted by the block's tables before `tabela`.
    int InseridasAntes(int tabela) const;
};

inline constexpr int kAlturaBlocoEtapa = 13;

// `itens[s][t]`: the item count of table t of stage s, in the stages' order.
std::vector<LeiauteEtapa> LeiauteBlocosEtapa(const std::vector<std::vector<int>>& itens);

struct DadosProdutos {
    Eigen::MatrixXd vgv;                               // 5 x stages: VGV, units, area, ... (the prepared sales value)
    std::vector<int> escolhaPreco;                     // per stage: 0 minimum, 1 medium, 2 maximum, 3 arbitrated
    std::vector<std::vector<CProdutoRecord>> produtos; // per stage; its size is the stage count
};

struct DadosOrcamento {
    std::vector<double> cub;                           // CUB value per stage
    std::vector<std::string> nomeCub;                  // CUB name per stage (UTF-8); empty shows the default name
    Eigen::VectorXd custoObras;                        // works cost per stage
    std::vector<std::vector<CItemCUBRecord>> itensCUB; // per stage; its size is the stage count
    std::vector<std::vector<CItemForaCUBRecord>> itensForaCUB; // per stage
};

DadosProdutos LerDadosProdutos(CModeloEmpImob& modelo, const DadosPreparados& dados, int etapas);
DadosOrcamento LerDadosOrcamento(CModeloEmpImob& modelo, const CConstrutorSeries& series, int etapas);

void PreencherProdutos(IPlanilha& folha, const DadosProdutos& dados);
void PreencherOrcamentoObras(IPlanilha& folha, const DadosOrcamento& dados);
