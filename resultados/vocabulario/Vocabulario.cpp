/*
 * Holds the fixed text tables behind the vocabulario interface and turns each Tabela value into a
 * span over its array through one switch, which every public function reads through. A table's
 * size comes from its array, and a lookup checks the code against that size before indexing. The
 * two-argument texto picks the fallback per table. ColunaItemDespesa maps an expense item to its
 * cash-flow column through an array that runs parallel to the expense texts.
 */
#include "resultados/vocabulario/Vocabulario.h"

#include <span>

namespace vocabulario {
namespace {

// A text's position in its array is the stored code that texto maps to it, so reordering an array
// changes what every saved code reads as.
constexpr std::string_view kDistribuicaoMC[] = {"Desabilitada", "Normal", "LogNormal", "Triangular", "Uniforme"};

constexpr std::string_view kEstatisticaPreco[] = {"Mínimo", "Médio", "Máximo", "Arbitrado"};

constexpr std::string_view kAlvoVariavelMC[] = {
    "Não atribuida",
    "Preço Venda",
    "Mês Início das Vendas",
    "Prazo de Vendas",
    "CUB",
    "Itens não Inclusos no CUB",
    "Mês Início Obras",
    "Prazo de Obras",
};

constexpr std::string_view kPagamentoTerreno[] = {"Pagamento 100% em $", "Permuta 100%",
                                                  "Parte em $ e parte em Permuta"};

constexpr std::string_view kBaseValorTributo[] = {"Em modeda($)", "Em % do Valor Venal", "Em % do Valor de Mercado"};

constexpr std::string_view kSistemaAmortizacao[] = {"Price", "SAC", "Gradiente"};

constexpr std::string_view kIndicePreco[] = {"Não Informado", "INCC", "IPCA", "IGPM", "IPC", "CUB", "Outro"};

constexpr std::string_view kPermutaArea[] = {
    "Sem Permuta",
    "% de Área Comerc. - Preço de Venda",
    "% de Área Comerc. - Custo",
    "Unid.Imobiliárias - Preço de Venda",
    "Unid.Imobiliárias - Custo",
};

constexpr std::string_view kPermutaItemOrcamento[] = {
    "Sem Permuta",
    "% do Item do Orçamento - Preço de Venda",
    "% do Item do Orçamento - Custo",
    "Unid.Imobiliárias - Preço de Venda",
    "Unid.Imobiliárias - Custo",
};

constexpr std::string_view kPermutaInsumo[] = {
    "Sem Permuta",
    "Itens do insumo - Preço de Venda",
    "Itens do insumo - Custo",
    "Unid.Imobiliárias - Preço de Venda",
    "Unid.Imobiliárias - Custo",
};

constexpr std::string_view kRegimeTributacao[] = {"Menor Imposto: IRPJ, CSLL, PIS e COFINS", "RET", "Lucro Presumido",
                                                  "Lucro Real"};

// The explicit bound makes a seventeenth text a compile error, while a missing one would silently
// become an empty view at the end.
constexpr std::string_view kItemDespesa[kQtdItensDespesa] = {
    "Vendas Corretagem",
    "Pagamento do Terreno",
    "IPTU / FORO",
    "ITBI / ITIV / Laudêmio / Demais Despesas",
    "Outorga Onerosa",
    "Projetos(Fora do Orçamento das Obras)",
    "Obras",
    "ISSQN (Fora do Orç.das Obras)",
    "Iniciais e  Manutenção de Stand",
    "Administrativas /Gerenciais",
    "Seguros",
    "PPM - Propaganda, Publicidade e Marketing",
    "IPTU / Foro Unid.Imobiliárias não vendidas",
    "Tx. Condomínio Unid.Imobiliárias não vendidas",
    "Despesas de Legalização",
    "∑ PIS, COFINS, IRPJ e CSLL SPE",
};

// The cash-flow column of each expense item, in the order of kItemDespesa.
constexpr int kColunasItemDespesa[kQtdItensDespesa] = {3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24};

constexpr std::string_view kMetodoTaxa[] = {
    "Justificada", "Arbitrada", "T M A", "C A P M", "C A P M / W A C C", "T D A R", "T D A R / C A P M", "T D I",
};

// The spans view static arrays, so the string_views handed out stay valid for the whole program.
// The switch has no default, so a compiler can warn about an enumerator left without a case.
std::span<const std::string_view> Textos(Tabela tabela)
{
    switch (tabela) {
    case Tabela::NomesDistribuicaoMC: return kDistribuicaoMC;
    case Tabela::NomesEstatisticaPreco: return kEstatisticaPreco;
    case Tabela::NomesAlvoVariavelMC: return kAlvoVariavelMC;
    case Tabela::NomesPagamentoTerreno: return kPagamentoTerreno;
    case Tabela::NomesBaseValorTributo: return kBaseValorTributo;
    case Tabela::NomesSistemaAmortizacao: return kSistemaAmortizacao;
    case Tabela::NomesIndicePreco: return kIndicePreco;
    case Tabela::NomesPermutaArea: return kPermutaArea;
    case Tabela::NomesPermutaItemOrcamento: return kPermutaItemOrcamento;
    case Tabela::NomesPermutaInsumo: return kPermutaInsumo;
    case Tabela::NomesRegimeTributacao: return kRegimeTributacao;
    case Tabela::NomesItemDespesa: return kItemDespesa;
    case Tabela::RotulosMetodoTaxa: return kMetodoTaxa;
    }
    // Reached only for a value outside the enumerators, such as an integer cast to Tabela; the
    // empty span makes Tamanho 0 and every texto the fallback.
    return {};
}

} // namespace

int Tamanho(Tabela tabela) { return static_cast<int>(Textos(tabela).size()); }

std::string_view texto(Tabela tabela, int codigo, std::string_view reserva)
{
    const auto textos = Textos(tabela);
    // The comparison stays in int, so a negative code is caught here rather than wrapping when it
    // becomes a size_t. Code 4 of NomesEstatisticaPreco (four texts, 0-3) returns reserva.
    if (codigo < 0 || codigo >= static_cast<int>(textos.size())) return reserva;
    return textos[static_cast<std::size_t>(codigo)];
}

std::string_view texto(Tabela tabela, int codigo)
{
    // front() needs a non-empty array, and both tables named here have texts. A tax-regime code of
    // 9 reads as the text of code 0; code 9 of NomesIndicePreco reads as the empty view.
    const bool primeiroNaFalta = tabela == Tabela::NomesRegimeTributacao || tabela == Tabela::NomesPagamentoTerreno;
    return texto(tabela, codigo, primeiroNaFalta ? Textos(tabela).front() : std::string_view{});
}

int ColunaItemDespesa(int item)
{
    // Item 1 gives column 6 and item 15 gives 24; item 16 or -1 gives -1.
    if (item < 0 || item >= kQtdItensDespesa) return -1;
    return kColunasItemDespesa[item];
}

} // namespace vocabulario
