#pragma once

// The models the benchmarks run on: the example study read once from its file, and a large model derived from it.

#include "calculo/Validacao.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/MCVariavel.h"
#include "modelo/registros/TotaisEtapa.h"

#include <Eigen/Dense>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace bench {

// Monte Carlo variables on the CUB of each of the first `etapas` stages (normal, 5 % deviation) and `cenarios`
// samples of them, drawn from one fixed seed so that every benchmark and every run sees the same scenarios.
inline void VariaveisCUB(const InstantaneoModelo& m, int etapas, int cenarios, std::vector<MCVariavel>& variaveis,
                         Eigen::MatrixXd& amostras)
{
    variaveis.assign(static_cast<std::size_t>(etapas), MCVariavel{});
    amostras.resize(cenarios, etapas);
    std::mt19937_64 gerador(20261214);
    for (int k = 0; k < etapas; ++k) {
        MCVariavel& v = variaveis[static_cast<std::size_t>(k)];
        v.Distribuicao = DistribuicaoMC::Normal;
        v.Origem = OrigemMC::CUB;
        v.Etapa = k + 1;
        v.Media = m.Etapas[static_cast<std::size_t>(k)].ValorCUB;
        v.DesvioPadrao = 0.05 * v.Media;
        std::normal_distribution<double> normal(v.Media, v.DesvioPadrao);
        for (int i = 0; i < cenarios; ++i) amostras(i, k) = normal(gerador);
    }
}

inline const InstantaneoModelo& Exemplo()
{
    static const InstantaneoModelo instantaneo = [] {
        static std::unique_ptr<IMotorPlanilha> motor(Start());
        exemplo::InteracaoSilenciosa interacao;
        // A copy: closing a model writes its file, and the example is the input of every other run.
        const std::filesystem::path copia =
            std::filesystem::temp_directory_path() / ("bench_modelo_" + std::to_string(::getpid()) + ".mvlx");
        std::filesystem::copy_file(std::string(MONTIVEL_EXEMPLOS) + "/Exemplo.mvlx", copia,
                                   std::filesystem::copy_options::overwrite_existing);
        CModeloEmpImob modelo(*motor, interacao, copia.string(), "2.0.0");
        InstantaneoModelo m;
        const bool lido = modelo.AbrirModelo() && modelo.LerInstantaneo(m);
        if (lido) modelo.FecharPlanilha();
        std::filesystem::remove(copia);
        if (!lido) throw std::runtime_error("exemplo ilegível");
        return m;
    }();
    return instantaneo;
}

// Ten stages of the example's first stage, staggered by six months: 60 products, 40 CUB items and 40 items outside
// the CUB each, ten years of sales paid in 120 monthly instalments, five years of works, ten loans.
inline const InstantaneoModelo& Grande()
{
    static const InstantaneoModelo instantaneo = [] {
        InstantaneoModelo m = Exemplo();
        const EtapaInstantaneo base = m.Etapas[0];
        m.QtdEtapas = 10;
        m.Etapas.assign(10, base);
        for (int s = 0; s < 10; ++s) {
            EtapaInstantaneo& e = m.Etapas[static_cast<std::size_t>(s)];
            e.Vendas.Inicio = 3 + 6 * s;
            e.Vendas.Prazo = 120;
            e.Vendas.MesFinal = e.Vendas.Inicio + e.Vendas.Prazo - 1;
            e.DistribuicaoVendas = 0;
            e.Recebimentos.ParcelasMensais = 120;
            e.Cronograma.Inicio = 2 + 6 * s;
            e.Cronograma.Prazo = 60;
            e.Cronograma.MesFinal = e.Cronograma.Inicio + e.Cronograma.Prazo - 1;
            std::vector<CProdutoRecord> produtos;
            for (int k = 0; k < 30; ++k)
                for (const CProdutoRecord& p : base.Produtos) {
                    CProdutoRecord q = p;
                    q.quantidade = 2;
                    q.area = p.area + k;
                    produtos.push_back(q);
                }
            e.Produtos = produtos;
            std::vector<CItemCUBRecord> cub;
            std::vector<CItemForaCUBRecord> fora;
            for (int k = 0; k < 20; ++k) {
                cub.insert(cub.end(), base.ItensCUB.begin(), base.ItensCUB.end());
                fora.insert(fora.end(), base.ItensForaCUB.begin(), base.ItensForaCUB.end());
            }
            e.ItensCUB = cub;
            e.ItensForaCUB = fora;
            e.TotaisProdutos = CalcularTotaisProdutos(e.Produtos, e.PrecoVendas);
            e.TotaisOrcamento = CalcularTotaisOrcamento(e.ItensCUB, e.ItensForaCUB, e.ValorCUB);
        }
        // Each copy of the loan moves as a whole, a year after the previous one: its repayments start as long after
        // its release as the example's do, so that no loan releases money after its repayments have begun.
        m.QtdEmprestimos = 10;
        const p_Emprestimo emprestimo = m.Emprestimos.at(0);
        m.Emprestimos.assign(10, emprestimo);
        for (int k = 0; k < 10; ++k) {
            p_Emprestimo& e = m.Emprestimos[static_cast<std::size_t>(k)];
            e.MesLiberacao = emprestimo.MesLiberacao + 12 * k;
            e.MesInicioAmortizacao = emprestimo.MesInicioAmortizacao + 12 * k;
        }
        // A model the program would refuse to calculate measures nothing the user meets.
        const ResultadoValidacao validacao = ValidarDados(ColetarDadosValidacao(m));
        if (!validacao.Valido()) throw std::runtime_error("modelo grande inválido: " + validacao.mensagem);
        return m;
    }();
    return instantaneo;
}

} // namespace bench
