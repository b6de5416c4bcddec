#pragma once

#include "plataforma/planilha/VarredorLinhas.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Rows the fast lane read, copied out of the bytes being parsed and put into the cell table on a thread of their
// own while the lane reads on: reading a row and converting its values take about as long each. Rows are applied
// in the order read, a batch at a time; what applying raises comes back to the reading thread at its next call. A
// sheet too small to fill a batch never starts the thread.
class FilaLinhas {
public:
    struct Lote {
        struct Linha {
            std::uint32_t atributos, celulas; // how many of each this row has, in order
        };
        std::string texto; // the rows' bytes, room reserved once, so the views into it stay put
        std::vector<AtributoVarrido> atributos;
        std::vector<CelulaVarrida> celulas;
        std::vector<Linha> linhas;
    };
    using Aplicar = std::function<void(const Lote&)>;

    explicit FilaLinhas(Aplicar aplicar) : m_aplicar(std::move(aplicar)) {}
    ~FilaLinhas();
    FilaLinhas(const FilaLinhas&) = delete;
    FilaLinhas& operator=(const FilaLinhas&) = delete;

    // A row the lane read, whose views all point into bytes[0, tamanho). False, with nothing taken, when the row
    // is too long for a batch: the caller then applies it itself, after Esvaziar.
    bool Acrescentar(const char* bytes, std::size_t tamanho, const LinhaVarrida& linha);
    // Every row given so far applied, and what applying them raised raised here.
    void Esvaziar();

private:
    static constexpr std::size_t CapacidadeLote = std::size_t{128} << 10;
    static constexpr std::size_t LotesNaFila = 2;

    void Entregar();
    // The batch being filled, applied on the calling thread and emptied for the next rows.
    void AplicarAqui();
    void Trabalhar();
    void VerificarErro();

    Aplicar m_aplicar;
    std::unique_ptr<Lote> m_atual; // being filled

    std::mutex m_mutex;
    std::condition_variable m_mudou;
    std::deque<std::unique_ptr<Lote>> m_fila;    // full, waiting for the worker
    std::vector<std::unique_ptr<Lote>> m_livres; // applied, for reuse
    bool m_ocupado = false, m_parar = false;
    bool m_semTrabalhador = false; // the thread could not be started
    std::exception_ptr m_erro;
    std::thread m_trabalhador;
};
