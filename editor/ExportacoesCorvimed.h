#pragma once

// What crosses between the program and the model editor library libcorvimed.so: the two records the program builds
// for the Monte Carlo dialogs, the signature of each of the eight exports and the names they are bound by. Both
// sides include this one header, so a record or a signature cannot differ between them.
//
// Every export runs a modal dialog on the calling (user-interface) thread, edits the record it is given in place
// and returns 1 for a confirmation, 0 otherwise. Records and arrays belong to the program; texts the library hands
// back are owned values (TextoLargo), so nobody frees anything by hand.

#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/CItemForaCUBRecord.h"
#include "modelo/registros/CProdutoRecord.h"
#include "modelo/registros/MCVariavel.h"
#include "modelo/registros/p_Impostos.h"
#include "modelo/registros/p_Propriedades.h"
#include "modelo/registros/p_TaxaDesconto.h"
#include "plataforma/texto/Arranjo.h"
#include "plataforma/texto/TextoLargo.h"

#include <memory>

// The callbacks the Monte Carlo variables dialog reads the open model through. Stages and items count from 0.
// Every callback answers 0 (or 0.0) without touching its output when no model is current.
struct funcMC {
    void (*MCNotificarVariavel)(int operacao, MCVariavel variavel) = nullptr; // 0 empties the list, 1 appends
    void (*MCGravarAmostras)(int variavel, const Arranjo<double>* amostras) = nullptr;
    int (*MCLerProduto)(int item, int etapa, CProdutoRecord* saida) = nullptr;
    int (*MCQtdProdutos)(int etapa) = nullptr;
    int (*MCLerItemForaCUB)(int item, int etapa, CItemForaCUBRecord* saida) = nullptr;
    int (*MCQtdItensForaCUB)(int etapa) = nullptr;
    double (*MCValorCUBEtapa)(int etapa) = nullptr;
    int (*MCInicioVendasEtapa)(int etapa) = nullptr;
    int (*MCDuracaoVendasEtapa)(int etapa) = nullptr;
    int (*MCInicioObraEtapa)(int etapa) = nullptr;
    int (*MCDuracaoObraEtapa)(int etapa) = nullptr;
    int QtdEtapas = 0;
};

// The Monte Carlo variables as columns, one element per variable in the model's order; every array holds
// Quantidade elements. The library only reads them.
struct MCOpcoesIn {
    int Quantidade = 0;
    Arranjo<int> Distribuicao;
    Arranjo<int> Etapa; // from 1
    Arranjo<int> Origem;
    Arranjo<int> Item;
    Arranjo<int> EscolhaValor;
    Arranjo<double> Media;
    Arranjo<double> DesvioPadrao;
    Arranjo<double> LimiteInferior;
    Arranjo<double> LimiteSuperior;
    Arranjo<TextoLargo> Nome;
    Arranjo<TextoLargo> Rotulo;
    Arranjo<double> ValorModelo;
    Arranjo<TextoLargo> Descricao;
};

// The sample sink of GerarVarMC: the variable's index (from 0) and its samples, which belong to the library and
// are refilled for the next variable (the sink copies them before returning).
using FuncaoAmostrasMC = void (*)(int variavel, const Arranjo<double>* amostras);

using FuncaoAboutDlg = void (*)(const TextoLargo* versao);
using FuncaoNovoModeloEmpImob = int (*)(p_Propriedades* propriedades, int modo);
using FuncaoTaxaDesconto = int (*)(p_TaxaDesconto* taxa);
using FuncaoTributos = int (*)(p_Impostos* impostos);
using FuncaoWizard = int (*)(p_Propriedades* propriedades);
// On a confirmation that edited a description, *descricoesSaida receives a new array of one text per stage; the
// caller owns it. Otherwise *descricoesSaida is left untouched.
using FuncaoCUBEtapa = int (*)(int etapas, CUBETAPA* cub, std::unique_ptr<Arranjo<TextoLargo>>* descricoesSaida);
using FuncaoDefinirVarMC = int (*)(funcMC* funcoes, MCOpcoesIn* variaveis, const TextoLargo* caminhoModelo);
using FuncaoGerarVarMC = int (*)(MCOpcoesIn* variaveis, FuncaoAmostrasMC sumidouro);

// Modes of NovoModeloEmpImob.
inline constexpr int kModoNovoModelo = 0;
inline constexpr int kModoPropriedades = 2;

// The names the exports are bound by.
inline constexpr const char* kExportAboutDlg = "AboutDlg";
inline constexpr const char* kExportNovoModeloEmpImob = "NovoModeloEmpImob";
inline constexpr const char* kExportTaxaDesconto = "TaxaDesconto";
inline constexpr const char* kExportTributos = "Tributos";
inline constexpr const char* kExportWizard = "Wizard";
inline constexpr const char* kExportCUBEtapa = "CUBEtapa";
inline constexpr const char* kExportDefinirVarMC = "DefinirVarMC";
inline constexpr const char* kExportGerarVarMC = "GerarVarMC";
