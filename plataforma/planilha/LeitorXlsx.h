#pragma once

#include "plataforma/planilha/EstruturaPlanilha.h"
#include "plataforma/planilha/PacoteModelo.h"
#include "plataforma/planilha/TabelaCelulas.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ArquivoZip;

struct PlanilhaLida {
    std::string nome;
    TabelaCelulas celulas;
    std::vector<std::string> textos; // inline texts of this sheet (cells of type Texto point here)
    std::unordered_map<std::uint64_t, std::string> formulas; // by cell key, as the file stores them
    ExtrasPlanilha extras;
};

struct ConteudoPasta {
    std::shared_ptr<const std::vector<std::string>> strings; // shared strings (cells of type TextoCompartilhado)
    std::vector<PlanilhaLida> planilhas;                     // in workbook order
    std::vector<NomeDefinido> nomes;
    PacoteModelo pacote;
};

// Reads the worksheets of an .xlsx package: names and order from the workbook, cells with numbers, booleans
// (as 0/1), shared and inline texts, formulas with their cached results, error values and cell formats; row
// heights, column widths, merges and every other part of the package, kept to be written back. Anything damaged or
// foreign raises ErroPlanilha(FormatoInvalido); nothing here trusts a size or a reference the file declares.
ConteudoPasta LerXlsx(ArquivoZip& arquivo);
