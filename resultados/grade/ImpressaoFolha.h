#pragma once

// Printing a sheet: the sheet is scaled to the page's width (never enlarged), cut into pages between rows (never
// through a merged range or a chart when it fits on a page), the column captions repeated at the top of each page,
// with an optional page header and footer of three parts each.

#include "resultados/grade/FolhaResultado.h"

#include <QImage>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QPagedPaintDevice;

struct OpcoesImpressao {
    QString cabecalhoEsquerda, cabecalhoCentro, cabecalhoDireita;
    QString rodapeEsquerda, rodapeCentro, rodapeDireita;
    bool titulosColunas = true;
    int alturaLinha = 20; // sheet pixels per row, at the least: rows of wrapped text are as tall as it needs
    // Column widths in sheet pixels (the widths the user gave on the screen); a column without one (0, or beyond the
    // list) is as wide as its content needs at the paper's font, and never narrower than the sheet's own width.
    std::vector<int> larguras;
};

// Rows [first, last) of each page, for pages `alturaPagina` sheet pixels tall (after the captions). A page ends at
// the last row boundary that no merged range crosses, unless the page would then be empty.
std::vector<std::pair<int, int>> PaginasFolha(const FolhaResultado& folha, int alturaLinha, int alturaPagina);
// The same for rows of the given heights.
std::vector<std::pair<int, int>> PaginasFolha(const FolhaResultado& folha, const std::vector<int>& alturas,
                                              int alturaPagina);

// Paints every page on `dispositivo` (a printer or a PDF writer). `imagemGrafico` draws chart `indice` at a size in
// sheet pixels and a resolution scale.
void ImprimirFolha(QPagedPaintDevice& dispositivo, const FolhaResultado& folha, const OpcoesImpressao& opcoes,
                   const std::function<QImage(int indice, QSize tamanho, double escala)>& imagemGrafico);
