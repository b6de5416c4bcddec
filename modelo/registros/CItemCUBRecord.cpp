/*
 * Lists the four real fields of a CUB item in column order, each with its domain and title; the
 * text and the yes/no integer are left out.
 */
#include "modelo/registros/CItemCUBRecord.h"

namespace {

using T = CItemCUBRecord;
constexpr auto R = CampoRegistroReal<T>;

constexpr CampoRegistro<T> kCampos[] = {
    R(&T::areaConstruida, kDominioArea, "Área Construída"),
    R(&T::fatorAreaEquivalente, kDominioCoeficiente, "Fator Área Equivalente"),
    R(&T::bdi, kDominioParticipacao, "BDI (%)"),
    R(&T::percentualPermutado, kDominioParticipacao, "% do Orcamento Permutado"),
};

} // namespace

template <>
std::span<const CampoRegistro<CItemCUBRecord>> CamposRegistro<CItemCUBRecord>()
{
    return kCampos;
}
