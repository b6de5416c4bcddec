#pragma once

// The look the backstage pages share with the kit's recent-file page: light titles over a thin rule, the same
// margins and greys.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace EstiloBackstage {

inline constexpr int kMargemEsquerda = 40;
inline constexpr int kMargemTopo = 28;

// A title in the page's own text colour (a section title a step toward the background), taken from the palette
// when it is drawn: it reads on a light page and on a dark one alike, and follows a change of theme.
class RotuloTitulo : public QLabel {
public:
    RotuloTitulo(const QString& texto, QWidget* pai, bool secao) : QLabel(texto, pai), m_secao(secao) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QColor cor = palette().color(QPalette::WindowText);
        if (m_secao) {
            const QColor fundo = palette().color(QPalette::Window);
            const auto mistura = [](float a, float b) { return a + (b - a) * 0.3f; };
            cor = QColor::fromRgbF(mistura(cor.redF(), fundo.redF()), mistura(cor.greenF(), fundo.greenF()),
                                   mistura(cor.blueF(), fundo.blueF()));
        }
        QPainter pintor(this);
        pintor.setPen(cor);
        pintor.setFont(font());
        pintor.drawText(contentsRect(), int(alignment()), text());
    }

private:
    bool m_secao;
};

// A page title (26 px) or a section title (18 px).
inline QLabel* Titulo(const QString& texto, QWidget* pai, int pixels = 26)
{
    auto* l = new RotuloTitulo(texto, pai, pixels < 26);
    l->setObjectName(QStringLiteral("tituloBackstage"));
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setWeight(QFont::Light);
    l->setFont(f);
    return l;
}

inline QFrame* Separador(Qt::Orientation orientacao, QWidget* pai)
{
    auto* s = new QFrame(pai);
    s->setFrameShape(orientacao == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    s->setStyleSheet(QStringLiteral("color: #e3e6ea;"));
    return s;
}

} // namespace EstiloBackstage
