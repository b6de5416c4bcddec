// Validation before a calculation: one row per rule, each breaking a valid two-stage model in one place and
// expecting that rule's message (the first failing rule wins).
#include "calculo/Validacao.h"

#include <gtest/gtest.h>

#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/p_Propriedades.h"

#include <functional>
#include <limits>

namespace {

// Builds one stage that passes every stage rule: two products, three items outside the CUB, sales
// from month 6 for 24 months, four periods of 6 that sum to the 24-month term, shares 0.4 + 0.3 +
// 0.2 + 0.1 = 1, and works from month 8 for 30 months on a linear schedule. Each table row below
// breaks only one of these figures.
EtapaValidacao EtapaValida()
{
    EtapaValidacao e;
    e.qtdProdutos = 2;
    e.qtdItensForaCub = 3;
    // Start 6 plus term 24 ends sales in month 30, inside the end range of 2 to 1000 that the
    // "início 1000 prazo 1" row probes.
    e.prazoVendas = 24;
    e.inicioVendas = 6;
    e.distribuicaoVendas = 0;
    e.periodosVendas = {6, 6, 6, 6};
    e.percentuaisVendas = {0.4, 0.3, 0.2, 0.1};
    e.inicioObras = 8;
    e.prazoObras = 30;
    e.tipoCronograma = TipoCronograma::Linear;
    return e;
}

// Starting data that pass, which the "válido" row confirms: study type 1, non-empty similar-works
// and existing-schedule lists (12 and 30 items), and two copies of EtapaValida.
DadosValidacao DadosValidos()
{
    DadosValidacao d;
    d.tipoEstudo = 1;
    d.qtdItensObraSimilar = 12;
    d.qtdItensCronogramaExistente = 30;
    // Two stages let rows break stage 2 (index 1) and check that messages count stages from 1, and
    // let the last row show which of two failing stages is reported.
    d.etapas = {EtapaValida(), EtapaValida()};
    return d;
}

// One table row: the label given to SCOPED_TRACE, the change applied to a fresh copy of the data,
// and the rule and exact message expected back.
struct Caso {
    const char* nome;
    std::function<void(DadosValidacao&)> alterar;
    RegraValidacao regra;
    const char* mensagem;
};

} // namespace

TEST(Validacao, PrimeiraRegraQueFalhaComSuaMensagem)
{
    // Study types 0, 4 and -1 are refused here, 5 in the snapshot test, while 1 and 2 pass in the
    // starting data.
    const Caso casos[] = {
        {"válido", [](DadosValidacao&) {}, RegraValida, ""},
        {"tipo 0", [](DadosValidacao& d) { d.tipoEstudo = 0; }, RegraTipoEstudo,
         "Defina o tipo de estudo desejado. \nAcesse a Aba Empreendimento e a opção Propriedades."},
        {"tipo 4", [](DadosValidacao& d) { d.tipoEstudo = 4; }, RegraTipoEstudo,
         "Defina o tipo de estudo desejado. \nAcesse a Aba Empreendimento e a opção Propriedades."},
        {"tipo -1", [](DadosValidacao& d) { d.tipoEstudo = -1; }, RegraTipoEstudo,
         "Defina o tipo de estudo desejado. \nAcesse a Aba Empreendimento e a opção Propriedades."},
        {"sem produtos", [](DadosValidacao& d) { d.etapas[1].qtdProdutos = 0; }, RegraSemProdutos,
         "Não existem produtos definidos para a etapa 2."},
        // The sales rules keep their texts and name the figure they found and the range it must lie in.
        {"prazo de vendas 0", [](DadosValidacao& d) { d.etapas[0].prazoVendas = 0; }, RegraPrazoVendas,
         "Prazo de vendas dos produtos para a etapa 1 inconsistentes. \n0 está fora do intervalo do campo \"Prazo de "
         "vendas (meses)\", que aceita números inteiros de 1 a 1.000."},
        {"prazo de vendas 1001", [](DadosValidacao& d) { d.etapas[0].prazoVendas = 1001; }, RegraPrazoVendas,
         "Prazo de vendas dos produtos para a etapa 1 inconsistentes. \n1.001 está fora do intervalo do campo \"Prazo "
         "de vendas (meses)\", que aceita números inteiros de 1 a 1.000."},
        {"prazo de vendas além do int",
         [](DadosValidacao& d) { d.etapas[0].prazoVendas = std::numeric_limits<int>::max(); }, RegraPrazoVendas,
         "Prazo de vendas dos produtos para a etapa 1 inconsistentes. \n2.147.483.647 ou mais está fora do intervalo "
         "do campo \"Prazo de vendas (meses)\", que aceita números inteiros de 1 a 1.000."},
        {"início de vendas 0", [](DadosValidacao& d) { d.etapas[1].inicioVendas = 0; }, RegraInicioVendas,
         "Reveja o mês de início de vendas dos produtos para a etapa 2. \n0 está fora do intervalo do campo \"Mês "
         "Início das vendas\", que aceita números inteiros de 1 a 1.000."},
        {"início de vendas além do int",
         [](DadosValidacao& d) { d.etapas[1].inicioVendas = std::numeric_limits<int>::max(); }, RegraInicioVendas,
         "Reveja o mês de início de vendas dos produtos para a etapa 2. \n2.147.483.647 ou mais está fora do "
         "intervalo do campo \"Mês Início das vendas\", que aceita números inteiros de 1 a 1.000."},
        {"início 1000 prazo 1",
         [](DadosValidacao& d) {
             // Each figure alone is in range, but 1000 + 1 = 1001 passes the 1000 end limit. The
             // message spells out the sum and the end range "2 a 1.000", the smallest start plus
             // the smallest term.
             d.etapas[1].inicioVendas = 1000;
             d.etapas[1].prazoVendas = 1;
         },
         RegraFimVendas,
         "Mês de inicio das vendas e prazo de vendas dos produtos para a etapa 2 estão inconsistentes. \n1.000 + 1 = "
         "1.001 está fora do intervalo de \"Mês Início das vendas + Prazo de vendas (meses)\", que aceita números "
         "inteiros de 2 a 1.000."},
        {"períodos",
         [](DadosValidacao& d) {
             // With distribuicaoVendas set to 1, lowering the last period to 5 makes the periods
             // sum to 6 + 6 + 6 + 5 = 23 against a 24-month term, so RegraPeriodosVendas is
             // expected.
             d.etapas[0].distribuicaoVendas = 1;
             d.etapas[0].periodosVendas[3] = 5;
         },
         RegraPeriodosVendas,
         "Para a distribuição das vendas de 2 a 4 períodos, a soma dos períodos deve ser igual ao prazo de vendas, "
         "para a etapa 1."},
        {"percentuais",
         [](DadosValidacao& d) {
             // The shares become 0.4 + 0.3 + 0.2 + 0.2 = 1.1, so RegraPercentuaisVendas fires
             // while the periods still sum to 24.
             d.etapas[0].distribuicaoVendas = 1;
             d.etapas[0].percentuaisVendas[3] = 0.2;
         },
         RegraPercentuaisVendas,
         "Para a distribuição das vendas de 2 a 4 períodos, os percentuais dos períodos deve ser igual a 100% para a "
         "etapa 1."},
        {"percentuais arredondados passam",
         [](DadosValidacao& d) {
             d.etapas[0].distribuicaoVendas = 1;
             // 3 × 0.3333 + 0.0049 = 1.0048, not exactly 1, yet the row expects RegraValida. The
             // percentage-sum check therefore allows a gap of at least 0.0048 around 100 %.
             d.etapas[0].percentuaisVendas = {0.3333, 0.3333, 0.3333, 0.0049};
         },
         RegraValida, ""},
        {"início de obras 241", [](DadosValidacao& d) { d.etapas[1].inicioObras = 241; }, RegraInicioObras,
         "Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses) para a etapa 2."},
        {"prazo de obras 0", [](DadosValidacao& d) { d.etapas[1].prazoObras = 0; }, RegraPrazoObras,
         "O prazo de obras não pode ser 0 ou superior a 100 anos (1.200 meses) para a etapa 2."},
        {"obra similar vazia",
         [](DadosValidacao& d) {
             // An empty similar-works list only counts once a stage uses it, so stage 1 is
             // switched to ObraSimilar before the count is set to 0.
             d.etapas[0].tipoCronograma = TipoCronograma::ObraSimilar;
             d.qtdItensObraSimilar = 0;
         },
         RegraObraSimilarVazia, "O cronograma da obra similar não está definido para a etapa 1."},
        {"cronograma existente vazio",
         [](DadosValidacao& d) {
             // Same as the row above, for stage 2 and the existing-schedule list.
             d.etapas[1].tipoCronograma = TipoCronograma::CronogramaExistente;
             d.qtdItensCronogramaExistente = 0;
         },
         RegraCronogramaExistenteVazio, "O cronograma de obra equivalente não está definido para a etapa 2."},
        {"sem etapas passa", [](DadosValidacao& d) { d.etapas.clear(); }, RegraValida, ""},
        {"problema das séries depois das regras das etapas",
         [](DadosValidacao& d) {
             // A problem carried in d.series with stage index 0 is reported as "etapa 1". Every
             // stage rule passes here, so RegraSeries is the rule that fires.
             d.series.Problema = ProblemaSeries::CurvaSInvalida;
             d.series.Etapa = 0;
         },
         RegraSeries,
         "Os parâmetros da Curva S da etapa 1 estão inconsistentes: a inflexão deve ser maior que 1 e a forma maior "
         "que 0."},
        {"etapa inválida antes do problema das séries",
         [](DadosValidacao& d) {
             // The same series problem plus a stage with no products: the stage rule is reported,
             // so series problems are checked only after every stage rule passes.
             d.series.Problema = ProblemaSeries::CurvaSInvalida;
             d.etapas[1].qtdProdutos = 0;
         },
         RegraSemProdutos, "Não existem produtos definidos para a etapa 2."},
        {"a primeira etapa falha primeiro",
         [](DadosValidacao& d) {
             // Stage 1 fails a later rule (works start 0) and stage 2 an earlier one (no
             // products). Stage 1's failure is reported, so stages are walked in order and each
             // runs all its rules before the next stage starts.
             d.etapas[0].inicioObras = 0;
             d.etapas[1].qtdProdutos = 0;
         },
         RegraInicioObras, "Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses) para a etapa 1."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosValidacao d = DadosValidos();
        c.alterar(d);
        // ValidarDados returns the first failing rule and its message. The "sem etapas passa" row
        // shows that an empty stage list fails nothing.
        const ResultadoValidacao r = ValidarDados(d);
        EXPECT_EQ(r.regra, c.regra);
        EXPECT_EQ(r.mensagem, c.mensagem);
        // Valido() is expected to be true exactly when the rule is RegraValida, with no other rule
        // counting as a pass.
        EXPECT_EQ(r.Valido(), c.regra == RegraValida);
    }
}

// ValidarVariaveisMC checks a list of Monte Carlo variables against the stage data. Each row here
// validates one variable alone against the two unchanged stages.
TEST(Validacao, VariaveisMonteCarlo)
{
    const std::vector<EtapaValidacao> etapas = {EtapaValida(), EtapaValida()};
    // Builds a normally distributed variable named X1 for stage 2 (stages count from 1) with the
    // given origin and limits, so each row can vary only the origin and the range.
    auto var = [](int origem, double inf, double sup) {
        MCVariavel v;
        v.Nome = TextoLargo::DeUtf8("X1");
        v.Etapa = 2;
        v.Distribuicao = DistribuicaoMC::Normal;
        v.Origem = origem;
        v.LimiteInferior = inf;
        v.LimiteSuperior = sup;
        v.Media = (inf + sup) / 2; // a mean the figure takes
        return v;
    };
    struct CasoMC {
        const char* nome;
        MCVariavel v;
        RegraValidacao regra;
        const char* mensagem;
    };
    // Only two stages exist, so a variable set for stage 3 is refused with
    // RegraMcEtapaInexistente.
    MCVariavel etapa3 = var(OrigemMC::CUB, 1, 2);
    etapa3.Etapa = 3;
    // The same stage-3 variable flagged with Removida = 1 passes, so removed variables are left
    // out of the stage check.
    MCVariavel removida = etapa3;
    removida.Removida = 1;
    // A Desabilitada distribution is refused even with a valid origin and stage.
    MCVariavel semDistribuicao = var(OrigemMC::CUB, 1, 2);
    semDistribuicao.Distribuicao = DistribuicaoMC::Desabilitada;
    // With two products per stage, Item 2 for a sale-price variable is refused as past the product
    // list, with the "no products" wording.
    MCVariavel itemAlem = var(OrigemMC::PrecoVenda, 1, 2);
    itemAlem.Item = 2;
    // Likewise, Item 3 is refused against the three items outside the CUB that the stage declares.
    MCVariavel foraCub = var(OrigemMC::ItemForaCUB, 1, 2);
    foraCub.Item = 3;
    std::vector<EtapaValidacao> periodos = etapas;
    // In the rows, a sales start of 1 to 1000 passes and 0 is refused. A sales term of 1 to 1000
    // is refused for these stages, which start sales in month 6, even though the stage rule
    // accepts a term of 1000 on its own. Works start 241 and works term 1201 are one past their
    // 240 and 1200 limits, and origin 9 is unknown.
    const CasoMC casos[] = {
        {"CUB aceita", var(OrigemMC::CUB, 1, 2), RegraValida, ""},
        {"etapa inexistente", etapa3, RegraMcEtapaInexistente,
         "A variável X1 foi configurada para a etapa 3, inexistente."},
        {"removida em etapa inexistente passa", removida, RegraValida, ""},
        {"sem distribuição", semDistribuicao, RegraMcSemDistribuicao,
         "A variável X1 não está associada a uma distribuição de probabilidades. Reveja a definição para esta "
         "variável."},
        {"sem origem", var(OrigemMC::Nenhuma, 1, 2), RegraMcSemOrigem,
         "A variável X1 não está atribuidada a uma variável do fluxo de caixa. Atribua uma origem para esta variável."},
        {"produto além da lista", itemAlem, RegraMcSemProdutos,
         "Variável X1. Não existem produtos definidos para a etapa 2."},
        {"início de vendas até 1000", var(OrigemMC::InicioVendas, 1, 1000), RegraValida, ""},
        {"início de vendas 0", var(OrigemMC::InicioVendas, 0, 10), RegraMcInicioVendas,
         "Reveja o mês de início de vendas dos produtos para a variável X1."},
        {"prazo de vendas 1000", var(OrigemMC::PrazoVendas, 1, 1000), RegraMcPrazoVendas,
         "Variável X1. Prazo de vendas dos produtos para a etapa 2 inconsistente."},
        {"item fora do CUB", foraCub, RegraMcSemItensForaCub,
         "Variável X1. Não existem itens fora do CUB definidos para a etapa 2."},
        {"início de obras 241", var(OrigemMC::InicioObras, 1, 241), RegraMcInicioObras,
         "Variável X1. Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses)."},
        {"prazo de obras 1201", var(OrigemMC::PrazoObras, 1, 1201), RegraMcPrazoObras,
         "Variável X1. O prazo de obras não pode ser 0 ou superior a 100 anos (1.200 meses)."},
        {"origem 9", var(9, 1, 2), RegraMcOrigemDesconhecida, "Origem da variável desconhecida para X1."},
    };
    // Every row is checked against the same unchanged etapas. The periods copy is changed only
    // after the loop.
    for (const CasoMC& c : casos) {
        SCOPED_TRACE(c.nome);
        // The braces build a one-variable list; here the second argument is the vector of stages,
        // not a DadosValidacao.
        const ResultadoValidacao r = ValidarVariaveisMC({c.v}, etapas);
        EXPECT_EQ(r.regra, c.regra);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
    // stage-dependent rules
    periodos[1].distribuicaoVendas = DistribuicaoVendasPeriodos;
    // With periods of 6, 6, 6, 6 and an upper limit of 30, a lower limit of 18 is refused and 17
    // passes, so the boundary lies between them.
    EXPECT_EQ(ValidarVariaveisMC({var(OrigemMC::PrazoVendas, 18, 30)}, periodos).regra, RegraMcPeriodosVendas);
    EXPECT_EQ(ValidarVariaveisMC({var(OrigemMC::PrazoVendas, 17, 30)}, periodos).regra, RegraValida);
    // Once stage 2 follows a similar-works schedule, a works-term variable on that stage is
    // refused with the message below.
    periodos[1].tipoCronograma = TipoCronograma::ObraSimilar;
    EXPECT_EQ(ValidarVariaveisMC({var(OrigemMC::PrazoObras, 10, 20)}, periodos).mensagem,
              "Variável X1. O cronograma de obra similar ou equivalente não permite ser atribuido a uma variável "
              "aleatória.");
    // the walk stops at the first failing variable; an empty list passes
    EXPECT_EQ(ValidarVariaveisMC({var(OrigemMC::CUB, 1, 2), var(OrigemMC::Nenhuma, 1, 2), etapa3}, etapas).regra,
              RegraMcSemOrigem);
    EXPECT_TRUE(ValidarVariaveisMC({}, etapas).Valido());
}

namespace {

// A valid two-stage snapshot as the model store would read it.
InstantaneoModelo InstantaneoValido()
{
    // Snapshot of study type 2 with two stages. Each stage has two products of quantity 1, one
    // item outside the CUB, a CUB of 2000, sales from month 4 for 12 months and a linear schedule
    // from month 2 for 3 months.
    InstantaneoModelo m;
    m.QtdEtapas = 2;
    m.TipoEstudo = 2;
    m.DataEstudo = 45292.0; // 1 Jan 2024
    // Assigning {} resets the block to a value-initialized object before chosen fields are set, so
    // every field not set here holds its default (zeros for plain members).
    m.PrazosObra = {};
    m.PrazosObra.DataOrcamento = 45231; // 1 Nov 2023
    // Three months with values: the "cronograma existente do prazo certo" row shows the
    // three-month works term below matches it, while a term of 4 is refused.
    m.CronogramaExistente = {0.2, 0.3, 0.5};
    // Sums to 4, so the list has values to distribute, unlike the all-zero row.
    m.ObraSimilar = {1.0, 2.0, 1.0};
    m.Etapas.resize(2);
    for (EtapaInstantaneo& e : m.Etapas) {
        e.Produtos.resize(2);
        // Quantity 1 on each product gives every stage units to sell; the "etapa sem unidades" row
        // zeroes them to trigger RegraSemUnidades.
        for (CProdutoRecord& p : e.Produtos) p.quantidade = 1;
        e.ItensForaCUB.resize(1);
        e.ValorCUB = 2000.0;
        e.Vendas = {};
        e.Vendas.Inicio = 4;
        e.Vendas.Prazo = 12;
        e.Recebimentos = {};
        e.Cronograma = {};
        e.Cronograma.TipoCronograma = TipoCronograma::Linear;
        e.Cronograma.Inicio = 2;
        e.Cronograma.Prazo = 3;
    }
    return m;
}

} // namespace

// Goes through ColetarDadosValidacao, which turns a snapshot into DadosValidacao, so these rows
// test the gathering as well as the rules.
TEST(Validacao, EntradasQueZerariamObrasOuTributos)
{
    // Through the snapshot: each row breaks the valid model where a works cost or a tax would silently vanish.
    struct CasoSerie {
        const char* nome;
        std::function<void(InstantaneoModelo&)> alterar;
        RegraValidacao regra;
        const char* mensagem;
    } casos[] = {
        {"válido", [](InstantaneoModelo&) {}, RegraValida, ""},
        {"tipo de estudo 5", [](InstantaneoModelo& m) { m.TipoEstudo = 5; }, RegraTipoEstudo,
         "Defina o tipo de estudo desejado. \nAcesse a Aba Empreendimento e a opção Propriedades."},
        {"regime 4", [](InstantaneoModelo& m) { m.Impostos.Regime = 4; }, RegraRegimeTributacao,
         "O regime de tributação do modelo não é válido. \nAcesse a Aba Taxas, Impostos e Despesas e a opção Taxas e "
         "Impostos."},
        {"regime -1", [](InstantaneoModelo& m) { m.Impostos.Regime = -1; }, RegraRegimeTributacao,
         "O regime de tributação do modelo não é válido. \nAcesse a Aba Taxas, Impostos e Despesas e a opção Taxas e "
         "Impostos."},
        {"data do estudo", [](InstantaneoModelo& m) { m.DataEstudo = 0.0; }, RegraSeries,
         "A data de referência do estudo não é uma data válida. \nAcesse a Aba Empreendimento e a opção "
         "Propriedades."},
        {"data do orçamento", [](InstantaneoModelo& m) { m.PrazosObra.DataOrcamento = 0; }, RegraSeries,
         "A data de referência do orçamento das obras não é uma data válida. Reveja o cronograma de obras."},
        {"curva S sem inflexão",
         [](InstantaneoModelo& m) {
             // Switches stage 2 to an S curve with shape 2 but leaves the inflection at the
             // default from the reset. That value fails the "greater than 1" rule, and the message
             // names stage 2.
             m.Etapas[1].Cronograma.TipoCronograma = TipoCronograma::CurvaS;
             m.Etapas[1].Cronograma.Forma = 2.0;
         },
         RegraSeries,
         "Os parâmetros da Curva S da etapa 2 estão inconsistentes: a inflexão deve ser maior que 1 e a forma maior "
         "que 0."},
        {"obra similar de soma 0",
         [](InstantaneoModelo& m) {
             // A non-empty list that sums to 0 gives RegraSeries "no values to distribute". The
             // next row empties the list and gets RegraObraSimilarVazia instead, so emptiness is
             // told apart from a zero sum.
             m.Etapas[0].Cronograma.TipoCronograma = TipoCronograma::ObraSimilar;
             m.ObraSimilar = {0.0, 0.0};
         },
         RegraSeries, "O cronograma da obra similar usado pela etapa 1 não tem valores a distribuir."},
        {"obra similar vazia",
         [](InstantaneoModelo& m) {
             m.Etapas[0].Cronograma.TipoCronograma = TipoCronograma::ObraSimilar;
             m.ObraSimilar.clear();
         },
         RegraObraSimilarVazia, "O cronograma da obra similar não está definido para a etapa 1."},
        {"cronograma existente de outro prazo",
         [](InstantaneoModelo& m) {
             // The list has 3 months with values but the works term becomes 4, so the message
             // gives both counts and says how to reconcile them.
             m.Etapas[1].Cronograma.TipoCronograma = TipoCronograma::CronogramaExistente;
             m.Etapas[1].Cronograma.Prazo = 4;
         },
         RegraSeries,
         "O cronograma de obra equivalente tem 3 meses com valores a distribuir, mas o prazo de obras da etapa 2 é "
         "de 4 meses. Com a distribuição \"Cronograma Existente\" o prazo de obras não é editável: ajuste a lista "
         "\"Cronograma Existente\" para 4 meses ou escolha outra distribuição no Cronograma de Obras da etapa 2."},
        {"cronograma existente do prazo certo",
         [](InstantaneoModelo& m) { m.Etapas[1].Cronograma.TipoCronograma = TipoCronograma::CronogramaExistente; },
         RegraValida, ""},
    };
    for (const CasoSerie& c : casos) {
        SCOPED_TRACE(c.nome);
        InstantaneoModelo m = InstantaneoValido();
        c.alterar(m);
        // No properties pointer is passed here; the development-data test passes one.
        const ResultadoValidacao r = ValidarDados(ColetarDadosValidacao(m));
        EXPECT_EQ(r.regra, c.regra);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

TEST(Validacao, ProdutoGravadoComNumeroImpossivelNomeiaEtapaLinhaEValor)
{
    // A file written by another program may hold what no table lets a user type: the calculation and the Monte
    // Carlo runs refuse it by stage, row and value instead of giving a result (or a misleading message) from it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct CasoProduto {
        const char* nome;
        std::function<void(CProdutoRecord&)> alterar;
        const char* mensagem;
    } casos[] = {
        {"quantidade negativa", [](CProdutoRecord& p) { p.quantidade = -5; },
         "Produtos da etapa 2, linha 2: -5 está fora do intervalo da coluna \"Quantidade\", que aceita números "
         "inteiros de 0 a 99.999. \nCorrija o valor antes de calcular."},
        {"área negativa", [](CProdutoRecord& p) { p.area = -1234.5; },
         "Produtos da etapa 2, linha 2: -1.234,5 está fora do intervalo da coluna \"Área\", que aceita valores de 0 "
         "a 9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"preço médio NaN", [nan](CProdutoRecord& p) { p.valorMedio = nan; },
         "Produtos da etapa 2, linha 2: o valor da coluna \"Vr. Médio\" não é válido (não é um número); a coluna "
         "aceita valores de 0 a 9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"preço arbitrado infinito", [inf](CProdutoRecord& p) { p.valorArbitrado = -inf; },
         "Produtos da etapa 2, linha 2: o valor da coluna \"Vr. Arbitrado\" não é válido (-infinito); a coluna "
         "aceita valores de 0 a 9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"unidades permutadas negativas", [](CProdutoRecord& p) { p.unidadesPermutadasInsumos = -1; },
         "Produtos da etapa 2, linha 2: -1 está fora do intervalo da coluna \"Und permutadas Itens Insumos\", que "
         "aceita números inteiros de 0 a 99.999. \nCorrija o valor antes de calcular."},
        {"mais permutadas que unidades",
         [](CProdutoRecord& p) {
             // 6 + 3 + 2 = 11 swapped units against the quantity of 10 that instantaneo gives
             // every product, so the row is refused and the message shows both numbers.
             p.unidadesPermutadasTerreno = 6;
             p.unidadesPermutadasOrcamento = 3;
             p.unidadesPermutadasInsumos = 2;
         },
         "Produto da linha 2 da etapa 2: as unidades permutadas (11) passam da quantidade (10). \nCorrija o produto "
         "em \"Editar Produtos\"."},
        {"todas as unidades permutadas passam",
         [](CProdutoRecord& p) {
             // 6 + 4 = 10 equals the quantity and passes, so swapped units may reach the quantity
             // but not exceed it.
             p.unidadesPermutadasTerreno = 6;
             p.unidadesPermutadasOrcamento = 4;
         },
         ""},
        {"zeros passam", [](CProdutoRecord& p) { p = CProdutoRecord{}; }, ""},
    };
    // Turns on the land swap and all three swap kinds so that each swapped-unit field counts. It
    // gives every product quantity 10, area 70 and prices of 5000, then applies the row's change
    // to stage 2's second product, which is why messages say "etapa 2, linha 2".
    const auto instantaneo = [](const CasoProduto& c) {
        InstantaneoModelo m = InstantaneoValido();
        // every swap the study can make, so that each form's swapped units count
        m.AquisicaoTerreno.FormaPagamentoTerreno = FormaPagamentoTerreno::Permuta;
        m.Permuta.PermutaAreaComercializavel = m.Permuta.PermutaItensOrcamento = m.Permuta.PermutaItensInsumos = 1;
        for (EtapaInstantaneo& e : m.Etapas)
            for (CProdutoRecord& p : e.Produtos) {
                p.quantidade = 10;
                p.area = 70;
                p.valorMinimo = p.valorMedio = p.valorMaximo = p.valorArbitrado = 5000;
            }
        c.alterar(m.Etapas[1].Produtos[1]);
        return m;
    };
    // A CUB variable on stage 1 whose limits lie inside the CUB domain, so any refusal from
    // ValidarVariaveisMC below comes from the gathered data.
    MCVariavel cub;
    cub.Nome = TextoLargo::DeUtf8("X1");
    cub.Etapa = 1;
    cub.Distribuicao = DistribuicaoMC::Normal;
    cub.Origem = OrigemMC::CUB;
    cub.LimiteInferior = 1000; // a CUB variable draws above 0
    cub.LimiteSuperior = 3000;
    cub.Media = 2000;
    // "zeros passam" resets a whole product to zero and still passes, because the stage keeps its
    // other product with quantity 10.
    for (const CasoProduto& c : casos) {
        SCOPED_TRACE(c.nome);
        const DadosValidacao d = ColetarDadosValidacao(instantaneo(c));
        const ResultadoValidacao r = ValidarDados(d);
        // An empty message means the row must pass; any other message expects
        // RegraProdutoInvalido.
        EXPECT_EQ(r.regra, *c.mensagem ? RegraProdutoInvalido : RegraValida);
        EXPECT_EQ(r.mensagem, c.mensagem);
        // The ValidarVariaveisMC overload that takes DadosValidacao is expected to give the same
        // rule and message as ValidarDados, so a bad product also blocks the Monte Carlo runs.
        const ResultadoValidacao mc = ValidarVariaveisMC({cub}, d);
        EXPECT_EQ(mc.regra, r.regra);
        EXPECT_EQ(mc.mensagem, r.mensagem);
    }
    // The stages are checked in order: a stage's products right after the check that it has some, before its sales.
    DadosValidacao d = ColetarDadosValidacao(instantaneo(casos[0]));
    d.etapas[0].prazoVendas = 0;
    // Stage 1's zero sales term is reported before stage 2's bad product, because stage 1 runs all
    // its rules first.
    EXPECT_EQ(ValidarDados(d).regra, RegraPrazoVendas);
    d.etapas[0].prazoVendas = 12;
    d.etapas[1].prazoVendas = 0;
    // With stage 1 back to a 12-month term, stage 2 fails both a product and a sales term, and the
    // product rule wins.
    EXPECT_EQ(ValidarDados(d).regra, RegraProdutoInvalido);
}

namespace {

// A Monte Carlo variable nothing refuses: what refuses its runs is the stored study.
MCVariavel VariavelCUBValida()
{
    // Limits 1 to 2 and mean 1.5 lie inside the CUB domain (above 0), and stage 1 exists in
    // InstantaneoValido.
    MCVariavel cub;
    cub.Nome = TextoLargo::DeUtf8("X1");
    cub.Etapa = 1;
    cub.Distribuicao = DistribuicaoMC::Normal;
    cub.Origem = OrigemMC::CUB;
    cub.LimiteInferior = 1;
    cub.LimiteSuperior = 2;
    cub.Media = 1.5;
    return cub;
}

} // namespace

TEST(Validacao, FiguraGravadaForaDoDominioNomeiaLugarCampoValorEIntervalo)
{
    // A file written by another program (or an older version) may hold what no screen lets a user type. Each kind
    // once: "Calcular" and the Monte Carlo runs both refuse it, by where it is, the field, the value and the range.
    struct CasoFigura {
        const char* nome;
        std::function<void(InstantaneoModelo&)> alterar;
        RegraValidacao regra;
        const char* mensagem;
    } casos[] = {
        {"CUB negativo (valor do CUB)",
         [](InstantaneoModelo& m) {
             // A CUB row of area 100 and factor 1 means the CUB prices an item. A CUB of -2650 is
             // then refused with the "acima de 0" range, and the message names that row.
             m.Etapas[0].ItensCUB.resize(1);
             m.Etapas[0].ItensCUB[0].areaConstruida = 100;
             m.Etapas[0].ItensCUB[0].fatorAreaEquivalente = 1;
             m.Etapas[0].ValorCUB = -2650;
         },
         RegraFiguraForaDoDominio,
         "CUB por etapa, etapa 1: -2.650 está fora do intervalo do campo \"Valor do CUB\", que aceita valores "
         "acima de 0 e até 9.999.999.999,99. O CUB orça a linha 1 dos Itens no CUB da etapa 1, de Área "
         "Construída 100 e Fator Área Equivalente 1. \nCorrija o valor antes de calcular."},
        {"área de item do CUB (área)",
         [](InstantaneoModelo& m) {
             // Only the second row gets a negative area; the first stays at its defaults, and the
             // message names "linha 2".
             m.Etapas[1].ItensCUB.resize(2);
             m.Etapas[1].ItensCUB[1].areaConstruida = -5000;
         },
         RegraFiguraForaDoDominio,
         "Itens no CUB da etapa 2, linha 2: -5.000 está fora do intervalo da coluna \"Área Construída\", que aceita "
         "valores de 0 a 9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"fator de área equivalente (coeficiente)",
         [](InstantaneoModelo& m) {
             // A factor of 1000 exceeds the 999,9999 limit. The figure is printed "1.000", with a
             // dot for thousands and a comma for decimals.
             m.Etapas[0].ItensCUB.resize(1);
             m.Etapas[0].ItensCUB[0].fatorAreaEquivalente = 1000;
         },
         RegraFiguraForaDoDominio,
         "Itens no CUB da etapa 1, linha 1: 1.000 está fora do intervalo da coluna \"Fator Área Equivalente\", que "
         "aceita valores de 0 a 999,9999. \nCorrija o valor antes de calcular."},
        {"% do orçamento permutado (participação)",
         [](InstantaneoModelo& m) { m.Etapas[0].ItensForaCUB[0].percentualPermutado = 1.5; }, RegraFiguraForaDoDominio,
         "Itens fora do CUB da etapa 1, linha 1: 150 % está fora do intervalo da coluna \"% do Orcamento "
         "Permutado\", que aceita valores de 0 % a 100 %. \nCorrija o valor antes de calcular."},
        {"quantidade de insumo (quantidade)",
         [](InstantaneoModelo& m) {
             // The negative quantity is reported by stage, row and column, with the whole-number
             // range 0 to 999.999.999.
             m.Etapas[1].Insumos.resize(1);
             m.Etapas[1].Insumos[0].quantidade = -1000;
         },
         RegraFiguraForaDoDominio,
         "Insumos da etapa 2, linha 1: -1.000 está fora do intervalo da coluna \"Quantidade\", que aceita números "
         "inteiros de 0 a 999.999.999. \nCorrija o valor antes de calcular."},
        {"custo de insumo infinito (valor)",
         [](InstantaneoModelo& m) {
             m.Etapas[1].Insumos.resize(1);
             // 1e20 is printed with all its digits and thousand dots, not in exponent form.
             m.Etapas[1].Insumos[0].custoUnitario = 1e20;
         },
         RegraFiguraForaDoDominio,
         "Insumos da etapa 2, linha 1: 100.000.000.000.000.000.000 está fora do intervalo da coluna \"Custo "
         "Unitário\", que aceita valores de 0 a 9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"obra similar com mês negativo",
         [](InstantaneoModelo& m) {
             // The list sums to 100, but -50 is refused as a figure. Both stages use a linear
             // schedule, so the list's values are checked even where no stage reads them.
             m.ObraSimilar = {-50, 150};
         },
         RegraFiguraForaDoDominio,
         "Obra Similar, linha 1: -50 está fora do intervalo da coluna \"Valor\", que aceita valores de 0 a "
         "9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"cronograma existente com mês negativo",
         [](InstantaneoModelo& m) {
             // The negative is the second entry, so the message says "linha 2".
             m.CronogramaExistente = {200, -100, 0};
         },
         RegraFiguraForaDoDominio,
         "Cronograma Existente, linha 2: -100 está fora do intervalo da coluna \"Valor\", que aceita valores de 0 a "
         "9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"alíquota negativa (tributos)", [](InstantaneoModelo& m) { m.Impostos.RetCofins = -0.05; },
         RegraFiguraForaDoDominio,
         "Taxas e Impostos: -5 % está fora do intervalo do campo \"COFINS (SPE)\", que aceita valores de 0 % a 100 %. "
         "\nCorrija o valor antes de calcular."},
        {"taxa de -100 % (taxa)", [](InstantaneoModelo& m) { m.TaxaDesconto.TaxaArbitrada = -1.0; },
         RegraFiguraForaDoDominio,
         "Taxa de Desconto: -100 % está fora do intervalo do campo \"Taxa Anual (Arbitrada)\", que aceita valores "
         "acima de -100 % e até 999,9999 %. \nCorrija o valor antes de calcular."},
        {"vários: o primeiro e a contagem",
         [](InstantaneoModelo& m) {
             // Three figures are out: PIS 150 %, COFINS -5 % and stage 2's CUB of -1. The CUB is
             // reported first and the other two are counted. Its range reads "de 0 a" because the
             // single CUB row has no area, so the CUB prices nothing and only negatives are
             // refused.
             m.Impostos.Pis = 1.5;
             m.Impostos.Cofins = -0.05;
             m.Etapas[1].ItensCUB.resize(1);
             m.Etapas[1].ValorCUB = -1;
         },
         RegraFiguraForaDoDominio,
         "CUB por etapa, etapa 2: -1 está fora do intervalo do campo \"Valor do CUB\", que aceita valores de 0 a "
         "9.999.999.999,99. Há mais 2 valores fora do intervalo. \nCorrija o valor antes de calcular."},
        {"etapa sem unidades",
         [](InstantaneoModelo& m) {
             // Two products of quantity 0 give RegraSemUnidades. The next row zeroes one product,
             // leaves one unit and passes.
             for (CProdutoRecord& p : m.Etapas[1].Produtos) p.quantidade = 0;
         },
         RegraSemUnidades,
         "Não existem unidades a vender nos produtos definidos para a etapa 2: todas as quantidades são 0."},
        {"uma unidade basta", [](InstantaneoModelo& m) { m.Etapas[1].Produtos[0].quantidade = 0; }, RegraValida, ""},
        {"etapas permutam mais que a área dada pelo terreno",
         [](InstantaneoModelo& m) {
             // Each stage swaps 60 % of the land's saleable area by area at sale price, so the
             // stages together swap 120 %, more than the 100 % the land gives.
             m.AquisicaoTerreno.FormaPagamentoTerreno = FormaPagamentoTerreno::Permuta;
             m.Permuta.PermutaAreaComercializavel = 1;
             for (EtapaInstantaneo& e : m.Etapas) {
                 e.Permuta.TipoPermutaTerreno = TipoPermuta::AreaPrecoVenda;
                 e.Permuta.PercPermutaEtapa = 0.6;
             }
         },
         RegraPermutaExcedente,
         "As etapas permutam juntas 120 % da área comercializável dada pelo terreno, mais que 100 %. \nReveja o \"% "
         "permuta terreno nesta etapa\" nas Opções de Permuta."},
        {"permuta por unidades não divide a área",
         [](InstantaneoModelo& m) {
             // The same 60 % per stage passes when the swap is by units at cost, so only
             // area-based land swaps are added across stages.
             m.AquisicaoTerreno.FormaPagamentoTerreno = FormaPagamentoTerreno::Permuta;
             m.Permuta.PermutaAreaComercializavel = 1;
             for (EtapaInstantaneo& e : m.Etapas) {
                 e.Permuta.TipoPermutaTerreno = TipoPermuta::UnidadesCusto;
                 e.Permuta.PercPermutaEtapa = 0.6;
             }
         },
         RegraValida, ""},
        {"orçamento permutado vale mais que a etapa",
         [](InstantaneoModelo& m) {
             // The swapped budget totals 80000 + 30000 = 110000 against a stage VGV of 100000, so
             // RegraPermutaExcedente fires.
             m.Permuta.PermutaItensOrcamento = 1;
             EtapaInstantaneo& e = m.Etapas[0];
             e.Permuta.TipoPermutaOrcamento = TipoPermuta::AreaCusto;
             for (CProdutoRecord& p : e.Produtos) {
                 p.area = 50;
                 p.valorMinimo = 1000; // the stage's price choice: VGV 2 × 50 × 1.000 = 100.000
             }
             e.TotaisOrcamento.ValorPermutadoCUB = 80000;
             e.TotaisOrcamento.ValorPermutadoForaCUB = 30000;
         },
         RegraPermutaExcedente,
         "A permuta dos itens do orçamento da etapa 1 vale R$ 110.000, mais que o VGV da etapa (R$ 100.000): daria "
         "mais área do que a etapa tem. \nReveja o \"% do Orcamento Permutado\" ou a forma de permuta da etapa."},
    };
    // Each row is run through ValidarDados and through ValidarVariaveisMC with this in-range CUB
    // variable, and both must give the same rule and message.
    const MCVariavel cub = VariavelCUBValida();
    for (const CasoFigura& c : casos) {
        SCOPED_TRACE(c.nome);
        InstantaneoModelo m = InstantaneoValido();
        c.alterar(m);
        const DadosValidacao d = ColetarDadosValidacao(m);
        const ResultadoValidacao r = ValidarDados(d);
        EXPECT_EQ(r.regra, c.regra);
        EXPECT_EQ(r.mensagem, c.mensagem);
        const ResultadoValidacao mc = ValidarVariaveisMC({cub}, d);
        EXPECT_EQ(mc.regra, c.regra);
        EXPECT_EQ(mc.mensagem, c.mensagem);
    }
}

TEST(Validacao, CUBZeroRecusadoSoOndeOrcaUmItem)
{
    // A stage priced without the CUB (a lots development, items outside it by absolute value, CUB items of no area or
    // no factor, items by "% do CUB" of a CUB budget of 0) holds 0, as every new study does; a stage whose budget is
    // priced in it (a CUB item of area × factor above 0) needs it above 0, and the message names the item.
    const char* const recusa =
        " está fora do intervalo do campo \"Valor do CUB\", que aceita valores acima de 0 e até 9.999.999.999,99. ";
    struct Caso {
        const char* nome;
        double cub;
        std::function<void(EtapaInstantaneo&)> itens;
        std::string mensagem;
    } const casos[] = {
        {"sem itens no CUB, item fora por valor absoluto", 0,
         [](EtapaInstantaneo& e) { e.ItensForaCUB[0].valorAbsoluto = 850000; }, ""},
        {"itens no CUB sem área", 0, [](EtapaInstantaneo& e) { e.ItensCUB.resize(2); }, ""},
        {"CUB negativo sem itens que o leiam", -5, [](EtapaInstantaneo&) {}, ""},
        {"item no CUB com área", 0,
         [](EtapaInstantaneo& e) {
             // Row 2 has area 5600 × factor 1 > 0, so the CUB prices it and a CUB of 0 is refused,
             // naming "linha 2" and the area "5.600".
             e.ItensCUB.resize(2);
             e.ItensCUB[1].areaConstruida = 5600;
             e.ItensCUB[1].fatorAreaEquivalente = 1;
         },
         std::string("CUB por etapa, etapa 2: 0") + recusa +
             "O CUB orça a linha 2 dos Itens no CUB da etapa 2, de Área Construída 5.600 e Fator Área Equivalente 1. "
             "\nCorrija o valor antes de calcular."},
        {"item no CUB com área e fator 0", 0,
         [](EtapaInstantaneo& e) {
             // Area 5600 × factor 0 = 0 prices nothing, so a CUB of 0 passes.
             e.ItensCUB.resize(2);
             e.ItensCUB[1].areaConstruida = 5600;
         },
         ""},
        {"item no CUB com fator e área 0", 0,
         [](EtapaInstantaneo& e) {
             // Factor 0.5 × area 0 = 0 also prices nothing, so it passes.
             e.ItensCUB.resize(1);
             e.ItensCUB[0].fatorAreaEquivalente = 0.5;
         },
         ""},
        {"item fora do CUB por % do CUB sem itens no CUB", 0,
         [](EtapaInstantaneo& e) { e.ItensForaCUB[0].percentualCUB = 0.1; }, ""},
        {"item fora do CUB por % do CUB com item no CUB sem fator", 0,
         [](EtapaInstantaneo& e) {
             // An item priced as a percentage of a CUB budget that is 0 (area with no factor)
             // passes with a CUB of 0.
             e.ItensCUB.resize(1);
             e.ItensCUB[0].areaConstruida = 5600;
             e.ItensForaCUB[0].percentualCUB = 0.1;
         },
         ""},
        {"item fora do CUB por % do CUB com item no CUB que orça", 0,
         [](EtapaInstantaneo& e) {
             // Area 5600 × factor 0.5 gives a CUB budget above 0, so a CUB of 0 is refused and the
             // factor is printed "0,5".
             e.ItensCUB.resize(1);
             e.ItensCUB[0].areaConstruida = 5600;
             e.ItensCUB[0].fatorAreaEquivalente = 0.5;
             e.ItensForaCUB[0].percentualCUB = 0.1;
         },
         std::string("CUB por etapa, etapa 2: 0") + recusa +
             "O CUB orça a linha 1 dos Itens no CUB da etapa 2, de Área Construída 5.600 e Fator Área Equivalente "
             "0,5. \nCorrija o valor antes de calcular."},
        {"CUB negativo com itens sem área", -5, [](EtapaInstantaneo& e) { e.ItensCUB.resize(1); },
         "CUB por etapa, etapa 2: -5 está fora do intervalo do campo \"Valor do CUB\", que aceita valores de 0 a "
         "9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"CUB acima de 0 com item no CUB", 2500,
         [](EtapaInstantaneo& e) {
             // A CUB of 2500 passes whatever the rows hold. In the rows above, -5 passes with no
             // CUB rows but is refused once a row exists, even one with no area.
             e.ItensCUB.resize(1);
             e.ItensCUB[0].areaConstruida = 5600;
         },
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        InstantaneoModelo m = InstantaneoValido();
        // Each row sets stage 2's CUB and then applies its item changes to stage 2, so messages
        // name "etapa 2".
        m.Etapas[1].ValorCUB = c.cub;
        c.itens(m.Etapas[1]);
        const ResultadoValidacao r = ValidarDados(ColetarDadosValidacao(m));
        // An empty message expects a pass; any other message expects RegraFiguraForaDoDominio.
        EXPECT_EQ(r.regra, c.mensagem.empty() ? RegraValida : RegraFiguraForaDoDominio);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

TEST(Validacao, PrejuizosACompensarSaoUmaParteDoLucroAntesDeTodoCalculo)
{
    // The share of the year's taxable profit that former losses may offset: none, part or all of it. A stored 500 %
    // or -50 % would calculate a plainly wrong tax as a success, so "Calcular" and the Monte Carlo runs refuse it.
    const struct {
        // A fraction: 0.3 is 30 %. Both 0 and 1.0 are taken, so the range is closed at both ends.
        double valor;
        const char* mensagem; // empty: taken
    } casos[] = {
        {0.0, ""},
        {0.3, ""},
        {1.0, ""},
        {-0.5, "Taxas e Impostos: -50 % está fora do intervalo do campo \"Prejuizos a Compensar\", que aceita valores "
               "de 0 % a 100 %. \nCorrija o valor antes de calcular."},
        {5.0, "Taxas e Impostos: 500 % está fora do intervalo do campo \"Prejuizos a Compensar\", que aceita valores "
              "de 0 % a 100 %. \nCorrija o valor antes de calcular."},
        {1.000001, "Taxas e Impostos: 100,0001 % está fora do intervalo do campo \"Prejuizos a Compensar\", que "
                   "aceita valores de 0 % a 100 %. \nCorrija o valor antes de calcular."},
    };
    const MCVariavel cub = VariavelCUBValida();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        InstantaneoModelo m = InstantaneoValido();
        m.Impostos.PrejuizosCompensar = c.valor;
        const DadosValidacao d = ColetarDadosValidacao(m);
        const RegraValidacao regra = *c.mensagem ? RegraFiguraForaDoDominio : RegraValida;
        // All three entry points are expected to agree: ValidarDados, ValidarFiguras alone, and
        // ValidarVariaveisMC with the gathered data.
        for (const ResultadoValidacao& r : {ValidarDados(d), ValidarFiguras(d), ValidarVariaveisMC({cub}, d)}) {
            EXPECT_EQ(r.regra, regra);
            EXPECT_EQ(r.mensagem, c.mensagem);
        }
    }
}

TEST(Validacao, LimitesDaVariavelMonteCarloNoDominioDaFigura)
{
    // The samples replace a stored figure: a distribution that can draw what the field refuses is refused before
    // the runs, whatever the stored study holds.
    auto var = [](int origem, int distribuicao, double inf, double media, double sup) {
        MCVariavel v;
        v.Nome = TextoLargo::DeUtf8("X1");
        v.Etapa = 1;
        v.Distribuicao = distribuicao;
        v.Origem = origem;
        v.LimiteInferior = inf;
        v.Media = media;
        v.LimiteSuperior = sup;
        return v;
    };
    // With EscolhaValor 1, an item outside the CUB is checked against the "Valores absolutos"
    // domain. The "% do CUB" row, without it, is checked against 0 % to 100 %.
    MCVariavel foraAbsoluto = var(OrigemMC::ItemForaCUB, DistribuicaoMC::Uniforme, -10, 0, 10);
    foraAbsoluto.EscolhaValor = 1;
    // Uniform rows report the failing limit, the triangular row checks its mode and the cut normal
    // ignores its mean. A normal with both limits 0 passes, while a LogNormal with both limits 0
    // is refused on its mean of -5. Month limits of 1.5 and 10.5 pass, so limits between whole
    // months are accepted.
    const struct {
        const char* nome;
        MCVariavel v;
        const char* mensagem;
    } casos[] = {
        {"CUB com limite 0", var(OrigemMC::CUB, DistribuicaoMC::Uniforme, 0, 2000, 3000),
         "Variável X1: o limite inferior (0) está fora do intervalo de \"Valor do CUB\", que aceita valores acima "
         "de 0 e até 9.999.999.999,99. \nReveja a definição desta variável."},
        {"preço negativo", var(OrigemMC::PrecoVenda, DistribuicaoMC::Uniforme, -100, 0, 5000),
         "Variável X1: o limite inferior (-100) está fora do intervalo de \"preço de venda\", que aceita valores de 0 "
         "a 9.999.999.999,99. \nReveja a definição desta variável."},
        {"% do CUB acima de 100 %", var(OrigemMC::ItemForaCUB, DistribuicaoMC::Uniforme, 0.1, 0, 1.2),
         "Variável X1: o limite superior (120 %) está fora do intervalo de \"% do CUB\", que aceita valores de 0 % a "
         "100 %. \nReveja a definição desta variável."},
        {"valor absoluto negativo", foraAbsoluto,
         "Variável X1: o limite inferior (-10) está fora do intervalo de \"Valores absolutos\", que aceita valores "
         "de 0 a 9.999.999.999,99. \nReveja a definição desta variável."},
        {"moda triangular fora", var(OrigemMC::CUB, DistribuicaoMC::Triangular, 1000, -5, 3000),
         "Variável X1: o valor mais provável (-5) está fora do intervalo de \"Valor do CUB\", que aceita valores "
         "acima de 0 e até 9.999.999.999,99. \nReveja a definição desta variável."},
        {"normal cortada: a média não é limite", var(OrigemMC::CUB, DistribuicaoMC::Normal, 1000, -5, 3000), ""},
        {"normal sem corte: limites sem uso", var(OrigemMC::CUB, DistribuicaoMC::Normal, 0, 2000, 0), ""},
        {"normal sem corte de média fora", var(OrigemMC::CUB, DistribuicaoMC::LogNormal, 0, -5, 0),
         "Variável X1: a média (-5) está fora do intervalo de \"Valor do CUB\", que aceita valores acima de 0 e "
         "até 9.999.999.999,99. \nReveja a definição desta variável."},
        {"meses entre inteiros passam", var(OrigemMC::InicioObras, DistribuicaoMC::Uniforme, 1.5, 0, 10.5), ""},
    };
    // One stage with one product and one item outside the CUB, other fields default, so stage 1
    // exists for every row.
    std::vector<EtapaValidacao> etapas(1);
    etapas[0].qtdProdutos = 1;
    etapas[0].qtdItensForaCub = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoValidacao r = ValidarVariaveisMC({c.v}, etapas);
        // An empty message expects a pass; any other message expects RegraMcForaDoDominio.
        EXPECT_EQ(r.regra, *c.mensagem ? RegraMcForaDoDominio : RegraValida);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

TEST(Validacao, DadosDoEmpreendimentoForaDoDominioVemAntesDasListas)
{
    // The development data are held to the domains its pages take (the cell map decides them), named by page, stage
    // and field; they come first, and a count of what else is out follows.
    InstantaneoModelo m = InstantaneoValido();
    // A CUB of -2650 on a stage with a CUB row of area 100: a stage figure out of range that must
    // still be reported after the development data.
    m.Etapas[0].ItensCUB.resize(1);
    m.Etapas[0].ItensCUB[0].areaConstruida = 100;
    m.Etapas[0].ValorCUB = -2650;
    p_Propriedades p;
    p.TipoEstudo = 2;
    p.QtdEtapas = 2;
    p.DimensionarTabelas();
    p.PrazoPagamentoTerreno = 1;
    // Four figures are out: this area, the stage 1 CUB, the commission and stage 2's 120 % swap.
    // The area is reported first and the other three are counted ("Há mais 3").
    p.AreaTerreno = -500;
    p.OnusComissao = OnusCorretagem::Incorporador;
    p.PercComissaoVendas = 2.5;
    p.FormaPagamentoTerreno = FormaPagamentoTerreno::Permuta;
    p.PermutaAreaComercializavel = 1;
    p.TiposPermutaTerreno = {TipoPermuta::AreaCusto, TipoPermuta::AreaCusto};
    p.PercPermutaEtapa = {0.5, 1.2};
    // Passing the properties adds the development pages to the gathered data; without it, only the
    // snapshot is checked.
    const DadosValidacao d = ColetarDadosValidacao(m, &p);
    const std::string mensagem = "Dados do Empreendimento: -500 está fora do intervalo do campo \"Área do terreno "
                                 "(m²)\", que aceita valores de 0 a 9.999.999.999,99. Há mais 3 valores fora do "
                                 "intervalo. \nCorrija o valor antes de calcular.";
    EXPECT_EQ(ValidarDados(d).regra, RegraFiguraForaDoDominio);
    EXPECT_EQ(ValidarDados(d).mensagem, mensagem);
    // An empty variable list still fails, because this overload also checks the gathered data.
    EXPECT_EQ(ValidarVariaveisMC({}, d).mensagem, mensagem);

    // The area, the CUB and the commission are brought back into range, leaving only stage 2's 120
    // % swap, named by page and stage.
    p.AreaTerreno = 500;
    m.Etapas[0].ValorCUB = 2000;
    p.PercComissaoVendas = 0.05;
    EXPECT_EQ(ValidarDados(ColetarDadosValidacao(m, &p)).mensagem,
              "Informações sobre a(s) Permuta(s), etapa 2: 120 % está fora do intervalo do campo \"% permuta terreno "
              "nesta etapa\", que aceita valores de 0 % a 100 %. \nCorrija o valor antes de calcular.");
    p.PercPermutaEtapa[1] = 0.5;
    // With both stages at 50 %, nothing is out and the data pass.
    EXPECT_TRUE(ValidarDados(ColetarDadosValidacao(m, &p)).Valido());
}

// A variable is named as the user finds it: by its stage from 1 (a stored 0 names no stage: it is said so, for every
// origin that needs one), and by its row when it has no name.
TEST(Validacao, VariavelSemEtapaOuSemNome)
{
    // Builds a uniform variable with limits 1 to 2, choosing the name, origin and stage.
    auto var = [](const char* nome, int origem, int etapa) {
        MCVariavel v;
        v.Nome = TextoLargo::DeUtf8(nome);
        v.Etapa = etapa;
        v.Distribuicao = DistribuicaoMC::Uniforme;
        v.Origem = origem;
        v.LimiteInferior = 1;
        v.LimiteSuperior = 2;
        return v;
    };
    // No name and second in its list, so it is named "(sem nome, linha 2)".
    MCVariavel semDistribuicao = var("", OrigemMC::CUB, 1);
    semDistribuicao.Distribuicao = DistribuicaoMC::Desabilitada;
    // Removed and first in its list. In the "só espaços" row, the variable named " " is third in
    // the list but is called "linha 2", so removed variables are not counted in row numbers and a
    // name of spaces counts as no name.
    MCVariavel removida = var("R", OrigemMC::CUB, 1);
    removida.Removida = 1;
    // Stage 0 or -1 gets this message for every origin tried. Origin Nenhuma with stage 0 gets the
    // no-origin message instead, so the origin is checked first.
    const std::string semEtapa = " não está configurada para nenhuma etapa. Escolha a etapa da variável.";
    const struct {
        const char* nome;
        std::vector<MCVariavel> variaveis;
        std::string mensagem;
    } casos[] = {
        {"preço na etapa 0", {var("X1", OrigemMC::PrecoVenda, 0)}, "A variável X1" + semEtapa},
        {"CUB na etapa 0", {var("X1", OrigemMC::CUB, 0)}, "A variável X1" + semEtapa},
        {"item fora do CUB na etapa -1", {var("X1", OrigemMC::ItemForaCUB, -1)}, "A variável X1" + semEtapa},
        {"início de obras na etapa 0", {var("X1", OrigemMC::InicioObras, 0)}, "A variável X1" + semEtapa},
        {"sem origem nem etapa",
         {var("X1", OrigemMC::Nenhuma, 0)},
         "A variável X1 não está atribuidada a uma variável do fluxo de caixa. Atribua uma origem para esta "
         "variável."},
        {"sem nome, linha 2",
         {var("A", OrigemMC::CUB, 1), semDistribuicao},
         "A variável (sem nome, linha 2) não está associada a uma distribuição de probabilidades. Reveja a "
         "definição para esta variável."},
        {"só espaços, linha 2 entre as não removidas",
         {removida, var("A", OrigemMC::CUB, 1), var(" ", OrigemMC::CUB, 0)},
         "A variável (sem nome, linha 2)" + semEtapa},
        {"etapa 1 passa", {var("X1", OrigemMC::CUB, 1)}, ""},
    };
    std::vector<EtapaValidacao> etapas(1);
    etapas[0].qtdProdutos = 1;
    etapas[0].qtdItensForaCub = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoValidacao r = ValidarVariaveisMC(c.variaveis, etapas);
        EXPECT_EQ(r.mensagem, c.mensagem);
        // A pass is expected exactly when the expected message is empty.
        EXPECT_EQ(r.Valido(), c.mensagem.empty());
    }
}

// Under Metodo 5 the TDAR rate and economic value are checked, and under 6 the CAPM/TDAR rate.
// Under 1 a TDAR rate of 15 passes, so each stored value is checked only under the method that
// reads it.
TEST(Validacao, TaxaEValorEconomicoDoTDARSoOndeOMetodoOsLe)
{
    // The risk-adjusted rate solver stores its rate and the economic value it aimed at in its method's block. They
    // discount the study only under that method: a study discounted otherwise calculates whatever they hold, and one
    // discounted by the method refuses what its field refuses.
    const struct {
        const char* nome;
        int metodo;
        std::function<void(p_TaxaDesconto&)> alterar;
        const char* mensagem; // empty: taken
    } casos[] = {
        {"taxa do TDAR com a taxa arbitrada", 1, [](p_TaxaDesconto& t) { t.TdarTaxa = 15.0; }, ""},
        {"valor econômico do TDAR com o CAPM/TDAR", 6,
         [](p_TaxaDesconto& t) {
             // The CAPM/TDAR rate of 0.1 stays in range, so the out-of-range TDAR economic value
             // is the only thing that could fail, and it passes under Metodo 6.
             t.TdarValorEconomico = 2e10;
             t.CapmTdarTaxa = 0.1;
         },
         ""},
        {"taxa do CAPM/TDAR com o TDAR", 5,
         [](p_TaxaDesconto& t) {
             // Under Metodo 5, a CAPM/TDAR rate of -1 (exactly -100 %) passes, while the TDAR rate
             // is kept in range at 0.1.
             t.CapmTdarTaxa = -1.0;
             t.TdarTaxa = 0.1;
         },
         ""},
        {"taxa do TDAR com o TDAR", 5, [](p_TaxaDesconto& t) { t.TdarTaxa = 15.0; },
         "Taxa de Desconto: 1.500 % está fora do intervalo do campo \"Taxa calculada pelo TDAR\", que aceita valores "
         "acima de -100 % e até 999,9999 %. \nCorrija o valor antes de calcular."},
        {"valor econômico do TDAR com o TDAR", 5,
         [](p_TaxaDesconto& t) {
             t.TdarTaxa = 0.1;
             t.TdarValorEconomico = -2e10;
         },
         "Taxa de Desconto: -20.000.000.000 está fora do intervalo do campo \"Valor Econômico (TDAR)\", que aceita "
         "valores de -9.999.999.999,99 a 9.999.999.999,99. \nCorrija o valor antes de calcular."},
        {"taxa do CAPM/TDAR com o CAPM/TDAR", 6, [](p_TaxaDesconto& t) { t.CapmTdarTaxa = -1.0; },
         "Taxa de Desconto: -100 % está fora do intervalo do campo \"Taxa calculada pelo TDAR (CAPM / TDAR)\", que "
         "aceita valores acima de -100 % e até 999,9999 %. \nCorrija o valor antes de calcular."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        InstantaneoModelo m = InstantaneoValido();
        // Metodo is set before the row's change so each row picks the method and then stores its
        // out-of-range value.
        m.TaxaDesconto.Metodo = c.metodo;
        c.alterar(m.TaxaDesconto);
        const ResultadoValidacao r = ValidarDados(ColetarDadosValidacao(m));
        EXPECT_EQ(r.regra, *c.mensagem ? RegraFiguraForaDoDominio : RegraValida);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}
