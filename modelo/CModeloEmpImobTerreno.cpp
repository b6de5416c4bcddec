// Land (column 3), land acquisition (column 4) and land financing (column 5) blocks of "MVL_DATA".

#include "modelo/CModeloEmpImob.h"
#include "modelo/CelulasBlocos.h"
#include "modelo/registros/TaxasEquivalentes.h"

namespace {

constexpr int kColunaTerreno = 3;
constexpr int kColunaAquisicao = 4;
constexpr int kColunaFinTerreno = 5;
// Row 11 of column 3 is the cell of ReferenciaValorMercado in kCamposTerreno, and row 1 of column
// 4 is the cell of FormaPagamentoTerreno; the two single-cell writers below change only that one
// cell.
constexpr int kLinhaFormaAvaliacao = 11;
constexpr int kLinhaFormaPagamento = 1;

#define T(membro) MONTIVEL_CAMPO(p_Terreno, membro)
// Rows 1–13 of column 3, one field per row, in row order.
const CampoCelula<p_Terreno> kCamposTerreno[] = {
    {1, kColunaTerreno, T(AreaTerreno)},
    {2, kColunaTerreno, T(CoefAproveitamentoBasico)},
    {3, kColunaTerreno, T(CoefAproveitamentoMaximo)},
    {4, kColunaTerreno, T(CoefOutorgaOnerosa)},
    {5, kColunaTerreno, T(CoefAdotado)},
    {6, kColunaTerreno, T(PrecoMinimo)},
    {7, kColunaTerreno, T(PrecoMedio)},
    {8, kColunaTerreno, T(PrecoMaximo)},
    {9, kColunaTerreno, T(PrecoArbitrado)},
    {10, kColunaTerreno, T(PrecoAdotado)},
    {11, kColunaTerreno, T(ReferenciaValorMercado)},
    {12, kColunaTerreno, T(PercentualVGVTerreno)},
    {13, kColunaTerreno, T(ValorVenal)},
};
#undef T

#define A(membro) MONTIVEL_CAMPO(p_AquisicaoTerreno, membro)
constexpr int cA = kColunaAquisicao;
// Rows 1–21 of column 4, each once; rows 2 and 5 come after row 6, and since every entry has its
// own member and its own cell, that order changes nothing that is read or stored.
const CampoCelula<p_AquisicaoTerreno> kCamposAquisicao[] = {
    {1, cA, A(FormaPagamentoTerreno)},
    {3, cA, A(InicioPagamentoTerreno)},
    {4, cA, A(PrazoPagamentoTerreno)},
    {6, cA, A(JurosParcelasTerreno)},
    {2, cA, A(ReservadoAquisicao)},
    {5, cA, A(PercentualSinalTerreno)},
    {7, cA, A(TaxaJurosTerreno)},
    {8, cA, A(DespesasCartoriais)},
    {9, cA, A(ValorOutorgaOnerosa)},
    {10, cA, A(DespesasJuridicas)},
    {11, cA, A(PercDespesasJuridicas)},
    {12, cA, A(Licencas)},
    {13, cA, A(PercLicencas)},
    {14, cA, A(Comissao)},
    {15, cA, A(PercComissao)},
    {16, cA, A(ObrasTerreno)},
    {17, cA, A(PercObrasTerreno)},
    {18, cA, A(TaxasTerreno)},
    {19, cA, A(PercTaxasTerreno)},
    {20, cA, A(OutrasDespesasTerreno)},
    {21, cA, A(PercOutrasDespesasTerreno)},
};
#undef A

#define P(membro) MONTIVEL_CAMPO(p_ParcelasTerreno, membro)
// The cost rows 8–21 of column 4 again, as a second view: even rows 10–20 fill Valores[0..5] and
// odd rows 11–21 fill Percentuais[0..5], so a value and its percentage share an index (rows 12 and
// 13 are Valores[1] and Percentuais[1]).
const CampoCelula<p_ParcelasTerreno> kCamposParcelasTerreno[] = {
    {8, cA, P(DespesasCartoriais)}, {9, cA, P(ValorOutorgaOnerosa)}, {10, cA, P(Valores[0])},
    {12, cA, P(Valores[1])},        {14, cA, P(Valores[2])},         {16, cA, P(Valores[3])},
    {18, cA, P(Valores[4])},        {20, cA, P(Valores[5])},         {11, cA, P(Percentuais[0])},
    {13, cA, P(Percentuais[1])},    {15, cA, P(Percentuais[2])},     {17, cA, P(Percentuais[3])},
    {19, cA, P(Percentuais[4])},    {21, cA, P(Percentuais[5])},
};
#undef P

// JurosParcelas (row 6) is a bool and read apart; the monthly rate has no cell.
#define C(membro) MONTIVEL_CAMPO(p_CondicoesAquisicaoTerreno, membro)
const CampoCelula<p_CondicoesAquisicaoTerreno> kCamposCondicoes[] = {
    {3, cA, C(InicioPagamento)},
    {4, cA, C(PrazoPagamento)},
    {5, cA, C(PercentualSinal)},
    {7, cA, C(TaxaJurosAnual)},
};
#undef C

// FinanciaTerreno (row 1) is a bool and read apart; the two last months have no cell.
#define F(membro) MONTIVEL_CAMPO(p_FinanciamentoTerreno, membro)
constexpr int cF = kColunaFinTerreno;
// Rows 2–25 of column 5 except row 11: ValorDespesas[i] lies in row 14 + 2i and PercDespesas[i] in
// row 15 + 2i, so index 5 is rows 24 and 25.
const CampoCelula<p_FinanciamentoTerreno> kCamposFinTerreno[] = {
    {8, cF, F(PercParcela1)},      {9, cF, F(PercParcela2)},       {12, cF, F(JurosCarencia)},
    {13, cF, F(JurosAmortizacao)}, {15, cF, F(PercDespesas[0])},   {17, cF, F(PercDespesas[1])},
    {19, cF, F(PercDespesas[2])},  {21, cF, F(PercDespesas[3])},   {23, cF, F(PercDespesas[4])},
    {25, cF, F(PercDespesas[5])},  {10, cF, F(PercParcela3)},      {14, cF, F(ValorDespesas[0])},
    {16, cF, F(ValorDespesas[1])}, {18, cF, F(ValorDespesas[2])},  {20, cF, F(ValorDespesas[3])},
    {22, cF, F(ValorDespesas[4])}, {24, cF, F(ValorDespesas[5])},  {2, cF, F(Montante)},
    {3, cF, F(InicioLiberacao)},   {4, cF, F(ParcelasLiberacao)},  {5, cF, F(InicioAmortizacao)},
    {6, cF, F(PrazoAmortizacao)},  {7, cF, F(SistemaAmortizacao)},
};
#undef F

} // namespace

int CModeloEmpImob::LerTerreno(p_Terreno* saida)
{
    // With no workbook or a null saida it returns 0 and writes nothing to saida.
    if (!m_pDados || saida == nullptr) return 0;
    LerCampos<p_Terreno>(*m_pDados, kCamposTerreno, *saida);
    return 1;
}

int CModeloEmpImob::GravarTerreno(const p_Terreno& terreno)
{
    IPlanilha& dados = Dados();
    // GravarCampos takes a non-const record because its accessors hand out non-const pointers; the
    // copy leaves the caller's const argument untouched.
    p_Terreno copia = terreno;
    GravarCampos<p_Terreno>(dados, kCamposTerreno, copia);
    return 1;
}

int CModeloEmpImob::LerAquisicaoTerreno(p_AquisicaoTerreno* saida)
{
    if (!m_pDados || saida == nullptr) return 0;
    LerCampos<p_AquisicaoTerreno>(*m_pDados, kCamposAquisicao, *saida);
    return 1;
}

int CModeloEmpImob::GravarAquisicaoTerreno(const p_AquisicaoTerreno& aquisicao)
{
    IPlanilha& dados = Dados();
    p_AquisicaoTerreno copia = aquisicao;
    GravarCampos<p_AquisicaoTerreno>(dados, kCamposAquisicao, copia);
    return 1;
}

int CModeloEmpImob::LerValoresAquisicaoTerreno(p_ParcelasTerreno* saida)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr) return 0;
    LerCampos<p_ParcelasTerreno>(dados, kCamposParcelasTerreno, *saida);
    return 1;
}

int CModeloEmpImob::LerCondicoesAquisicaoTerreno(p_CondicoesAquisicaoTerreno* saida)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr) return 0;
    // Besides filling saida, this stores rows 6 and 7 in m_Propriedades, so the model's own copy
    // follows the file on every read.
    m_Propriedades.JurosParcelasTerreno = dados.LerInteiro(6, kColunaAquisicao);
    m_Propriedades.TaxaJurosTerreno = dados.LerReal(7, kColunaAquisicao);
    LerCampos<p_CondicoesAquisicaoTerreno>(dados, kCamposCondicoes, *saida);
    // Only a code of exactly 1 counts as yes here, unlike the not-zero rule used for row 1 of
    // column 5.
    saida->JurosParcelas = LerLogico(dados, 6, kColunaAquisicao, true);
    // Runs after LerCampos so the monthly rate is derived from the annual rate just read.
    saida->TaxaJurosMensal = TaxaMensalDeAnual(saida->TaxaJurosAnual);
    return 1;
}

int CModeloEmpImob::LerFinanciamentoTerreno(p_FinanciamentoTerreno* saida)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr) return 0;
    LerCampos<p_FinanciamentoTerreno>(dados, kCamposFinTerreno, *saida);
    // Any nonzero code counts as financing the land.
    saida->FinanciaTerreno = LerLogico(dados, 1, kColunaFinTerreno);
    return 1;
}

int CModeloEmpImob::GravarFinanciamentoTerreno(const p_FinanciamentoTerreno& financiamento)
{
    IPlanilha& dados = Dados();
    p_FinanciamentoTerreno copia = financiamento;
    GravarCampos<p_FinanciamentoTerreno>(dados, kCamposFinTerreno, copia);
    // Row 1 is not in kCamposFinTerreno, so the bool is stored here as 1 or 0.
    dados.GravarInteiro(1, kColunaFinTerreno, financiamento.FinanciaTerreno ? 1 : 0);
    return 1;
}

int CModeloEmpImob::GravarFormaPagamentoTerreno(int forma)
{
    Dados().GravarInteiro(kLinhaFormaPagamento, kColunaAquisicao, forma);
    return 1;
}

int CModeloEmpImob::GravarFormaAvaliacaoTerreno(int avaliacao)
{
    Dados().GravarInteiro(kLinhaFormaAvaliacao, kColunaTerreno, avaliacao);
    return 1;
}

int CModeloEmpImob::LerValorInvolutivoTerreno(double* saida)
{
    if (!m_pDados || saida == nullptr) return 0;
    // Only an empty cell falls back to the feasibility VPL; a cell holding 0 reads as 0.
    if (m_pDados->Tipo(kLinhaValorInvolutivoTerreno, kColunaTerreno) == TipoCelula::Vazia)
        *saida = m_Resultados.Viabilidade.VPL;
    else
        *saida = m_pDados->LerReal(kLinhaValorInvolutivoTerreno, kColunaTerreno);
    return 1;
}

int CModeloEmpImob::GravarValorInvolutivoTerreno(double valor)
{
    Dados().GravarReal(kLinhaValorInvolutivoTerreno, kColunaTerreno, valor);
    return 1;
}
