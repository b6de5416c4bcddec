/*
 * Creates and opens workbooks for the engine. Each entry point checks its paths and resolves the
 * output format through COpcoesMotor before any file is read, so an unsupported extension fails
 * before any work is done. Reading then goes through an ArquivoZip capped by the configured
 * inflate limits. LerXlsx parses it into a CPastaTrabalho, which receives the engine's shared wait
 * callback.
 */
#include "plataforma/planilha/CMotorPlanilha.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/CPastaTrabalho.h"
#include "plataforma/planilha/LeitorXlsx.h"
#include "plataforma/planilha/SistemaArquivos.h"

namespace {
const char* const Interface = "IMotorPlanilha";

void ExigirCaminho(const std::string& caminho)
{
    if (caminho.empty() || caminho.find('\0') != std::string::npos)
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface, "caminho de arquivo inválido");
}
} // namespace

CMotorPlanilha::CMotorPlanilha() : CMotorPlanilha(std::make_shared<SistemaArquivos>()) {}

CMotorPlanilha::CMotorPlanilha(std::shared_ptr<SistemaArquivos> sistema)
    : m_sistema(std::move(sistema)), m_limiteMembro(ArquivoZip::LimiteMembroPadrao),
      m_limiteTotal(ArquivoZip::LimiteTotalPadrao)
{
}

void CMotorPlanilha::DefinirLimitesLeitura(std::size_t porMembro, std::size_t total)
{
    m_limiteMembro = porMembro;
    m_limiteTotal = total;
}

std::shared_ptr<IPastaTrabalho> CMotorPlanilha::Abrir(ArquivoZip& arquivo, const std::string& saida)
{
    // The limits are applied just before reading, so DefinirLimitesLeitura affects only archives
    // opened after it is called.
    arquivo.DefinirLimites(m_limiteMembro, m_limiteTotal);
    const int formato = m_opcoes.FormatoSaida(saida, Interface);
    auto pasta = std::make_shared<CPastaTrabalho>(saida, m_sistema, formato, LerXlsx(arquivo));
    pasta->DefinirEspera(m_opcoes.Espera());
    return pasta;
}

std::shared_ptr<IPastaTrabalho> CMotorPlanilha::NovaPasta(const std::string& caminho)
{
    ExigirCaminho(caminho);
    auto pasta = std::make_shared<CPastaTrabalho>(caminho, m_sistema, m_opcoes.FormatoSaida(caminho, Interface));
    pasta->DefinirEspera(m_opcoes.Espera());
    return pasta;
}

std::shared_ptr<IPastaTrabalho> CMotorPlanilha::AbrirPasta(const std::string& entrada, const std::string& saida)
{
    ExigirCaminho(entrada);
    ExigirCaminho(saida);
    // The input check is kept only for its side effect: an unregistered extension raises
    // NaoSuportado. Both checks run before the file is opened.
    m_opcoes.FormatoDe(entrada, Interface);
    m_opcoes.FormatoSaida(saida, Interface);
    ArquivoZip arquivo = ArquivoZip::DeArquivo(entrada);
    return Abrir(arquivo, saida);
}

std::shared_ptr<IPastaTrabalho> CMotorPlanilha::AbrirPastaMemoria(const void* dados, std::size_t tamanho,
                                                                  const std::string& saida)
{
    ExigirCaminho(saida);
    m_opcoes.FormatoSaida(saida, Interface);
    ArquivoZip arquivo = ArquivoZip::DeMemoria(dados, tamanho);
    return Abrir(arquivo, saida);
}
