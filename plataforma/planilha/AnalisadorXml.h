#pragma once

#include <cstddef>
#include <cstdint>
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

        // A fast lane for the bulk of a member. While Atalho says the parser stands where the lane may start (between
        // elements the lane knows), the bytes expat has not seen are offered to Consumir, which handles whole
        // elements itself and says how many bytes it took; what it does not know goes to expat, which takes over
        // until the lane may start again. Consumir takes only elements it knows to be well formed and free of
        // references, so expat, which never sees them, still judges the rest of the document as before.
        virtual bool TemAtalho() const { return false; } // whether the handler has a lane at all
        virtual bool Atalho() const { return false; }
        // Where in dados[inicio, fim) expat should stop so that the lane may start again: the end of an element
        // after which Atalho may hold. Only a guess; Atalho and expat's own position decide.
        virtual std::size_t ProximaRetomada(const char* /*dados*/, std::size_t /*inicio*/, std::size_t fim) const
        {
            return fim;
        }
        // Called before expat is given bytes and before the end: whatever the lane took must be done with by then,
        // so that the handler's events and errors come in the document's order.
        virtual void Sincronizar() {}
        // cortado: it stopped at an element the end of the bytes cut, which more bytes may let it take.
        virtual std::size_t Consumir(const char* /*dados*/, std::size_t /*tamanho*/, bool& cortado)
        {
            cortado = false;
            return 0;
        }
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
    // An element cut by the end of a block is held until it is this large; past it, expat takes it.
    static constexpr std::size_t LimiteRetido = std::size_t{4} << 20;

    std::size_t Processar(const char* dados, std::size_t tamanho, bool ultimo);
    void AlimentarExpat(const char* dados, std::size_t tamanho);
    void Pular(const char* dados, std::size_t tamanho);
    bool AtalhoPermitido();
    void Retomada();

    static void AoDeclaracao(void* dados, const char* versao, const char* codificacao, int autonomo);
    static void AoDoctype(void* dados, const char* nome, const char* sistema, const char* publico, int interno);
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

    // The fast lane: only for a document in UTF-8 with no document type, whose declarations could give elements
    // attributes the lane would not see.
    bool m_atalhoPossivel = true;
    unsigned char m_inicio[3] = {};
    std::size_t m_qtdInicio = 0;
    std::int64_t m_entregues = 0; // bytes given to expat
    std::int64_t m_retomada = -1; // where expat's last event ended, when the lane may start after it
    std::string m_retido;         // an element cut by the end of a block, waiting for the next one
    // What the lane took, for expat's line and column in messages: lines skipped, and the column to add on the
    // line expat stood on when it last skipped.
    std::uint64_t m_linhasPuladas = 0, m_linhaAjuste = 0;
    std::int64_t m_colunaAjuste = 0;
};
