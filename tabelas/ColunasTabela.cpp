#include "tabelas/ColunasTabela.h"

namespace tabelas {

namespace {

constexpr int kEstudoViabilidade = 2;

ColunaTabela Coluna(const char* titulo, TipoCelula tipo, int largura = 120, bool percentual = false)
{
    return ColunaTabela{titulo, tipo, largura, false, percentual};
}

std::vector<ColunaTabela> ColunasProdutos(bool permuta, int tipoEstudo)
{
    std::vector<ColunaTabela> c = {
        Coluna("Tipo", TipoCelula::Texto),         Coluna("Sub tipo", TipoCelula::Texto),
        Coluna("Tipologia", TipoCelula::Texto),    Coluna("Quantidade", TipoCelula::Inteiro),
        Coluna("Área", TipoCelula::Real),          Coluna("Vr. Mínimo", TipoCelula::Real),
        Coluna("Vr. Médio", TipoCelula::Real),     Coluna("Vr. Máximo", TipoCelula::Real),
        Coluna("Vr. Arbitrado", TipoCelula::Real),
    };
    if (permuta) {
        for (int i = 3; i <= 8; ++i) c[i].bloqueada = true;
        c.push_back(Coluna("Und permutadas Terreno", TipoCelula::Inteiro));
        if (tipoEstudo == kEstudoViabilidade) {
            c.push_back(Coluna("Und permutadas Itens Orçamento", TipoCelula::Inteiro));
            c.push_back(Coluna("Und permutadas Itens Insumos", TipoCelula::Inteiro));
        }
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 160),
        Coluna("Área Construída", TipoCelula::Real),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao),
        Coluna("Fator Área Equivalente", TipoCelula::Real),
        Coluna("BDI (%)", TipoCelula::Real, 120, true),
    };
    if (permuta) {
        for (int i = 1; i <= 4; ++i) c[i].bloqueada = true;
        c.push_back(Coluna("% do Orcamento Permutado", TipoCelula::Real, 120, true));
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensForaCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 180),
        Coluna("Área Construída", TipoCelula::Real),
        Coluna("Unitário", TipoCelula::Real),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao, 90),
        Coluna("% do CUB", TipoCelula::Real, 120, true),
        Coluna("Valores absolutos", TipoCelula::Real),
        Coluna("BDI (%)", TipoCelula::Real, 120, true),
    };
    if (permuta) {
        for (int i = 1; i <= 6; ++i) c[i].bloqueada = true;
        c.push_back(Coluna("% do Orcamento Permutado", TipoCelula::Real, 120, true));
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
                     Coluna("Quantidade", TipoCelula::Inteiro), Coluna("Custo Unitário", TipoCelula::Real)};
        break;
    case ObraSimilar:
    case CronogramaExistente:
        l.colunas = {Coluna("Item", TipoCelula::Texto), Coluna("Valor", TipoCelula::Real)};
        l.porEtapa = false;
        break;
    default: break;
    }
    return l;
}

} // namespace tabelas
