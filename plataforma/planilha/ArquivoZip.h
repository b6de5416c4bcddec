#pragma once

#include "plataforma/texto/HashChaveado.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct zip zip_t;
typedef struct zip_error zip_error_t;

// What a libzip error means, in Portuguese (the library's own texts are English).
std::string TextoErroZip(const zip_error_t* erro);
std::string TextoErroZip(int codigoZip, int codigoSistema);

// A zip archive opened for reading, from a file or from bytes in memory, that never inflates more than it is
// allowed to: each member is capped and so is the total, whatever sizes the archive claims, so a zip bomb ends
// in ErroPlanilha(FormatoInvalido) instead of exhausting memory.
class ArquivoZip {
public:
    // A sheet of a million cells is some 35 to 45 MB of XML, and the model's workbooks are far smaller. Worksheets
    // and shared strings are parsed as they stream, but the small members are parsed whole (a tree can cost up to
    // about 16 times the text), and every byte inflated costs time: these caps bound both for a hostile file.
    static constexpr std::size_t LimiteMembroPadrao = std::size_t{64} << 20;
    static constexpr std::size_t LimiteTotalPadrao = std::size_t{256} << 20;

    // Raises ArquivoInacessivel when the file cannot be opened, FormatoInvalido when it is not a zip.
    // The path is looked up once; a FIFO, device or folder is refused at once, without waiting on it.
    static ArquivoZip DeArquivo(const std::string& caminho);
    // The same, with depoisDeVerificar run once the file is open and checked and before a byte of it is read:
    // where a test swaps the file under the path.
    static ArquivoZip DeArquivo(const std::string& caminho, const std::function<void()>& depoisDeVerificar);
    // The file open on the descriptor, read from its start; the descriptor stays the caller's. `caminho` only names
    // the file in messages.
    static ArquivoZip DeDescritor(int descritor, const std::string& caminho);
    // The bytes must outlive the object.
    static ArquivoZip DeMemoria(const void* dados, std::size_t tamanho);

    ArquivoZip(ArquivoZip&& outro) noexcept;
    ArquivoZip& operator=(ArquivoZip&&) = delete;
    ~ArquivoZip();

    void DefinirLimites(std::size_t porMembro, std::size_t total)
    {
        m_limiteMembro = porMembro;
        m_limiteTotal = total;
    }

    // The member's bytes (its name is matched ignoring case, as package part names are), or nothing when the
    // archive has no such member.
    std::optional<std::string> Ler(std::string_view nome);

    // The member's bytes handed to receber a block at a time as they are inflated, under the same limits, so a
    // large member is never whole in memory. False when the archive has no such member. emParalelo: a large member
    // is inflated on a thread of its own while receber works on the blocks already inflated (receber itself runs
    // on the calling thread, and the archive must not be touched by anyone else meanwhile).
    using Receptor = std::function<void(const char* dados, std::size_t tamanho)>;
    bool LerEmBlocos(std::string_view nome, const Receptor& receber, bool emParalelo = false);

    // The size the member declares once inflated (only a hint: reading counts what really comes), or nothing when
    // the archive has no such member or does not say.
    std::optional<std::uint64_t> TamanhoDeclarado(std::string_view nome);

    // The members' names as the archive spells them (folders left out), in archive order.
    std::vector<std::string> Nomes();

private:
    static constexpr std::size_t BlocoParalelo = std::size_t{256} << 10;

    explicit ArquivoZip(zip_t* zip) : m_zip(zip) {}
    // Takes the descriptor over: it is closed with the archive, or at once when the archive cannot be opened.
    static ArquivoZip DeDescritorProprio(int descritor, const std::string& caminho);
    std::optional<std::uint64_t> Localizar(std::string_view nome);

    zip_t* m_zip;
    // Member names folded to lower case, built on first use: libzip's own case-blind lookup scans every entry,
    // which a package with many members and many sheets would turn into a quadratic wait.
    std::unordered_map<std::string, std::uint64_t, HashChaveado> m_indice; // names a file chooses
    bool m_indexado = false;
    std::size_t m_limiteMembro = LimiteMembroPadrao;
    std::size_t m_limiteTotal = LimiteTotalPadrao;
    std::size_t m_lidos = 0;
    std::size_t m_previsto = 0; // the size the member being read declares
};
