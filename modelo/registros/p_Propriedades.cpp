/*
 * Maps each editor page to its modified flag and keeps the record's per-stage and per-loan vectors
 * in step with the stage and loan counts. It does this by walking the CamposPropriedades() table,
 * whose entries name a page and an accessor. DimensionarTabelas resizes the vectors, while
 * TabelasCobrem and ContagensCobertas only check their lengths.
 */
#include "modelo/registros/p_Propriedades.h"

#include "modelo/registros/CamposPropriedades.h"

int& p_Propriedades::FlagAlterada(PaginaPropriedades pagina)
{
    switch (pagina) {
    case PaginaPropriedades::Textos: return TextosAlterados;
    case PaginaPropriedades::Cabecalho: return CabecalhoAlterado;
    case PaginaPropriedades::Terreno: return TerrenoAlterado;
    case PaginaPropriedades::Aquisicao: return AquisicaoAlterada;
    case PaginaPropriedades::FinTerreno: return FinTerrenoAlterado;
    case PaginaPropriedades::Permuta: return PermutaAlterada;
    case PaginaPropriedades::Obras: return ObrasAlteradas;
    case PaginaPropriedades::Vendas: return VendasAlteradas;
    case PaginaPropriedades::Recebimentos: return RecebimentosAlterados;
    case PaginaPropriedades::Financiamento: return FinanciamentoAlterado;
    case PaginaPropriedades::Despesas: return DespesasAlteradas;
    // Emprestimos falls through to the return below. So does any value outside the enumerators,
    // which also gets the loans flag.
    case PaginaPropriedades::Emprestimos: break;
    }
    return EmprestimosAlterados;
}

namespace {

// A count outside 0..maximo counts as zero. For example, QtdEtapas 12 with a maximum of 10 gives
// 0, which empties every per-stage vector.
std::size_t ContagemValida(int n, int maximo) { return n >= 0 && n <= maximo ? static_cast<std::size_t>(n) : 0; }

} // namespace

void p_Propriedades::DimensionarTabelas()
{
    const std::size_t etapas = ContagemValida(QtdEtapas, kMaxEtapas);
    const std::size_t emprestimos = ContagemValida(NumeroEmprestimos, kMaxEmprestimos);
    for (const CampoPropriedades& c : CamposPropriedades()) {
        // Fields of the loans page follow the loan count; every other page follows the stage
        // count.
        const std::size_t n = c.pagina == PaginaPropriedades::Emprestimos ? emprestimos : etapas;
        // Only integer and real table accessors are resized; scalar entries in the table are
        // skipped.
        if (auto* a = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso))
            (*a)(*this)->resize(n);
        else if (auto* b = std::get_if<CampoPropriedades::AcessoTabelaReais>(&c.acesso))
            (*b)(*this)->resize(n);
    }
}

bool p_Propriedades::TabelasCobrem(PaginaPropriedades pagina, int quantidade) const
{
    // A negative quantity is never covered, even by empty vectors.
    if (quantidade < 0) return false;
    const auto n = static_cast<std::size_t>(quantidade);
    auto& mutavel = const_cast<p_Propriedades&>(*this); // the accessors take the record by reference; nothing changes
    for (const CampoPropriedades& c : CamposPropriedades()) {
        if (c.pagina != pagina) continue;
        if (auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
            if ((*ti)(mutavel)->size() < n) return false;
        } else if (auto* tr = std::get_if<CampoPropriedades::AcessoTabelaReais>(&c.acesso)) {
            if ((*tr)(mutavel)->size() < n) return false;
        }
    }
    return true;
}

bool p_Propriedades::ContagensCobertas() const
{
    // Stages must be 1..10 here, although DimensionarTabelas accepts 0; loans may be 0.
    if (QtdEtapas < 1 || QtdEtapas > kMaxEtapas) return false;
    if (NumeroEmprestimos < 0 || NumeroEmprestimos > kMaxEmprestimos) return false;
    // Relies on the page enumerators running 0..11 with no gaps. For example, with 3 stages and 0
    // loans, the loans page passes with empty vectors and every other page needs at least 3
    // elements.
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) {
        const auto pagina = static_cast<PaginaPropriedades>(i);
        if (!TabelasCobrem(pagina, pagina == PaginaPropriedades::Emprestimos ? NumeroEmprestimos : QtdEtapas))
            return false;
    }
    return true;
}
