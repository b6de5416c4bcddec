/*
 * Maps each properties page to its changed flag, and sizes the record's per-stage and per-loan
 * tables from the counts it holds. Sizing walks the CamposPropriedades table: each listed table is
 * resized to the loan count when it belongs to the loan page, and to the stage count otherwise.
 */
#include "modelo/p_Propriedades.h"

#include "modelo/CamposPropriedades.h"

int& p_Propriedades::FlagAlterada(PaginaPropriedades pagina)
{
    switch (pagina) {
    case PaginaPropriedades::Textos:
        return TextosAlterados;
    case PaginaPropriedades::Cabecalho:
        return CabecalhoAlterado;
    case PaginaPropriedades::Terreno:
        return TerrenoAlterado;
    case PaginaPropriedades::Aquisicao:
        return AquisicaoAlterada;
    case PaginaPropriedades::FinTerreno:
        return FinTerrenoAlterado;
    case PaginaPropriedades::Permuta:
        return PermutaAlterada;
    case PaginaPropriedades::Obras:
        return ObrasAlteradas;
    case PaginaPropriedades::Vendas:
        return VendasAlteradas;
    case PaginaPropriedades::Recebimentos:
        return RecebimentosAlterados;
    case PaginaPropriedades::Financiamento:
        return FinanciamentoAlterado;
    case PaginaPropriedades::Despesas:
        return DespesasAlteradas;
    case PaginaPropriedades::Emprestimos:
        break;
    }
    // Emprestimos, and any value outside the listed cases, both return EmprestimosAlterados.
    return EmprestimosAlterados;
}

namespace {

std::size_t ContagemValida(int n, int maximo)
{
    // A count below zero or above its maximum gives 0, so a damaged count empties the tables
    // instead of sizing them; for example, a QtdEtapas of -1 yields 0.
    return n >= 0 && n <= maximo ? static_cast<std::size_t>(n) : 0;
}

} // namespace

void p_Propriedades::DimensionarTabelas()
{
    const std::size_t etapas = ContagemValida(QtdEtapas, kMaxEtapas);
    const std::size_t emprestimos = ContagemValida(NumeroEmprestimos, kMaxEmprestimos);
    for (const CampoPropriedades& c : CamposPropriedades()) {
        const std::size_t n = c.pagina == PaginaPropriedades::Emprestimos ? emprestimos : etapas;
        if (auto* a = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso))
            (*a)(*this)->resize(n);
        else if (auto* b = std::get_if<CampoPropriedades::AcessoTabelaReais>(&c.acesso))
            (*b)(*this)->resize(n);
    }
}
