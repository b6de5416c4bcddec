#pragma once

// The common frame of the editor library's exports: nothing thrown inside a dialog may unwind into the program
// through the C boundary (the program sees "not confirmed"), and a record whose per-stage or per-loan arrays are
// shorter than its counts is never shown (0 at once, nothing displayed), since every page indexes them by stage.

#include "editor/ExportacoesCorvimed.h"
#include "modelo/registros/p_Propriedades.h"

#include <QApplication>
#include <QWidget>

// The owner of an export's dialog: the calling thread's active window.
inline QWidget* JanelaAtiva() { return QApplication::activeWindow(); }

template <typename F>
int ProtegerExportacao(F&& f) noexcept
{
    try {
        return f();
    } catch (...) {
        return 0;
    }
}

inline bool RegistroEditavel(const p_Propriedades* p) { return p && p->ContagensCobertas(); }

// The CUB per stage: 1 to 10 stages, a value and a description for each.
inline bool RegistroEditavel(int etapas, const CUBETAPA* cub)
{
    const auto n = static_cast<std::size_t>(etapas);
    return cub && etapas >= 1 && etapas <= kMaxEtapas && cub->Valores.Tamanho() >= n && cub->Descricoes.Tamanho() >= n;
}

// The Monte Carlo variables: every column holds one element per variable (an absent record reads as no variables).
inline bool RegistroEditavel(const MCOpcoesIn* v)
{
    if (!v) return true;
    if (v->Quantidade < 0) return false;
    const auto n = static_cast<std::size_t>(v->Quantidade);
    for (std::size_t t : {v->Distribuicao.Tamanho(), v->Etapa.Tamanho(), v->Origem.Tamanho(), v->Item.Tamanho(),
                          v->EscolhaValor.Tamanho(), v->Media.Tamanho(), v->DesvioPadrao.Tamanho(),
                          v->LimiteInferior.Tamanho(), v->LimiteSuperior.Tamanho(), v->Nome.Tamanho(),
                          v->Rotulo.Tamanho(), v->ValorModelo.Tamanho(), v->Descricao.Tamanho()})
        if (t < n) return false;
    return true;
}
