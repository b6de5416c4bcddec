#include "tabelas/ColunasTabela.h"

namespace tabelas {

namespace {

constexpr int kEstudoViabilidade = 2;

ColunaTabela Coluna(const char* titulo, TipoCelula tipo, int largura = 120, bool percentual = false)
{
    return ColunaTabela{titulo, tipo, largura, false, percentual, std::nullopt};
}

// A number column of a kind of figure the data pages also take: the same limit.
ColunaTabela Coluna(const char* titulo, TipoCelula tipo, const LimiteCampo& limite)
{
    return ColunaTabela{titulo, tipo, 120, false, false, limite};
}

// A share: stored as a fraction, shown and limited × 100.
ColunaTabela Percentual(const char* titulo)
{
    return ColunaTabela{titulo, TipoCelula::Real, 120, false, true, kLimitePercentual};
}

std::vector<ColunaTabela> ColunasProdutos(bool permuta, int tipoEstudo)
{
    std::vector<ColunaTabela> c = {
        Coluna("Tipo", TipoCelula::Texto),
        Coluna("Sub tipo", TipoCelula::Texto),
        Coluna("Tipologia", TipoCelula::Texto),
        Coluna("Quantidade", TipoCelula::Inteiro, kLimiteQuantidade),
        Coluna("Área", TipoCelula::Real, kLimiteArea),
        Coluna("Vr. Mínimo", TipoCelula::Real, kLimiteValor),
        Coluna("Vr. Médio", TipoCelula::Real, kLimiteValor),
        Coluna("Vr. Máximo", TipoCelula::Real, kLimiteValor),
        Coluna("Vr. Arbitrado", TipoCelula::Real, kLimiteValor),
    };
    if (permuta) {
        for (int i = 3; i <= 8; ++i) c[i].bloqueada = true;
        c.push_back(Coluna("Und permutadas Terreno", TipoCelula::Inteiro, kLimiteQuantidade));
        if (tipoEstudo == kEstudoViabilidade) {
            c.push_back(Coluna("Und permutadas Itens Orçamento", TipoCelula::Inteiro, kLimiteQuantidade));
            c.push_back(Coluna("Und permutadas Itens Insumos", TipoCelula::Inteiro, kLimiteQuantidade));
        }
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 160),
        Coluna("Área Construída", TipoCelula::Real, kLimiteArea),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao),
        Coluna("Fator Área Equivalente", TipoCelula::Real, kLimiteCoeficiente),
        Percentual("BDI (%)"),
    };
    if (permuta) {
        for (int i = 1; i <= 4; ++i) c[i].bloqueada = true;
        c.push_back(Percentual("% do Orcamento Permutado"));
    }
    return c;
}

std::vector<ColunaTabela> ColunasItensForaCUB(bool permuta)
{
    std::vector<ColunaTabela> c = {
        Coluna("Descrição", TipoCelula::Texto, 180),
        Coluna("Área Construída", TipoCelula::Real, kLimiteArea),
        Coluna("Unitário", TipoCelula::Real, kLimiteValor),
        Coluna("Área no Coef. Aproveitamento", TipoCelula::SimNao, 90),
        Percentual("% do CUB"),
        Coluna("Valores absolutos", TipoCelula::Real, kLimiteValor),
        Percentual("BDI (%)"),
    };
    if (permuta) {
        for (int i = 1; i <= 6; ++i) c[i].bloqueada = true;
        c.push_back(Percentual("% do Orcamento Permutado"));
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
