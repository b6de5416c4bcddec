#pragma once

// One Monte Carlo variable: which model input it drives and with which distribution. The model stores the list in
// "MVL_DATA" column 50; the same record crosses to the editor library.

#include "plataforma/texto/TextoLargo.h"

#include <string>

struct DistribuicaoMC {
    static constexpr int Desabilitada = 0;
    static constexpr int Normal = 1;
    static constexpr int LogNormal = 2;
    static constexpr int Triangular = 3;
    static constexpr int Uniforme = 4;
};

// The input a variable drives (NomesAlvoVariavelMC).
struct OrigemMC {
    static constexpr int Nenhuma = 0;
    static constexpr int PrecoVenda = 1;   // a product's price (Item = product, EscolhaValor = price column)
    static constexpr int InicioVendas = 2; // a stage's sales start month
    static constexpr int PrazoVendas = 3;  // a stage's sales term
    static constexpr int CUB = 4;          // a stage's CUB value
    static constexpr int ItemForaCUB = 5;  // an outside-CUB item (Item = item)
    static constexpr int InicioObras = 6;  // a stage's works start month
    static constexpr int PrazoObras = 7;   // a stage's works term
};

struct MCVariavel {
    int Distribuicao = 0;      // DistribuicaoMC
    int Etapa = 0;             // stage it applies to, from 1 (0 none)
    int Origem = 0;            // OrigemMC
    int Item = 0;              // product or outside-CUB item within the stage's list, from 0
    int EscolhaValor = 0;      // price column replaced: 0 minimum, 1 medium, 2 maximum, 3 arbitrated
    double Media = 0.0;        // mean; the most likely value for Triangular
    double DesvioPadrao = 0.0; // standard deviation
    double LimiteInferior = 0.0;
    double LimiteSuperior = 0.0;
    int Removida = 0; // in memory only, never stored: a removed variable drives nothing
    TextoLargo Nome;
    TextoLargo Rotulo;
    TextoLargo Descricao;
    double ValorModelo = 0.0; // the input's value in the model (informative)

    bool operator==(const MCVariavel&) const = default;
};

// How a message names a variable: its name, or, when it has none (a file written elsewhere, a name erased), its row
// in the variables' list (from 1), so that the message never reads "A variável  não…".
inline std::string NomeNaMensagemMC(const TextoLargo& nome, int linha)
{
    std::string texto = nome.Utf8();
    if (texto.find_first_not_of(" \t") != std::string::npos) return texto;
    return "(sem nome, linha " + std::to_string(linha) + ")";
}
