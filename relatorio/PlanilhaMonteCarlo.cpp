/*
 * Reads the model's Monte Carlo variables and samples, then lays them out on one worksheet: a
 * description block in rows 4 to 14 with one column per variable from column C, a result column
 * right after the variables, one row per scenario from row 19, and one scatter chart per described
 * variable. LerMonteCarloRelatorio supplies the data that PreencherMonteCarlo writes. The result
 * column, its statistics, the scenario rows and the charts exist only when the model flags results
 * and the samples have at least one column.
 */
#include "relatorio/PlanilhaMonteCarlo.h"

#include "relatorio/EscritaCelulas.h"
#include "relatorio/EstiloGraficosRelatorio.h"
#include "relatorio/TextosRelatorio.h"

#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/texto/Colunas.h"
#include "resultados/vocabulario/Vocabulario.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using vocabulario::Tabela;

// Variable j goes to column 3 + j.
constexpr int kPrimeiraColuna = 3; // C: the first variable
// Scenario s, counted from 0, goes to row 19 + s, so 100 scenarios fill rows 19 to 118.
constexpr int kPrimeiraLinhaCenario = 19;
// More variables than this still get their description column but no chart.
constexpr int kMaxGraficos = 25;
constexpr int kTipoDispersao = 11;

std::string Texto(Tabela tabela, int codigo) { return std::string(vocabulario::texto(tabela, codigo, "")); }

// What the variable's value choice means, by what it drives: a price statistic for a product's price, the spend
// kind for an item outside the CUB, nothing for months and the CUB. Without a stage there is no product or item.
std::string TextoEscolhaValor(const MCVariavel& v)
{
    // The month and CUB origins have no value choice to show.
    switch (v.Origem) {
    case OrigemMC::InicioVendas:
    case OrigemMC::PrazoVendas:
    case OrigemMC::CUB:
    case OrigemMC::InicioObras:
    case OrigemMC::PrazoObras: return {};
    case OrigemMC::ItemForaCUB:
        if (v.Etapa == 0) return {};
        // Per the index rule noted at the discount-rate cell H25, every nonzero choice picks the
        // same entry of this table.
        return kEscolhaValorForaCUB[ItemNaoZero(v.EscolhaValor)];
    case OrigemMC::PrecoVenda:
        if (v.Etapa == 0) return {};
        // A price with a stage, and any origin not listed, falls through to the price-statistic
        // name.
        [[fallthrough]];
    default: return Texto(Tabela::NomesEstatisticaPreco, v.EscolhaValor);
    }
}

void EscreverVariavel(IPlanilha& f, int coluna, const MCVariavel& v)
{
    EscreverTexto(f, {4, coluna}, v.Nome.Utf8());
    EscreverTexto(f, {5, coluna}, Texto(Tabela::NomesDistribuicaoMC, v.Distribuicao));
    EscreverReal(f, {6, coluna}, v.Media);
    EscreverReal(f, {7, coluna}, v.DesvioPadrao);
    EscreverReal(f, {8, coluna}, v.LimiteInferior);
    EscreverReal(f, {9, coluna}, v.LimiteSuperior);
    // Row 10 is cleared, not written, so whatever the template held there goes.
    LimparCelula(f, {10, coluna});
    EscreverInteiro(f, {11, coluna}, v.Etapa);
    EscreverTexto(f, {12, coluna}, Texto(Tabela::NomesAlvoVariavelMC, v.Origem));
    EscreverTexto(f, {13, coluna}, v.Descricao.Utf8());
    EscreverTexto(f, {14, coluna}, TextoEscolhaValor(v));
}

// The column's scenario rows on this worksheet, by its own name.
std::string FaixaAmostras(const IPlanilha& f, int coluna, int cenarios)
{
    std::string nome;
    // Quotes inside the sheet name are doubled, so a sheet named MC's gives 'MC''s'!$C$19:$C$118
    // for column 3 and 100 scenarios.
    for (char ch : f.Nome()) nome += ch == '\'' ? std::string("''") : std::string(1, ch);
    const std::string letras = NumeroParaColuna(coluna);
    return "'" + nome + "'!$" + letras + "$" + std::to_string(kPrimeiraLinhaCenario) + ":$" + letras + "$" +
           std::to_string(kPrimeiraLinhaCenario + cenarios - 1);
}

} // namespace

// Fails when the variables can't be read or are none, or when the samples can't be read. The
// column and scenario counts read back are not kept; PreencherMonteCarlo takes both from the
// matrix shape.
std::optional<DadosMonteCarloRelatorio> LerMonteCarloRelatorio(CModeloEmpImob& modelo)
{
    DadosMonteCarloRelatorio d;
    if (!modelo.LerVariaveisMC(d.variaveis) || d.variaveis.empty()) return std::nullopt;
    int colunas = 0, cenarios = 0;
    if (!modelo.LerAmostrasMC(d.amostras, colunas, cenarios, d.estatisticas)) return std::nullopt;
    d.comResultados = modelo.Involutivo().ResultadoMC != 0;
    return d;
}

void PreencherMonteCarlo(IPlanilha& f, const DadosMonteCarloRelatorio& d)
{
    const int colunas = static_cast<int>(d.amostras.cols());
    const int cenarios = static_cast<int>(d.amostras.rows());
    // With zero sample columns there is no result column even if the model flags results.
    const bool comResultados = d.comResultados && colunas > 0;
    // With results the last column is the result: 6 columns give 5 variables and a result in
    // column 3 + 5, H.
    const int variaveis = comResultados ? colunas - 1 : colunas;
    // A list and samples of different lengths describe only the variables both have.
    const int descritas = std::min(variaveis, static_cast<int>(d.variaveis.size()));
    for (int j = 0; j < descritas; ++j)
        EscreverVariavel(f, kPrimeiraColuna + j, d.variaveis[static_cast<std::size_t>(j)]);
    // Without results, only the descriptions are written: no samples, statistics or charts.
    if (!comResultados) return;

    const int resultado = kPrimeiraColuna + variaveis;
    // The result column is doubled in width, and its title is merged over rows 4 and 5.
    f.GravarLarguraColuna(resultado, 2.0 * f.LerLarguraColuna(resultado));
    EscreverTexto(f, {4, resultado}, kTituloResultadoMC);
    f.Intervalo("R4C" + std::to_string(resultado) + ":R5C" + std::to_string(resultado))->Mesclar();
    // The store keeps mean, minimum, maximum and standard deviation; the worksheet shows the deviation second.
    const auto& e = d.estatisticas;
    // Rows 6 to 9 match the variables' mean, deviation, lower and upper limits, so the store's
    // order 0, 1, 2, 3 is written as 0, 3, 1, 2.
    EscreverReal(f, {6, resultado}, e[0]);
    EscreverReal(f, {7, resultado}, e[3]);
    EscreverReal(f, {8, resultado}, e[1]);
    EscreverReal(f, {9, resultado}, e[2]);

    // Column B numbers scenarios from 1; every sample column, the result included, is written.
    for (int s = 0; s < cenarios; ++s) {
        const int linha = kPrimeiraLinhaCenario + s;
        EscreverInteiro(f, {linha, 2}, s + 1);
        for (int j = 0; j < colunas; ++j) EscreverReal(f, {linha, kPrimeiraColuna + j}, d.amostras(s, j));
    }
    // With no scenarios a range would end on row 18, above its start, so no chart is made.
    if (cenarios == 0) return;

    // Every chart's result axis spans the results' minimum to maximum.
    const estilo_grafico::Limites resultados{e[1], e[2]};
    for (int t = 0; t < std::min(descritas, kMaxGraficos); ++t) {
        const MCVariavel& v = d.variaveis[static_cast<std::size_t>(t)];
        // Each further chart shifts all four position arguments by one.
        auto g = f.AdicionarGrafico(kTipoDispersao, 4 + t, 8 + t, 20 + t, 18 + t);
        auto serie = g->Series()->Adicionar();
        // The variable's samples are the categories and the scenario results the values.
        serie->DefinirCategorias(FaixaAmostras(f, kPrimeiraColuna + t, cenarios));
        serie->DefinirValores(FaixaAmostras(f, resultado, cenarios));
        estilo_grafico::Dispersao(*g, v.Nome.Utf8() + kSufixoGraficoMC, {v.LimiteInferior, v.LimiteSuperior},
                                  resultados);
    }
}
