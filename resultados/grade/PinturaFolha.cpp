#include "resultados/grade/PinturaFolha.h"

#include "resultados/grade/ModeloFolha.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTextOption>

QColor CorDe(CorRgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void PintarCelula(QPainter& pintor, const QRect& retangulo, const FolhaResultado& folha, int linha, int coluna,
                  const QFont& fonte, int margem, const QPalette* paleta, bool bordas)
{
    const auto [l, c] = folha.CelulaPrincipal(linha, coluna);
    const EstiloCelula& e = folha.Estilo(l, c);
    QColor fundo = CorDe(e.fundo);
    QColor corTexto = CorDe(e.texto);
    if (paleta) {
        // A light background keeps its distance from white, measured from the palette's base toward its text.
        if (fundo.red() >= 224 && fundo.green() >= 224 && fundo.blue() >= 224) {
            const double t = (255.0 - (fundo.red() + fundo.green() + fundo.blue()) / 3.0) / 255.0;
            const QColor base = paleta->color(QPalette::Base);
            const QColor texto = paleta->color(QPalette::Text);
            const auto mistura = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
            fundo = QColor(mistura(base.red(), texto.red()), mistura(base.green(), texto.green()),
                           mistura(base.blue(), texto.blue()));
        }
        if (e.texto == Rgb(0, 0, 0)) corTexto = paleta->color(QPalette::Text);
    }
    pintor.fillRect(retangulo, fundo);

    const QString texto = ModeloFolha::TextoExibido(folha, l, c);
    if (!texto.isEmpty()) {
        QFont f = fonte;
        f.setBold(e.negrito);
        pintor.setFont(f);
        pintor.setPen(corTexto);
        const QRect area = retangulo.adjusted(margem, margem * 2 / 3, -margem, -margem * 2 / 3);
        Qt::Alignment alinhamento = e.alinhamento == AlinharCentro    ? Qt::AlignHCenter
                                    : e.alinhamento == AlinharDireita ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        alinhamento |= e.vertical == kVerticalTopo   ? Qt::AlignTop
                       : e.vertical == kVerticalBase ? Qt::AlignBottom
                                                     : Qt::AlignVCenter;
        if (e.quebra) {
            pintor.drawText(area, int(alinhamento) | Qt::TextWordWrap, texto);
        } else {
            const QString cortado = QFontMetrics(f).elidedText(texto, Qt::ElideRight, area.width());
            pintor.drawText(area, int(alinhamento) | Qt::TextSingleLine, cortado);
        }
    }
    if (bordas && e.bordas) {
        pintor.setPen(QPen(kCorLinhaGrade, 0));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(retangulo.adjusted(0, 0, -1, -1));
    }
}

QRect AreaGrafico(const QRect& retangulo, int margem) { return retangulo.adjusted(margem, margem, -margem, -margem); }

void PintarGrafico(QPainter& pintor, const QRect& retangulo, const QImage& imagem, int margem)
{
    pintor.fillRect(retangulo, Qt::white);
    if (!imagem.isNull()) pintor.drawImage(AreaGrafico(retangulo, margem), imagem);
    pintor.setPen(QPen(kCorLinhaGrade, 0));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(retangulo.adjusted(0, 0, -1, -1));
}
