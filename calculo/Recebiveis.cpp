#include "calculo/Recebiveis.h"

#include "calculo/FuncoesFinanceiras.h"
#include "calculo/LimitesMeses.h"
#include "modelo/registros/LeituraCodigos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using C = CondicaoRecebimento;

// std::pow(base, k) for a whole k. The sales of a stage ask for the same powers of the same two or three rates over
// and over (the correction from each sale to each payment month), so each one is worked out once, by std::pow (the
// same value), and kept by the thread for the rates it last used.
double Potencia(double base, int k)
{
    constexpr int kMaior = 4096; // larger exponents are rare: std::pow each time
    constexpr int kTabelas = 4;
    struct Tabela {
        double base = 0.0;
        bool usada = false;
        std::vector<double> valores;
        std::vector<unsigned char> feitos;
    };
    thread_local Tabela tabelas[kTabelas];
    thread_local int proxima = 0;
    thread_local Tabela* ultima = nullptr;
    if (k < -kMaior || k > kMaior) return std::pow(base, k);
    Tabela* t = ultima != nullptr && ultima->base == base ? ultima : nullptr;
    for (int j = 0; t == nullptr && j < kTabelas; ++j)
        if (tabelas[j].usada && tabelas[j].base == base) t = &tabelas[j];
    if (t == nullptr) {
        t = &tabelas[proxima];
        proxima = (proxima + 1) % kTabelas;
        t->base = base;
        t->usada = true;
        t->valores.resize(2 * kMaior + 1);
        t->feitos.assign(2 * kMaior + 1, 0);
    }
    ultima = t;
    const std::size_t i = static_cast<std::size_t>(k + kMaior);
    if (!t->feitos[i]) {
        t->valores[i] = std::pow(base, k);
        t->feitos[i] = 1;
    }
    return t->valores[i];
}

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
        const double a = Sim(termos.UsarValorizacao) ? termos.TaxaValorizacaoMensal : 0.0;
        base = (a != 0.0 ? Potencia(1.0 + a, s) : 1.0) * valor;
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
        if (n > 0 && sigma != 0.0 && Sim(termos.JurosCondicao[C::Mensais])) {
            P1 = Potencia(1.0 + iu, d) * base * sigma * N1 / n;
            P2 = Potencia(1.0 + R, T - s) * base * sigma * N2 / n;
            Pmt1 = CalcPMT(iu, N1, P1, 1);
            Pmt2 = CalcPMT(termos.TaxaMensalAposChaves, N2, P2, 1);
        }
        const double ia = termos.TaxaMensalAposChaves;
        if (termos.PercentualCondicao[C::Financiamento] != 0.0 && Sim(termos.JurosCondicao[C::Financiamento])) {
            Gfin = s < K ? Potencia(1.0 + iu, K - s) : 1.0;
            PmtFin =
                CalcPMT(ia, termos.ParcelasFinanciamento, Gfin * base * termos.PercentualCondicao[C::Financiamento], 1);
        }
    }

    double TaxaMes(int m) const { return m <= K ? r.TaxaMensalAteChaves : r.TaxaMensalAposChaves; }
    bool Corrige(int c) const { return Sim(r.JurosCondicao[c]) && s > r.CarenciaJuros; }
    // Correction from the sale to month m at the rate of month m, for the conditions that use it.
    double Correcao(int c, int m) const { return Corrige(c) ? Potencia(1.0 + TaxaMes(m), m - s) : 1.0; }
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
    if (!Sim(r.JurosCondicao[C::Mensais]) || v.F <= r.CarenciaJuros) return v.base * sigma / n;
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
    if (!Sim(r.JurosCondicao[C::Financiamento]) || v.s <= r.CarenciaJuros) return principal / q;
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
        const bool corrige = Sim(r.JurosCondicao[c]) && m > r.CarenciaJuros;
        const double corr = corrige ? Potencia(1.0 + v.TaxaMes(m), m - v.s) : 1.0;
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
            corr = Potencia(1.0 + taxa, m - v.s - o);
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
        if (!Sim(r.JurosCondicao[c])) {
            constante(de, ate, v.base * sigma / v.dAVista * 1.0);
            return;
        }
        break;
    case C::Mensais: {
        const int n = r.ParcelasMensais;
        if (!Sim(r.JurosCondicao[c]) || v.F <= r.CarenciaJuros) {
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
        if (!Sim(r.JurosCondicao[c]) || v.s <= r.CarenciaJuros) {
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

// Compensated addition: `soma + erro` carries the exact running total much closer than `soma` alone. The rounding
// error of each addition is found exactly (Knuth's two-sum) without a branch on which operand is larger.
void SomarCompensado(double& soma, double& erro, double x)
{
    const double t = soma + x;
    const double z = t - soma;
    erro += (soma - (t - z)) + (x - z);
    soma = t;
}

// The money of all the sales of a stage, month by month, without visiting every month of every payment window:
// a term that pays the same amount, a straight line or a fixed growth over a stretch of months is recorded at the
// stretch's two ends, and one pass over the months fills them all in, so the work grows with the sales plus the
// months, not with their product. A month inside no stretch gets exactly 0 (the running sums start again from
// zero), so months without payments stay zero whatever the rounding; the constant and straight-line sums carry
// their rounding error along, so a month with a single payment gets that payment.
class SomaJanelas {
public:
    // Months are relative to the caller's first month: 0 .. linhas-1.
    void Preparar(int linhas)
    {
        m_Linhas = std::max(0, linhas);
        for (Trilha* t : {&m_Constante, &m_LinearA, &m_LinearB, &m_Geometrica[0], &m_Geometrica[1], &m_Periodica[0],
                          &m_Periodica[1]})
            t->Zerar(m_Linhas);
    }

    // `valor` in every month a..b.
    void Constante(int a, int b, double valor) { m_Constante.Abrir(a, b, 1, valor, valor, m_Linhas); }
    // alfa + beta x m in every month a..b, m counted as the caller counts months.
    void Linear(int a, int b, double alfa, double beta)
    {
        m_LinearA.Abrir(a, b, 1, alfa, alfa, m_Linhas);
        m_LinearB.Abrir(a, b, 1, beta, beta, m_Linhas);
    }
    // `inicial` in month a, then multiplied by `fator` month by month up to b; `final` is what month b + 1 would
    // have received, as the term itself works it out (so the stretch closes on its own value). `trilha` is 0 for
    // the rate until the keys, 1 for the rate after them: one factor per track.
    void Geometrica(int trilha, int a, int b, double fator, double inicial, double final)
    {
        Trilha& t = m_Geometrica[trilha];
        t.fator = fator;
        t.Abrir(a, b, 1, inicial, final, m_Linhas);
    }
    // `valor` in months a, a + passo, ... up to b; `trilha` 0 for the half-yearly period, 1 for the yearly.
    void Periodica(int trilha, int a, int b, int passo, double valor)
    {
        Trilha& t = m_Periodica[trilha];
        t.passo = passo;
        t.Abrir(a, b, passo, valor, valor, m_Linhas);
    }

    // Adds every month's money into destino(0 .. linhas-1), which has at least that many rows, and leaves the
    // tracks clean for the next stage.
    void Somar(int primeiroMes, Eigen::Ref<Eigen::VectorXd> destino)
    {
        const int n = m_Linhas;
        if (m_Constante.usada) {
            double soma = 0.0, erro = 0.0;
            int abertas = 0;
            for (int i = 0; i < n; ++i) {
                abertas += m_Constante.abertas[i];
                const double delta = m_Constante.delta[i];
                m_Constante.abertas[i] = 0;
                m_Constante.delta[i] = 0.0;
                if (abertas == 0) {
                    soma = erro = 0.0;
                    continue;
                }
                SomarCompensado(soma, erro, delta);
                destino(i) += soma + erro;
            }
        }
        if (m_LinearA.usada) {
            double somaA = 0.0, erroA = 0.0, somaB = 0.0, erroB = 0.0;
            int abertas = 0;
            for (int i = 0; i < n; ++i) {
                abertas += m_LinearA.abertas[i];
                if (abertas == 0) {
                    somaA = erroA = somaB = erroB = 0.0;
                    continue;
                }
                SomarCompensado(somaA, erroA, m_LinearA.delta[i]);
                SomarCompensado(somaB, erroB, m_LinearB.delta[i]);
                destino(i) += (somaA + erroA) + static_cast<double>(primeiroMes + i) * (somaB + erroB);
            }
            m_LinearA.Limpar(n);
            m_LinearB.Limpar(n);
        }
        for (Trilha& t : m_Geometrica) {
            if (!t.usada) continue;
            double valor = 0.0;
            int abertas = 0;
            for (int i = 0; i < n; ++i) {
                abertas += t.abertas[i];
                valor = abertas == 0 ? 0.0 : valor * t.fator + t.delta[i];
                destino(i) += valor;
            }
            t.Limpar(n);
        }
        for (Trilha& t : m_Periodica) {
            if (!t.usada) continue;
            // each month carries on the stretch of the month one period before it
            for (int i = 0; i < n; ++i) {
                if (i >= t.passo) {
                    t.delta[i] += t.delta[i - t.passo];
                    t.abertas[i] += t.abertas[i - t.passo];
                }
                if (t.abertas[i] != 0) destino(i) += t.delta[i];
            }
            t.Limpar(n);
        }
    }

private:
    struct Trilha {
        std::vector<double> delta;
        std::vector<int> abertas;
        double fator = 1.0;
        int passo = 1;
        bool usada = false;

        // Somar leaves every track clean, so only a longer horizon costs anything here.
        void Zerar(int linhas)
        {
            if (static_cast<int>(delta.size()) < linhas) {
                delta.resize(static_cast<std::size_t>(linhas), 0.0);
                abertas.resize(static_cast<std::size_t>(linhas), 0);
            }
            usada = false;
        }
        void Limpar(int linhas)
        {
            std::fill_n(delta.begin(), linhas, 0.0);
            std::fill_n(abertas.begin(), linhas, 0);
        }
        // Opens a stretch in month a worth `inicio` and closes it after month b (every `passo` months), where it
        // would have been worth `fim`.
        void Abrir(int a, int b, int passo, double inicio, double fim, int linhas)
        {
            if (b < a || a < 0 || a >= linhas) return;
            usada = true;
            delta[static_cast<std::size_t>(a)] += inicio;
            ++abertas[static_cast<std::size_t>(a)];
            const long long depois = a + static_cast<long long>(passo) * ((b - a) / passo + 1);
            if (depois < linhas) {
                delta[static_cast<std::size_t>(depois)] -= fim;
                --abertas[static_cast<std::size_t>(depois)];
            }
        }
    };

    int m_Linhas = 0;
    Trilha m_Constante, m_LinearA, m_LinearB;
    Trilha m_Geometrica[2];
    Trilha m_Periodica[2];
};

// The decreasing (SAC) instalments of `principal` as a straight line in the month m: payment number m - inicio.
void LinearSac(SomaJanelas& soma, int a, int b, int primeiroMes, double taxa, int periodos, int inicio,
               double principal)
{
    if (periodos <= 0) return;
    const double alfa = principal * (1.0 / periodos + taxa + inicio * taxa / periodos) / (1.0 + taxa);
    const double beta = -principal * (taxa / periodos) / (1.0 + taxa);
    soma.Linear(a - primeiroMes, b - primeiroMes, alfa, beta);
}

// A term worth base x (1 + r(m))^(m - origem) over months a..b, r(m) = iu while m <= corte, else ia.
void GeometricaCorrigida(SomaJanelas& soma, const p_Recebimentos& r, int a, int b, int primeiroMes, double base,
                         int origem, int corte)
{
    const double fatores[2] = {1.0 + r.TaxaMensalAteChaves, 1.0 + r.TaxaMensalAposChaves};
    const int de[2] = {a, std::max(a, corte + 1)};
    const int ate[2] = {std::min(b, corte), b};
    for (int t = 0; t < 2; ++t) {
        if (ate[t] < de[t]) continue;
        const double g = fatores[t];
        soma.Geometrica(t, de[t] - primeiroMes, ate[t] - primeiroMes, g, base * Potencia(g, de[t] - origem),
                        base * Potencia(g, ate[t] + 1 - origem));
    }
}

// One term of one sale into the stage's monthly sums, over months de..ate of its window. Terms paid in a single
// month, and corrected periodic payments (a handful per sale), are added where they fall.
void SomarTermoMensal(int c, const Venda& v, int de, int ate, int primeiroMes, SomaJanelas& soma,
                      Eigen::Ref<Eigen::VectorXd> destino)
{
    if (ate < de) return;
    const p_Recebimentos& r = v.r;
    const double sigma = r.PercentualCondicao[c];
    const int a = de - primeiroMes;
    const int b = ate - primeiroMes;
    switch (c) {
    case C::AVista: {
        const double parte = v.base * sigma / v.dAVista;
        if (!Sim(r.JurosCondicao[c])) {
            soma.Constante(a, b, parte * 1.0);
            return;
        }
        // corrected only after the grace period, month by month
        const int ultimoSem = std::min(ate, r.CarenciaJuros);
        soma.Constante(a, ultimoSem - primeiroMes, parte * 1.0);
        GeometricaCorrigida(soma, r, std::max(de, r.CarenciaJuros + 1), ate, primeiroMes, parte, v.s, v.K);
        return;
    }
    case C::Mensais: {
        const int n = r.ParcelasMensais;
        if (!Sim(r.JurosCondicao[c]) || v.F <= r.CarenciaJuros) {
            soma.Constante(a, b, v.base * sigma / n);
            return;
        }
        if (r.AmortizacaoMensais == SistemaAmortizacaoRecebimento::Price) {
            soma.Constante(a, std::min(ate, v.T - 1) - primeiroMes, v.Pmt1);
            soma.Constante(std::max(de, v.T) - primeiroMes, b, v.Pmt2);
            return;
        }
        LinearSac(soma, de, std::min(ate, v.T - 1), primeiroMes, r.TaxaMensalAteChaves, v.N1, v.F, v.P1);
        LinearSac(soma, std::max(de, v.T), ate, primeiroMes, r.TaxaMensalAposChaves, v.N2, v.T, v.P2);
        return;
    }
    case C::Semestrais:
    case C::Anuais: {
        const int p = Periodo(c, r);
        const int primeiro = v.s + p * std::max(1, (de - v.s + p - 1) / p);
        if (!v.Corrige(c)) {
            soma.Periodica(c == C::Semestrais ? 0 : 1, primeiro - primeiroMes, b, p,
                           v.base * sigma / ParcelasPeriodicas(c, r) * 1.0);
            return;
        }
        for (int m = primeiro; m <= ate; m += p) destino(m - primeiroMes) += ValorNaJanela(c, v, m);
        return;
    }
    case C::Repasse: {
        const double parte = v.base * sigma / r.ParcelasRepasse;
        if (!v.Corrige(c)) {
            soma.Constante(a, b, parte * 1.0);
            return;
        }
        GeometricaCorrigida(soma, r, de, ate, primeiroMes, parte, v.s + r.InicioRepasse, v.K + r.InicioRepasse);
        return;
    }
    case C::Financiamento: {
        const int q = r.ParcelasFinanciamento;
        if (!Sim(r.JurosCondicao[c]) || v.s <= r.CarenciaJuros) {
            soma.Constante(a, b, v.base * sigma / q);
            return;
        }
        if (r.AmortizacaoFinanciamento == SistemaAmortizacaoRecebimento::Price) {
            soma.Constante(a, b, v.PmtFin);
            return;
        }
        LinearSac(soma, de, ate, primeiroMes, r.TaxaMensalAposChaves, q, v.InicioFinanciamento(),
                  v.Gfin * (v.base * sigma));
        return;
    }
    default:
        for (int m = de; m <= ate; ++m) destino(m - primeiroMes) += ValorNaJanela(c, v, m);
        return;
    }
}

// Running totals of a stage's sales: the money of the sales j < k is total(k) = hi[k] + lo[k] (k = 0 .. n), carried
// with its rounding error. A window's money is the difference of two totals: exact to the rounding of the window's
// own sum, and exactly 0 where the window holds no sale with money (adding 0 changes neither part).
struct TotaisVendas {
    Eigen::VectorXd hi, lo;

    void Acumular(const double* b, int n)
    {
        if (hi.size() < n + 1) {
            hi.resize(n + 1);
            lo.resize(n + 1);
        }
        double s = 0.0, e = 0.0;
        hi[0] = lo[0] = 0.0;
        for (int j = 0; j < n; ++j) {
            const double x = b[j];
            const double t = s + x;
            const double z = t - s;
            e += (s - (t - z)) + (x - z);
            s = t;
            hi[j + 1] = s;
            lo[j + 1] = e;
        }
    }
};

// The terms of a stage that carry no correction, for all its sales at once. Such a term pays every sale the same
// share of its (appreciated) value in months placed by the sale month alone (or by the keys, for a sale before
// them), so the stage's money from the term is the sales row shifted and weighed: a payment month of every sale at
// once is one pass over the sales, and a long run of level payments is a share of the total of the sales whose
// window covers the month, the difference of two running totals. No work per sale and month, and no chain from one
// month to the next. The shares are those of ValorNaJanela.
void SomarSemCorrecao(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int K, int primeiroMes, const p_Recebimentos& r,
                      int linhas, const int* termos, int nTermos, Eigen::Ref<Eigen::VectorXd> destino)
{
    using Eigen::Index;
    const double a = Sim(r.UsarValorizacao) ? r.TaxaValorizacaoMensal : 0.0;
    const int n = static_cast<int>(vendas.cols());
    // sale j's appreciated value, month primeiroMes + j
    thread_local Eigen::VectorXd bases;
    thread_local TotaisVendas totais;
    if (bases.size() < n) bases.resize(n);
    double* b = bases.data();
    for (int j = 0; j < n; ++j) {
        const double valor = vendas(0, j);
        b[j] = valor == 0.0 ? 0.0 : (a != 0.0 ? Potencia(1.0 + a, primeiroMes + j) : 1.0) * valor;
    }
    double* d = destino.data();
    // Sales j >= j0 pay w x b[j] in month j + desloc.
    const auto noMes = [&](int j0, long long desloc, double w) {
        const long long i0 = std::max<long long>(j0 + desloc, 0);
        const long long i1 = std::min<long long>(n - 1 + desloc, linhas - 1);
        if (i1 < i0) return;
        const Index len = static_cast<Index>(i1 - i0 + 1);
        Eigen::Map<Eigen::VectorXd>(d + i0, len) += w * Eigen::Map<const Eigen::VectorXd>(b + (i0 - desloc), len);
    };
    // `valor` in months i0 .. i1, clipped to the rows.
    const auto constante = [&](long long i0, long long i1, double valor) {
        i0 = std::max<long long>(i0, 0);
        i1 = std::min<long long>(i1, linhas - 1);
        if (i1 >= i0) Eigen::Map<Eigen::VectorXd>(d + i0, static_cast<Index>(i1 - i0 + 1)).array() += valor;
    };
    // Sales j >= j0 pay w x b[j] a month over months j + desloc .. j + desloc + meses - 1.
    const auto janelas = [&](int j0, long long desloc, long long meses, double w) {
        if (meses <= 0 || j0 > n - 1) return;
        // a short window: a few payment months of every sale at once
        if (meses <= 8) {
            for (long long k = 0; k < meses; ++k) noMes(j0, desloc + k, w);
            return;
        }
        // Month i receives w x (total(min(i - desloc + 1, n)) - total(max(i - desloc - meses + 1, j0))): the upper
        // end stays at n from month n - 1 + desloc on, the lower leaves j0 at month j0 + desloc + meses - 1.
        const long long i0 = std::max<long long>(j0 + desloc, 0);
        const long long i1 = std::min<long long>(n - 1 + desloc + meses - 1, linhas - 1);
        if (i1 < i0) return;
        totais.Acumular(b, n);
        const Eigen::VectorXd& hi = totais.hi;
        const Eigen::VectorXd& lo = totais.lo;
        const long long cima = n - 1 + desloc, baixo = j0 + desloc + meses - 1;
        const long long s1 = 1 - desloc, s0 = 1 - desloc - meses;
        const auto parte = [&](long long de, long long ate) {
            de = std::max(de, i0);
            ate = std::min(ate, i1);
            if (ate < de) return;
            const Index len = static_cast<Index>(ate - de + 1);
            Eigen::Map<Eigen::ArrayXd> D(d + de, len);
            const bool cimaFixo = de >= cima, baixoFixo = de < baixo;
            if (cimaFixo && baixoFixo) {
                D += w * ((hi[n] - hi[j0]) + (lo[n] - lo[j0]));
            } else if (baixoFixo) {
                D += w * ((hi.segment(de + s1, len).array() - hi[j0]) + (lo.segment(de + s1, len).array() - lo[j0]));
            } else if (cimaFixo) {
                D += w * ((hi[n] - hi.segment(de + s0, len).array()) + (lo[n] - lo.segment(de + s0, len).array()));
            } else {
                D += w * ((hi.segment(de + s1, len) - hi.segment(de + s0, len)).array() +
                          (lo.segment(de + s1, len) - lo.segment(de + s0, len)).array());
            }
        };
        const long long corte1 = std::min(cima, baixo), corte2 = std::max(cima, baixo);
        parte(i0, corte1 - 1);
        parte(corte1, corte2 - 1);
        parte(corte2, i1);
    };
    // Financing and Repasse: the sales up to the keys all start in the keys month (plus the offset), the later ones
    // in their own month.
    const auto aPartirDasChaves = [&](long long desloc, long long meses, double w) {
        if (meses <= 0) return;
        const int primeiraDepois = std::clamp(K - primeiroMes + 1, 0, n);
        double antes = 0.0;
        for (int j = 0; j < primeiraDepois; ++j) antes += b[j];
        const long long inicio = static_cast<long long>(K) - primeiroMes + desloc;
        if (antes != 0.0) constante(inicio, inicio + meses - 1, w * antes);
        janelas(primeiraDepois, desloc, meses, w);
    };
    for (int k = 0; k < nTermos; ++k) {
        const int c = termos[k];
        const double sigma = r.PercentualCondicao[c];
        switch (c) {
        case C::AVista: {
            const int dAVista = std::max(1, r.MesesAVista);
            janelas(0, 0, dAVista, sigma / dAVista);
            break;
        }
        case C::Dias30:
        case C::Dias60:
        case C::Dias90: noMes(0, 1 + (c - C::Dias30), sigma); break;
        case C::Mensais: {
            const int q = r.ParcelasMensais;
            if (q > 0) janelas(0, std::max(0, r.MesesAVista), q, sigma / q);
            break;
        }
        case C::Semestrais:
        case C::Anuais: {
            // every sale's payments p, 2p, ... qp months after it, up to the last row
            const long long p = Periodo(c, r);
            const int q = ParcelasPeriodicas(c, r);
            if (p <= 0 || q <= 0) break;
            const double w = sigma / q;
            for (long long dente = 1; dente <= q && dente * p <= linhas - 1; ++dente) noMes(0, dente * p, w);
            break;
        }
        case C::Repasse: {
            const int q = r.ParcelasRepasse;
            if (q > 0) aPartirDasChaves(r.InicioRepasse, q, sigma / q);
            break;
        }
        case C::Financiamento: {
            const int q = r.ParcelasFinanciamento;
            if (q > 0) aPartirDasChaves(0, q, sigma / q);
            break;
        }
        case C::Extra1:
        case C::Extra2:
        case C::Extra3: {
            const int e = r.MesExtra[c - C::Extra1];
            if (e >= 0) noMes(0, e, sigma);
            break;
        }
        default: break;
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
    // one per thread: the Monte Carlo workers build receipts at the same time, and a run allocates nothing
    thread_local SomaJanelas soma;
    soma.Preparar(linhas);
    // the terms that carry no correction go for all the sales at once; the corrected ones sale by sale
    int semCorrecao[C::Quantidade];
    int corrigidos[C::Quantidade];
    int nSem = 0, nCorrigidos = 0;
    for (int c = 0; c < C::Quantidade; ++c)
        if (termos.PercentualCondicao[c] != 0.0) {
            if (Sim(termos.JurosCondicao[c]))
                corrigidos[nCorrigidos++] = c;
            else
                semCorrecao[nSem++] = c;
        }
    if (nSem > 0) SomarSemCorrecao(vendas, mesChaves, primeiroMes, termos, linhas, semCorrecao, nSem, destino);
    if (nCorrigidos > 0)
        for (int j = 0; j < static_cast<int>(vendas.cols()); ++j) {
            const double valor = vendas(0, j);
            if (valor == 0.0) continue;
            const Venda v(termos, mesChaves, primeiroMes + j, valor);
            for (int k = 0; k < nCorrigidos; ++k) {
                const int c = corrigidos[k];
                const Janela jan = JanelaTermo(c, v);
                const int de = std::max(jan.primeiro, primeiroMes);
                const int ate = std::min(jan.ultimo, primeiroMes + linhas - 1);
                SomarTermoMensal(c, v, de, ate, primeiroMes, soma, destino);
            }
        }
    soma.Somar(primeiroMes, destino);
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
