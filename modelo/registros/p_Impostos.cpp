#include "modelo/registros/p_Impostos.h"

p_Impostos p_Impostos::Padrao()
{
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
    switch (modo) {
    case 0: valor = valorAnual; return true;
    case 1: valor = valorVenal * percentual; return true;
    case 2: valor = valorMercado * percentual; return true;
    default: return false;
    }
}

void p_Impostos::RecalcularValoresTerreno(double valorVenal, double valorMercado)
{
    ValorTaxaTerreno(ModoIptu, ValorIptu, PercIptu, valorVenal, valorMercado, IptuCalculado);
    ValorTaxaTerreno(ModoForo, ValorForo, PercForo, valorVenal, valorMercado, ForoCalculado);
    ValorTaxaTerreno(ModoItbi, ValorItbi, PercItbi, valorVenal, valorMercado, ItbiCalculado);
    ValorTaxaTerreno(ModoLaudemio, ValorLaudemio, PercLaudemio, valorVenal, valorMercado, LaudemioCalculado);
}
