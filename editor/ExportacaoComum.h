#pragma once

// The common frame of the editor library's exports: nothing thrown inside a dialog may unwind into the program
// through the C boundary (the program sees "not confirmed"), and a record whose per-stage or per-loan arrays are
// shorter than its counts is never shown (0 at once, nothing displayed), since every page indexes them by stage.

#include "modelo/p_Propriedades.h"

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
