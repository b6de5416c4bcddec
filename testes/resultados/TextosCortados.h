#pragma once

// Which cells of a grid are drawn cut to an ellipsis at the widths it shows, as the grid paints them: each cell's
// text on one line (a number always is), in its weight, inside the cell less the text's margins.

#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"
#include "resultados/grade/PinturaFolha.h"

#include <QFontMetrics>

#include <functional>

// "linha,coluna: what shows" of every cell that `conferir` picks (a covered cell of a merge never) and that does not
// show whole.
inline QStringList TextosCortados(const CMergeGridCtrl& grade, const std::function<bool(int, int)>& conferir)
{
    QStringList cortados;
    const FolhaResultado* folha = grade.Folha();
    if (!folha) return cortados;
    QFont negrito = grade.font();
    negrito.setBold(true);
    const QFontMetrics normal(grade.font()), forte(negrito);
    const int margem = std::max(1, int(std::lround(CMergeGridCtrl::kMargemTexto * grade.Zoom())));
    for (int l = 0; l < folha->QtdLinhas(); ++l)
        for (int c = 0; c < folha->QtdColunas(); ++c) {
            if (folha->CelulaPrincipal(l, c) != std::pair{l, c} || !conferir(l, c)) continue;
            const QString texto = ModeloFolha::TextoExibido(*folha, l, c);
            if (texto.isEmpty()) continue;
            const int largura = grade.visualRect(grade.model()->index(l, c)).width() - 2 * margem;
            const QString mostrado =
                LinhasTexto(texto, folha->Estilo(l, c).negrito ? forte : normal, largura, 1, false).value(0);
            if (mostrado != texto) cortados << QStringLiteral("%1,%2: %3").arg(l).arg(c).arg(mostrado);
        }
    return cortados;
}

// The cells that hold a number.
inline std::function<bool(int, int)> SoNumeros(const FolhaResultado& folha)
{
    return [&folha](int l, int c) {
        const ValorCelula& v = folha.Valor(l, c);
        return std::holds_alternative<double>(v) || std::holds_alternative<int>(v);
    };
}
