#pragma once

// The library's painted pictures share one look: a blue sky, buildings with lit windows, the plot of land in
// front. The wizard's side and header pictures and the development-data window's banner are drawn from these.

#include <QColor>
#include <QPainter>
#include <QRectF>

inline const QColor kCorCeuEscuro(31, 73, 125);
inline const QColor kCorCeuClaro(184, 204, 228);
inline const QColor kCorTerra(146, 120, 84);

// One building of the skyline: a block with rows of windows.
inline void PintarPredio(QPainter& p, const QRectF& r, const QColor& cor)
{
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawRect(r);
    p.setBrush(QColor(255, 236, 160, 210));
    const double w = 5, h = 6, gx = 5, gy = 7;
    for (double y = r.top() + 8; y + h < r.bottom() - 6; y += h + gy)
        for (double x = r.left() + 6; x + w < r.right() - 4; x += w + gx) p.drawRect(QRectF(x, y, w, h));
}
