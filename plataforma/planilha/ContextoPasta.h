#pragma once

#include "plataforma/planilha/EstruturaPlanilha.h"

#include <memory>
#include <vector>

class CPlanilha;

// What the worksheets of one workbook share: each other (a row inserted in one moves the references of all),
// the defined names, and whether the file must be recalculated when opened. The workbook and each of its
// worksheets hold it, so a worksheet handle kept after the workbook handle is dropped still works.
struct ContextoPasta {
    std::vector<std::weak_ptr<CPlanilha>> planilhas;
    std::vector<NomeDefinido> nomes;
    bool recalcular = false;
    // Something the file would hold changed since the workbook was read or last written (a new workbook counts).
    bool alterada = false;
    int proximoGrafico = 1; // numbers the chart parts of the package
};
