/*
 * Writes the land money and swap shares and the swapped VGV (any kind but 1) and both paybacks
 * into fixed cells; a payback not found still writes month 0, an empty label and 0.0.
 */
#include "relatorio/PlanilhaResultados.h"

#include "relatorio/EscritaCelulas.h"

void PreencherResultados(IPlanilha& f, const EntradasResultadosRelatorio& e)
{
    if (e.tipoEstudo != 1) {
        EscreverReal(f, "L10", e.percDinheiroEfetivo);
        EscreverReal(f, "L11", e.percPermutaEtapas);
        EscreverReal(f, "N18", e.vgvPermutado);
    }
    const Payback& simples = e.paybacks.simples;
    EscreverInteiro(f, "J42", simples.mes);
    EscreverTexto(f, "K42", simples.rotulo);
    EscreverReal(f, "L42", simples.valor);
    const Payback& descontado = e.paybacks.descontado;
    EscreverInteiro(f, "M43", descontado.mes);
    EscreverTexto(f, "N43", descontado.rotulo);
    EscreverReal(f, "O43", descontado.valor);
}
