#include "calculo/Recebiveis.h"

#include "calculo/FuncoesFinanceiras.h"
#include "calculo/LimitesMeses.h"

#include <algorithm>
#include <cmath>

namespace {

using C = CondicaoRecebimento;

// Decreasing (SAC) payment number `j` (from 0) of `principal` over `periodos` at `taxa`, paid at the start of each
// period, so that the payments discounted at `taxa` add up to the principal.
double PrestacaoSac(double taxa, int periodos, int j, double principal)
{
    if (periodos <= 0) return 0.0;
    return principal * (1.0 / periodos + taxa - j * taxa / periodos) / (1.0 + taxa);
}

int Limitar(int meses) { return LimitarMeses(meses); }

p_Recebimentos Limitados(p_Recebimentos r)
{
    for (int* campo :
         {&r.ParcelasMensais, &r.ParcelasSemestrais, &r.ParcelasAnuais, &r.ParcelasFinanciamento, &r.MesExtra[0],
          &r.MesExtra[1], &r.MesExtra[2], &r.MesesAVista, &r.PeriodoSemestral, &r.PeriodoAnual, &r.ParcelasRepasse,
          &r.InicioRepasse, &r.CarenciaJuros, &r.UltimoMesObra, &r.MesAvaliado, &r.MesVenda})
        *campo = Limitar(*campo);
    return r;
}

// Inclusive month window of a term; empty when ultimo < primeiro.
struct Janela {
    int primeiro = 0;
    int ultimo = -1;
};

// One sale as the terms see it. Everything that does not depend on the month is computed once.
struct Venda {
    const p_Recebimentos& r;
    int K;       // keys month
    int s;       // sale month
    double base; // A * V: the sale value with the stock appreciation up to the sale
    int d;       // down-payment months as the monthly instalments see them (never negative)
    int dAVista; // down-payment months as the down payment itself is paid (at least 1)
    // Monthly instalments, split at the keys.
    int F = 0, N1 = 0, N2 = 0, T = 0;
    double P1 = 0.0, P2 = 0.0;
    double Pmt1 = 0.0, Pmt2 = 0.0; // level instalments of the two parts
    // Financing: the principal grown until the keys and its level instalment.
    double Gfin = 1.0, PmtFin = 0.0;

    Venda(const p_Recebimentos& termos, int mesChaves, int mesVenda, double valor)
        : r(termos), K(mesChaves), s(mesVenda)
    {
        const double a = termos.UsarValorizacao == 1 ? termos.TaxaValorizacaoMensal : 0.0;
        base = (a != 0.0 ? std::pow(1.0 + a, s) : 1.0) * valor;
        d = std::max(0, termos.MesesAVista);
        dAVista = std::max(1, termos.MesesAVista);

        const int n = termos.ParcelasMensais;
        F = s + d;
        N1 = K > F ? std::clamp(K + 1 - F, 0, std::max(n, 0)) : 0;
        N2 = std::max(n, 0) - N1;
        T = F + N1;
        const double sigma = termos.PercentualCondicao[C::Mensais];
        const double iu = termos.TaxaMensalAteChaves;
        const double R = K > F ? iu : termos.TaxaMensalAposChaves;
        // the corrected instalments only where a term is corrected: these powers were most of a run's time
        if (n > 0 && sigma != 0.0 && termos.JurosCondicao[C::Mensais] == 1) {
            P1 = std::pow(1.0 + iu, d) * base * sigma * N1 / n;
            P2 = std::pow(1.0 + R, T - s) * base * sigma * N2 / n;
            Pmt1 = CalcPMT(iu, N1, P1, 1);
            Pmt2 = CalcPMT(termos.TaxaMensalAposChaves, N2, P2, 1);
        }
        const double ia = termos.TaxaMensalAposChaves;
        if (termos.PercentualCondicao[C::Financiamento] != 0.0 && termos.JurosCondicao[C::Financiamento] == 1) {
            Gfin = s < K ? std::pow(1.0 + iu, K - s) : 1.0;
            PmtFin =
                CalcPMT(ia, termos.ParcelasFinanciamento, Gfin * base * termos.PercentualCondicao[C::Financiamento], 1);
        }
    }

    double TaxaMes(int m) const { return m <= K ? r.TaxaMensalAteChaves : r.TaxaMensalAposChaves; }
    bool Corrige(int c) const { return r.JurosCondicao[c] == 1 && s > r.CarenciaJuros; }
    // Correction from the sale to month m at the rate of month m, for the conditions that use it.
    double Correcao(int c, int m) const { return Corrige(c) ? std::pow(1.0 + TaxaMes(m), m - s) : 1.0; }
    int InicioRepasse() const { return (s <= K ? K : s) + r.InicioRepasse; }
    int InicioFinanciamento() const { return s <= K ? K : s; }
};

int Periodo(int c, const p_Recebimentos& r) { return c == C::Semestrais ? r.PeriodoSemestral : r.PeriodoAnual; }
int ParcelasPeriodicas(int c, const p_Recebimentos& r)
{
    return c == C::Semestrais ? r.ParcelasSemestrais : r.ParcelasAnuais;
}

Janela JanelaTermo(int c, const Venda& v)
{
    const p_Recebimentos& r = v.r;
    switch (c) {
    case C::AVista: return {v.s, v.s + v.dAVista - 1};
    case C::Dias30: return {v.s + 1, v.s + 1};
    case C::Dias60: return {v.s + 2, v.s + 2};
    case C::Dias90: return {v.s + 3, v.s + 3};
    case C::Mensais: return {v.F, v.F + r.ParcelasMensais - 1};
    case C::Semestrais:
    case C::Anuais: {
        const int p = Periodo(c, r);
        const int q = ParcelasPeriodicas(c, r);
        if (p <= 0 || q <= 0) return {};
        return {v.s + p, v.s + p * q};
    }
    case C::Repasse: return {v.InicioRepasse(), v.InicioRepasse() + r.ParcelasRepasse - 1};
    case C::Financiamento: return {v.InicioFinanciamento(), v.InicioFinanciamento() + r.ParcelasFinanciamento - 1};
    case C::Extra1:
    case C::Extra2:
    case C::Extra3: {
        const int e = r.MesExtra[c - C::Extra1];
        if (e < 0) return {};
        return {v.s + e, v.s + e};
    }
    default: return {};
    }
}

double ValorMensais(const Venda& v, int m)
{
    const p_Recebimentos& r = v.r;
    const int n = r.ParcelasMensais;
    const double sigma = r.PercentualCondicao[C::Mensais];
    if (r.JurosCondicao[C::Mensais] != 1 || v.F <= r.CarenciaJuros) return v.base * sigma / n;
    const double iu = r.TaxaMensalAteChaves;
    const double ia = r.TaxaMensalAposChaves;
    const bool price = r.AmortizacaoMensais == SistemaAmortizacaoRecebimento::Price;
    if (m < v.T) // first part, months F..F+N1-1, all before or at the keys
        return price ? v.Pmt1 : PrestacaoSac(iu, v.N1, m - v.F, v.P1);
    return price ? v.Pmt2 : PrestacaoSac(ia, v.N2, m - v.T, v.P2);
}

double ValorFinanciamento(const Venda& v, int m)
{
    const p_Recebimentos& r = v.r;
    const int q = r.ParcelasFinanciamento;
    const double principal = v.base * r.PercentualCondicao[C::Financiamento];
    if (r.JurosCondicao[C::Financiamento] != 1 || v.s <= r.CarenciaJuros) return principal / q;
    if (r.AmortizacaoFinanciamento == SistemaAmortizacaoRecebimento::Price) return v.PmtFin;
    return PrestacaoSac(r.TaxaMensalAposChaves, q, m - v.InicioFinanciamento(), v.Gfin * principal);
}

// The term's money in month m, which must lie inside its window.
double ValorNaJanela(int c, const Venda& v, int m)
{
    const p_Recebimentos& r = v.r;
    const double sigma = r.PercentualCondicao[c];
    if (sigma == 0.0) return 0.0;
    switch (c) {
    case C::AVista: {
        const bool corrige = r.JurosCondicao[c] == 1 && m > r.CarenciaJuros;
        const double corr = corrige ? std::pow(1.0 + v.TaxaMes(m), m - v.s) : 1.0;
        return v.base * sigma / v.dAVista * corr;
    }
    case C::Dias30:
    case C::Dias60:
    case C::Dias90:
    case C::Extra1:
    case C::Extra2:
    case C::Extra3: return v.base * sigma * v.Correcao(c, m);
    case C::Mensais: return ValorMensais(v, m);
    case C::Semestrais:
    case C::Anuais:
        if ((m - v.s) % Periodo(c, r) != 0) return 0.0;
        return v.base * sigma / ParcelasPeriodicas(c, r) * v.Correcao(c, m);
    case C::Repasse: {
        double corr = 1.0;
        if (v.Corrige(c)) {
            const int o = r.InicioRepasse;
            const double taxa = m <= v.K + o ? r.TaxaMensalAteChaves : r.TaxaMensalAposChaves;
            corr = std::pow(1.0 + taxa, m - v.s - o);
        }
        return v.base * sigma / r.ParcelasRepasse * corr;
    }
    case C::Financiamento: return ValorFinanciamento(v, m);
    default: return 0.0;
    }
}

double ValorTermo(int c, const p_Recebimentos& original)
{
    if (c < 0 || c >= C::Quantidade || original.ValorVenda == 0.0) return 0.0;
    const p_Recebimentos termos = Limitados(original);
    const Venda v(termos, termos.UltimoMesObra + 1, termos.MesVenda, termos.ValorVenda);
    const Janela j = JanelaTermo(c, v);
    const int m = termos.MesAvaliado;
    if (m < j.primeiro || m > j.ultimo) return 0.0;
    return ValorNaJanela(c, v, m);
}

} // namespace

double CalcParcelaCondicao(int condicao, const p_Recebimentos& termos) { return ValorTermo(condicao, termos); }
double CalcParcelaAVista(p_Recebimentos termos) { return ValorTermo(C::AVista, termos); }
double CalcParcelasMensais(p_Recebimentos termos) { return ValorTermo(C::Mensais, termos); }
double CalcParcelasSemestrais(p_Recebimentos termos) { return ValorTermo(C::Semestrais, termos); }
double CalcParcelasAnuais(p_Recebimentos termos) { return ValorTermo(C::Anuais, termos); }
double CalcParcelasRepasse(p_Recebimentos termos) { return ValorTermo(C::Repasse, termos); }
double CalcParcelasFinanciamento(p_Recebimentos termos) { return ValorTermo(C::Financiamento, termos); }

double CalcRecebimentoMes(p_Recebimentos termos)
{
    double soma = 0.0;
    for (int c = 0; c < C::Quantidade; ++c) soma += ValorTermo(c, termos);
    return soma;
}

int UltimoMesRecebimento(const p_Recebimentos& original, int mesChaves, int mesVenda)
{
    const p_Recebimentos termos = Limitados(original);
    const Venda v(termos, Limitar(mesChaves), Limitar(mesVenda), 1.0);
    int ultimo = mesVenda;
    for (int c = 0; c < C::Quantidade; ++c) {
        if (termos.PercentualCondicao[c] == 0.0) continue;
        const Janela j = JanelaTermo(c, v);
        if (j.ultimo >= j.primeiro) ultimo = std::max(ultimo, j.ultimo);
    }
    return ultimo;
}

namespace {

// Rows of the receivables from `primeiroMes` on: every term's last month grows with the sale month, so the last
// sale month bounds the horizon.
int LinhasRecebimentos(const p_Recebimentos& termos, int mesChaves, int primeiroMes, int colunas)
{
    const int ultimoMes = UltimoMesRecebimento(termos, mesChaves, primeiroMes + colunas - 1);
    return std::max(colunas, ultimoMes - primeiroMes + 1);
}

// Adds one term of one sale to `destino` (element i is month primeiroMes + i) over months de..ate of its window.
// Where the term pays the same in every month of a stretch, the value is worked out once and the stretch added as a
// block; each element still receives the same single addition, in the same order, as month by month.
void SomarTermo(int c, const Venda& v, int de, int ate, int primeiroMes, Eigen::Ref<Eigen::VectorXd> destino)
{
    if (ate < de) return;
    const p_Recebimentos& r = v.r;
    const double sigma = r.PercentualCondicao[c];
    auto constante = [&](int a, int b, double valor) {
        if (b >= a) destino.segment(a - primeiroMes, b - a + 1).array() += valor;
    };
    auto mesAMes = [&](int a, int b) {
        for (int m = a; m <= b; ++m) destino(m - primeiroMes) += ValorNaJanela(c, v, m);
    };
    switch (c) {
    case C::AVista:
        if (r.JurosCondicao[c] != 1) {
            constante(de, ate, v.base * sigma / v.dAVista * 1.0);
            return;
        }
        break;
    case C::Mensais: {
        const int n = r.ParcelasMensais;
        if (r.JurosCondicao[c] != 1 || v.F <= r.CarenciaJuros) {
            constante(de, ate, v.base * sigma / n);
            return;
        }
        if (r.AmortizacaoMensais == SistemaAmortizacaoRecebimento::Price) {
            constante(de, std::min(ate, v.T - 1), v.Pmt1);
            constante(std::max(de, v.T), ate, v.Pmt2);
            return;
        }
        break;
    }
    case C::Semestrais:
    case C::Anuais: {
        // only the months a whole number of periods after the sale pay
        const int p = Periodo(c, r);
        const int primeiro = v.s + p * std::max(1, (de - v.s + p - 1) / p);
        for (int m = primeiro; m <= ate; m += p) destino(m - primeiroMes) += ValorNaJanela(c, v, m);
        return;
    }
    case C::Repasse:
        if (!v.Corrige(c)) {
            constante(de, ate, v.base * sigma / r.ParcelasRepasse * 1.0);
            return;
        }
        break;
    case C::Financiamento: {
        const int q = r.ParcelasFinanciamento;
        if (r.JurosCondicao[c] != 1 || v.s <= r.CarenciaJuros) {
            constante(de, ate, v.base * sigma / q);
            return;
        }
        if (r.AmortizacaoFinanciamento == SistemaAmortizacaoRecebimento::Price) {
            constante(de, ate, v.PmtFin);
            return;
        }
        break;
    }
    default: break;
    }
    mesAMes(de, ate);
}

// Adds every payment of every sale: sale j's into `destino(j)`.
template <class Destino>
void PercorrerRecebimentos(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves, int primeiroMes,
                           const p_Recebimentos& termos, int linhas, Destino&& destino)
{
    for (int j = 0; j < static_cast<int>(vendas.cols()); ++j) {
        const double valor = vendas(0, j);
        if (valor == 0.0) continue;
        const Venda v(termos, mesChaves, primeiroMes + j, valor);
        for (int c = 0; c < C::Quantidade; ++c) {
            if (termos.PercentualCondicao[c] == 0.0) continue;
            const Janela jan = JanelaTermo(c, v);
            const int de = std::max(jan.primeiro, primeiroMes);
            const int ate = std::min(jan.ultimo, primeiroMes + linhas - 1);
            SomarTermo(c, v, de, ate, primeiroMes, destino(j));
        }
    }
}

// The receivables' inputs as the kernels use them, and their row count; false for a malformed sales row.
bool PrepararRecebimentos(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int& mesChaves, int& primeiroMes,
                          p_Recebimentos& termos, int& linhas)
{
    if (vendas.rows() != 1 || vendas.cols() < 1 || vendas.cols() > kLimiteMeses) return false;
    mesChaves = Limitar(mesChaves);
    primeiroMes = Limitar(primeiroMes);
    termos = Limitados(termos);
    termos.UltimoMesObra = mesChaves - 1;
    linhas = LinhasRecebimentos(termos, mesChaves, primeiroMes, static_cast<int>(vendas.cols()));
    return true;
}

} // namespace

Eigen::MatrixXd CalcMatrizRecebimentosDesde(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves,
                                            int primeiroMes, p_Recebimentos termos)
{
    int linhas = 0;
    if (!PrepararRecebimentos(vendas, mesChaves, primeiroMes, termos, linhas)) return Eigen::MatrixXd::Zero(1, 1);
    Eigen::MatrixXd R = Eigen::MatrixXd::Zero(linhas, vendas.cols());
    PercorrerRecebimentos(vendas, mesChaves, primeiroMes, termos, linhas, [&R](int j) { return R.col(j); });
    return R;
}

int LinhasRecebimentosMensais(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves, int primeiroMes,
                              p_Recebimentos termos)
{
    int linhas = 1;
    return PrepararRecebimentos(vendas, mesChaves, primeiroMes, termos, linhas) ? linhas : 1;
}

void SomarRecebimentosMensais(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves, int primeiroMes,
                              p_Recebimentos termos, Eigen::Ref<Eigen::VectorXd> destino)
{
    int linhas = 0;
    if (!PrepararRecebimentos(vendas, mesChaves, primeiroMes, termos, linhas)) return;
    linhas = std::min(linhas, static_cast<int>(destino.size()));
    PercorrerRecebimentos(vendas, mesChaves, primeiroMes, termos, linhas, [&destino](int) { return destino; });
}

Eigen::VectorXd CalcRecebimentosMensais(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves, int primeiroMes,
                                        p_Recebimentos termos)
{
    Eigen::VectorXd r = Eigen::VectorXd::Zero(LinhasRecebimentosMensais(vendas, mesChaves, primeiroMes, termos));
    SomarRecebimentosMensais(vendas, mesChaves, primeiroMes, termos, r);
    return r;
}

Eigen::MatrixXd CalcMatrizRecebimentos(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves,
                                       int ultimoMesVendas, p_Recebimentos termos)
{
    if (vendas.rows() != 1 || vendas.cols() < 1 || vendas.cols() != ultimoMesVendas) return Eigen::MatrixXd::Zero(1, 1);
    return CalcMatrizRecebimentosDesde(vendas, mesChaves, 1, termos);
}
