/*
 * Draws the ribbon's background motifs as line art into a transparent pixmap of 360 by 30 logical
 * pixels. Each motif's shapes come from a random generator seeded by the motif number, so a motif
 * always looks the same. After drawing, a gradient mask fades the picture toward the left edge.
 * Results are cached per motif and colour. AplicarImagemFundo takes the colour from the ribbon's
 * current tab-caption colour and hands the picture to the ribbon style.
 */
#include "aplicacao/fita/ImagemFundoFita.h"

#include "plataforma/kit/fita/RibbonStyle.h"

#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

namespace {

// Used for the angles of the flower petals (motif 10) and the star points (motif 11).
constexpr double kPi = 3.14159265358979323846;

// Draws with the pen and brush the caller has already set, in logical coordinates with w = 360 and
// h = 30. Any number outside 1..14 draws nothing.
void Desenhar(QPainter& p, int fundo, QRandomGenerator& g)
{
    const double w = kLarguraImagemFundo;
    const double h = kAlturaImagemFundo;
    // A uniform value in [a, b) from the seeded generator. For example, r(5, 12) gives a radius
    // between 5 and 12. The order of the calls fixes the picture, so adding or removing a call
    // changes every later shape of that motif.
    auto r = [&g](double a, double b) { return a + (b - a) * g.generateDouble(); };
    switch (fundo) {
    case 1: // Calligraphy: long flourishes
        for (int i = 0; i < 5; ++i) {
            QPainterPath c(QPointF(r(0, w / 3), r(0, h)));
            c.cubicTo(QPointF(r(0, w), -h / 2), QPointF(r(0, w), 1.5 * h), QPointF(r(w / 2, w), r(0, h)));
            p.drawPath(c);
        }
        break;
    case 2: // Circles Stripes
        // Slanted stripes every 14 px: x = 0, 14, ..., 350, which makes 26 lines, each leaning 10
        // px to the right from bottom to top.
        for (double x = 0; x < w; x += 14) p.drawLine(QPointF(x, h), QPointF(x + 10, 0));
        for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(r(0, w), r(0, h)), r(5, 12), r(5, 12));
        break;
    case 3: // Circuit: traces with right-angle turns ending in pads
        for (int i = 0; i < 12; ++i) {
            // Rounding puts each trace on whole pixels.
            const double y = std::round(r(3, h - 3));
            const double x0 = std::round(r(0, w - 60));
            const double x1 = x0 + r(20, 50);
            const double y1 = std::round(r(3, h - 3));
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
            // The second segment moves right by exactly |y1 - y|, so it runs at 45 degrees and
            // ends at the pad.
            p.drawLine(QPointF(x1, y), QPointF(x1 + std::abs(y1 - y), y1));
            p.drawEllipse(QPointF(x1 + std::abs(y1 - y), y1), 2, 2);
        }
        break;
    case 4: // Clouds
        for (int i = 0; i < 5; ++i) {
            const QPointF c(r(20, w), r(8, h - 4));
            // Three 8 by 6 ellipses at x offsets -9, 0 and +9, with the middle one raised 4 px,
            // make one cloud.
            for (int k = 0; k < 3; ++k) p.drawEllipse(c + QPointF(k * 9 - 9, k == 1 ? -4 : 0), 8, 6);
        }
        break;
    case 5: // Doodle Circles
        for (int i = 0; i < 16; ++i) p.drawEllipse(QPointF(r(0, w), r(0, h)), r(2, 7), r(2, 7));
        break;
    case 6: // Doodle Diamonds
        for (int i = 0; i < 14; ++i) {
            const QPointF c(r(0, w), r(0, h));
            const double s = r(3, 8);
            const QPointF d[4] = {c + QPointF(0, -s), c + QPointF(s, 0), c + QPointF(0, s), c + QPointF(-s, 0)};
            p.drawPolygon(d, 4);
        }
        break;
    case 7: // Geometry: triangles
        for (double x = 0; x < w; x += 24) {
            // Triangles 24 px wide stand side by side: 360 / 24 gives 15 of them, each with its
            // apex 2 px below the top.
            const QPointF t[3] = {QPointF(x, h), QPointF(x + 12, 2), QPointF(x + 24, h)};
            p.drawPolygon(t, 3);
        }
        break;
    case 8: // LunchBox: rounded boxes
        for (int i = 0; i < 8; ++i) p.drawRoundedRect(QRectF(r(0, w - 30), r(0, h - 14), r(14, 30), r(8, 14)), 3, 3);
        break;
    case 9: // School Supplies: pencils and rulers
        for (int i = 0; i < 6; ++i) {
            const double x = r(0, w - 50);
            const double y = r(6, h - 6);
            p.drawRect(QRectF(x, y - 2, 40, 4));
            p.drawLine(QPointF(x + 40, y - 2), QPointF(x + 46, y));
            p.drawLine(QPointF(x + 40, y + 2), QPointF(x + 46, y));
        }
        break;
    case 10: // Spring: five-petal flowers
        for (int i = 0; i < 7; ++i) {
            const QPointF c(r(10, w), r(6, h - 6));
            for (int k = 0; k < 5; ++k) {
                const double a = k * 2 * kPi / 5;
                p.drawEllipse(c + QPointF(4 * std::cos(a), 4 * std::sin(a)), 3, 3);
            }
        }
        break;
    case 11: // Stars
        for (int i = 0; i < 9; ++i) {
            const QPointF c(r(0, w), r(4, h - 4));
            const double s = r(3, 7);
            QPolygonF e;
            for (int k = 0; k < 10; ++k) {
                const double a = -kPi / 2 + k * kPi / 5;
                // Ten points, 36 degrees apart starting straight up, alternate between the outer
                // radius s and the inner radius s / 2.5, which gives a five-point star.
                const double raio = k % 2 ? s / 2.5 : s;
                e << c + QPointF(raio * std::cos(a), raio * std::sin(a));
            }
            p.drawPolygon(e);
        }
        break;
    case 12: // Straws: long diagonals in pairs
        // Starting at x = -h lets the first diagonals enter from the left edge, so the stripes
        // cover the whole width.
        for (double x = -h; x < w; x += 18) {
            p.drawLine(QPointF(x, h), QPointF(x + h, 0));
            p.drawLine(QPointF(x + 4, h), QPointF(x + h + 4, 0));
        }
        break;
    case 13: // Tree Rings
        // Eight concentric ellipses centred 40 px from the right edge: radii grow from 7 by 5 up
        // to 56 by 40, so the outer rings are clipped by the 30 px height.
        for (int k = 1; k < 9; ++k) p.drawEllipse(QPointF(w - 40, h / 2), k * 7.0, k * 5.0);
        break;
    case 14: // Under Water: waves and bubbles
        // Wave rows at y = 6, 15 and 24. Each 20 px step adds a crest 4 px up and a trough 4 px
        // down.
        for (double y = 6; y < h; y += 9) {
            QPainterPath onda(QPointF(0, y));
            for (double x = 0; x < w; x += 20)
                onda.quadTo(QPointF(x + 5, y - 4), QPointF(x + 10, y)),
                    onda.quadTo(QPointF(x + 15, y + 4), QPointF(x + 20, y));
            p.drawPath(onda);
        }
        for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(r(0, w), r(0, h)), 2.5, 2.5);
        break;
    default: break;
    }
}

} // namespace

QPixmap ImagemFundoFita(int fundo, const QColor& traco)
{
    // Motif 0 and any value outside 1..14 give a null pixmap and are not cached.
    if (fundo < 1 || fundo > 14) return {};
    static QHash<QString, QPixmap> cache;
    // The key holds the motif and the colour with its alpha. For example, motif 3 in black at
    // alpha 60 gives "3|#3c000000".
    const QString chave = QStringLiteral("%1|%2").arg(fundo).arg(traco.name(QColor::HexArgb));
    if (auto it = cache.constFind(chave); it != cache.constEnd()) return *it;

    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The backing pixmap is scaled by the device ratio: at ratio 2 it is 720 by 60 pixels. The
    // drawing code still works in 360 by 30 logical pixels.
    QPixmap pm(qRound(kLarguraImagemFundo * dpr), qRound(kAlturaImagemFundo * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(traco, 1.1));
    p.setBrush(Qt::NoBrush);
    // The same drawing every time for a motif.
    QRandomGenerator g(static_cast<quint32>(fundo) * 7919u);
    Desenhar(p, fundo, g);
    // Fade out to the left.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient esmaecer(0, 0, kLarguraImagemFundo, 0);
    esmaecer.setColorAt(0, QColor(0, 0, 0, 0));
    esmaecer.setColorAt(0.6, QColor(0, 0, 0, 255));
    p.fillRect(QRectF(0, 0, kLarguraImagemFundo, kAlturaImagemFundo), esmaecer);
    p.end();
    cache.insert(chave, pm);
    return pm;
}

void AplicarImagemFundo(int fundo)
{
    QColor traco = kit::RibbonStyle::palette().tabText;
    // An alpha of 60 out of 255 draws the lines at roughly a quarter of the tab-caption colour's
    // strength.
    traco.setAlpha(60);
    // For motif 0, or any out-of-range number, the tab row receives a null picture.
    kit::RibbonStyle::setTabRowPicture(ImagemFundoFita(fundo, traco));
}
