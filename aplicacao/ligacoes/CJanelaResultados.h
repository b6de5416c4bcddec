#pragma once

// The results window of the program: a CResultadosView for the document's TipoResultado(), built from the
// document's model when the view is first updated.

#include "aplicacao/documento/IJanelaResultados.h"

class CJanelaResultados : public IJanelaResultados {
public:
    bool Disponivel() const override { return true; }
    quadro::View* CriarVista(CMontivelDoc& documento) override;
};
