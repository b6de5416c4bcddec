#pragma once

// The look the backstage pages share with the kit's recent-file page: light titles over a thin rule, the same
// margins and greys.

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace EstiloBackstage {

inline constexpr int kMargemEsquerda = 40;
inline constexpr int kMargemTopo = 28;

// A page title (26 px) or a section title (18 px).
inline QLabel* Titulo(const QString& texto, QWidget* pai, int pixels = 26)
{
    auto* l = new QLabel(texto, pai);
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setWeight(QFont::Light);
    l->setFont(f);
    l->setStyleSheet(pixels >= 26 ? QStringLiteral("color: #262b33;") : QStringLiteral("color: rgb(94, 94, 94);"));
    return l;
}

inline QFrame* Separador(Qt::Orientation orientacao, QWidget* pai)
{
    auto* s = new QFrame(pai);
    s->setFrameShape(orientacao == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    s->setStyleSheet(QStringLiteral("color: #e3e6ea;"));
    return s;
}

}  // namespace EstiloBackstage
