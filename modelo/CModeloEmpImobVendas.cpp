// Sales (column 8), receivables (column 9) and land-swap (column 6) blocks of "MVL_DATA".

#include "modelo/CModeloEmpImob.h"
#include "modelo/CelulasBlocos.h"
#include "modelo/registros/AmostrasMC.h"

namespace {

constexpr int kColunaPermuta = 6;
constexpr int kColunaVendas = 8;
constexpr int kColunaRecebimentos = 9;
// Each stage's sales block spans 12 rows of column 8: field row r of stage s is row 12s + r, so
// stage 2's Prazo (row 2) is row 26.
constexpr int kFaixaVendas = 12;
// Receivables blocks span 70 rows of column 9, so stage 1's ModoRecebimento is row 71.
constexpr int kFaixaRecebimentos = 70;
// Only the per-stage swap rows 10–13 move, by 4 per stage (stage 1 uses rows 14–17); the options
// in rows 1–5 are shared by all stages.
constexpr int kFaixaPermuta = 4;

#define V(membro) MONTIVEL_CAMPO(p_VendasEtapa, membro)
// Rows 3 and 12 (distribution and price) are not read here; only the report record below carries
// them.
const CampoCelula<p_VendasEtapa> kCamposVendas[] = {
    {1, kColunaVendas, V(Inicio)},         {2, kColunaVendas, V(Prazo)},
    {4, kColunaVendas, V(PrazoPeriodo1)},  {5, kColunaVendas, V(PercentualPeriodo1)},
    {6, kColunaVendas, V(PrazoPeriodo2)},  {7, kColunaVendas, V(PercentualPeriodo2)},
    {8, kColunaVendas, V(PrazoPeriodo3)},  {9, kColunaVendas, V(PercentualPeriodo3)},
    {10, kColunaVendas, V(PrazoPeriodo4)}, {11, kColunaVendas, V(PercentualPeriodo4)},
};
#undef V

#define V(membro) MONTIVEL_CAMPO(p_VendasEtapaRelatorio, membro)
const CampoCelula<p_VendasEtapaRelatorio> kCamposVendasRelatorio[] = {
    {1, kColunaVendas, V(Inicio)},         {2, kColunaVendas, V(Prazo)},
    {3, kColunaVendas, V(Distribuicao)},   {12, kColunaVendas, V(PrecoVendas)},
    {4, kColunaVendas, V(PrazoPeriodo1)},  {5, kColunaVendas, V(PercentualPeriodo1)},
    {6, kColunaVendas, V(PrazoPeriodo2)},  {7, kColunaVendas, V(PercentualPeriodo2)},
    {8, kColunaVendas, V(PrazoPeriodo3)},  {9, kColunaVendas, V(PercentualPeriodo3)},
    {10, kColunaVendas, V(PrazoPeriodo4)}, {11, kColunaVendas, V(PercentualPeriodo4)},
};
#undef V

#define R(membro) MONTIVEL_CAMPO(p_Recebimentos, membro)
constexpr int cR = kColunaRecebimentos;
// Rows 24, 25, 54, 55 and 57–60 of each block have no entry, so they are neither read nor written.
const CampoCelula<p_Recebimentos> kCamposRecebimentos[] = {
    {1, cR, R(ModoRecebimento)},
    {2, cR, R(PercentualCondicao[0])},
    {3, cR, R(PercentualCondicao[1])},
    {4, cR, R(PercentualCondicao[2])},
    {5, cR, R(PercentualCondicao[3])},
    {6, cR, R(PercentualCondicao[4])},
    {7, cR, R(PercentualCondicao[5])},
    {8, cR, R(PercentualCondicao[6])},
    {9, cR, R(PercentualCondicao[7])},
    {10, cR, R(PercentualCondicao[8])},
    {11, cR, R(PercentualCondicao[9])},
    {12, cR, R(PercentualCondicao[10])},
    {13, cR, R(PercentualCondicao[11])},
    {14, cR, R(Reservado14)},
    {15, cR, R(ParcelasMensais)},
    {16, cR, R(ParcelasSemestrais)},
    {17, cR, R(ParcelasAnuais)},
    {18, cR, R(ParcelasFinanciamento)},
    {19, cR, R(MesExtra[0])},
    {20, cR, R(MesExtra[1])},
    {21, cR, R(MesExtra[2])},
    {22, cR, R(Reservado22)},
    {23, cR, R(MesesAVista)},
    {26, cR, R(ParcelasRepasse)},
    {27, cR, R(InicioRepasse)},
    {28, cR, R(JurosCondicao[0])},
    {29, cR, R(JurosCondicao[1])},
    {30, cR, R(JurosCondicao[2])},
    {31, cR, R(JurosCondicao[3])},
    {32, cR, R(JurosCondicao[4])},
    {33, cR, R(JurosCondicao[5])},
    {34, cR, R(JurosCondicao[6])},
    {35, cR, R(JurosCondicao[7])},
    {36, cR, R(JurosCondicao[8])},
    {37, cR, R(JurosCondicao[9])},
    {38, cR, R(JurosCondicao[10])},
    {39, cR, R(JurosCondicao[11])},
    {40, cR, R(Reservado40)},
    {41, cR, R(AmortizacaoMensais)},
    {42, cR, R(AmortizacaoFinanciamento)},
    {43, cR, R(TaxaValorizacaoMensal)},
    {44, cR, R(CorrecaoMensalAteChaves)},
    {45, cR, R(CorrecaoMensalAposChaves)},
    {46, cR, R(JurosMensalAteChaves)},
    {47, cR, R(JurosMensalAposChaves)},
    {48, cR, R(TaxaMensalAteChaves)},
    {49, cR, R(TaxaMensalAposChaves)},
    {50, cR, R(UsarValorizacao)},
    {51, cR, R(IndiceAteChaves)},
    {52, cR, R(IndiceAposChaves)},
    {53, cR, R(TaxaValorizacaoAnual)},
    {56, cR, R(CarenciaJuros)},
    {61, cR, R(Securitizacao)},
    {62, cR, R(PercentualSecuritizado)},
    {63, cR, R(TaxaDescontoSecuritizacao)},
    {64, cR, R(InicioSecuritizacao)},
    {65, cR, R(PrazoSecuritizacao)},
};
#undef R

#define P(membro) MONTIVEL_CAMPO(p_OpcoesPermuta, membro)
const CampoCelula<p_OpcoesPermuta> kCamposOpcoesPermuta[] = {
    {1, kColunaPermuta, P(PermutaAreaComercializavel)}, {2, kColunaPermuta, P(PermutaItensOrcamento)},
    {3, kColunaPermuta, P(PermutaItensInsumos)},        {4, kColunaPermuta, P(Torna)},
    {5, kColunaPermuta, P(PercPermutaTerreno)},
};
#undef P

#define P(membro) MONTIVEL_CAMPO(p_PermutaEtapa, membro)
// Per-stage swap types and percentage, rows 10–13 before the stage offset is added.
const CampoCelula<p_PermutaEtapa> kCamposPermutaEtapa[] = {
    {10, kColunaPermuta, P(TipoPermutaTerreno)},
    {11, kColunaPermuta, P(TipoPermutaOrcamento)},
    {12, kColunaPermuta, P(TipoPermutaInsumos)},
    {13, kColunaPermuta, P(PercPermutaEtapa)},
};
#undef P

} // namespace

int CModeloEmpImob::LerVendasEtapa(int etapa, p_VendasEtapa* saida, int cenario, int qtdEtapas,
                                   const std::vector<MCVariavel>* variaveis, const Eigen::MatrixXd* amostras)
{
    const IPlanilha& dados = Dados();
    // An invalid stage or a null saida returns 0 before any cell is read.
    if (saida == nullptr || !EtapaValida(etapa)) return 0;
    LerCampos<p_VendasEtapa>(dados, kCamposVendas, *saida, kFaixaVendas * etapa);
    // The record is filled from the cells first and then passed on with the scenario and sampling
    // arguments, so AplicarMCVendas works on the stored values.
    AplicarMCVendas(*saida, etapa, cenario, qtdEtapas, variaveis, amostras);
    return 1;
}

// Unlike LerVendasEtapa, no sampling step runs, so the record holds exactly what the cells store.
int CModeloEmpImob::LerVendasEtapaRelatorio(int etapa, p_VendasEtapaRelatorio* saida)
{
    if (!m_pDados || saida == nullptr || !EtapaValida(etapa)) return 0;
    LerCampos<p_VendasEtapaRelatorio>(*m_pDados, kCamposVendasRelatorio, *saida, kFaixaVendas * etapa);
    return 1;
}

int CModeloEmpImob::GravarVendasEtapa(int etapa, const p_VendasEtapaRelatorio& vendas)
{
    IPlanilha& dados = Dados();
    if (!EtapaValida(etapa)) return 0;
    p_VendasEtapaRelatorio copia = vendas;
    // Writing goes through the report record, so the distribution and price rows are stored along
    // with the rest.
    GravarCampos<p_VendasEtapaRelatorio>(dados, kCamposVendasRelatorio, copia, kFaixaVendas * etapa);
    return 1;
}

int CModeloEmpImob::TipoDistribuicaoVendas(int etapa)
{
    const IPlanilha& dados = Dados();
    // Row offsets 3, 1, 2 and 12 in these readers are the Distribuicao, Inicio, Prazo and
    // PrecoVendas rows of the tables above; an invalid stage yields 0, the same as a stored 0.
    return EtapaValida(etapa) ? dados.LerInteiro(kFaixaVendas * etapa + 3, kColunaVendas) : 0;
}

int CModeloEmpImob::InicioVendasEtapa(int etapa)
{
    const IPlanilha& dados = Dados();
    return EtapaValida(etapa) ? dados.LerInteiro(kFaixaVendas * etapa + 1, kColunaVendas) : 0;
}

int CModeloEmpImob::DuracaoVendasEtapa(int etapa)
{
    const IPlanilha& dados = Dados();
    return EtapaValida(etapa) ? dados.LerInteiro(kFaixaVendas * etapa + 2, kColunaVendas) : 0;
}

int CModeloEmpImob::PrecoVendaEtapa(int etapa)
{
    const IPlanilha& dados = Dados();
    return EtapaValida(etapa) ? dados.LerInteiro(kFaixaVendas * etapa + 12, kColunaVendas) : 0;
}

int CModeloEmpImob::LerRecebimentosEtapa(int etapa, p_Recebimentos* saida)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr || !EtapaValida(etapa)) return 0;
    LerCampos<p_Recebimentos>(dados, kCamposRecebimentos, *saida, kFaixaRecebimentos * etapa);
    // These two periods have no cell; they are set after the read so every read gives 6 and 12,
    // and the writer never stores them.
    saida->PeriodoSemestral = 6;
    saida->PeriodoAnual = 12;
    return 1;
}

int CModeloEmpImob::GravarRecebimentosEtapa(int etapa, const p_Recebimentos& recebimentos)
{
    IPlanilha& dados = Dados();
    if (!EtapaValida(etapa)) return 0;
    // The copy exists because GravarCampos needs a non-const record; the caller's value is left
    // untouched.
    p_Recebimentos copia = recebimentos;
    GravarCampos<p_Recebimentos>(dados, kCamposRecebimentos, copia, kFaixaRecebimentos * etapa);
    return 1;
}

int CModeloEmpImob::RecebimentosConformeCronograma()
{
    const int etapas = QtdEtapas();
    // With no stages, or with every stage's mode cell (row 70s + 1) reading as zero, the answer is
    // 1; the first nonzero mode makes it 0. With two stages, rows 1 and 71 are checked.
    if (etapas <= 0) return 1;
    const IPlanilha& dados = Dados();
    for (int s = 0; s < etapas; ++s)
        if (NaoZero(dados.LerInteiro(kFaixaRecebimentos * s + 1, kColunaRecebimentos))) return 0;
    return 1;
}

int CModeloEmpImob::LerPermuta(p_OpcoesPermuta* saida)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr) return 0;
    LerCampos<p_OpcoesPermuta>(dados, kCamposOpcoesPermuta, *saida);
    return 1;
}

int CModeloEmpImob::GravarPermuta(const p_OpcoesPermuta& opcoes)
{
    IPlanilha& dados = Dados();
    p_OpcoesPermuta copia = opcoes;
    GravarCampos<p_OpcoesPermuta>(dados, kCamposOpcoesPermuta, copia);
    return 1;
}

int CModeloEmpImob::LerListaPermuta(int etapa, p_PermutaEtapa* saida)
{
    const IPlanilha& dados = Dados();
    if (saida == nullptr || !EtapaValida(etapa)) return 0;
    LerCampos<p_PermutaEtapa>(dados, kCamposPermutaEtapa, *saida, kFaixaPermuta * etapa);
    return 1;
}

int CModeloEmpImob::GravarListaPermuta(int etapa, const p_PermutaEtapa& permuta)
{
    IPlanilha& dados = Dados();
    // An invalid stage returns 0 and writes nothing.
    if (!EtapaValida(etapa)) return 0;
    p_PermutaEtapa copia = permuta;
    GravarCampos<p_PermutaEtapa>(dados, kCamposPermutaEtapa, copia, kFaixaPermuta * etapa);
    return 1;
}
