/*
 * Lists the six real fields of an item outside the CUB in column order, each with its domain and
 * title; the text and the yes/no integer are left out, and the span points into a static array.
 */
#include "modelo/registros/CItemForaCUBRecord.h"

namespace {

using T = CItemForaCUBRecord;
constexpr auto R = CampoRegistroReal<T>;

constexpr CampoRegistro<T> kCampos[] = {
    R(&T::areaConstruida, kDominioArea, "Área Construída"),
    R(&T::unitario, kDominioValor, "Unitário"),
    R(&T::percentualCUB, kDominioParticipacao, "% do CUB"),
    R(&T::valorAbsoluto, kDominioValor, "Valores absolutos"),
    R(&T::bdi, kDominioParticipacao, "BDI (%)"),
    R(&T::percentualPermutado, kDominioParticipacao, "% do Orcamento Permutado"),
};

} // namespace

template <>
std::span<const CampoRegistro<CItemForaCUBRecord>> CamposRegistro<CItemForaCUBRecord>()
{
    return kCampos;
}
