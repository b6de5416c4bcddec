#pragma once

// What the solver-dialog tests share: a new model file in a scratch folder (real engine, real model store) and a
// synthetic cash flow whose NPV is linear in the land value, recording every run.

#include "calculo/execucao/CalculoSolvers.h"
#include "modelo/CModeloEmpImob.h"
#include "testes/modelo/ApoioModelo.h"

#include <functional>
#include <memory>
#include <vector>

namespace apoio {

inline std::unique_ptr<CModeloEmpImob> ModeloNovo(InteracaoGravada& ui, const std::string& caminho, int tipoEstudo)
{
    auto m = std::make_unique<CModeloEmpImob>(Motor(), ui, caminho, kVersaoProduto);
    {
        p_Propriedades propriedades = m->Propriedades();
        propriedades.TipoEstudo = tipoEstudo;
        propriedades.QtdEtapas = 1;
        propriedades.CabecalhoAlterado = 1;
        m->DefinirPropriedades(std::move(propriedades));
    }
    EXPECT_EQ(m->NovoModelo(), 1);
    return m;
}

// NPV(x) = a + b x for every scenario s shifted by 1000 s; a feasibility run gives fixed present values. Every run
// may call `aoExecutar` (to click, close or check the dialog from inside the run).
class ExecucaoSintetica : public IExecucaoSolvers {
public:
    double a = 1'000'000.0;
    double b = -1.0;
    ValoresPresentesViabilidade valores{12e6, 8e6};
    std::function<void(int execucao)> aoExecutar;
    // In place of a + b x, when given.
    std::function<std::optional<double>(double valorTerreno, int cenario, double taxaAnual)> funcao;

    std::vector<double> valoresTerreno; // every run's land value
    std::vector<double> taxas;          // and annual rate
    std::optional<double> ultimoValor;  // land value of the last run

    std::optional<double> FluxoCaixa(double valorTerreno, int cenario, double taxaAnual) override
    {
        valoresTerreno.push_back(valorTerreno);
        taxas.push_back(taxaAnual);
        ultimoValor = valorTerreno;
        cenarios.push_back(cenario);
        if (modeloSujo) Sujar(*modeloSujo, valorTerreno);
        if (aoExecutar) aoExecutar(static_cast<int>(valoresTerreno.size()));
        if (funcao) return funcao(valorTerreno, cenario, taxaAnual);
        return a + 1000.0 * std::max(0, cenario) + b * valorTerreno;
    }
    std::optional<ValoresPresentesViabilidade> Viabilidade(p_Viabilidade& viab, double) override
    {
        ultimoIndice = viab.Indice;
        if (aoExecutar) aoExecutar(++execucoesViabilidade);
        return valores;
    }
    void GravarUltimaExecucao(ResultadosModelo& resultados, p_Impostos&) override
    {
        ++gravacoes;
        // A matrix that names the run it came from.
        resultados.FluxoCaixa = Eigen::MatrixXd::Constant(3, 27, ultimoValor.value_or(ultimoIndice));
    }

    // What a run of the real builders may leave in the model's memory: its matrix, totals and land fees.
    static void Sujar(CModeloEmpImob& m, double x)
    {
        {
            ResultadosModelo resultados = m.Resultados();
            resultados.FluxoCaixa = Eigen::MatrixXd::Constant(4, 27, x);
            resultados.Financiamento = Eigen::MatrixXd::Constant(4, 7, x);
            resultados.Involutivo.TotalObras = x;
            resultados.Involutivo.VPL = x;
            m.ArmazenarResultados(std::move(resultados));
        }
        {
            p_Impostos impostos = m.Impostos();
            impostos.IptuCalculado = x;
            impostos.ForoCalculado = x;
            impostos.ItbiCalculado = x;
            impostos.LaudemioCalculado = x;
            m.DefinirImpostos(std::move(impostos));
        }
        {
            ResultadosModelo resultados = m.Resultados();
            resultados.Calculado = 0;
            resultados.ValorA = x;
            m.ArmazenarResultados(std::move(resultados));
        }
    }

    CModeloEmpImob* modeloSujo = nullptr;
    std::vector<int> cenarios;
    double ultimoIndice = 0.0;
    int execucoesViabilidade = 0;
    int gravacoes = 0;
};

} // namespace apoio
