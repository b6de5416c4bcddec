#include "plataforma/planilha/CPlanilha.h"

#include "plataforma/planilha/TextoXlsx.h"

#include <cmath>
#include <limits>

namespace {
const char* const Interface = "IPlanilha";

const std::string& TextoVazio()
{
    static const std::string vazio;
    return vazio;
}
} // namespace

CPlanilha::CPlanilha(std::string nome) : m_nome(std::move(nome)) {}

CPlanilha::CPlanilha(std::string nome, TabelaCelulas celulas, std::vector<std::string> textos,
                     TextosCompartilhados compartilhados)
    : m_nome(std::move(nome)), m_celulas(std::move(celulas)), m_textos(std::move(textos)),
      m_compartilhados(std::move(compartilhados))
{
}

void CPlanilha::Verificar() const
{
    if (!m_valida) throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, Interface, "a planilha já foi fechada");
}

std::string CPlanilha::Nome() const
{
    Verificar();
    return m_nome;
}

void CPlanilha::VerificarCelula(int linha, int coluna) const
{
    Verificar();
    if (linha < 1 || linha > MaxLinhasPlanilha || coluna < 1 || coluna > MaxColunasPlanilha)
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface,
                           "célula fora da planilha: linha " + std::to_string(linha) + ", coluna " +
                               std::to_string(coluna));
}

const Celula* CPlanilha::Localizar(int linha, int coluna) const
{
    VerificarCelula(linha, coluna);
    return m_celulas.Procurar(static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna));
}

Celula& CPlanilha::Preparar(int linha, int coluna)
{
    VerificarCelula(linha, coluna);
    Celula& celula = m_celulas.Obter(static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna));
    if (celula.tipo == TipoValor::Texto) {
        m_textos[celula.texto].clear();
        m_textos[celula.texto].shrink_to_fit();
        m_textosLivres.push_back(celula.texto);
    }
    return celula;
}

std::string_view CPlanilha::TextoDe(const Celula& celula) const
{
    if (celula.tipo == TipoValor::Texto) return m_textos[celula.texto];
    if (celula.tipo == TipoValor::TextoCompartilhado) return (*m_compartilhados)[celula.texto];
    return TextoVazio();
}

void CPlanilha::GravarTexto(int linha, int coluna, std::string_view texto)
{
    Celula& celula = Preparar(linha, coluna);
    std::uint32_t indice;
    if (!m_textosLivres.empty()) {
        indice = m_textosLivres.back();
        m_textosLivres.pop_back();
        m_textos[indice].assign(texto);
    } else {
        indice = static_cast<std::uint32_t>(m_textos.size());
        m_textos.emplace_back(texto);
    }
    celula.tipo = TipoValor::Texto;
    celula.texto = indice;
}

void CPlanilha::GravarReal(int linha, int coluna, double valor)
{
    Celula& celula = Preparar(linha, coluna);
    celula.tipo = std::isfinite(valor) ? TipoValor::Numero : TipoValor::Erro;
    celula.numero = valor;
}

void CPlanilha::GravarInteiro(int linha, int coluna, std::int32_t valor)
{
    GravarReal(linha, coluna, static_cast<double>(valor));
}

double CPlanilha::LerReal(int linha, int coluna) const
{
    const Celula* celula = Localizar(linha, coluna);
    if (celula && (celula->tipo == TipoValor::Numero || celula->tipo == TipoValor::Erro)) return celula->numero;
    return 0.0;
}

std::int32_t CPlanilha::LerInteiro(int linha, int coluna) const
{
    const Celula* celula = Localizar(linha, coluna);
    if (!celula || celula->tipo != TipoValor::Numero) return 0;
    // Integral values come back exactly; a fraction is cut toward zero; values past the 32-bit range saturate.
    const double valor = std::trunc(celula->numero);
    if (valor >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (valor <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(valor);
}

std::string CPlanilha::LerTexto(int linha, int coluna) const
{
    const Celula* celula = Localizar(linha, coluna);
    if (!celula) return {};
    switch (celula->tipo) {
    case TipoValor::Texto:
    case TipoValor::TextoCompartilhado: return std::string(TextoDe(*celula));
    case TipoValor::Numero: {
        char buffer[TextoXlsx::TamanhoNumero];
        return std::string(TextoXlsx::FormatarNumero(buffer, celula->numero));
    }
    case TipoValor::Erro: return std::string(TextoXlsx::CodigoErro(celula->numero));
    case TipoValor::Vazia: break;
    }
    return {};
}

TipoCelula CPlanilha::Tipo(int linha, int coluna) const
{
    const Celula* celula = Localizar(linha, coluna);
    if (!celula) return TipoCelula::Vazia;
    switch (celula->tipo) {
    case TipoValor::Numero: return TipoCelula::Numero;
    case TipoValor::Erro: return TipoCelula::Erro;
    case TipoValor::Texto:
    case TipoValor::TextoCompartilhado: return TipoCelula::Texto;
    case TipoValor::Vazia: break;
    }
    return TipoCelula::Vazia;
}
