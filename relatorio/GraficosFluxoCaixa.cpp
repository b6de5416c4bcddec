#include "relatorio/GraficosFluxoCaixa.h"

#include "relatorio/ColunasFluxoRelatorio.h"
#include "relatorio/EstiloGraficosRelatorio.h"

#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/texto/Colunas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using C = ColunasFluxoRelatorio;
namespace estilo = estilo_grafico;

constexpr int kTipoLinhas = 3;
constexpr int kTipoColunasLinhas = 4;
constexpr int kTipoPizza = 6;
constexpr int kPrimeiraColuna = 2; // B
constexpr int kUltimaColuna = 16;  // P

// The column a series plots, by what it holds; where it lies depends on the study kind.
enum class Serie {
    Receita,
    Saidas,
    Acumulado,
    ReceitaAcumulada,
    SaidasAcumuladas,
    PercReceita,
    PercSaidas,
    Fco
};

int Coluna(const C& c, Serie s)
{
    switch (s) {
    case Serie::Receita: return c.receita;
    case Serie::Saidas: return c.saidas;
    case Serie::Acumulado: return c.acumulado;
    case Serie::ReceitaAcumulada: return c.receitaAcumulada;
    case Serie::SaidasAcumuladas: return c.saidasAcumuladas;
    case Serie::PercReceita: return c.percReceita;
    case Serie::PercSaidas: return c.percSaidas;
    case Serie::Fco: return C::ColunaFluxo(C::kColunasFluxo - 1);
    }
    return c.acumulado;
}

// Month labels turned a quarter (the usual) or read across.
enum class EixoX {
    Girado,
    // Under a series that goes below zero the labels sit at the bottom of the plot, not on the zero line.
    GiradoAbaixo,
    Horizontal
};

// One monthly chart: a line chart (the columns-and-lines type draws its first series as columns and puts the second
// on the secondary axis).
struct GraficoMensal {
    int tipo;
    int linha1, linha2;
    const char* titulo;
    std::vector<std::pair<Serie, std::int32_t>> series; // plotted column and its colour
    bool tituloEstilizado = true;
    bool legenda = true;
    EixoX eixoX = EixoX::Girado;
    const char* formatoValores = "#,##0";
    std::int32_t contornoArea = 0x000000;
};

// Charts 1 to 4, 7 and 8 in the order they are built; 5 and 6 (the expense compositions) come between them.
const std::vector<GraficoMensal>& Mensais()
{
    static const std::vector<GraficoMensal> kGraficos = {
        {kTipoLinhas,
         119,
         142,
         "FCO - Fluxo de Caixa Operacional Líquido - Acumulado c/ Terreno ($)",
         {{Serie::Acumulado, 0x4F81BD}},
         false,
         false,
         EixoX::GiradoAbaixo},
        {kTipoColunasLinhas,
         27,
         49,
         "Receita de Vendas",
         {{Serie::Receita, 0x4F81BD}, {Serie::ReceitaAcumulada, 0xC0504D}}},
        {kTipoColunasLinhas, 71, 93, "Despesas", {{Serie::Saidas, 0x9BBB59}, {Serie::SaidasAcumuladas, 0x8064A2}}},
        {kTipoLinhas,
         95,
         117,
         "Receita x Despesas x FCO",
         {{Serie::SaidasAcumuladas, 0x8064A2}, {Serie::Fco, 0x4F81BD}, {Serie::ReceitaAcumulada, 0xC0504D}},
         true,
         true,
         EixoX::GiradoAbaixo},
        {kTipoLinhas,
         51,
         68,
         "% de Receitas Acumuladas",
         {{Serie::PercReceita, 0x4F81BD}, {Serie::PercSaidas, 0xC0504D}},
         true,
         true,
         EixoX::Horizontal,
         "0.00%",
         estilo::kCinzaTexto},
        {kTipoLinhas,
         4,
         24,
         "Exposição do Fluxo de Caixa ($)",
         {{Serie::Acumulado, 0x4F81BD}},
         true,
         true,
         EixoX::GiradoAbaixo},
    };
    return kGraficos;
}

// The expense compositions: one slice per cost column, at present value (row 4) or nominal (row 5).
struct GraficoComposicao {
    int linha1, linha2;
    const char* titulo;
    int linhaValores;
    bool tituloGirado;
};

constexpr GraficoComposicao kComposicoes[] = {
    {144, 190, "Composição das Despesas - a VPL", C::kLinhaValorPresente, true},
    {192, 230, "Composição das Despesas - Nominais", C::kLinhaTotal, false},
};

std::string Referencia(int coluna, int linha)
{
    return std::string("'") + kNomePlanilhaFluxoRelatorio + "'!$" + NumeroParaColuna(coluna) + "$" +
           std::to_string(linha);
}

// "'15-Fluxo_de_Caixa'!$AF$10:$AF$49".
std::string Faixa(int coluna1, int linha1, int coluna2, int linha2)
{
    return Referencia(coluna1, linha1) + ":$" + NumeroParaColuna(coluna2) + "$" + std::to_string(linha2);
}

std::string FaixaMensal(int coluna, int ultima) { return Faixa(coluna, C::kPrimeiraLinhaMensal, coluna, ultima); }

// Brokerage (G), the cost columns J to W and the taxes (AB) of one row, as one union of areas.
std::string ColunasCusto(int linha)
{
    return Referencia(C::ColunaFluxo(3), linha) + ";" + Faixa(C::ColunaFluxo(6), linha, C::ColunaFluxo(19), linha) +
           ";" + Referencia(C::ColunaFluxo(24), linha);
}

void GerarMensal(IPlanilha& folha, const GraficoMensal& d, const C& c, int ultima)
{
    auto g = folha.AdicionarGrafico(d.tipo, d.linha1, kPrimeiraColuna, d.linha2, kUltimaColuna);
    for (const auto& serie : d.series) {
        const int coluna = Coluna(c, serie.first);
        auto s = g->Series()->Adicionar();
        s->DefinirNome(Referencia(coluna, C::kLinhaCabecalho));
        s->DefinirCategorias(FaixaMensal(c.rotulo, ultima));
        s->DefinirValores(FaixaMensal(coluna, ultima));
    }
    if (d.tituloEstilizado)
        estilo::Titulo(*g, d.titulo);
    else
        g->Titulo()->DefinirTexto(d.titulo);

    if (d.eixoX != EixoX::Horizontal) {
        estilo::EixoMensal(*g);
        if (d.eixoX == EixoX::GiradoAbaixo) g->EixoCategorias(0)->DefinirPropriedade(12, 1);
    } else {
        // Month labels read across, in years.
        auto x = g->EixoCategorias(0);
        x->DefinirPropriedade(21, 3);
        estilo::EixoDiscreto(*x);
        x->Texto()->DefinirFormatoNumero(estilo::kFormatoMes);
    }
    estilo::EixoValores(*g, d.formatoValores);
    if (d.tipo == kTipoColunasLinhas) {
        // The accumulated series reads on the secondary axis, in accounting format.
        auto y1 = g->EixoValores(1);
        y1->DefinirPropriedade(8, 1);
        y1->DefinirPropriedade(14, 0);
        y1->DefinirPropriedade(12, 2);
        auto t = y1->Texto();
        estilo::FonteRotulos(*t, 9.0);
        t->Orientacao()->DefinirPropriedade(8, 1);
        t->DefinirFormatoNumero("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"??_);_(@_)");
        g->EixoCategorias(1)->Escala()->DefinirPropriedade(28, 1);
    } else {
        estilo::EixoValoresSecundario(*g);
    }
    estilo::EixoCategoriasSecundario(*g);
    estilo::AreaGrafico(*g, d.contornoArea);
    estilo::AreaPlotagem(*g);
    if (d.legenda)
        estilo::Legenda(*g);
    else
        g->Legenda()->DefinirPropriedade(7, 0);
    for (std::size_t k = 0; k < d.series.size(); ++k) {
        const int grupo = static_cast<int>(k) + 1;
        if (d.tipo == kTipoColunasLinhas && grupo == 2) g->Grupo(grupo)->DefinirPropriedade(10, 1);
        estilo::LinhaSerie(*g, grupo, d.series[k].second);
    }
}

void GerarComposicao(IPlanilha& folha, const GraficoComposicao& d)
{
    auto g = folha.AdicionarGrafico(kTipoPizza, d.linha1, kPrimeiraColuna, d.linha2, kUltimaColuna);
    auto s = g->Series()->Adicionar();
    s->DefinirCategorias(ColunasCusto(C::kLinhaCabecalho));
    s->DefinirValores(ColunasCusto(d.linhaValores));
    g->Titulo()->DefinirTexto(d.titulo);
    auto titulo = g->Titulo()->Texto();
    titulo->Fonte()->DefinirTamanho(14.0);
    titulo->Fonte()->DefinirPropriedade(12, 1);
    titulo->Formato()->Linha()->DefinirPropriedade(8, 1);
    titulo->Formato()->Preenchimento()->DefinirPropriedade(8, 1);
    if (d.tituloGirado) titulo->Orientacao()->DefinirPropriedade(10, 2);
    g->AreaGrafico()->Texto()->Fonte()->DefinirTamanho(8.0);
    g->Opcoes()->DefinirPropriedade(34, 0);
    g->Legenda()->DefinirPropriedade(7, 0);
    // Each slice labelled with its category, value and share, where it fits best.
    auto rotulos = g->Grupo(1)->RotulosDados();
    rotulos->DefinirPropriedade(10, 21);
    rotulos->DefinirPropriedade(12, 9);
    rotulos->Texto()->Formato()->Linha()->DefinirPropriedade(8, 1);
    rotulos->Texto()->Formato()->Preenchimento()->DefinirPropriedade(8, 1);
}

} // namespace

void GerarGraficosFluxoCaixa(IPlanilha& folha, int tipoEstudo, int meses)
{
    const C c = C::DoTipo(tipoEstudo);
    const int ultima = C::UltimaLinhaMensal(meses);
    const auto& mensais = Mensais();
    for (int k = 0; k < 4; ++k) GerarMensal(folha, mensais[static_cast<std::size_t>(k)], c, ultima);
    for (const GraficoComposicao& d : kComposicoes) GerarComposicao(folha, d);
    for (std::size_t k = 4; k < mensais.size(); ++k) GerarMensal(folha, mensais[k], c, ultima);
}
