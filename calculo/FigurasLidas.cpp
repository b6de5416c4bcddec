#include "calculo/FigurasLidas.h"

#include "modelo/registros/BlocosObras.h"  // TipoCronograma
#include "modelo/registros/BlocosVendas.h" // TipoPermuta
#include "modelo/registros/CamposPropriedades.h"
#include "modelo/registros/LeituraCodigos.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

using Pg = PaginaPropriedades;

// The stage's (loan's) element of a per-stage field; 0, as an unset cell, past its end.
template <typename T>
T Em(const std::vector<T>& v, int elemento)
{
    return elemento >= 0 && static_cast<std::size_t>(elemento) < v.size() ? v[static_cast<std::size_t>(elemento)] : T{};
}

bool Um(std::string_view nome, std::initializer_list<std::string_view> nomes)
{
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

// The receivables of a stage paid in instalments: the condition counts and months are read for the conditions that
// take a share of the price, and the monthly appreciation when it is used. The run reads the combined monthly rates
// the page works out from the correction and the real interest, not the rates typed (in either period), and nothing
// of the securitisation.
bool RecebivelLido(const p_Propriedades& p, std::string_view nome, int e)
{
    if (Um(nome, {"CorrecaoMensalAteChaves", "CorrecaoAnualAteChaves", "CorrecaoMensalAposChaves",
                  "CorrecaoAnualAposChaves", "JurosMensalAteChaves", "JurosAnualAteChaves", "JurosMensalAposChaves",
                  "JurosAnualAposChaves", "TaxaValorizacaoAnual", "PercentualSecuritizado", "TaxaDescontoSecuritizacao",
                  "InicioSecuritizacao", "PrazoSecuritizacao", "Securitizacao", "FonteIndiceAteChaves",
                  "FonteIndiceAposChaves", "IndiceAnualAteChaves", "IndiceAnualAposChaves"}))
        return false;
    // Whether a condition bears interest and correction, for the conditions that take a share of the price.
    if (constexpr std::string_view juros = "JurosCondicao["; nome.starts_with(juros)) {
        std::size_t k = 0;
        std::from_chars(nome.data() + juros.size(), nome.data() + nome.size(), k);
        return k < p.PercentualCondicao.size() && Em(p.PercentualCondicao[k], e) != 0.0;
    }
    struct Condicao {
        int indice;
        std::initializer_list<std::string_view> campos;
    };
    const Condicao condicoes[] = {
        {0, {"RepasseAVista"}},
        {4, {"ParcelasMensais"}},
        {5, {"ParcelasSemestrais"}},
        {6, {"ParcelasAnuais"}},
        {7, {"RepassePagamento", "RecebimentoRepasse"}},
        {8, {"ParcelasFinanciamento"}},
        {9, {"MesExtra1"}},
        {10, {"MesExtra2"}},
        {11, {"MesExtra3"}},
    };
    for (const Condicao& c : condicoes)
        if (Um(nome, c.campos)) return Em(p.PercentualCondicao[static_cast<std::size_t>(c.indice)], e) != 0.0;
    if (nome == "TaxaValorizacaoMensal") return Sim(Em(p.UsarValorizacao, e));
    return true;
}

// The expenses a mode leaves out: the projects outside the budget when they are not, the brokerage paid by the
// developer (its months) when it is deducted from the price, a commission or a management its buyer bears, and the
// marketing budget of the mode not chosen ("Analítica" by items and media, "Sintética" as one sum).
bool DespesaLida(const p_Propriedades& p, std::string_view nome)
{
    // Kept as stored, never added up: the money of the commissions (the page asks their shares) and the rest of the
    // media budget (the run works it out from the four shares).
    if (Um(nome, {"ValorComissaoVendas", "ValorGerencia", "ValorPremios", "PercDemaisMeses"})) return false;
    if (Um(nome,
           {"InicioPagamentoProjetos", "ParcelasProjetos",       "PercParcelaProjetos[0]", "PercParcelaProjetos[1]",
            "PercParcelaProjetos[2]",  "PercParcelaProjetos[3]", "PercArquitetura",        "ValorArquitetura",
            "PercEstrutura",           "ValorEstrutura",         "PercInstalacoes",        "ValorInstalacoes",
            "PercPaisagismo",          "ValorPaisagismo",        "PercEspeciais",          "ValorEspeciais",
            "PercArCondicionado",      "ValorArCondicionado",    "PercOutrosProjetos",     "ValorOutrosProjetos"}))
        return Sim(p.ProjetosForaOrcamento);
    if (nome == "PercComissaoVendas") return Sim(p.OnusComissao);
    if (nome == "PercGerencia") return Sim(p.OnusGerencia);
    if (nome == "PrazoPagamentoCorretor") return Sim(p.ModoCorretagem);
    if (nome == "CorretagemParcelada") return Sim(p.ModoCorretagem);
    if (nome == "ParcelasCorretagem") return Sim(p.ModoCorretagem) && Sim(p.CorretagemParcelada);
    if (Um(nome, {"PercVerbaSinteticaPPM", "ValorVerbaSinteticaPPM"})) return Sim(p.ModoPPM);
    if (Um(nome, {"PercVerbaTotalPPM",    "ValorVerbaTotalPPM", "PercLancamento",      "PercDemaisMeses",
                  "PercLancamento30",     "Perc30a60",          "Perc60a90",           "PercMaterialEstande",
                  "ValorMaterialEstande", "PercEventos",        "ValorEventos",        "PercMaquetes",
                  "ValorMaquetes",        "PercFolders",        "ValorFolders",        "PercBrindes",
                  "ValorBrindes",         "PercOutrosMaterial", "ValorOutrosMaterial", "PrazoPagamentoMaterial"}))
        return !Sim(p.ModoPPM);
    return true;
}

} // namespace

AlcancePermutas AlcanceDasPermutas(int tipoEstudo, int formaPagamentoTerreno, int permutaAreaComercializavel,
                                   int permutaItensOrcamento, int permutaItensInsumos)
{
    AlcancePermutas a;
    // Kind 3 is the land-swap study: it swaps land whatever the option says.
    a.terreno = formaPagamentoTerreno != FormaPagamentoTerreno::Dinheiro &&
                (tipoEstudo == 3 || (tipoEstudo == 2 && Sim(permutaAreaComercializavel)));
    a.orcamento = tipoEstudo == 2 && Sim(permutaItensOrcamento);
    a.insumos = tipoEstudo == 2 && Sim(permutaItensInsumos);
    return a;
}

bool CreditosLidos(int tipoEstudo) { return tipoEstudo != 1; }

bool FiguraLida(const p_Propriedades& p, const CampoPropriedades& campo, int e)
{
    const std::string_view nome = campo.nome;
    // the cells kept for the pages, which no page shows
    if (nome.starts_with("Reservado")) return false;
    switch (campo.pagina) {
    case Pg::Terreno:
        // The plot ratios are the page's own; the land's value is the result of an involutive study.
        if (Um(nome, {"CoefAproveitamentoBasico", "CoefAproveitamentoMaximo", "CoefOutorgaOnerosa", "CoefAdotado"}))
            return false;
        if (Um(nome,
               {"AreaTerreno", "PrecoMinimo", "PrecoMedio", "PrecoMaximo", "PrecoArbitrado", "PercentualVGVTerreno"}))
            return p.TipoEstudo != 1;
        return true;
    case Pg::Aquisicao:
        // An involutive study's land value is its result, paid at once: no instalments.
        if (Um(nome, {"InicioPagamentoTerreno", "PrazoPagamentoTerreno", "JurosParcelasTerreno"}))
            return p.TipoEstudo != 1;
        if (nome == "PercentualSinalTerreno") return p.TipoEstudo != 1 && p.PrazoPagamentoTerreno > 1;
        if (nome == "TaxaJurosTerreno") return p.TipoEstudo != 1 && Sim(p.JurosParcelasTerreno);
        return true;
    case Pg::FinTerreno: return CreditosLidos(p.TipoEstudo) && NaoZero(p.FinanciaTerreno);
    case Pg::Permuta: {
        const AlcancePermutas a =
            AlcanceDasPermutas(p.TipoEstudo, p.FormaPagamentoTerreno, p.PermutaAreaComercializavel,
                               p.PermutaItensOrcamento, p.PermutaItensInsumos);
        // The money part of a land paid partly in money; a stage's share of the swapped land for the kinds that
        // divide it by area.
        if (nome == "Torna") return a.terreno && p.FormaPagamentoTerreno == FormaPagamentoTerreno::ParteDinheiro;
        if (nome == "PercPermutaEtapa") {
            const int tipo = Em(p.TiposPermutaTerreno, e);
            return a.terreno && (tipo == TipoPermuta::AreaPrecoVenda || tipo == TipoPermuta::AreaCusto);
        }
        if (nome == "PercPermutaTerreno") return a.terreno;
        // The options of a study of kind 2 (kind 3 swaps land whatever they say), and each swap's kind where the
        // study makes that swap.
        if (Um(nome, {"PermutaAreaComercializavel", "PermutaItensOrcamento", "PermutaItensInsumos"}))
            return p.TipoEstudo == 2;
        if (nome == "TiposPermutaTerreno") return a.terreno;
        if (nome == "TiposPermutaOrcamento") return a.orcamento;
        if (nome == "TiposPermutaInsumos") return a.insumos;
        return true;
    }
    case Pg::Obras:
        // The inflection and the shape draw the S curve only; the grace of the cost correction is the page's own.
        // The projects' months are not: with "Pré-Obras" they add up to the months before the works, which move
        // every stage's works, and its sales and receipts with them.
        if (Um(nome, {"InflexoesObra", "FormasObra"})) return Em(p.DistribuicoesObra, e) == TipoCronograma::CurvaS - 1;
        // So are the options of the budget's correction: the run prices the works at the CUB as stored.
        return !Um(nome, {"CarenciaCorrecao", "OrcamentoDataDiferente", "AtualizarAteDataProjeto", "CorrigirCustoObras",
                          "IndiceCorrecaoOrcamento"});
    case Pg::Vendas:
        // The periods of "2 a 4 períodos" only.
        if (nome.starts_with("PrazoPeriodo") || nome.starts_with("PercentualPeriodo"))
            return Em(p.DistribuicaoVendas, e) == 1;
        return true;
    case Pg::Recebimentos:
        // A stage received as the works go ("Conforme Cronograma") receives its sales month by month.
        return NaoZero(Em(p.ModoRecebimento, e)) && RecebivelLido(p, nome, e);
    case Pg::Financiamento: return CreditosLidos(p.TipoEstudo) && Sim(Em(p.EtapaFinanciada, e));
    case Pg::Despesas: return DespesaLida(p, nome);
    case Pg::Emprestimos: return CreditosLidos(p.TipoEstudo) && NaoZero(Em(p.ConsiderarEmprestimo, e));
    default: return true;
    }
}

bool TaxaDescontoLida(const p_TaxaDesconto& t, const CampoRegistro<p_TaxaDesconto>& campo)
{
    using T = p_TaxaDesconto;
    constexpr int kMetodoTdar = 5;
    constexpr int kMetodoCapmTdar = 6;
    if (campo.real == &T::TdarTaxa || campo.real == &T::TdarValorEconomico) return t.Metodo == kMetodoTdar;
    if (campo.real == &T::CapmTdarTaxa || campo.real == &T::CapmTdarValorEconomico) return t.Metodo == kMetodoCapmTdar;
    return true;
}
