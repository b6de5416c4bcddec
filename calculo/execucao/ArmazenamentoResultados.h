#pragma once

// Where a calculation's results enter the model's memory. Everything the calculation leaves in the model goes through
// here, so the model's own store (CModeloEmpImob::ArmazenarResultados) keeps its invariants for every writer; the
// document's commands then write the memory to the file.

#include "calculo/ResultadoCalculo.h"

class CModeloEmpImob;
class IExecucaoSolvers;

// The results record whole, and of the tax record only the four land-fee money values of the run: the tax settings
// the user may have changed since are not the calculation's to overwrite.
void ArmazenarCalculo(CModeloEmpImob& modelo, const ResultadoCalculo& calculo);
// The same for a record without present values (a single run the document asked for).
void ArmazenarExecucao(CModeloEmpImob& modelo, ResultadosModelo resultados, const p_Impostos& impostos);
// The last run of `execucao` over the model's results (IExecucaoSolvers::GravarUltimaExecucao), stored.
void ArmazenarUltimaExecucao(CModeloEmpImob& modelo, IExecucaoSolvers& execucao);
