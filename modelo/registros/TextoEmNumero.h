#pragma once

// A cell where the model reads a number that holds a text instead. The engine's numeric getters read such a cell as
// 0, a figure the file does not hold: a quantity of 0 or a list of no rows would be calculated without a word. The
// readers keep the text as stored, with the field it stands in, and the checks before a calculation refuse the ones
// the run reads by name. An empty cell, or an empty text, is no text: it stays 0.

#include "modelo/registros/LimitesCampos.h"

#include <string>

struct CampoPropriedades;

// Where the cell lies, as the checks name it.
enum class BlocoTexto {
    Propriedades, // a development-data field (campo, at elemento)
    // a row of a stage's list (elemento the stage, linha the row, rotulo the column)
    Produtos,
    ItensCUB,
    ItensForaCUB,
    Insumos,
    QtdLista,    // the row count of a stage's list (linha: 0 products, 1 CUB items, 2 outside the CUB, 3 inputs)
    CUB,         // the CUB of a stage
    ObraSimilar, // a value of the list (linha), or its row count (linha -1)
    CronogramaExistente, // the same
    Impostos,            // a field of the tax dialog (rotulo)
    TaxaDesconto,        // a field of the discount-rate dialog (rotulo)
    QtdEmprestimos,      // the loan count
};

struct TextoEmNumero {
    BlocoTexto bloco = BlocoTexto::Propriedades;
    const CampoPropriedades* campo = nullptr; // development data only
    int elemento = -1;                        // stage (loan) from 0; -1 for a field of the whole study
    int linha = -1;                           // a list's row from 0
    const char* rotulo = nullptr;             // the column or the field as messages name it, where the block has one
    const DominioCampo* dominio = nullptr;    // what the field takes, where it has a domain
    std::string texto;                        // as stored
};
