#pragma once

#include <cstddef>
#include <exception>
#include <string>

typedef struct XML_ParserStruct* XML_Parser;

// Parses an XML member as its bytes arrive (expat), handing elements and character data to a handler, so that a
// large worksheet never becomes a tree in memory. Names keep their prefixes ("x:c"), as the file spells them.
// Entities a document type declares are never expanded in text (a reference to one reads as the reference
// itself), and expansion elsewhere is held to a small multiple of the document's size: declared entities are how
// a hostile file would make a parser expand text without end.
class AnalisadorXml {
public:
    class Tratador {
    public:
        virtual ~Tratador() = default;
        // atributos: name, value, name, value, ..., null.
        virtual void Inicio(const char* nome, const char** atributos) = 0;
        virtual void Fim(const char* nome) = 0;
        // Character data, CDATA sections included, in pieces of any size.
        virtual void Texto(const char* texto, std::size_t tamanho) = 0;
        virtual void Cdata(bool /*dentro*/) {}
    };

    // parte names the member in error messages.
    AnalisadorXml(Tratador& tratador, std::string parte);
    ~AnalisadorXml();
    AnalisadorXml(const AnalisadorXml&) = delete;
    AnalisadorXml& operator=(const AnalisadorXml&) = delete;

    // Raise ErroPlanilha(FormatoInvalido) on markup that is not well formed, and pass on what the handler raises.
    void Alimentar(const char* dados, std::size_t tamanho);
    void Terminar();

private:
    static void AoIniciar(void* dados, const char* nome, const char** atributos);
    static void AoTerminar(void* dados, const char* nome);
    static void AoTexto(void* dados, const char* texto, int tamanho);
    static void AoIniciarCdata(void* dados);
    static void AoTerminarCdata(void* dados);
    static void AoOutro(void* dados, const char* texto, int tamanho);
    void Parar(std::exception_ptr erro);
    void Verificar(int status);

    Tratador& m_tratador;
    std::string m_parte;
    XML_Parser m_analisador;
    std::exception_ptr m_erro; // raised by the handler: held while expat unwinds its C frames
};
