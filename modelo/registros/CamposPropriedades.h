#pragma once

// The cell map of the development data: every field of p_Propriedades but the texts, with its page, its cell,
// for per-stage and per-loan fields the stride of its band, and what the field may hold. The editor's pages take
// each field's domain from here and the check before a calculation holds the stored study to the same one, so a
// figure a page refuses can never reach a calculation from a file either.

#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/p_Propriedades.h"

#include <span>
#include <variant>
#include <vector>

enum class GravacaoCampo {
    Natural,         // with the engine operation of the field's type
    InteiroComoReal, // an int kept in a real cell
    FormaObra,       // the S-curve shape band, whose last stage is moved off the CUB block
};

struct CampoPropriedades {
    using AcessoInteiro = int* (*)(p_Propriedades&);
    using AcessoReal = double* (*)(p_Propriedades&);
    using AcessoTabelaInteiros = std::vector<int>* (*)(p_Propriedades&);
    using AcessoTabelaReais = std::vector<double>* (*)(p_Propriedades&);

    PaginaPropriedades pagina;
    int linha; // row of the field, or of stage (loan) 0 for a table
    int coluna;
    const char* nome;
    std::variant<AcessoInteiro, AcessoReal, AcessoTabelaInteiros, AcessoTabelaReais> acesso;
    // In stored units. None for a choice from a list (a kind, a yes/no, an index: its code is held to its list
    // with the other stored codes), for the stage count, and for the reserved cells no page shows.
    const DominioCampo* dominio;
    // The field as its page shows it (UTF-8), for messages; the page's title is TituloPagina(pagina).
    const char* rotulo;
    GravacaoCampo gravacao = GravacaoCampo::Natural;
};

std::span<const CampoPropriedades> CamposPropriedades();
// Rows between one stage's (loan's) band and the next one's in the page's column; 0 for pages without tables.
int PassoBandaPagina(PaginaPropriedades pagina);
// The title of the editor page that edits the fields (UTF-8).
const char* TituloPagina(PaginaPropriedades pagina);
// Whether the page's tables run per loan rather than per stage.
inline bool PorEmprestimo(PaginaPropriedades pagina) { return pagina == PaginaPropriedades::Emprestimos; }

// The field that holds `endereco` in `registro` (a scalar field, or an element of a per-stage or per-loan field),
// with the element's index in `elemento` (-1 for a scalar); null when no field of the map holds it.
const CampoPropriedades* CampoNoEndereco(const p_Propriedades& registro, const void* endereco, int* elemento = nullptr);

struct FiguraForaDoDominio {
    const CampoPropriedades* campo;
    int elemento; // stage (loan) index from 0; -1 for a field of the whole study
    double valor; // as stored
};
// Every stored figure outside its field's domain, in the map's order; elements past the stage count (loan count)
// are not looked at, and a count outside its range counts as none.
std::vector<FiguraForaDoDominio> FigurasForaDoDominio(const p_Propriedades& registro);

// Whether the page's block holds the same in both records (for the loans page, the loan count too): a figure that is
// no number matches itself.
bool BlocosIguais(const p_Propriedades& a, const p_Propriedades& b, PaginaPropriedades pagina);
