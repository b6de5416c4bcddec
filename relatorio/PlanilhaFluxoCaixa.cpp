#include "relatorio/PlanilhaFluxoCaixa.h"

#include "relatorio/ColunasFluxoRelatorio.h"
#include "relatorio/EscritaCelulas.h"

#include "modelo/registros/Datas.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/texto/Colunas.h"

#include <algorithm>
#include <cmath>

namespace {

using C = ColunasFluxoRelatorio;

// A month without flow is the number 0, which the template's format shows as a blank: NPV(), IRR() and the like
// skip blank cells, so a column with blanks would not give a spreadsheet the present value of row 4.
void EscreverValor(IPlanilha& folha, int linha, int coluna, double valor)
{
    if (!std::isfinite(valor))
        LimparCelula(folha, {linha, coluna});
    else
        EscreverReal(folha, {linha, coluna}, valor);
}

std::string Celula(int coluna, int linha) { return NumeroParaColuna(coluna) + std::to_string(linha); }
std::string Absoluta(int coluna, int linha) { return "$" + NumeroParaColuna(coluna) + "$" + std::to_string(linha); }

// The formulas of one monthly row. The accumulations carry the previous row through a month without flow, and a
// share of a total that is zero is zero rather than a division error.
struct FormulasMes {
    const C& c;
    int tipoEstudo;

    std::string Saidas(int r) const
    {
        return "=SOMA(" + Celula(C::ColunaFluxo(6), r) + ":" + Celula(C::ColunaFluxo(19), r) + ")+" +
               Celula(C::ColunaFluxo(3), r) + "+" + Celula(C::ColunaFluxo(24), r);
    }

    // Running total of `parcela` in column `acumulada`, starting from `primeira` in the first month.
    static std::string Acumulada(int acumulada, int parcela, int primeira, int r)
    {
        if (r == C::kPrimeiraLinhaMensal) return "=" + Celula(primeira, r);
        const std::string anterior = Celula(acumulada, r - 1);
        return "=SE(" + Celula(parcela, r) + "<>0;" + anterior + "+" + Celula(parcela, r) + ";" + anterior + ")";
    }

    static std::string Parcela(int coluna, int total, int r)
    {
        const std::string t = Absoluta(coluna, total);
        return "=SE(" + t + "=0;0;" + Celula(coluna, r) + "/" + t + ")";
    }

    std::string PercReceita(int r) const
    {
        if (tipoEstudo == 1) return Parcela(c.receitaAcumulada, C::kLinhaTotal, r);
        // The feasibility reports accumulate each month's share of the sales revenue.
        const int receita = C::ColunaFluxo(0);
        const std::string total = Absoluta(receita, C::kLinhaTotal);
        const std::string mes = Celula(receita, r) + "/" + total;
        if (r == C::kPrimeiraLinhaMensal) return "=SE(" + total + "=0;0;" + mes + ")";
        const std::string anterior = Celula(c.percReceita, r - 1);
        return "=SE(" + total + "=0;0;SE(" + Celula(receita, r) + "<>0;" + mes + "+" + anterior + ";" + anterior + "))";
    }
};

} // namespace

AcumuladosFco AcumularFco(const Eigen::Ref<const Eigen::VectorXd>& fco, double taxaMensal)
{
    AcumuladosFco a;
    a.simples.resize(fco.size());
    a.descontado.resize(fco.size());
    double simples = 0.0, descontado = 0.0;
    for (Eigen::Index i = 0; i < fco.size(); ++i) {
        simples += fco(i);
        descontado += fco(i) / std::pow(1.0 + taxaMensal, static_cast<double>(i));
        a.simples(i) = simples;
        a.descontado(i) = descontado;
    }
    return a;
}

Paybacks EncontrarPaybacks(const AcumuladosFco& acumulados, double dataEstudo)
{
    const auto primeiro = [dataEstudo](const Eigen::VectorXd& v) {
        Payback p;
        for (Eigen::Index i = 0; i < v.size(); ++i)
            if (v(i) > 0.0) {
                p.encontrado = true;
                p.mes = static_cast<int>(i);
                p.rotulo = RotuloMesEstudo(dataEstudo, p.mes);
                p.valor = v(i);
                break;
            }
        return p;
    };
    return {primeiro(acumulados.simples), primeiro(acumulados.descontado)};
}

ResultadoFluxoRelatorio PreencherFluxoCaixa(IPlanilha& folha, const EntradasFluxoRelatorio& e)
{
    static const Eigen::MatrixXd kVazia;
    const Eigen::MatrixXd& fluxo = e.fluxo ? *e.fluxo : kVazia;
    const Eigen::MatrixXd* financiamento = e.tipoEstudo == 1 ? nullptr : e.financiamento;
    const C c = C::DoTipo(e.tipoEstudo);
    const FormulasMes formulas{c, e.tipoEstudo};
    const int n = static_cast<int>(fluxo.rows());
    const int colunas = static_cast<int>(std::min<Eigen::Index>(fluxo.cols(), C::kColunasFluxo));
    constexpr int kFco = C::kColunasFluxo - 1;

    ResultadoFluxoRelatorio resultado;
    resultado.meses = n;

    // Present values and totals of the cash-flow columns, then of the financing columns, whose present values
    // follow the cash flow's in the vector.
    const auto totais = [&](int entradaVp, int coluna, const Eigen::MatrixXd* m, Eigen::Index colunaMatriz) {
        const bool temVp = e.valoresPresentes && entradaVp < e.valoresPresentes->size();
        EscreverReal(folha, {C::kLinhaValorPresente, coluna}, temVp ? (*e.valoresPresentes)(entradaVp) : 0.0);
        const bool temColuna = m && colunaMatriz < m->cols();
        EscreverReal(folha, {C::kLinhaTotal, coluna}, temColuna ? m->col(colunaMatriz).sum() : 0.0);
    };
    for (int k = 0; k < C::kColunasFluxo; ++k) totais(k, C::ColunaFluxo(k), k < colunas ? &fluxo : nullptr, k);
    if (financiamento)
        for (int k = 0; k < C::kColunasFinanciamento; ++k)
            totais(C::kColunasFluxo + k, C::ColunaFluxo(C::kColunasFluxo + k), financiamento, k);

    // The band grows once to the months there are; the template brings three rows.
    if (n > C::kLinhasModelo)
        folha.Linhas(std::to_string(C::kLinhaPadrao) + ":" + std::to_string(C::kLinhaPadrao))
            ->Inserir(n - C::kLinhasModelo);

    const Eigen::VectorXd fco =
        colunas > kFco ? Eigen::VectorXd(fluxo.col(kFco)) : Eigen::VectorXd(Eigen::VectorXd::Zero(n));
    const AcumuladosFco acumulados = AcumularFco(fco, e.taxaMensal);
    resultado.paybacks = EncontrarPaybacks(acumulados, e.dataEstudo);

    for (int i = 0; i < n; ++i) {
        const int r = C::kPrimeiraLinhaMensal + i;
        const std::string rotulo = RotuloMesEstudo(e.dataEstudo, i);
        EscreverInteiro(folha, {r, 3}, i);
        EscreverInteiro(folha, {r, c.mes}, i);
        EscreverTexto(folha, {r, 2}, rotulo);
        EscreverTexto(folha, {r, c.rotulo}, rotulo);
        // A column or month the matrices lack is left blank: only what they hold is written.
        for (int k = 0; k < C::kColunasFluxo; ++k) {
            if (k >= colunas) {
                LimparCelula(folha, {r, C::ColunaFluxo(k)});
                continue;
            }
            const double v = fluxo(i, k);
            EscreverValor(folha, r, C::ColunaFluxo(k), v);
            if (k == 0) EscreverValor(folha, r, c.receita, v);
            if (k == 2) EscreverValor(folha, r, c.receitaLiquida, v);
        }
        if (financiamento)
            for (int k = 0; k < C::kColunasFinanciamento; ++k) {
                const int coluna = C::ColunaFluxo(C::kColunasFluxo + k);
                if (i < financiamento->rows() && k < financiamento->cols())
                    EscreverValor(folha, r, coluna, (*financiamento)(i, k));
                else
                    LimparCelula(folha, {r, coluna});
            }

        EscreverFormula(folha, {r, c.saidas}, formulas.Saidas(r));
        // The accumulated values change only in a month with flow; the other months keep theirs blank.
        LimparCelula(folha, {r, c.acumulado});
        LimparCelula(folha, {r, c.acumuladoDescontado});
        if (fco(i) != 0.0) {
            EscreverValor(folha, r, c.acumulado, acumulados.simples(i));
            EscreverValor(folha, r, c.acumuladoDescontado, acumulados.descontado(i));
        }
        EscreverFormula(folha, {r, c.receitaAcumulada},
                        FormulasMes::Acumulada(c.receitaAcumulada, c.receitaLiquida, c.receita, r));
        EscreverFormula(folha, {r, c.saidasAcumuladas},
                        FormulasMes::Acumulada(c.saidasAcumuladas, c.saidas, c.saidas, r));
        EscreverFormula(folha, {r, c.percReceita}, formulas.PercReceita(r));
        EscreverFormula(folha, {r, c.percSaidas}, FormulasMes::Parcela(c.saidasAcumuladas, C::kLinhaTotal, r));
    }

    // Totals over the band, to its last row.
    if (n == 0) {
        EscreverReal(folha, {C::kLinhaValorPresente, c.saidas}, 0.0);
        for (int coluna : {c.acumulado, c.receitaAcumulada, c.saidasAcumuladas})
            EscreverReal(folha, {C::kLinhaTotal, coluna}, 0.0);
        return resultado;
    }
    const int ultima = C::kPrimeiraLinhaMensal + n - 1;
    EscreverReal(folha, {C::kLinhaTotal, c.acumulado}, acumulados.simples(n - 1));
    const std::string primeiraSaida = Celula(c.saidas, C::kPrimeiraLinhaMensal);
    EscreverFormula(folha, {C::kLinhaValorPresente, c.saidas},
                    n == 1 ? "=" + primeiraSaida
                           : "=NPV('14-Taxa de Desconto'!$I$5;" + Celula(c.saidas, C::kPrimeiraLinhaMensal + 1) + ":" +
                                 Celula(c.saidas, ultima) + ")+" + primeiraSaida);
    for (int coluna : {c.receitaAcumulada, c.saidasAcumuladas})
        EscreverFormula(folha, {C::kLinhaTotal, coluna},
                        "=MÁXIMO(" + Absoluta(coluna, C::kPrimeiraLinhaMensal) + ":" + Absoluta(coluna, ultima) + ")");
    return resultado;
}
