#include "plataforma/planilha/AnalisadorXml.h"

#include "plataforma/planilha/ErroPlanilha.h"

// Debian's expat is built with DTD support, which is what declares the limits on entity expansion.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <new>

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
    case XML_ERROR_NO_MEMORY: return "memória insuficiente";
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
}

AnalisadorXml::~AnalisadorXml() { XML_ParserFree(m_analisador); }

void AnalisadorXml::Parar(std::exception_ptr erro)
{
    if (!m_erro) m_erro = std::move(erro);
    XML_StopParser(m_analisador, XML_FALSE);
}

// Every callback catches: an exception must not cross expat's C frames.
#define MONTIVEL_TRATAR(dados, chamada)                                                                                \
    auto* self = static_cast<AnalisadorXml*>(dados);                                                                   \
    if (self->m_erro) return;                                                                                          \
    try {                                                                                                              \
        chamada;                                                                                                       \
    } catch (...) {                                                                                                    \
        self->Parar(std::current_exception());                                                                         \
    }

void AnalisadorXml::AoIniciar(void* dados, const char* nome, const char** atributos)
{
    MONTIVEL_TRATAR(dados, self->m_tratador.Inicio(nome, atributos))
}

void AnalisadorXml::AoTerminar(void* dados, const char* nome) { MONTIVEL_TRATAR(dados, self->m_tratador.Fim(nome)) }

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
    if (status == XML_STATUS_ERROR)
        Invalido("XML inválido em " + m_parte + ": " + Motivo(XML_GetErrorCode(m_analisador)) + " (linha " +
                 std::to_string(XML_GetCurrentLineNumber(m_analisador)) + ", coluna " +
                 std::to_string(XML_GetCurrentColumnNumber(m_analisador)) + ")");
}

void AnalisadorXml::Alimentar(const char* dados, std::size_t tamanho)
{
    // expat takes an int length.
    constexpr std::size_t Maximo = std::size_t{1} << 30;
    while (tamanho > 0) {
        const std::size_t n = tamanho < Maximo ? tamanho : Maximo;
        Verificar(XML_Parse(m_analisador, dados, static_cast<int>(n), XML_FALSE));
        dados += n;
        tamanho -= n;
    }
}

void AnalisadorXml::Terminar() { Verificar(XML_Parse(m_analisador, nullptr, 0, XML_TRUE)); }
