#include "calculo/Validacao.h"

#include "calculo/FigurasLidas.h"
#include "calculo/TextosEmNumeros.h"
#include "calculo/ValidacaoCodigos.h"
#include "modelo/registros/DominioVariavelMC.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/LeituraCodigos.h"

#include <algorithm>
#include <cmath>

namespace {

// The messages are format strings: %i is the 1-based stage, %s the variable's name, %% a percent sign.
const char* TextoRegra(RegraValidacao regra)
{
    switch (regra) {
    case RegraValida: return "";
    case RegraTipoEstudo:
        return "Defina o tipo de estudo desejado. \nAcesse a Aba Empreendimento e a opção Propriedades.";
    case RegraSemProdutos: return "Não existem produtos definidos para a etapa %i.";
    case RegraPrazoVendas: return "Prazo de vendas dos produtos para a etapa %i inconsistentes.";
    case RegraInicioVendas: return "Reveja o mês de início de vendas dos produtos para a etapa %i.";
    case RegraFimVendas:
        return "Mês de inicio das vendas e prazo de vendas dos produtos para a etapa %i estão inconsistentes.";
    case RegraPeriodosVendas:
        return "Para a distribuição das vendas de 2 a 4 períodos, a soma dos períodos deve ser igual ao prazo de "
               "vendas, para a etapa %i.";
    case RegraPercentuaisVendas:
        return "Para a distribuição das vendas de 2 a 4 períodos, os percentuais dos períodos deve ser igual a 100%% "
               "para a etapa %i.";
    case RegraInicioObras:
        return "Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses) para a etapa %i.";
    case RegraPrazoObras:
        return "O prazo de obras não pode ser 0 ou superior a 100 anos (1.200 meses) para a etapa %i.";
    case RegraObraSimilarVazia: return "O cronograma da obra similar não está definido para a etapa %i.";
    case RegraCronogramaExistenteVazio: return "O cronograma de obra equivalente não está definido para a etapa %i.";
    case RegraProdutoInvalido: return ""; // composed by ValidarProdutosEtapa, with the row and the value
    case RegraSemUnidades:
        return "Não existem unidades a vender nos produtos definidos para a etapa %i: todas as quantidades são 0.";
    case RegraFiguraForaDoDominio: return ""; // MensagemFigurasRecusadas
    case RegraPermutaExcedente: return "";    // composed by ProblemaPermuta, with the stage and the values
    case RegraRegimeTributacao:
        return "O regime de tributação do modelo não é válido. \nAcesse a Aba Taxas, Impostos e Despesas e a opção "
               "Taxas e Impostos.";
    case RegraSeries: return ""; // the diagnosis carries its own message
    case RegraMcEtapaInexistente: return "A variável %s foi configurada para a etapa %i, inexistente.";
    case RegraMcSemEtapa: return "A variável %s não está configurada para nenhuma etapa. Escolha a etapa da variável.";
    case RegraMcSemDistribuicao:
        return "A variável %s não está associada a uma distribuição de probabilidades. Reveja a definição para esta "
               "variável.";
    case RegraMcSemOrigem:
        return "A variável %s não está atribuidada a uma variável do fluxo de caixa. Atribua uma origem para esta "
               "variável.";
    case RegraMcSemProdutos: return "Variável %s. Não existem produtos definidos para a etapa %i.";
    case RegraMcInicioVendas: return "Reveja o mês de início de vendas dos produtos para a variável %s.";
    case RegraMcPrazoVendas: return "Variável %s. Prazo de vendas dos produtos para a etapa %i inconsistente.";
    case RegraMcPeriodosVendas:
        return "Para a distribuição das vendas de 2 a 4 períodos, a soma dos 3 primeiros períodos deve ser superior "
               "ao limite inferior para a variável %s.";
    case RegraMcSemItensForaCub: return "Variável %s. Não existem itens fora do CUB definidos para a etapa %i.";
    case RegraMcInicioObras:
        return "Variável %s. Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses).";
    case RegraMcPrazoObras: return "Variável %s. O prazo de obras não pode ser 0 ou superior a 100 anos (1.200 meses).";
    case RegraMcCronogramaFixo:
        return "Variável %s. O cronograma de obra similar ou equivalente não permite ser atribuido a uma variável "
               "aleatória.";
    case RegraMcOrigemDesconhecida: return "Origem da variável desconhecida para %s.";
    case RegraMcForaDoDominio: return "";     // composed by ProblemaLimitesMC, with the limit and the range
    case RegraCodigoForaDoDominio: return ""; // composed by ValidarCodigos, with the field and the value
    case RegraTextoEmNumero: return "";       // composed by ValidarTextosEmNumeros, with the field and the text
    }
    return "";
}

std::string Formatar(const char* modelo, int etapa, const std::string& nome)
{
    std::string out;
    for (const char* c = modelo; *c; ++c) {
        if (c[0] == '%' && c[1] == 'i') {
            out += std::to_string(etapa);
            ++c;
        } else if (c[0] == '%' && c[1] == 's') {
            out += nome;
            ++c;
        } else if (c[0] == '%' && c[1] == '%') {
            out += '%';
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

ResultadoValidacao Falha(RegraValidacao regra, int etapa = 0, const std::string& nome = {})
{
    return {regra, Formatar(TextoRegra(regra), etapa, nome)};
}

// The first rule a stage with products breaks (RegraValida when none), for the stage's data and the model's two
// lists.
RegraValidacao RegraEtapa(const EtapaValidacao& e, const DadosValidacao& d)
{
    if (e.prazoVendas <= 0 || e.prazoVendas > 1000) return RegraPrazoVendas;
    if (e.inicioVendas <= 0 || e.inicioVendas > 1000) return RegraInicioVendas;
    if (e.inicioVendas + e.prazoVendas > 1000) return RegraFimVendas;
    if (e.distribuicaoVendas == DistribuicaoVendasPeriodos) {
        // in 64 bits: the lengths come from the file, and four of them may add up past the int range
        const long long somaPeriodos = static_cast<long long>(e.periodosVendas[0]) + e.periodosVendas[1] +
                                       e.periodosVendas[2] + e.periodosVendas[3];
        if (somaPeriodos != e.prazoVendas) return RegraPeriodosVendas;
        const double somaPercentuais =
            e.percentuaisVendas[0] + e.percentuaisVendas[1] + e.percentuaisVendas[2] + e.percentuaisVendas[3];
        if (std::round(100.0 * somaPercentuais) != 100.0) return RegraPercentuaisVendas;
    }
    if (e.inicioObras <= 0 || e.inicioObras > 240) return RegraInicioObras;
    if (e.prazoObras <= 0 || e.prazoObras > 1200) return RegraPrazoObras;
    if (e.tipoCronograma == TipoCronograma::ObraSimilar && d.qtdItensObraSimilar <= 0) return RegraObraSimilarVazia;
    if (e.tipoCronograma == TipoCronograma::CronogramaExistente && d.qtdItensCronogramaExistente <= 0)
        return RegraCronogramaExistenteVazio;
    return RegraValida;
}

// What rules 2-4 hold a stage's sales to, and the figure each found outside it, said after the rule's own text in the
// one refusal sentence: the start and the term lie from 1 to 1.000 months, and so does their sum. A month the engine
// read as the end of the int range is named as the bound it is. Empty for the other rules.
std::string FiguraDaRegraDeVendas(RegraValidacao regra, const EtapaValidacao& e)
{
    static constexpr DominioCampo kMesesVendas = DominioCodigo(1000, 1);
    const EscritaNumero& escrita = EscritaValidacao();
    const auto fora = [&](int valor, const char* campo) {
        return FraseForaDoIntervalo(TextoValorExibido(valor, kMesesVendas), AlvoRecusa::Campo, campo,
                                    TextoFaixa(kMesesVendas, escrita));
    };
    switch (regra) {
    case RegraPrazoVendas: return fora(e.prazoVendas, "Prazo de vendas (meses)");
    case RegraInicioVendas: return fora(e.inicioVendas, "Mês Início das vendas");
    case RegraFimVendas: {
        // The end of the sales: a start and a term of at least one month each, ending by month 1.000.
        static constexpr DominioCampo kFimVendas = DominioCodigo(1000, 2);
        const double fim = static_cast<double>(static_cast<long long>(e.inicioVendas) + e.prazoVendas);
        return FraseForaDoIntervalo(
            TextoValorExibido(e.inicioVendas, kMesesVendas) + " + " + TextoValorExibido(e.prazoVendas, kMesesVendas) +
                " = " + TextoValorExibido(fim, kFimVendas),
            AlvoRecusa::Figura, "Mês Início das vendas + Prazo de vendas (meses)", TextoFaixa(kFimVendas, escrita));
    }
    default: return {};
    }
}

// More units given in exchange, by the swaps the study makes, than the product has; an empty text when the product
// keeps some to sell.
std::string ProblemaPermutadas(const CProdutoRecord& p, const AlcancePermutas& alcance)
{
    const long long permutadas = (alcance.terreno ? static_cast<long long>(p.unidadesPermutadasTerreno) : 0LL) +
                                 (alcance.orcamento ? p.unidadesPermutadasOrcamento : 0) +
                                 (alcance.insumos ? p.unidadesPermutadasInsumos : 0);
    if (permutadas <= p.quantidade) return {};
    return "as unidades permutadas (" + TextoNumeroValidacao(double(permutadas)) + ") passam da quantidade (" +
           TextoNumeroValidacao(double(p.quantidade)) + ")";
}

// The stage's first product with a figure no study can hold (stage from 1).
ResultadoValidacao ValidarProdutosEtapa(const EtapaValidacao& e, int etapa, const AlcancePermutas& alcance)
{
    for (std::size_t i = 0; i < e.produtos.size(); ++i) {
        const std::vector<FiguraRecusada> figuras = FigurasRecusadasProduto(e.produtos[i], etapa, i);
        if (!figuras.empty()) return {RegraProdutoInvalido, MensagemFigurasRecusadas(figuras)};
        const std::string problema = ProblemaPermutadas(e.produtos[i], alcance);
        if (problema.empty()) continue;
        return {RegraProdutoInvalido, "Produto da linha " + std::to_string(i + 1) + " da etapa " +
                                          std::to_string(etapa) + ": " + problema +
                                          ". \nCorrija o produto em \"Editar Produtos\"."};
    }
    return {};
}

// Products listed, and not one unit among them: nothing to sell, yet a land value and taxes would come out.
bool SemUnidades(const EtapaValidacao& e)
{
    return !e.produtos.empty() &&
           std::all_of(e.produtos.begin(), e.produtos.end(), [](const CProdutoRecord& p) { return p.quantidade == 0; });
}

std::string TextoMoeda(double v) { return "R$ " + TextoNumeroValidacao(v); }

AlcancePermutas Alcance(const DadosValidacao& d)
{
    return AlcanceDasPermutas(d.tipoEstudo, d.formaPagamentoTerreno, d.permutaAreaComercializavel,
                              d.permutaItensOrcamento, d.permutaItensInsumos);
}

// A swap that gives away more than there is (stage from 1); an empty text when none does. Only the swaps the study
// makes are looked at: a stale split of land paid in money gives nothing away.
std::string ProblemaPermuta(const DadosValidacao& d)
{
    const AlcancePermutas alcance = Alcance(d);
    // Shares of the saleable area: the stages' land shares divide the swapped land among them.
    const auto porArea = [](int tipo) { return tipo == TipoPermuta::AreaPrecoVenda || tipo == TipoPermuta::AreaCusto; };
    if (alcance.terreno) {
        double soma = 0.0;
        for (const EtapaValidacao& e : d.etapas)
            if (porArea(e.tipoPermutaTerreno)) soma += e.percPermutaEtapa;
        // compared as the page shows the shares (four decimals of a percentage)
        if (std::round(soma * 1e6) > 1e6)
            return "As etapas permutam juntas " + TextoNumeroValidacao(100.0 * soma, 4) +
                   " % da área comercializável dada pelo terreno, mais que 100 %. \nReveja o \"% permuta terreno "
                   "nesta etapa\" nas Opções de Permuta.";
    }
    // Budget items or inputs swapped by a share of the area: the stage gives the part of its units that the swapped
    // amount is of its sales value, and more than all of them it does not have.
    for (std::size_t s = 0; s < d.etapas.size(); ++s) {
        const EtapaValidacao& e = d.etapas[s];
        const std::string etapa = std::to_string(s + 1);
        struct Forma {
            bool usada;
            int tipo;
            double valor;
            const char* nome;
        } const formas[] = {
            {alcance.orcamento, e.tipoPermutaOrcamento, e.valorPermutadoOrcamento, "dos itens do orçamento"},
            {alcance.insumos, e.tipoPermutaInsumos, e.valorPermutadoInsumos, "dos insumos"},
        };
        for (const Forma& f : formas)
            if (f.usada && porArea(f.tipo) && f.valor > e.vgv)
                return "A permuta " + std::string(f.nome) + " da etapa " + etapa + " vale " + TextoMoeda(f.valor) +
                       ", mais que o VGV da etapa (" + TextoMoeda(e.vgv) +
                       "): daria mais área do que a etapa tem. \nReveja o \"% do Orcamento Permutado\" ou a forma "
                       "de permuta da etapa.";
    }
    return {};
}

// The figure a variable's samples replace, as the message names it.
const char* NomeFiguraVariavelMC(const MCVariavel& v)
{
    switch (v.Origem) {
    case OrigemMC::PrecoVenda: return "preço de venda";
    case OrigemMC::InicioVendas: return "mês de início de vendas";
    case OrigemMC::PrazoVendas: return "prazo de vendas";
    case OrigemMC::CUB: return "Valor do CUB";
    case OrigemMC::ItemForaCUB: return NaoZero(v.EscolhaValor) ? "Valores absolutos" : "% do CUB";
    case OrigemMC::InicioObras: return "mês de início de obras";
    case OrigemMC::PrazoObras: return "prazo de obras";
    }
    return "";
}

// A limit of the distribution (or its mean or most likely value) that would draw a figure its field refuses, by the
// rule the variables' editor applies where they are typed; an empty text when none does.
std::string ProblemaLimitesMC(const MCVariavel& v)
{
    const std::optional<LimiteMCForaDoDominio> fora = LimiteForaDoDominioMC(v);
    if (!fora || !fora->dominio) return {};
    const char* nome = fora->limite == LimiteMC::Inferior             ? "o limite inferior"
                       : fora->limite == LimiteMC::Superior           ? "o limite superior"
                       : v.Distribuicao == DistribuicaoMC::Triangular ? "o valor mais provável"
                                                                      : "a média";
    const EscritaNumero& escrita = EscritaValidacao();
    return FraseForaDoIntervalo(std::string(nome) + " (" + TextoValorRecusado(fora->valor, *fora->dominio, escrita) +
                                    ")",
                                AlvoRecusa::Figura, NomeFiguraVariavelMC(v), TextoFaixa(*fora->dominio, escrita)) +
           " \nReveja a definição desta variável.";
}

// The stored figures but the products' against their domains, then the swaps.
ResultadoValidacao ValidarFigurasForaDosProdutos(const DadosValidacao& d)
{
    if (!d.figuras.empty()) return {RegraFiguraForaDoDominio, MensagemFigurasRecusadas(d.figuras)};
    if (std::string problema = ProblemaPermuta(d); !problema.empty()) return {RegraPermutaExcedente, problema};
    return {};
}

} // namespace

ResultadoValidacao ValidarFiguras(const DadosValidacao& d)
{
    // A text reads as 0: every later rule would judge, or take, a 0 the file does not hold.
    if (!d.textos.Valido()) return d.textos;
    // what every later rule and the calculation take as a choice or a count must be one
    if (!d.codigos.Valido()) return d.codigos;
    const AlcancePermutas alcance = Alcance(d);
    for (std::size_t s = 0; s < d.etapas.size(); ++s) {
        const int etapa = static_cast<int>(s) + 1;
        if (ResultadoValidacao r = ValidarProdutosEtapa(d.etapas[s], etapa, alcance); !r.Valido()) return r;
        if (SemUnidades(d.etapas[s])) return Falha(RegraSemUnidades, etapa);
    }
    return ValidarFigurasForaDosProdutos(d);
}

ResultadoValidacao ValidarProdutos(const std::vector<EtapaValidacao>& etapas)
{
    // without the study's options, every swap counts
    const AlcancePermutas todas{true, true, true};
    for (std::size_t s = 0; s < etapas.size(); ++s)
        if (ResultadoValidacao r = ValidarProdutosEtapa(etapas[s], static_cast<int>(s) + 1, todas); !r.Valido())
            return r;
    return {};
}

ResultadoValidacao ValidarDados(const DadosValidacao& d)
{
    // a kind outside 1..3 would run as none of the three studies
    if (d.tipoEstudo < 1 || d.tipoEstudo > 3) return Falha(RegraTipoEstudo);
    // A text reads as 0: every later rule would judge, or take, a 0 the file does not hold.
    if (!d.textos.Valido()) return d.textos;
    // a list's count out of range reads as an empty list: said before the stage's rules blame the empty list
    if (!d.codigos.Valido()) return d.codigos;
    const AlcancePermutas alcance = Alcance(d);
    for (std::size_t s = 0; s < d.etapas.size(); ++s) {
        const int etapa = static_cast<int>(s) + 1;
        if (d.etapas[s].qtdProdutos <= 0) return Falha(RegraSemProdutos, etapa);
        // A product's figures come from a file, which another program may have written: a negative or non-finite
        // one would give a result that only looks like one.
        if (ResultadoValidacao r = ValidarProdutosEtapa(d.etapas[s], etapa, alcance); !r.Valido()) return r;
        if (SemUnidades(d.etapas[s])) return Falha(RegraSemUnidades, etapa);
        const RegraValidacao regra = RegraEtapa(d.etapas[s], d);
        if (regra != RegraValida) {
            ResultadoValidacao r = Falha(regra, etapa);
            if (const std::string figura = FiguraDaRegraDeVendas(regra, d.etapas[s]); !figura.empty())
                r.mensagem += " \n" + figura;
            return r;
        }
    }
    // Before the series: a figure out of its domain would otherwise be blamed on whatever it upsets downstream. The
    // products were checked with their stages.
    if (ResultadoValidacao r = ValidarFigurasForaDosProdutos(d); !r.Valido()) return r;
    // A works cost or a tax that would vanish must not let the study pass as profitable.
    if (d.regimeTributacao < 0 || d.regimeTributacao > 3) return Falha(RegraRegimeTributacao);
    if (!d.series.Ok()) return {RegraSeries, MensagemProblemaSeries(d.series)};
    return {};
}

// The variables' own rules, against the stages' lists.
static ResultadoValidacao RegrasVariaveisMC(const std::vector<MCVariavel>& variaveis,
                                            const std::vector<EtapaValidacao>& etapas)
{
    const int qtdEtapas = static_cast<int>(etapas.size());
    int linha = 0; // the variable's row in the editor's list, which shows the variables not removed
    for (const MCVariavel& variavel : variaveis) {
        if (!variavel.Removida) ++linha;
        const std::string nome = NomeNaMensagemMC(variavel.Nome, linha);
        const int t = variavel.Etapa;
        if (!variavel.Removida && t > qtdEtapas) return Falha(RegraMcEtapaInexistente, t, nome);
        if (variavel.Distribuicao == DistribuicaoMC::Desabilitada) return Falha(RegraMcSemDistribuicao, t, nome);
        // A removed variable may name a stage that no longer exists: it has no lists to check against.
        const EtapaValidacao* etapa = (t >= 1 && t <= qtdEtapas) ? &etapas[t - 1] : nullptr;
        const int qtdProdutos = etapa ? etapa->qtdProdutos : 0;
        // Stages count from 1: a stored 0 is no stage the user knows, and the samples would replace nothing.
        if (!variavel.Removida && t < 1 && variavel.Origem >= OrigemMC::PrecoVenda &&
            variavel.Origem <= OrigemMC::PrazoObras)
            return Falha(RegraMcSemEtapa, t, nome);
        switch (variavel.Origem) {
        case OrigemMC::Nenhuma: return Falha(RegraMcSemOrigem, t, nome);
        case OrigemMC::PrecoVenda:
        case OrigemMC::InicioVendas:
        case OrigemMC::PrazoVendas:
            if (qtdProdutos <= 0 || variavel.Item >= qtdProdutos) return Falha(RegraMcSemProdutos, t, nome);
            if (variavel.Origem == OrigemMC::InicioVendas &&
                (variavel.LimiteInferior <= 0.0 || variavel.LimiteSuperior > 1000.0))
                return Falha(RegraMcInicioVendas, t, nome);
            if (variavel.Origem == OrigemMC::PrazoVendas) {
                if (variavel.LimiteInferior <= 0.0 || variavel.LimiteSuperior >= 1000.0)
                    return Falha(RegraMcPrazoVendas, t, nome);
                if (etapa && etapa->distribuicaoVendas == DistribuicaoVendasPeriodos &&
                    static_cast<double>(etapa->periodosVendas[0]) + etapa->periodosVendas[1] +
                            etapa->periodosVendas[2] <=
                        variavel.LimiteInferior)
                    return Falha(RegraMcPeriodosVendas, t, nome);
            }
            break;
        case OrigemMC::CUB: break;
        case OrigemMC::ItemForaCUB:
            if (!etapa || etapa->qtdItensForaCub <= 0 || variavel.Item >= etapa->qtdItensForaCub)
                return Falha(RegraMcSemItensForaCub, t, nome);
            break;
        case OrigemMC::InicioObras:
            if (variavel.LimiteInferior <= 0.0 || variavel.LimiteSuperior > 240.0)
                return Falha(RegraMcInicioObras, t, nome);
            break;
        case OrigemMC::PrazoObras:
            if (variavel.LimiteInferior <= 0.0 || variavel.LimiteSuperior > 1200.0)
                return Falha(RegraMcPrazoObras, t, nome);
            if (etapa && (etapa->tipoCronograma == TipoCronograma::ObraSimilar ||
                          etapa->tipoCronograma == TipoCronograma::CronogramaExistente))
                return Falha(RegraMcCronogramaFixo, t, nome);
            break;
        default: return Falha(RegraMcOrigemDesconhecida, t, nome);
        }
        if (std::string problema = ProblemaLimitesMC(variavel); !problema.empty())
            return {RegraMcForaDoDominio, "Variável " + nome + ": " + problema};
    }
    return {};
}

ResultadoValidacao ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis,
                                      const std::vector<EtapaValidacao>& etapas)
{
    if (ResultadoValidacao r = RegrasVariaveisMC(variaveis, etapas); !r.Valido()) return r;
    DadosValidacao d;
    d.etapas = etapas;
    return ValidarFiguras(d);
}

ResultadoValidacao ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis, const DadosValidacao& d)
{
    // The variables first: the figures they replace are theirs in `d`, and hold only when the variables do.
    if (ResultadoValidacao r = RegrasVariaveisMC(variaveis, d.etapas); !r.Valido()) return r;
    return ValidarDados(d);
}

DadosValidacao ColetarDadosValidacao(const InstantaneoModelo& m, const p_Propriedades* propriedades)
{
    DadosValidacao d;
    d.tipoEstudo = m.TipoEstudo;
    d.qtdItensObraSimilar = static_cast<int>(m.ObraSimilar.size());
    d.qtdItensCronogramaExistente = static_cast<int>(m.CronogramaExistente.size());
    d.regimeTributacao = m.Impostos.Regime;
    d.series = VerificarSeries(m);
    d.permutaAreaComercializavel = m.Permuta.PermutaAreaComercializavel;
    d.permutaItensOrcamento = m.Permuta.PermutaItensOrcamento;
    d.permutaItensInsumos = m.Permuta.PermutaItensInsumos;
    d.formaPagamentoTerreno = m.AquisicaoTerreno.FormaPagamentoTerreno;
    if (propriedades) d.figuras = FigurasRecusadasPropriedades(*propriedades);
    const std::vector<FiguraRecusada> instantaneo = FigurasRecusadasInstantaneo(m);
    d.figuras.insert(d.figuras.end(), instantaneo.begin(), instantaneo.end());
    d.textos = ValidarTextosEmNumeros(m, propriedades);
    d.codigos = ValidarCodigos(m);
    d.etapas.reserve(m.Etapas.size());
    for (const EtapaInstantaneo& e : m.Etapas) {
        EtapaValidacao v;
        v.qtdProdutos = static_cast<int>(e.Produtos.size());
        v.produtos = e.Produtos;
        v.qtdItensForaCub = static_cast<int>(e.ItensForaCUB.size());
        v.prazoVendas = e.Vendas.Prazo;
        v.inicioVendas = e.Vendas.Inicio;
        v.distribuicaoVendas = e.DistribuicaoVendas;
        v.periodosVendas = {e.Vendas.PrazoPeriodo1, e.Vendas.PrazoPeriodo2, e.Vendas.PrazoPeriodo3,
                            e.Vendas.PrazoPeriodo4};
        v.percentuaisVendas = {e.Vendas.PercentualPeriodo1, e.Vendas.PercentualPeriodo2, e.Vendas.PercentualPeriodo3,
                               e.Vendas.PercentualPeriodo4};
        v.inicioObras = e.Cronograma.Inicio;
        v.prazoObras = e.Cronograma.Prazo;
        v.tipoCronograma = e.Cronograma.TipoCronograma;
        v.tipoPermutaTerreno = e.Permuta.TipoPermutaTerreno;
        v.tipoPermutaOrcamento = e.Permuta.TipoPermutaOrcamento;
        v.tipoPermutaInsumos = e.Permuta.TipoPermutaInsumos;
        v.percPermutaEtapa = e.Permuta.PercPermutaEtapa;
        for (const CProdutoRecord& p : e.Produtos) v.vgv += p.quantidade * p.area * PrecoProduto(p, e.PrecoVendas);
        v.valorPermutadoOrcamento = e.TotaisOrcamento.ValorPermutadoCUB + e.TotaisOrcamento.ValorPermutadoForaCUB;
        v.valorPermutadoInsumos = e.TotaisInsumos.CustoTotal;
        d.etapas.push_back(std::move(v));
    }
    return d;
}
