/*
 * Opens a workbook's zip archive read-only through libzip, from a path, from a duplicate of a
 * caller's descriptor, or from a memory buffer. Members are found by name without regard to ASCII
 * case. Failures become ErroPlanilha with Portuguese text, except memory exhaustion, which is
 * raised as std::bad_alloc. Every read counts inflated bytes against a per-member limit and
 * against a total kept across all reads of the same archive. LerEmBlocos streams a member to a
 * receiver, inflating large members on a second thread through a bounded queue; Ler collects the
 * blocks into one string.
 */
#include "plataforma/planilha/ArquivoZip.h"

#include "plataforma/planilha/ErroPlanilha.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const Interface = "IMotorPlanilha";

[[noreturn]] void Invalido(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::FormatoInvalido, Interface, detalhe);
}

} // namespace

// Maps a libzip code to Portuguese text. The system code matters only for the I/O codes.
std::string TextoErroZip(int codigoZip, int codigoSistema)
{
    switch (codigoZip) {
    case ZIP_ER_OK: return "sem erro";
    case ZIP_ER_MULTIDISK: return "arquivo zip em vários volumes";
    case ZIP_ER_NOZIP: return "não é um arquivo zip";
    case ZIP_ER_INCONS: return "arquivo zip inconsistente";
    case ZIP_ER_CRC: return "soma de verificação errada";
    case ZIP_ER_EOF: return "o arquivo termina antes do fim";
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: return "dados comprimidos corrompidos";
    case ZIP_ER_COMPNOTSUPP: return "método de compressão não suportado";
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return "arquivo zip protegido por senha";
    case ZIP_ER_MEMORY: return TextoErroSistema(ENOMEM);
    case ZIP_ER_NOENT: return "membro não encontrado";
    case ZIP_ER_EXISTS: return "o membro já existe";
    case ZIP_ER_ZIPCLOSED: return "o arquivo zip já foi fechado";
    case ZIP_ER_CHANGED:
    case ZIP_ER_DELETED: return "o membro foi alterado ou removido durante a leitura";
    case ZIP_ER_INVAL: return "pedido inválido à biblioteca zip";
    case ZIP_ER_RDONLY: return "o arquivo zip está aberto só para leitura";
    case ZIP_ER_OPNOTSUPP: return "operação não suportada pelo arquivo";
    case ZIP_ER_INUSE: return "o arquivo zip ainda está em uso";
    case ZIP_ER_CANCELLED: return "operação cancelada";
    case ZIP_ER_INTERNAL: return "falha inesperada na leitura do arquivo zip";
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_WRITE:
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
    case ZIP_ER_CLOSE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    // Example: ZIP_ER_READ with EIO yields the system's text for EIO. With 0 it yields the generic
    // read/write message.
    case ZIP_ER_REMOVE: return codigoSistema != 0 ? TextoErroSistema(codigoSistema) : "erro de leitura ou gravação";
    default: break;
    }
    // Internal faults and codes of a newer library: the words first, the number only to tell them apart.
    return "falha inesperada na leitura do arquivo zip (código " + std::to_string(codigoZip) + ")";
}

// Memory running out, in the library or in the inflater under it, is no fault of the file: it goes up as every other
// allocation's failure does, rather than as a damaged file.
std::string TextoErroZip(const zip_error_t* erro)
{
    // A missing error record is reported as an internal fault.
    if (!erro) return TextoErroZip(ZIP_ER_INTERNAL, 0);
    if (zip_error_code_zip(erro) == ZIP_ER_MEMORY ||
        (zip_error_system_type(erro) == ZIP_ET_ZLIB && zip_error_code_system(erro) == Z_MEM_ERROR))
        throw std::bad_alloc();
    // Only a code of type ZIP_ET_SYS is passed as errno, so a zlib code is never read as one.
    const int sistema = zip_error_system_type(erro) == ZIP_ET_SYS ? zip_error_code_system(erro) : 0;
    return TextoErroZip(zip_error_code_zip(erro), sistema);
}

ArquivoZip ArquivoZip::DeArquivo(const std::string& caminho) { return DeArquivo(caminho, {}); }

ArquivoZip ArquivoZip::DeArquivo(const std::string& caminho, const std::function<void()>& depoisDeVerificar)
{
    // The path is looked up once: what is checked and what is read is this one open file, whatever is renamed
    // over the path meanwhile. Without O_NONBLOCK the open itself would wait for a writer if the path named a FIFO.
    const int descritor = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A path that cannot be opened is reported as inaccessible, not as a malformed workbook.
    if (descritor < 0) {
        const int erro = errno;
        throw ErroPlanilha(StatusPlanilha::ArquivoInacessivel, Interface,
                           "não foi possível abrir \"" + caminho + "\": " + TextoErroSistema(erro));
    }
    struct stat info;
    // fstat checks the descriptor itself, so the file checked is the file read. Directories, FIFOs
    // and devices are rejected here.
    if (::fstat(descritor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descritor);
        throw ErroPlanilha(StatusPlanilha::ArquivoInacessivel, Interface, "\"" + caminho + "\" não é um arquivo comum");
    }
    ::fcntl(descritor, F_SETFL, ::fcntl(descritor, F_GETFL) & ~O_NONBLOCK);
    // The callback runs after the checks pass and before the archive is parsed.
    if (depoisDeVerificar) depoisDeVerificar();
    return DeDescritorProprio(descritor, caminho);
}

ArquivoZip ArquivoZip::DeDescritor(int descritor, const std::string& caminho)
{
    // A duplicate shares the offset with the caller's descriptor, which is wherever a write left it.
    const int proprio = ::fcntl(descritor, F_DUPFD_CLOEXEC, 0);
    // A failure in either step closes the duplicate, so the caller's descriptor stays as it was.
    if (proprio < 0 || ::lseek(proprio, 0, SEEK_SET) != 0) {
        if (proprio >= 0) ::close(proprio);
        const int erro = errno;
        throw ErroPlanilha(StatusPlanilha::ArquivoInacessivel, Interface,
                           "não foi possível abrir \"" + caminho + "\": " + TextoErroSistema(erro));
    }
    return DeDescritorProprio(proprio, caminho);
}

ArquivoZip ArquivoZip::DeDescritorProprio(int descritor, const std::string& caminho)
{
    FILE* fluxo = ::fdopen(descritor, "rb");
    // Until fdopen succeeds the descriptor is still owned here, so it is closed on failure.
    if (!fluxo) {
        const int erro = errno;
        ::close(descritor);
        throw ErroPlanilha(StatusPlanilha::ArquivoInacessivel, Interface,
                           "não foi possível abrir \"" + caminho + "\": " + TextoErroSistema(erro));
    }
    zip_error_t erro;
    zip_error_init(&erro);
    // The source owns the stream from here: freeing it closes the file.
    zip_source_t* fonte = zip_source_filep_create(fluxo, 0, -1, &erro);
    if (!fonte) {
        ::fclose(fluxo);
        std::string texto = TextoErroZip(&erro);
        zip_error_fini(&erro);
        throw ErroPlanilha(StatusPlanilha::ArquivoInacessivel, Interface,
                           "não foi possível abrir \"" + caminho + "\": " + texto);
    }
    zip_t* zip = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
    if (!zip) {
        // From here, freeing the source is what closes the file. A file that opens but is not a
        // zip counts as an invalid format.
        zip_source_free(fonte);
        std::string texto = TextoErroZip(&erro);
        zip_error_fini(&erro);
        Invalido("\"" + caminho + "\" não é uma pasta de trabalho .xlsx (" + texto + ")");
    }
    zip_error_fini(&erro);
    return ArquivoZip(zip);
}

ArquivoZip ArquivoZip::DeMemoria(const void* dados, std::size_t tamanho)
{
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(dados, tamanho, 0, &erro);
    if (!fonte) Invalido("dados ilegíveis");
    zip_t* zip = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
    if (!zip) {
        zip_source_free(fonte);
        std::string texto = TextoErroZip(&erro);
        zip_error_fini(&erro);
        Invalido("não é uma pasta de trabalho .xlsx (" + texto + ")");
    }
    return ArquivoZip(zip);
}

ArquivoZip::ArquivoZip(ArquivoZip&& outro) noexcept
    : m_zip(outro.m_zip), m_indice(std::move(outro.m_indice)), m_indexado(outro.m_indexado),
      m_limiteMembro(outro.m_limiteMembro), m_limiteTotal(outro.m_limiteTotal), m_lidos(outro.m_lidos),
      m_previsto(outro.m_previsto)
{
    // The moved-from object must not discard the archive in its destructor.
    outro.m_zip = nullptr;
}

ArquivoZip::~ArquivoZip()
{
    if (m_zip) zip_discard(m_zip);
}

namespace {
std::string Minusculas(std::string_view nome)
{
    std::string s(nome);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
} // namespace

std::optional<std::uint64_t> ArquivoZip::Localizar(std::string_view nome)
{
    // The index is built on the first lookup. Example: "XL/Workbook.xml" and "xl/workbook.xml"
    // both find the key "xl/workbook.xml".
    if (!m_indexado) {
        const zip_int64_t quantidade = zip_get_num_entries(m_zip, 0);
        for (zip_int64_t i = 0; i < quantidade; ++i) {
            const char* membro = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            // The first of two members whose names differ only in case wins, as with libzip's own lookup.
            if (membro) m_indice.try_emplace(Minusculas(membro), static_cast<std::uint64_t>(i));
        }
        m_indexado = true;
    }
    const auto achado = m_indice.find(Minusculas(nome));
    if (achado == m_indice.end()) return std::nullopt;
    return achado->second;
}

std::optional<std::string> ArquivoZip::Ler(std::string_view nome)
{
    std::string conteudo;
    bool primeiro = true;
    const bool existe = LerEmBlocos(nome, [&](const char* dados, std::size_t n) {
        if (primeiro) {
            // LerEmBlocos has set m_previsto by the first block. The reservation stops at 64 MiB
            // because the declared size is only a hint.
            conteudo.reserve(std::min(m_previsto, std::size_t{64} << 20));
            primeiro = false;
        }
        conteudo.append(dados, n);
    });
    // A missing member gives nullopt; an existing empty member gives an empty string.
    if (!existe) return std::nullopt;
    return conteudo;
}

std::optional<std::uint64_t> ArquivoZip::TamanhoDeclarado(std::string_view nome)
{
    const std::optional<std::uint64_t> posicao = Localizar(nome);
    if (!posicao) return std::nullopt;
    zip_stat_t info;
    zip_stat_init(&info);
    // nullopt covers both a missing member and a missing size record.
    if (zip_stat_index(m_zip, *posicao, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)) return std::nullopt;
    return info.size;
}

bool ArquivoZip::LerEmBlocos(std::string_view nome, const Receptor& receber, bool emParalelo)
{
    const std::string nomeMembro(nome);
    const std::optional<std::uint64_t> posicao = Localizar(nome);
    if (!posicao) return false;
    const auto indice = static_cast<zip_int64_t>(*posicao);

    zip_stat_t info;
    zip_stat_init(&info);
    // Reset so that a member without a recorded size does not inherit the previous member's.
    m_previsto = 0;
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(indice), 0, &info) == 0 && (info.valid & ZIP_STAT_SIZE)) {
        // An oversized declared size is refused before any inflating; otherwise the limit is
        // checked as bytes inflate.
        if (info.size > m_limiteMembro) Invalido("o membro " + nomeMembro + " é grande demais");
        m_previsto = static_cast<std::size_t>(info.size);
    }

    zip_file_t* membro = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(indice), 0);
    if (!membro) Invalido("o membro " + nomeMembro + " não pode ser lido (" + TextoErroZip(zip_get_error(m_zip)) + ")");
    // Closed however the reading ends, the receiver's errors included.
    struct Fechar {
        zip_file_t* membro;
        ~Fechar() { zip_fclose(membro); }
    } fechar{membro};

    // The declared size is only a hint: the inflated stream is what gets counted.
    std::size_t lidosMembro = 0;
    auto inflar = [&](char* destino, std::size_t tamanho) {
        const zip_int64_t lidos = zip_fread(membro, destino, tamanho);
        if (lidos < 0)
            Invalido("o membro " + nomeMembro + " está corrompido (" + TextoErroZip(zip_file_get_error(membro)) + ")");
        const auto n = static_cast<std::size_t>(lidos);
        // m_lidos is never reset here, so the total limit spans every member read from this
        // archive.
        if (lidosMembro + n > m_limiteMembro || m_lidos + n > m_limiteTotal)
            Invalido("o membro " + nomeMembro + " descomprime além do tamanho permitido");
        lidosMembro += n;
        m_lidos += n;
        return n;
    };

    auto aqui = [&] {
        char bloco[65536];
        while (const std::size_t n = inflar(bloco, sizeof bloco)) receber(bloco, n);
        return true;
    };
    // Small members, and callers that do not ask for parallel reading, are inflated on this
    // thread.
    if (!emParalelo || m_previsto < BlocoParalelo) return aqui();

    // A large member is inflated on a thread of its own while the receiver takes the blocks already done.
    struct Fila {
        std::mutex mutex;
        std::condition_variable mudou;
        std::deque<std::string> prontos;
        std::vector<std::string> livres;
        bool fim = false, cancelado = false;
        std::exception_ptr erro;
    } fila;
    struct Cancelado {};
    auto inflarTudo = [&] {
        try {
            for (;;) {
                std::string bloco;
                {
                    std::unique_lock<std::mutex> trava(fila.mutex);
                    // The inflater waits while four blocks are ready, which bounds the memory
                    // held.
                    fila.mudou.wait(trava, [&] { return fila.cancelado || fila.prontos.size() < 4; });
                    if (fila.cancelado) throw Cancelado{};
                    // Reusing a buffer the receiver gave back avoids a new allocation.
                    if (!fila.livres.empty()) {
                        bloco = std::move(fila.livres.back());
                        fila.livres.pop_back();
                    }
                }
                bloco.resize(BlocoParalelo);
                std::size_t n = 0;
                // zip_fread may return fewer bytes than asked, so the block is filled in a loop.
                while (n < bloco.size()) {
                    const std::size_t k = inflar(bloco.data() + n, bloco.size() - n);
                    if (k == 0) break;
                    n += k;
                }
                bloco.resize(n);
                std::lock_guard<std::mutex> trava(fila.mutex);
                if (n > 0) fila.prontos.push_back(std::move(bloco));
                // A short block means the stream has ended. The final notify below wakes the
                // receiver to see it.
                if (n == 0 || n < BlocoParalelo) break;
                fila.mudou.notify_all();
            }
        } catch (const Cancelado&) {
        } catch (...) {
            std::lock_guard<std::mutex> trava(fila.mutex);
            // Errors are kept and rethrown on the receiver's thread after the join.
            fila.erro = std::current_exception();
        }
        std::lock_guard<std::mutex> trava(fila.mutex);
        fila.fim = true;
        fila.mudou.notify_all();
    };
    std::thread inflador;
    try {
        // Room for every block there can be (four ready, one being inflated, one being received, and one made
        // while those were all taken), so that giving one back below never allocates while the thread runs.
        fila.livres.reserve(8);
        inflador = std::thread(inflarTudo);
    } catch (...) {
        // No thread to be had (memory is short): nothing was inflated yet, so this thread does it all.
        return aqui();
    }
    // The thread is cancelled and joined before the receiver's exception leaves, so it never
    // outlives fila or the open member.
    auto parar = [&] {
        {
            std::lock_guard<std::mutex> trava(fila.mutex);
            fila.cancelado = true;
        }
        fila.mudou.notify_all();
        inflador.join();
    };
    for (;;) {
        std::string bloco;
        {
            std::unique_lock<std::mutex> trava(fila.mutex);
            fila.mudou.wait(trava, [&] { return fila.fim || !fila.prontos.empty(); });
            // An empty queue is only possible here once fim is set, so all blocks have been
            // delivered.
            if (fila.prontos.empty()) break;
            bloco = std::move(fila.prontos.front());
            fila.prontos.pop_front();
        }
        // Wakes the inflater, which may be waiting for room in the queue.
        fila.mudou.notify_all();
        try {
            receber(bloco.data(), bloco.size());
        } catch (...) {
            parar();
            throw;
        }
        std::lock_guard<std::mutex> trava(fila.mutex);
        // The buffer goes back to the free list for the inflater to reuse.
        fila.livres.push_back(std::move(bloco));
    }
    inflador.join();
    // An error from inflating is raised only after the thread has ended.
    if (fila.erro) std::rethrow_exception(fila.erro);
    return true;
}

std::vector<std::string> ArquivoZip::Nomes()
{
    std::vector<std::string> nomes;
    const zip_int64_t quantidade = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < quantidade; ++i) {
        const char* membro = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        // Names ending in '/' are directory entries and are left out, as are empty names.
        if (membro && *membro && membro[std::strlen(membro) - 1] != '/') nomes.emplace_back(membro);
    }
    return nomes;
}
