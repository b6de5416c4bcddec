// Works page, stage schedules and CUB per stage (column 7 of "MVL_DATA").

#include "modelo/CModeloEmpImob.h"
#include "modelo/CelulasBlocos.h"
#include "modelo/registros/AmostrasMC.h"
#include "modelo/registros/Saturacao.h"

namespace {

// Every works value of this file sits in this column of the data sheet; only the row changes.
constexpr int kColunaObras = 7;
// Rows per stage band: stage s reads its works fields at the base rows plus 5·s, so stage 2's
// start is at row 22 and its duration at row 23.
constexpr int kFaixaCronograma = 5;
constexpr int kLinhaCUB = 61;

// Stage s keeps its CUB value and description as a pair of rows: stage 0 uses rows 61 and 62, and
// stage 3 uses rows 67 and 68.
int LinhaValorCUB(int etapa) { return kLinhaCUB + 2 * etapa; }
int LinhaDescricaoCUB(int etapa) { return kLinhaCUB + 2 * etapa + 1; }

#define O(membro) MONTIVEL_CAMPO(p_Obras, membro)
// Page-wide fields in rows 1 to 10, used when a caller passes stage -1.
const CampoCelula<p_Obras> kCamposPaginaObras[] = {
    {1, kColunaObras, O(MesesPreObras)},           {2, kColunaObras, O(InicioProjetos)},
    {3, kColunaObras, O(PrazoProjetos)},           {4, kColunaObras, O(DemaisPrazos)},
    {5, kColunaObras, O(OrcamentoDataDiferente)},  {6, kColunaObras, O(AtualizarAteDataProjeto)},
    {7, kColunaObras, O(CorrigirCustoObras)},      {8, kColunaObras, O(DataOrcamento)},
    {9, kColunaObras, O(IndiceCorrecaoOrcamento)}, {10, kColunaObras, O(CarenciaCorrecao)},
};
// The stage's shape (5s + 16) is not here: stage 10's would fall on stage 1's CUB value; see LerFormaObraEtapa.
const CampoCelula<p_Obras> kCamposEtapaObras[] = {
    {12, kColunaObras, O(InicioObra)},
    {13, kColunaObras, O(PrazoObra)},
    {14, kColunaObras, O(DistribuicaoObra)},
    {15, kColunaObras, O(InflexaoObra)},
};
#undef O

#define P(membro) MONTIVEL_CAMPO(p_PrazosObra, membro)
// Only rows 5 to 8 and 10 of the page fields are read into the deadlines record; these are the
// same cells the page table maps for p_Obras.
const CampoCelula<p_PrazosObra> kCamposPrazosObra[] = {
    {5, kColunaObras, P(OrcamentoDataDiferente)},
    {6, kColunaObras, P(AtualizarAteDataProjeto)},
    {7, kColunaObras, P(CorrigirCustoObras)},
    {8, kColunaObras, P(DataOrcamento)}, // the serial day read through the integer getter
    {10, kColunaObras, P(CarenciaCorrecao)},
};
#undef P

} // namespace

// Returns 0 and leaves the output untouched for a null output or an invalid stage. Otherwise it
// reads the stage's works, converts them to a schedule and then passes the schedule, with the
// scenario and the optional samples, to AplicarMCCronograma.
int CModeloEmpImob::LerCronogramaEtapa(int etapa, p_CronogramaEtapa* saida, int cenario, int qtdEtapas,
                                       const std::vector<MCVariavel>* variaveis, const Eigen::MatrixXd* amostras)
{
    Dados();
    if (saida == nullptr || !EtapaValida(etapa)) return 0;
    p_Obras obras{};
    LerObras(etapa, &obras);
    CronogramaDeObras(obras, *saida);
    AplicarMCCronograma(*saida, etapa, cenario, qtdEtapas, variaveis, amostras);
    return 1;
}

void CModeloEmpImob::CronogramaDeObras(const p_Obras& obras, p_CronogramaEtapa& cronograma)
{
    cronograma.TipoCronograma = CodigoContadoDeUm(obras.DistribuicaoObra);
    cronograma.Inflexao = obras.InflexaoObra;
    cronograma.Forma = obras.FormaObra;
    cronograma.Inicio = obras.InicioObra;
    cronograma.Prazo = obras.PrazoObra;
    // The sum is taken in long long so that a large start plus duration cannot overflow int before
    // saturation. For example, start 3 and duration 12 give a final month of 14.
    cronograma.MesFinal = SaturarInteiro(static_cast<long long>(obras.InicioObra) + obras.PrazoObra - 1);
}

int CModeloEmpImob::LerPrazosObra(p_PrazosObra* saida)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr) return 0;
    LerCampos<p_PrazosObra>(dados, kCamposPrazosObra, *saida);
    return 1;
}

int CModeloEmpImob::LerObras(int etapa, p_Obras* saida)
{
    if (!m_pDados || saida == nullptr) return 0;
    // Stage -1 selects the page-wide fields; any other value must be a valid stage and reads that
    // stage's band.
    if (etapa == -1) {
        LerCampos<p_Obras>(*m_pDados, kCamposPaginaObras, *saida);
        return 1;
    }
    if (!EtapaValida(etapa)) return 0;
    LerCampos<p_Obras>(*m_pDados, kCamposEtapaObras, *saida, kFaixaCronograma * etapa);
    // The shape is read apart from the band table because the last stage's shape cell can be
    // relocated.
    saida->FormaObra = LerFormaObraEtapa(etapa);
    return 1;
}

int CModeloEmpImob::GravarObras(int etapa, const p_Obras& obras)
{
    IPlanilha& dados = Dados();
    // GravarCampos receives a mutable copy, not the caller's const record.
    p_Obras copia = obras;
    if (etapa == -1) {
        GravarCampos<p_Obras>(dados, kCamposPaginaObras, copia);
        return 1;
    }
    if (!EtapaValida(etapa)) return 0;
    GravarCampos<p_Obras>(dados, kCamposEtapaObras, copia, kFaixaCronograma * etapa);
    // The shape goes through GravarFormaObraEtapa, which redirects the last stage to its relocated
    // row.
    GravarFormaObraEtapa(etapa, obras.FormaObra);
    return 1;
}

int CModeloEmpImob::InicioObraEtapa(int etapa)
{
    const IPlanilha& dados = Dados();
    // This is the same cell that kCamposEtapaObras maps to InicioObra (row 12 + 5·etapa). An
    // invalid stage reads as 0.
    return EtapaValida(etapa) ? dados.LerInteiro(kFaixaCronograma * etapa + 12, kColunaObras) : 0;
}

int CModeloEmpImob::DuracaoObraEtapa(int etapa)
{
    const IPlanilha& dados = Dados();
    return EtapaValida(etapa) ? dados.LerInteiro(kFaixaCronograma * etapa + 13, kColunaObras) : 0;
}

int CModeloEmpImob::PrazoPreObras()
{
    const IPlanilha& dados = Dados();
    long long soma = 0;
    // Rows 1 to 4 are the pre-works months, the project start, the project deadline and the other
    // deadlines of the page table. They are summed in long long, then saturated to int.
    for (int linha = 1; linha <= 4; ++linha) soma += dados.LerInteiro(linha, kColunaObras);
    return SaturarInteiro(soma);
}

double CModeloEmpImob::ValorCUBEtapa(int etapa, std::vector<TextoEmNumero>* textosEmNumeros)
{
    const IPlanilha& dados = Dados();
    if (!EtapaValida(etapa)) return 0.0;
    const double valor = dados.LerReal(LinhaValorCUB(etapa), kColunaObras);
    // A value of 0 may mean the cell holds text. When a collector is given, such text is recorded
    // under the CUB block with the stage index.
    if (textosEmNumeros && valor == 0.0)
        if (std::string texto = TextoEmCelulaNumerica(dados, LinhaValorCUB(etapa), kColunaObras); !texto.empty())
            textosEmNumeros->push_back({BlocoTexto::CUB, nullptr, etapa, -1, nullptr, nullptr, std::move(texto)});
    return valor;
}

int CModeloEmpImob::LerCUBEtapas()
{
    // Replaces both held arrays with what the sheet holds for the current stage count; always
    // reports success.
    CUBETAPA lido = CUBEtapasGravadas();
    m_CUBEtapa.Valores = std::move(lido.Valores);
    m_CUBEtapa.Descricoes = std::move(lido.Descricoes);
    return 1;
}

CUBETAPA CModeloEmpImob::CUBEtapasGravadas() const
{
    const IPlanilha& dados = Dados();
    const int etapas = QtdEtapas();
    // The arrays are sized by QtdEtapas. A stored stage count out of range makes it 0, so the
    // arrays come back empty.
    std::vector<double> valores(static_cast<std::size_t>(etapas));
    std::vector<TextoLargo> descricoes(static_cast<std::size_t>(etapas));
    for (int s = 0; s < etapas; ++s) {
        valores[s] = dados.LerReal(LinhaValorCUB(s), kColunaObras);
        descricoes[s] = TextoLargo::DeUtf8(dados.LerTexto(LinhaDescricaoCUB(s), kColunaObras));
    }
    CUBETAPA lido;
    lido.Valores = Arranjo<double>(std::move(valores));
    lido.Descricoes = Arranjo<TextoLargo>(std::move(descricoes));
    return lido;
}

int CModeloEmpImob::GravarCUBEtapas()
{
    IPlanilha& dados = Dados();
    const int etapas = QtdEtapas();
    // Arrays shorter than the stage count would be read past their end: refuse them and write nothing.
    if (m_CUBEtapa.Valores.Tamanho() < static_cast<std::size_t>(etapas) ||
        m_CUBEtapa.Descricoes.Tamanho() < static_cast<std::size_t>(etapas))
        return 0;
    for (int s = 0; s < etapas; ++s) {
        dados.GravarReal(LinhaValorCUB(s), kColunaObras, m_CUBEtapa.Valores[s]);
        dados.GravarTexto(LinhaDescricaoCUB(s), kColunaObras, m_CUBEtapa.Descricoes[s].Utf8());
    }
    return 1;
}
