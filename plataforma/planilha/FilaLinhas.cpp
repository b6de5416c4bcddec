#include "plataforma/planilha/FilaLinhas.h"

FilaLinhas::~FilaLinhas()
{
    if (!m_trabalhador.joinable()) return;
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_parar = true;
    }
    m_mudou.notify_all();
    m_trabalhador.join();
}

bool FilaLinhas::Acrescentar(const char* bytes, std::size_t tamanho, const LinhaVarrida& linha)
{
    if (tamanho > CapacidadeLote) return false;
    if (m_atual && m_atual->texto.size() + tamanho > CapacidadeLote) Entregar();
    if (!m_atual) {
        {
            std::lock_guard<std::mutex> trava(m_mutex);
            if (!m_livres.empty()) {
                m_atual = std::move(m_livres.back());
                m_livres.pop_back();
            }
        }
        if (!m_atual) {
            m_atual = std::make_unique<Lote>();
            m_atual->texto.reserve(CapacidadeLote);
        }
        m_atual->texto.clear();
        m_atual->atributos.clear();
        m_atual->celulas.clear();
        m_atual->linhas.clear();
    }
    Lote& lote = *m_atual;
    const char* copia = lote.texto.data() + lote.texto.size();
    lote.texto.append(bytes, tamanho); // within the room reserved: copia stays where it is
    auto mover = [&](std::string_view v) {
        return v.data() ? std::string_view(copia + (v.data() - bytes), v.size()) : v;
    };
    for (const AtributoVarrido& a : linha.atributos) lote.atributos.push_back({mover(a.nome), mover(a.valor)});
    for (CelulaVarrida c : linha.celulas) {
        c.r = mover(c.r);
        c.t = mover(c.t);
        c.s = mover(c.s);
        c.v = mover(c.v);
        lote.celulas.push_back(c);
    }
    lote.linhas.push_back(
        {static_cast<std::uint32_t>(linha.atributos.size()), static_cast<std::uint32_t>(linha.celulas.size())});
    return true;
}

void FilaLinhas::VerificarErro()
{
    if (m_erro) std::rethrow_exception(m_erro);
}

void FilaLinhas::Entregar()
{
    if (!m_trabalhador.joinable() && !m_semTrabalhador) {
        try {
            // Every batch there can ever be has room among the free ones before the thread starts: the thread
            // puts a batch back without allocating, so nothing it does can fail outside its own try.
            m_livres.reserve(LotesNaFila + 2);
            m_trabalhador = std::thread([this] { Trabalhar(); });
        } catch (...) {
            // No thread to be had (memory is short): every batch is applied on the reading thread instead.
            m_semTrabalhador = true;
        }
    }
    if (m_semTrabalhador) {
        AplicarAqui();
        return;
    }
    std::unique_lock<std::mutex> trava(m_mutex);
    VerificarErro();
    m_mudou.wait(trava, [&] { return m_fila.size() < LotesNaFila || m_erro; });
    VerificarErro();
    m_fila.push_back(std::move(m_atual));
    trava.unlock();
    m_mudou.notify_all();
}

void FilaLinhas::AplicarAqui()
{
    if (!m_atual || m_atual->linhas.empty()) return;
    std::unique_ptr<Lote> lote = std::move(m_atual);
    m_aplicar(*lote);
    m_atual = std::move(lote);
    m_atual->linhas.clear();
    m_atual->atributos.clear();
    m_atual->celulas.clear();
    m_atual->texto.clear();
}

void FilaLinhas::Esvaziar()
{
    if (!m_trabalhador.joinable()) {
        // No thread yet: the rows so far are applied here, at once.
        AplicarAqui();
        return;
    }
    if (m_atual && !m_atual->linhas.empty()) Entregar();
    std::unique_lock<std::mutex> trava(m_mutex);
    m_mudou.wait(trava, [&] { return (m_fila.empty() && !m_ocupado) || m_erro; });
    VerificarErro();
}

void FilaLinhas::Trabalhar()
{
    std::unique_lock<std::mutex> trava(m_mutex);
    for (;;) {
        m_mudou.wait(trava, [&] { return m_parar || !m_fila.empty(); });
        if (m_parar) return;
        std::unique_ptr<Lote> lote = std::move(m_fila.front());
        m_fila.pop_front();
        m_ocupado = true;
        const bool aplicar = !m_erro;
        trava.unlock();
        m_mudou.notify_all(); // room in the queue
        std::exception_ptr erro;
        if (aplicar) {
            try {
                m_aplicar(*lote);
            } catch (...) {
                erro = std::current_exception();
            }
        }
        trava.lock();
        if (erro && !m_erro) m_erro = erro;
        // Within the room reserved before the thread started: at most LotesNaFila + 2 batches exist (those in the
        // queue, this one, the one being filled, and one made when those were all taken).
        m_livres.push_back(std::move(lote));
        m_ocupado = false;
        m_mudou.notify_all();
    }
}
