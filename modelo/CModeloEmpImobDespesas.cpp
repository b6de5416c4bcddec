// Expense pages (column 11), production financing (column 10, one band per stage) and loans (column 12, one band
// per loan) of "MVL_DATA".

#include "modelo/CModeloEmpImob.h"
#include "modelo/CelulasBlocos.h"

#include <algorithm>

namespace {

// Column of the production-financing bands. Stage s's field at table row r sits at row r + 30 s.
constexpr int kColunaFinanciamento = 10;
constexpr int kColunaDespesas = 11;
// Column of the loans page. It holds the loan count at row 1 and then one band per loan.
constexpr int kColunaEmprestimos = 12;
// Rows per stage band. The table uses rows 1..25, so bands never overlap. For example, stage 2's
// PercentualDespesa[0] (row 14) lands at row 74, and stage 9's band covers rows 271..295.
constexpr int kFaixaFinanciamento = 30;
// Rows per loan band. The loan fields use rows 2..26, so row 1 of loan 0's band stays free for the
// count at (1,12). Loan 9's fields fall on rows 272..296.
constexpr int kFaixaEmprestimo = 30;
constexpr int kLinhaQtdEmprestimos = 1;

#define D(membro) MONTIVEL_CAMPO(p_Despesas, membro)
constexpr int cD = kColunaDespesas;
// Rows in field order: 1-57, 100, 101, 58-60, 81, 82, 63-69, 71, 70, 73, 72, 75, 74, 77, 76, 79, 78, 80, 61, 62,
// 83-99.
const CampoCelula<p_Despesas> kCamposDespesas[] = {
    {1, cD, D(InicioDespesasEstande)},
    {2, cD, D(PrazoEstande)},
    {3, cD, D(PercManutencaoEstande)},
    {4, cD, D(ValorManutencaoEstande)},
    {5, cD, D(PercRegistros)},
    {6, cD, D(ValorRegistros)},
    {7, cD, D(PercAlvaras)},
    {8, cD, D(ValorAlvaras)},
    {9, cD, D(PercLicencasEstande)},
    {10, cD, D(ValorLicencasEstande)},
    {11, cD, D(PercTaxaIncorporacao)},
    {12, cD, D(ValorTaxaIncorporacao)},
    {13, cD, D(PercRegularizacoes)},
    {14, cD, D(ValorRegularizacoes)},
    {15, cD, D(PercOutrosEstande)},
    {16, cD, D(ValorOutrosEstande)},
    {17, cD, D(ProjetosForaOrcamento)},
    {18, cD, D(InicioPagamentoProjetos)},
    {19, cD, D(ParcelasProjetos)},
    {20, cD, D(PercParcelaProjetos[0])},
    {21, cD, D(PercParcelaProjetos[1])},
    {22, cD, D(PercParcelaProjetos[2])},
    {23, cD, D(PercParcelaProjetos[3])},
    {24, cD, D(PercArquitetura)},
    {25, cD, D(ValorArquitetura)},
    {26, cD, D(PercEstrutura)},
    {27, cD, D(ValorEstrutura)},
    {28, cD, D(PercInstalacoes)},
    {29, cD, D(ValorInstalacoes)},
    {30, cD, D(PercPaisagismo)},
    {31, cD, D(ValorPaisagismo)},
    {32, cD, D(PercEspeciais)},
    {33, cD, D(ValorEspeciais)},
    {34, cD, D(PercArCondicionado)},
    {35, cD, D(ValorArCondicionado)},
    {36, cD, D(PercOutrosProjetos)},
    {37, cD, D(ValorOutrosProjetos)},
    {38, cD, D(InicioDespesasAdm)},
    {39, cD, D(TerminoDespesasAdm)},
    {40, cD, D(PercAdmIncorporacao)},
    {41, cD, D(ValorAdmIncorporacao)},
    {42, cD, D(PercAdmConstrucao)},
    {43, cD, D(ValorAdmConstrucao)},
    {44, cD, D(PercAdmCentral)},
    {45, cD, D(ValorAdmCentral)},
    {46, cD, D(PercOutrosAdm)},
    {47, cD, D(ValorOutrosAdm)},
    {48, cD, D(ModoCorretagem)},
    {49, cD, D(OnusComissao)},
    {50, cD, D(OnusGerencia)},
    {51, cD, D(PercComissaoVendas)},
    {52, cD, D(ValorComissaoVendas)},
    {53, cD, D(PercGerencia)},
    {54, cD, D(ValorGerencia)},
    {55, cD, D(PercPremios)},
    {56, cD, D(ValorPremios)},
    {57, cD, D(PrazoPagamentoCorretor)},
    {100, cD, D(CorretagemParcelada)},
    {101, cD, D(ParcelasCorretagem)},
    {58, cD, D(ModoPPM)},
    {59, cD, D(InicioDespesasPPM)},
    {60, cD, D(TerminoDespesasPPM)},
    {81, cD, D(PercVerbaTotalPPM)},
    {82, cD, D(ValorVerbaTotalPPM)},
    {63, cD, D(PercLancamento)},
    {64, cD, D(Reservado64)},
    {65, cD, D(PercLancamento30)},
    {66, cD, D(Perc30a60)},
    {67, cD, D(Perc60a90)},
    {68, cD, D(PercMaterialEstande)},
    {69, cD, D(ValorMaterialEstande)},
    {71, cD, D(ValorEventos)},
    {70, cD, D(PercEventos)},
    {73, cD, D(ValorMaquetes)},
    {72, cD, D(PercMaquetes)},
    {75, cD, D(ValorFolders)},
    {74, cD, D(PercFolders)},
    {77, cD, D(ValorBrindes)},
    {76, cD, D(PercBrindes)},
    {79, cD, D(ValorOutrosMaterial)},
    {78, cD, D(PercOutrosMaterial)},
    {80, cD, D(PrazoPagamentoMaterial)},
    {61, cD, D(PercVerbaSinteticaPPM)},
    {62, cD, D(ValorVerbaSinteticaPPM)},
    {83, cD, D(InicioSeguros)},
    {84, cD, D(ParcelasSeguros)},
    {85, cD, D(PercRiscoEngenharia)},
    {86, cD, D(PercConclusaoObra)},
    {87, cD, D(PercResponsabilidadeCivil)},
    {88, cD, D(PercGOC)},
    {89, cD, D(PercPTTS)},
    {90, cD, D(PercOutrosSeguros)},
    {91, cD, D(ValorContratoUnidade)},
    {92, cD, D(ValorIndividualizacaoUnidade)},
    {93, cD, D(ValorConvencaoCondominio)},
    {94, cD, D(ValorHabiteSe)},
    {95, cD, D(ValorOutrosLegalizacao)},
    {96, cD, D(PrazoPagamentoLegalizacao)},
    {97, cD, D(CondominioUnidade)},
    {98, cD, D(PercCondominioNaoVendidas)},
    {99, cD, D(PercInadimplencia)},
};
#undef D

#define F(membro) MONTIVEL_CAMPO(p_FinanciamentoProducao, membro)
constexpr int cF = kColunaFinanciamento;
// Field-to-row table shared by the reader and the writer. A field moved here moves in both, so
// files written with the old row read wrongly.
const CampoCelula<p_FinanciamentoProducao> kCamposFinanciamento[] = {
    {1, cF, F(EtapaFinanciada)},       {2, cF, F(PercentualFinanciamento)}, {3, cF, F(MesFormalizacao)},
    {4, cF, F(LiberacaoRecursos)},     {5, cF, F(SistemaAmortizacao)},      {6, cF, F(PrazoAmortizacao)},
    {7, cF, F(PercentualParcela[0])},  {8, cF, F(PercentualParcela[1])},    {9, cF, F(PercentualParcela[2])},
    {10, cF, F(PercentualParcela[3])}, {11, cF, F(JurosAmortizacao)},       {12, cF, F(Carencia)},
    {13, cF, F(JurosCarencia)},        {14, cF, F(PercentualDespesa[0])},   {15, cF, F(PercentualDespesa[1])},
    {16, cF, F(PercentualDespesa[2])}, {17, cF, F(PercentualDespesa[3])},   {18, cF, F(PercentualDespesa[4])},
    {19, cF, F(PercentualDespesa[5])}, {20, cF, F(ValorDespesa[0])},        {21, cF, F(ValorDespesa[1])},
    {22, cF, F(ValorDespesa[2])},      {23, cF, F(ValorDespesa[3])},        {24, cF, F(ValorDespesa[4])},
    {25, cF, F(ValorDespesa[5])},
};
#undef F

// ConsiderarEmprestimo (row 20) is a bool and read apart; the two last months have no cell.
#define E(membro) MONTIVEL_CAMPO(p_Emprestimo, membro)
constexpr int cE = kColunaEmprestimos;
// Loan fields start at row 2 so they never touch the count cell. Row 20 is skipped here and
// handled through kLinhaConsiderarEmprestimo.
const CampoCelula<p_Emprestimo> kCamposEmprestimo[] = {
    {2, cE, E(PercentualParcela[0])},
    {3, cE, E(PercentualParcela[1])},
    {4, cE, E(PercentualParcela[2])},
    {5, cE, E(PercentualParcela[3])},
    {6, cE, E(JurosCarencia)},
    {7, cE, E(JurosAmortizacao)},
    {8, cE, E(PercentualDespesa[0])},
    {9, cE, E(PercentualDespesa[1])},
    {10, cE, E(PercentualDespesa[2])},
    {11, cE, E(PercentualDespesa[3])},
    {12, cE, E(PercentualDespesa[4])},
    {13, cE, E(PercentualDespesa[5])},
    {14, cE, E(ValorDespesa[0])},
    {15, cE, E(ValorDespesa[1])},
    {16, cE, E(ValorDespesa[2])},
    {17, cE, E(ValorDespesa[3])},
    {18, cE, E(ValorDespesa[4])},
    {19, cE, E(ValorDespesa[5])},
    {21, cE, E(Montante)},
    {22, cE, E(MesLiberacao)},
    {23, cE, E(Parcelas)},
    {24, cE, E(SistemaAmortizacao)},
    {25, cE, E(MesInicioAmortizacao)},
    {26, cE, E(PrazoAmortizacao)},
};
#undef E
// Row, inside each loan band, of the include-this-loan flag. It is stored as the integer 1 or 0.
constexpr int kLinhaConsiderarEmprestimo = 20;

} // namespace

int CModeloEmpImob::LerDespesas(p_Despesas* saida)
{
    // Unlike the other block readers, a missing data worksheet or a null output gives 0 here
    // rather than a failure. Callers must check the result before using the record.
    if (!m_pDados || saida == nullptr) return 0;
    // Only the fields in kCamposDespesas are read. Any other member of the record keeps the value
    // the caller gave it.
    LerCampos<p_Despesas>(*m_pDados, kCamposDespesas, *saida);
    return 1;
}

int CModeloEmpImob::GravarDespesas(const p_Despesas& despesas)
{
    // Taken first, so a closed workbook raises before any cell is written.
    IPlanilha& dados = Dados();
    p_Despesas copia = despesas;
    GravarCampos<p_Despesas>(dados, kCamposDespesas, copia);
    return 1;
}

// Row 48 is ModoCorretagem. A code that Sim accepts gives 1, any other gives 0.
int CModeloEmpImob::CorretagemInclusa() { return Sim(Dados().LerInteiro(48, kColunaDespesas)) ? 1 : 0; }

// Who bears a rate is read as the brokerage series reads it (1 the developer); any other code is refused before a
// calculation.
double CModeloEmpImob::TaxaCorretagemIncorporador()
{
    const IPlanilha& dados = Dados();
    // When brokerage is included, the developer bears no rate and the other cells are not read.
    if (Sim(dados.LerInteiro(48, kColunaDespesas))) return 0.0;
    // The prize rate (row 55) always counts. The commission (51) and management (53) rates are
    // added only when their bearer codes (49, 50) pass Sim. For example, prizes 1, commission 4
    // with its bearer accepted and management 2 with its bearer refused give 5.
    double taxa = dados.LerReal(55, kColunaDespesas);
    if (Sim(dados.LerInteiro(49, kColunaDespesas))) taxa += dados.LerReal(51, kColunaDespesas);
    if (Sim(dados.LerInteiro(50, kColunaDespesas))) taxa += dados.LerReal(53, kColunaDespesas);
    return taxa;
}

int CModeloEmpImob::LerFinanciamentoProducao(p_FinanciamentoProducao* saida, int etapa)
{
    // Dados() runs before the argument checks. A missing worksheet therefore raises even when
    // saida is null or the stage is out of range.
    const IPlanilha& dados = Dados();
    if (saida == nullptr || !EtapaValida(etapa)) return 0;
    // The stage's band offset is added to every table row, so stage 0 reads rows 1..25 unshifted.
    LerCampos<p_FinanciamentoProducao>(dados, kCamposFinanciamento, *saida, kFaixaFinanciamento * etapa);
    return 1;
}

int CModeloEmpImob::GravarFinanciamentoProducao(const p_FinanciamentoProducao& financiamento, int etapa)
{
    IPlanilha& dados = Dados();
    // A stage outside 0..9 is refused before any cell is written.
    if (!EtapaValida(etapa)) return 0;
    p_FinanciamentoProducao copia = financiamento;
    GravarCampos<p_FinanciamentoProducao>(dados, kCamposFinanciamento, copia, kFaixaFinanciamento * etapa);
    return 1;
}

int CModeloEmpImob::LerEmprestimos(p_Emprestimo* saida, int emprestimo)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr || !EmprestimoValido(emprestimo)) return 0;
    // Loan k's fields lie 30 k rows below loan 0's. The flag row below is shifted by the same
    // amount.
    const int deslocamento = kFaixaEmprestimo * emprestimo;
    LerCampos<p_Emprestimo>(dados, kCamposEmprestimo, *saida, deslocamento);
    // The flag is read apart from the table because LerCampos handles only the table's fields.
    saida->ConsiderarEmprestimo = LerLogico(dados, kLinhaConsiderarEmprestimo + deslocamento, kColunaEmprestimos);
    return 1;
}

int CModeloEmpImob::GravarEmprestimo(const p_Emprestimo& emprestimo, int indice)
{
    IPlanilha& dados = Dados();
    if (!EmprestimoValido(indice)) return 0;
    const int deslocamento = kFaixaEmprestimo * indice;
    p_Emprestimo copia = emprestimo;
    GravarCampos<p_Emprestimo>(dados, kCamposEmprestimo, copia, deslocamento);
    // Only 1 or 0 is stored, whatever the flag held, so LerLogico reads back exactly what was
    // written.
    dados.GravarInteiro(kLinhaConsiderarEmprestimo + deslocamento, kColunaEmprestimos,
                        emprestimo.ConsiderarEmprestimo ? 1 : 0);
    return 1;
}

int CModeloEmpImob::QtdEmprestimos()
{
    // The loans page holds at most ten bands: a count outside 0..10 would read bands that are not loans.
    const int qtd = std::clamp(Dados().LerInteiro(kLinhaQtdEmprestimos, kColunaEmprestimos), 0, kMaxEmprestimos);
    // Each call overwrites the record's loan count with the clamped stored one. A count set
    // through DefinirPropriedades but not yet stored is therefore lost. For example, a stored 14
    // gives 10 and a stored -3 gives 0.
    m_Propriedades.NumeroEmprestimos = qtd;
    return qtd;
}

int CModeloEmpImob::QtdEmprestimosArmazenada(std::vector<TextoEmNumero>* textosEmNumeros) const
{
    const IPlanilha& dados = Dados();
    // Unlike QtdEmprestimos, the raw stored count is returned with no clamping. The checks before
    // a calculation can then name an out-of-range value.
    const int qtd = dados.LerInteiro(kLinhaQtdEmprestimos, kColunaEmprestimos);
    // Only a zero can hide a text that was read as 0, so nonzero counts skip the text lookup.
    if (textosEmNumeros && qtd == 0)
        if (std::string texto = TextoEmCelulaNumerica(dados, kLinhaQtdEmprestimos, kColunaEmprestimos); !texto.empty())
            textosEmNumeros->push_back(
                {BlocoTexto::QtdEmprestimos, nullptr, -1, -1, nullptr, &kDominioQtdEmprestimos, std::move(texto)});
    return qtd;
}

void CModeloEmpImob::GravarQtdEmprestimos(int qtd)
{
    // A count of 0 or above 10 becomes 1. This writer therefore never stores zero loans, although
    // QtdEmprestimos can answer 0 for a stored 0.
    if (qtd < 1 || qtd > kMaxEmprestimos) qtd = 1;
    // The record is updated before the cell. Both end up holding the same adjusted count when the
    // write succeeds.
    m_Propriedades.NumeroEmprestimos = qtd;
    Dados().GravarInteiro(kLinhaQtdEmprestimos, kColunaEmprestimos, qtd);
}
