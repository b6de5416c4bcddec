#pragma once

// A record field and the cell that stores it, so a block of the model file is a table read and written by one
// loop instead of a page of hand-written cell calls. The field's C++ type (int or double) picks the engine getter
// and setter; a few integer fields are stored as real cells and read back with the integer getter.

#include "plataforma/planilha/IMotorPlanilha.h"

#include <span>
#include <string>
#include <variant>

enum class FormaCelula {
    Natural,
    InteiroComoReal
};

template <class R>
struct CampoCelula {
    using AcessoInteiro = int* (*)(R&);
    using AcessoReal = double* (*)(R&);

    int linha = 0;
    int coluna = 0;
    std::variant<AcessoInteiro, AcessoReal> acesso;
    FormaCelula forma = FormaCelula::Natural;
};

// The accessor of a field: MONTIVEL_CAMPO(p_Impostos, Regime), also for array elements (Perc[2]).
#define MONTIVEL_CAMPO(Registro, membro) +[](Registro& r) { return &r.membro; }

template <class R>
void LerCampos(const IPlanilha& planilha, std::span<const CampoCelula<R>> campos, R& registro, int deslocamento = 0)
{
    for (const CampoCelula<R>& c : campos) {
        const int linha = c.linha + deslocamento;
        if (auto* ai = std::get_if<typename CampoCelula<R>::AcessoInteiro>(&c.acesso))
            *(*ai)(registro) = planilha.LerInteiro(linha, c.coluna);
        else
            *std::get<typename CampoCelula<R>::AcessoReal>(c.acesso)(registro) = planilha.LerReal(linha, c.coluna);
    }
}

// The text a cell holds where a number belongs, which the numeric getters read as 0; empty for a number, a formula, an
// empty cell or an empty text, all of which read as what they hold.
inline std::string TextoEmCelulaNumerica(const IPlanilha& planilha, int linha, int coluna)
{
    return planilha.Tipo(linha, coluna) == TipoCelula::Texto ? planilha.LerTexto(linha, coluna) : std::string();
}

// Writes a record's whole number. The engine reads a cell it cannot hold as an int (past its range, or with a
// fraction) as another number; written back unchanged, that number would replace what the file holds without a
// word. A value that still reads the same from the cell leaves the cell as it is. `Destino` reads and writes cells as
// IPlanilha does.
template <class Destino>
void GravarInteiroMantido(Destino& planilha, int linha, int coluna, int valor, bool comoReal)
{
    if (planilha.Tipo(linha, coluna) == TipoCelula::Numero && planilha.LerInteiro(linha, coluna) == valor) return;
    if (comoReal)
        planilha.GravarReal(linha, coluna, valor);
    else
        planilha.GravarInteiro(linha, coluna, valor);
}

template <class R>
void GravarCampos(IPlanilha& planilha, std::span<const CampoCelula<R>> campos, R& registro, int deslocamento = 0)
{
    for (const CampoCelula<R>& c : campos) {
        const int linha = c.linha + deslocamento;
        if (auto* ai = std::get_if<typename CampoCelula<R>::AcessoInteiro>(&c.acesso)) {
            GravarInteiroMantido(planilha, linha, c.coluna, *(*ai)(registro), c.forma == FormaCelula::InteiroComoReal);
        } else {
            planilha.GravarReal(linha, c.coluna, *std::get<typename CampoCelula<R>::AcessoReal>(c.acesso)(registro));
        }
    }
}
