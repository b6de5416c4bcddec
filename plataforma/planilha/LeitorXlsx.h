#pragma once

#include "plataforma/planilha/EstruturaPlanilha.h"
#include "plataforma/planilha/PacoteModelo.h"
#include "plataforma/planilha/TabelaCelulas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ArquivoZip;

// The shared strings of a workbook read: one block of text and where each string ends, so that a million short
// strings cost their letters and four bytes each, not an allocation apiece.
class TextosLidos {
public:
    // False when the texts would pass 4 GiB together.
    bool Acrescentar(std::string_view texto)
    {
        if (m_dados.size() + texto.size() > UINT32_MAX) return false;
        m_dados.append(texto);
        m_fins.push_back(static_cast<std::uint32_t>(m_dados.size()));
        return true;
    }
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t inicio = i == 0 ? 0 : m_fins[i - 1];
        return std::string_view(m_dados).substr(inicio, m_fins[i] - inicio);
    }
    std::size_t size() const { return m_fins.size(); }

private:
    std::string m_dados;
    std::vector<std::uint32_t> m_fins;
};

struct PlanilhaLida {
    std::string nome;
    TabelaCelulas celulas;
    std::vector<std::string> textos; // inline texts of this sheet (cells of type Texto point here)
    FormulasPorCelula formulas;
    ExtrasPlanilha extras;
};

struct ConteudoPasta {
    std::shared_ptr<const TextosLidos> strings; // shared strings (cells of type TextoCompartilhado)
    std::vector<PlanilhaLida> planilhas;        // in workbook order
    std::vector<NomeDefinido> nomes;
    PacoteModelo pacote;
};

// Reads the worksheets of an .xlsx package: names and order from the workbook, cells with numbers, booleans
// (as 0/1), shared and inline texts, formulas with their cached results, error values and cell formats; row
// heights, column widths, merges and every other part of the package, kept to be written back. Anything damaged or
// foreign raises ErroPlanilha(FormatoInvalido); nothing here trusts a size or a reference the file declares.
ConteudoPasta LerXlsx(ArquivoZip& arquivo);
