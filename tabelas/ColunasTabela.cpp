#include "tabelas/ColunasTabela.h"

namespace tabelas {

namespace {

constexpr int kEstudoViabilidade = 2;

ColunaTabela Coluna(const char* titulo, TipoCelula tipo, int largura = 120)
{
    return ColunaTabela{titulo, tipo, largura, false, false, std::nullopt};
}

// A number column of a kind of figure: the same domain wherever that figure is typed or checked. A kind kept as a
// fraction is shown and typed × 100.
ColunaTabela Coluna(const char* titulo, TipoCelula tipo, const DominioCampo& dominio, int largura = 120)
{
    return ColunaTabela{titulo, tipo, largura, false, dominio.escala != 1.0, dominio};
}

std::vector<ColunaTabela> ColunasProdutos(bool permuta, int tipoEstudo)
{
    std::vector<ColunaTabela> c = {
        Coluna("Tipo", TipoCelula::Texto),
        Coluna("Sub tipo", TipoCelula::Texto),
        Coluna("Tipologia", TipoCelula::Texto),
        Coluna("Quantidade", TipoCelula::Inteiro, kDominioQuantidade),
        Coluna("Área", TipoCelula::Real, kDominioArea),
        Coluna("Vr. Mínimo", TipoCelula::Real, kDominioValor),
        Coluna("Vr. Médio", TipoCelula::Real, kDominioValor),
        Coluna("Vr. Máximo", TipoCelula::Real, kDominioValor),
        Coluna("Vr. Arbitrado", TipoCelula::Real, kDominioValor),
    };
    if (permuta) {
        for (int i = 3; i <= 8; ++i) c[i].bloqueada = true;
        c.push_back(Coluna("Und permutadas Terreno", TipoCelula::Inteiro, kDominioQuantidade));
        if (tipoEstudo == kEstudoViabilidade) {
            c.push_back(Coluna("Und permutadas Itens Orçamento", TipoCelula::Inteiro, kDominioQuantidade));
            c.push_back(Coluna("Und permutadas Itens Insumos", TipoCelula::Inteiro, kDominioQuantidade));
        }
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 160),
        Coluna("Área Construída", TipoCelula::Real, kDominioArea),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao),
        Coluna("Fator Área Equivalente", TipoCelula::Real, kDominioCoeficiente),
        Coluna("BDI (%)", TipoCelula::Real, kDominioParticipacao),
    };
    if (permuta) {
        for (int i = 1; i <= 4; ++i) c[i].bloqueada = true;
        c.push_back(Coluna("% do Orcamento Permutado", TipoCelula::Real, kDominioParticipacao));
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensForaCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 180),
        Coluna("Área Construída", TipoCelula::Real, kDominioArea),
        Coluna("Unitário", TipoCelula::Real, kDominioValor),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao, 90),
        Coluna("% do CUB", TipoCelula::Real, kDominioParticipacao),
        Coluna("Valores absolutos", TipoCelula::Real, kDominioValor),
        Coluna("BDI (%)", TipoCelula::Real, kDominioParticipacao),
    };
    if (permuta) {
        for (int i = 1; i <= 6; ++i) c[i].bloqueada = true;
        c.push_back(Coluna("% do Orcamento Permutado", TipoCelula::Real, kDominioParticipacao));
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
                     Coluna("Quantidade", TipoCelula::Inteiro, kDominioQuantidadeInsumo),
                     Coluna("Custo Unitário", TipoCelula::Real, kDominioValor)};
        break;
    case ObraSimilar:
    case CronogramaExistente:
        l.colunas = {Coluna("Item", TipoCelula::Texto), Coluna("Valor", TipoCelula::Real, kDominioPesoCronograma)};
        l.porEtapa = false;
        break;
    default: break;
    }
    return l;
}

} // namespace tabelas
