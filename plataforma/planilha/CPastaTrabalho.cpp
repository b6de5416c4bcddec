#include "plataforma/planilha/CPastaTrabalho.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/EscritorXlsx.h"
#include "plataforma/planilha/GravacaoSegura.h"
#include "plataforma/planilha/LeitorXlsx.h"
#include "plataforma/planilha/NomePlanilha.h"

namespace {
const char* const Interface = "IPastaTrabalho";
}

CPastaTrabalho::CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema)
    : m_saida(std::move(saida)), m_sistema(std::move(sistema))
{
}

CPastaTrabalho::CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema, ConteudoPasta conteudo)
    : CPastaTrabalho(std::move(saida), std::move(sistema))
{
    for (PlanilhaLida& lida : conteudo.planilhas)
        m_planilhas.push_back(std::make_shared<CPlanilha>(std::move(lida.nome), std::move(lida.celulas),
                                                          std::move(lida.textos), conteudo.strings));
}

void CPastaTrabalho::Verificar() const
{
    if (m_fechada) throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, Interface, "a pasta de trabalho já foi fechada");
}

void CPastaTrabalho::DefinirConfiguracao(int valor)
{
    Verificar();
    m_configuracao = valor;
}

std::shared_ptr<IPlanilha> CPastaTrabalho::AdicionarPlanilha(std::string_view nome)
{
    Verificar();
    if (const std::string problema = NomePlanilha::Problema(nome); !problema.empty())
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface, problema + ": \"" + std::string(nome) + "\"");
    for (const auto& planilha : m_planilhas)
        if (NomePlanilha::Iguais(planilha->NomeInterno(), nome))
            throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface,
                               "já existe uma planilha chamada \"" + planilha->NomeInterno() + "\"");
    m_planilhas.push_back(std::make_shared<CPlanilha>(std::string(nome)));
    return m_planilhas.back();
}

int CPastaTrabalho::QtdPlanilhas() const
{
    Verificar();
    return static_cast<int>(m_planilhas.size());
}

std::shared_ptr<IPlanilha> CPastaTrabalho::PlanilhaPorNome(std::string_view nome)
{
    Verificar();
    for (const auto& planilha : m_planilhas)
        if (NomePlanilha::Iguais(planilha->NomeInterno(), nome)) return planilha;
    throw ErroPlanilha(StatusPlanilha::NaoEncontrado, Interface, "não há planilha chamada \"" + std::string(nome) + "\"");
}

std::shared_ptr<IPlanilha> CPastaTrabalho::PlanilhaPorIndice(int indice)
{
    Verificar();
    if (indice < 1 || indice > static_cast<int>(m_planilhas.size()))
        throw ErroPlanilha(StatusPlanilha::NaoEncontrado, Interface, "não há planilha de número " + std::to_string(indice));
    return m_planilhas[static_cast<std::size_t>(indice - 1)];
}

void CPastaTrabalho::Fechar()
{
    Verificar();
    const std::string bytes = GerarXlsx(m_planilhas);
    GravarArquivoSeguro(*m_sistema, m_saida, bytes);
    m_fechada = true;
    for (const auto& planilha : m_planilhas) planilha->Invalidar();
}
