/*
 * Builds the column layout of each list table kind. LayoutDaTabela picks a builder by kind. Each
 * builder lists plain text or yes/no columns by title, and number columns from a record member
 * pointer, whose title and domain come from the record's field table. The swap variants lock the
 * base number columns and add the permuted-share columns after them. They also set permuta and the
 * empty-stage message. An unknown kind yields a layout with no columns.
 */
#include "tabelas/ColunasTabela.h"

#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/CInsumoRecord.h"
#include "modelo/registros/CItemCUBRecord.h"
#include "modelo/registros/CItemForaCUBRecord.h"
#include "modelo/registros/CProdutoRecord.h"

namespace tabelas {

namespace {

constexpr int kEstudoViabilidade = 2;

// A text or yes/no column: it has no domain and is never locked or scaled.
ColunaTabela Coluna(const char* titulo, TipoCelula tipo, int largura = 120)
{
    return ColunaTabela{titulo, tipo, largura, false, false, std::nullopt};
}

// A number column: its title and kind come from the record's table (CamposRegistro), which the check before a
// calculation reads too. A kind kept as a fraction is shown and typed × 100.
ColunaTabela Coluna(const char* titulo, TipoCelula tipo, const DominioCampo& dominio, int largura = 120)
{
    // Any domain whose escala is not 1.0 marks the column as a percentage, so the cell shows and
    // accepts the stored figure multiplied by 100.
    return ColunaTabela{titulo, tipo, largura, false, dominio.escala != 1.0, dominio};
}
template <typename R>
ColunaTabela Coluna(double R::*membro, int largura = 120)
{
    // Requires the member to have an entry in the record's field table that carries a domain; both
    // the entry and its domain are dereferenced as found.
    const CampoRegistro<R>* c = CampoDoMembro(membro);
    return Coluna(c->rotulo, TipoCelula::Real, *c->dominio, largura);
}
template <typename R>
ColunaTabela Coluna(int R::*membro, int largura = 120)
{
    // An int member gives an Inteiro column; a double member gives a Real column.
    const CampoRegistro<R>* c = CampoDoMembro(membro);
    return Coluna(c->rotulo, TipoCelula::Inteiro, *c->dominio, largura);
}

std::vector<ColunaTabela> ColunasProdutos(bool permuta, int tipoEstudo)
{
    std::vector<ColunaTabela> c = {
        Coluna("Tipo", TipoCelula::Texto),       Coluna("Sub tipo", TipoCelula::Texto),
        Coluna("Tipologia", TipoCelula::Texto),  Coluna(&CProdutoRecord::quantidade),
        Coluna(&CProdutoRecord::area),           Coluna(&CProdutoRecord::valorMinimo),
        Coluna(&CProdutoRecord::valorMedio),     Coluna(&CProdutoRecord::valorMaximo),
        Coluna(&CProdutoRecord::valorArbitrado),
    };
    if (permuta) {
        // Indices 3..8 are the six number columns, from quantidade to valorArbitrado. The three
        // text columns stay unlocked. The result has 10 columns, or 12 when tipoEstudo is the
        // feasibility kind.
        for (int i = 3; i <= 8; ++i) c[i].bloqueada = true;
        c.push_back(Coluna(&CProdutoRecord::unidadesPermutadasTerreno));
        if (tipoEstudo == kEstudoViabilidade) {
            c.push_back(Coluna(&CProdutoRecord::unidadesPermutadasOrcamento));
            c.push_back(Coluna(&CProdutoRecord::unidadesPermutadasInsumos));
        }
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 160),
        Coluna(&CItemCUBRecord::areaConstruida),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao),
        Coluna(&CItemCUBRecord::fatorAreaEquivalente),
        Coluna(&CItemCUBRecord::bdi),
    };
    if (permuta) {
        // Locks area, the yes/no column, factor and BDI, leaving only the description editable,
        // ahead of the appended share column.
        for (int i = 1; i <= 4; ++i) c[i].bloqueada = true;
        c.push_back(Coluna(&CItemCUBRecord::percentualPermutado));
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensForaCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 180),
        Coluna(&CItemForaCUBRecord::areaConstruida),
        Coluna(&CItemForaCUBRecord::unitario),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao, 90),
        Coluna(&CItemForaCUBRecord::percentualCUB),
        Coluna(&CItemForaCUBRecord::valorAbsoluto),
        Coluna(&CItemForaCUBRecord::bdi),
    };
    if (permuta) {
        // Locks every column after the description, indices 1..6.
        for (int i = 1; i <= 6; ++i) c[i].bloqueada = true;
        c.push_back(Coluna(&CItemForaCUBRecord::percentualPermutado));
    }
    return c;
}

} // namespace

LayoutTabela LayoutDaTabela(int tipoTabela, int tipoEstudo)
{
    LayoutTabela l;
    l.tipo = tipoTabela;
    switch (tipoTabela) {
    case Produtos: l.colunas = ColunasProdutos(false, tipoEstudo); break;
    case PermutaProdutos:
        l.colunas = ColunasProdutos(true, tipoEstudo);
        l.permuta = true;
        l.mensagemVazia = "Não existem produtos cadastrados para esta etapa.";
        break;
    case ItensCUB:
        l.colunas = ColunasItensCUB(false);
        // The CUB tables use a 40-pixel title row instead of the grid's own height (alturaTitulos
        // 0).
        l.alturaTitulos = 40;
        break;
    case PermutaItensCUB:
        l.colunas = ColunasItensCUB(true);
        l.alturaTitulos = 40;
        l.permuta = true;
        l.mensagemVazia = "Não existem Itens no CUB cadastrados para esta etapa que possam ser permutados.";
        break;
    case ItensForaCUB:
        l.colunas = ColunasItensForaCUB(false);
        l.alturaTitulos = 40;
        break;
    case PermutaItensForaCUB:
        l.colunas = ColunasItensForaCUB(true);
        l.alturaTitulos = 40;
        l.permuta = true;
        l.mensagemVazia = "Não existem Itens (fora) do CUB cadastrados para esta etapa que possam ser permutados.";
        break;
    case Insumos:
        l.colunas = {Coluna("Descrição", TipoCelula::Texto), Coluna("Unidade", TipoCelula::Texto),
                     Coluna(&CInsumoRecord::quantidade), Coluna(&CInsumoRecord::custoUnitario)};
        break;
    case ObraSimilar:
    case CronogramaExistente:
        // Shares its title and domain with kColunaValorCronograma instead of a record field.
        l.colunas = {Coluna("Item", TipoCelula::Texto),
                     Coluna(kColunaValorCronograma.rotulo, TipoCelula::Real, *kColunaValorCronograma.dominio)};
        // These two kinds keep one list for the whole model instead of one per stage.
        l.porEtapa = false;
        break;
    default: break;
    }
    return l;
}

} // namespace tabelas
