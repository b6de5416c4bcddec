#pragma once

// Worksheets 1 to 3 of the Excel report: the cover, the identification of the study and the land with its payments
// by month. Values only: the template holds labels and formats.

#include "relatorio/DadosPreparados.h"

#include "plataforma/planilha/IMotorPlanilha.h"

#include <Eigen/Dense>

class CModeloEmpImob;

// The six address texts of the study (street, number, district, city, UF, CEP), in consecutive rows from `primeira`.
void EscreverEndereco(IPlanilha& folha, const CModeloEmpImob& modelo, int linha, int coluna);

// Kind 1 is the involutive study; any other kind is a feasibility study.
void PreencherCapa(IPlanilha& folha, int tipoEstudo);

// The identification texts as the model holds them (read them first), the prepared totals and texts, and the land
// value: the involutive result's for kind 1, the stored feasibility result's for the other kinds.
void PreencherIdentificacao(IPlanilha& folha, const CModeloEmpImob& modelo, const DadosPreparados& dados,
                            int tipoEstudo, int etapas);

// The land and acquisition blocks as the model stores them, then the payments by month (one row per month from row
// 21, month in B and the matrix's columns from C), growing the table by copies of row 22.
void PreencherTerreno(IPlanilha& folha, CModeloEmpImob& modelo, const Eigen::MatrixXd& pagamentos);
