/*
 * Fills worksheets 6 to 10 of the report. Each Ler function gathers one worksheet's inputs from
 * the model into a plain struct; for sales, the series builder supplies the month series. The
 * matching Preencher function then writes that struct into the template's cells. For worksheets
 * with one block per stage, the template's single-stage block is copied once for each extra stage,
 * and then each stage is written into its own columns. Worksheets 6 to 9 end with
 * PreencherTabelaMensal, which grows the template's three-row month table and, for 6 to 8, adds
 * month totals and accumulated shares. Worksheet 10 reads nothing itself and writes the p_Impostos
 * its caller passes.
 */
#include "relatorio/PlanilhasMensais.h"

#include "relatorio/DadosPreparados.h"
#include "relatorio/EscritaCelulas.h"
#include "relatorio/TextosRelatorio.h"

#include "calculo/CConstrutorSeries.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/Datas.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/texto/Colunas.h"
#include "resultados/vocabulario/Vocabulario.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace {

// These columns are the same in every month table; the matrix values start at whatever column the
// caller gives, so a values column of 4 or 5 would overwrite D or E.
constexpr int kColunaRotulo = 2;    // B: period label
constexpr int kColunaMes = 3;       // C: month index
constexpr int kColunaAcumulado = 4; // D
constexpr int kColunaDoMes = 5;     // E
constexpr int kColunaTotal = 6;     // F
// Each stage takes three matrix columns and three worksheet columns, and only the third of them,
// the value, enters the month total.
constexpr int kColunasPorEtapa = 3; // accumulated share, share of the month, value

// The stage's value column in worksheets 6 and 7 (I, L, O, ...); its title two columns to the left.
int ColunaEtapa(int etapa) { return 3 * etapa + 9; }

// Stage titles count from 1, so stage 0 is written as kEtapaRelatorio followed by 1.
std::string TextoEtapa(int etapa) { return kEtapaRelatorio + std::to_string(etapa + 1); }

// Makes one copy per stage after the first, passo columns apart from primeiraColuna, and none for
// 0 or 1 stage. With three stages, passo 3 and column 10, copies land at 10 and 13, so stage 1's
// title and value fall at 10 and 12, where ColunaEtapa places them.
void CopiarBlocos(IPlanilha& f, const char* bloco, int linha, int primeiraColuna, int passo, int etapas)
{
    for (int k = 0; k + 1 < etapas; ++k) CopiarBloco(f, bloco, linha, primeiraColuna + passo * k);
}

// A yes/no the calculation takes as "Sim" only when it holds 1.
const char* SimNao(int indicador) { return Sim(indicador) ? kSim : kNao; }

} // namespace

// Writes each month at row primeira + m whatever the matrix size; with fewer than three months,
// the unused template rows keep what the template holds.
void PreencherTabelaMensal(IPlanilha& f, const Eigen::MatrixXd& matriz, double dataEstudo, int primeira,
                           int colunaValores, bool totais)
{
    const int meses = static_cast<int>(matriz.rows());
    const int colunas = static_cast<int>(matriz.cols());
    // The template already has three rows, so only a fourth month needs copies: 5 months insert 2
    // copies of row primeira + 1, and the first and last template rows stay first and last.
    if (meses >= 4) {
        const std::string modelo = std::to_string(primeira + 1);
        f.Linhas(modelo + ":" + modelo)->Inserir(meses - 3);
    }
    std::vector<double> totaisMes;
    double totalGeral = 0.0;
    for (int m = 0; m < meses; ++m) {
        const int r = primeira + m;
        // The month index starts at 0, matching the month table's month 0.
        EscreverInteiro(f, {r, kColunaMes}, m);
        EscreverTexto(f, {r, kColunaRotulo}, RotuloMesEstudo(dataEstudo, m));
        double total = 0.0;
        // A month without value is the number 0, which the template's format shows as a dash: a sum or any other
        // formula a user puts over the table counts it as the month it is.
        for (int j = 0; j < colunas; ++j) {
            EscreverReal(f, {r, colunaValores + j}, matriz(m, j));
            // The test (j + 1) % 3 == 0 picks matrix columns 2, 5, 8 and so on, the value column
            // of each stage; the share columns before them are not summed.
            if ((j + 1) % kColunasPorEtapa == 0) total += matriz(m, j);
        }
        if (!totais) continue;
        // The total column shows nothing below zero: a negative month total stays the dash text it always was.
        if (total >= 0.0)
            EscreverReal(f, {r, kColunaTotal}, total);
        else
            EscreverTexto(f, {r, kColunaTotal}, kTraco);
        // Negative month totals enter the grand total and the accumulation even though F shows
        // them as a dash.
        totalGeral += total;
        totaisMes.push_back(total);
    }
    // Without totals, D, E and F hold matrix values (when colunaValores reaches them) and are not
    // overwritten.
    if (!totais) return;
    // Month 0 is a month like any other: what is sold, received or built in it counts towards the share.
    double acumulado = 0.0, anterior = 0.0;
    for (int m = 0; m < meses; ++m) {
        const int r = primeira + m;
        acumulado += totaisMes[m];
        // The share is capped at 1, and every month's share is 0 when the grand total is zero or
        // less. Example: month totals 10, 30 and 60 give 100, so D shows 0.1, 0.4 and 1.0 and E
        // shows 0.1, 0.3 and 0.6.
        const double participacao = totalGeral > 0.0 ? std::min(1.0, acumulado / totalGeral) : 0.0;
        // A NaN or infinite value in the matrix reaches the share through the sums; such a month
        // shows dashes in D and E and leaves anterior unchanged.
        if (!std::isfinite(participacao)) {
            EscreverTexto(f, {r, kColunaAcumulado}, kTraco);
            EscreverTexto(f, {r, kColunaDoMes}, kTraco);
            continue;
        }
        // While nothing has accumulated, both cells get 0 and anterior is kept, so the next
        // month's part is measured from the last nonzero share.
        if (participacao == 0.0) {
            EscreverReal(f, {r, kColunaAcumulado}, 0.0);
            EscreverReal(f, {r, kColunaDoMes}, 0.0);
            continue;
        }
        EscreverReal(f, {r, kColunaAcumulado}, participacao);
        EscreverReal(f, {r, kColunaDoMes}, participacao - anterior);
        anterior = participacao;
    }
}

// Returns column 11 (K) for zero or one stage; two stages give 15 and three give 18, beyond the
// last copied stage block.
int ColunaObraSimilar(int etapas) { return etapas >= 2 ? 3 * etapas + 9 : 11; }

// ---------------------------------------------------------------------------------------------------------------
// Worksheet 6, works schedule

DadosCronograma LerDadosCronograma(CModeloEmpImob& m, Eigen::MatrixXd cronograma, int etapas)
{
    DadosCronograma c;
    c.dataEstudo = m.Propriedades().DataEstudo;
    // Stage -1 reads the works page's common terms into pagina; the stages 0 to etapas - 1 follow
    // one by one.
    m.LerObras(-1, &c.pagina);
    for (int s = 0; s < etapas; ++s) {
        p_Obras o{};
        m.LerObras(s, &o);
        c.etapas.push_back(o);
    }
    // The month schedule is the caller's series, taken by value and moved in, not read from the
    // model.
    c.cronograma = std::move(cronograma);
    std::vector<std::wstring> itens;
    // Each list is read only when the model has at least one item for it; itens is a scratch list
    // passed to both reads and not kept.
    if (m.QtdItensObraSimilar() >= 1) m.LerObraSimilar(true, c.obraSimilar, itens);
    if (m.QtdItensCronogramaExistente() >= 1) m.LerCronogramaExistente(true, c.cronogramaExistente, itens);
    return c;
}

void PreencherCronogramaObras(IPlanilha& f, const DadosCronograma& d)
{
    const int etapas = static_cast<int>(d.etapas.size());
    const p_Obras& p = d.pagina;
    EscreverReal(f, "D5", p.MesesPreObras);
    EscreverReal(f, "D6", p.InicioProjetos);
    EscreverReal(f, "D7", p.PrazoProjetos);
    EscreverReal(f, "D8", p.DemaisPrazos);
    // Every stage's start is shifted by the sum of the four page terms; the sum, starts and ends
    // are held in long long and pass through InteiroSaturado before being written.
    const long long preObras = 0LL + p.MesesPreObras + p.InicioProjetos + p.PrazoProjetos + p.DemaisPrazos;

    const int colunaSimilar = ColunaObraSimilar(etapas);
    // The similar-work block K20:L24 is copied away before the stage blocks, because stage 1's
    // copy at columns 10 to 12 covers K and L; in the other order the copy would carry stage 1's
    // cells instead of the template's.
    if (etapas >= 2) CopiarBloco(f, "K20:L24", 20, colunaSimilar);
    CopiarBlocos(f, "G12:I24", 12, 10, kColunasPorEtapa, etapas);

    long long menorInicio = 0, maiorFim = 0;
    for (int s = 0; s < etapas; ++s) {
        const p_Obras& o = d.etapas[s];
        const int c = ColunaEtapa(s);
        // Example: page terms adding up to 6 with start 2 and term 24 give start 8 and end 31; a
        // term of 0 gives end 7, and the end never goes below 0.
        const long long inicio = o.InicioObra + preObras;
        const long long fim = std::max(0LL, inicio + o.PrazoObra - 1);
        EscreverTexto(f, {12, c - 2}, TextoEtapa(s));
        EscreverInteiro(f, {16, c}, InteiroSaturado(inicio));
        EscreverInteiro(f, {17, c}, o.PrazoObra);
        EscreverInteiro(f, {18, c}, InteiroSaturado(fim));
        // The distribution code is shown plus 1, and inflection and shape are written only for
        // code 1.
        EscreverInteiro(f, {13, c}, InteiroSaturado(o.DistribuicaoObra + 1LL));
        if (o.DistribuicaoObra == 1) {
            EscreverReal(f, {14, c}, o.InflexaoObra);
            EscreverReal(f, {15, c}, o.FormaObra);
        }
        // The first stage seeds the earliest start, while the latest end starts from 0, which fim
        // never goes below.
        menorInicio = s == 0 ? inicio : std::min(menorInicio, inicio);
        maiorFim = std::max(maiorFim, fim);
    }
    // With no stages, F16 and F18 keep the template's contents.
    if (etapas > 0) {
        EscreverInteiro(f, "F16", InteiroSaturado(menorInicio));
        EscreverInteiro(f, "F18", InteiroSaturado(maiorFim));
    }

    // The month table starts at row 21 with values from column G (7), with totals and shares.
    PreencherTabelaMensal(f, d.cronograma, d.dataEstudo, 21, 7, true);

    // Similar-work values go in colunaSimilar and the existing schedule's values in the next
    // column, one per row from 22, beside the month table that has already grown.
    for (std::size_t k = 0; k < d.obraSimilar.size(); ++k)
        EscreverReal(f, {22 + static_cast<int>(k), colunaSimilar}, d.obraSimilar[k]);
    for (std::size_t k = 0; k < d.cronogramaExistente.size(); ++k)
        EscreverReal(f, {22 + static_cast<int>(k), colunaSimilar + 1}, d.cronogramaExistente[k]);
}

// ---------------------------------------------------------------------------------------------------------------
// Worksheet 7, sales

DadosVendas LerDadosVendas(CModeloEmpImob& m, const CConstrutorSeries& series, const DadosPreparados& d, int etapas)
{
    DadosVendas v;
    v.dataEstudo = m.Propriedades().DataEstudo;
    v.vgv = d.vgv;
    for (int s = 0; s < etapas; ++s) {
        p_VendasEtapaRelatorio e{};
        m.LerVendasEtapaRelatorio(s, &e);
        v.etapas.push_back(e);
    }
    // The sales month series comes from the series builder's sales velocity rather than from the
    // model.
    v.vendas = series.CalcularVelocidadeVendas(false, nullptr, false, nullptr, -1);
    return v;
}

void PreencherVendas(IPlanilha& f, const DadosVendas& d)
{
    const int etapas = static_cast<int>(d.etapas.size());
    CopiarBlocos(f, "G4:I32", 4, 10, kColunasPorEtapa, etapas);
    // The prepared sales values are used only when the matrix has its five rows and one column per
    // stage; otherwise rows 6 to 9 of each stage keep the template's contents.
    const bool comVgv = d.vgv.rows() == 5 && d.vgv.cols() == etapas;
    std::string soma;
    long long menorInicio = 0, maiorFim = 0;
    for (int s = 0; s < etapas; ++s) {
        const p_VendasEtapaRelatorio& v = d.etapas[s];
        const int c = ColunaEtapa(s);
        EscreverTexto(f, {4, c - 2}, TextoEtapa(s));
        if (comVgv) {
            // Rows 0, 1 and 2 of vgv are value, units and area, and each quotient is 0 when its
            // divisor is 0. Example: 1,000,000 over 50 units and area 2,000 gives 20,000 per unit
            // and 500 per area unit.
            const double valor = d.vgv(0, s), unidades = d.vgv(1, s), area = d.vgv(2, s);
            EscreverReal(f, {6, c}, valor);
            EscreverReal(f, {7, c}, std::trunc(unidades));
            EscreverReal(f, {8, c}, area == 0.0 ? 0.0 : valor / area);
            EscreverReal(f, {9, c}, unidades == 0.0 ? 0.0 : valor / unidades);
        }
        EscreverInteiro(f, {13, c}, v.Inicio);
        EscreverInteiro(f, {14, c}, v.Prazo);
        EscreverInteiro(f, {5, c}, InteiroSaturado(v.Distribuicao + 1LL));
        // The four period terms and percentages are written only for distribution code 1.
        if (v.Distribuicao == 1) {
            EscreverInteiro(f, {16, c}, v.PrazoPeriodo1);
            EscreverReal(f, {17, c}, v.PercentualPeriodo1);
            EscreverInteiro(f, {18, c}, v.PrazoPeriodo2);
            EscreverReal(f, {19, c}, v.PercentualPeriodo2);
            EscreverInteiro(f, {20, c}, v.PrazoPeriodo3);
            EscreverReal(f, {21, c}, v.PercentualPeriodo3);
            EscreverInteiro(f, {22, c}, v.PrazoPeriodo4);
            EscreverReal(f, {23, c}, v.PercentualPeriodo4);
        }
        // Collects each stage's row-25 cell for the total formula, separated by semicolons, so two
        // stages give I25;L25.
        soma += (s ? ";" : "") + NumeroParaColuna(c) + "25";
        // Sales stages get no pre-works offset, so start and end are the stage's own: start 3 and
        // term 12 end at month 14.
        const long long fim = std::max(0LL, 0LL + v.Inicio + v.Prazo - 1);
        menorInicio = s == 0 ? v.Inicio : std::min<long long>(menorInicio, v.Inicio);
        maiorFim = std::max(maiorFim, fim);
    }
    if (etapas > 0) {
        // F25 gets a sum formula over the stages' row-25 cells, such as =SOMA(I25;L25), rather
        // than a computed value.
        EscreverFormula(f, EnderecoA1("F25"), "=SOMA(" + soma + ")");
        EscreverInteiro(f, "F13", InteiroSaturado(menorInicio));
        EscreverInteiro(f, "F15", InteiroSaturado(maiorFim));
    }
    // The sales month table starts at row 29, below the stage blocks copied from G4:I32.
    PreencherTabelaMensal(f, d.vendas, d.dataEstudo, 29, 7, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Worksheet 8, receivables

DadosRecebimentos LerDadosRecebimentos(CModeloEmpImob& m, Eigen::MatrixXd recebimentos, int etapas)
{
    DadosRecebimentos r;
    r.dataEstudo = m.Propriedades().DataEstudo;
    for (int s = 0; s < etapas; ++s) {
        p_Recebimentos e{};
        // Each stage's payment conditions come from the model; only the month series is the
        // caller's.
        m.LerRecebimentosEtapa(s, &e);
        r.etapas.push_back(e);
    }
    r.recebimentos = std::move(recebimentos);
    return r;
}

void PreencherRecebimentos(IPlanilha& f, const DadosRecebimentos& d)
{
    const int etapas = static_cast<int>(d.etapas.size());
    // Each stage's conditions block is 12 columns wide with copies from column 14, so stage s's
    // values start at x = 3 + 12 s (3, 15, 27, ...) with its title one column to the left.
    constexpr int kLarguraBloco = 12;
    CopiarBlocos(f, "B4:L17", 4, 14, kLarguraBloco, etapas);
    // The month table's stage headers are copied separately, three columns per stage, with their
    // titles at 7 + 3 s.
    CopiarBlocos(f, "G19:I24", 19, 10, kColunasPorEtapa, etapas);
    for (int s = 0; s < etapas; ++s) {
        const p_Recebimentos& r = d.etapas[s];
        const int x = 3 + kLarguraBloco * s;
        EscreverTexto(f, {4, x - 1}, TextoEtapa(s));
        EscreverTexto(f, {19, 7 + 3 * s}, TextoEtapa(s));
        // There is one row per payment condition from row 6, with its percentage in column x and
        // its interest yes/no four columns to the right.
        for (int i = 0; i < CondicaoRecebimento::Quantidade; ++i) {
            EscreverReal(f, {6 + i, x}, r.PercentualCondicao[i]);
            EscreverTexto(f, {6 + i, x + 4}, SimNao(r.JurosCondicao[i]));
        }
        EscreverReal(f, {10, x + 1}, r.ParcelasMensais);
        EscreverReal(f, {11, x + 1}, r.ParcelasSemestrais);
        EscreverReal(f, {12, x + 1}, r.ParcelasAnuais);
        EscreverReal(f, {14, x + 1}, r.ParcelasFinanciamento);
        EscreverReal(f, {6, x + 2}, r.MesesAVista);
        EscreverReal(f, {13, x + 2}, r.ParcelasRepasse);
        EscreverReal(f, {13, x + 3}, r.InicioRepasse);
        EscreverTexto(f, {5, x + 7}, SimNao(r.UsarValorizacao));
        EscreverReal(f, {5, x + 8}, r.TaxaValorizacaoMensal);
        EscreverReal(f, {6, x + 8}, r.CorrecaoMensalAteChaves);
        EscreverReal(f, {7, x + 8}, r.CorrecaoMensalAposChaves);
        EscreverReal(f, {9, x + 8}, r.JurosMensalAteChaves);
        EscreverReal(f, {10, x + 8}, r.JurosMensalAposChaves);
        EscreverReal(f, {11, x + 8}, r.TaxaMensalAteChaves);
        EscreverReal(f, {12, x + 8}, r.TaxaMensalAposChaves);
        EscreverInteiro(f, {8, x + 9}, r.CarenciaJuros);
        // Price indexes are stored as codes; IndicePrecoLido turns each into the index whose name
        // the vocabulary gives.
        EscreverTexto(f, {6, x + 9},
                      vocabulario::texto(vocabulario::Tabela::NomesIndicePreco, IndicePrecoLido(r.IndiceAteChaves)));
        EscreverTexto(f, {7, x + 9},
                      vocabulario::texto(vocabulario::Tabela::NomesIndicePreco, IndicePrecoLido(r.IndiceAposChaves)));
        // The systems as stored: 0 Price, 1 SAC, 2 Gradiente; a code outside them (refused before a calculation
        // that reads it) has no name.
        EscreverTexto(f, {14, x + 7},
                      vocabulario::texto(vocabulario::Tabela::NomesSistemaAmortizacao, r.AmortizacaoMensais, ""));
        EscreverTexto(f, {14, x + 8},
                      vocabulario::texto(vocabulario::Tabela::NomesSistemaAmortizacao, r.AmortizacaoFinanciamento, ""));
    }
    // The receivables month table starts at row 21 with values from column G.
    PreencherTabelaMensal(f, d.recebimentos, d.dataEstudo, 21, 7, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Worksheet 9, expenses

namespace {

// DS names a p_Despesas member for the field table below and is undefined right after it.
#define DS(membro) MONTIVEL_CAMPO(p_Despesas, membro)
// Entries marked kComoReal are written in the InteiroComoReal form; the others use the default
// form.
constexpr FormaCelula kComoReal = FormaCelula::InteiroComoReal;
// Worksheet columns by letter: cC is 3, so cF is 6 and cK is 11.
enum Col {
    cC = 3,
    cD,
    cE,
    cF,
    cG,
    cH,
    cI,
    cJ,
    cK
};

// Report cell of each expense field; the comment names the row of column 11 it comes from.
const CampoCelula<p_Despesas> kCamposDespesas[] = {
    {7, cF, DS(InicioDespesasEstande)},                  // 1
    {8, cF, DS(PrazoEstande)},                           // 2
    {10, cF, DS(PercRegistros)},                         // 5
    {10, cG, DS(ValorRegistros)},                        // 6
    {11, cF, DS(PercAlvaras)},                           // 7
    {11, cG, DS(ValorAlvaras)},                          // 8
    {12, cF, DS(PercLicencasEstande)},                   // 9
    {12, cG, DS(ValorLicencasEstande)},                  // 10
    {13, cF, DS(PercTaxaIncorporacao)},                  // 11
    {13, cG, DS(ValorTaxaIncorporacao)},                 // 12
    {14, cF, DS(PercRegularizacoes)},                    // 13
    {14, cG, DS(ValorRegularizacoes)},                   // 14
    {15, cF, DS(PercOutrosEstande)},                     // 15
    {15, cG, DS(ValorOutrosEstande)},                    // 16
    {17, cF, DS(PercManutencaoEstande)},                 // 3
    {17, cG, DS(ValorManutencaoEstande)},                // 4
    {21, cF, DS(InicioPagamentoProjetos), kComoReal},    // 18
    {22, cF, DS(ParcelasProjetos), kComoReal},           // 19
    {24, cC, DS(PercParcelaProjetos[0])},                // 20
    {24, cD, DS(PercParcelaProjetos[1])},                // 21
    {24, cE, DS(PercParcelaProjetos[2])},                // 22
    {26, cD, DS(PercArquitetura)},                       // 24
    {26, cE, DS(ValorArquitetura)},                      // 25
    {27, cD, DS(PercEstrutura)},                         // 26
    {27, cE, DS(ValorEstrutura)},                        // 27
    {28, cD, DS(PercInstalacoes)},                       // 28
    {28, cE, DS(ValorInstalacoes)},                      // 29
    {29, cD, DS(PercPaisagismo)},                        // 30
    {29, cE, DS(ValorPaisagismo)},                       // 31
    {30, cD, DS(PercEspeciais)},                         // 32
    {30, cE, DS(ValorEspeciais)},                        // 33
    {31, cD, DS(PercArCondicionado)},                    // 34
    {31, cE, DS(ValorArCondicionado)},                   // 35
    {32, cD, DS(PercOutrosProjetos)},                    // 36
    {32, cE, DS(ValorOutrosProjetos)},                   // 37
    {38, cG, DS(InicioDespesasAdm), kComoReal},          // 38
    {39, cG, DS(TerminoDespesasAdm), kComoReal},         // 39
    {41, cF, DS(PercAdmIncorporacao)},                   // 40
    {41, cG, DS(ValorAdmIncorporacao)},                  // 41
    {42, cF, DS(PercAdmConstrucao)},                     // 42
    {42, cG, DS(ValorAdmConstrucao)},                    // 43
    {43, cF, DS(PercAdmCentral)},                        // 44
    {43, cG, DS(ValorAdmCentral)},                       // 45
    {44, cF, DS(PercOutrosAdm)},                         // 46
    {44, cG, DS(ValorOutrosAdm)},                        // 47
    {49, cE, DS(PercComissaoVendas)},                    // 51
    {50, cE, DS(PercGerencia)},                          // 53
    {51, cE, DS(PercPremios)},                           // 55
    {52, cG, DS(PrazoPagamentoCorretor)},                // 57
    {56, cH, DS(InicioDespesasPPM)},                     // 59
    {57, cH, DS(TerminoDespesasPPM)},                    // 60
    {59, cD, DS(PercVerbaSinteticaPPM)},                 // 61
    {59, cE, DS(ValorVerbaSinteticaPPM)},                // 62
    {60, cD, DS(PercVerbaTotalPPM)},                     // 81
    {60, cE, DS(ValorVerbaTotalPPM)},                    // 82
    {62, cE, DS(PercLancamento)},                        // 63
    {63, cE, DS(PercLancamento30)},                      // 65
    {64, cE, DS(Perc30a60)},                             // 66
    {65, cE, DS(Perc60a90)},                             // 67
    {60, cI, DS(PercMaterialEstande)},                   // 68
    {60, cJ, DS(ValorMaterialEstande)},                  // 69
    {61, cI, DS(PercEventos)},                           // 70
    {61, cJ, DS(ValorEventos)},                          // 71
    {62, cI, DS(PercMaquetes)},                          // 72
    {62, cJ, DS(ValorMaquetes)},                         // 73
    {63, cI, DS(PercFolders)},                           // 74
    {63, cJ, DS(ValorFolders)},                          // 75
    {64, cI, DS(PercBrindes)},                           // 76
    {64, cJ, DS(ValorBrindes)},                          // 77
    {65, cI, DS(PercOutrosMaterial)},                    // 78
    {65, cJ, DS(ValorOutrosMaterial)},                   // 79
    {67, cK, DS(PrazoPagamentoMaterial)},                // 80
    {74, cH, DS(InicioSeguros)},                         // 83
    {75, cH, DS(ParcelasSeguros)},                       // 84
    {78, cE, DS(PercRiscoEngenharia)},                   // 85
    {79, cE, DS(PercConclusaoObra)},                     // 86
    {80, cE, DS(PercResponsabilidadeCivil)},             // 87
    {81, cE, DS(PercGOC)},                               // 88
    {82, cE, DS(PercPTTS)},                              // 89
    {83, cE, DS(PercOutrosSeguros)},                     // 90
    {88, cH, DS(CondominioUnidade)},                     // 97
    {89, cH, DS(PercCondominioNaoVendidas)},             // 98
    {96, cG, DS(ValorContratoUnidade)},                  // 91
    {97, cG, DS(ValorIndividualizacaoUnidade)},          // 92
    {98, cG, DS(ValorConvencaoCondominio)},              // 93
    {99, cG, DS(ValorHabiteSe)},                         // 94
    {100, cG, DS(ValorOutrosLegalizacao)},               // 95
    {101, cG, DS(PrazoPagamentoLegalizacao), kComoReal}, // 96
    {107, cH, DS(PercInadimplencia)},                    // 99
};
#undef DS

// Who bears a brokerage rate, as the calculation charges it (the developer for 1, whether the brokerage is
// included in the prices or deducted from them; any other code is refused before a calculation).
const char* Onus(int codigo) { return kOnusCorretagem[Sim(codigo) ? 1 : 0]; }

} // namespace

// The month matrix comes from the caller; only the expense record and the study date are read from
// the model.
DadosDespesas LerDadosDespesas(CModeloEmpImob& m, Eigen::MatrixXd despesas)
{
    DadosDespesas d;
    d.dataEstudo = m.Propriedades().DataEstudo;
    m.LerDespesas(&d.despesas);
    d.mensais = std::move(despesas);
    return d;
}

void PreencherDespesas(IPlanilha& f, const DadosDespesas& d)
{
    const p_Despesas& p = d.despesas;
    // Writes every entry of kCamposDespesas first, then the cells that need a conversion: a
    // yes/no, codes shown plus 1 and the burden texts.
    EscreverCampos<p_Despesas>(f, kCamposDespesas, p);
    EscreverTexto(f, "F19", SimNao(p.ProjetosForaOrcamento));
    EscreverInteiro(f, "G47", InteiroSaturado(p.ModoCorretagem + 1LL));
    EscreverTexto(f, "G49", Onus(p.OnusComissao));
    EscreverTexto(f, "G50", Onus(p.OnusGerencia));
    EscreverInteiro(f, "K54", InteiroSaturado(p.ModoPPM + 1LL));
    // The expenses month table starts at row 112 with values from column D and no totals, so D to
    // F keep the matrix values instead of shares and a total.
    PreencherTabelaMensal(f, d.mensais, d.dataEstudo, 112, 4, false);
}

// ---------------------------------------------------------------------------------------------------------------
// Worksheet 10, taxes

namespace {

// IM names a p_Impostos member for the taxes field table and is undefined right after it.
#define IM(membro) MONTIVEL_CAMPO(p_Impostos, membro)
const CampoCelula<p_Impostos> kCamposTributos[] = {
    {7, 10, IM(RetIrpj)},
    {8, 10, IM(RetCsll)},
    {9, 10, IM(RetPis)},
    {10, 10, IM(RetCofins)},
    {14, 10, IM(Cofins)},
    {16, 10, IM(Pis)},
    {20, 10, IM(IrLucroReal)},
    {21, 10, IM(IrAdicional)},
    {22, 10, IM(CsllLucroReal)},
    {23, 10, IM(LimiteAdicionalIr)},
    {24, 10, IM(PrejuizosCompensar)},
    {25, 10, IM(IndiceCorrecao)},
    {26, 10, IM(ReceitaLucroRealObrigatorio)},
    {28, 10, IM(IrLucroPresumido)},
    {29, 10, IM(CsllLucroPresumido)},
    {33, 10, IM(ValorIptu)},
    {34, 10, IM(PercIptu)},
    {36, 10, IM(InicioIptu)},
    {37, 10, IM(ParcelasIptu)},
    {38, 10, IM(PercIptuNaoVendidas)},
    {40, 10, IM(ValorItbi)},
    {41, 10, IM(PercItbi)},
    {44, 10, IM(ValorForo)},
    {45, 10, IM(PercForo)},
    {47, 10, IM(InicioForo)},
    {48, 10, IM(ParcelasForo)},
    {50, 10, IM(ValorLaudemio)},
    {51, 10, IM(PercLaudemio)},
    {56, 10, IM(AliquotaIssqn)},
    {57, 10, IM(PercMaoObra)},
};
#undef IM

// The "" argument is the text for a basis code that has no name in the vocabulary table.
std::string TextoBase(int modo)
{
    return std::string(vocabulario::texto(vocabulario::Tabela::NomesBaseValorTributo, modo, ""));
}

} // namespace

void PreencherTributos(IPlanilha& f, const p_Impostos& i)
{
    // The regime's name is added only for an index inside kRegimeTributos; any other code leaves
    // D4 with the prefix alone, while J4 still shows the code plus 1.
    const bool regimeConhecido = i.Regime >= 0 && i.Regime < static_cast<int>(std::size(kRegimeTributos));
    EscreverTexto(f, "D4", std::string(kPrefixoRegimeTributos) + (regimeConhecido ? kRegimeTributos[i.Regime] : ""));
    EscreverInteiro(f, "J4", InteiroSaturado(i.Regime + 1LL));
    EscreverCampos<p_Impostos>(f, kCamposTributos, i);
    // The value basis of each land fee: its code + 1 in H and its text in J.
    const std::pair<int, int> bases[] = {{32, i.ModoIptu}, {39, i.ModoItbi}, {43, i.ModoForo}, {49, i.ModoLaudemio}};
    // Example: ModoIptu 0 writes 1 in H32 and the first basis name in J32.
    for (const auto& [linha, modo] : bases) {
        EscreverInteiro(f, {linha, 8}, InteiroSaturado(modo + 1LL));
        EscreverTexto(f, {linha, 10}, TextoBase(modo));
    }
    // An ISSQN form outside kFormaIssqn shows kFormaIssqnOutra, while H55 still gets the code plus
    // 1.
    const bool formaConhecida = i.FormaIssqn >= 0 && i.FormaIssqn < static_cast<int>(std::size(kFormaIssqn));
    EscreverTexto(f, "I55", formaConhecida ? kFormaIssqn[i.FormaIssqn] : kFormaIssqnOutra);
    EscreverInteiro(f, "H55", InteiroSaturado(i.FormaIssqn + 1LL));
}
