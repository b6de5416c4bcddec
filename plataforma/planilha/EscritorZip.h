#pragma once

#include "plataforma/texto/HashChaveado.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Writes a zip archive into memory, member by member, deflating each member's bytes as they arrive, so that a
// large worksheet is never held whole, neither as XML nor deflated. The archive's bytes go to the disk in one
// place (GravacaoSegura), which controls the temporary file, the flush and the rename.
//
// Members are deflated side by side on a few worker threads and joined in order; a member larger than a block is
// cut into blocks, each ending on a byte boundary with no history carried over, which costs a few bytes per
// megabyte and keeps the member one valid deflate stream. A member under 4 KiB is deflated on the calling thread
// (handing it over would cost more). The workers are the process's: started when the first piece is handed over
// and kept for every archive after it, each with compressors set up once (a package has dozens of small members,
// and setting up deflate is most of the cost of a small one).
//
// Members keep a fixed modification time, so the same cells give the same bytes. Failures raise
// ErroPlanilha(EscritaFalhou).
class EscritorZip {
public:
    // The size of the blocks a large member is cut into.
    static constexpr std::size_t Bloco = std::size_t{1} << 20;

    EscritorZip();
    ~EscritorZip();
    EscritorZip(const EscritorZip&) = delete;
    EscritorZip& operator=(const EscritorZip&) = delete;

    // A whole member (its bytes are copied).
    void Membro(std::string_view nome, std::string_view conteudo);
    // A whole member whose bytes gerar writes into the string it gets, on a worker, like its deflating. gerar may
    // only read what stays put until the archive is concluded or destroyed (which waits for it); what it throws
    // comes out of the call that joins the member (Concluir at the latest).
    using Gerador = std::function<void(std::string&)>;
    void Membro(std::string_view nome, Gerador gerar);

    // A member written in pieces: Abrir, any number of Escrever, Fechar.
    void Abrir(std::string_view nome);
    // Takes the bytes and leaves the string empty (its room may be swapped for another's).
    void Escrever(std::string& dados);
    void Fechar();

    // The archive: the members, then their directory.
    std::string Concluir();

private:
    struct Entrada {
        std::string nome;
        std::uint32_t crc = 0;
        std::uint64_t comprimido = 0, original = 0, deslocamento = 0;
    };
    struct Compressor;
    struct Paralelo;
    struct Tarefa;

    void Enviar(bool final, Gerador gerar = {});
    void Receber(); // the oldest block sent, into the archive

    std::string m_saida;
    std::vector<Entrada> m_entradas;
    // Names kept from a file among them: under the keyed hash.
    std::unordered_set<std::string, HashChaveado> m_nomes;
    std::unique_ptr<Compressor> m_compressor;       // the calling thread's
    Paralelo* m_paralelo = nullptr;                 // the process's workers, once a piece has gone to them
    std::deque<std::shared_ptr<Tarefa>> m_enviadas; // oldest first
    std::vector<std::string> m_livres;              // the room of blocks already joined, for the next ones
    std::string m_pendente;                         // bytes of the open member not yet sent
    bool m_aberto = false;
    bool m_primeiro = false; // the open member has sent no block yet
};
