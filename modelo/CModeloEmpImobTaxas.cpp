// Discount rate (column 2) and taxes (column 13) of "MVL_DATA".

#include "modelo/CModeloEmpImob.h"

#include "modelo/CampoCelula.h"
#include "modelo/registros/LimitesCampos.h"

#include <array>

namespace {

using CampoTaxa = CampoCelula<p_TaxaDesconto>;
// Each T(x) yields a function that returns the address of member x of a p_TaxaDesconto, so one
// table entry serves both for reading and for writing that field.
#define T(membro) MONTIVEL_CAMPO(p_TaxaDesconto, membro)

// Field k at row k of column 2.
const std::array kCamposTaxa = std::to_array<CampoTaxa>({
    {1, 2, T(Metodo)},
    {2, 2, T(TaxaJustificada)},
    {3, 2, T(TaxaArbitrada)},
    {4, 2, T(TmaRemuneracao)},
    {5, 2, T(TmaRisco)},
    {6, 2, T(CapmLivreRisco)},
    {7, 2, T(CapmRetornoMercado)},
    {8, 2, T(CapmPremioInformado)},
    {9, 2, T(CapmPremioCalculado)},
    {10, 2, T(CapmModoPremio)},
    {11, 2, T(CapmBeta)},
    {12, 2, T(CapmRiscoPais)},
    {13, 2, T(CapmInflacao)},
    {14, 2, T(WaccCustoTerceiros)},
    {15, 2, T(WaccCustoProprio)},
    {16, 2, T(WaccPartTerceiros)},
    {17, 2, T(WaccPartProprio)},
    {18, 2, T(WaccAliquotaIR)},
    {19, 2, T(TdarLivreRisco)},
    {20, 2, T(TdarRiscosExogenos)},
    {21, 2, T(TdarValorEconomico)},
    {22, 2, T(TdarDesvioPadrao)},
    {23, 2, T(TdarQtdDesvios)},
    {24, 2, T(TdarTaxa)},
    {25, 2, T(CapmTdarReservado1)},
    {26, 2, T(CapmTdarReservado2)},
    {27, 2, T(CapmTdarValorEconomico)},
    {28, 2, T(CapmTdarDesvioPadrao)},
    {29, 2, T(CapmTdarQtdDesvios)},
    {30, 2, T(CapmTdarTaxa)},
    {31, 2, T(TdiLivreRisco)},
    {32, 2, T(TdiRiscosExogenos)},
    {33, 2, T(TdiTaxaCalculada)},
    {34, 2, T(MtirReinvestimento)},
    {35, 2, T(MtirFinanciamento)},
});
// Entry i holds row i + 1, and the TDAR writers below take entries by index: subspan(18, 6) is
// rows 19–24 and subspan(24, 6) is rows 25–30, so inserting or reordering entries changes which
// cells those writes cover.
static_assert(kCamposTaxa.size() == kQtdCamposTaxaDesconto);
#undef T

using CampoImposto = CampoCelula<p_Impostos>;
// The two tables below split rows 1–41 of column 13: rows 21, 28, 32 and 38 are in the first and
// every other row is in the second, so a full read or write touches each row once.
#define I(membro) MONTIVEL_CAMPO(p_Impostos, membro)

// The four land-fee money values, the only fields a "values only" store writes.
const std::array kValoresTerreno = std::to_array<CampoImposto>({
    {21, 13, I(IptuCalculado)},
    {28, 13, I(ItbiCalculado)},
    {32, 13, I(ForoCalculado)},
    {38, 13, I(LaudemioCalculado)},
});

// Every other stored field of the tax record.
const std::array kConfiguracaoImpostos = std::to_array<CampoImposto>({
    {1, 13, I(Regime)},
    {2, 13, I(RetIrpj)},
    {3, 13, I(RetCsll)},
    {4, 13, I(RetPis)},
    {5, 13, I(RetCofins)},
    {6, 13, I(Cofins)},
    {7, 13, I(Pis)},
    {8, 13, I(IrLucroReal)},
    {9, 13, I(IrAdicional)},
    {10, 13, I(CsllLucroReal)},
    {11, 13, I(LimiteAdicionalIr)},
    {12, 13, I(PrejuizosCompensar)},
    {13, 13, I(IndiceCorrecao)},
    {14, 13, I(ReceitaLucroRealObrigatorio)},
    {15, 13, I(IrLucroPresumido)},
    {16, 13, I(CsllLucroPresumido)},
    {17, 13, I(ModoIptu)},
    {18, 13, I(ValorIptu)},
    {19, 13, I(IptuReservado)},
    {20, 13, I(PercIptu)},
    {22, 13, I(InicioIptu)},
    {23, 13, I(ParcelasIptu)},
    {24, 13, I(PercIptuNaoVendidas)},
    {25, 13, I(ModoItbi)},
    {26, 13, I(ValorItbi)},
    {27, 13, I(PercItbi)},
    {29, 13, I(ModoForo)},
    {30, 13, I(ValorForo)},
    {31, 13, I(PercForo)},
    {33, 13, I(InicioForo)},
    {34, 13, I(ParcelasForo)},
    {35, 13, I(ModoLaudemio)},
    {36, 13, I(ValorLaudemio)},
    {37, 13, I(PercLaudemio)},
    {39, 13, I(FormaIssqn)},
    {40, 13, I(AliquotaIssqn)},
    {41, 13, I(PercMaoObra)},
});
#undef I

using CampoTaxasTerreno = CampoCelula<p_TaxasTerreno>;
#define L(membro) MONTIVEL_CAMPO(p_TaxasTerreno, membro)
// The same column 13 cells as rows 17–38 of the two tax tables, read into the separate
// p_TaxasTerreno record instead of m_Impostos.
const std::array kCamposTaxasTerreno = std::to_array<CampoTaxasTerreno>({
    {17, 13, L(ModoIptu)},      {18, 13, L(ValorIptu)},
    {19, 13, L(IptuReservado)}, {20, 13, L(PercIptu)},
    {21, 13, L(IptuCalculado)}, {22, 13, L(InicioIptu)},
    {23, 13, L(ParcelasIptu)},  {24, 13, L(PercIptuNaoVendidas)},
    {25, 13, L(ModoItbi)},      {26, 13, L(ValorItbi)},
    {27, 13, L(PercItbi)},      {28, 13, L(ItbiCalculado)},
    {29, 13, L(ModoForo)},      {30, 13, L(ValorForo)},
    {31, 13, L(PercForo)},      {32, 13, L(ForoCalculado)},
    {33, 13, L(InicioForo)},    {34, 13, L(ParcelasForo)},
    {35, 13, L(ModoLaudemio)},  {36, 13, L(ValorLaudemio)},
    {37, 13, L(PercLaudemio)},  {38, 13, L(LaudemioCalculado)},
});
#undef L

using CampoIssqn = CampoCelula<p_ISSQN>;
// Rows 39–41, the last three cells of kConfiguracaoImpostos, read into a p_ISSQN.
const std::array kCamposIssqn = std::to_array<CampoIssqn>({
    {39, 13, MONTIVEL_CAMPO(p_ISSQN, FormaIssqn)},
    {40, 13, MONTIVEL_CAMPO(p_ISSQN, AliquotaIssqn)},
    {41, 13, MONTIVEL_CAMPO(p_ISSQN, PercMaoObra)},
});

// The record's fields whose cells hold a text, named by the record's table (CamposRegistro) or, for the two choices
// it leaves out, by their dialogs' captions. The figures the dialogs work out (the land fees' calculated values, the
// CAPM premium's mode) are not noted.
template <class R, std::size_t N>
void NotarTextos(const IPlanilha& dados, const std::array<CampoCelula<R>, N>& campos, BlocoTexto bloco, int R::*escolha,
                 const char* rotuloEscolha, const DominioCampo& dominioEscolha, std::vector<TextoEmNumero>& saida)
{
    // Only the addresses of its members are used, to tell which field an entry refers to; its
    // values are never read.
    R registro{};
    for (const CampoCelula<R>& c : campos) {
        // A number, a formula or an empty cell yields an empty text and adds no note.
        std::string texto = TextoEmCelulaNumerica(dados, c.linha, c.coluna);
        if (texto.empty()) continue;
        // The accessor, whichever of the two kinds the variant holds, is reduced to an untyped
        // address so it can be compared with the choice member and looked up by CampoNoEndereco.
        const void* membro = std::visit([&](auto acesso) -> const void* { return acesso(registro); }, c.acesso);
        // A field that is neither the choice nor found by CampoNoEndereco adds nothing.
        if (membro == &(registro.*escolha))
            saida.push_back({bloco, nullptr, -1, -1, rotuloEscolha, &dominioEscolha, std::move(texto)});
        else if (const CampoRegistro<R>* campo = CampoNoEndereco(registro, membro))
            saida.push_back({bloco, nullptr, -1, -1, campo->rotulo, campo->dominio, std::move(texto)});
    }
}

} // namespace

// Appends to saida without clearing it: tax notes come first, then discount-rate notes, each in
// table order.
void CModeloEmpImob::LerTextosEmNumerosTaxas(std::vector<TextoEmNumero>& saida) const
{
    const IPlanilha& dados = Dados();
    NotarTextos(dados, kConfiguracaoImpostos, BlocoTexto::Impostos, &p_Impostos::Regime, "Regime de tributação",
                kDominioRegimeTributacao, saida);
    NotarTextos(dados, kCamposTaxa, BlocoTexto::TaxaDesconto, &p_TaxaDesconto::Metodo,
                "Taxa de Desconto a ser utilizada", kDominioMetodoTaxa, saida);
}

int CModeloEmpImob::LerTaxaDesconto()
{
    // Without a workbook it returns 0, and m_TaxaDesconto keeps its previous values.
    if (!m_pDados) return 0;
    LerCampos<p_TaxaDesconto>(*m_pDados, kCamposTaxa, m_TaxaDesconto);
    return 1;
}

int CModeloEmpImob::GravarTaxaDesconto()
{
    // Writes all 35 fields, including the TDAR results that the two writers below also store.
    GravarCampos<p_TaxaDesconto>(Dados(), kCamposTaxa, m_TaxaDesconto);
    // A new rate makes every stored result stale, involutive and feasibility alike.
    if (m_Resultados.Involutivo.Presente || m_Resultados.Viabilidade.Presente) {
        // LimparResultados runs before GravarResultados so the write stores the state after
        // clearing; when neither result is present, neither call is made.
        LimparResultados();
        GravarResultados();
    }
    return 1;
}

int CModeloEmpImob::GravarResultadoTDAR()
{
    if (!m_pDados) return 0;
    // Entries 18 to 23 are TdarLivreRisco through TdarTaxa in rows 19–24; the other cells of
    // column 2 are left as they are.
    GravarCampos<p_TaxaDesconto>(*m_pDados, std::span(kCamposTaxa).subspan(18, 6), m_TaxaDesconto);
    return 1;
}

int CModeloEmpImob::GravarResultadoTDARCAPM()
{
    if (!m_pDados) return 0;
    // Entries 24 to 29 are CapmTdarReservado1 through CapmTdarTaxa in rows 25–30.
    GravarCampos<p_TaxaDesconto>(*m_pDados, std::span(kCamposTaxa).subspan(24, 6), m_TaxaDesconto);
    return 1;
}

double CModeloEmpImob::TaxaDescontoAnual(int recarregar)
{
    // With recarregar zero, the rate comes from m_TaxaDesconto as last read or set; with
    // recarregar nonzero and no workbook, 0.0 is returned without consulting the record.
    if (recarregar && !LerTaxaDesconto()) return 0.0;
    return m_TaxaDesconto.TaxaUtilizada(-1);
}

int CModeloEmpImob::LerImpostos(int somenteValores)
{
    if (!m_pDados) return 0;
    // The four calculated land-fee values are read in either mode; a values-only read leaves every
    // other field of m_Impostos as it was.
    LerCampos<p_Impostos>(*m_pDados, kValoresTerreno, m_Impostos);
    if (somenteValores) return 1;
    LerCampos<p_Impostos>(*m_pDados, kConfiguracaoImpostos, m_Impostos);
    // The two copies are refreshed from the retention rates only on a full read; no table gives
    // them a cell.
    m_Impostos.CofinsParRet = m_Impostos.RetCofins;
    m_Impostos.PisParRet = m_Impostos.RetPis;
    return 1;
}

int CModeloEmpImob::GravarImpostos(int somenteValores)
{
    if (!m_pDados) return 0;
    // A values-only write never clears the stored results, since it returns before that check.
    GravarCampos<p_Impostos>(*m_pDados, kValoresTerreno, m_Impostos);
    if (somenteValores) return 1;
    GravarCampos<p_Impostos>(*m_pDados, kConfiguracaoImpostos, m_Impostos);
    // New tax settings make every stored result stale, involutive and feasibility alike.
    if (m_Resultados.Involutivo.Presente || m_Resultados.Viabilidade.Presente) {
        LimparResultados();
        GravarResultados();
    }
    return 1;
}

int CModeloEmpImob::RegimeTributacao()
{
    if (!m_pDados) return 0;
    // Reads the same cell as the Regime entry of kConfiguracaoImpostos and keeps it in m_Impostos
    // as a side effect; it returns 0 without a workbook, which cannot be told apart from a stored
    // 0.
    m_Impostos.Regime = m_pDados->LerInteiro(1, 13);
    return m_Impostos.Regime;
}

int CModeloEmpImob::LerTaxasTerreno(p_TaxasTerreno* saida)
{
    // saida must not be null: it is dereferenced without a check, here and in LerISSQN.
    LerCampos<p_TaxasTerreno>(Dados(), kCamposTaxasTerreno, *saida);
    return 1;
}

int CModeloEmpImob::LerISSQN(p_ISSQN* saida)
{
    LerCampos<p_ISSQN>(Dados(), kCamposIssqn, *saida);
    return 1;
}
