/*
 * Lays out the expenses sheet and the two credit sheets from one monthly series of the source
 * each. Fixed headers come first, then one row per month written by the shared series writer. Both
 * credit sheets use one builder, which places six-quantity blocks side by side. It copies the
 * series as stored into blocks 1 onward and computes block 0 as the month-by-month sum over
 * elements. Production financing sizes its blocks by the sheet's stage count, and loans by the
 * stored loan count clamped to the sheet's limit.
 */
#include "resultados/folhas/FolhasDespesasCredito.h"

#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"
#include "resultados/folhas/AuxiliaresFolha.h"

#include <algorithm>

namespace {

constexpr int kTipoDespesas = 8;
constexpr int kTipoFinanciamentoProducao = 9;
constexpr int kTipoEmprestimos = 11;
constexpr int kLinhaPrimeiroMes = 7;
constexpr int kQtdGruposDespesa = 11;
constexpr int kQuantidadesCredito = 6;

// A sheet of six-column credit blocks: block 0 sums every element (stage or loan) month by month, block b shows
// element b. `elementos` is how many the sheet lays out; the series is read within its real shape, so an element it
// lacks reads as zeros.
void MontarFolhaBlocosCredito(FolhaResultado& folha, const IFonteResultados& fonte, int tipo, SerieResultado serie,
                              int elementos, const char* rotuloElemento, int colunasExtras)
{
    folha.AdicionarColuna(30);
    folha.AdicionarColuna(100);
    folha.AdicionarColuna(60);
    // Example: 2 elements and no extra columns give 18 more columns after the three fixed ones, so
    // blocks 0-2 occupy columns 3-20.
    folha::CriarColunas(folha, 6 * (elementos + 1) + colunasExtras, 100, 100);
    folha.AdicionarLinhas(kLinhaPrimeiroMes);
    folha::EscreverTitulo(folha, TituloFolha(tipo, fonte.TipoEstudo()), 8);
    folha::EscreverCabecalho(folha, {1, 5, 1, 6}, QStringLiteral("Data Referência"));
    folha::EscreverCabecalho(folha, {2, 5, 2, 6}, QStringLiteral("Mês"));
    const char* const quantidades[kQuantidadesCredito] = {
        "Aporte Recursos", "Saldo Devedor (sem juros)", "TAC, TAO, EVT, AJUR, AOPER e OUTROS", "Amortização", "Juros",
        "Pagamentos"};
    // Block 0 gets only its six quantity headers. From block 1 onward, each block also gets a
    // merged heading numbered b over its six columns in row 4.
    for (int b = 0; b <= elementos; ++b) {
        const int c = ColunaBlocoCredito(b);
        if (b > 0)
            folha.EscreverCelulaMesclada({c, 4, c + 5, 4}, folha::Utf8(rotuloElemento).arg(b), AlinharCentro,
                                         kVerticalMeio, true, true, false, folha::kFundoCabecalho1, folha::kTextoCorpo);
        for (int q = 0; q < kQuantidadesCredito; ++q)
            folha::EscreverCabecalho(folha, {c + q, 5, c + q, 6}, folha::Utf8(quantidades[q]), true);
    }

    const Eigen::MatrixXd s = fonte.Serie(serie);
    const int meses = static_cast<int>(s.rows());
    folha.AdicionarLinhas(meses + 1);
    // Element e's quantity q is series column 6e + q and sheet column 9 + 6e + q. The per-element
    // blocks are therefore the series copied in order, starting at block 1.
    folha::EscreverMesesSerie(folha, fonte.DataEstudo(), s, kLinhaPrimeiroMes, ColunaBlocoCredito(1),
                              kQuantidadesCredito * elementos);
    for (int k = 0; k < meses; ++k)
        for (int q = 0; q < kQuantidadesCredito; ++q) {
            double soma = 0.0;
            // Block 0's quantity q sums series columns q, 6 + q, 12 + q and so on. With 2
            // elements, the interest total of month k is s(k, 4) + s(k, 10).
            for (int e = 0; e < elementos; ++e) soma += folha::ValorSerie(s, k, kQuantidadesCredito * e + q);
            folha::EscreverNumero(folha, kLinhaPrimeiroMes + k, ColunaBlocoCredito(0) + q, soma, 2, 0, folha::kTraco);
        }
}

} // namespace

void MontarPlanilhaDespesas(FolhaResultado& folha, const IFonteResultados& fonte)
{
    folha::CriarColunas(folha, {30, 100, 60, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    folha.AdicionarLinhas(kLinhaPrimeiroMes);
    folha::EscreverTitulo(folha, TituloFolha(kTipoDespesas, fonte.TipoEstudo()), 13);
    const char* const cabecalhos[2 + kQtdGruposDespesa] = {"Data Referência",
                                                           "Mês",
                                                           "Iniciais e Estande",
                                                           "Projetos fora Orçamento das Obras",
                                                           "Administrativas / Gerenciais",
                                                           "Corretagem",
                                                           "Comerciais: PPM",
                                                           "Seguros",
                                                           "IPTU Unid. Não Vendidas",
                                                           "Condominio Unid. Não Vendidas",
                                                           "Legalização após conclusão obras",
                                                           "Inadimplência não recuperável",
                                                           "ISSQN fora do orçamento das obras"};
    // Thirteen headers fill columns 1-13, each merged over rows 4-6. The eleven groups start at
    // column 3, matching where the series writer below begins.
    for (int c = 0; c < 2 + kQtdGruposDespesa; ++c)
        folha::EscreverCabecalho(folha, {c + 1, 4, c + 1, 6}, folha::Utf8(cabecalhos[c]));
    const Eigen::MatrixXd s = fonte.Serie(SerieResultado::Despesas);
    folha.AdicionarLinhas(static_cast<int>(s.rows()) + 1);
    folha::EscreverMesesSerie(folha, fonte.DataEstudo(), s, kLinhaPrimeiroMes, 3, kQtdGruposDespesa);
}

void MontarPlanilhaFinanciamentoProducao(FolhaResultado& folha, const IFonteResultados& fonte)
{
    MontarFolhaBlocosCredito(folha, fonte, kTipoFinanciamentoProducao, SerieResultado::FinanciamentoProducao,
                             folha::EtapasDaFolha(fonte), "Etapa: %1", 0);
}

void MontarPlanilhaEmprestimos(FolhaResultado& folha, const IFonteResultados& fonte)
{
    // A stored loan count outside 0..10 never sizes the sheet.
    const int emprestimos = std::clamp(fonte.Entradas().QtdEmprestimos, 0, kMaxEmprestimosFolha);
    // One more column than the blocks need, left empty.
    MontarFolhaBlocosCredito(folha, fonte, kTipoEmprestimos, SerieResultado::Emprestimos, emprestimos, "Empréstimo: %1",
                             1);
}
