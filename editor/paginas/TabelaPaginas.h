#pragma once

// The pages of the development-data window, in the order the window saves them. Each row names the page selector
// (PaginaInicial) that hosts it, its tab title and the factory that builds it; a row without a factory is a page
// not built yet and shows no tab. Hosted pages appear as tabs in table order.

#include "modelo/registros/p_Propriedades.h"

#include <span>

namespace quadro {
class IMessageService;
}
class CPaginaEditor;
class QWidget;

using FabricaPagina = CPaginaEditor* (*)(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai);

struct DescritorPagina {
    PaginaPropriedades tipo; // the block it edits
    int seletor;
    const char* titulo;
    const char* nome; // objectName of the page
    FabricaPagina fabrica;
    // Written only when no page before it refused the save.
    bool somenteSemRecusa;
};

std::span<const DescritorPagina> DescritoresPaginas();
