#include "plataforma/planilha/AnalisadorXml.h"

#include "plataforma/planilha/ErroPlanilha.h"

// Debian's expat is built with DTD support, which is what declares the limits on entity expansion.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <strings.h>

namespace {
const char* const Interface = "IMotorPlanilha";

[[noreturn]] void Invalido(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::FormatoInvalido, Interface, detalhe);
}

// expat's own descriptions are English; the user reads why in Portuguese.
const char* Motivo(XML_Error erro)
{
    switch (erro) {
    case XML_ERROR_NO_ELEMENTS: return "documento vazio";
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR: return "documento interrompido";
    case XML_ERROR_TAG_MISMATCH: return "marcas de abertura e fechamento não correspondem";
    case XML_ERROR_DUPLICATE_ATTRIBUTE: return "atributo repetido";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT: return "conteúdo depois do fim do documento";
    case XML_ERROR_UNDEFINED_ENTITY: return "entidade não declarada";
    case XML_ERROR_RECURSIVE_ENTITY_REF: return "entidade recursiva";
    case XML_ERROR_BAD_CHAR_REF: return "referência a caractere inválida";
    case XML_ERROR_MISPLACED_XML_PI: return "declaração XML fora do início";
    case XML_ERROR_UNKNOWN_ENCODING:
    case XML_ERROR_INCORRECT_ENCODING: return "codificação de caracteres inválida";
    case XML_ERROR_UNCLOSED_CDATA_SECTION: return "seção CDATA malformada";
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH: return "entidades expandem além do permitido";
    case XML_ERROR_INVALID_TOKEN:
    case XML_ERROR_SYNTAX: return "marcação malformada";
    default: break;
    }
    return "estrutura ilegível";
}
} // namespace

AnalisadorXml::AnalisadorXml(Tratador& tratador, std::string parte)
    : m_tratador(tratador), m_parte(std::move(parte)), m_analisador(XML_ParserCreate(nullptr))
{
    if (!m_analisador) throw std::bad_alloc();
    XML_SetUserData(m_analisador, this);
    XML_SetElementHandler(m_analisador, &AoIniciar, &AoTerminar);
    XML_SetCharacterDataHandler(m_analisador, &AoTexto);
    XML_SetCdataSectionHandler(m_analisador, &AoIniciarCdata, &AoTerminarCdata);
    // A default handler turns off the expansion of declared entities in text; it gets the references instead.
    XML_SetDefaultHandler(m_analisador, &AoOutro);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(m_analisador, 4.0f);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(m_analisador, 1u << 20);
    m_atalhoPossivel = m_tratador.TemAtalho();
    if (m_atalhoPossivel) {
        XML_SetXmlDeclHandler(m_analisador, &AoDeclaracao);
        XML_SetStartDoctypeDeclHandler(m_analisador, &AoDoctype);
    }
}

AnalisadorXml::~AnalisadorXml() { XML_ParserFree(m_analisador); }

void AnalisadorXml::Parar(std::exception_ptr erro)
{
    if (!m_erro) m_erro = std::move(erro);
    XML_StopParser(m_analisador, XML_FALSE);
}

// Every callback catches: an exception must not cross expat's C frames. Every event but the ends of elements
// after which the fast lane may start clears the mark of where it may.
#define MONTIVEL_TRATAR(dados, chamada)                                                                                \
    auto* self = static_cast<AnalisadorXml*>(dados);                                                                   \
    self->m_retomada = -1;                                                                                             \
    if (self->m_erro) return;                                                                                          \
    try {                                                                                                              \
        chamada;                                                                                                       \
    } catch (...) {                                                                                                    \
        self->Parar(std::current_exception());                                                                         \
    }

void AnalisadorXml::AoIniciar(void* dados, const char* nome, const char** atributos)
{
    MONTIVEL_TRATAR(dados, self->m_tratador.Inicio(nome, atributos))
    self->Retomada();
}

void AnalisadorXml::AoTerminar(void* dados, const char* nome)
{
    MONTIVEL_TRATAR(dados, self->m_tratador.Fim(nome))
    self->Retomada();
}

void AnalisadorXml::Retomada()
{
    if (m_atalhoPossivel && !m_erro && m_tratador.Atalho())
        m_retomada =
            static_cast<std::int64_t>(XML_GetCurrentByteIndex(m_analisador)) + XML_GetCurrentByteCount(m_analisador);
}

// Only UTF-8 lets the lane read the bytes as they are: in Latin-1 a byte above 0x7F is a character of its own, and
// in ASCII it is an error.
void AnalisadorXml::AoDeclaracao(void* dados, const char*, const char* codificacao, int)
{
    auto* self = static_cast<AnalisadorXml*>(dados);
    self->m_retomada = -1;
    if (codificacao && strcasecmp(codificacao, "UTF-8") != 0) self->m_atalhoPossivel = false;
}

// A document type may give elements default attributes or declare entities.
void AnalisadorXml::AoDoctype(void* dados, const char*, const char*, const char*, int)
{
    auto* self = static_cast<AnalisadorXml*>(dados);
    self->m_retomada = -1;
    self->m_atalhoPossivel = false;
}

void AnalisadorXml::AoTexto(void* dados, const char* texto, int tamanho)
{
    MONTIVEL_TRATAR(dados, self->m_tratador.Texto(texto, static_cast<std::size_t>(tamanho)))
}

void AnalisadorXml::AoIniciarCdata(void* dados) { MONTIVEL_TRATAR(dados, self->m_tratador.Cdata(true)) }
void AnalisadorXml::AoTerminarCdata(void* dados) { MONTIVEL_TRATAR(dados, self->m_tratador.Cdata(false)) }

// Everything the other handlers do not take: comments, declarations and, inside elements, references to declared
// entities, which are kept as the text they are.
void AnalisadorXml::AoOutro(void* dados, const char* texto, int tamanho)
{
    if (tamanho < 3 || texto[0] != '&' || texto[tamanho - 1] != ';') return;
    MONTIVEL_TRATAR(dados, self->m_tratador.Texto(texto, static_cast<std::size_t>(tamanho)))
}

#undef MONTIVEL_TRATAR

void AnalisadorXml::Verificar(int status)
{
    if (m_erro) std::rethrow_exception(m_erro);
    if (status == XML_STATUS_ERROR) {
        // Memory running out is no fault of the part: it goes up as every other allocation's failure does.
        if (XML_GetErrorCode(m_analisador) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
        // Where expat stands, counting what the fast lane took past it.
        const XML_Size linha = XML_GetCurrentLineNumber(m_analisador);
        const auto coluna = static_cast<std::int64_t>(XML_GetCurrentColumnNumber(m_analisador)) +
                            (linha == m_linhaAjuste ? m_colunaAjuste : 0);
        Invalido("XML inválido em " + m_parte + ": " + Motivo(XML_GetErrorCode(m_analisador)) + " (linha " +
                 std::to_string(linha + m_linhasPuladas) + ", coluna " + std::to_string(coluna) + ")");
    }
}

void AnalisadorXml::AlimentarExpat(const char* dados, std::size_t tamanho)
{
    m_tratador.Sincronizar();
    for (std::size_t i = 0; i < tamanho && m_qtdInicio < sizeof m_inicio; ++i)
        m_inicio[m_qtdInicio++] = static_cast<unsigned char>(dados[i]);
    // expat takes an int length.
    constexpr std::size_t Maximo = std::size_t{1} << 30;
    while (tamanho > 0) {
        const std::size_t n = tamanho < Maximo ? tamanho : Maximo;
        Verificar(XML_Parse(m_analisador, dados, static_cast<int>(n), XML_FALSE));
        m_entregues += static_cast<std::int64_t>(n);
        dados += n;
        tamanho -= n;
    }
}

// UTF-16 has no declaration the handler would see in ASCII: its byte order mark or its zero bytes tell.
bool AnalisadorXml::AtalhoPermitido()
{
    if (!m_atalhoPossivel) return false;
    const bool bomUtf8 = m_qtdInicio == 3 && m_inicio[0] == 0xEF && m_inicio[1] == 0xBB && m_inicio[2] == 0xBF;
    if (!bomUtf8 &&
        (m_qtdInicio < 2 || m_inicio[0] == 0 || m_inicio[1] == 0 || m_inicio[0] == 0xFE || m_inicio[0] == 0xFF))
        m_atalhoPossivel = false;
    return m_atalhoPossivel;
}

// Bytes the lane took: expat never sees them, so its line and column stop counting them.
void AnalisadorXml::Pular(const char* dados, std::size_t tamanho)
{
    if (tamanho == 0) return;
    const XML_Size linha = XML_GetCurrentLineNumber(m_analisador);
    const auto coluna = static_cast<std::int64_t>(XML_GetCurrentColumnNumber(m_analisador));
    std::int64_t real = coluna + (linha == m_linhaAjuste ? m_colunaAjuste : 0);
    for (const char *p = dados, *fim = dados + tamanho; p < fim;) {
        const auto* quebra = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fim - p)));
        if (!quebra) {
            real += fim - p;
            break;
        }
        ++m_linhasPuladas;
        real = 0;
        p = quebra + 1;
    }
    m_linhaAjuste = linha;
    m_colunaAjuste = real - coluna;
}

std::size_t AnalisadorXml::Processar(const char* dados, std::size_t tamanho, bool ultimo)
{
    std::size_t pos = 0;
    while (pos < tamanho) {
        if (m_retomada == m_entregues && m_tratador.Atalho() && AtalhoPermitido()) {
            bool cortado = false;
            const std::size_t tomados = m_tratador.Consumir(dados + pos, tamanho - pos, cortado);
            Pular(dados + pos, tomados);
            pos += tomados;
            if (pos == tamanho) break;
            if (cortado && !ultimo && tamanho - pos <= LimiteRetido) return pos;
        }
        // expat up to where the lane may start again.
        const std::size_t fim = std::max(pos + 1, std::min(tamanho, m_tratador.ProximaRetomada(dados, pos, tamanho)));
        AlimentarExpat(dados + pos, fim - pos);
        pos = fim;
    }
    return tamanho;
}

void AnalisadorXml::Alimentar(const char* dados, std::size_t tamanho)
{
    if (!m_atalhoPossivel && m_retido.empty()) {
        AlimentarExpat(dados, tamanho);
        return;
    }
    while (tamanho > 0) {
        if (m_retido.empty()) {
            const std::size_t tomados = Processar(dados, tamanho, false);
            m_retido.assign(dados + tomados, tamanho - tomados);
            return;
        }
        // An element the last block cut: joined with enough of this one to finish it (twice what is held, so that
        // an element longer than a block costs its length a small number of times over).
        const std::size_t antes = m_retido.size();
        const std::size_t parte = std::min(tamanho, 2 * antes + 4096);
        m_retido.append(dados, parte);
        const std::size_t tomados = Processar(m_retido.data(), m_retido.size(), false);
        if (tomados >= antes) {
            // Past what was held: the rest is read from these bytes again.
            const std::size_t usados = tomados - antes;
            m_retido.clear();
            dados += usados;
            tamanho -= usados;
        } else {
            m_retido.erase(0, tomados);
            dados += parte;
            tamanho -= parte;
        }
    }
}

void AnalisadorXml::Terminar()
{
    if (!m_retido.empty()) {
        const std::string retido = std::move(m_retido);
        m_retido.clear();
        Processar(retido.data(), retido.size(), true);
    }
    m_tratador.Sincronizar();
    Verificar(XML_Parse(m_analisador, nullptr, 0, XML_TRUE));
}
