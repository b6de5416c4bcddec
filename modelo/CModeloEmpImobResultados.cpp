// The results store: "MVL_DATA_RESULTADOS", placed by study kind (1 involutive; any other kind feasibility).

#include "modelo/CModeloEmpImob.h"

#include "modelo/CampoCelula.h"

#include <array>
#include <string>

namespace {

using CampoInv = CampoCelula<ResultadoInvolutivo>;
#define RI(membro) MONTIVEL_CAMPO(ResultadoInvolutivo, membro)
// Involutive fields sit in column 2, rows 1 to 15, in the order the record declares them.
const std::array kCamposInvolutivo = std::to_array<CampoInv>({
    {1, 2, RI(Presente)},
    {2, 2, RI(ResultadoMC)},
    {3, 2, RI(Iteracoes)},
    {4, 2, RI(VPL)},
    {5, 2, RI(ValorTerreno)},
    {6, 2, RI(TotalObras)},
    {7, 2, RI(MesesAntesObras)},
    {8, 2, RI(ResumoDespesas1)},
    {15, 2, RI(VGVLiquidoCorretagem)},
    {9, 2, RI(ResumoDespesas2)},
    {10, 2, RI(ResumoDespesas3)},
    {11, 2, RI(ResumoDespesas4)},
    {12, 2, RI(ResumoDespesas5)},
    {13, 2, RI(TaxaMensal)},
    {14, 2, RI(TIR)},
});
#undef RI
// The land value is also written to this row. In the feasibility layout, this row holds
// Parametros.PermutaOrcamento, so what a file has there depends on the study kind it was written
// with.
constexpr int kLinhaCopiaValorTerreno = 23;

using CampoViab = CampoCelula<ResultadoViabilidade>;
#define RV(membro) MONTIVEL_CAMPO(ResultadoViabilidade, membro)
// Feasibility fields and their parameter copy sit in column 2, rows 20 to 51.
const std::array kCamposViabilidade = std::to_array<CampoViab>({
    {20, 2, RV(Presente)},
    {21, 2, RV(Reservado)},
    // Iterations, NPV, works total, months before the works and the swap-present flag had no cell of their
    // own, so a reopened model lost them; they take free rows of column 2 (older files read 0 there).
    {34, 2, RV(Iteracoes)},
    {35, 2, RV(VPL)},
    {41, 2, RV(TotalObras)},
    {42, 2, RV(MesesAntesObras)},
    {36, 2, RV(VGVLiquidoCorretagem)},
    {37, 2, RV(ResumoDespesas1)},
    {38, 2, RV(ResumoDespesas2)},
    {39, 2, RV(ResumoDespesas3)},
    {30, 2, RV(ResumoDespesas4)},
    {31, 2, RV(ResumoDespesas5)},
    {32, 2, RV(VGVTotal)},
    {33, 2, RV(TotalUnidades)},
    {44, 2, RV(TotalArea)},
    {45, 2, RV(VGVPorArea)},
    {46, 2, RV(VGVPorUnidade)},
    {47, 2, RV(TaxaMensal)},
    {48, 2, RV(TIR)},
    // The copy of the feasibility parameters.
    {49, 2, RV(Parametros.Indice)},
    {40, 2, RV(Parametros.ValorTerreno)},
    {43, 2, RV(Parametros.PermutaPresente)},
    {22, 2, RV(Parametros.PermutaTerreno)},
    {23, 2, RV(Parametros.PermutaOrcamento)},
    {24, 2, RV(Parametros.PermutaInsumos)},
    {25, 2, RV(Parametros.ParteDinheiro)},
    {26, 2, RV(Parametros.PercDinheiro)},
    {27, 2, RV(Parametros.PercPermuta)},
    {28, 2, RV(Parametros.PercDinheiroEfetivo)},
    {29, 2, RV(Parametros.PercPermutaEtapas)},
    {50, 2, RV(Parametros.TerrenoEmDinheiro)},
    {51, 2, RV(Parametros.FormaPagamento), FormaCelula::InteiroComoReal},
});
#undef RV

// Where the series of each study family lie.
struct LeiauteSeries {
    // Series placement per study kind; counts are at column 3 of the given rows.
    int linhaQtdFluxo;  // (row, 3) holding the cash-flow rows; the columns follow in the next row
    int linhaQtdFinanc; // 0: no financing matrix
    int linhaQtdVPL;
    int primeiraLinhaVPL; // column 4
    int colunaFluxo;      // column of cash-flow element (i, 0)
    int colunaFinanc;
    // The largest number of present values the layout has room for.
    int maxVPL;
};
// For the involutive kind: flow dimensions are at (1,3) and (2,3), the present-value count is at
// (3,3), present values run down column 4 from row 1, and the flow starts in column 5. There is no
// financing matrix.
constexpr LeiauteSeries kLeiauteInvolutivo{1, 0, 3, 1, 5, 0, CModeloEmpImob::kColunasFluxoCaixa};
// For feasibility: flow dimensions are at rows 10 and 11, financing at rows 12 and 13, and the
// present-value count at row 14. Present values start at row 100, the flow starts in column 45 and
// financing in column 75.
constexpr LeiauteSeries kLeiauteViabilidade{
    10, 12, 14, 100, 45, 75, CModeloEmpImob::kColunasFluxoCaixa + CModeloEmpImob::kColunasFinanciamento};

// Element (i, j) goes to row i + 1 and column primeiraColuna + j; for example, feasibility flow
// (0, 0) lands at (1, 45).
void GravarMatriz(IPlanilha& planilha, const Eigen::MatrixXd& m, int primeiraColuna)
{
    for (Eigen::Index i = 0; i < m.rows(); ++i)
        for (Eigen::Index j = 0; j < m.cols(); ++j)
            planilha.GravarReal(static_cast<int>(i) + 1, static_cast<int>(j) + primeiraColuna, m(i, j));
}

// Reads a stored matrix whose dimensions sit at (linha, 3) and (linha + 1, 3); a row count below 1 leaves the
// matrix as it was. Dimensions a file could not have been written with are refused before any allocation.
void LerMatriz(const IPlanilha& planilha, int linha, int colunasEsperadas, int primeiraColuna, Eigen::MatrixXd& m)
{
    const int linhas = planilha.LerInteiro(linha, 3);
    if (linhas < 1) return;
    const int colunas = planilha.LerInteiro(linha + 1, 3);
    // The column count must match exactly, and the row count must not exceed the series cap;
    // otherwise ErroModelo is thrown before resize.
    if (linhas > CModeloEmpImob::kMaxLinhasSerie || colunas != colunasEsperadas)
        throw ErroModelo("série de resultados com dimensões inválidas: " + std::to_string(linhas) + " x " +
                         std::to_string(colunas));
    m.resize(linhas, colunas);
    for (int i = 0; i < linhas; ++i)
        for (int j = 0; j < colunas; ++j) m(i, j) = planilha.LerReal(i + 1, j + primeiraColuna);
}

void ChecarMatriz(const Eigen::MatrixXd& m, int colunas, const char* nome)
{
    // An empty matrix always passes. A non-empty one needs the exact column count and at most
    // kMaxLinhasSerie rows.
    if (m.size() != 0 && (m.cols() != colunas || m.rows() > CModeloEmpImob::kMaxLinhasSerie))
        throw ErroModelo(std::string("matriz de ") + nome + " com dimensões inválidas para gravação");
}

} // namespace

int CModeloEmpImob::GravarResultados()
{
    if (!m_pResultados) return 0;
    IPlanilha& res = *m_pResultados;
    const bool involutivo = m_Propriedades.TipoEstudo == 1;
    const LeiauteSeries& leiaute = involutivo ? kLeiauteInvolutivo : kLeiauteViabilidade;

    const int presente = involutivo ? m_Resultados.Involutivo.Presente : m_Resultados.Viabilidade.Presente;
    // Absent results empty the series held in memory. The financing matrix exists only for
    // feasibility, so it is emptied only there.
    if (!presente) {
        ZerarEstadoCalculo();
        m_Resultados.VPL.resize(0);
        m_Resultados.FluxoCaixa.resize(0, 0);
        if (!involutivo) m_Resultados.Financiamento.resize(0, 0);
        // The data sheet's flag is what open and the header reload trust: it must not outlive the results.
        if (m_pDados) GravarEstadoCalculo();
    }
    // Refuse series that would spill over the neighbouring bands before writing anything.
    ChecarMatriz(m_Resultados.FluxoCaixa, kColunasFluxoCaixa, "fluxo de caixa");
    if (!involutivo) ChecarMatriz(m_Resultados.Financiamento, kColunasFinanciamento, "financiamento");
    if (m_Resultados.VPL.size() > leiaute.maxVPL)
        throw ErroModelo("vetor de valores presentes longo demais para gravação");

    // Rows 1 to 4 of column 1 are shared by both study kinds.
    res.GravarInteiro(1, 1, m_Resultados.Calculado);
    res.GravarReal(2, 1, m_Resultados.ValorA);
    res.GravarReal(3, 1, m_Resultados.ValorB);
    res.GravarReal(4, 1, m_Resultados.ValorVenal);

    if (involutivo) {
        GravarCampos<ResultadoInvolutivo>(res, kCamposInvolutivo, m_Resultados.Involutivo);
        res.GravarReal(kLinhaCopiaValorTerreno, 2, m_Resultados.Involutivo.ValorTerreno);
    } else {
        GravarCampos<ResultadoViabilidade>(res, kCamposViabilidade, m_Resultados.Viabilidade);
    }
    const int n = static_cast<int>(m_Resultados.VPL.size());
    // Only n cells are written, and cells past n keep older values. LerResultados reads back just
    // the count stored below.
    for (int k = 0; k < n; ++k) res.GravarReal(leiaute.primeiraLinhaVPL + k, 4, m_Resultados.VPL[k]);
    // Dimensions are stored before the matrices; LerMatriz reads them first to size its target.
    res.GravarInteiro(leiaute.linhaQtdFluxo, 3, static_cast<int>(m_Resultados.FluxoCaixa.rows()));
    res.GravarInteiro(leiaute.linhaQtdFluxo + 1, 3, static_cast<int>(m_Resultados.FluxoCaixa.cols()));
    if (leiaute.linhaQtdFinanc) {
        res.GravarInteiro(leiaute.linhaQtdFinanc, 3, static_cast<int>(m_Resultados.Financiamento.rows()));
        res.GravarInteiro(leiaute.linhaQtdFinanc + 1, 3, static_cast<int>(m_Resultados.Financiamento.cols()));
    }
    res.GravarInteiro(leiaute.linhaQtdVPL, 3, n);
    GravarMatriz(res, m_Resultados.FluxoCaixa, leiaute.colunaFluxo);
    if (leiaute.linhaQtdFinanc) GravarMatriz(res, m_Resultados.Financiamento, leiaute.colunaFinanc);
    return 1;
}

// Reads the layout of the current study kind. The matching dimension checks throw ErroModelo on
// counts that could not have been written.
int CModeloEmpImob::LerResultados()
{
    if (!m_pResultados) return 0;
    const IPlanilha& res = *m_pResultados;
    const bool involutivo = m_Propriedades.TipoEstudo == 1;
    const LeiauteSeries& leiaute = involutivo ? kLeiauteInvolutivo : kLeiauteViabilidade;

    m_Resultados.Calculado = res.LerInteiro(1, 1);
    m_Resultados.ValorA = res.LerReal(2, 1);
    m_Resultados.ValorB = res.LerReal(3, 1);
    m_Resultados.ValorVenal = res.LerReal(4, 1);

    if (involutivo)
        LerCampos<ResultadoInvolutivo>(res, kCamposInvolutivo, m_Resultados.Involutivo);
    else
        LerCampos<ResultadoViabilidade>(res, kCamposViabilidade, m_Resultados.Viabilidade);

    const int n = res.LerInteiro(leiaute.linhaQtdVPL, 3);
    if (n > leiaute.maxVPL) throw ErroModelo("quantidade de valores presentes inválida: " + std::to_string(n));
    // A count of 0 or below leaves the held present values as they were.
    if (n > 0) {
        if (m_Resultados.VPL.size() != n) m_Resultados.VPL.resize(n);
        for (int k = 0; k < n; ++k) m_Resultados.VPL[k] = res.LerReal(leiaute.primeiraLinhaVPL + k, 4);
    }
    LerMatriz(res, leiaute.linhaQtdFluxo, kColunasFluxoCaixa, leiaute.colunaFluxo, m_Resultados.FluxoCaixa);
    // The record of the other study kind is reset. Involutive reading also drops the financing
    // matrix, which that kind never stores.
    if (involutivo) {
        m_Resultados.Financiamento.resize(0, 0);
        m_Resultados.Viabilidade = {};
    } else {
        LerMatriz(res, leiaute.linhaQtdFinanc, kColunasFinanciamento, leiaute.colunaFinanc, m_Resultados.Financiamento);
        m_Resultados.Involutivo = {};
    }
    return 1;
}
