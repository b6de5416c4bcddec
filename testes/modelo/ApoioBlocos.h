#pragma once

// A new model on the real engine for the tests of the calculation blocks, the lists and the Monte Carlo store,
// with its worksheets reachable so a test can put cells where the file layout says they are.

#include "testes/modelo/ApoioModelo.h"

#include "modelo/CModeloEmpImob.h"

#include <memory>
#include <string>

namespace apoio {

class ModeloAcessivel : public CModeloEmpImob {
public:
    using CModeloEmpImob::CModeloEmpImob;
    using CModeloEmpImob::Dados;
    using CModeloEmpImob::PlanilhaMC;
    using CModeloEmpImob::PlanilhaResultados;
};

// A freshly created model with `etapas` stages, closed once and opened again, as a document would have it.
class ModeloNovo {
public:
    explicit ModeloNovo(int etapas, int tipoEstudo = 2)
    {
        m_caminho = m_pasta.Arquivo("blocos.mvlx");
        modelo = std::make_unique<ModeloAcessivel>(Motor(), interacao, m_caminho, kVersaoProduto);
        p_Propriedades p = modelo->Propriedades();
        p.QtdEtapas = etapas;
        p.TipoEstudo = tipoEstudo;
        p.DataEstudo = 45292; // 1 Jan 2024
        p.TextosAlterados = 1;
        p.CabecalhoAlterado = 1;
        modelo->DefinirPropriedades(std::move(p));
        EXPECT_EQ(modelo->NovoModelo(), 1);
        Reabrir();
    }
    ~ModeloNovo()
    {
        if (modelo && modelo->PlanilhaAberta()) modelo->FecharPlanilha();
    }

    // Store -> close -> open: what a value has to survive.
    void Reabrir()
    {
        ASSERT_EQ(modelo->FecharPlanilha(), 1);
        ASSERT_EQ(modelo->AbrirModelo(), 1);
    }
    IPlanilha& Dados() { return modelo->Dados(); }
    IPlanilha& MC() { return modelo->PlanilhaMC(); }
    IPlanilha& Resultados() { return modelo->PlanilhaResultados(); }
    const std::string& Caminho() const { return m_caminho; }

    InteracaoGravada interacao;
    std::unique_ptr<ModeloAcessivel> modelo;

private:
    PastaTemporaria m_pasta;
    std::string m_caminho;
};

} // namespace apoio
