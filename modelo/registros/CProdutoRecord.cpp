/*
 * Lists a product's nine number fields, integer and real entries mixed, each with its domain and
 * title; the three texts are left out, and the returned span points into a static array.
 */
#include "modelo/registros/CProdutoRecord.h"

namespace {

using T = CProdutoRecord;
constexpr auto R = CampoRegistroReal<T>;
constexpr auto I = CampoRegistroInteiro<T>;

// Entries follow columns 20 to 28 in order, so the span hands them out in the order the struct
// lays them out.
constexpr CampoRegistro<T> kCampos[] = {
    I(&T::quantidade, kDominioQuantidade, "Quantidade"),
    R(&T::area, kDominioArea, "Área"),
    R(&T::valorMinimo, kDominioValor, "Vr. Mínimo"),
    R(&T::valorMedio, kDominioValor, "Vr. Médio"),
    R(&T::valorMaximo, kDominioValor, "Vr. Máximo"),
    R(&T::valorArbitrado, kDominioValor, "Vr. Arbitrado"),
    I(&T::unidadesPermutadasTerreno, kDominioQuantidade, "Und permutadas Terreno"),
    I(&T::unidadesPermutadasOrcamento, kDominioQuantidade, "Und permutadas Itens Orçamento"),
    I(&T::unidadesPermutadasInsumos, kDominioQuantidade, "Und permutadas Itens Insumos"),
};

} // namespace

template <>
std::span<const CampoRegistro<CProdutoRecord>> CamposRegistro<CProdutoRecord>()
{
    return kCampos;
}
