#pragma once

// The feasibility example (or the involutive one) written to a folder of its own and opened as a model whose worksheet
// the test can reach, for tests that plant values in the study's cells the way a damaged or foreign file holds them.

#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/CModeloEmpImob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace testes {

inline IMotorPlanilha& MotorExemplo()
{
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    return *motor;
}

class ModeloComCelulas : public CModeloEmpImob {
public:
    using CModeloEmpImob::CModeloEmpImob;
    using CModeloEmpImob::Dados;
};

class ExemploAberto : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "montivel_exemplo_XXXXXX").string();
        ASSERT_NE(mkdtemp(modelo.data()), nullptr);
        m_pasta = modelo;
        AbrirExemplo(false);
    }
    void TearDown() override
    {
        Fechar();
        if (!m_pasta.empty()) std::filesystem::remove_all(m_pasta);
    }

    // A fresh copy of the feasibility example, or of the involutive one, in place of the study open.
    void AbrirExemplo(bool involutivo)
    {
        Fechar();
        const std::string caminho = (m_pasta / "Exemplo.mvlx").string();
        std::filesystem::remove(caminho);
        ASSERT_TRUE(involutivo ? exemplo::GerarExemploInvolutivo(MotorExemplo(), caminho)
                               : exemplo::GerarExemploResidencial(MotorExemplo(), caminho));
        m_modelo = std::make_unique<ModeloComCelulas>(MotorExemplo(), m_interacao, caminho, "2.0.0");
        ASSERT_EQ(m_modelo->AbrirModelo(), 1);
    }
    void Fechar()
    {
        if (m_modelo && m_modelo->PlanilhaAberta()) m_modelo->FecharPlanilha();
        m_modelo.reset();
    }

    std::filesystem::path m_pasta;
    exemplo::InteracaoSilenciosa m_interacao;
    std::unique_ptr<ModeloComCelulas> m_modelo;
};

} // namespace testes
