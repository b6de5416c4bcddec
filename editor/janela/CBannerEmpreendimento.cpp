/*
 * Paints the development-data banner through one free function shared by the widget's paint event
 * and by the static Imagem, so the banner on screen and a pixmap of any size look alike. Pintar
 * lays down the sky, the ground, the sun, the skyline and then the two text lines, each over the
 * last. Every position it uses comes from the rectangle it is given, so nothing depends on the
 * widget's own state.
 */
#include "editor/janela/CBannerEmpreendimento.h"

#include "editor/PinturaPredios.h"
#include "editor/TextosEditor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <iterator>

namespace {

void Pintar(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The sky runs from left to right: dark where the text sits, light under the skyline.
    QLinearGradient ceu(r.topLeft(), r.topRight());
    ceu.setColorAt(0, kCorCeuEscuro);
    ceu.setColorAt(0.55, QColor(70, 110, 160));
    ceu.setColorAt(1, kCorCeuClaro);
    p.fillRect(r, ceu);

    // The plot of land along the bottom, the skyline on it towards the right (repeated as the banner widens).
    const double chao = r.bottom() - 7;
    p.setPen(Qt::NoPen);
    p.setBrush(kCorTerra);
    p.drawRect(QRectF(r.left(), chao, r.width(), r.bottom() - chao));
    p.setBrush(QColor(255, 214, 102));
    p.drawEllipse(QPointF(r.right() - 34, r.top() + 15), 9, 9);
    struct Bloco {
        double largura;
        double altura;
        QColor cor;
    };
    const Bloco blocos[] = {
        {26, 30, QColor(54, 96, 146)}, {30, 42, QColor(41, 74, 115)}, {22, 24, QColor(70, 110, 160)},
        {28, 36, QColor(48, 84, 128)}, {20, 28, QColor(54, 96, 146)}, {32, 40, QColor(41, 74, 115)},
    };
    // Blocks are laid leftwards from 60 px inside the right edge for as long as their right edge
    // stays past inicio. At width 480, inicio is 230 (45% of 480 is only 216), so seven blocks are
    // drawn, and the last one spans 218 to 244.
    const double inicio = r.left() + std::max(230.0, r.width() * 0.45);
    double x = r.right() - 60;
    for (int i = 0; x > inicio; ++i) {
        const Bloco& b = blocos[static_cast<std::size_t>(i) % std::size(blocos)];
        // Heights are clamped to leave 4 px above the roof. At the banner's 56 px the ground is at
        // 49 and the limit is 45, which is above every block's height.
        const double altura = std::min(b.altura, chao - r.top() - 4);
        PintarPredio(p, QRectF(x - b.largura, chao - altura, b.largura, altura), b.cor);
        x -= b.largura + 3;
    }

    // The program's name and the window's, on the dark end of the sky.
    p.setPen(Qt::white);
    QFont nome = p.font();
    nome.setBold(true);
    nome.setPointSizeF(15);
    p.setFont(nome);
    // At height 56 the name sits in the band from 4 to 34.8, and the subtitle fills what lies
    // between that band and the ground.
    const QRectF texto(r.left() + 14, r.top() + 4, r.width() * 0.5, r.height() * 0.55);
    p.drawText(texto, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Montivel"));
    QFont subtitulo = p.font();
    subtitulo.setBold(false);
    subtitulo.setItalic(true);
    subtitulo.setPointSizeF(8.75);
    p.setFont(subtitulo);
    p.setPen(QColor(226, 234, 244));
    p.drawText(QRectF(texto.left(), texto.bottom(), texto.width(), chao - texto.bottom()), Qt::AlignLeft | Qt::AlignTop,
               QString::fromUtf8(kTituloJanelaEmpreendimento));
}

} // namespace

CBannerEmpreendimento::CBannerEmpreendimento(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("banner"));
    // The fixed vertical policy keeps the banner at the height of its size hint while it widens
    // with the window.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Pintar covers every pixel of the rectangle, so Qt does not need to clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap CBannerEmpreendimento::Imagem(const QSize& tamanho)
{
    QPixmap img(tamanho);
    // A new QPixmap holds undefined contents, so it is filled before painting.
    img.fill(Qt::white);
    QPainter p(&img);
    Pintar(p, QRectF(QPointF(0, 0), QSizeF(tamanho)));
    return img;
}

void CBannerEmpreendimento::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Pintar(p, QRectF(rect()));
}
