#pragma once

#include "plataforma/formulas/ArgumentosFuncao.h"

#include <string>
#include <string_view>
#include <vector>

// The categories of the Insert Function dialog, with the codes it stores (-1 there means every category).
enum class CategoriaFuncao : int {
    Logica = 0,
    MatematicaTrigonometria = 1,
    Estatistica = 2,
    Texto = 3,
    DataHora = 4,
    ProcuraReferencia = 5,
    Informacao = 6,
};

using ImplementacaoFuncao = ValorFormula (*)(const ArgumentosFuncao&);

struct FuncaoFormula {
    std::string_view nome; // English, upper case: "SUM"
    CategoriaFuncao categoria;
    int minParametros;
    int maxParametros; // -1: unlimited
    // Parameter abbreviations separated by "|"; a "%d" in one is its running number, counted from 1 among the
    // parameters that share it. With no upper limit the last abbreviation repeats: "number%d".
    std::string_view parametros;
    std::string_view descricao; // English
    ImplementacaoFuncao implementacao;
};

// Every function, by category, each category in alphabetical order.
const std::vector<FuncaoFormula>& FuncoesFormula();
// The functions of a category code (0-6), or every function for -1, in the order above.
std::vector<const FuncaoFormula*> FuncoesDaCategoria(int categoria);
// By name, case-insensitive; null when unknown.
const FuncaoFormula* ProcurarFuncao(std::string_view nome);
// "Logical", "Math & Trig", "Statistical", "Text", "Date & Time", "Lookup & Reference", "Information".
std::string_view NomeCategoria(CategoriaFuncao categoria);

// The names of the parameters a signature shows: the maximum count, or two when unlimited, never fewer than the
// required count; each numbered where its abbreviation has "%d".
std::vector<std::string> ParametrosFuncao(const FuncaoFormula& funcao);
// "SUM( number1, [number2], ... )", "PI()": optional parameters in brackets, "..." when unlimited.
std::string AssinaturaFuncao(const FuncaoFormula& funcao);

// The tables of each category, one file each.
std::span<const FuncaoFormula> FuncoesLogicas();
std::span<const FuncaoFormula> FuncoesMatematicas();
std::span<const FuncaoFormula> FuncoesEstatisticas();
std::span<const FuncaoFormula> FuncoesTexto();
std::span<const FuncaoFormula> FuncoesDataHora();
std::span<const FuncaoFormula> FuncoesProcuraReferencia();
std::span<const FuncaoFormula> FuncoesInformacao();
