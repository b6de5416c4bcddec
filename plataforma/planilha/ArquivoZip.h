#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct zip zip_t;

// A zip archive opened for reading, from a file or from bytes in memory, that never inflates more than it is
// allowed to: each member is capped and so is the total, whatever sizes the archive claims, so a zip bomb ends
// in ErroPlanilha(FormatoInvalido) instead of exhausting memory.
class ArquivoZip {
public:
    // A sheet of a million mixed cells is some 35 MB of XML, and the model's workbooks are far smaller. The
    // parsed document of a member can cost up to about 16 times its size (a node per few bytes of markup), so
    // these caps are what bound the memory a hostile file can make the reader take.
    static constexpr std::size_t LimiteMembroPadrao = std::size_t{64} << 20;
    static constexpr std::size_t LimiteTotalPadrao = std::size_t{256} << 20;

    // Raises ArquivoInacessivel when the file cannot be opened, FormatoInvalido when it is not a zip.
    static ArquivoZip DeArquivo(const std::string& caminho);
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

    // The members' names as the archive spells them (folders left out), in archive order.
    std::vector<std::string> Nomes();

private:
    explicit ArquivoZip(zip_t* zip) : m_zip(zip) {}
    std::optional<std::uint64_t> Localizar(std::string_view nome);

    zip_t* m_zip;
    // Member names folded to lower case, built on first use: libzip's own case-blind lookup scans every entry,
    // which a package with many members and many sheets would turn into a quadratic wait.
    std::unordered_map<std::string, std::uint64_t> m_indice;
    bool m_indexado = false;
    std::size_t m_limiteMembro = LimiteMembroPadrao;
    std::size_t m_limiteTotal = LimiteTotalPadrao;
    std::size_t m_lidos = 0;
};
