/*
 * Computes the land side of a study: a land value by the record's reference mode, the run's four
 * fee amounts, and a months x 4 land cost matrix. CalcValoresTaxasTerreno fills the *Execucao
 * fields that CalcTabelaTerreno reads from its Taxas block, so the fees must be computed before
 * the table. Month counts pass through LimitarMeses, and calendar months come from the study date.
 */
#include "calculo/SeriesTerreno.h"

#include "calculo/LimitesMeses.h"
#include "calculo/MesDoAno.h"

#include <algorithm>
#include <cmath>

double CalcValorTerreno(const p_Terreno& t, double vgvTotal, double valorInvolutivo)
{
    switch (t.ReferenciaValorMercado) {
    case 0: {
        // PrecoAdotado 0..3 picks the minimum, medium, maximum or arbitrated unit price. For
        // example, choice 2 at 500 per m² on 1000 m² gives 500000, and any other choice gives 0.
        const double precos[] = {t.PrecoMinimo, t.PrecoMedio, t.PrecoMaximo, t.PrecoArbitrado};
        if (t.PrecoAdotado < 0 || t.PrecoAdotado > 3) return 0.0;
        return precos[t.PrecoAdotado] * t.AreaTerreno;
    }
    case 1: return t.PercentualVGVTerreno * vgvTotal;
    case 2: return valorInvolutivo;
    default: return 0.0;
    }
}

void CalcValoresTaxasTerreno(p_TaxasTerreno& x, double valorVenal, double valorMercado)
{
    const auto valor = [&](int modo, double anual, double percentual) {
        double v = 0.0;
        if (!ValorTaxaTerreno(modo, anual, percentual, valorVenal, valorMercado, v)) v = 0.0;
        return v;
    };
    x.ValorIptuExecucao = valor(x.ModoIptu, x.ValorIptu, x.PercIptu);
    x.ValorForoExecucao = valor(x.ModoForo, x.ValorForo, x.PercForo);
    x.ValorItbiExecucao = valor(x.ModoItbi, x.ValorItbi, x.PercItbi);
    x.ValorLaudemioExecucao = valor(x.ModoLaudemio, x.ValorLaudemio, x.PercLaudemio);
}

Eigen::MatrixXd CalcTabelaTerreno(p_TabelaTerreno b, const Eigen::Ref<const Eigen::MatrixXd>& obras)
{
    if (obras.cols() != 2 || obras.rows() < 1) return Eigen::MatrixXd::Zero(1, ColunaTerreno::Quantidade);

    const p_CondicoesAquisicaoTerreno& c = b.Condicoes;
    const bool involutivo = b.TipoEstudo == 1;
    const int s0 = LimitarMeses(c.InicioPagamento);
    const int n = std::max(1, LimitarMeses(c.PrazoPagamento)); // a term of 0 or 1 pays everything in the first month
    // T weights each stage's share of IPTU and FORO; a zero total becomes 1 so the division below
    // never divides by zero.
    double T = obras.col(0).sum();
    if (T == 0.0) T = 1.0;
    const double ultimaObraLida = obras.col(1).maxCoeff();
    if (!std::isfinite(ultimaObraLida)) return Eigen::MatrixXd::Zero(1, ColunaTerreno::Quantidade);
    const int ultimaObra = static_cast<int>(std::clamp(ultimaObraLida, -1.0 * kLimiteMeses, 1.0 * kLimiteMeses));
    // An involutive study pays its land at once: the instalment months it does not read must not lengthen its run.
    const int linhas = involutivo ? std::max(ultimaObra + 2, 1) : std::max({s0 + n, ultimaObra + 2, 1});

    const p_TaxasTerreno& x = b.Taxas;
    // Each instalment month charges the annual value over the count, so IPTU of 1200 in 10
    // instalments charges 120 a month; a count of 0 charges nothing.
    const int parcelasIptu = ParcelasNoAno(x.ParcelasIptu);
    const int parcelasForo = ParcelasNoAno(x.ParcelasForo);
    const double iptuMensal = parcelasIptu > 0 ? x.ValorIptuExecucao / parcelasIptu : 0.0;
    const double foroMensal = parcelasForo > 0 ? x.ValorForoExecucao / parcelasForo : 0.0;
    const p_ParcelasTerreno& p = b.Parcelas;
    double fixos = p.DespesasCartoriais;
    double percentuais = 0.0;
    for (int k = 0; k < 6; ++k) {
        fixos += p.Valores[static_cast<size_t>(k)];
        percentuais += p.Percentuais[static_cast<size_t>(k)];
    }
    const double aquisicao = x.ValorLaudemioExecucao + x.ValorItbiExecucao + fixos + percentuais * b.ValorTerreno;
    const int mesAquisicao = involutivo ? 0 : s0;
    const int mesInicial = MesDoAnoDaData(b.DataEstudo);
    const JanelaAnual janelaIptu(x.InicioIptu, x.ParcelasIptu);
    const JanelaAnual janelaForo(x.InicioForo, x.ParcelasForo);

    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(linhas, ColunaTerreno::Quantidade);
    for (int i = 0; i < linhas; ++i) {
        double pagamento = 0.0;
        // Involutive studies pay the whole land value in row 0. Otherwise M is paid over n months
        // from s0: all at once when n = 1, else the down-payment share first and the rest evenly.
        // For example, M = 100000, share 0.2 and n = 5 give 20000 and then four payments of 20000.
        // Interest compounds by the absolute month i.
        if (involutivo) {
            pagamento = i == 0 ? b.ValorTerreno : 0.0;
        } else if (i >= s0 && i < s0 + n) {
            if (n == 1)
                pagamento = b.ParteDinheiro;
            else if (i == s0)
                pagamento = c.PercentualSinal * b.ParteDinheiro;
            else
                pagamento = (1.0 - c.PercentualSinal) / (n - 1) * b.ParteDinheiro;
            if (c.JurosParcelas) pagamento *= std::pow(1.0 + c.TaxaJurosMensal, i);
        }
        m(i, ColunaTerreno::Pagamento) = pagamento;

        const int mes = MesDoAnoDaLinha(mesInicial, i);
        const double taxaMes =
            (janelaIptu.Contem(mes) ? iptuMensal : 0.0) + (janelaForo.Contem(mes) ? foroMensal : 0.0);
        if (taxaMes != 0.0) {
            double parte = 0.0;
            // A stage weighs in while i is at most its last works month + 1, by its cost over T.
            // For example, stages costing 600 and 400 that end at months 10 and 20 charge the full
            // fee in rows 0..11 and 40% in rows 12..21.
            for (Eigen::Index e = 0; e < obras.rows(); ++e)
                if (obras(e, 1) + 1 >= i) parte += obras(e, 0) / T;
            m(i, ColunaTerreno::IptuForo) = parte * taxaMes;
        }
        if (i == mesAquisicao) {
            m(i, ColunaTerreno::Aquisicao) = aquisicao;
            m(i, ColunaTerreno::Outorga) = p.ValorOutorgaOnerosa;
        }
    }
    return m;
}
