/*
 * Lists the development-data window's pages as a constant table, with each row's factory made from
 * one template per page class. The table is exposed as a span, and its row order is the order in
 * which the window saves the pages.
 */
#include "editor/paginas/TabelaPaginas.h"

#include "editor/paginas/CWZDAqTerreno.h"
#include "editor/paginas/CWZDDepesas.h"
#include "editor/paginas/CWZDEmprestimos.h"
#include "editor/paginas/CWZDFinTerreno.h"
#include "editor/paginas/CWZDFinanciamento.h"
#include "editor/paginas/CWZDObras.h"
#include "editor/paginas/CWZDPermuta.h"
#include "editor/paginas/CWZDPropriedades.h"
#include "editor/paginas/CWZDRecebimentos.h"
#include "editor/paginas/CWZDVendasIncorp.h"

namespace {

// Gives every page class a plain function pointer with the FabricaPagina signature.
template <typename Pagina>
CPaginaEditor* Criar(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
{
    return new Pagina(registro, mensagens, pai);
}

// The selector numbers do not follow row order: Despesas (8) comes after Emprestimos (9) because
// rows follow the save order. Only Despesas is written solely when no earlier page refused the
// save.
constexpr DescritorPagina kPaginas[] = {
    {PaginaPropriedades::Terreno, 0, "Dados do Empreendimento", "paginaTerreno", &Criar<CWZDPropriedades>, false},
    {PaginaPropriedades::Aquisicao, 0, "Aquisição do terreno", "paginaAquisicao", &Criar<CWZDAqTerreno>, false},
    {PaginaPropriedades::FinTerreno, 2, "Financiamento Terreno", "paginaFinTerreno", &Criar<CWZDFinTerreno>, false},
    {PaginaPropriedades::Permuta, 3, "Informações sobre a(s) Permuta(s)", "paginaPermuta", &Criar<CWZDPermuta>, false},
    {PaginaPropriedades::Obras, 4, "Obras", "paginaObras", &Criar<CWZDObras>, false},
    {PaginaPropriedades::Vendas, 5, "Vendas", "paginaVendas", &Criar<CWZDVendasIncorp>, false},
    {PaginaPropriedades::Recebimentos, 6, "Recebimentos", "paginaRecebimentos", &Criar<CWZDRecebimentos>, false},
    {PaginaPropriedades::Financiamento, 7, "Financiamento da Produção", "paginaFinanciamento",
     &Criar<CWZDFinanciamento>, false},
    {PaginaPropriedades::Emprestimos, 9, "Empréstimos", "paginaEmprestimos", &Criar<CWZDEmprestimos>, false},
    {PaginaPropriedades::Despesas, 8, "Despesas", "paginaDespesas", &Criar<CWZDDepesas>, true},
};

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const DescritorPagina> DescritoresPaginas() { return kPaginas; }
