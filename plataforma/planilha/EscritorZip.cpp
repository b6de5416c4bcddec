#include "plataforma/planilha/EscritorZip.h"

#include "plataforma/planilha/ErroPlanilha.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <unistd.h>

namespace {

const char* const Interface = "IPastaTrabalho";

// Fast deflate: the members are highly repetitive XML, and level 1 keeps the save of a large sheet quick at a
// small cost in size (libdeflate's level 1 still packs a little tighter than zlib's).
constexpr int NivelCompressao = 1;
// 1980-01-01 00:00, the first time a zip entry can hold, in the format's MS-DOS fields.
constexpr std::uint16_t HoraMembros = 0;
constexpr std::uint16_t DataMembros = (1 << 5) | 1;
constexpr std::uint16_t Versao = 20; // 2.0: deflate
constexpr std::uint16_t NomeUtf8 = 1 << 11;
constexpr std::size_t MaxTrabalhadores = 4;

[[noreturn]] void Falhar(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface, "não foi possível montar o pacote (" + detalhe + ")");
}

void Poe16(std::string& s, std::uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
void Poe32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Grava32(std::string& s, std::size_t posicao, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s[posicao + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint16_t Bandeiras(std::string_view nome)
{
    return std::any_of(nome.begin(), nome.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })
               ? NomeUtf8
               : std::uint16_t{0};
}

std::uint32_t Cabe32(std::uint64_t valor)
{
    if (valor > 0xFFFFFFFFu) Falhar("pacote grande demais para o formato zip");
    return static_cast<std::uint32_t>(valor);
}

} // namespace

// One thread's compressors. A piece that ends its member is deflated by libdeflate in one call (twice zlib's
// speed on these members, and no stream to reset); a piece the member goes on after must end on a byte boundary
// without ending the stream, which only zlib can do. A final piece starts with no history either way, so it
// follows zlib's pieces as one valid stream. Each compressor is set up on its first piece and then serves every
// piece it gets (setting one up is most of the cost of a small member).
struct EscritorZip::Compressor {
    libdeflate_compressor* inteiro = nullptr;
    std::unique_ptr<z_stream> fluxo;

    Compressor() = default;
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor()
    {
        if (inteiro) libdeflate_free_compressor(inteiro);
        if (fluxo) deflateEnd(fluxo.get());
    }

    // Deflates entrada onto the end of saida. A final piece ends the stream; any other ends on a byte boundary,
    // so that the next piece, deflated on its own, can follow it. False when memory runs out.
    bool Deflacionar(std::string_view entrada, std::string& saida, bool final)
    {
        const std::size_t escrito = saida.size();
        if (final) {
            if (!inteiro && !(inteiro = libdeflate_alloc_compressor(NivelCompressao))) return false;
            saida.resize(escrito + libdeflate_deflate_compress_bound(inteiro, entrada.size()));
            const std::size_t n = libdeflate_deflate_compress(inteiro, entrada.data(), entrada.size(),
                                                              saida.data() + escrito, saida.size() - escrito);
            saida.resize(escrito + n);
            return n > 0;
        }
        if (!fluxo) {
            auto novo = std::make_unique<z_stream>();
            // Raw deflate (negative window bits): the zip entry carries its own sizes and checksum.
            if (deflateInit2(novo.get(), NivelCompressao, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
            fluxo = std::move(novo);
        } else if (deflateReset(fluxo.get()) != Z_OK) {
            return false;
        }
        z_stream& z = *fluxo;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.data()));
        z.avail_in = static_cast<uInt>(entrada.size());
        std::size_t feito = escrito;
        saida.resize(feito + deflateBound(&z, static_cast<uLong>(entrada.size())) + 16);
        for (;;) {
            z.next_out = reinterpret_cast<Bytef*>(saida.data() + feito);
            z.avail_out = static_cast<uInt>(saida.size() - feito);
            if (deflate(&z, Z_SYNC_FLUSH) == Z_STREAM_ERROR) return false;
            feito = saida.size() - z.avail_out;
            if (z.avail_in == 0 && z.avail_out != 0) break;
            saida.resize(saida.size() + 65536);
        }
        saida.resize(feito);
        return true;
    }
};

// A piece of a member to deflate: the member's first, its last, or both.
struct EscritorZip::Tarefa {
    const EscritorZip* dono = nullptr;
    std::size_t membro = 0;
    Gerador gerar; // makes entrada first, when set
    std::string entrada, saida;
    std::uint32_t crc = 0;
    bool primeiro = false, final = false;
    bool pronta = false, falhou = false;
    std::exception_ptr erro; // what gerar threw, or running out of memory

    void Executar(Compressor& compressor) noexcept
    {
        try {
            if (gerar) {
                gerar(entrada);
                gerar = nullptr;
            }
            crc = libdeflate_crc32(0, entrada.data(), entrada.size());
            saida.clear();
            // A compressor fails only for want of memory: said as such, the caller can tell the user so.
            if (!compressor.Deflacionar(entrada, saida, final)) throw std::bad_alloc();
        } catch (...) {
            erro = std::current_exception();
            falhou = true;
        }
    }
};

// The workers, each with compressors of its own, taking pieces in the order they were sent. One set serves every
// archive the process writes: starting and joining threads for each save would cost as much as deflating a small
// package (and far more on a busy machine, where a join waits for the threads to be scheduled at all).
struct EscritorZip::Paralelo {
    std::mutex mutex;
    std::condition_variable haTrabalho, haPronta;
    std::deque<std::shared_ptr<Tarefa>> fila;
    std::vector<std::thread> trabalhadores;
    bool parar = false;

    static Paralelo& Compartilhado()
    {
        static std::mutex criacao;
        static std::unique_ptr<Paralelo> paralelo;
        static pid_t processo = 0;
        std::lock_guard<std::mutex> trava(criacao);
        if (processo != ::getpid()) {
            // A process forked after the workers started has none of them (only the forking thread goes on),
            // and its copies of their lock and signals may be in any state: it leaves them alone and starts
            // workers of its own.
            static_cast<void>(paralelo.release());
            paralelo = std::make_unique<Paralelo>();
            processo = ::getpid();
        }
        return *paralelo;
    }

    Paralelo()
    {
        const std::size_t n =
            std::min<std::size_t>(MaxTrabalhadores, std::max(1u, std::thread::hardware_concurrency()));
        // Room for every handle first: once a thread runs, putting its handle away must not fail.
        trabalhadores.reserve(n);
        try {
            for (std::size_t i = 0; i < n; ++i) trabalhadores.emplace_back([this] { Trabalhar(); });
        } catch (const std::system_error&) {
            // No more threads to be had: the ones started, or else the calling thread, deflate the pieces.
        } catch (...) {
            // Memory ran out starting one: the ones started are stopped before the failure reaches the save,
            // which says memory ran out; the next archive tries again.
            Parar();
            throw;
        }
    }
    ~Paralelo() { Parar(); }

    void Parar() noexcept
    {
        {
            std::lock_guard<std::mutex> trava(mutex);
            parar = true;
        }
        haTrabalho.notify_all();
        for (std::thread& t : trabalhadores) t.join();
        trabalhadores.clear();
    }

    void Trabalhar()
    {
        Compressor compressor;
        for (;;) {
            std::shared_ptr<Tarefa> t;
            {
                std::unique_lock<std::mutex> trava(mutex);
                haTrabalho.wait(trava, [&] { return parar || !fila.empty(); });
                if (parar) break;
                t = std::move(fila.front());
                fila.pop_front();
            }
            t->Executar(compressor);
            {
                std::lock_guard<std::mutex> trava(mutex);
                t->pronta = true;
            }
            haPronta.notify_all();
        }
    }
};

EscritorZip::EscritorZip() : m_compressor(std::make_unique<Compressor>()) {}

EscritorZip::~EscritorZip()
{
    // An archive given up halfway (its save failed) drops the pieces no worker has taken, and waits for those a
    // worker is on: what makes a member may read what the caller is about to free.
    if (!m_paralelo) return;
    Paralelo& p = *m_paralelo;
    std::unique_lock<std::mutex> trava(p.mutex);
    for (const std::shared_ptr<Tarefa>& t : m_enviadas) {
        const auto naFila = std::find(p.fila.begin(), p.fila.end(), t);
        if (naFila != p.fila.end())
            p.fila.erase(naFila);
        else
            p.haPronta.wait(trava, [&] { return t->pronta; });
    }
}

void EscritorZip::Abrir(std::string_view nome)
{
    if (m_aberto) Falhar("membro aberto dentro de outro");
    if (nome.empty() || nome.size() > 0xFFFF) Falhar("nome de membro inválido");
    if (!m_nomes.emplace(nome).second) Falhar("membro repetido: " + std::string(nome));
    m_entradas.emplace_back().nome = std::string(nome);
    m_aberto = true;
    m_primeiro = true;
    m_pendente.clear();
}

void EscritorZip::Escrever(std::string& dados)
{
    if (!m_aberto) Falhar("escrita fora de um membro");
    if (m_pendente.empty())
        m_pendente.swap(dados);
    else
        m_pendente.append(dados);
    dados.clear();
    if (m_pendente.size() >= Bloco) Enviar(false);
}

void EscritorZip::Fechar()
{
    if (!m_aberto) Falhar("membro fechado sem ter sido aberto");
    Enviar(true);
    m_aberto = false;
}

void EscritorZip::Membro(std::string_view nome, std::string_view conteudo)
{
    Abrir(nome);
    do {
        const std::size_t n = std::min(conteudo.size(), Bloco);
        m_pendente.assign(conteudo.substr(0, n));
        conteudo.remove_prefix(n);
        if (!conteudo.empty()) Enviar(false);
    } while (!conteudo.empty());
    Fechar();
}

void EscritorZip::Membro(std::string_view nome, Gerador gerar)
{
    Abrir(nome);
    Enviar(true, std::move(gerar));
    m_aberto = false;
}

void EscritorZip::Enviar(bool final, Gerador gerar)
{
    // Below this, handing a piece to a worker costs more than deflating it here.
    constexpr std::size_t MinimoParalelo = std::size_t{4} << 10;
    auto t = std::make_shared<Tarefa>();
    t->dono = this;
    t->membro = m_entradas.size() - 1;
    t->entrada.swap(m_pendente);
    t->gerar = std::move(gerar);
    t->primeiro = m_primeiro;
    t->final = final;
    m_primeiro = false;
    if (!m_livres.empty()) {
        m_pendente.swap(m_livres.back());
        m_livres.pop_back();
    }
    m_enviadas.push_back(t);
    if (!t->gerar && t->entrada.size() < MinimoParalelo) {
        t->Executar(*m_compressor);
        t->pronta = true;
    } else {
        if (!m_paralelo) m_paralelo = &Paralelo::Compartilhado();
        Paralelo& p = *m_paralelo;
        if (p.trabalhadores.empty()) {
            t->Executar(*m_compressor);
            t->pronta = true;
        } else {
            {
                std::lock_guard<std::mutex> trava(p.mutex);
                try {
                    p.fila.push_back(t);
                } catch (...) {
                    // Not queued, so no worker will ever finish it: nothing may wait for it.
                    m_enviadas.pop_back();
                    throw;
                }
            }
            p.haTrabalho.notify_one();
        }
    }
    // A few blocks ahead of the one being joined keep every worker busy; more would only hold memory.
    const std::size_t trabalhadores = m_paralelo ? std::max<std::size_t>(1, m_paralelo->trabalhadores.size()) : 1;
    auto pronta = [&](const Tarefa& tarefa) {
        if (!m_paralelo) return tarefa.pronta;
        std::lock_guard<std::mutex> trava(m_paralelo->mutex);
        return tarefa.pronta;
    };
    while (!m_enviadas.empty() && (m_enviadas.size() > 3 * trabalhadores || pronta(*m_enviadas.front()))) Receber();
}

void EscritorZip::Receber()
{
    std::shared_ptr<Tarefa> t = std::move(m_enviadas.front());
    m_enviadas.pop_front();
    if (m_paralelo) {
        // While the piece is not done, this thread deflates the archive's pieces no worker has taken yet, oldest
        // first (this one, when it is still waiting): on a busy machine, where the workers may not run for a
        // while, the save goes on at the pace of a single thread instead of stalling.
        Paralelo& p = *m_paralelo;
        std::unique_lock<std::mutex> trava(p.mutex);
        while (!t->pronta) {
            const auto minha = std::find_if(p.fila.begin(), p.fila.end(),
                                            [this](const std::shared_ptr<Tarefa>& f) { return f->dono == this; });
            if (minha == p.fila.end()) {
                p.haPronta.wait(trava);
                continue;
            }
            const std::shared_ptr<Tarefa> aqui = std::move(*minha);
            p.fila.erase(minha);
            trava.unlock();
            aqui->Executar(*m_compressor);
            trava.lock();
            aqui->pronta = true;
        }
    }
    if (t->erro) std::rethrow_exception(t->erro);
    if (t->falhou) Falhar("compressão");
    Entrada& e = m_entradas[t->membro];
    if (t->primeiro) {
        e.deslocamento = m_saida.size();
        e.crc = t->crc;
        Poe32(m_saida, 0x04034b50);
        Poe16(m_saida, Versao);
        Poe16(m_saida, Bandeiras(e.nome));
        Poe16(m_saida, Z_DEFLATED);
        Poe16(m_saida, HoraMembros);
        Poe16(m_saida, DataMembros);
        Poe32(m_saida, 0); // checksum and sizes, filled in with the member's last block
        Poe32(m_saida, 0);
        Poe32(m_saida, 0);
        Poe16(m_saida, static_cast<std::uint16_t>(e.nome.size()));
        Poe16(m_saida, 0);
        m_saida.append(e.nome);
    } else {
        e.crc = static_cast<std::uint32_t>(crc32_combine(e.crc, t->crc, static_cast<z_off_t>(t->entrada.size())));
    }
    m_saida.append(t->saida);
    e.original += t->entrada.size();
    if (t->final) {
        e.comprimido = m_saida.size() - (e.deslocamento + 30 + e.nome.size());
        Grava32(m_saida, e.deslocamento + 14, e.crc);
        Grava32(m_saida, e.deslocamento + 18, Cabe32(e.comprimido));
        Grava32(m_saida, e.deslocamento + 22, Cabe32(e.original));
    }
    t->entrada.clear();
    if (m_livres.size() < 8 && t->entrada.capacity() >= Bloco) m_livres.push_back(std::move(t->entrada));
}

std::string EscritorZip::Concluir()
{
    if (m_aberto) Falhar("membro não fechado");
    while (!m_enviadas.empty()) Receber();
    if (m_entradas.size() > 0xFFFF) Falhar("membros demais para o formato zip");
    const std::uint64_t inicioDiretorio = m_saida.size();
    for (const Entrada& e : m_entradas) {
        Poe32(m_saida, 0x02014b50);
        Poe16(m_saida, Versao);
        Poe16(m_saida, Versao);
        Poe16(m_saida, Bandeiras(e.nome));
        Poe16(m_saida, Z_DEFLATED);
        Poe16(m_saida, HoraMembros);
        Poe16(m_saida, DataMembros);
        Poe32(m_saida, e.crc);
        Poe32(m_saida, Cabe32(e.comprimido));
        Poe32(m_saida, Cabe32(e.original));
        Poe16(m_saida, static_cast<std::uint16_t>(e.nome.size()));
        Poe16(m_saida, 0); // extra field
        Poe16(m_saida, 0); // comment
        Poe16(m_saida, 0); // disk
        Poe16(m_saida, 0); // internal attributes
        Poe32(m_saida, 0); // external attributes
        Poe32(m_saida, Cabe32(e.deslocamento));
        m_saida.append(e.nome);
    }
    const std::uint64_t tamanhoDiretorio = m_saida.size() - inicioDiretorio;
    Poe32(m_saida, 0x06054b50);
    Poe16(m_saida, 0);
    Poe16(m_saida, 0);
    Poe16(m_saida, static_cast<std::uint16_t>(m_entradas.size()));
    Poe16(m_saida, static_cast<std::uint16_t>(m_entradas.size()));
    Poe32(m_saida, Cabe32(tamanhoDiretorio));
    Poe32(m_saida, Cabe32(inicioDiretorio));
    Poe16(m_saida, 0);
    m_entradas.clear();
    return std::move(m_saida);
}
