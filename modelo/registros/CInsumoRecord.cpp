/*
 * Lists an input record's number fields, the integer quantity and then the real unit cost, each
 * with its domain and title, in a static array that the returned span points into.
 */
#include "modelo/registros/CInsumoRecord.h"

namespace {

using T = CInsumoRecord;
constexpr auto R = CampoRegistroReal<T>;
constexpr auto I = CampoRegistroInteiro<T>;

constexpr CampoRegistro<T> kCampos[] = {
    I(&T::quantidade, kDominioQuantidadeInsumo, "Quantidade"),
    R(&T::custoUnitario, kDominioValor, "Custo Unitário"),
};

} // namespace

template <>
std::span<const CampoRegistro<CInsumoRecord>> CamposRegistro<CInsumoRecord>()
{
    return kCampos;
}
