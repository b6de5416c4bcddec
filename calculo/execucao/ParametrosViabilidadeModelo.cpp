/*
 * Builds feasibility parameters from the run's snapshot, with the land, payment mode and stored
 * appraisal replaced by what the model holds now.
 */
#include "calculo/execucao/ParametrosViabilidadeModelo.h"

#include "modelo/CModeloEmpImob.h"

p_Viabilidade ParametrosViabilidadeAtuais(const CFontesInstantaneo& fontes, CModeloEmpImob& modelo,
                                          std::optional<double> valorInvolutivo)
{
    // Each reader leaves the snapshot's value when the model has no data worksheet.
    const InstantaneoModelo& lido = fontes.Modelo();
    p_Terreno terreno = lido.Terreno;
    p_AquisicaoTerreno aquisicao = lido.AquisicaoTerreno;
    double valorGuardado = lido.ValorInvolutivoTerreno;
    modelo.LerTerreno(&terreno);
    modelo.LerAquisicaoTerreno(&aquisicao);
    modelo.LerValorInvolutivoTerreno(&valorGuardado);
    // An appraisal passed in wins over the stored one; only the payment mode is taken from the
    // acquisition record.
    return fontes.ParametrosViabilidade(terreno, aquisicao.FormaPagamentoTerreno,
                                        valorInvolutivo.value_or(valorGuardado));
}
