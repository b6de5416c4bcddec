/*
 * Holds a workbook in memory and writes it out. A workbook is built either empty or from a package
 * that was read, and its worksheets share a ContextoPasta holding the modified flag, the defined
 * names and the sheet list. Fechar and GravarComo render the whole workbook through GerarSaida, in
 * the format fixed at opening, and write it with GravarArquivoSeguro. After Fechar, the methods
 * that call Verificar raise PonteiroInvalido. GravarComo can keep the written file open so that
 * ReabrirGravada reads back exactly what was written.
 */
#include "plataforma/planilha/CPastaTrabalho.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/COpcoesMotor.h"
#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/ConversorXls.h"
#include "plataforma/planilha/EscritorXlsx.h"
#include "plataforma/planilha/GravacaoSegura.h"
#include "plataforma/planilha/LeitorXlsx.h"
#include "plataforma/planilha/NomePlanilha.h"
#include "plataforma/planilha/RenderizadorPdf.h"

#include <unistd.h>

#include <utility>

namespace {
const char* const Interface = "IPastaTrabalho";
}

CPastaTrabalho::CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema, int formato)
    : m_saida(std::move(saida)), m_sistema(std::move(sistema)), m_formato(formato),
      m_contexto(std::make_shared<ContextoPasta>())
{
    // Nothing of a new workbook is on disk yet.
    m_contexto->alterada = true;
}

CPastaTrabalho::CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema, int formato,
                               ConteudoPasta conteudo)
    : CPastaTrabalho(std::move(saida), std::move(sistema), formato)
{
    m_contexto->nomes = std::move(conteudo.nomes);
    for (PlanilhaLida& lida : conteudo.planilhas) {
        m_planilhas.push_back(std::make_shared<CPlanilha>(std::move(lida), conteudo.strings, m_contexto));
        m_contexto->planilhas.push_back(m_planilhas.back());
    }
    m_pacote = std::move(conteudo.pacote);
    // Cleared last: the delegated constructor set the flag, and the sheets just read match the
    // file.
    m_contexto->alterada = false;
}

CPastaTrabalho::~CPastaTrabalho() { SoltarGravado(); }

void CPastaTrabalho::SoltarGravado()
{
    // std::exchange sets the member to -1 before close runs, so one descriptor is never closed
    // twice.
    if (m_gravado >= 0) ::close(std::exchange(m_gravado, -1));
}

void CPastaTrabalho::Verificar() const
{
    if (m_fechada)
        throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, Interface, "a pasta de trabalho já foi fechada");
}

void CPastaTrabalho::DefinirConfiguracao(int valor)
{
    Verificar();
    m_configuracao = valor;
}

// The report's opening and closing settings change nothing this engine writes.
void CPastaTrabalho::DefinirModo(int) { Verificar(); }
void CPastaTrabalho::DefinirOpcao(int) { Verificar(); }
void CPastaTrabalho::Concluir() { Verificar(); }

std::shared_ptr<IPlanilha> CPastaTrabalho::AdicionarPlanilha(std::string_view nome)
{
    Verificar();
    if (const std::string problema = NomePlanilha::Problema(nome); !problema.empty())
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface, problema + ": \"" + std::string(nome) + "\"");
    // Names are compared with NomePlanilha::Iguais, so a name equal under that rule is refused,
    // and the error shows the existing sheet's stored name.
    for (const auto& planilha : m_planilhas)
        if (NomePlanilha::Iguais(planilha->NomeInterno(), nome))
            throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface,
                               "já existe uma planilha chamada \"" + planilha->NomeInterno() + "\"");
    m_planilhas.push_back(std::make_shared<CPlanilha>(std::string(nome), m_contexto));
    m_contexto->planilhas.push_back(m_planilhas.back());
    m_contexto->alterada = true;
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
    throw ErroPlanilha(StatusPlanilha::NaoEncontrado, Interface,
                       "não há planilha chamada \"" + std::string(nome) + "\"");
}

std::shared_ptr<IPlanilha> CPastaTrabalho::PlanilhaPorIndice(int indice)
{
    Verificar();
    // Indices start at 1: with three sheets, 1 to 3 are valid, while 0 or 4 raise NaoEncontrado.
    if (indice < 1 || indice > static_cast<int>(m_planilhas.size()))
        throw ErroPlanilha(StatusPlanilha::NaoEncontrado, Interface,
                           "não há planilha de número " + std::to_string(indice));
    return m_planilhas[static_cast<std::size_t>(indice - 1)];
}

std::string CPastaTrabalho::GerarSaida() const
{
    const PacoteModelo* pacote = m_pacote ? &*m_pacote : nullptr;
    switch (m_formato) {
    // A PDF renders only the first worksheet, so an empty workbook has nothing to render.
    case COpcoesMotor::FormatoPdf:
        if (m_planilhas.empty())
            throw ErroPlanilha(StatusPlanilha::NaoEncontrado, Interface, "a pasta não tem planilha para o PDF");
        return RenderizarPdf(*m_planilhas.front(), pacote, m_contexto->nomes);
    case COpcoesMotor::FormatoXls:
        // The xlsx bytes are built first, then converted. The wait callback is passed along, or an
        // empty function if none was set.
        return ConverterParaXls(GerarXlsx(m_planilhas, *m_contexto, pacote),
                                m_espera ? *m_espera : std::function<void()>());
    default: return GerarXlsx(m_planilhas, *m_contexto, pacote);
    }
}

void CPastaTrabalho::Fechar()
{
    Verificar();
    // The output is generated and written before anything is marked closed. If either step throws,
    // m_fechada stays false and the sheets stay valid, so Fechar can be called again.
    m_aviso = GravarArquivoSeguro(*m_sistema, m_saida, GerarSaida());
    SoltarGravado();
    m_fechada = true;
    for (const auto& planilha : m_planilhas) planilha->Invalidar();
}

void CPastaTrabalho::GravarComo(const std::string& caminho)
{
    Verificar();
    if (caminho.empty() || caminho.find('\0') != std::string::npos)
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface, "caminho de arquivo inválido");
    // Only a workbook the engine can read is kept open to be read back.
    const bool legivel = m_formato != COpcoesMotor::FormatoPdf && m_formato != COpcoesMotor::FormatoXls;
    // Only a readable format asks the write to leave the file open. For pdf or xls, gravado stays
    // -1, and ReabrirGravada then returns null.
    int gravado = -1;
    m_aviso = GravarArquivoSeguro(*m_sistema, caminho, GerarSaida(), legivel ? &gravado : nullptr);
    // The old descriptor is released only after the new write has succeeded, so a failed
    // GravarComo keeps the earlier file available.
    SoltarGravado();
    m_gravado = gravado;
    m_saida = caminho;
    m_contexto->alterada = false;
}

std::shared_ptr<IPastaTrabalho> CPastaTrabalho::ReabrirGravada()
{
    Verificar();
    if (m_gravado < 0) return nullptr;
    // The guard releases the descriptor on every exit, including when reading throws, so a saved
    // file can be read back only once.
    struct Soltar {
        CPastaTrabalho& pasta;
        ~Soltar() { pasta.SoltarGravado(); }
    } soltar{*this};
    ArquivoZip arquivo = ArquivoZip::DeDescritor(m_gravado, m_saida);
    auto pasta = std::make_shared<CPastaTrabalho>(m_saida, m_sistema, m_formato, LerXlsx(arquivo));
    pasta->DefinirEspera(m_espera);
    return pasta;
}
