#pragma once

#include "plataforma/planilha/COpcoesMotor.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <memory>

class ArquivoZip;
class SistemaArquivos;

// The engine object that Start hands out. Tests build it directly, with a file system that can fail on demand.
class CMotorPlanilha final : public IMotorPlanilha {
public:
    CMotorPlanilha();
    explicit CMotorPlanilha(std::shared_ptr<SistemaArquivos> sistema);

    IOpcoesMotor& Opcoes() override { return m_opcoes; }
    std::shared_ptr<IPastaTrabalho> NovaPasta(const std::string& caminho) override;
    std::shared_ptr<IPastaTrabalho> AbrirPasta(const std::string& entrada, const std::string& saida) override;

    // Opens a workbook from bytes in memory (the fuzz target's and the tests' way in).
    std::shared_ptr<IPastaTrabalho> AbrirPastaMemoria(const void* dados, std::size_t tamanho, const std::string& saida);

    // Caps on what reading a file may inflate (per member and in all); the defaults suit real workbooks.
    void DefinirLimitesLeitura(std::size_t porMembro, std::size_t total);

private:
    std::shared_ptr<IPastaTrabalho> Abrir(ArquivoZip& arquivo, const std::string& saida);

    COpcoesMotor m_opcoes;
    std::shared_ptr<SistemaArquivos> m_sistema;
    std::size_t m_limiteMembro;
    std::size_t m_limiteTotal;
};
