#pragma once

// The summary of a study as the model window shows it: identification, study kind, the headline result (the land
// value of an involutive study, the monthly and annual internal rate of return otherwise) and the present value of
// every cash-flow line with its share of the sales revenue's. Read from the model into plain data, then laid out as
// a four-column sheet of 44 rows that the summary view shows, prints and copies.

#include "modelo/registros/ColunasFluxoCaixa.h"
#include "resultados/grade/FolhaResultado.h"

#include <Eigen/Dense>

#include <array>

class CModeloEmpImob;

struct DadosResumo {
    // Development name, street, number, postal code, district, city, state.
    std::array<QString, 7> textos;
    int tipoEstudo = 0;
    bool resultadoPresente = false; // the result of the study kind is stored
    double valorTerreno = 0.0;      // involutive result
    double tirMensal = 0.0;         // feasibility result, a monthly fraction
    Eigen::VectorXd vpl;            // one present value per cash-flow line, then per financing line
};

inline constexpr int kLinhasResumo = 44;
inline constexpr int kLinhasFluxoResumo = QtdColunasFluxoFinanciamento; // the cash-flow columns, then the financing

// Reads the summary's data from the model (header, texts, stored results). May throw the engine's errors.
DadosResumo LerDadosResumo(CModeloEmpImob& modelo);

// The title of the printed summary by study kind.
QString TituloImpressaoResumo(int tipoEstudo);

// The sheet of the summary: columns "Descriçao", "Conteúdo", "Quantidade", "Valor"; rows as the summary lays them.
void MontarResumo(FolhaResultado& folha, const DadosResumo& dados);
