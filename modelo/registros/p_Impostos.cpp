/*
 * Supplies the tax settings' starting values, the land-fee rule, and the field table that the tax
 * dialog and the pre-calculation checks walk. Padrao fills a fresh record.
 * RecalcularValoresTerreno applies ValorTaxaTerreno to each of the four land fees and writes only
 * that fee's money field. kCampos lists the editable fields in dialog order, each with its domain
 * and caption, and the CamposRegistro specialization hands the table out as a span.
 */
#include "modelo/registros/p_Impostos.h"

p_Impostos p_Impostos::Padrao()
{
    // Fields not set here keep their initializers of 0, including IndiceCorrecao, every land-fee
    // field and both not-stored copies. Every fee therefore starts in mode 0 with a value of 0.
    p_Impostos p;
    p.Regime = 1;
    p.RetIrpj = 0.0126;
    p.RetCsll = 0.0066;
    p.RetPis = 0.0037;
    p.RetCofins = 0.0171;
    p.Cofins = 0.03;
    p.Pis = 0.0065;
    p.IrLucroReal = 0.15;
    p.IrAdicional = 0.10;
    p.CsllLucroReal = 0.09;
    p.LimiteAdicionalIr = 20000;
    p.PrejuizosCompensar = 0.30;
    p.ReceitaLucroRealObrigatorio = 6500000;
    p.IrLucroPresumido = 0.08;
    p.CsllLucroPresumido = 0.12;
    p.AliquotaIssqn = 0.05;
    p.PercMaoObra = 0.5;
    return p;
}

bool ValorTaxaTerreno(int modo, double valorAnual, double percentual, double valorVenal, double valorMercado,
                      double& valor)
{
    // For example, mode 1 with percentual 0.01 and valorVenal 500,000 gives 5,000. Modes 0..2
    // always write valor and return true.
    switch (modo) {
    case 0: valor = valorAnual; return true;
    case 1: valor = valorVenal * percentual; return true;
    case 2: valor = valorMercado * percentual; return true;
    // On failure valor is not written, so a caller passing a record field keeps that field's
    // previous value.
    default: return false;
    }
}

void p_Impostos::RecalcularValoresTerreno(double valorVenal, double valorMercado)
{
    // Each fee reads its own mode, annual value and share and writes only its calculated field, so
    // the entered inputs stay as they were.
    ValorTaxaTerreno(ModoIptu, ValorIptu, PercIptu, valorVenal, valorMercado, IptuCalculado);
    ValorTaxaTerreno(ModoForo, ValorForo, PercForo, valorVenal, valorMercado, ForoCalculado);
    ValorTaxaTerreno(ModoItbi, ValorItbi, PercItbi, valorVenal, valorMercado, ItbiCalculado);
    ValorTaxaTerreno(ModoLaudemio, ValorLaudemio, PercLaudemio, valorVenal, valorMercado, LaudemioCalculado);
}

namespace {

using T = p_Impostos;
constexpr auto R = CampoRegistroReal<T>;
constexpr auto I = CampoRegistroInteiro<T>;

// In the dialog's order; where two groups show the same caption the name says which.
constexpr CampoRegistro<T> kCampos[] = {
    R(&T::RetIrpj, kDominioParticipacao, "IRPJ (SPE)"),
    R(&T::RetCsll, kDominioParticipacao, "CSLL (SPE)"),
    R(&T::RetPis, kDominioParticipacao, "PIS (SPE)"),
    R(&T::RetCofins, kDominioParticipacao, "COFINS (SPE)"),
    R(&T::Cofins, kDominioParticipacao, "COFINS (faturamento)"),
    R(&T::Pis, kDominioParticipacao, "PIS (faturamento)"),
    R(&T::IrLucroReal, kDominioParticipacao, "IR - Lucro Real"),
    R(&T::IrAdicional, kDominioParticipacao, "IR Adicional"),
    R(&T::CsllLucroReal, kDominioParticipacao, "CSLL - Lucro Real"),
    R(&T::LimiteAdicionalIr, kDominioValor, "Adicional IR - Limites"),
    // the share of the year's taxable profit that former losses may offset: at most all of it
    R(&T::PrejuizosCompensar, kDominioParticipacao, "Prejuizos a Compensar"),
    R(&T::IndiceCorrecao, kDominioTaxa, "Indice de correção (a.a)"),
    R(&T::ReceitaLucroRealObrigatorio, kDominioValor, "Lucro Real Obrigatório"),
    R(&T::IrLucroPresumido, kDominioParticipacao, "IR - Lucro Pressumido"),
    R(&T::CsllLucroPresumido, kDominioParticipacao, "CSLL - Lucro Pressumido"),
    I(&T::ModoIptu, kDominioModoTaxaTerreno, "IPTU Anual - Referencia"),
    R(&T::ValorIptu, kDominioValor, "IPTU - Valor anual ($)"),
    R(&T::PercIptu, kDominioParticipacao, "IPTU - % do Valor"),
    I(&T::InicioIptu, kDominioMesDoAno, "Mes inicio do pagamento do IPTU"),
    I(&T::ParcelasIptu, kDominioParcelasAno, "Numero de parcelas do IPTU"),
    R(&T::PercIptuNaoVendidas, kDominioParticipacao, "IPTU anual das Unidades nao vendidas"),
    I(&T::ModoItbi, kDominioModoTaxaTerreno, "ITBI/ITIV Anual - Referencia"),
    R(&T::ValorItbi, kDominioValor, "ITBI/ITIV - Valor anual ($)"),
    R(&T::PercItbi, kDominioParticipacao, "ITBI/ITIV - % do Valor"),
    I(&T::ModoForo, kDominioModoTaxaTerreno, "Foro Anual - Referencia"),
    R(&T::ValorForo, kDominioValor, "Foro - Valor anual ($)"),
    R(&T::PercForo, kDominioParticipacao, "Foro - % do Valor"),
    I(&T::InicioForo, kDominioMesDoAno, "Mes inicio do pagamento do Foro"),
    I(&T::ParcelasForo, kDominioParcelasAno, "Numero de parcelas do Foro"),
    I(&T::ModoLaudemio, kDominioModoTaxaTerreno, "Laudemio Anual - Referencia"),
    R(&T::ValorLaudemio, kDominioValor, "Laudemio - Valor anual ($)"),
    R(&T::PercLaudemio, kDominioParticipacao, "Laudemio - % do Valor"),
    I(&T::FormaIssqn, kDominioFormaIssqn, "ISSQN"),
    R(&T::AliquotaIssqn, kDominioParticipacao, "Aliquotas do ISSQN"),
    R(&T::PercMaoObra, kDominioParticipacao, "% de Mao-de-obra no orcamento das Obras"),
};

} // namespace

// Regime, IptuReservado, the two not-stored copies and the four calculated fees are absent from
// the table. Code that walks these fields never edits or checks them.
template <>
std::span<const CampoRegistro<p_Impostos>> CamposRegistro<p_Impostos>()
{
    // The span views a static array, so it stays valid for the whole program. Its length is the
    // table's row count.
    return kCampos;
}
