/*
 * Paints one grid cell or one chart cell with QPainter. A cell's style and text come from the main
 * cell of its merge (CelulaPrincipal, then ModeloFolha::TextoExibido). Every cell of a merge
 * therefore paints the same content in whatever rectangle the caller gives it. Borders are drawn
 * last, over the fill and the text.
 */
#include "resultados/PinturaFolha.h"

#include "resultados/ModeloFolha.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextOption>

QColor CorDe(CorRgb rgb)
{
    // Red is read from bits 16-23, green from bits 8-15 and blue from bits 0-7 of the packed
    // value.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void PintarCelula(QPainter& pintor, const QRect& retangulo, const FolhaResultado& folha, int linha, int coluna,
                  const QFont& fonte, int margem)
{
    const auto [l, c] = folha.CelulaPrincipal(linha, coluna);
    const EstiloCelula& e = folha.Estilo(l, c);
    pintor.fillRect(retangulo, CorDe(e.fundo));

    const QString texto = ModeloFolha::TextoExibido(folha, l, c);
    if (!texto.isEmpty()) {
        QFont f = fonte;
        f.setBold(e.negrito);
        pintor.setFont(f);
        pintor.setPen(CorDe(e.texto));
        // The text is inset by margem on both sides and by two thirds of margem, in integer
        // division, at top and bottom: a margem of 6 gives 6 px and 4 px.
        const QRect area = retangulo.adjusted(margem, margem * 2 / 3, -margem, -margem * 2 / 3);
        Qt::Alignment alinhamento = e.alinhamento == AlinharCentro    ? Qt::AlignHCenter
                                    : e.alinhamento == AlinharDireita ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        alinhamento |= e.vertical == kVerticalTopo ? Qt::AlignTop
                       : e.vertical == kVerticalBase ? Qt::AlignBottom
                                                     : Qt::AlignVCenter;
        if (e.quebra) {
            pintor.drawText(area, int(alinhamento) | Qt::TextWordWrap, texto);
        } else {
            // Text that does not wrap is cut with an ellipsis at the area's width, so it never
            // spills over the neighbouring cells.
            const QString cortado = QFontMetrics(f).elidedText(texto, Qt::ElideRight, area.width());
            pintor.drawText(area, int(alinhamento) | Qt::TextSingleLine, cortado);
        }
    }
    if (e.bordas) {
        // A pen of width 0 draws a one-pixel cosmetic line. adjusted(0, 0, -1, -1) keeps the
        // outline inside the rectangle, because QPainter draws a rectangle's outline one pixel
        // past its right and bottom edges.
        pintor.setPen(QPen(kCorLinhaGrade, 0));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(retangulo.adjusted(0, 0, -1, -1));
    }
}

QRect AreaGrafico(const QRect& retangulo, int margem)
{
    return retangulo.adjusted(margem, margem, -margem, -margem);
}

void PintarGrafico(QPainter& pintor, const QRect& retangulo, const QImage& imagem, int margem)
{
    pintor.fillRect(retangulo, Qt::white);
    // A null image leaves a white cell with only its border.
    if (!imagem.isNull()) pintor.drawImage(AreaGrafico(retangulo, margem), imagem);
    pintor.setPen(QPen(kCorLinhaGrade, 0));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(retangulo.adjusted(0, 0, -1, -1));
}
