#pragma once

#include "plataforma/planilha/TabelaCelulas.h"

#include <memory>
#include <string>
#include <vector>

class ArquivoZip;

struct PlanilhaLida {
    std::string nome;
    TabelaCelulas celulas;
    std::vector<std::string> textos; // inline texts of this sheet (cells of type Texto point here)
};

struct ConteudoPasta {
    std::shared_ptr<const std::vector<std::string>> strings; // shared strings (cells of type TextoCompartilhado)
    std::vector<PlanilhaLida> planilhas;                     // in workbook order
};

// Reads the worksheets of an .xlsx package: names and order from the workbook, cells with numbers, booleans
// (as 0/1), shared and inline texts, cached formula results and error values. Anything damaged or foreign raises
// ErroPlanilha(FormatoInvalido); nothing here trusts a size or a reference the file declares.
ConteudoPasta LerXlsx(ArquivoZip& arquivo);
