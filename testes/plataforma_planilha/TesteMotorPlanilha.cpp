// The engine seen through its interfaces: cell rules, workbook lifecycle and the round trip through a file.

#include "plataforma/planilha/CMotorPlanilha.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace fs = std::filesystem;

namespace {

class PastaTemporaria {
public:
    PastaTemporaria()
    {
        m_caminho = fs::temp_directory_path() /
                    ("teste_planilha_" + std::to_string(::getpid()) + "_" + std::to_string(s_contador++));
        fs::create_directories(m_caminho);
    }
    ~PastaTemporaria()
    {
        std::error_code erro;
        fs::remove_all(m_caminho, erro);
    }
    std::string Arquivo(const std::string& nome) const { return (m_caminho / nome).string(); }
    const fs::path& Caminho() const { return m_caminho; }

private:
    static inline int s_contador = 0;
    fs::path m_caminho;
};

class MotorPlanilhaTeste : public ::testing::Test {
protected:
    CMotorPlanilha motor;
    PastaTemporaria pasta;

    // Writes a workbook with one sheet through the given filler, closes it and opens it again.
    template <typename Preencher>
    std::shared_ptr<IPastaTrabalho> IdaEVolta(Preencher preencher, const std::string& nome = "ida.xlsx")
    {
        const std::string caminho = pasta.Arquivo(nome);
        auto pastaTrabalho = motor.NovaPasta(caminho);
        preencher(*pastaTrabalho->AdicionarPlanilha("Dados"));
        pastaTrabalho->Fechar();
        return motor.AbrirPasta(caminho, caminho);
    }
};

TEST_F(MotorPlanilhaTeste, IdaEVoltaGuardaNomesOrdemEValores)
{
    const std::string caminho = pasta.Arquivo("modelo.mvlx");
    motor.Opcoes().RegistrarExtensao("mvlx", 4);
    {
        auto nova = motor.NovaPasta(caminho);
        nova->DefinirConfiguracao(1);
        auto info = nova->AdicionarPlanilha("Info");
        auto dados = nova->AdicionarPlanilha("MVL_DATA");
        nova->AdicionarPlanilha("Vazia");
        info->GravarTexto(1, 1, "Ação & <reação> \"ç\"");
        info->GravarInteiro(2, 1, -123456);
        dados->GravarReal(1, 1, 0.1);
        dados->GravarReal(1048576, 16384, 2.5);
        dados->GravarInteiro(7, 3, std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(nova->QtdPlanilhas(), 3);
        nova->Fechar();
    }
    auto aberta = motor.AbrirPasta(caminho, caminho);
    ASSERT_EQ(aberta->QtdPlanilhas(), 3);
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->Nome(), "Info");
    EXPECT_EQ(aberta->PlanilhaPorIndice(2)->Nome(), "MVL_DATA");
    EXPECT_EQ(aberta->PlanilhaPorIndice(3)->Nome(), "Vazia");
    auto info = aberta->PlanilhaPorNome("Info");
    EXPECT_EQ(info->LerTexto(1, 1), "Ação & <reação> \"ç\"");
    EXPECT_EQ(info->LerInteiro(2, 1), -123456);
    auto dados = aberta->PlanilhaPorNome("MVL_DATA");
    EXPECT_EQ(dados->LerReal(1, 1), 0.1);
    EXPECT_EQ(dados->LerReal(1048576, 16384), 2.5);
    EXPECT_EQ(dados->LerInteiro(7, 3), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(dados->Tipo(2, 2), TipoCelula::Vazia);
    EXPECT_EQ(aberta->PlanilhaPorIndice(3)->Tipo(1, 1), TipoCelula::Vazia);
}

TEST_F(MotorPlanilhaTeste, RealVoltaBitABit)
{
    const double casos[] = {0.0,
                            -0.0,
                            1.0 / 3.0,
                            -2.718281828459045,
                            1e300,
                            -1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest(),
                            std::numeric_limits<double>::epsilon(),
                            9007199254740993.0,
                            123456789.123456789};
    auto aberta = IdaEVolta([&](IPlanilha& p) {
        int linha = 1;
        for (double v : casos) p.GravarReal(linha++, 2, v);
    });
    auto p = aberta->PlanilhaPorIndice(1);
    int linha = 1;
    for (double v : casos) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(p->LerReal(linha, 2)), std::bit_cast<std::uint64_t>(v));
        EXPECT_EQ(p->Tipo(linha, 2), TipoCelula::Numero);
        ++linha;
    }
}

} // namespace
