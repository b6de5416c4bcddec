#pragma once

// What the program hands the editor library's Monte Carlo dialogs: the callback table funcMC, through which the
// variables dialog reads the open model and returns its variables, the sample sink of the generation dialog, and
// the input record MCOpcoesIn built from a list of variables.
//
// The callbacks run inside the library's modal dialogs, on the user-interface thread, between the document's call
// into the library and its return; ModeloAtualMC is set exactly then (SessaoMonteCarlo). Each callback checks its
// stage and item against the model and answers 0 (or 0.0) without touching its output when they are out of range or
// no model is current; no exception ever leaves a callback into the library.

#include "editor/ExportacoesCorvimed.h"
#include "modelo/registros/MCVariavel.h"

#include <vector>

class CModeloEmpImob;

// The model the callbacks read, or null outside a call into the library.
extern CModeloEmpImob* ModeloAtualMC;
// The variables MCNotificarVariavel received (operation 0 empties it, 1 appends).
extern std::vector<MCVariavel> VariaveisMCRecebidas;
// Columns of samples MCGravarAmostras could not store since the session began.
extern int FalhasGravacaoAmostrasMC;

// Sets ModeloAtualMC (and empties what the callbacks collect) for the life of one call into the library.
class SessaoMonteCarlo {
public:
    explicit SessaoMonteCarlo(CModeloEmpImob& modelo);
    ~SessaoMonteCarlo();
    SessaoMonteCarlo(const SessaoMonteCarlo&) = delete;
    SessaoMonteCarlo& operator=(const SessaoMonteCarlo&) = delete;
};

void MCNotificarVariavel(int operacao, MCVariavel variavel);
void MCGravarAmostras(int variavel, const Arranjo<double>* amostras);
int MCLerProduto(int item, int etapa, CProdutoRecord* saida);
int MCQtdProdutos(int etapa);
int MCLerItemForaCUB(int item, int etapa, CItemForaCUBRecord* saida);
int MCQtdItensForaCUB(int etapa);
double MCValorCUBEtapa(int etapa);
int MCInicioVendasEtapa(int etapa);
int MCDuracaoVendasEtapa(int etapa);
int MCInicioObraEtapa(int etapa);
int MCDuracaoObraEtapa(int etapa);

// The table over the callbacks above, with the model's number of stages.
funcMC TabelaFuncoesMC(int qtdEtapas);

// One element per variable in each of the thirteen columns; texts are copies (null stays null).
MCOpcoesIn MontarOpcoesMC(const std::vector<MCVariavel>& variaveis);
